#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>
#include <vector>

#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"

namespace orvu {

// Text operations on an event's recurrence lines ("RRULE:", "EXDATE", "RDATE"
// and any other lines, which pass through untouched): reading and changing how
// a rule ends, adding the "RRULE:" prefix, and splitting a series at one
// occurrence into the series that ends before it and the one that starts there.
//
// Pure and stateless; nothing fails or throws. Text that cannot be read stays
// exactly as written. Numbers are read as 64-bit integers (a number beyond that
// range does not read); arithmetic on them is held at the 64-bit limits, so a
// COUNT or BYMONTHDAY anywhere in that range gives its plain result (a
// following COUNT of at least 1; a month day that leaves 1 to 31 unchanged). Dates are read and written in
// the Gregorian calendar with ASCII digits, as "yyyyMMdd", "yyyyMMdd'T'HHmmss'Z'" (UTC) or
// "yyyyMMdd'T'HHmmss" (local).
class RRuleHelpers {
public:
    RRuleHelpers() = delete;

    // How a rule ends.
    struct End {
        enum class Kind { onDate, afterCount, never };
        Kind kind = Kind::never;
        Date date;         // onDate: the UNTIL instant
        qint64 count = 0;  // afterCount: 1 or more

        static End onDate(Date until) { return {Kind::onDate, until, 0}; }
        static End afterCount(qint64 count) { return {Kind::afterCount, Date(), count}; }
        static End never() { return {}; }

        bool operator==(const End& other) const {
            if (kind != other.kind) return false;
            if (kind == Kind::onDate) return date == other.date;
            if (kind == Kind::afterCount) return count == other.count;
            return true;
        }
    };

    // The lines of the series that ends before the split occurrence and of the
    // one that starts at it, each in input order.
    struct SeriesSplit {
        QStringList previous;
        QStringList following;
        bool operator==(const SeriesSplit&) const = default;
    };

    // Ends the rule on `end`: a date in the calendar's zone for an all-day
    // series, else a UTC date-time. Drops every COUNT.
    static QString setUntil(const QString& rule, Date end, bool isAllDay, const GregorianCalendar& calendar);
    // Ends the rule after `count` occurrences. Drops every UNTIL.
    static QString setCount(const QString& rule, qint64 count);
    // Drops every UNTIL and COUNT.
    static QString removeEnd(const QString& rule);
    // The first readable COUNT (above 0) or UNTIL, else never.
    static End parseEnd(const QString& rule, const GregorianCalendar& calendar);
    // Trims the line and puts "RRULE:" before a bare "FREQ=..." rule.
    static QString ensuringRRulePrefix(const QString& line);
    // A whole decimal number as rule parts write it: an optional sign and
    // ASCII digits only, within the 64-bit range; nullopt for anything else.
    static std::optional<qint64> wholeNumber(const QString& text);

    // Splits a series at `splitOccurrence` (the occurrence's start before the
    // edit). `newStart` is the start the following series gets (absent:
    // unchanged); `priorInstanceCount` the occurrences the caller counted before
    // the split. The previous rule ends one second before the split; the
    // following rule's COUNT, UNTIL, BYDAY and BYMONTHDAY move with the new
    // start, and EXDATE/RDATE values at or after the split move to it.
    // The starts of a series' occurrences that begin in [from, to), in time
    // order, the series' own first one at `seriesStart` included: the first
    // RRULE line (FREQ DAILY, WEEKLY, MONTHLY or YEARLY with INTERVAL, COUNT,
    // UNTIL, BYDAY, BYMONTHDAY, BYMONTH and WKST), RDATE values added, EXDATE
    // values taken out. Occurrences keep the wall-clock time of `seriesStart`
    // in the calendar's zone (a skipped time moves forward, a repeated one
    // takes its first instant); an all-day series starts each occurrence at the
    // start of its day. Candidate days are stepped as calendar days, never as
    // elapsed seconds. nullopt when a line uses a part this reader does not
    // follow (BYSETPOS, BYWEEKNO, hourly rules and the like), so that no caller
    // shows occurrences the rule does not have.
    static std::optional<std::vector<Date>> occurrenceStarts(const QStringList& lines, Date seriesStart,
                                                             bool isAllDay, Date from, Date to,
                                                             const GregorianCalendar& calendar);

    static SeriesSplit splitRecurrence(const QStringList& lines, Date splitOccurrence,
                                       std::optional<Date> newStart, qint64 priorInstanceCount, bool isAllDay,
                                       const GregorianCalendar& calendar);
};

}  // namespace orvu
