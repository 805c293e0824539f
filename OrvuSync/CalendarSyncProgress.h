#pragma once

#include <QtCore/QtGlobal>
#include <optional>

namespace orvu {

// The progress of the running sync pass. A pass starts at zero completed
// calendars and no total; the total is absent until the calendars are
// counted, which is not the same as a total of 0.
struct CalendarSyncProgress {
    qint64 completedCalendars = 0;
    std::optional<qint64> totalCalendars;

    bool operator==(const CalendarSyncProgress&) const = default;
};

}  // namespace orvu
