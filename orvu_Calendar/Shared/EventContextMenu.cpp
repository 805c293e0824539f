/*
 * Turns an event, or an empty slot, into a list of MenuEntry values whose triggers call the host's
 * callbacks. For an event, entries() reads the shared facts once into EventMenuParts and runs its
 * append methods in menu order, each adding its rows or nothing. Triggers hold the event by
 * shared_ptr and the callbacks by copy, so they can still run after the content struct and the
 * parts are gone; the clipboard is held as a plain pointer and must outlive the menu. For a
 * recurring event, colour, move, unblock and delete open a submenu of scopes instead of acting at
 * once.
 */
#include "orvu_Calendar/Shared/EventContextMenu.h"

#include <QtCore/QCoreApplication>
#include <algorithm>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Preferences/RoutineSeriesSet.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/GoogleEventColor.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuSync/EventClipboard.h"
#include "OrvuUI/Links/AttendeeMailtoBuilder.h"
#include "OrvuUI/Links/ProposeNewTimeURLBuilder.h"

namespace orvu {

namespace {

// Looks texts up under one fixed context, so a translation has to be filed under
// "EventContextMenu" to be found.
QString tr(const char* text) {
    return QCoreApplication::translate("EventContextMenu", text);
}

// The count replaces %n and selects the plural form: "%n minutes" with 5 reads "5 minutes".
QString counted(const char* text, qint64 count) {
    return QCoreApplication::translate("EventContextMenu", text, nullptr, int(count));
}

// Stands for "Calendar color" in the colour menu, whatever colour the event's calendar really has.
const QColor kCalendarSwatch(142, 142, 147);

MenuEntry colorLabel(const QString& title, const GoogleEventColor& color, std::function<void()> trigger) {
    MenuEntry entry = MenuEntry::action(title, QString(), std::move(trigger));
    entry.swatch = color.value() == GoogleEventColor::calendar ? kCalendarSwatch : color.color();
    return entry;
}

// Does nothing when the builder gave no URL or the opener is an empty function, so callers need
// not check either.
void openIfPresent(const LinkOpener& open, const std::optional<QUrl>& url) {
    if (url && open) open(*url);
}

}  // namespace

void openProposeNewTime(const Event& event, const std::optional<QString>& accountEmail,
                        const LinkOpener& openLink) {
    openIfPresent(openLink, ProposeNewTimeURLBuilder::url(event, accountEmail));
}

EventContextMenuContent::CalendarRef EventContextMenuContent::eventCalendar() const {
    if (!event) return nullptr;
    // The relationship wins; the list is searched only when it is not set.
    if (auto related = event->calendar()) return related;
    CalendarRef found;
    int matches = 0;
    for (const auto& calendar : calendars) {
        if (calendar->googleID() == event->calendarID()) {
            found = calendar;
            ++matches;
        }
    }
    // Two calendars with the same Google id leave the owner undecided, so the result is null and
    // the menu works without an account or access role rather than with a guessed one.
    return matches == 1 ? found : nullptr;
}

QList<EventContextMenuContent::CalendarRef> EventContextMenuContent::moveTargets() const {
    if (!event) return {};
    const CalendarRef own = eventCalendar();
    QList<CalendarRef> targets;
    for (const auto& calendar : calendars) {
        // With a known owner only that very calendar is left out, and another one sharing its
        // Google id can still be a target. With no known owner, every calendar with the event's
        // Google id is left out, so the event is not offered a calendar it may already be in.
        const bool isOwn = own ? calendar->id() == own->id() : calendar->googleID() == event->calendarID();
        if (!isOwn && calendar->canEdit()) targets.append(calendar);
    }
    return targets;
}

namespace {

using CalendarRef = EventContextMenuContent::CalendarRef;

// Scope entries for a colour, a deletion or an unblocking of a series.
QList<MenuEntry> scopeEntries(std::function<void()> thisEvent, std::function<void(RecurrentScope)> series,
                              bool offersFuture) {
    // The single event has its own callback, because callers act on it through a different host
    // function than on the series.
    QList<MenuEntry> scopes{MenuEntry::action(tr("This Event"), QString(), std::move(thisEvent))};
    // With offersFuture the list is This, This and Future, All; without it the middle row is
    // missing and two remain.
    if (offersFuture)
        scopes.append(MenuEntry::action(tr("This and Future Events"), QString(),
                                        [series] { series(RecurrentScope::thisAndFuture); }));
    scopes.append(
        MenuEntry::action(tr("All Events"), QString(), [series] { series(RecurrentScope::allEvents); }));
    return scopes;
}

MenuEntry calendarRow(const CalendarRef& calendar, std::function<void()> trigger) {
    MenuEntry entry = MenuEntry::action(calendar->name(), QString(), std::move(trigger));
    entry.swatch = calendar->color();
    return entry;
}

// The event's menu, part by part in the menu's order; each part appends its
// entries (none when it does not apply). What every part reads is read once.
struct EventMenuParts {
    // Needs a non-null event, since the initialisers below dereference it; entries() checks that
    // first. Fields are initialised in the order they are declared, and later ones use earlier
    // ones (account needs own, canPropose needs e and account), so keep that order when adding or
    // moving fields.
    explicit EventMenuParts(const EventContextMenuContent& menu)
        : content(menu),
          e(menu.event),
          own(menu.eventCalendar()),
          account(own ? std::optional<QString>(own->accountEmail()) : std::nullopt),
          accessRole(own ? std::optional<QString>(own->accessRole()) : std::nullopt),
          targets(menu.moveTargets()),
          hasRecipients(!AttendeeMailtoBuilder::recipients(*e, account).isEmpty()),
          canPropose(ProposeNewTimeURLBuilder::canPropose(*e, account)),
          recurring(e->isRecurring() || e->isRecurringException()),
          current(GoogleEventColor::from(e->colorID())),
          open(menu.openLink) {}

