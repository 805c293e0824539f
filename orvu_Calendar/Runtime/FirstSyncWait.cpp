#include "orvu_Calendar/Runtime/FirstSyncWait.h"

#include "OrvuFoundation/Async/Clock.h"
#include "OrvuSync/CalendarRepository.h"
#include "OrvuSync/SyncManager.h"

namespace orvu {

namespace {

constexpr double kCompletionSlackSeconds = 0.1;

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
