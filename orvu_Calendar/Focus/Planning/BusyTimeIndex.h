#pragma once

#include <QtCore/QSet>
#include <QtCore/QString>
#include <vector>

#include "OrvuFoundation/Time/Date.h"
#include "orvu_Calendar/Focus/Planning/FocusTimeSlot.h"

namespace orvu {

class WallClockGrid;

// The candidates that can make time busy (timed, not declined, of a visible
// calendar, not "transparent"), sorted once by start (equal starts in their
// given order), so that many windows are asked about without filtering and
// sorting again. Borrows `candidates`, which must outlive it and stay
// unchanged. A value for one computation; pure, on the caller's thread.
class BusyTimeIndex {
public:
    struct Entry {
        Date start;
        Date end;
        const FocusTimeCandidate* candidate;
    };

    BusyTimeIndex(const std::vector<FocusTimeCandidate>& candidates, const QSet<QString>& visibleCalendarIDs);

    // Whether the candidate can make time busy in any window.
    static bool canBeBusy(const FocusTimeCandidate& candidate, const QSet<QString>& visibleCalendarIDs);

    // Calls `visit(entry)` for the entries overlapping `window` by more than
    // a touch, by start: the order and choice of busyCandidates.
    template <typename Visit>
    void forEachOverlapping(const FocusTimeRange& window, Visit&& visit) const {
        for (auto it = firstThatCanOverlap(window); it != m_entries.end() && it->start < window.upper; ++it)
            if (it->end > window.lower) visit(*it);
    }
    // busyIntervals of `window`, rounded on `grid`.
    std::vector<FocusTimeRange> busyIntervals(const FocusTimeRange& window, const WallClockGrid& grid) const;

private:
    std::vector<Entry>::const_iterator firstThatCanOverlap(const FocusTimeRange& window) const;

    std::vector<Entry> m_entries;
    double m_longestSeconds = 0;
};

}  // namespace orvu
