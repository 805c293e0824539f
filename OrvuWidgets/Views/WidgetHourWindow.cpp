#include "OrvuWidgets/Views/WidgetHourWindow.h"

#include "OrvuWidgets/Core/EventsOnDay.h"

namespace orvu {

namespace {

constexpr int kHoursInDay = 24;

// The instant `hour` o'clock begins on the day holding `day`; 24 is the next
// day's start.
std::optional<Date> hourStart(Date day, int hour, const GregorianCalendar& calendar) {
    if (hour >= kHoursInDay) return startOfDayAfter(calendar, day, 1);
    return calendar.dateBySettingHour(hour, 0, 0, day);
}

}  // namespace

std::optional<WidgetHourWindow> WidgetHourWindow::make(Date day, int startHour, int visibleHours,
                                                       const GregorianCalendar& calendar) {
    if (visibleHours < 1 || startHour < 0 || startHour >= kHoursInDay) return std::nullopt;
    const int endHour = startHour + std::min(visibleHours, kHoursInDay - startHour);
    const std::optional<Date> start = hourStart(day, startHour, calendar);
    const std::optional<Date> end = hourStart(day, endHour, calendar);
    if (!start || !end || !(*start < *end)) return std::nullopt;

    WidgetHourWindow window;
    window.start = *start;
    window.end = *end;
    window.startHour = startHour;
    window.visibleHours = endHour - startHour;
    for (int hour = startHour; hour <= endHour; ++hour) {
        const std::optional<Date> instant = hourStart(day, hour, calendar);
        if (!instant) continue;
        // A skipped hour resolves to the time the clock jumps to, which
        // belongs to a later hour.
        if (hour < kHoursInDay && calendar.component(CalendarComponent::Hour, *instant) != hour) continue;
        window.marks.push_back({hour, *instant});
    }
    return window;
}

double WidgetHourWindow::offset(Date instant, double height) const {
    const double span = seconds();
    if (!(span > 0)) return 0;
    return (instant.secondsSinceReferenceDate() - start.secondsSinceReferenceDate()) / span * height;
}

}  // namespace orvu
