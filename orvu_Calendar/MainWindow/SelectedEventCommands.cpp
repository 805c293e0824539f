#include "orvu_Calendar/MainWindow/SelectedEventCommands.h"

#include "OrvuSync/EventClipboard.h"
#include "orvu_Calendar/Runtime/AppCommandNames.h"
#include "orvu_Calendar/ViewData/EventActionHandler.h"

namespace orvu {

std::vector<NotificationCenter::Token> SelectedEventCommands::observe(NotificationCenter& center) const {
    const SelectedEventCommands commands = *this;
    std::vector<NotificationCenter::Token> tokens;
    tokens.push_back(
        center.addObserver(AppCommandNames::deleteSelectedEvent, [commands](const Notification&) {
            const std::shared_ptr<Event> event = commands.selectedEvent ? commands.selectedEvent() : nullptr;
            if (!event) return;
            if (commands.actions) commands.actions->deleteEvent()(*event);
            if (commands.clearSelection) commands.clearSelection();
        }));
    tokens.push_back(center.addObserver(AppCommandNames::editSelectedEvent, [commands](const Notification&) {
        const std::shared_ptr<Event> event = commands.selectedEvent ? commands.selectedEvent() : nullptr;
        if (event && commands.actions) commands.actions->editEvent()(*event);
    }));
    tokens.push_back(center.addObserver(AppCommandNames::copySelectedEvent, [commands](const Notification&) {
        const std::shared_ptr<Event> event = commands.selectedEvent ? commands.selectedEvent() : nullptr;
        if (event && commands.clipboard) commands.clipboard->copy(*event);
    }));
    tokens.push_back(center.addObserver(AppCommandNames::cutSelectedEvent, [commands](const Notification&) {
        const std::shared_ptr<Event> event = commands.selectedEvent ? commands.selectedEvent() : nullptr;
        if (event && commands.clipboard) commands.clipboard->cut(*event);
    }));
    tokens.push_back(center.addObserver(AppCommandNames::pasteEvent, [commands](const Notification&) {
        if (commands.actions && commands.pasteTarget)
            commands.actions->pasteEvent()(commands.pasteTarget(), commands.pasteKeepsTimeOfDay);
    }));
    return tokens;
}

}  // namespace orvu
