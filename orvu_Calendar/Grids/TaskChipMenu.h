#pragma once

#include <QtCore/QList>
#include <functional>

#include "orvu_Calendar/ViewData/TaskChip.h"
#include "orvu_Calendar/Shared/MenuEntry.h"

namespace orvu {

class ModelContext;
class TaskChipActions;

// The right-click menu of a task chip, as entries, shared by the grids, the
// all-day pills and the tasks widget's rows: complete or reopen, set or
// change the local time (the host shows the time picker through
// `onSetTime`), remove the time of a placed chip, open in Google Tasks,
// delete (no confirmation). Every command is an operation of `actions` on
// `context`; without either the commands do nothing. Build it anew each time
// the menu opens, on the main thread.
struct TaskChipMenuContent {
    TaskChip chip;
    TaskChipActions* actions = nullptr;
    ModelContext* context = nullptr;
    std::function<void()> onSetTime;

    QList<MenuEntry> entries() const;
};

}  // namespace orvu
