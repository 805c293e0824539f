#pragma once

#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"

namespace orvu {

// Whole-day arithmetic of the assistant's all-day events, in the calendar's
// zone (a day is a calendar day, 23 or 25 hours on a clock-change day).
struct AssistantAllDayDates {
    AssistantAllDayDates() = delete;

    // The start of the day after the one that holds `date`.
    static Date nextDayStart(Date date, const GregorianCalendar& calendar);
    // The exclusive end day of an all-day span that ends at `end`: `end`
    // itself at the start of its day, else the start of the following day.
    static Date exclusiveEnd(Date end, const GregorianCalendar& calendar);
};

}  // namespace orvu
