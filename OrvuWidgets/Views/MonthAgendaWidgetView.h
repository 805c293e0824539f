#pragma once

#include <array>

#include "OrvuWidgets/Core/AgendaEntry.h"
#include "OrvuWidgets/Views/WidgetFamily.h"
#include "OrvuWidgets/Views/WidgetScene.h"
#include "OrvuWidgets/Views/WidgetViewContext.h"

namespace orvu {

// The month widget's content: the unavailable view until the app has
// exported its events; else the month title ("month.title"), the month grid
// of the entry's month, a rule, today's weekday ("month.today") and today's
// remaining events as rows (3, 2 or 1, the first that fits the height), then
// "+N more" ("month.more"), or "No upcoming events" ("month.empty"). A press
// outside the rows opens today in the app.
struct MonthAgendaWidgetView {
    static constexpr std::array<int, 3> kRowCounts = {3, 2, 1};

    static WidgetScene scene(const AgendaEntry& entry, const WidgetViewContext& context);
};

}  // namespace orvu
