#include "OrvuWidgetsExtensionDirect/Views/WidgetLargeTimeline.h"

namespace orvu {

WidgetScene WidgetLargeTimeline::scene(const AgendaEntry& /*entry*/, const WidgetViewContext& context) {
    WidgetScene scene;
    scene.scene.size = context.size;
    return scene;
}

}  // namespace orvu
