#include "orvu_Calendar/Automation/Assistant/AssistantAllDayDates.h"

namespace orvu {

Date AssistantAllDayDates::nextDayStart(Date date, const GregorianCalendar& calendar) {
    const Date start = calendar.startOfDay(date);
    if (const auto next = calendar.adding(CalendarComponent::Day, 1, start))
        return calendar.startOfDay(*next);
    // A day the calendar cannot step past: the end of its day interval.
    if (const auto day = calendar.dateInterval(CalendarComponent::Day, start)) return day->end();
    return start;
}

Date AssistantAllDayDates::exclusiveEnd(Date end, const GregorianCalendar& calendar) {
    return end > calendar.startOfDay(end) ? nextDayStart(end, calendar) : end;
}

}  // namespace orvu
