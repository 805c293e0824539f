/*
 * Converts between an instant and a calendar day; the two directions undo each other for a day's
 * start only when both are given the same calendar.
 */
#include "orvu_Calendar/TaskInspector/TaskDueDay.h"

#include "OrvuFoundation/Time/GregorianCalendar.h"

namespace orvu {

QDate taskDay(Date instant, const GregorianCalendar& calendar) {
    // Each missing component falls back by itself, so a lost day gives the 1st.
    const DateComponents day = calendar.components(
        CalendarComponent::Year | CalendarComponent::Month | CalendarComponent::Day, instant);
    return QDate(static_cast<int>(day.year.value_or(2001)), static_cast<int>(day.month.value_or(1)),
                 static_cast<int>(day.day.value_or(1)));
}

std::optional<Date> startOfTaskDay(const QDate& day, const GregorianCalendar& calendar) {
    DateComponents start;
    start.year = day.year();
    start.month = day.month();
    start.day = day.day();
    start.hour = 0;
    start.minute = 0;
    start.second = 0;
    return calendar.date(start);
}

}  // namespace orvu
