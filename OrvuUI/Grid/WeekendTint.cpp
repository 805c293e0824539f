#include "OrvuUI/Grid/WeekendTint.h"

#include "OrvuFoundation/Time/GregorianCalendar.h"

namespace orvu {

bool WeekendTint::covers(Date date, const GregorianCalendar& calendar) {
    const int weekday = calendar.component(CalendarComponent::Weekday, date);
    return weekday == 1 || weekday == 7;
}

}  // namespace orvu
