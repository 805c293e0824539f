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

    QList<Relation> relations;
    QStringList focusPhrases;
    QStringList focusTitleStopWords;  // pattern fragments
    QStringList activityWords;
    QStringList titleRemovalPatterns;  // patterns

    static const QuickAddWords& shared();
};

}  // namespace orvu
