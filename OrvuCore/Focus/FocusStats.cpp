#include "OrvuCore/Focus/FocusStats.h"

#include <QtCore/QHash>
#include <algorithm>
#include <cmath>
#include <limits>

#include "OrvuCore/Focus/FocusCalendarKey.h"
#include "OrvuCore/Focus/FocusSeconds.h"

namespace orvu {

namespace {

using Scope = FocusReportSummary::Scope;

// Counts from other devices are not trusted to stay small.
qint64 addSaturating(qint64 total, qint64 value) {
    qint64 sum = 0;
    if (!__builtin_add_overflow(total, value, &sum)) return sum;
    return value > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
}

// The overlap over the span; a range that holds the whole span gives 1 and
// one that misses it 0 without dividing (the quotient would be exactly that).
inline double fractionIn(Date sessionStart, Date sessionEnd, Date rangeStart, Date rangeEnd) {
    const double span = sessionEnd.secondsSince(sessionStart);
    if (!(span > 0)) return rangeStart <= sessionStart && sessionStart <= rangeEnd ? 1.0 : 0.0;
    const double overlap = std::min(sessionEnd, rangeEnd).secondsSince(std::max(sessionStart, rangeStart));
    if (overlap <= 0) return 0.0;
    if (overlap == span) return 1.0;
    return overlap / span;
}

// The running focus totals of the sessions of the period, one per calendar
// key. Sessions without a calendar share the slot with no key.
class CalendarTotals {
public:
    void add(const std::optional<QString>& calendarID, double seconds) {
        if (!calendarID || calendarID->isEmpty()) {
            m_noCalendar += seconds;
            m_hasNoCalendar = true;
            return;
        }
        // Sessions of one calendar tend to come in runs.
        if (m_lastID && *calendarID == *m_lastID) {
            m_totals[m_lastSlot].seconds += seconds;
            return;
        }
        int slot = -1;
        if (const auto found = m_slotByID.constFind(*calendarID); found != m_slotByID.constEnd()) {
            slot = *found;
        } else {
            const QString key = FocusCalendarKey::opaque(*calendarID);
            const auto same =
                std::find_if(m_totals.begin(), m_totals.end(), [&](const Total& t) { return t.key == key; });
            slot = static_cast<int>(same - m_totals.begin());
            if (same == m_totals.end()) m_totals.push_back({key, 0.0});
            m_slotByID.insert(*calendarID, slot);
        }
        m_totals[slot].seconds += seconds;
        m_lastID = &*calendarID;
        m_lastSlot = slot;
    }

    // The shares above 0 whole seconds, largest first, then by id.
    std::vector<FocusReportSummary::CalendarShare> shares(const FocusStats::CalendarInfos& calendars) const {
        std::vector<FocusReportSummary::CalendarShare> result;
        if (m_hasNoCalendar) {
            const qint64 seconds = FocusSeconds::whole(m_noCalendar);
            if (seconds > 0) result.push_back({std::nullopt, std::nullopt, std::nullopt, seconds});
        }
        if (!m_totals.empty()) {
            const QHash<QString, QString> resolved = resolver(calendars);
            for (const Total& total : m_totals) {
                const qint64 seconds = FocusSeconds::whole(total.seconds);
                if (seconds <= 0) continue;
                FocusReportSummary::CalendarShare share;
                share.focusSeconds = seconds;
                if (const auto id = resolved.constFind(total.key); id != resolved.constEnd()) {
                    const FocusStats::CalendarInfo& info = calendars.at(*id);
                    share.calendarID = *id;
                    share.name = info.name;
                    share.colorHex = info.colorHex;
                } else {
                    share.calendarID = total.key;
                }
                result.push_back(std::move(share));
            }
        }
        std::sort(result.begin(), result.end(), [](const auto& a, const auto& b) {
            if (a.focusSeconds != b.focusSeconds) return a.focusSeconds > b.focusSeconds;
            return FocusStats::scalarLess(a.id(), b.id());
        });
        return result;
    }

private:
    struct Total {
        QString key;
        double seconds = 0;
    };

    // Each key to the first Google id, in scalar order, that gives it.
    static QHash<QString, QString> resolver(const FocusStats::CalendarInfos& calendars) {
        std::vector<QString> ids;
        ids.reserve(calendars.size());
        for (const auto& entry : calendars) ids.push_back(entry.first);
        std::sort(ids.begin(), ids.end(), FocusStats::scalarLess);
        QHash<QString, QString> resolved;
        resolved.reserve(static_cast<qsizetype>(ids.size()));
        for (const QString& id : ids) {
            const QString key = FocusCalendarKey::opaque(id);
            if (!resolved.contains(key)) resolved.insert(key, id);
        }
        return resolved;
    }

