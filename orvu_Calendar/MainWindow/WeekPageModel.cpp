#include "orvu_Calendar/MainWindow/WeekPageModel.h"

#include <algorithm>
#include <cmath>

#include "orvu_Calendar/MainWindow/WeekDayList.h"

namespace orvu {

int WeekPageModel::firstWeekday(int weekStartDay, const GregorianCalendar& calendar) {
    if (weekStartDay == 0) return calendar.firstWeekday();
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
    return kZoneColumnWidth * std::max(extraZoneCount, 0) + localGutterWidth;
}

double WeekPageModel::effectiveHourHeight(const Settings& settings, double viewportHeight,
                                          double pinnedHeight) {
    const double room = viewportHeight - pinnedHeight;
    if (settings.visibleHours >= 1 && std::isfinite(room))
        return std::max(std::floor(room / settings.visibleHours), kMinimumFittedHourHeight);
    return settings.calendarHourHeight;
}

std::optional<WeekPageModel::Zoom> WeekPageModel::magnified(double magnification, double hourHeight,
                                                            int visibleHours) {
    if (magnification == 0 || !std::isfinite(magnification)) return std::nullopt;
    const double lower = std::min(hourHeight, kMaximumZoomFloor);
    const double upper = std::max(hourHeight, kMinimumZoomCeiling);
    const double height = std::clamp((1 + magnification) * hourHeight, lower, upper);
    return Zoom{height, visibleHours != 0 ? 0 : visibleHours};
}

bool WeekPageModel::replacesVisibleBand(std::pair<double, double> stored, std::pair<double, double> next,
                                        double hourHeight) {
    const double step = std::max(hourHeight * 0.25, 1.0);
    return std::abs(next.first - stored.first) >= step || std::abs(next.second - stored.second) >= step;
}

std::optional<Date> WeekPageModel::shownDayOf(Date start, Date end, const std::vector<Date>& days,
                                              const GregorianCalendar& calendar) {
    for (const Date day : days) {
        const Date dayStart = calendar.startOfDay(day);
        const Date next = calendar.adding(CalendarComponent::Day, 1, dayStart).value_or(dayStart);
        if (start < next && end > dayStart) return dayStart;
    }
    return std::nullopt;
}

int WeekPageModel::revealHour(Date start, std::optional<Date> shownDay, Date selectedDate,
                              const GregorianCalendar& calendar) {
    const Date dayStart = calendar.startOfDay(shownDay.value_or(selectedDate));
    return calendar.component(CalendarComponent::Hour, std::max(start, dayStart));
}

int WeekPageModel::scrollValueForHour(int hour, double hourHeight, double viewportHeight, int maximum) {
    const double value = hour * hourHeight - viewportHeight * kHourAnchorFraction;
    return std::clamp(static_cast<int>(std::lround(value)), 0, std::max(maximum, 0));
}

Date WeekPageModel::pasteDate(std::optional<Date> slotDay, std::optional<int> slotHour, Date selectedDate,
                              Date now, const GregorianCalendar& calendar) {
    if (slotDay && slotHour) {
        if (const auto slot =
                calendar.adding(CalendarComponent::Hour, *slotHour, calendar.startOfDay(*slotDay)))
            return *slot;
    }
    const Date day = calendar.startOfDay(selectedDate);
    if (day == calendar.startOfDay(now)) {
        const int hour = calendar.component(CalendarComponent::Hour, now);
        return calendar.adding(CalendarComponent::Hour, hour + 1, day).value_or(selectedDate);
    }
    return calendar.dateBySettingHour(9, 0, 0, day).value_or(selectedDate);
}

std::optional<std::pair<Date, Date>> WeekPageModel::taskChipRange(const std::vector<Date>& days,
                                                                  const GregorianCalendar& calendar) {
    if (days.empty()) return std::nullopt;
    return std::pair{calendar.startOfDay(days.front()),
                     calendar.startOfDay(days.back()).addingSeconds(86400)};
}

}  // namespace orvu
