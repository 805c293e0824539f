#pragma once

#include "OrvuWidgetsExtensionDirect/Core/AgendaEntry.h"
#include "OrvuWidgetsExtensionDirect/Views/WidgetScene.h"
#include "OrvuWidgetsExtensionDirect/Views/WidgetViewContext.h"

namespace orvu {

// Being built: draws nothing yet.
struct WidgetLargeTimeline {
    static WidgetScene scene(const AgendaEntry& entry, const WidgetViewContext& context);
};

}  // namespace orvu
