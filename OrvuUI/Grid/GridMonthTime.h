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

}  // namespace GridMonthTime

}  // namespace orvu
