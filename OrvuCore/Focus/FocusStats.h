#pragma once

#include <QtCore/QString>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "OrvuCore/Focus/FocusReportSummary.h"
#include "OrvuCore/Focus/FocusSession.h"
#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"

namespace orvu {

// The figures of the focus report and the focus widgets, computed from
// focus-session records in the user's calendar (time zone, first weekday).
// Pure functions over values: no store, no clock, no state; safe on any
// thread.
//
//   const FocusReportSummary today = FocusStats::summary(
//       FocusReportSummary::Scope::day, now, records, calendarInfos, calendar);
//
// A session's focus and break seconds are spread evenly over its span; a
// period or bucket [start, end] receives the share of the span that falls in
// it (both ends included), and a session with no positive span gives all of
// its seconds to every range whose closed interval holds its start. Sessions,
// counters and calendar shares belong to the one period whose half-open
// [start, end) holds the session's start, so a session beginning at midnight
// counts on the new day only. Tombstones are left out everywhere.
class FocusStats {
public:
    // The caller's description of one calendar.
    struct CalendarInfo {
        QString name;
        std::optional<QString> colorHex;
        bool operator==(const CalendarInfo&) const = default;
    };
    // Calendar Google id to its description.
    using CalendarInfos = std::map<QString, CalendarInfo>;

    // A report period or a bucket of one: from `start` up to `end`.
    struct Period {
        Date start;
        Date end;
        bool operator==(const Period&) const = default;
    };

    FocusStats() = delete;

    // The day (midnight to the next midnight, 23 or 25 hours across a clock
    // change) or the week (from the first weekday's midnight) that holds
    // `instant`. A week the calendar cannot form falls back to the day; a day
    // it cannot form is empty (end equals start).
    static Period interval(FocusReportSummary::Scope scope, Date instant, const GregorianCalendar& calendar);

    // The starts of the period's buckets: each hour of a day by the clock
    // (23 or 25 across a change), each day of a week. Bucket i ends where
    // bucket i + 1 starts, the last at the period's end.
    static std::vector<Date> bucketStarts(FocusReportSummary::Scope scope, Period period,
                                          const GregorianCalendar& calendar);

    // The seven calendar days before the period: its start moved back seven
    // days (the start itself when the calendar cannot move it) to its start.
    static Period baseline(Period period, const GregorianCalendar& calendar);

    // Calendar days of the period, at least 1 (a week is 7 across a clock
    // change).
    static qint64 dayCount(Period period, const GregorianCalendar& calendar);

    // The share of the session's seconds that falls into [range.start,
    // range.end]: the overlap over the span, or 1 or 0 for a session with no
    // positive span by whether the range holds its start.
    static double overlapFraction(Date sessionStart, Date sessionEnd, Period range);

    // The report of the period interval(scope, instant) gives. The records
    // may span any range and come in any order; only those touching the
    // period or its baseline count. Never fails.
    static FocusReportSummary summary(FocusReportSummary::Scope scope, Date instant,
                                      std::span<const FocusSessionRecord> records,
                                      const CalendarInfos& calendars, const GregorianCalendar& calendar);

    // Text order by Unicode scalar values (the order of calendar shares with
    // equal seconds and of the calendar ids a key resolves to).
    static bool scalarLess(const QString& a, const QString& b);
};

}  // namespace orvu
