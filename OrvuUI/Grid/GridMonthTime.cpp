#include "OrvuUI/Grid/GridMonthTime.h"

namespace orvu {

std::optional<Date> GridMonthTime::date(Date startDate, Date endDate, bool isAllDay, Date displayedDay,
                                        const GregorianCalendar& calendar) {
    if (isAllDay || !(endDate > startDate)) return std::nullopt;
    const Date day = calendar.startOfDay(displayedDay);
    const Date firstDay = calendar.startOfDay(startDate);
    if (day < firstDay) return std::nullopt;
    if (day == firstDay) return startDate;
    const Date lastDay = calendar.startOfDay(endDate.addingSeconds(-0.001));
    if (day == lastDay) return endDate;
    return std::nullopt;
}

}  // namespace orvu
