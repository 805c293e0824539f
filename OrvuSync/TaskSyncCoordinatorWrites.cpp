#include "OrvuCore/Store/TaskItem.h"
#include "OrvuCore/Store/TaskSchedule.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuPersistence/Predicate.h"
#include "OrvuSync/RollingBack.h"
#include "OrvuSync/TaskStore.h"
#include "OrvuSync/TaskSyncCoordinator.h"
#include "OrvuSync/TaskSyncCoordinatorState.h"

namespace orvu {

namespace {

using State = TaskSyncCoordinator::State;

void ensureWriteAccess(const State& state, const QString& accountEmail) {
    if (!task_sync::isConnected(state, accountEmail))
        throw AppError::authentication(QStringLiteral("Reconnect this Google account to edit its tasks."));
}

// Whether the item's row is gone (marked deleted here, or deleted by a commit
// of another context), as opposed to the task's own "deleted" flag.
bool isRemovedFromStore(const TaskItem& item) {
    return static_cast<const PersistentModel&>(item).isDeleted();
}

// Runs `work` on the main context; when it throws, the context is rolled back
// and the error rethrown, so a failed save leaves nothing behind to be
// written by a later one.
template <typename Work>
void inMainContext(const State& state, Work&& work) {
    ModelContext& context = *state.dependencies.mainContext;
    rollingBackOnFailure(context, [&] { work(context); });
}

QCoro::Task<void> updateOnGoogle(std::shared_ptr<State> state, std::shared_ptr<TaskItem> item,
                                 std::optional<QString> title, GoogleTasksService::FieldChange<QString> notes,
                                 std::optional<QString> status, GoogleTasksService::FieldChange<Date> due) {
    const QString accountEmail = item->accountEmail();
    const QString listID = item->taskListGoogleID();
    const QString taskID = item->googleID();
    ensureWriteAccess(*state, accountEmail);
    if (title && title->trimmed().isEmpty()) throw AppError::api(400, QStringLiteral("Enter a task title."));

    const std::shared_ptr<GoogleTasksService> service = state->dependencies.tasksService(accountEmail);
    QCoro::Task<GoogleTask> patch =
        service->patchTask(listID, taskID, title, notes, status, due, state->lifetime);
    const GoogleTask changed = co_await std::move(patch);
    task_sync::throwIfDetached(*state);
    // Google holds the change; the next poll brings it in.
    if (!task_sync::isConnected(*state, accountEmail) || isRemovedFromStore(*item)) co_return;

    inMainContext(*state, [&](ModelContext& context) {
        applyGoogleTask(changed, *item);
        context.save();
    });
    task_sync::announceTasksChanged(*state, RefreshSource::localMutation);
}

QCoro::Task<void> deleteOnGoogle(std::shared_ptr<State> state, std::shared_ptr<TaskItem> item) {
    const QString accountEmail = item->accountEmail();
    const QString listID = item->taskListGoogleID();
    const QString taskID = item->googleID();
    ensureWriteAccess(*state, accountEmail);

    const std::shared_ptr<GoogleTasksService> service = state->dependencies.tasksService(accountEmail);
    QCoro::Task<void> removal = service->deleteTask(listID, taskID, state->lifetime);
    co_await std::move(removal);
    task_sync::throwIfDetached(*state);

    inMainContext(*state, [&](ModelContext& context) {
        const auto schedules = context.fetch<TaskSchedule>(FetchDescriptor{
            Predicate::field("scheduleID") == TaskSchedule::makeID(taskID, listID, accountEmail)});
        for (const auto& schedule : schedules) context.remove(schedule);
        if (!isRemovedFromStore(*item)) context.remove(item);
        context.save();
    });
    task_sync::announceTasksChanged(*state, RefreshSource::localMutation);
}

}  // namespace

void TaskSyncCoordinator::ensureTaskWriteAccess(const QString& accountEmail) const {
    ensureWriteAccess(*m_state, accountEmail);
}

QCoro::Task<void> TaskSyncCoordinator::updateTask(std::shared_ptr<TaskItem> item,
                                                  std::optional<QString> title,
                                                  GoogleTasksService::FieldChange<QString> notes,
                                                  std::optional<QString> status,
                                                  GoogleTasksService::FieldChange<Date> due) {
    return updateOnGoogle(m_state, std::move(item), std::move(title), std::move(notes), std::move(status),
                          std::move(due));
}

QCoro::Task<void> TaskSyncCoordinator::deleteTask(std::shared_ptr<TaskItem> item) {
    return deleteOnGoogle(m_state, std::move(item));
}

}  // namespace orvu
