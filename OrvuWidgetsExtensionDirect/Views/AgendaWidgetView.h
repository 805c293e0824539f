#pragma once

#include "OrvuWidgetsExtensionDirect/Core/AgendaEntry.h"
#include "OrvuWidgetsExtensionDirect/Views/WidgetFamily.h"
#include "OrvuWidgetsExtensionDirect/Views/WidgetScene.h"
#include "OrvuWidgetsExtensionDirect/Views/WidgetViewContext.h"

namespace orvu {

// Being built: draws nothing yet.
struct AgendaWidgetView {
    static WidgetScene scene(WidgetFamily family, const AgendaEntry& entry, const WidgetViewContext& context);
};

}  // namespace orvu
