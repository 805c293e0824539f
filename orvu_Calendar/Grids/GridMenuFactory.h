#pragma once

#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <memory>
#include <optional>

#include "OrvuFoundation/Time/Date.h"
#include "OrvuUI/Theme/AppTheme.h"
#include "orvu_Calendar/Shared/EventContextMenu.h"

class QMenu;
class QWidget;

namespace orvu {

class Calendar;
struct CalendarRenderEvent;
class EventActionHandler;
class EventClipboard;
class ModelContext;
class UserDefaults;

// Turns one item of a calendar grid or list into its context menu: the event
// menu of a tile, pill or listed snapshot (the week's all-day overflow list,
// a month day's more-events list), only while its event is stored; the
// empty-slot menu of a day. Every entry ends in the host's
// EventActionHandler and reads the handler's action when it is chosen, so an
// action the window replaced while the menu was open is the one that runs.
// A plain value: a host fills one from its inputs when a menu is asked for,
// calls one operation and drops it.
//
//   GridMenuFactory factory{&actions, context, theme, calendars, blockedIDs, clipboard, defaults};
//   if (QMenu* menu = factory.eventMenu(snapshot, grid)) menu->popup(globalPosition);
//
// Main thread only (the live event is read from the main context).
struct GridMenuFactory {
    QPointer<EventActionHandler> actions;
    ModelContext* modelContext = nullptr;
    AppTheme appTheme = AppTheme::fallback();
    QList<std::shared_ptr<Calendar>> calendars;
    QSet<QString> blockedEventIDs;  // events already blocked onto another calendar
    EventClipboard* clipboard = nullptr;
    std::shared_ptr<UserDefaults> defaults;  // "routineSeriesIDs"

    // The event menu's entries for the stored event `eventID` (render ids
    // name stored events); none when it is gone (deleted since the snapshot,
    // or the read failed).
    std::optional<EventContextMenuContent> eventMenuContent(const QString& eventID) const;
    // The empty-slot menu of `date`: create makes an all-day event when
    // `isAllDay`, else a timed one at `date`; paste keeps a copied event's
    // time of day exactly when `isAllDay`.
    EmptySlotMenuContent emptySlotMenuContent(Date date, bool isAllDay) const;

    // The menus as QMenus owned by `parent`, deleted when closed; null for a
    // gone event.
    QMenu* eventMenu(const CalendarRenderEvent& event, QWidget* parent) const;
    QMenu* eventMenu(const QString& eventID, QWidget* parent) const;
    QMenu* emptySlotMenu(Date date, bool isAllDay, QWidget* parent) const;

private:
    QMenu* finish(QMenu* menu) const;
};

}  // namespace orvu
