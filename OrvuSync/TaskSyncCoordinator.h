#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QString>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "OrvuCore/Preferences/AppError.h"
#include "OrvuCore/Preferences/GrantedScopeStore.h"
#include "OrvuFoundation/Async/CancellationToken.h"
#include "OrvuGoogleAPI/GoogleTasksService.h"
#include "OrvuSync/RefreshSource.h"

namespace orvu {

class AccountProvider;
class Clock;
class ModelContext;
class NotificationCenter;
class StoreJobRunner;
class TaskItem;

// Keeps the stored Google Tasks of the connected accounts in step with Google
// and writes single tasks to Google.
//
// The poll (syncTasks) walks the accounts, then each account's lists, one
// after the other; a list with a high-water mark is fetched incrementally
// (from the mark less 60 seconds), one without is fetched whole. An account's
// fetched lists are written through the store job runner (the sync worker's
// context), then announced through `onDataChanged(sync)` and
// "orvu.tasksDidChange". The poll never throws: each account's last failure
// is kept in taskSyncErrors(). A failing list keeps its rows while the
// account's other lists are applied.
//
// The writes go to Google first and change the main context only after
// Google accepted them; a refused write changes nothing locally and throws.
// A successful write saves the main context and announces
// `onDataChanged(localMutation)` and "orvu.tasksDidChange".
//
// Main thread only (the thread with the main context and the event loop).
// The coordinator may be destroyed while a poll or write is suspended: the
// running call then ends at its next resumption with CancelledError (a poll
// just ends) without touching the coordinator, its collaborators or the main
// context again, and its Google requests are cancelled. The runner, the
// service factory, the account provider and the clock are shared; the main
// context and the notification center must outlive the coordinator.
class TaskSyncCoordinator {
public:
    using TasksServiceFactory =
        std::function<std::shared_ptr<GoogleTasksService>(const QString& accountEmail)>;
    using DataChangedCallback = std::function<void(RefreshSource)>;

    static constexpr const char* kTasksDidChangeNotification = "orvu.tasksDidChange";
    // The Google Tasks scope an account must have granted to be polled.
    static constexpr const char* kTasksScope = "https://www.googleapis.com/auth/tasks";

    struct Dependencies {
        std::shared_ptr<StoreJobRunner> storeJobs;
        TasksServiceFactory tasksService;
        std::shared_ptr<AccountProvider> accounts;
        GrantedScopeStore grantedScopes;
        NotificationCenter* notificationCenter = nullptr;
        std::shared_ptr<Clock> clock;
        ModelContext* mainContext = nullptr;
        DataChangedCallback onDataChanged;
    };

    explicit TaskSyncCoordinator(Dependencies dependencies);
    ~TaskSyncCoordinator();
    TaskSyncCoordinator(const TaskSyncCoordinator&) = delete;
    TaskSyncCoordinator& operator=(const TaskSyncCoordinator&) = delete;

    // True while a poll runs; a poll started meanwhile returns at once.
    bool isSyncingTasks() const;
    // The last task-sync failure of each account; no entry after a successful
    // poll of the account or before its first.
    std::map<QString, AppError> taskSyncErrors() const;
    // Drops the account's last failure (its local data was removed).
    void forgetTaskSyncError(const QString& accountEmail);

    // One poll of every connected account. Never throws; stops early, without
    // recording anything for the account in progress, once `cancellation`
    // is cancelled.
    QCoro::Task<void> syncTasks(CancellationToken cancellation = {});
    // One poll of one account; throws the failure that ends it (the first
    // failing list's after the other lists were applied).
    QCoro::Task<void> syncTasks(QString accountEmail, CancellationToken cancellation = {});

    // Throws AppError::authentication "Reconnect this Google account to edit
    // its tasks." when the account is not connected.
    void ensureTaskWriteAccess(const QString& accountEmail) const;
    // Patches the task on Google with the given fields and copies Google's
    // answer onto `item`. A given title that is blank after trimming is
    // refused with AppError::api 400 "Enter a task title." before any request;
    // it is sent untrimmed otherwise. When the account was disconnected while
    // the request ran, the item stays as it was.
    QCoro::Task<void> updateTask(std::shared_ptr<TaskItem> item, std::optional<QString> title,
                                 GoogleTasksService::FieldChange<QString> notes,
                                 std::optional<QString> status, GoogleTasksService::FieldChange<Date> due);
    // Deletes the task on Google, then the item and its schedule rows in one
    // save of the main context.
    QCoro::Task<void> deleteTask(std::shared_ptr<TaskItem> item);

    struct State;

private:
    std::shared_ptr<State> m_state;
};

}  // namespace orvu
