#include "OrvuUI/Geometry/DayClock.h"

#include <algorithm>
#include <cmath>

namespace orvu {

namespace {

constexpr double kSecondsPerDay = 86400;
// Far beyond any column a view shows, yet well inside an int of days.
constexpr double kLargestDayShift = 1 << 20;

// `date` as the clock of `calendar`'s zone shows it, in seconds on the
// scale of Date (a local reading, not an instant).
double localSeconds(Date date, const GregorianCalendar& calendar) {
    return date.secondsSinceReferenceDate() + calendar.timeZone().secondsFromGMT(date);
}

double midnightOf(double local) {
    return std::floor(local / kSecondsPerDay) * kSecondsPerDay;
}

// The first instant of the day after the one that starts at `dayStart`. One
// day added to a start at 01:00 (a skipped midnight) is 01:00 of the next
// day, so that day's own start is taken.
Date nextDayStartOf(Date dayStart, const GregorianCalendar& calendar) {
    const auto next = calendar.adding(CalendarComponent::Day, 1, dayStart);
    return next ? calendar.startOfDay(*next) : dayStart;
}

}  // namespace

DayClock::DayClock(Date day, GregorianCalendar calendar)
    : m_calendar(std::move(calendar)),
      m_dayStart(m_calendar.startOfDay(day)),
      m_nextDayStart(nextDayStartOf(m_dayStart, m_calendar)),
      m_offsetSeconds(m_calendar.timeZone().secondsFromGMT(m_dayStart)),
      m_offsetUntil(m_calendar.timeZone().nextTransition(m_dayStart).value_or(Date::distantFuture())),
      m_localMidnight(midnightOf(m_dayStart.secondsSinceReferenceDate() + m_offsetSeconds)) {}

double DayClock::minutes(Date date) const {
    const double offset = m_dayStart <= date && date < m_offsetUntil
                              ? m_offsetSeconds
                              : m_calendar.timeZone().secondsFromGMT(date);
    return (date.secondsSinceReferenceDate() + offset - m_localMidnight) / 60;
}

double DayClock::clampedMinutes(Date date) const {
    const double value = minutes(date);
    if (!(value > 0)) return 0;
    return std::min(value, kMinutesPerDay);
}

Date DayClock::date(double minutes) const {
    if (!std::isfinite(minutes)) return m_dayStart;
    const double seconds = std::round(minutes * 60);
    const double days = std::floor(seconds / kSecondsPerDay);
    if (std::abs(days) > kLargestDayShift) return m_dayStart;
    Date day = m_dayStart;
    if (days != 0) {
        const auto moved = m_calendar.adding(CalendarComponent::Day, static_cast<int>(days), m_dayStart);
        if (!moved) return m_dayStart;
        day = *moved;
    }
    const int intoDay = static_cast<int>(seconds - days * kSecondsPerDay);
    return m_calendar.dateBySettingHour(intoDay / 3600, intoDay / 60 % 60, intoDay % 60, day).value_or(day);
}

double DayClock::minutesIntoDay(Date date, const GregorianCalendar& calendar) {
    const double local = localSeconds(date, calendar);
    return (local - midnightOf(local)) / 60;
}

int DayClock::wholeMinutesIntoDay(Date date, const GregorianCalendar& calendar) {
    const double minutes = minutesIntoDay(date, calendar);
    return std::isfinite(minutes) ? static_cast<int>(std::floor(minutes)) : 0;
}

}  // namespace orvu
