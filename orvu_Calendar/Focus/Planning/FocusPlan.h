#pragma once

#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>
#include <vector>

#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "orvu_Calendar/Focus/Planning/FocusTimeSlot.h"

namespace orvu {

// The free time inside the ranges a user marked for focus, per calendar day.
// A value built whole from its inputs and never edited; pure, on the
// caller's thread.
class FocusPlan {
public:
    struct Day {
        Date day;                           // start of the calendar day the day's ranges start on
        std::vector<FocusTimeRange> slots;  // free, on quarter hours, at least 15 minutes each
        // Present when a range of the day began before `now`: `now` rounded up
        // to the quarter hour (the earliest such moment of the day).
        std::optional<Date> clampedFrom;
        QStringList skipped;  // titles of the events in the day's ranges, each once
        bool operator==(const Day&) const = default;
    };

    // No days, `now` in the distant past, no future time.
    FocusPlan() = default;
    static FocusPlan empty() { return {}; }

    // Plans `ranges` (any order; overlapping ones are planned one by one, not
    // merged) around the busy `events` of `visibleCalendarIDs`, counting from
    // `now`, with days and quarter hours of `calendar`. A range ending at or
    // before `now` adds nothing. An event without a title is skipped as
    // "Busy" (localised).
    FocusPlan(const std::vector<FocusTimeRange>& ranges, const std::vector<FocusTimeCandidate>& events,
              const QSet<QString>& visibleCalendarIDs, Date now, const GregorianCalendar& calendar);

    const std::vector<Day>& days() const { return m_days; }
    Date now() const { return m_now; }
    bool hasFutureTime() const { return m_hasFutureTime; }

    // The slots of every day, in the order of the days.
    std::vector<FocusTimeRange> allSlots() const;
    // The slots' total length in seconds.
    double totalDuration() const;
    // Some range lies ahead of `now` but none of them holds a slot.
    bool hasNoFreeTime() const;

    bool operator==(const FocusPlan&) const = default;

private:
    std::vector<Day> m_days;
    Date m_now = Date::distantPast();
    bool m_hasFutureTime = false;
};

// The gaps of at least `minimumSeconds` inside `window` around `busy` (sorted
// by start and merged, as busyIntervals gives them), in time order.
std::vector<FocusTimeRange> freeGaps(const FocusTimeRange& window, const std::vector<FocusTimeRange>& busy,
                                     double minimumSeconds);

}  // namespace orvu
