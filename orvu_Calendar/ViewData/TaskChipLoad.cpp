/*
 * Reads the focus-task merge and the day chips of a range through one short-lived context,
 * converts the chips to the view's type and lets the merge take out those its focus blocks already
 * draw.
 */
#include "orvu_Calendar/ViewData/TaskChipLoad.h"

#include <exception>

#include "OrvuFoundation/Logging/Log.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/TaskCalendarQuery.h"

namespace orvu {

TaskChipLoad loadTaskChipsByDay(const std::shared_ptr<ModelContainer>& container, Date start, Date end,
                                const QSet<QString>& connectedAccounts, const GregorianCalendar& calendar,
                                const UserDefaults& defaults, Date now) {
    // Declared outside the try so that a failure keeps what was already assigned: if the chip
    // query throws, the merge stays filled and the chips stay empty.
    TaskChipLoad load;
    try {
        ModelContext context(container);
        load.merge = FocusTaskMerge::load(start, end, context, connectedAccounts, calendar, defaults);
        std::map<Date, QList<TaskChip>> chips;
        for (const auto& [day, dayChips] :
             TaskCalendarQuery::chipsByDay(start, end, context, calendar, defaults, now)) {
            // Indexing creates the day's entry even when its list is empty.
            QList<TaskChip>& converted = chips[day];
            converted.reserve(dayChips.size());
            for (const TaskCalendarChip& chip : dayChips) converted.append(TaskChip::from(chip));
        }
        load.chipsByDay = load.merge.removingBlockedChips(std::move(chips));
    } catch (const std::exception& error) {
        qCWarning(log::category("TaskChips")) << "Task chips could not be loaded:" << error.what();
    }
    return load;
}

}  // namespace orvu
