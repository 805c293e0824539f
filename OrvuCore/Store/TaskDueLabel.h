#pragma once

#include <QtCore/QString>

#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"

namespace orvu {

// The due-day label of a Google task. Google keeps only a calendar date and
// hands it over as 00:00 UTC of that date; these rules read it as that same
// date in the user's calendar.
class TaskDueLabel {
public:
    // 00:00 in the calendar's zone of the due date's UTC year, month and day.
    static Date localDay(Date due, const GregorianCalendar& calendar);
    // The same, reading the UTC date with `utc`, a calendar of the UTC zone
    // and `calendar`'s locale, for callers that convert many due dates.
    static Date localDay(Date due, const GregorianCalendar& calendar, const GregorianCalendar& utc);
    // "Today", "Yesterday", "Tomorrow", "<n> days ago", the weekday name for
    // 2 to 6 days ahead, or day and abbreviated month from 7 days on.
    static QString text(Date due, Date now, const GregorianCalendar& calendar);
    // An open task whose local day lies before today's start.
    static bool isOverdue(Date due, bool isCompleted, Date now, const GregorianCalendar& calendar);
};

}  // namespace orvu
