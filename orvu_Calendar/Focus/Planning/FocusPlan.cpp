#include "orvu_Calendar/Focus/Planning/FocusPlan.h"

#include <algorithm>

#include "OrvuFoundation/Text/Localization.h"
#include "orvu_Calendar/Focus/Planning/BusyTimeIndex.h"
#include "orvu_Calendar/Focus/Planning/WallClockGrid.h"

namespace orvu {
namespace {

constexpr double kShortestSlotSeconds = 900;

}  // namespace

std::vector<FocusTimeRange> freeGaps(const FocusTimeRange& window, const std::vector<FocusTimeRange>& busy,
                                     double minimumSeconds) {
    std::vector<FocusTimeRange> gaps;
    Date cursor = window.lower;
    for (const auto& interval : busy) {
        const Date gapEnd = std::min(window.upper, interval.lower);
        if (gapEnd.secondsSince(cursor) >= minimumSeconds) gaps.push_back({cursor, gapEnd});
        cursor = std::max(cursor, interval.upper);
        if (cursor >= window.upper) return gaps;
    }
    if (window.upper.secondsSince(cursor) >= minimumSeconds) gaps.push_back({cursor, window.upper});
    return gaps;
}

FocusPlan::FocusPlan(const std::vector<FocusTimeRange>& ranges, const std::vector<FocusTimeCandidate>& events,
                     const QSet<QString>& visibleCalendarIDs, Date now, const GregorianCalendar& calendar)
    : m_now(now) {
    std::vector<FocusTimeRange> sorted;
    for (const auto& range : ranges)
        if (range.upper > now) sorted.push_back(range);
    if (sorted.empty()) return;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const FocusTimeRange& a, const FocusTimeRange& b) { return a.lower < b.lower; });
    Date spanEnd = sorted.front().upper;
    for (const auto& range : sorted) spanEnd = std::max(spanEnd, range.upper);
    // Every instant rounded below lies in the ranges' span, or a quarter
    // hour either side of it.
    const WallClockGrid grid(calendar,
                             std::min(now, sorted.front().lower).addingSeconds(-kShortestSlotSeconds),
                             spanEnd.addingSeconds(kShortestSlotSeconds));
    const BusyTimeIndex busy(events, visibleCalendarIDs);
    const QString busyTitle = localized("FocusPlanning", QStringLiteral("Busy"));
    std::vector<QSet<QString>> seenTitles;  // per day, beside m_days

    for (const auto& range : sorted) {
        const Date effectiveStart = std::max(now, range.lower);
        const Date windowStart = grid.quarterHourUp(effectiveStart);
        const FocusTimeRange window{windowStart, grid.quarterHourDown(range.upper)};

        std::vector<FocusTimeRange> slots;
        if (range.upper > range.lower && window.upper.secondsSince(window.lower) >= kShortestSlotSeconds)
            slots = freeGaps(window, busy.busyIntervals(window, grid), kShortestSlotSeconds);
        const std::optional<Date> clampedFrom =
            range.lower < now ? std::optional<Date>(windowStart) : std::nullopt;

        const Date day = grid.startOfDay(range.lower);
        auto existing =
            std::find_if(m_days.begin(), m_days.end(), [&](const Day& entry) { return entry.day == day; });
        if (existing == m_days.end()) {
            m_days.push_back(Day{day, {}, std::nullopt, {}});
            seenTitles.emplace_back().reserve(64);
            existing = m_days.end() - 1;
        }
        existing->slots.insert(existing->slots.end(), slots.begin(), slots.end());
        if (clampedFrom && (!existing->clampedFrom || *clampedFrom < *existing->clampedFrom))
            existing->clampedFrom = clampedFrom;
        QSet<QString>& seen = seenTitles[size_t(existing - m_days.begin())];
        QStringList& skipped = existing->skipped;
        const auto addTitle = [&](const QString& title) {
            if (seen.contains(title)) return;
            seen.insert(title);
            skipped.append(title);
        };
        busy.forEachOverlapping(
            {windowStart, std::max(windowStart, range.upper)}, [&](const BusyTimeIndex::Entry& entry) {
                const QString& given = entry.candidate->title;
                if (!given.isEmpty() && !given.front().isSpace() && !given.back().isSpace()) {
                    addTitle(given);
                    return;
                }
                const QString trimmed = given.trimmed();
                addTitle(trimmed.isEmpty() ? busyTitle : trimmed);
            });
        m_hasFutureTime = true;
    }
}

std::vector<FocusTimeRange> FocusPlan::allSlots() const {
    std::vector<FocusTimeRange> slots;
    for (const auto& day : m_days) slots.insert(slots.end(), day.slots.begin(), day.slots.end());
    return slots;
}

double FocusPlan::totalDuration() const {
    double total = 0;
    for (const auto& day : m_days)
        for (const auto& slot : day.slots) total += slot.upper.secondsSince(slot.lower);
    return total;
}

bool FocusPlan::hasNoFreeTime() const {
    return m_hasFutureTime &&
           std::all_of(m_days.begin(), m_days.end(), [](const Day& day) { return day.slots.empty(); });
}

}  // namespace orvu
