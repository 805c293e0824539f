#pragma once

#include <QtCore/QString>

#include "OrvuFoundation/Time/Date.h"

namespace orvu {

// A snapshot of a regular event's time and status fields. The editor model
// keeps one and compares it with a fresh one, member by member (texts
// exactly, dates as instants), to learn whether any of the five changed.
struct EventEditorRegularEventState {
    Date startDate;
    Date endDate;
    bool isAllDay = false;
    QString transparency;  // as the event model stores it ("opaque", "transparent")
    QString visibility;    // as the event model stores it ("default", "private", ...)

    bool operator==(const EventEditorRegularEventState&) const = default;
};

}  // namespace orvu
