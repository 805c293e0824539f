#include "OrvuWidgetsExtensionDirect/Views/FocusReportWidgetView.h"

namespace orvu {

WidgetScene FocusReportWidgetView::scene(WidgetFamily /*family*/, const FocusEntry& /*entry*/,
                                         const WidgetViewContext& context) {
    WidgetScene scene;
    scene.scene.size = context.size;
    return scene;
}

}  // namespace orvu
