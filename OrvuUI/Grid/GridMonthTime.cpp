/*
 * Picks the start, the end or nothing as the time of an event on one day, either by reading day
 * starts for each event or by comparing instants with a span from day(), which falls back to the
 * first way when the span has no end.
 */
#include "OrvuUI/Grid/GridMonthTime.h"

namespace orvu {

std::optional<Date> GridMonthTime::date(Date startDate, Date endDate, bool isAllDay, Date displayedDay,
                                        const GregorianCalendar& calendar) {
    if (isAllDay || !(endDate > startDate)) return std::nullopt;
    const Date day = calendar.startOfDay(displayedDay);
    const Date firstDay = calendar.startOfDay(startDate);
    if (day < firstDay) return std::nullopt;
    // Tested before the end, so an event within one day shows its start.
    if (day == firstDay) return startDate;
    const Date lastDay = calendar.startOfDay(endDate.addingSeconds(-0.001));
    if (day == lastDay) return endDate;
    return std::nullopt;
}

GridMonthTime::Day GridMonthTime::day(Date displayedDay, const GregorianCalendar& calendar) {
    Day shown{calendar.startOfDay(displayedDay), std::nullopt};
    // A calendar day can last 23 or 25 hours where clocks change, so the next start comes from the
    // calendar, not from adding 24 hours.
    if (const auto later = calendar.adding(CalendarComponent::Day, 1, shown.start)) {
        const Date next = calendar.startOfDay(*later);
        if (next > shown.start) shown.end = next;
    }
    return shown;
}

std::optional<Date> GridMonthTime::date(Date startDate, Date endDate, bool isAllDay, const Day& shown,
                                        const GregorianCalendar& calendar) {
    if (!shown.end) return date(startDate, endDate, isAllDay, shown.start, calendar);
    if (isAllDay || !(endDate > startDate)) return std::nullopt;
    // Days follow one another without gaps: the day an instant falls on is
    // the shown one exactly when the instant lies in its span.
    if (startDate >= *shown.end) return std::nullopt;
    if (startDate >= shown.start) return startDate;
    const Date last = endDate.addingSeconds(-0.001);
    if (last >= shown.start && last < *shown.end) return endDate;
    return std::nullopt;
}

}  // namespace orvu
