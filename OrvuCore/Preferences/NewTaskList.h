#pragma once

#include "OrvuFoundation/Defaults/UserDefaults.h"

#include <memory>
#include <vector>

namespace orvu {

class TaskList;

// Chooses the task list that receives a new task.
class NewTaskList {
public:
    // Among the lists that show tasks: the one named by "defaultTaskListID",
    // else the first title in the user's locale, case-insensitively (the
    // earlier list on equal titles); nullptr when no list shows tasks.
    static std::shared_ptr<TaskList> forNewTasks(const std::vector<std::shared_ptr<TaskList>>& lists,
                                                 const UserDefaults& defaults);
};

}  // namespace orvu
