#pragma once

#include <vector>

#include "OrvuCore/WidgetContract/WidgetEvent.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"

namespace orvu {

// Sorts by startDate, ascending; equal starts keep their order (the order
// of the exported file). Every agenda list uses this order.
void sortByStart(std::vector<WidgetEvent>& events);

// The events that overlap the calendar day holding `day` for a positive
// length of time (start before the next day's start, end after the day's
// start; all-day events alike), sorted by start. Empty when the next day
// cannot be computed.
std::vector<WidgetEvent> eventsOnDay(Date day, const std::vector<WidgetEvent>& events,
                                     const GregorianCalendar& calendar);

// The start of the day `days` calendar days after the day holding `date`
// (the next day's own start, also where a zone skips midnight); nullopt when
// the calendar cannot form it.
std::optional<Date> startOfDayAfter(const GregorianCalendar& calendar, Date date, int days);

}  // namespace orvu
