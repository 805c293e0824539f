#include "OrvuWidgetsExtensionDirect/Views/FocusWidgetView.h"

namespace orvu {

WidgetScene FocusWidgetView::scene(WidgetFamily /*family*/, const FocusEntry& /*entry*/,
                                   const WidgetViewContext& context) {
    WidgetScene scene;
    scene.scene.size = context.size;
    return scene;
}

}  // namespace orvu
