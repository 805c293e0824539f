#include "orvu_Calendar/Focus/Planning/FocusPlan.h"

#include <algorithm>

#include "OrvuFoundation/Text/Localization.h"

namespace orvu {
namespace {

constexpr double kShortestSlotSeconds = 900;

void appendNew(QStringList& titles, const QStringList& more) {
    for (const auto& title : more)
        if (!titles.contains(title)) titles.append(title);
}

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
    std::vector<FocusTimeRange> sorted = ranges;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const FocusTimeRange& a, const FocusTimeRange& b) { return a.lower < b.lower; });
    const QString busyTitle = localized("FocusPlanning", QStringLiteral("Busy"));
    for (const auto& range : sorted) {
        if (range.upper <= now) continue;
        const Date effectiveStart = std::max(now, range.lower);
        const Date windowStart = roundUpToQuarterHour(effectiveStart, calendar);
        const FocusTimeRange window{windowStart, roundDownToQuarterHour(range.upper, calendar)};

        std::vector<FocusTimeRange> slots;
        if (range.upper > range.lower && window.upper.secondsSince(window.lower) >= kShortestSlotSeconds)
            slots = freeGaps(window, busyIntervals(window, events, visibleCalendarIDs, calendar),
                             kShortestSlotSeconds);
        const std::optional<Date> clampedFrom =
            range.lower < now ? std::optional<Date>(windowStart) : std::nullopt;
        QStringList titles;
        for (const auto& event :
             busyCandidates({windowStart, std::max(windowStart, range.upper)}, events, visibleCalendarIDs)) {
            const QString title = event.title.trimmed();
            const QString shown = title.isEmpty() ? busyTitle : title;
            if (!titles.contains(shown)) titles.append(shown);
        }

        const Date day = calendar.startOfDay(range.lower);
        const auto existing =
            std::find_if(m_days.begin(), m_days.end(), [&](const Day& entry) { return entry.day == day; });
        if (existing == m_days.end()) {
            m_days.push_back(Day{day, std::move(slots), clampedFrom, std::move(titles)});
        } else {
            existing->slots.insert(existing->slots.end(), slots.begin(), slots.end());
            if (clampedFrom && (!existing->clampedFrom || *clampedFrom < *existing->clampedFrom))
                existing->clampedFrom = clampedFrom;
            appendNew(existing->skipped, titles);
        }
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
