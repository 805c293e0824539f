#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Time/Date.h"

namespace orvu {

class Event;
class EventActionHandler;
class EventClipboard;

// The commands a calendar page follows on its selected event, shared by the
// day, the week and the month page: "orvu.deleteSelectedEvent" deletes it through the
// action handler and clears the selection, "orvu.editSelectedEvent" edits
// it, "orvu.copySelectedEvent" and "orvu.cutSelectedEvent" put it on the
// clipboard, and "orvu.pasteEvent" pastes at the page's paste target: at
// that instant on the day and week pages, on that day at the copied event's
// own time of day when `pasteKeepsTimeOfDay` (the month, whose target is a
// day). A command on a selected event that `selectedEvent` no longer
// finds does nothing; a missing handler or clipboard skips its commands.
//
// Main thread only; the callbacks are called on the notifying thread.
struct SelectedEventCommands {
    // The stored record of the selected event; null when none is selected
    // or it is gone.
    std::function<std::shared_ptr<Event>()> selectedEvent;
    // Where a paste lands now.
    std::function<Date()> pasteTarget;
    // The paste keeps the copied time of day on the target's day.
    bool pasteKeepsTimeOfDay = false;
    // Clears the page's selection after a delete.
    std::function<void()> clearSelection;
    EventActionHandler* actions = nullptr;
    EventClipboard* clipboard = nullptr;

    // Observes the five commands on `center`; the observation lasts as long
    // as the returned tokens.
    std::vector<NotificationCenter::Token> observe(NotificationCenter& center) const;
};

}  // namespace orvu
