#pragma once

#include <functional>
#include <memory>

#include "OrvuCore/Store/RecurrentScope.h"
#include "OrvuFoundation/Time/Date.h"
#include "orvu_Calendar/Services/ExternalLinks.h"
#include "orvu_Calendar/Shared/MenuEntry.h"

namespace orvu {

class Calendar;
class Event;
class EventClipboard;
class UserDefaults;

// The right-click menu of one event, as entries (MenuEntry). The host gives
// the live event, every calendar it knows and one callback per command; the
// entries decide which commands appear, with which recurrence scope, and
// which callback each calls. The menu performs only what needs no host:
// opening the propose-new-time page and attendee mails (https and mailto
// only, through `openLink`), putting the event on the event clipboard and
// marking a series as a routine ("routineSeriesIDs" in `defaults`). An absent
// optional callback makes its entries do nothing, except "This Event" of
// Delete (falls back to `onDelete`) and Duplicate (falls back to
// `fallbackDuplicate`). Without an event there are no entries. Build it anew
// each time the menu opens, on the thread of the event's context (the main
// thread).
struct EventContextMenuContent {
    using EventAction = std::function<void(Event&)>;
    using CalendarRef = std::shared_ptr<Calendar>;

    std::shared_ptr<Event> event;
    QList<CalendarRef> calendars;
    EventAction onEdit;
    EventAction onDelete;
    EventAction onDuplicate;
    EventAction fallbackDuplicate;
    std::function<void(Event&, const std::optional<QString>& colorID)> onColorChange;
    std::function<void(Event&, const std::optional<QString>& colorID, RecurrentScope)> onColorChangeRecurrent;
    std::function<void(Event&, const CalendarRef&)> onBlockOnCalendar;
    std::function<void(Event&, const CalendarRef&, RecurrentScope)> onMoveToCalendar;
    std::function<void(Event&, RecurrentScope)> onDeleteRecurrent;
    EventAction onUnblock;
    std::function<void(Event&, RecurrentScope)> onUnblockRecurrent;
    bool isBlocked = false;
    bool omitsPrimaryActions = false;
    EventClipboard* clipboard = nullptr;
    std::shared_ptr<UserDefaults> defaults;
    // The heading of an account's group of calendars.
    std::function<QString(const QString& accountEmail)> accountDisplayName;
    LinkOpener openLink = defaultLinkOpener();

    QList<MenuEntry> entries() const;

    // The calendar the event belongs to: its relationship, else the one
    // calendar of `calendars` with its Google id (none when not exactly one).
    CalendarRef eventCalendar() const;
    // Writable calendars other than the event's, in host order.
    QList<CalendarRef> moveTargets() const;
};

// The menu of an empty grid slot: "Create event", and "Paste event" while the
// clipboard holds one.
struct EmptySlotMenuContent {
    Date date;
    std::function<void(Date)> onCreateEvent;
    std::function<void(Date)> onPasteEvent;
    const EventClipboard* clipboard = nullptr;

    QList<MenuEntry> entries() const;
};

// Opens the event's propose-new-time page when there is one.
void openProposeNewTime(const Event& event, const std::optional<QString>& accountEmail,
                        const LinkOpener& openLink = defaultLinkOpener());

}  // namespace orvu
