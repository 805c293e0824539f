#pragma once

#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <array>

namespace orvu {

// The constant word tables of the sentence parser and the title builder, in
// the order the parser tries them. Built once, on first use, by a thread-safe
// initialisation and only read afterwards.
struct QuickAddWords {
    struct Conference {
        QString keyword;
        QString provider;  // for the reader; the parser uses only the keyword
    };
    struct Relation {
        QString label;  // "spouse", "parent", "child", "sibling"
        QStringList phrases;
    };

    QList<Conference> conferenceKeywords;
    QStringList onlineMeetingWords;
    QStringList meetOptOutPhrases;
    QStringList allDayPhrases;
    // Today's weekday words by weekday number (1 Sunday ... 7 Saturday; slot 0 unused).
    std::array<QStringList, 8> todaysWeekdayWords;

    QSet<QString> dateWords;
    QSet<QString> relativeDayWords;
    QSet<QString> dateOrRelativeWords;
    QSet<QString> nameJoinWords;
    QSet<QString> nameExtensionStopWords;
    QSet<QString> placePrepositions;

    // Guests and places in scripts without letter case, found by the word
    // that marks them: before the name ("和张伟", "مع أحمد", "在星巴克",
    // "في ستاربكس") or after it ("田中さんと", "민수랑", "渋谷で",
    // "스타벅스에서"). Chinese and Japanese names run up to the next word
    // that is not part of them; Korean and Arabic ones are whole words.
    struct Marker {
        QString word;
        bool before = true;  // the marker stands before the name
        // Characters that make the marker part of a longer word when they
        // stand right before it ("温和", "现在") or right after it ("和平", "在线").
        QString notAfter;
        QString notBefore;
    };
    QList<Marker> guestMarkers;
    QList<Marker> placeMarkers;
    QStringList honorifics;  // between a name and the marker after it: "さん", "씨"
    // Chinese characters that end a name or a place after its marker: the
    // verbs and particles that follow it ("和张伟开会", "在星巴克喝咖啡").
    QString chineseNameEnds;
    QString chinesePlaceEnds;
    // Words after which an Arabic place ends ("في مطعم النخيل مع سارة").
    QSet<QString> arabicPlaceEnds;
    // Common words a marker also follows: "友達と", "同事", "친구랑", "オンラインで".
    QSet<QString> notGuests;
    QSet<QString> notPlaces;
    // Articles between a preposition and a capitalised place or guest ("en el Botín").
    QStringList placeArticles;
    // The words for "with" before a guest's name, lower-case ("con", "mit", "с").
    QSet<QString> guestPrepositions;
    // Lower-case words inside a place's name ("Café de Flore", "Puerta del Sol").
    QSet<QString> nameParticles;

    QList<Relation> relations;
    QStringList focusPhrases;
    QStringList focusTitleStopWords;  // pattern fragments
    QStringList activityWords;
    QStringList titleRemovalPatterns;  // patterns

    static const QuickAddWords& shared();
};

}  // namespace orvu
