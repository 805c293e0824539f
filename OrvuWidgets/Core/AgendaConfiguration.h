#pragma once

#include <QtCore/QStringList>
#include <optional>

#include "OrvuWidgets/Core/AgendaDateRange.h"

namespace orvu {

// What the user chose for one placed agenda widget; a default-constructed
// value is a new widget's: no calendar selection, today and tomorrow, all-day
// events shown. A plain value, carried unchanged into every entry.
struct AgendaConfiguration {
    // The chosen calendars' ids (WidgetEvent::calendarID). nullopt or an
    // empty list means every calendar; ids that match no event select none.
    std::optional<QStringList> calendars;
    AgendaDateRange dateRange = kDefaultAgendaDateRange;
    bool showAllDayEvents = true;

    // Whether the selection lets events of `calendarID` through.
    bool selects(const QString& calendarID) const {
        return !calendars || calendars->isEmpty() || calendars->contains(calendarID);
    }

    bool operator==(const AgendaConfiguration&) const = default;
};

}  // namespace orvu
