/*
 * Picks the agenda layout for an entry and gives each result the same fallback link.
 */
#include "OrvuWidgets/Views/AgendaWidgetView.h"

#include "OrvuCore/EventHelpers/OrvuDeepLink.h"
#include "OrvuWidgets/Views/WidgetLargeTimeline.h"
#include "OrvuWidgets/Views/WidgetMediumAgenda.h"
#include "OrvuWidgets/Views/WidgetSmallAgenda.h"
#include "OrvuWidgets/Views/WidgetSnapshotUnavailableView.h"

namespace orvu {

namespace {

WidgetScene content(WidgetFamily family, const AgendaEntry& entry, const WidgetViewContext& context) {
    // Checked before the family, so a widget of any size shows the unavailable view.
    if (entry.dataState.isMissing()) return WidgetSnapshotUnavailableView::scene(entry.date, context);
    switch (family) {
        case WidgetFamily::small:
            return WidgetSmallAgenda::scene(entry, context);
        case WidgetFamily::large:
            return WidgetLargeTimeline::scene(entry, context);
        // Medium leaves the switch and shares the final return, which also serves a value outside
        // the enumeration.
        case WidgetFamily::medium:
            break;
    }
    return WidgetMediumAgenda::scene(entry, context);
}

}  // namespace

WidgetScene AgendaWidgetView::scene(WidgetFamily family, const AgendaEntry& entry,
                                    const WidgetViewContext& context) {
    WidgetScene scene = content(family, entry, context);
    // Set after content() returns, so it replaces any widget link a layout set and covers the
    // unavailable view too.
    scene.widgetURL = OrvuDeepLink::todayURL(context.urlScheme);
    return scene;
}

}  // namespace orvu
