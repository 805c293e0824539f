/*
 * Holds the shared rules for start order, day boundaries and which events belong to a day.
 */
#include "OrvuWidgets/Core/EventsOnDay.h"

#include <algorithm>

namespace orvu {

void sortByStart(std::vector<WidgetEvent>& events) {
    std::stable_sort(events.begin(), events.end(),
                     [](const WidgetEvent& a, const WidgetEvent& b) { return a.startDate < b.startDate; });
}

std::optional<Date> startOfDayAfter(const GregorianCalendar& calendar, Date date, int days) {
    // Starting from the day's start drops the time of day: 15:00 on 5 March plus 2 days gives the
    // start of 7 March.
    const std::optional<Date> later =
        calendar.adding(CalendarComponent::Day, days, calendar.startOfDay(date));
    if (!later) return std::nullopt;
    return calendar.startOfDay(*later);
}

std::vector<WidgetEvent> eventsOnDay(Date day, const std::vector<WidgetEvent>& events,
                                     const GregorianCalendar& calendar) {
    const Date dayStart = calendar.startOfDay(day);
    const std::optional<Date> nextDayStart = startOfDayAfter(calendar, dayStart, 1);
    if (!nextDayStart) return {};
    std::vector<WidgetEvent> onDay;
    for (const WidgetEvent& event : events) {
        // An event from 4 to 6 March is also listed on 5 March; one ending exactly as 5 March
        // starts is not.
        if (event.startDate < *nextDayStart && event.endDate > dayStart) onDay.push_back(event);
    }
    sortByStart(onDay);
    return onDay;
}

}  // namespace orvu
