/*
 * columns() decides which days and hours to show, and scene() splits the width evenly among them
 * and lets each column add itself to the shared scene.
 */
#include "OrvuWidgets/Views/WidgetLargeTimeline.h"

#include <algorithm>

#include "OrvuWidgets/Core/EventsOnDay.h"

namespace orvu {

std::vector<WidgetTimelineDayColumn> WidgetLargeTimeline::columns(const AgendaEntry& entry,
                                                                  const GregorianCalendar& calendar) {
    // The latest start plus the hours shown is 20 + 4 = 24, so the clamp keeps a full four hours
    // before midnight: at 22:15 the column starts at 20, at 14:30 it starts at 14.
    const int hour =
        std::clamp(calendar.component(CalendarComponent::Hour, entry.date), 0, kLatestTodayStartHour);
    std::vector<WidgetTimelineDayColumn> columns{
        {WidgetDayKind::today, calendar.startOfDay(entry.date), entry.date, hour, kTodayHours, true}};
    if (entry.configuration.dateRange == AgendaDateRange::todayAndTomorrow) {
        if (const std::optional<Date> tomorrow = startOfDayAfter(calendar, entry.date, 1))
            columns.push_back(
                {WidgetDayKind::tomorrow, *tomorrow, entry.date, kTomorrowStartHour, kTomorrowHours, false});
    }
    return columns;
}

WidgetScene WidgetLargeTimeline::scene(const AgendaEntry& entry, const WidgetViewContext& context) {
    WidgetScene scene;
    scene.scene.size = context.size;
    const std::vector<WidgetTimelineDayColumn> shown = columns(entry, context.calendar);
    const double n = static_cast<double>(shown.size());
    // Two columns in a width of 330 get (330 - 10) / 2 = 160 each, the second at x = 170.
    const double width = std::max((context.size.width() - kColumnSpacing * (n - 1)) / n, 0.0);
    const double height = std::max(context.size.height(), 0.0);
    // Written as negated tests so that NaN also ends here, with a sized scene and no elements.
    if (!(width > 0) || !(height > 0)) return scene;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const QRectF frame(static_cast<double>(i) * (width + kColumnSpacing), 0, width, height);
        shown[i].add(entry.eventList(), entry.appearance, frame, context, scene);
    }
    return scene;
}

}  // namespace orvu
