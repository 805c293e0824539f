#pragma once

#include <QtCore/QString>
#include <memory>

#include "OrvuSync/PendingTaskChanges.h"

namespace orvu {

class Clock;
class ModelContext;
class NotificationCenter;
class TaskItem;
class WriteRoute;

// The one way the task inspector and the task editor sheet commit an edit:
// the stored task takes the fields the edit changed (all but the list, which
// changes once Google moved the task) and the task's pending change records
// them, in one save. An editor starts from wantedState(), so it shows what
// the task's unsent writes make of it, and commits only what the user
// changed there: another writer's unsent change (a list move, a due day set
// in the grid) stays. Main thread, over the main context.
class TaskEditCommit {
public:
    TaskEditCommit() = delete;

    using TaskState = PendingTaskChanges::TaskState;

    // The task's fields as stored.
    static TaskState storedState(const TaskItem& item);
    // What the task is to become: the stored fields with its unsent write
    // applied (the list it waits to move to included). A failed read counts
    // as no unsent write.
    static TaskState wantedState(ModelContext& context, const TaskItem& item);
    // What Google last confirmed of the task: the pending change's record of
    // it, else the task as stored. A failed read counts as no pending change.
    static TaskState confirmedState(ModelContext& context, const TaskItem& item);

    // Writes the fields in which `wanted` differs from `from` (the state the
    // edit started from) and their pending change in one save; returns the
    // change's row id. An edit that changes nothing sends the pending change
    // again. A completion stamps `completedAt` with the clock's time. On
    // failure the context is rolled back (nothing of the edit stays) and the
    // error is thrown. In demo mode (`route`) the task is made up: its fields
    // are saved with no pending change, the list stays, and the row id is empty.
    static QString write(ModelContext& context, TaskItem& item, const TaskState& from,
                         const TaskState& wanted, const TaskState& confirmed, const Clock& clock,
                         const WriteRoute& route);

    // Hands the row to the sender, which nobody awaits. When the send leaves
    // the row waiting for a replay, posts "app.quillet.orvu.eventActionFailed"
    // naming `title` (the sender tells of refusals itself). Holds neither the
    // caller nor the sender: the send runs to its end when both are gone.
    // An empty `rowID` (a demo task's edit) sends nothing.
    static void send(const std::weak_ptr<PendingTaskChangeSender>& sender, const QString& rowID,
                     const QString& title, NotificationCenter* reportTo);
};

}  // namespace orvu