    std::vector<Total> m_totals;
    QHash<QString, int> m_slotByID;
    const QString* m_lastID = nullptr;  // in the caller's records, alive for the summary
    int m_lastSlot = -1;
    double m_noCalendar = 0;
    bool m_hasNoCalendar = false;
};

}  // namespace

FocusStats::Period FocusStats::interval(Scope scope, Date instant, const GregorianCalendar& calendar) {
    if (scope == Scope::week) {
        if (const auto week = calendar.dateInterval(CalendarComponent::WeekOfYear, instant))
            return {week->start, week->end()};
    }
    if (const auto day = calendar.dateInterval(CalendarComponent::Day, instant))
        return {day->start, day->end()};
    const Date start = calendar.startOfDay(instant);
    return {start, start};
}

std::vector<Date> FocusStats::bucketStarts(Scope scope, Period period, const GregorianCalendar& calendar) {
    std::vector<Date> starts;
    starts.reserve(scope == Scope::day ? 25 : 7);
    Date cursor = period.start;
    while (cursor < period.end) {
        starts.push_back(cursor);
        std::optional<Date> next;
        if (scope == Scope::day) {
            next = calendar.adding(CalendarComponent::Hour, 1, cursor);
        } else if (const auto day = calendar.dateInterval(CalendarComponent::Day, cursor)) {
            // The next day's first instant, also after a day whose midnight
            // a clock change skipped.
            next = day->end();
        }
        if (!next || *next <= cursor) break;
        cursor = *next;
    }
    return starts;
}

FocusStats::Period FocusStats::baseline(Period period, const GregorianCalendar& calendar) {
    const std::optional<Date> back = calendar.adding(CalendarComponent::Day, -7, period.start);
    if (!back || *back > period.start) return {period.start, period.start};
    return {*back, period.start};
}

qint64 FocusStats::dayCount(Period period, const GregorianCalendar& calendar) {
    if (!(period.end > period.start)) return 1;
    return std::max<qint64>(1, calendar.dayDifference(period.start, period.end));
}

double FocusStats::overlapFraction(Date sessionStart, Date sessionEnd, Period range) {
    return fractionIn(sessionStart, sessionEnd, range.start, range.end);
}

bool FocusStats::scalarLess(const QString& a, const QString& b) {
    // UTF-16 units reordered so that surrogates (characters beyond U+FFFF)
    // sort after U+E000...U+FFFF, as their scalar values do.
    const auto rank = [](char16_t unit) -> quint32 {
        if (unit < 0xD800) return unit;
        return unit >= 0xE000 ? unit - 0x800u : unit + 0x2000u;
    };
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        const char16_t x = a.at(i).unicode();
        const char16_t y = b.at(i).unicode();
        if (x != y) return rank(x) < rank(y);
    }
    return a.size() < b.size();
}

FocusReportSummary FocusStats::summary(Scope scope, Date instant, std::span<const FocusSessionRecord> records,
                                       const CalendarInfos& calendars, const GregorianCalendar& calendar) {
    const Period period = interval(scope, instant, calendar);
    const Period before = baseline(period, calendar);
    // bounds[i] and bounds[i + 1] close bucket i.
    std::vector<Date> bounds = bucketStarts(scope, period, calendar);
    const std::size_t bucketCount = bounds.size();
    bounds.push_back(period.end);

    // One pass in the records' order: each bucket, total and share sums the
    // same products in the same order as a scan of all records per range
    // would, so the rounded figures match it exactly.
    std::vector<double> bucketFocus(bucketCount, 0.0);
    std::vector<double> bucketBreak(bucketCount, 0.0);
    double focus = 0;
    double breaks = 0;
    double baselineFocus = 0;
    FocusReportSummary result = FocusReportSummary::empty(scope, period.start, period.end);
    CalendarTotals calendarTotals;

    const Date reachStart = std::min(before.start, period.start);
    for (const FocusSessionRecord& record : records) {
        const Date start = record.startDate;
        const Date end = record.endDate;
        const Date last = std::max(start, end);
        if (last < reachStart || start > period.end) continue;
        if (record.isTombstone || !std::isfinite(start.secondsSinceReferenceDate()) ||
            !std::isfinite(end.secondsSinceReferenceDate()))
            continue;

        const double focusSeconds = static_cast<double>(record.focusSeconds);
        const double breakSeconds = static_cast<double>(record.breakSeconds);
        const double inPeriod = fractionIn(start, end, period.start, period.end);
        focus += focusSeconds * inPeriod;
        breaks += breakSeconds * inPeriod;
        baselineFocus += focusSeconds * fractionIn(start, end, before.start, before.end);

        // From the first bucket whose closing edge is at or after the start
        // to the last that opens at or before the session's end.
        auto bucket = static_cast<std::size_t>(std::lower_bound(bounds.begin() + 1, bounds.end(), start) -
                                               (bounds.begin() + 1));
        for (; bucket < bucketCount && bounds[bucket] <= last; ++bucket) {
            const double share = fractionIn(start, end, bounds[bucket], bounds[bucket + 1]);
            bucketFocus[bucket] += focusSeconds * share;
            bucketBreak[bucket] += breakSeconds * share;
        }

        if (period.start <= start && start < period.end) {
            result.sessions = addSaturating(result.sessions, 1);
            result.interruptions = addSaturating(result.interruptions, record.interruptions());
            result.cameBack = addSaturating(result.cameBack, record.cameBack());
            result.tasksDone = addSaturating(result.tasksDone, record.tasksCompleted);
            result.breaks = addSaturating(result.breaks, record.breakCount);
            calendarTotals.add(record.calendarID, focusSeconds * inPeriod);
        }
    }

    result.buckets.reserve(bucketCount);
    for (std::size_t i = 0; i < bucketCount; ++i)
        result.buckets.push_back(
            {bounds[i], FocusSeconds::whole(bucketFocus[i]), FocusSeconds::whole(bucketBreak[i])});
    result.focusSeconds = FocusSeconds::whole(focus);
    result.breakSeconds = FocusSeconds::whole(breaks);
    result.baselineAverageSeconds = FocusSeconds::whole(FocusSeconds::whole(baselineFocus) / 7.0);
    result.dailyFocusSeconds = scope == Scope::day
                                   ? result.focusSeconds
                                   : FocusSeconds::whole(static_cast<double>(result.focusSeconds) /
                                                         static_cast<double>(dayCount(period, calendar)));
    result.calendars = calendarTotals.shares(calendars);
    return result;
}

}  // namespace orvu
