#pragma once

#include <QtCore/QString>
#include <optional>

#include "OrvuFoundation/Time/Date.h"

namespace orvu {

// One focus block in a date range, for the focus-block runtime and the focus
// widget. The task ids are both present (the link names a whole task) or both
// absent.
struct FocusBlockSnapshot {
    QString eventID;       // the event's local id; "orvu-temp-..." until Google knows it
    QString accountEmail;  // the account of the event's calendar
    QString title;
    Date start;
    Date end;
    std::optional<QString> taskGoogleID;
    std::optional<QString> taskListGoogleID;

    // TaskItem::makeID of the task ids and the account; absent without a task.
    std::optional<QString> taskItemID() const;

    bool operator==(const FocusBlockSnapshot&) const = default;
};

}  // namespace orvu
