#pragma once

#include <optional>

#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"

namespace orvu {

// Which clock time a timed event shows in the month cell of one day, with
// day starts taken in the given calendar: its start on the day it starts,
// its end on the day it ends (the day of end - 1 ms, so an event ending at
// midnight shows nothing on the next day), and nothing on the days between,
// after, or before it. All-day events and events whose end is not after
// their start show no time. Pure; any thread.
namespace GridMonthTime {

std::optional<Date> date(Date startDate, Date endDate, bool isAllDay, Date displayedDay,
                         const GregorianCalendar& calendar);

// A displayed day as the instants it spans: its first one and the next day's
// first one (absent where the calendar cannot form it).
struct Day {
    Date start;
    std::optional<Date> end;
};
Day day(Date displayedDay, const GregorianCalendar& calendar);
// date() for the day `shown`, taken once for all of the day's events: the
// same answer without a calendar reading per event.
std::optional<Date> date(Date startDate, Date endDate, bool isAllDay, const Day& shown,
                         const GregorianCalendar& calendar);

}  // namespace GridMonthTime

}  // namespace orvu
