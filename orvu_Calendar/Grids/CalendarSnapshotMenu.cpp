/*
 * Each request for entries or a menu resolves the snapshot again, and menu() builds a QMenu only
 * when that request gave at least one entry.
 */
#include "orvu_Calendar/Grids/CalendarSnapshotMenu.h"

#include "OrvuCore/Event/Event.h"

namespace orvu {

QList<MenuEntry> CalendarSnapshotMenu::entries() const {
    if (!modelContext || !content) return {};
    const std::shared_ptr<Event> event = snapshot.resolveModel(*modelContext);
    if (!event) return {};
    return content(event);
}

QMenu* CalendarSnapshotMenu::menu(QWidget* parent) const {
    const QList<MenuEntry> shown = entries();
    return shown.isEmpty() ? nullptr : buildMenu(shown, parent);
}

}  // namespace orvu
