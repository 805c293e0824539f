#include "orvu_Calendar/App/FocusTaskCompletion.h"

#include "OrvuCore/Store/TaskItem.h"
#include "OrvuSync/FocusBlockSnapshot.h"
#include "OrvuSync/TaskChipCompletion.h"

namespace orvu {

void completeLinkedTask(const FocusBlockSnapshot& block, ModelContext& context,
                        const LinkedTaskCompletion& complete, const GregorianCalendar& calendar) {
    const std::optional<QString> id = block.taskItemID();
    if (!id) return;
    const auto task = TaskChipCompletion::fetchTaskItem(*id, context);
    if (!task || task->isCompleted()) return;
    TaskCalendarChip chip = TaskChipCompletion::makeChip(*task, context, calendar);
    chip.isCompleted = false;
    if (complete) complete(chip, block.eventID);
}

}  // namespace orvu
