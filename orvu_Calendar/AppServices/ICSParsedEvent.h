#pragma once

#include <QtCore/QString>
#include <optional>

#include "OrvuFoundation/Time/Date.h"

namespace orvu {

// One event read from an .ics file, waiting for the user to pick the calendar
// it is imported into. A plain value; an all-day event's start and end are the
// starts of its first day and of the day after its last day.
struct ICSParsedEvent {
    QString title;
    Date start;
    Date end;
    bool isAllDay = false;
    std::optional<QString> location;
    std::optional<QString> notes;
    // The file's zone name for the start (TZID), kept as text only.
    std::optional<QString> timeZone;

    friend bool operator==(const ICSParsedEvent&, const ICSParsedEvent&) = default;
};

}  // namespace orvu
