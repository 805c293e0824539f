#include "OrvuWidgetsExtensionDirect/Views/MonthAgendaWidgetView.h"

namespace orvu {

WidgetScene MonthAgendaWidgetView::scene(const AgendaEntry& /*entry*/, const WidgetViewContext& context) {
    WidgetScene scene;
    scene.scene.size = context.size;
    return scene;
}

}  // namespace orvu
