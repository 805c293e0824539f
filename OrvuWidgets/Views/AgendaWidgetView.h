#pragma once

#include "OrvuWidgets/Core/AgendaEntry.h"
#include "OrvuWidgets/Views/WidgetFamily.h"
#include "OrvuWidgets/Views/WidgetScene.h"
#include "OrvuWidgets/Views/WidgetViewContext.h"

namespace orvu {

// The agenda widget's content: the unavailable view until the app has
// exported its events, else the small, medium or large layout of the
// family. A press outside the rows opens today in the app.
struct AgendaWidgetView {
    static WidgetScene scene(WidgetFamily family, const AgendaEntry& entry, const WidgetViewContext& context);
};

}  // namespace orvu
