#pragma once

#include "OrvuFoundation/Time/Date.h"
#include "OrvuWidgets/Views/WidgetScene.h"
#include "OrvuWidgets/Views/WidgetViewContext.h"

namespace orvu {

// What both agenda widgets show, in every size, until the app has exported
// its events: today's header for `date` and a line asking the user to open
// the app once ("agenda.unavailable"), wrapped to the widget's width.
struct WidgetSnapshotUnavailableView {
    static QString message();
    static WidgetScene scene(Date date, const WidgetViewContext& context);
};

}  // namespace orvu
