#pragma once

#include <optional>
#include <vector>

#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"

namespace orvu {

// The days the week page shows as columns, and how far it pages. Pure;
// callable from any thread. Weekdays are numbered 1 (Sunday) to 7 (Saturday).
class WeekDayList {
public:
    // The shown days, each the start of a day in `calendar`, ascending:
    //  - 5: Monday to Friday of the seven days from the week start of `date`
    //       (whatever the first weekday is);
    //  - 3: the day of `date` and the next two;
    //  - any other count: the seven days from the week start of `date`.
    // A day the calendar cannot compute is left out.
    static std::vector<Date> days(Date date, int dayCount, int firstWeekday,
                                  const GregorianCalendar& calendar);

    // The days one page moves: the span the columns cover, 3 for the
    // three-day view and 7 for every other (the five-day view spans a week).
    static int pageSpanDays(int dayCount);

    // `date` moved by `pages` pages of the view showing `dayCount` days; the
    // date itself when the calendar cannot form the result.
    static Date pagedDate(Date date, int pages, int dayCount, const GregorianCalendar& calendar);

    // The position of the first day that is the same day as `now`, if any.
    static std::optional<int> todayIndex(const std::vector<Date>& days, Date now,
                                         const GregorianCalendar& calendar);
};

}  // namespace orvu