    void appendPrimaryActions(QList<MenuEntry>& out) const;
    void appendEventColor(QList<MenuEntry>& out) const;
    void appendRoutine(QList<MenuEntry>& out) const;
    void appendMoveToCalendar(QList<MenuEntry>& out) const;
    void appendBlockOnCalendar(QList<MenuEntry>& out) const;
    void appendUnblock(QList<MenuEntry>& out) const;
    void appendMailToAttendees(QList<MenuEntry>& out) const;
    void appendClipboardAndDuplicate(QList<MenuEntry>& out) const;
    void appendDelete(QList<MenuEntry>& out) const;

    // A row of the colour submenu: the colour, or its scopes for a series.
    MenuEntry colorEntry(const QString& title, const GoogleEventColor& color, bool offersFuture) const;
    // The move targets as rows, under a heading per account when they span several.
    QList<MenuEntry> calendarList(const std::function<MenuEntry(const CalendarRef&)>& row) const;

    // A reference, so the parts must not outlive the content. Triggers copy the fields they need
    // and never capture this.
    const EventContextMenuContent& content;
    const std::shared_ptr<Event> e;
    const CalendarRef own;
    // Empty, like accessRole, when the event's calendar could not be determined.
    const std::optional<QString> account;
    const std::optional<QString> accessRole;
    const QList<CalendarRef> targets;
    const bool hasRecipients;
    const bool canPropose;
    // True for a changed occurrence of a series too, so it gets the scope submenus as well.
    const bool recurring;
    const GoogleEventColor current;
    const LinkOpener open;
};

QList<MenuEntry> EventMenuParts::calendarList(const std::function<MenuEntry(const CalendarRef&)>& row) const {
    QList<MenuEntry> rows;
    // The distinct accounts among the targets; their number decides between a flat list and
    // groups.
    QStringList accounts;
    for (const auto& calendar : targets) {
        if (!accounts.contains(calendar->accountEmail())) accounts.append(calendar->accountEmail());
    }
    // One account needs no heading, so its calendars are listed directly in host order.
    if (accounts.size() < 2) {
        for (const auto& calendar : targets) rows.append(row(calendar));
        return rows;
    }
    // Groups are ordered by account email, even when the heading shows a display name. Targets
    // from accounts B, A, B become heading A with one row, then heading B with two rows in host
    // order.
    std::sort(accounts.begin(), accounts.end());
    for (const QString& accountEmail : accounts) {
        rows.append(MenuEntry::heading(content.accountDisplayName ? content.accountDisplayName(accountEmail)
                                                                  : accountEmail));
        for (const auto& calendar : targets) {
            if (calendar->accountEmail() == accountEmail) rows.append(row(calendar));
        }
    }
    return rows;
}

// 1-3. Edit, Propose new time and the separator after them.
void EventMenuParts::appendPrimaryActions(QList<MenuEntry>& out) const {
    const bool omitsPrimaryActions = content.omitsPrimaryActions;
    // Edit needs both the host's consent and edit access under the calendar's account and role.
    if (!omitsPrimaryActions && e->editAccess().canEditDetails(account, accessRole)) {
        auto edit = content.onEdit;
        MenuEntry entry = MenuEntry::action(tr("Edit"), "pencil", [e = e, edit] {
            if (edit) edit(*e);
        });
        entry.shortcut = QKeySequence(Qt::Key_Return);
        out.append(entry);
    }
    // Stays available when the primary actions are omitted, since it opens a page and needs no
    // callback from the host.
    if (canPropose) {
        out.append(MenuEntry::action(
            tr("Propose new time"), "safari",
            [e = e, account = account, open = open] { openProposeNewTime(*e, account, open); }));
    }
    // Left out only when the primary actions are omitted and there is nothing to propose, in which
    // case no row stands above it.
    if (!(omitsPrimaryActions && !canPropose)) out.append(MenuEntry::separator());
}

MenuEntry EventMenuParts::colorEntry(const QString& title, const GoogleEventColor& color,
                                     bool offersFuture) const {
    auto change = content.onColorChange;
    auto changeSeries = content.onColorChangeRecurrent;
    // The calendar colour is passed to the callbacks as no colour id; every other colour is passed
    // as its raw value.
    const std::optional<QString> colorID =
        color.value() == GoogleEventColor::calendar ? std::nullopt : std::optional<QString>(color.rawValue());
    const auto thisEvent = [e = e, change, colorID] {
        if (change) change(*e, colorID);
    };
    // A single event changes colour with one click; the rows below are for a series only.
    if (!recurring) return colorLabel(title, color, thisEvent);
    MenuEntry sub = MenuEntry::submenu(title, QString(),
                                       scopeEntries(
                                           thisEvent,
                                           [e = e, changeSeries, colorID](RecurrentScope scope) {
                                               if (changeSeries) changeSeries(*e, colorID, scope);
                                           },
                                           offersFuture));
    // Built only to borrow its swatch, so a submenu row shows the same colour as a plain row
    // would.
    sub.swatch = colorLabel(title, color, nullptr).swatch;
    return sub;
}

// 4. Event color.
void EventMenuParts::appendEventColor(QList<MenuEntry>& out) const {
    if (e->isWorkingLocation()) return;
    // A birthday series offers only "This Event" and "All Events".
    const bool offersFuture = !e->isBirthday();
    QList<MenuEntry> colors;
    // The tick is part of the title text, so the current colour is marked without a separate
    // checked state.
    const bool calendarColor = current.value() == GoogleEventColor::calendar;
    colors.append(colorEntry(calendarColor ? tr("✓ Calendar color") : tr("Calendar color"),
                             GoogleEventColor(GoogleEventColor::calendar), offersFuture));
    colors.append(MenuEntry::separator());
    for (const GoogleEventColor& color : GoogleEventColor::allCases()) {
        // Already placed at the top, above the separator; without this it would be listed twice.
        if (color.value() == GoogleEventColor::calendar) continue;
        const QString prefix = color.value() == current.value() ? QStringLiteral("✓ ") : QString();
        colors.append(colorEntry(prefix + color.name(), color, offersFuture));
    }
    out.append(MenuEntry::submenu(tr("Event color"), "paintpalette", colors));
}

// 5. Routine.
void EventMenuParts::appendRoutine(QList<MenuEntry>& out) const {
    const std::shared_ptr<UserDefaults>& defaults = content.defaults;
    // The mark lives in the defaults, so without them there is nothing to read or write.
    if (e->isWorkingLocation() || !defaults) return;
    const auto series = e->routineSeriesID();
    if (!series) return;
    const auto set =
        RoutineSeriesSet::fromStored(defaults->string(RoutineSeriesSet::storageKey).value_or(QString()));
    const bool marked = set.contains(series);
    // A full set hides the row for unmarked series, but a marked series can still be turned back
    // into a regular event.
    if (!marked && !set.canAdd()) return;
    auto store = defaults;
    const QString id = *series;
    out.append(MenuEntry::action(marked ? tr("Show as Regular Event") : tr("Show as Routine"),
                                 marked ? "calendar" : "repeat", [store, id] {
                                     // Read again at the click: the set may have changed while the
                                     // menu was open, and writing back the one read at building
                                     // time would lose that change.
                                     auto fresh = RoutineSeriesSet::fromStored(
                                         store->string(RoutineSeriesSet::storageKey).value_or(QString()));
                                     fresh.toggle(id);
                                     store->set(RoutineSeriesSet::storageKey, fresh.stored());
                                 }));
}

// 6. Move to Calendar.
void EventMenuParts::appendMoveToCalendar(QList<MenuEntry>& out) const {
    // An empty submenu is never shown; without targets the whole row is left out.
    if (!e->canMoveBetweenCalendars() || targets.isEmpty()) return;
    auto move = content.onMoveToCalendar;
    // The row builder may capture by reference because calendarList() finishes with it before
    // returning. The triggers inside it run later, so they hold copies.
    out.append(MenuEntry::submenu(
        tr("Move to Calendar"), "arrow.right.arrow.left", calendarList([&](const CalendarRef& calendar) {
            const auto to = [e = e, move, calendar](RecurrentScope scope) {
                if (move) move(*e, calendar, scope);
            };
            if (!recurring) return calendarRow(calendar, [to] { to(RecurrentScope::thisEvent); });
            // A recurring event can be moved only as a whole series, so the submenu has the single
            // row "All Events"; a plain event moves with the scope thisEvent.
            MenuEntry sub = MenuEntry::submenu(
                calendar->name(), QString(),
                {MenuEntry::action(tr("All Events"), QString(), [to] { to(RecurrentScope::allEvents); })});
            sub.swatch = calendar->color();
            return sub;
        })));
}

// 7. Block on calendar.
void EventMenuParts::appendBlockOnCalendar(QList<MenuEntry>& out) const {
    // Focus time, out of office and working location events cannot be blocked elsewhere. The rows
    // use the same targets as moving does, so read-only calendars are not offered here either.
    if (e->isFocusTime() || e->isOutOfOffice() || e->isWorkingLocation() || targets.isEmpty()) return;
    auto block = content.onBlockOnCalendar;
    out.append(MenuEntry::submenu(tr("Block on calendar"), "rectangle.on.rectangle",
                                  calendarList([&](const CalendarRef& calendar) {
                                      return calendarRow(calendar, [e = e, block, calendar] {
                                          if (block) block(*e, calendar);
                                      });
                                  })));
}

// 8. Unblock.
void EventMenuParts::appendUnblock(QList<MenuEntry>& out) const {
    // The host decides whether the event is blocked; nothing here checks it.
    if (!content.isBlocked) return;
    auto unblock = content.onUnblock;
    auto unblockSeries = content.onUnblockRecurrent;
    const auto thisEvent = [e = e, unblock] {
        if (unblock) unblock(*e);
    };
    if (!recurring) {
        out.append(MenuEntry::action(tr("Unblock"), "rectangle.on.rectangle.slash", thisEvent));
    } else {
        // "This and Future Events" is always offered here, birthdays included, unlike for colour
        // and deletion.
        out.append(MenuEntry::submenu(tr("Unblock"), "rectangle.on.rectangle.slash",
                                      scopeEntries(
                                          thisEvent,
                                          [e = e, unblockSeries](RecurrentScope scope) {
                                              if (unblockSeries) unblockSeries(*e, scope);
                                          },
                                          true)));
    }
}

// 9. Mail to the attendees.
void EventMenuParts::appendMailToAttendees(QList<MenuEntry>& out) const {
    if (!hasRecipients) return;
    // Added inside this part, so an event without recipients leaves no stray separator.
    out.append(MenuEntry::separator());
    out.append(MenuEntry::action(tr("Email attendees"), "envelope", [e = e, account = account, open = open] {
        openIfPresent(open, AttendeeMailtoBuilder::emailAttendeesURL(*e, account));
    }));
    QList<MenuEntry> late;
    // Gives the rows "5 minutes", "10 minutes" and "15 minutes". Each mail link is built at the
    // click, from the event as it is then.
    for (const qint64 minutes : {5, 10, 15}) {
        late.append(MenuEntry::action(
            counted("%n minutes", minutes), QString(), [e = e, account = account, open = open, minutes] {
                openIfPresent(open, AttendeeMailtoBuilder::runningLateURL(*e, account, minutes));
            }));
    }
    out.append(MenuEntry::submenu(tr("Running late…"), "clock.badge.exclamationmark", late));
}

// 10-13. Clipboard and Duplicate.
void EventMenuParts::appendClipboardAndDuplicate(QList<MenuEntry>& out) const {
    const bool omitsPrimaryActions = content.omitsPrimaryActions;
    out.append(MenuEntry::separator());
    // May be null; Cut and Copy are then still listed but do nothing.
    EventClipboard* board = content.clipboard;
    if (e->canCut()) {
        MenuEntry cut = MenuEntry::action(tr("Cut"), "scissors", [e = e, board] {
            if (board) board->cut(*e);
        });
        // With the primary actions omitted, Cut and Copy stay in the menu but give up their
        // shortcuts; Duplicate disappears altogether.
        if (!omitsPrimaryActions) cut.shortcut = QKeySequence(Qt::CTRL | Qt::Key_X);
        out.append(cut);
    }
    if (e->canCopyAsDefault()) {
        MenuEntry copy = MenuEntry::action(tr("Copy"), "doc.on.doc", [e = e, board] {
            if (board) board->copy(*e);
        });
        if (!omitsPrimaryActions) copy.shortcut = QKeySequence(Qt::CTRL | Qt::Key_C);
        out.append(copy);
    }
    if (!omitsPrimaryActions && e->canDuplicate()) {
        // The fallback is chosen while the menu is built; when both are empty the row does
        // nothing.
        auto duplicate = content.onDuplicate ? content.onDuplicate : content.fallbackDuplicate;
        MenuEntry entry = MenuEntry::action(tr("Duplicate"), "plus.square.on.square", [e = e, duplicate] {
            if (duplicate) duplicate(*e);
        });
        entry.shortcut = QKeySequence(Qt::CTRL | Qt::Key_D);
        out.append(entry);
    }
}

// 14. Delete.
void EventMenuParts::appendDelete(QList<MenuEntry>& out) const {
    // Returns before the separator, so the menu does not end with one when Delete is left out.
    if (content.omitsPrimaryActions) return;
    out.append(MenuEntry::separator());
    auto remove = content.onDelete;
    auto removeSeries = content.onDeleteRecurrent;
    if (!recurring) {
        MenuEntry entry = MenuEntry::action(tr("Delete"), "trash", [e = e, remove] {
            if (remove) remove(*e);
        });
        entry.isDestructive = true;
        entry.shortcut = QKeySequence(Qt::Key_Delete);
        out.append(entry);
    } else {
        auto scopes = scopeEntries(
            [e = e, remove, removeSeries] {
                // The recurrent callback also handles a single occurrence when it is set. Only
                // without it does the plain onDelete get the event, and the "All Events" row then
                // does nothing.
                if (removeSeries)
                    removeSeries(*e, RecurrentScope::thisEvent);
                else if (remove)
                    remove(*e);
            },
            [e = e, removeSeries](RecurrentScope scope) {
                if (removeSeries) removeSeries(*e, scope);
            },
            !e->isBirthday());
        // Marks the rows that delete; the submenu's own title row stays unmarked.
        for (auto& scope : scopes) scope.isDestructive = true;
        out.append(MenuEntry::submenu(tr("Delete"), "trash", scopes));
    }
}

}  // namespace

QList<MenuEntry> EventContextMenuContent::entries() const {
    QList<MenuEntry> out;
    // Must come before EventMenuParts, whose constructor dereferences the event.
    if (!event) return out;
    const EventMenuParts parts(*this);
    parts.appendPrimaryActions(out);
    parts.appendEventColor(out);
    parts.appendRoutine(out);
    parts.appendMoveToCalendar(out);
    parts.appendBlockOnCalendar(out);
    parts.appendUnblock(out);
    parts.appendMailToAttendees(out);
    parts.appendClipboardAndDuplicate(out);
    parts.appendDelete(out);
    return out;
}

QList<MenuEntry> EmptySlotMenuContent::entries() const {
    QList<MenuEntry> out;
    // The date and callbacks are copied, so the triggers do not depend on this struct staying
    // alive.
    const Date at = date;
    auto create = onCreateEvent;
    out.append(MenuEntry::action(tr("Create event"), "plus", [create, at] {
        if (create) create(at);
    }));
    // Checked while the menu is built; an event copied later appears only in a newly built menu.
    if (clipboard && clipboard->hasCopiedEvent()) {
        auto paste = onPasteEvent;
        MenuEntry entry = MenuEntry::action(tr("Paste event"), "doc.on.clipboard", [paste, at] {
            if (paste) paste(at);
        });
        entry.shortcut = QKeySequence(Qt::CTRL | Qt::Key_V);
        out.append(entry);
    }
    return out;
}

}  // namespace orvu
