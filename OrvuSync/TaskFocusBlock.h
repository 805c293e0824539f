#pragma once

#include <QtCore/QString>

#include "OrvuFoundation/Time/Date.h"

namespace orvu {

// One focus block of a Google task, as the task rows and inspectors show it.
struct TaskFocusBlock {
    QString eventID;  // the event's local id
    QString accountEmail;
    QString taskGoogleID;
    QString taskListGoogleID;
    QString calendarName;  // empty when the event's calendar is unknown
    Date start;
    Date end;
    bool isPrivate = false;  // the event's visibility is exactly "private"

    // The local id of the block's task (TaskItem::makeID).
    QString taskItemID() const;

    bool operator==(const TaskFocusBlock&) const = default;
};

}  // namespace orvu
