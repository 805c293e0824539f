#include "OrvuSync/TaskFocusBlock.h"

#include "OrvuCore/Store/TaskItem.h"

namespace orvu {

QString TaskFocusBlock::taskItemID() const {
    return TaskItem::makeID(taskGoogleID, taskListGoogleID, accountEmail);
}

}  // namespace orvu
