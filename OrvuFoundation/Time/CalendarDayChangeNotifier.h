#pragma once

#include <memory>

#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Time/Date.h"

namespace orvu {

class NotificationCenter;

// Posts "orvu.calendarDayChanged" when the day of the user's current
// calendar changes: at midnight, and also when the wall clock jumps or the
// time zone changes across a day boundary (after a sleep, a manual clock
// change, travel). Checks at the next midnight or within a minute, whichever
// comes first, so a jump is noticed within that minute. One post per change;
// the first check only records the day.
class CalendarDayChangeNotifier {
public:
    static constexpr const char* kNotification = "orvu.calendarDayChanged";
    static constexpr Clock::Duration kLongestWait = std::chrono::minutes(1);

    CalendarDayChangeNotifier(std::shared_ptr<Clock> clock, NotificationCenter& center);
    ~CalendarDayChangeNotifier();
    CalendarDayChangeNotifier(const CalendarDayChangeNotifier&) = delete;
    CalendarDayChangeNotifier& operator=(const CalendarDayChangeNotifier&) = delete;

private:
    void check();
    void arm();

    std::shared_ptr<Clock> m_clock;
    NotificationCenter& m_center;
    Date m_dayStart;
    Clock::TimerId m_timer = 0;
};

}  // namespace orvu
