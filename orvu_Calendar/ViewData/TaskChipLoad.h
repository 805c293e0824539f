#pragma once

#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <map>
#include <memory>

#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "orvu_Calendar/ViewData/FocusTaskMerge.h"
#include "orvu_Calendar/ViewData/TaskChip.h"

namespace orvu {

class ModelContainer;
class UserDefaults;

// What the day, week and month views draw of Google tasks for a range of
// days: the chips of each day (keys and order as the task query gives them)
// and the focus-task merge of the range. Plain values, free to cross threads.
struct TaskChipLoad {
    std::map<Date, QList<TaskChip>> chipsByDay;
    FocusTaskMerge merge;

    bool operator==(const TaskChipLoad&) const = default;
};

// Loads the chips of the days from `start` up to `end` (exclusive; `start`
// not after `end`) and the merge of the range, through a context of its own
// made on the calling thread and gone when it returns, so it may run on a
// worker beside the main context. A task drawn by one of its focus blocks on
// a day is left out of that day's chips. Never throws: a failed store read
// yields fewer chips or an empty merge.
TaskChipLoad loadTaskChipsByDay(const std::shared_ptr<ModelContainer>& container, Date start, Date end,
                                const QSet<QString>& connectedAccounts, const GregorianCalendar& calendar,
                                const UserDefaults& defaults, Date now);

}  // namespace orvu
