#pragma once

#include <QtCore/QtGlobal>
#include <memory>
#include <optional>

#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "orvu_Calendar/MainWindow/MonthScrollPagingState.h"

namespace orvu {

// What decides that the day page's copies of its day must be rebuilt: the
// number of events of the render data, the store revision it was built
// from, and whether travel blocks are shown. A plain value.
struct CalendarEventCacheRefreshKey {
    qint64 eventCount = 0;
    quint64 fetchRevision = 0;
    bool showsTravelTimeBlocks = true;

    friend bool operator==(const CalendarEventCacheRefreshKey&,
                           const CalendarEventCacheRefreshKey&) = default;
};

// The rules only the day page has: its day-by-day horizontal swipe, the
// range of its task chips, and whether it shows today.
//
// The swipe gathers horizontal distance; past 12 points to the right it
// goes back one day, past 12 to the left forward one. The gathered distance
// is forgotten 0.2 s after the last horizontal delta, and for 0.3 s after a
// day change every delta is ignored. All timing is elapsed (monotonic) time
// of the injected clock, which keeps running in demo mode while the demo's
// wall clock stands still (a manual clock in tests).
//
// Main thread only.
class DayPageModel {
public:
    static constexpr double kSwipeThreshold = 12;
    static constexpr std::chrono::milliseconds kSwipeDecay{200};
    static constexpr std::chrono::milliseconds kSwipeCooldown{300};
    static constexpr char kMenuSource[] = "day";

    DayPageModel(std::shared_ptr<Clock> clock, GregorianCalendar calendar);
    ~DayPageModel();
    DayPageModel(const DayPageModel&) = delete;
    DayPageModel& operator=(const DayPageModel&) = delete;

    // The day step a delta completes (-1 back, +1 forward), if any; the
    // phase and precision of the delta do not matter.
    std::optional<int> handleDaySwipe(const ScrollWheelDelta& delta);
    double swipeAccumulator() const { return m_swipeAccumulator; }

    // `selectedDate` moved by `days` days; none when that day cannot be formed.
    std::optional<Date> steppedDate(Date selectedDate, int days) const;

    // The task chips the page loads: the selected day, from its start to the
    // next day's start (23 or 25 hours on a day whose clock changes).
    std::pair<Date, Date> chipRange(Date selectedDate) const;

    // Whether the now line is drawn: the selected date is today.
    bool showsNowIndicator(Date selectedDate, Date now) const;

private:
    void cancelDecay();

    std::shared_ptr<Clock> m_clock;
    GregorianCalendar m_calendar;
    double m_swipeAccumulator = 0;
    std::optional<Clock::Duration> m_lastSwipeNav;  // monotonic time of the last day change
    std::optional<Clock::TimerId> m_decay;
};

}  // namespace orvu
