#include "orvu_Calendar/Focus/Planning/BusyTimeIndex.h"

#include <algorithm>
#include <utility>

#include "orvu_Calendar/Focus/Planning/WallClockGrid.h"

namespace orvu {

namespace {

// The few calendars of a candidate list, looked up once each.
class VisibleCalendars {
public:
    explicit VisibleCalendars(const QSet<QString>& visible) : m_visible(visible) {}
    bool contains(const QString& calendarID) {
        for (const auto& [id, shown] : m_seen)
            if (id.constData() == calendarID.constData() && id.size() == calendarID.size()) return shown;
        for (const auto& [id, shown] : m_seen)
            if (id == calendarID) return shown;
        const bool shown = m_visible.contains(calendarID);
        if (m_seen.size() < kRemembered) m_seen.emplace_back(calendarID, shown);
        return shown;
    }

private:
    static constexpr size_t kRemembered = 8;
    const QSet<QString>& m_visible;
    std::vector<std::pair<QString, bool>> m_seen;
};

bool busyKind(const FocusTimeCandidate& candidate) {
    return !candidate.isAllDay && !candidate.isDeclined &&
           candidate.transparency != QStringLiteral("transparent");
}

}  // namespace

bool BusyTimeIndex::canBeBusy(const FocusTimeCandidate& candidate, const QSet<QString>& visibleCalendarIDs) {
    return busyKind(candidate) && visibleCalendarIDs.contains(candidate.calendarID);
}

BusyTimeIndex::BusyTimeIndex(const std::vector<FocusTimeCandidate>& candidates,
                             const QSet<QString>& visibleCalendarIDs) {
    VisibleCalendars visible(visibleCalendarIDs);
    m_entries.reserve(candidates.size());
    for (const auto& candidate : candidates) {
        if (!busyKind(candidate) || !visible.contains(candidate.calendarID)) continue;
        m_entries.push_back({candidate.startDate, candidate.endDate, &candidate});
        m_longestSeconds = std::max(m_longestSeconds, candidate.endDate.secondsSince(candidate.startDate));
    }
    // Candidates lie in one vector, so their addresses keep the given order.
    // Render snapshots and store reads mostly come by start already.
    const auto byStart = [](const Entry& a, const Entry& b) {
        return a.start < b.start || (a.start == b.start && a.candidate < b.candidate);
    };
    if (!std::is_sorted(m_entries.begin(), m_entries.end(), byStart))
        std::sort(m_entries.begin(), m_entries.end(), byStart);
}

std::vector<BusyTimeIndex::Entry>::const_iterator BusyTimeIndex::firstThatCanOverlap(
    const FocusTimeRange& window) const {
    // No entry starting before this can still be under way at the window's start.
    const Date earliest = window.lower.addingSeconds(-m_longestSeconds);
    return std::lower_bound(m_entries.begin(), m_entries.end(), earliest,
                            [](const Entry& entry, Date date) { return entry.start < date; });
}

std::vector<FocusTimeRange> BusyTimeIndex::busyIntervals(const FocusTimeRange& window,
                                                         const WallClockGrid& grid) const {
    std::vector<FocusTimeRange> merged;
    // Entries come by start and rounding down keeps that order, so the
    // widened ranges arrive sorted by their lower bounds.
    forEachOverlapping(window, [&](const Entry& entry) {
        // The last merged range ends on a quarter hour or at the window's
        // end, so an entry ending inside it adds nothing, and one starting
        // inside it joins it wherever its start rounds to.
        const bool joinsLast = !merged.empty() && entry.start <= merged.back().upper;
        if (joinsLast && entry.end <= merged.back().upper) return;
        // Rounding never moves an instant below itself (down) or below its
        // whole second (up), so the window's edges need no rounding.
        const Date lower = joinsLast || entry.start <= window.lower
                               ? window.lower
                               : std::max(window.lower, grid.quarterHourDown(entry.start));
        const Date upper = entry.end >= window.upper.addingSeconds(1)
                               ? window.upper
                               : std::min(window.upper, grid.quarterHourUp(entry.end));
        if (!(upper > lower)) return;
        if (!merged.empty() && lower <= merged.back().upper)
            merged.back().upper = std::max(merged.back().upper, upper);
        else
            merged.push_back({lower, upper});
    });
    return merged;
}

}  // namespace orvu
