/*
 * Picks the date and the events of an agenda list from one entry. Today's events are filtered
 * first, and tomorrow's are looked up only when nothing of today remains. The code reads no clock:
 * the caller passes the moment to judge by, so the same entry gives the same list.
 */
#include "OrvuWidgets/Views/WidgetAgendaDay.h"

#include <algorithm>

#include "OrvuWidgets/Core/EventsOnDay.h"

namespace orvu {

std::vector<WidgetEvent> WidgetAgendaDay::todayRemaining(const std::vector<WidgetEvent>& events, Date now,
                                                         const GregorianCalendar& calendar) {
    std::vector<WidgetEvent> remaining = eventsOnDay(now, events, calendar);
    // Ending exactly at `now` counts as over: at 10:00 an event from 9:00 to 10:00 goes, one until
    // 10:01 stays.
    std::erase_if(remaining,
                  [now](const WidgetEvent& event) { return !event.isAllDay && event.endDate <= now; });
    return remaining;
}

WidgetAgendaDay WidgetAgendaDay::shown(const AgendaEntry& entry, const GregorianCalendar& calendar) {
    WidgetAgendaDay day;
    day.date = entry.date;
    day.events = todayRemaining(entry.eventList(), entry.date, calendar);
    if (!day.events.empty() || entry.configuration.dateRange != AgendaDateRange::todayAndTomorrow) return day;
    const Date tomorrow = startOfDayAfter(calendar, entry.date, 1).value_or(entry.date);
    std::vector<WidgetEvent> tomorrowEvents = eventsOnDay(tomorrow, entry.eventList(), calendar);
    // `day` still holds today's date and an empty list here, so two empty days show as an empty
    // today.
    if (tomorrowEvents.empty()) return day;
    day.kind = WidgetDayKind::tomorrow;
    day.date = tomorrow;
    day.events = std::move(tomorrowEvents);
    return day;
}

std::optional<WidgetEvent> WidgetAgendaDay::featured(Date now) const {
    const auto found = std::find_if(events.begin(), events.end(), [now](const WidgetEvent& event) {
        return event.isAllDay || event.endDate > now;
    });
    if (found == events.end()) return std::nullopt;
    return *found;
}

}  // namespace orvu
