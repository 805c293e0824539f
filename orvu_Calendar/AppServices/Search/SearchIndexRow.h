#pragma once

#include <QtCore/QString>
#include <optional>

#include "OrvuFoundation/Time/Date.h"

namespace orvu {

// One event as the desktop search sees it: what the index file keeps per event
// and what a search result shows.
struct SearchIndexRow {
    QString id;  // the event's local id, the result's id on the bus
    QString title;
    Date startDate;
    Date endDate;
    bool isAllDay = false;
    QString calendarID;     // Google's id of the event's calendar
    QString calendarRowID;  // the calendar's local id; calendarID when the calendar is unknown
    QString calendarName;   // empty when the calendar is unknown
    QString accountEmail;   // empty when the calendar is unknown
    std::optional<QString> location;

    bool operator==(const SearchIndexRow&) const = default;
};

}  // namespace orvu
