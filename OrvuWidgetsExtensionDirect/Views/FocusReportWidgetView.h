#pragma once

#include "OrvuWidgetsExtensionDirect/Core/FocusEntry.h"
#include "OrvuWidgetsExtensionDirect/Views/WidgetFamily.h"
#include "OrvuWidgetsExtensionDirect/Views/WidgetScene.h"
#include "OrvuWidgetsExtensionDirect/Views/WidgetViewContext.h"

namespace orvu {

// Being built: draws nothing yet.
struct FocusReportWidgetView {
    static WidgetScene scene(WidgetFamily family, const FocusEntry& entry, const WidgetViewContext& context);
};

}  // namespace orvu
