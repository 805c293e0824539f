#include "orvu_Calendar/Grids/GridMenuFactory.h"

#include <QtWidgets/QMenu>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuSync/EventClipboard.h"
#include "orvu_Calendar/Popovers/CalendarEventSource.h"
#include "orvu_Calendar/Shared/ThemedPalette.h"
#include "orvu_Calendar/ViewData/CalendarRenderEvent.h"
#include "orvu_Calendar/ViewData/EventActionHandler.h"

namespace orvu {

std::optional<EventContextMenuContent> GridMenuFactory::eventMenuContent(const QString& eventID) const {
    if (!modelContext) return std::nullopt;
    std::shared_ptr<Event> event = CalendarEventSource(eventID).resolve(*modelContext);
    if (!event) return std::nullopt;

    EventContextMenuContent content;
    content.event = std::move(event);
    content.calendars = calendars;
    const QPointer<EventActionHandler> handler = actions;
    content.onEdit = [handler](Event& e) {
        if (handler && handler->editEvent()) handler->editEvent()(e);
    };
    content.onDelete = [handler](Event& e) {
        if (handler && handler->deleteEvent()) handler->deleteEvent()(e);
    };
    // Duplicate stays unset: the content falls back to the handler's duplicate.
    content.fallbackDuplicate = [handler](Event& e) {
        if (handler && handler->duplicateEvent()) handler->duplicateEvent()(e);
    };
    content.onColorChange = [handler](Event& e, const std::optional<QString>& color) {
        if (handler && handler->colorChange()) handler->colorChange()(e, color);
    };
    content.onColorChangeRecurrent = [handler](Event& e, const std::optional<QString>& color,
                                               RecurrentScope scope) {
        if (handler && handler->colorChangeRecurrent()) handler->colorChangeRecurrent()(e, color, scope);
    };
    content.onBlockOnCalendar = [handler](Event& e, const EventContextMenuContent::CalendarRef& target) {
        if (handler && handler->blockOnCalendar() && target) handler->blockOnCalendar()(e, *target);
    };
    content.onMoveToCalendar = [handler](Event& e, const EventContextMenuContent::CalendarRef& target,
                                         RecurrentScope scope) {
        if (handler && handler->moveToCalendar() && target) handler->moveToCalendar()(e, *target, scope);
    };
    content.onDeleteRecurrent = [handler](Event& e, RecurrentScope scope) {
        if (handler && handler->deleteRecurrent()) handler->deleteRecurrent()(e, scope);
    };
    content.onUnblock = [handler](Event& e) {
        if (handler && handler->unblock()) handler->unblock()(e);
    };
    content.onUnblockRecurrent = [handler](Event& e, RecurrentScope scope) {
        if (handler && handler->unblockRecurrent()) handler->unblockRecurrent()(e, scope);
    };
    content.isBlocked = blockedEventIDs.contains(eventID);
    content.omitsPrimaryActions = false;
    content.clipboard = clipboard;
    content.defaults = defaults;
    content.accountDisplayName = accountDisplayName;
    return content;
}

EmptySlotMenuContent GridMenuFactory::emptySlotMenuContent(Date date, bool isAllDay) const {
    const QPointer<EventActionHandler> handler = actions;
    EmptySlotMenuContent content;
    content.date = date;
    content.onCreateEvent = [handler, isAllDay](Date day) {
        if (!handler) return;
        if (isAllDay) {
            if (handler->createAllDayEvent()) handler->createAllDayEvent()(day);
        } else if (handler->createEvent()) {
            handler->createEvent()(day);
        }
    };
    content.onPasteEvent = [handler, isAllDay](Date day) {
        if (handler && handler->pasteEvent()) handler->pasteEvent()(day, isAllDay);
    };
    content.clipboard = clipboard;
    return content;
}

QMenu* GridMenuFactory::finish(QMenu* menu) const {
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setPalette(themedPalette(menu->palette(), appTheme, appTheme.palette.surfaceElevated));
    return menu;
}

QMenu* GridMenuFactory::eventMenu(const CalendarRenderEvent& event, QWidget* parent) const {
    return eventMenu(event.id, parent);
}

QMenu* GridMenuFactory::eventMenu(const QString& eventID, QWidget* parent) const {
    const std::optional<EventContextMenuContent> content = eventMenuContent(eventID);
    if (!content) return nullptr;
    const QList<MenuEntry> entries = content->entries();
    if (entries.isEmpty()) return nullptr;
    QMenu* menu = buildMenu(entries, parent);
    menu->setObjectName(QStringLiteral("eventContextMenu"));
    return finish(menu);
}

QMenu* GridMenuFactory::emptySlotMenu(Date date, bool isAllDay, QWidget* parent) const {
    QMenu* menu = buildMenu(emptySlotMenuContent(date, isAllDay).entries(), parent);
    menu->setObjectName(QStringLiteral("emptySlotContextMenu"));
    return finish(menu);
}

}  // namespace orvu
