#pragma once

#include <map>

#include "OrvuSync/TaskSyncCoordinator.h"

namespace orvu {

// What the coordinator's calls share, kept alive by every running call.
// `detached` is set (and `lifetime` cancelled) when the coordinator goes: a
// call that finds it set after a suspension touches nothing but this state.
struct TaskSyncCoordinator::State {
    explicit State(Dependencies given) : dependencies(std::move(given)) {}

    Dependencies dependencies;
    bool isSyncingTasks = false;
    std::map<QString, AppError> taskSyncErrors;
    bool detached = false;
    CancellationToken lifetime = CancellationToken::create();
};

namespace task_sync {

// Throws CancelledError once the coordinator is gone.
void throwIfDetached(const TaskSyncCoordinator::State& state);
// Whether the account provider lists the account now.
bool isConnected(const TaskSyncCoordinator::State& state, const QString& accountEmail);
// Announces a change of the stored tasks: the data-changed callback with
// `source`, then "orvu.tasksDidChange" with no object.
void announceTasksChanged(const TaskSyncCoordinator::State& state, RefreshSource source);

}  // namespace task_sync

}  // namespace orvu
