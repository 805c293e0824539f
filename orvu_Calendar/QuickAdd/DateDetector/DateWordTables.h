#pragma once

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace orvu {

// The words the date detector and the parser's lengths read, per language,
// from the data files under ":/quickadd/dates/" (one JSON object per
// language, see en.json). Weekday and
// month names come from the calendar's symbols of each language's locale;
// a file adds the forms the symbols lack (inflections, spoken abbreviations)
// and the words around dates and times. A new form is a row in a file, and
// a sample in its "samples" (which the tests read whole and check against the
// parser's explicit-time test).
//
// A file's keys are the members below: maps ("weekdays", "months",
// "relativeDays", "weekdayPrefixes" to "plain" or "nextWeek",
// "meridiemsBefore"/"meridiemsAfter" to "am" or "pm", "clockWords" to minutes)
// and word lists; besides them "dayPeriods" (after-hour words that need
// another marker: "rano", "sáng"), "unmarkedRangeJoiners", "nextWeek",
// "eveningDays" and "notNames" (symbol forms that are common words). The
// "length..." keys make the language's entry of `lengths`, and
// "offsetPrepositions" words that make the number after them an offset.
//
// Loaded once per process on first use (thread-safe), immutable afterwards.
// A file that does not read is an error the first load throws
// (std::runtime_error naming the file): the tables ship with the library.
struct DateWordTables {
    enum class Meridiem { Am, Pm };
    // How a word before a weekday moves it: "next"-like words keep the next
    // such weekday; next-week words ("下周", "来週") take that weekday of the
    // following Monday-first week.
    enum class WeekdayPrefix { Plain, NextWeek };

    // One language's test samples: a text the detector must read as one
    // whole match, and whether that match names a time of day.
    struct Sample {
        QString language;
        QString text;
        bool hasTime = false;
    };

    // Keys are case-folded and without a trailing period.
    QHash<QString, int> weekdays;      // -> 1 Sunday ... 7 Saturday
    QHash<QString, int> months;        // -> 1 ... 12
    QHash<QString, int> relativeDays;  // -> days from today
    QHash<QString, WeekdayPrefix> weekdayPrefixes;
    QHash<QString, Meridiem> meridiemsBefore;  // "午後" 3時
    QHash<QString, Meridiem> meridiemsAfter;   // 3 "pm"
    QHash<QString, int> clockWords;            // -> minutes after midnight ("noon")

    QStringList weekdaySuffixes;         // "prochain", "tới"
    QStringList timedPrefixes;           // before a date, kept only when a time follows ("am")
    QStringList dayPrefixes;             // before "<day> <month>" ("le", "ngày")
    QStringList dayMonthJoiners;         // "10 de marzo", "10th of March"
    QStringList yearJoiners;             // "de 2026", "năm 2026"
    QStringList ordinals;                // "th", "er", "."
    QStringList timePrefixes;            // "at", "o", "a las", "в"
    QStringList hourSuffixes;            // "h", "時", "시", "giờ"
    QStringList durationUnits;           // "hours", "時間", "timer": after a number, a length
    QStringList minuteSuffixes;          // "分", "분", "phút"
    QStringList halfWords;               // "半", "반", "rưỡi"
    QStringList rangeOpeners;            // "from", "od"
    QStringList rangeJoiners;            // "to", "do", "bis"
    QStringList rangeClosers;            // "まで", "까지"
    QStringList joiners;                 // between a date and a time ("on", "の")
    QStringList locales;                 // each language's locale, for the symbols
    QSet<QString> weakMeridiems;         // day periods that need another marker ("rano", "sáng")
    QSet<QString> unmarkedRangeJoiners;  // "from 3 to 5", "od 9 do 11" read without a marker
    QSet<QString> nextWeekWords;   // "next week", "来週": the next Monday
    QSet<QString> eveningDays;           // relative words that name an evening ("tonight"): "at 8" is 20:00
    QSet<QString> notNames;              // symbol forms that are common words ("mer", "sam"), folded

    QList<Sample> samples;

    // How one language writes the length of an event ("for an hour and a
    // half", "pendant 45 minutes", "на полтора часа"): an amount in digits or
    // words, a unit, an optional half after it; hours and minutes together
    // ("1h30", "1 Std. 30 Min.", "1:30 h"); or a word that is a whole length
    // ("полчаса"). Only that language's words combine with each other.
    // Words are as written in the file (lower case); keys of the maps are
    // `keyOf` the word.
    struct LengthWords {
        QString language;
        QStringList prepositions;           // "for", "pendant", "d'"
        // "lengthOrTimePrepositions": those of `prepositions` that also come
        // before the clock time something is due at ("pour 20h30", "voor 8
        // uur", "на 18:00").
        QStringList timePrepositions;
        QHash<QString, double> amounts;     // "an" 1, "half an" 0.5, "anderthalb" 1.5
        QStringList units;                  // the language's "durationUnits"
        // "lengthShortUnits": units written only in a length, never after a
        // bare number that may be something else ("30m", "1 ч", "1u30", "1 t
        // 30 min"): after a preposition, or with the minutes after the hours.
        QStringList shortUnits;
        QStringList joiners;                // "lengthJoiners", before minutes: "and", "und", "y", "и"
        QStringList halves;                 // after the unit: "and a half", "et demie", "rưỡi"
        QHash<QString, double> wholeWords;  // minutes: "полчаса" 30, "kwadrans" 15, "ساعتين" 120
        QStringList afterWords;             // "lang", "long"
    };
    // The languages whose file has "lengthPrepositions", in file order.
    QList<LengthWords> lengths;
    QStringList offsetPrepositions;  // every language's: "in", "dans", "через"

    // Words that stand before a date or a time and go with it ("el", "am",
    // "à", "on", "a las", "pour"), and the particles that join a Japanese or
    // Korean date to the words after it ("の", "に", "에"): every language's,
    // folded, longest first.
    QStringList leadWords;
    QStringList trailingParticles;

    static const DateWordTables& shared();
    // The key a word is filed under: case-folded, spaces collapsed, without
    // trailing periods.
    static QString keyOf(const QString& word);
};

}  // namespace orvu
