/*
 * Builds a whole report summary by brute force, for tests to compare with FocusStats::summary.
 * Tombstones are dropped first; then one proration helper walks the remaining records again for
 * each bucket, for the period and for the baseline. Session counts and calendar shares follow
 * another rule and take just the records that start inside the period. Calendars are grouped under
 * their opaque key, then turned back into raw ids, names and colours where the caller's table
 * knows them.
 */
#pragma once

#include <QtCore/QHash>
#include <algorithm>
#include <span>
#include <vector>

#include "OrvuCore/Focus/FocusCalendarKey.h"
#include "OrvuCore/Focus/FocusSeconds.h"
#include "OrvuCore/Focus/FocusStats.h"

namespace orvu::test {

// The focus report computed the plain way, as the reference the one-pass
// summary must match figure for figure: every bucket, the period and the
// baseline each rescan all live records. Shares the period and bucket
// arithmetic of FocusStats; everything else is its own. Also the baseline of
// the statistics benchmarks.
inline FocusReportSummary rescanSummary(FocusReportSummary::Scope scope, Date instant,
                                        std::span<const FocusSessionRecord> records,
                                        const FocusStats::CalendarInfos& calendars,
                                        const GregorianCalendar& calendar) {
    using Period = FocusStats::Period;
    const Period period = FocusStats::interval(scope, instant, calendar);
    std::vector<const FocusSessionRecord*> live;
    live.reserve(records.size());
    for (const FocusSessionRecord& record : records)
        if (!record.isTombstone) live.push_back(&record);

    struct Totals {
        double focus = 0;
        double breaks = 0;
    };
    // Totals stay fractional while they are summed and are made whole once per range. A session
    // from 23:30 to 00:30 with 3600 focus seconds gives 1800.0 to each day.
    const auto prorated = [&](Period range) {
        Totals totals;
        for (const FocusSessionRecord* record : live) {
            const double fraction = FocusStats::overlapFraction(record->startDate, record->endDate, range);
            totals.focus += static_cast<double>(record->focusSeconds) * fraction;
            totals.breaks += static_cast<double>(record->breakSeconds) * fraction;
        }
        return totals;
    };

    FocusReportSummary summary = FocusReportSummary::empty(scope, period.start, period.end);
    const std::vector<Date> starts = FocusStats::bucketStarts(scope, period, calendar);
    for (std::size_t i = 0; i < starts.size(); ++i) {
        // A bucket ends where the next one starts and the last ends with the period, so 23- and
        // 25-hour days need no special case.
        const Totals totals = prorated({starts[i], i + 1 < starts.size() ? starts[i + 1] : period.end});
        summary.buckets.push_back(
            {starts[i], FocusSeconds::whole(totals.focus), FocusSeconds::whole(totals.breaks)});
    }
    // Prorated afresh, not added up from the buckets: a zero-length session on a bucket edge
    // counts in two buckets but once here.
    const Totals whole = prorated(period);
    summary.focusSeconds = FocusSeconds::whole(whole.focus);
    summary.breakSeconds = FocusSeconds::whole(whole.breaks);

    const auto scalarOrder = [](const QString& a, const QString& b) { return a.toUcs4() < b.toUcs4(); };
    std::vector<QString> ids;
    for (const auto& entry : calendars) ids.push_back(entry.first);
    // Sorted so that if two ids share a key, the lowest by code point wins, whatever order the
    // table is iterated in.
    std::sort(ids.begin(), ids.end(), scalarOrder);
    QHash<QString, QString> resolved;
    for (const QString& id : ids)
        if (!resolved.contains(FocusCalendarKey::opaque(id)))
            resolved.insert(FocusCalendarKey::opaque(id), id);

    QHash<QString, QString> keyOf;  // the same raw id hashes once
    // An empty optional is the slot for records with no calendar or an empty id.
    std::vector<std::pair<std::optional<QString>, double>> perKey;
    for (const FocusSessionRecord* record : live) {
        // Half-open: a start exactly on period.end belongs to the next period, though prorated may
        // still count that record's seconds.
        if (!(period.start <= record->startDate && record->startDate < period.end)) continue;
        ++summary.sessions;
        summary.interruptions += record->interruptions();
        summary.cameBack += record->cameBack();
        summary.tasksDone += record->tasksCompleted;
        summary.breaks += record->breakCount;
        std::optional<QString> key;
        if (record->calendarID && !record->calendarID->isEmpty()) {
            auto found = keyOf.find(*record->calendarID);
            if (found == keyOf.end())
                found = keyOf.insert(*record->calendarID, FocusCalendarKey::opaque(*record->calendarID));
            key = *found;
        }
        auto slot =
            std::find_if(perKey.begin(), perKey.end(), [&](const auto& entry) { return entry.first == key; });
        if (slot == perKey.end()) slot = perKey.insert(perKey.end(), {key, 0.0});
        slot->second += static_cast<double>(record->focusSeconds) *
                        FocusStats::overlapFraction(record->startDate, record->endDate, period);
    }
    for (const auto& [key, seconds] : perKey) {
        FocusReportSummary::CalendarShare share;
        share.focusSeconds = FocusSeconds::whole(seconds);
        // Tested after rounding, so 0.4 seconds leaves no share while its session stays counted.
        if (share.focusSeconds <= 0) continue;
        if (key && resolved.contains(*key)) {
            share.calendarID = resolved.value(*key);
            share.name = calendars.at(*share.calendarID).name;
            share.colorHex = calendars.at(*share.calendarID).colorHex;
        } else {
            share.calendarID = key;
        }
        summary.calendars.push_back(share);
    }
    std::sort(summary.calendars.begin(), summary.calendars.end(), [&](const auto& a, const auto& b) {
        return a.focusSeconds != b.focusSeconds ? a.focusSeconds > b.focusSeconds
                                                : scalarOrder(a.id(), b.id());
    });

    // Rounds to the nearest whole day: 167 hours are 6.96 days, plus 0.5 is 7.46, cut to 7.
    const double days =
        std::max<double>(1, static_cast<qint64>(period.end.secondsSince(period.start) / 86400.0 + 0.5));
    const Totals before = prorated(FocusStats::baseline(period, calendar));
    // The sum is made whole before the division and the quotient again after it, so 25200 gives
    // 3600. The divisor is 7 for both scopes.
    summary.baselineAverageSeconds = FocusSeconds::whole(FocusSeconds::whole(before.focus) / 7.0);
    summary.dailyFocusSeconds = scope == FocusReportSummary::Scope::day
                                    ? summary.focusSeconds
                                    : FocusSeconds::whole(static_cast<double>(summary.focusSeconds) / days);
    return summary;
}

}  // namespace orvu::test
