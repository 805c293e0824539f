#pragma once

#include <QtCore/QList>
#include <QtCore/QStringList>
#include <functional>

#include "orvu_Calendar/ViewData/FocusTaskMerge.h"
#include "orvu_Calendar/Shared/MenuEntry.h"

namespace orvu {

class Event;
class ModelContext;
class TaskChipActions;

// What a focus block serving a task does as that task, shared by the week
// and month grids and the sidebar rows (main thread, main context).
struct FocusTaskMenuContent {
    FocusTaskMerge::Item item;
    TaskChipActions* actions = nullptr;
    ModelContext* context = nullptr;
    // The handler's inspectTask: the task by its id, shown (false) or edited.
    std::function<void(const QString& taskID, bool edit)> inspectTask;
    // The handler's inspectEvent.
    std::function<void(Event&)> inspectEvent;
    // Removes focus blocks by event id through the calendar repository;
    // absent while there is none, and then "Remove Block" does nothing.
    std::function<void(const QStringList& eventIDs)> removeBlocks;

    // "Mark Done" or "Mark as not done", "Open Task", a divider, "Open
    // Block", "Remove Block"; all always enabled. The first label follows the
    // item as last loaded.
    QList<MenuEntry> entries() const;
};

// Hands the focus block's event to `inspectEvent`; nothing when the event is
// no longer stored or cannot be read.
void openFocusBlock(const QString& eventID, const std::function<void(Event&)>& inspectEvent,
                    ModelContext& context);

// Completes or reopens the task of a focus block, as its stored state gives
// it (not the item's snapshot), leaving this block out of the follow-up
// prompt. Nothing when the task is no longer stored.
void toggleFocusTask(const FocusTaskMerge::Item& item, TaskChipActions& actions, ModelContext& context);

// The chip a focus block's task popover shows: the item's fields, no placement.
TaskChip focusTaskChip(const FocusTaskMerge::Item& item);

}  // namespace orvu
