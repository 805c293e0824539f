#pragma once

#include <vector>

#include "OrvuWidgets/Core/AgendaEntry.h"
#include "OrvuWidgets/Views/WidgetScene.h"
#include "OrvuWidgets/Views/WidgetTimelineDayColumn.h"
#include "OrvuWidgets/Views/WidgetViewContext.h"

namespace orvu {

// The large agenda widget: an hour timeline of today from the entry's hour
// (four hours, from 20:00 at the latest, so the now marker is always in
// view) and, for the today-and-tomorrow range, a second column of tomorrow
// from 09:00 to 16:00, 10 points apart. Pure over its arguments.
struct WidgetLargeTimeline {
    static constexpr double kColumnSpacing = 10;
    static constexpr int kLatestTodayStartHour = 20;
    static constexpr int kTodayHours = 4;
    static constexpr int kTomorrowStartHour = 9;
    static constexpr int kTomorrowHours = 7;

    // Today's column and, when the range asks for it and the calendar can
    // form the next day, tomorrow's.
    static std::vector<WidgetTimelineDayColumn> columns(const AgendaEntry& entry,
                                                        const GregorianCalendar& calendar);
    static WidgetScene scene(const AgendaEntry& entry, const WidgetViewContext& context);
};

}  // namespace orvu
