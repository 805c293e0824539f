#pragma once

#include <QtCore/QList>
#include <functional>
#include <memory>

#include "orvu_Calendar/ViewData/CalendarRenderEvent.h"
#include "orvu_Calendar/Shared/MenuEntry.h"

class QMenu;
class QWidget;

namespace orvu {

class Event;
class ModelContext;

// The context menu of one snapshot, offered only while its live event can
// still be found: each time the menu is asked for, the snapshot is resolved
// in `modelContext` (CalendarRenderEvent::resolveModel) and `content` makes
// the entries for the event found; a snapshot whose event has meanwhile been
// deleted gets no entries, so a menu never acts on a deleted event. Hosts
// (the all-day overflow list, a month day's more-events list) give the event
// context menu as content. Main thread, like the context.
//
//   CalendarSnapshotMenu menu{snapshot, [&](const std::shared_ptr<Event>& event) {
//       EventContextMenuContent content = base;
//       content.event = event;
//       return content.entries();
//   }, &context};
//   if (QMenu* shown = menu.menu(row)) shown->popup(position);
struct CalendarSnapshotMenu {
    CalendarRenderEvent snapshot;
    std::function<QList<MenuEntry>(const std::shared_ptr<Event>& event)> content;
    ModelContext* modelContext = nullptr;

    // The entries for the live event; none when it cannot be resolved (or
    // without a context or content).
    QList<MenuEntry> entries() const;
    // A QMenu of entries(), owned by `parent`; null when there are none.
    QMenu* menu(QWidget* parent) const;
};

}  // namespace orvu
