#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

#include "OrvuFoundation/Time/Date.h"
#include "OrvuUI/Editor/EventEditorWeekday.h"

namespace orvu {

// A repeat rule in the structured form a caller hands over (the bus's
// recurrence form): a frequency, an interval, an end, weekdays (each every
// such weekday, or the n-th of the period) and the by-lists. Only the
// subset AssistantEventInputs::recurrenceRuleLine writes is accepted; the
// other fields exist so that a rule using them is refused, not silently cut.
struct AssistantRecurrenceRule {
    enum class Frequency { minutely, hourly, daily, weekly, monthly, yearly };

    struct End {
        enum class Kind { never, afterOccurrences, afterDate };
        Kind kind = Kind::never;
        qint64 occurrences = 0;  // afterOccurrences
        Date date;               // afterDate
        static End never() { return {}; }
        static End afterOccurrences(qint64 count) { return {Kind::afterOccurrences, count, Date()}; }
        static End afterDate(Date until) { return {Kind::afterDate, 0, until}; }
        bool operator==(const End&) const = default;
    };

    struct Weekday {
        EventEditorWeekday day = EventEditorWeekday::monday;
        std::optional<int> ordinal;  // the n-th such weekday of the period; absent: every one
        bool operator==(const Weekday&) const = default;
    };

    Frequency frequency = Frequency::daily;
    qint64 interval = 1;
    End end;
    QList<Weekday> weekdays;
    QList<int> months;
    QList<int> daysOfTheMonth;
    QList<int> daysOfTheYear;
    QList<int> weeks;
    QList<int> hours;
    QList<int> minutes;
    QList<int> seconds;
    QList<int> setPositions;

    bool operator==(const AssistantRecurrenceRule&) const = default;

    // "minutely", "hourly", "daily", "weekly", "monthly", "yearly".
    static QString rawValue(Frequency frequency);
    static std::optional<Frequency> frequencyFromRawValue(const QString& raw);
    // A weekday as RRULE texts write it: "MO" to "SU" for every such day, a
    // signed ordinal before it ("2TU", "-1FR") for the n-th of the period;
    // none for any other text (an ordinal of 0 or beyond ±53 included).
    static std::optional<Weekday> weekdayFromText(const QString& text);
};

}  // namespace orvu
