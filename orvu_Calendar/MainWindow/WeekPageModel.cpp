/*
 * Turns the week page's settings and measurements into dates, heights and scroll values. Choosing
 * and paging days goes through WeekDayList, with the stored week start resolved to a real weekday
 * first, and the geometry goes through DayWeekPageHost. Matching an event to a day and forming the
 * chip range are done here with the calendar. No state is kept between calls, so their order does
 * not matter.
 */
#include "orvu_Calendar/MainWindow/WeekPageModel.h"

#include <algorithm>
#include <cmath>

#include "OrvuUI/Geometry/DayClock.h"
#include "orvu_Calendar/MainWindow/DayWeekPageHost.h"
#include "orvu_Calendar/MainWindow/WeekDayList.h"

namespace orvu {

int WeekPageModel::firstWeekday(int weekStartDay, const GregorianCalendar& calendar) {
    if (weekStartDay == 0) return calendar.firstWeekday();
    // A stored 9 becomes 7 and a stored -1 becomes 1.
    return std::clamp(weekStartDay, 1, 7);
}

std::vector<Date> WeekPageModel::weekDays(Date selectedDate, const Settings& settings,
                                          const GregorianCalendar& calendar) {
    return WeekDayList::days(selectedDate, settings.weekViewDays,
                             firstWeekday(settings.weekStartDay, calendar), calendar);
}

Date WeekPageModel::pagedDate(Date selectedDate, int pages, const Settings& settings,
                              const GregorianCalendar& calendar) {
    return WeekDayList::pagedDate(selectedDate, pages, settings.weekViewDays, calendar);
}

double WeekPageModel::timeColumnWidth(int extraZoneCount, double localGutterWidth) {
    // The host takes these two arguments in the opposite order.
    return DayWeekPageHost::gutterWidth(localGutterWidth, extraZoneCount);
}

double WeekPageModel::effectiveHourHeight(const Settings& settings, double viewportHeight,
                                          double pinnedHeight) {
    return DayWeekPageHost::effectiveHourHeight(settings.visibleHours, settings.calendarHourHeight,
                                                viewportHeight, pinnedHeight);
}

std::optional<WeekPageModel::Zoom> WeekPageModel::magnified(double magnification, double hourHeight,
                                                            int visibleHours) {
    const std::optional<double> height = DayWeekPageHost::pinchedHourHeight(magnification, hourHeight);
    if (!height) return std::nullopt;
    // A fixed hour count left in place would go on deciding the height, and the pinched height
    // would have no effect.
    return Zoom{*height, visibleHours != 0 ? 0 : visibleHours};
}

bool WeekPageModel::replacesVisibleBand(std::pair<double, double> stored, std::pair<double, double> next,
                                        double hourHeight) {
    return DayWeekPageHost::replacesVisibleTimedYRange({stored.first, stored.second},
                                                       {next.first, next.second}, hourHeight);
}

std::optional<Date> WeekPageModel::shownDayOf(Date start, Date end, const std::vector<Date>& days,
                                              const GregorianCalendar& calendar) {
    // The first match wins, so with ascending days an event that began before the shown range
    // lands on the first shown day it reaches.
    for (const Date day : days) {
        const Date dayStart = calendar.startOfDay(day);
        const Date next = calendar.adding(CalendarComponent::Day, 1, dayStart).value_or(dayStart);
        // Both comparisons are strict: an event from 22:00 to midnight meets only the day it
        // starts on, and a zero-length event exactly at midnight meets none.
        if (start < next && end > dayStart) return dayStart;
    }
    return std::nullopt;
}

int WeekPageModel::scrollValueForHour(int hour, double hourHeight, double viewportHeight, int maximum) {
    // A negative maximum is raised to 0, so the range given to the host is not inverted.
    const double value = DayWeekPageHost::anchoredScrollValue(
        hour, DayWeekPageHost::kRevealAnchorY, hourHeight, viewportHeight, std::max(maximum, 0));
    return static_cast<int>(std::lround(value));
}

Date WeekPageModel::pasteDate(std::optional<Date> slotDay, std::optional<int> slotHour, Date selectedDate,
                              Date now, const GregorianCalendar& calendar) {
    return DayWeekPageHost::pasteTarget(slotDay, slotHour, selectedDate, now, calendar);
}

std::optional<std::pair<Date, Date>> WeekPageModel::taskChipRange(const std::vector<Date>& days,
                                                                  const GregorianCalendar& calendar) {
    if (days.empty()) return std::nullopt;
    // Relies on `days` being in ascending order, since only the two ends are read. For Monday to
    // Friday the range runs from the start of Monday to the start of Saturday.
    return std::pair{calendar.startOfDay(days.front()), DayClock(days.back(), calendar).nextDayStart()};
}

}  // namespace orvu
