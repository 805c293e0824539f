#include "orvu_Calendar/Runtime/FirstSyncWait.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>

#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Async/OneShotCompletion.h"
#include "OrvuSync/CalendarRepository.h"
#include "OrvuSync/SyncManager.h"

namespace orvu {

namespace {

constexpr double kCompletionSlackSeconds = 0.1;

// Resumes once `manager` runs no cycle, history load or date range (at once
// when it runs none) or is gone; on a turn of the event loop of its own,
// never inside one of the manager's signals.
QCoro::Task<void> untilIdle(QPointer<SyncManager> manager) {
    if (!manager || !manager->isBusy()) co_return;
    auto idle = std::make_shared<OneShotCompletion>();
    QObject connections;
    const auto check = [manager, idle] {
        QTimer::singleShot(0, QCoreApplication::instance(), [manager, idle] {
            if (!idle->finished && (!manager || !manager->isBusy())) idle->finish();
        });
    };
    QObject::connect(manager, &SyncManager::isSyncingChanged, &connections, check);
    QObject::connect(manager, &SyncManager::isLoadingHistoryChanged, &connections, check);
    QObject::connect(manager, &SyncManager::isSyncingDateRangeChanged, &connections, check);
    QObject::connect(manager, &QObject::destroyed, &connections, check);
    // A named awaiter: the compiler destroys a temporary one twice.
    OneShotCompletion::Awaiter end{idle};
    co_await end;
}

}  // namespace

OnboardingSyncError::OnboardingSyncError(Case which)
    : std::runtime_error("The first sync did not complete"), m_case(which) {}

std::exception_ptr firstSyncFailure(Date requestTime, std::optional<Date> lastSyncDate,
                                    const std::optional<AppError>& lastSyncError,
                                    std::optional<InitialSyncOutcome> outcome) {
    const bool completedAfterRequest =
        lastSyncDate && *lastSyncDate >= requestTime.addingSeconds(-kCompletionSlackSeconds);
    if (completedAfterRequest) {
        if (!lastSyncError) return nullptr;
        if (!outcome) return std::make_exception_ptr(*lastSyncError);
        if (outcome->kind() == InitialSyncOutcome::Kind::failed)
            return std::make_exception_ptr(*lastSyncError);
        return nullptr;
    }
    if (lastSyncError) return std::make_exception_ptr(*lastSyncError);
    return std::make_exception_ptr(OnboardingSyncError(OnboardingSyncError::Case::noCompletedCycle));
}

QCoro::Task<void> runFirstSyncForOnboarding(QPointer<SyncManager> manager, std::shared_ptr<Clock> clock) {
    if (!manager) throw OnboardingSyncError(OnboardingSyncError::Case::noCompletedCycle);
    // A cycle already under way (the launch's own, when the account was
    // there before) would turn the request away: it ends first.
    auto idle = untilIdle(manager);
    co_await std::move(idle);
    if (!manager) throw OnboardingSyncError(OnboardingSyncError::Case::noCompletedCycle);
    const Date requestTime = clock->now();
    auto cycle = manager->requestSync();
    co_await std::move(cycle);
    if (!manager) throw OnboardingSyncError(OnboardingSyncError::Case::noCompletedCycle);
    std::optional<InitialSyncOutcome> outcome;
    if (manager->repository())
        outcome = InitialSyncOutcome::fromSummary(manager->repository()->lastSyncSummary());
    const std::exception_ptr failure =
        firstSyncFailure(requestTime, manager->lastSyncDate(), manager->lastSyncError(), outcome);
    if (failure) std::rethrow_exception(failure);
}

}  // namespace orvu
