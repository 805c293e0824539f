#include "OrvuSync/TaskSyncCoordinator.h"

#include <QtCore/QHash>
#include <QtCore/QLoggingCategory>
#include <utility>
#include <vector>

#include "OrvuCore/Preferences/LogSummary.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Logging/Log.h"
#include "OrvuFoundation/Net/HttpTransport.h"
#include "OrvuSync/AccountProvider.h"
#include "OrvuSync/StoreJobRunner.h"
#include "OrvuSync/TaskStore.h"
#include "OrvuSync/TaskSyncCoordinatorState.h"

namespace orvu {

namespace {

using State = TaskSyncCoordinator::State;

constexpr double kHighWaterMarkLeewaySeconds = 60.0;

const QLoggingCategory& taskSyncLog() {
    return log::category("TaskSync");
}

// A cancelled wait or request, the transport's own abort, or the URL error
// "cancelled" it maps to.
bool isCancellation(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const CancelledError&) {
        return true;
    } catch (const HttpTransportError& error) {
        return error.kind() == HttpTransportError::Kind::Cancelled;
    } catch (const AppError& error) {
        return error.kind() == AppError::Case::network && error.networkFailure().code == -999;
    } catch (...) {
        return false;
    }
}

AppError asAppError(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const AppError& error) {
        return error;
    } catch (const std::exception& error) {
        return AppError::unknown(error);
    } catch (...) {
        return AppError::unknown(failure, QStringLiteral("Unknown error"));
    }
}

// A token cancelled as soon as either of two is; the link is undone when it goes.
class LinkedCancellation {
public:
    LinkedCancellation(CancellationToken first, CancellationToken second)
        : m_first(std::move(first)), m_second(std::move(second)), m_token(CancellationToken::create()) {
        const CancellationToken linked = m_token;
        m_firstHandler = m_first.onCancel([linked] { linked.cancel(); });
        m_secondHandler = m_second.onCancel([linked] { linked.cancel(); });
    }
    ~LinkedCancellation() {
        m_first.removeHandler(m_firstHandler);
        m_second.removeHandler(m_secondHandler);
    }
    LinkedCancellation(const LinkedCancellation&) = delete;
    LinkedCancellation& operator=(const LinkedCancellation&) = delete;

    const CancellationToken& token() const { return m_token; }

private:
    CancellationToken m_first;
    CancellationToken m_second;
    CancellationToken m_token;
    quint64 m_firstHandler = 0;
    quint64 m_secondHandler = 0;
};

TaskListFetchResult fetchResult(const GoogleTaskList& list, const QString& accountEmail,
                                GoogleTasksService::TaskListing listing, bool isFullRefresh) {
    TaskListFetchResult result;
    result.listGoogleID = list.id;
    result.listTitle = list.title.value_or(QString());
    result.listUpdated = GoogleTasksService::date(list.updated);
    result.accountEmail = accountEmail;
    result.tasks = std::move(listing.tasks);
    result.isFullRefresh = isFullRefresh;
    result.isComplete = !listing.reachedPageCap;
    return result;
}

QCoro::Task<void> pollAccount(std::shared_ptr<State> state, QString accountEmail,
                              CancellationToken cancellation) {
    const std::shared_ptr<GoogleTasksService> service = state->dependencies.tasksService(accountEmail);
    QCoro::Task<QList<GoogleTaskList>> listing = service->fetchTaskLists(cancellation);
    const QList<GoogleTaskList> lists = co_await std::move(listing);
    task_sync::throwIfDetached(*state);
    if (lists.isEmpty()) co_return;

    auto marks = std::make_shared<std::vector<TaskHighWaterMark>>();
    QCoro::Task<void> readMarks =
        state->dependencies.storeJobs->runJob([marks, accountEmail](ModelContext& context) {
            *marks = TaskStore::taskHighWaterMarks(context, accountEmail);
        });
    co_await std::move(readMarks);
    task_sync::throwIfDetached(*state);
    QHash<QString, std::optional<Date>> markOfList;
    for (const TaskHighWaterMark& mark : *marks)
        if (!markOfList.contains(mark.taskListGoogleID))
            markOfList.insert(mark.taskListGoogleID, mark.highWaterMark);

    auto results = std::make_shared<std::vector<TaskListFetchResult>>();
    std::exception_ptr firstFailure;
    for (const GoogleTaskList& list : lists) {
        const std::optional<Date> mark = markOfList.value(list.id);
        const std::optional<Date> lowerBound =
            mark ? std::optional<Date>(mark->addingSeconds(-kHighWaterMarkLeewaySeconds)) : std::nullopt;
        std::exception_ptr failure;
        try {
            QCoro::Task<GoogleTasksService::TaskListing> tasks =
                service->fetchTaskListing(list.id, lowerBound, cancellation);
            GoogleTasksService::TaskListing fetched = co_await std::move(tasks);
            if (fetched.reachedPageCap)
                qCWarning(taskSyncLog) << "Task list listing stopped at the page cap; no task is removed";
            results->push_back(fetchResult(list, accountEmail, std::move(fetched), !lowerBound.has_value()));
        } catch (...) {
            failure = std::current_exception();
        }
        task_sync::throwIfDetached(*state);
        if (!failure) continue;
        if (cancellation.isCancelled() || isCancellation(failure)) std::rethrow_exception(failure);
        if (!firstFailure) firstFailure = failure;
        qCInfo(taskSyncLog) << "Task list poll failed; keeping previous rows";
    }
    cancellation.throwIfCancelled();
    if (!task_sync::isConnected(*state, accountEmail)) co_return;

    if (!results->empty()) {
        const Date now = state->dependencies.clock->now();
        const std::shared_ptr<const std::vector<TaskListFetchResult>> toApply = results;
        QCoro::Task<void> apply =
            state->dependencies.storeJobs->runJob([toApply, now](ModelContext& context) {
                TaskStore::applyTaskListFetchResults(context, *toApply, now);
            });
        co_await std::move(apply);
        task_sync::throwIfDetached(*state);
        task_sync::announceTasksChanged(*state, RefreshSource::sync);
    }
    if (firstFailure) std::rethrow_exception(firstFailure);
}

