#pragma once

#include <QtCore/QString>

#include "OrvuFoundation/Time/Date.h"

namespace orvu {

// A calendar event shown beside the timer: the next one to start, or the one
// an extension of the running block would run into.
struct PomodoroNextEvent {
    QString title;
    Date startDate;

    bool operator==(const PomodoroNextEvent&) const = default;
};

}  // namespace orvu
