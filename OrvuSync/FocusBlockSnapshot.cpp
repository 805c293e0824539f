/*
 * Derives the task's local id on demand, so the snapshot stores only the ids behind it.
 */
#include "OrvuSync/FocusBlockSnapshot.h"

#include "OrvuCore/Store/TaskItem.h"

namespace orvu {

std::optional<QString> FocusBlockSnapshot::taskItemID() const {
    if (!taskGoogleID || !taskListGoogleID) return std::nullopt;
    return TaskItem::makeID(*taskGoogleID, *taskListGoogleID, accountEmail);
}

}  // namespace orvu