QCoro::Task<void> pollAllAccounts(std::shared_ptr<State> state, CancellationToken cancellation) {
    if (state->isSyncingTasks) co_return;
    state->isSyncingTasks = true;
    const LinkedCancellation poll(cancellation, state->lifetime);

    const QStringList connected = state->dependencies.accounts->accounts();
    std::erase_if(state->taskSyncErrors, [&](const auto& entry) { return !connected.contains(entry.first); });

    for (const QString& account : connected) {
        if (poll.token().isCancelled()) break;
        if (!task_sync::isConnected(*state, account)) continue;
        const QString tasksScope = QString::fromLatin1(TaskSyncCoordinator::kTasksScope);
        if (!state->dependencies.grantedScopes.missingScopes(account, tasksScope).isEmpty()) {
            state->taskSyncErrors.insert_or_assign(
                account, AppError::authentication(QStringLiteral("Tasks permission is missing.")));
            continue;
        }

        std::exception_ptr failure;
        try {
            QCoro::Task<void> one = pollAccount(state, account, poll.token());
            co_await std::move(one);
        } catch (...) {
            failure = std::current_exception();
        }
        if (state->detached) co_return;
        if (!failure) {
            state->taskSyncErrors.erase(account);
            continue;
        }
        if (poll.token().isCancelled() || isCancellation(failure)) break;
        if (task_sync::isConnected(*state, account))
            state->taskSyncErrors.insert_or_assign(account, asAppError(failure));
        qCInfo(taskSyncLog).noquote()
            << QStringLiteral("Task sync skipped for one account: %1").arg(logSummary(failure));
    }
    state->isSyncingTasks = false;
}

QCoro::Task<void> pollOneAccount(std::shared_ptr<State> state, QString accountEmail,
                                 CancellationToken cancellation) {
    const LinkedCancellation poll(cancellation, state->lifetime);
    QCoro::Task<void> one = pollAccount(state, accountEmail, poll.token());
    co_await std::move(one);
}

}  // namespace

namespace task_sync {

void throwIfDetached(const State& state) {
    if (state.detached) throw CancelledError();
}

bool isConnected(const State& state, const QString& accountEmail) {
    return state.dependencies.accounts->accounts().contains(accountEmail);
}

void announceTasksChanged(const State& state, RefreshSource source) {
    if (state.dependencies.onDataChanged) state.dependencies.onDataChanged(source);
    state.dependencies.notificationCenter->post(
        QString::fromLatin1(TaskSyncCoordinator::kTasksDidChangeNotification));
}

}  // namespace task_sync

TaskSyncCoordinator::TaskSyncCoordinator(Dependencies dependencies)
    : m_state(std::make_shared<State>(std::move(dependencies))) {
    if (!m_state->dependencies.notificationCenter)
        m_state->dependencies.notificationCenter = &NotificationCenter::defaultCenter();
}

TaskSyncCoordinator::~TaskSyncCoordinator() {
    m_state->detached = true;
    m_state->lifetime.cancel();
}

bool TaskSyncCoordinator::isSyncingTasks() const {
    return m_state->isSyncingTasks;
}

std::map<QString, AppError> TaskSyncCoordinator::taskSyncErrors() const {
    return m_state->taskSyncErrors;
}

void TaskSyncCoordinator::forgetTaskSyncError(const QString& accountEmail) {
    m_state->taskSyncErrors.erase(accountEmail);
}

QCoro::Task<void> TaskSyncCoordinator::syncTasks(CancellationToken cancellation) {
    return pollAllAccounts(m_state, std::move(cancellation));
}

QCoro::Task<void> TaskSyncCoordinator::syncTasks(QString accountEmail, CancellationToken cancellation) {
    return pollOneAccount(m_state, std::move(accountEmail), std::move(cancellation));
}

}  // namespace orvu
