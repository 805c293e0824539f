#include "OrvuFoundation/Time/CalendarDayChangeNotifier.h"

#include <algorithm>
#include <cmath>

#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"

namespace orvu {

CalendarDayChangeNotifier::CalendarDayChangeNotifier(std::shared_ptr<Clock> clock, NotificationCenter& center)
    : m_clock(std::move(clock)), m_center(center),
      m_dayStart(GregorianCalendar::current().startOfDay(m_clock->now())) {
    arm();
}

CalendarDayChangeNotifier::~CalendarDayChangeNotifier() {
    m_clock->cancelTimer(m_timer);
}

void CalendarDayChangeNotifier::check() {
    const Date dayStart = GregorianCalendar::current().startOfDay(m_clock->now());
    if (dayStart != m_dayStart) {
        m_dayStart = dayStart;
        m_center.post(QString::fromLatin1(kNotification));
    }
    arm();
}

void CalendarDayChangeNotifier::arm() {
    const GregorianCalendar calendar = GregorianCalendar::current();
    const Date now = m_clock->now();
    const auto nextDay = calendar.adding(CalendarComponent::Day, 1, calendar.startOfDay(now));
    const double seconds = nextDay ? calendar.startOfDay(*nextDay).secondsSince(now) : -1.0;
    Clock::Duration wait = kLongestWait;
    if (std::isfinite(seconds) && seconds >= 0) {
        const auto untilMidnight = std::chrono::duration_cast<Clock::Duration>(
            std::chrono::duration<double>(seconds));
        // A few milliseconds past midnight, so the check lands in the new day.
        wait = std::min(wait, untilMidnight + std::chrono::milliseconds(5));
    }
    m_timer = m_clock->startTimer(wait, false, [this] { check(); });
}

}  // namespace orvu
