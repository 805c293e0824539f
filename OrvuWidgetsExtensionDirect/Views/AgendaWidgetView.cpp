#include "OrvuWidgetsExtensionDirect/Views/AgendaWidgetView.h"

namespace orvu {

WidgetScene AgendaWidgetView::scene(WidgetFamily /*family*/, const AgendaEntry& /*entry*/,
                                    const WidgetViewContext& context) {
    WidgetScene scene;
    scene.scene.size = context.size;
    return scene;
}

}  // namespace orvu
