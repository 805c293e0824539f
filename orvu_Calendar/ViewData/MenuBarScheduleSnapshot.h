#pragma once

#include <QtCore/QString>
#include <memory>
#include <optional>
#include <vector>

#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"

namespace orvu {

class ModelContainer;

// The event the tray label counts down to.
struct MenuBarEventSnapshot {
    QString title;
    Date startDate;
    Date endDate;
    bool operator==(const MenuBarEventSnapshot&) const = default;
};

// One row of the tray panel. Titles, locations and descriptions are the
// event's own text, shown as plain text only.
struct MenuBarPanelEventSnapshot {
    static inline const QString kDefaultCalendarColorHex = QStringLiteral("#4285f4");

    QString id;
    QString title;
    Date startDate;
    Date endDate;
    bool isAllDay = false;
    std::optional<QString> location;
    std::optional<QString> conferenceLink;
    // Only when the event has no conference link.
    std::optional<QString> eventDescription;
    QString calendarColorHex = kDefaultCalendarColorHex;
    QString accountEmail;
    bool operator==(const MenuBarPanelEventSnapshot&) const = default;
};

// The schedule of the rest of today and all of tomorrow for one moment, read
// from the calendars shown in the tray: the running (else next) timed event
// and every event of that window, in start order.
struct MenuBarScheduleSnapshot {
    std::optional<MenuBarEventSnapshot> event;
    // An all-day event overlaps today; only looked at when `event` is none.
    bool hasAllDayEventToday = false;
    int candidateCount = 0;
    Date loadedAt;
    std::vector<MenuBarPanelEventSnapshot> panelEvents;
    int calendarFetchDurationMs = 0;
    int eventFetchDurationMs = 0;
    int snapshotBuildDurationMs = 0;

    // Equal schedules: the durations are left out.
    bool sameSchedule(const MenuBarScheduleSnapshot& other) const;
};

// Builds the snapshot for `now` on a store context of its own, made on the
// calling thread; never writes. Days are `calendar`'s. Events come 500 to a
// page; working-location events never count; a blocked copy whose source is
// also listed is left out. No calendar shown in the tray gives the empty
// snapshot. Throws the store's error when a fetch fails. Any thread.
MenuBarScheduleSnapshot buildMenuBarScheduleSnapshot(const std::shared_ptr<ModelContainer>& container,
                                                     Date now, const GregorianCalendar& calendar);

}  // namespace orvu
