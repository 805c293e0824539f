#pragma once

#include "OrvuWidgets/Views/WidgetEntry.h"
#include "OrvuWidgets/Views/WidgetFamily.h"
#include "OrvuWidgets/Views/WidgetKind.h"
#include "OrvuWidgets/Views/WidgetScene.h"
#include "OrvuWidgets/Views/WidgetViewContext.h"

namespace orvu {

// Builds a whole widget: its rounded background in the theme's canvas colour
// over the family's outer size, and the kind's content in the content area
// (`context.size` is replaced by the family's content size and the content
// moved in by the margin). An entry of the other sort than the kind reads
// (a focus entry for an agenda kind) draws the background alone.
struct WidgetViews {
    static WidgetScene scene(WidgetKind kind, WidgetFamily family, const WidgetEntry& entry,
                             WidgetViewContext context);
};

}  // namespace orvu
