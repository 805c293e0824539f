#pragma once

#include "OrvuWidgets/Core/AgendaEntry.h"
#include "OrvuWidgets/Views/WidgetDayKind.h"
#include "OrvuWidgets/Views/WidgetScene.h"
#include "OrvuWidgets/Views/WidgetViewContext.h"

namespace orvu {

// The small agenda: the shown day's header and its next event (a short
// colour bar, the title on up to two lines, the time) as
// "agenda.featured.<id>", or the empty text ("agenda.empty").
struct WidgetSmallAgenda {
    // The empty text of a day's list.
    static QString emptyText(WidgetDayKind kind);
    static WidgetScene scene(const AgendaEntry& entry, const WidgetViewContext& context);
};

}  // namespace orvu
