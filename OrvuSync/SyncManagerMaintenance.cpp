#include <algorithm>

#include "OrvuCore/Preferences/LogSummary.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Logging/Log.h"
#include "OrvuFoundation/Text/Localization.h"
#include "OrvuSync/AccountProvider.h"
#include "OrvuSync/CalendarRepository.h"
#include "OrvuSync/DataMaintenanceSyncError.h"
#include "OrvuSync/SyncDelegate.h"
#include "OrvuSync/SyncManager.h"

namespace orvu {

namespace {

const QLoggingCategory& lcSync() {
    return log::category("Sync");
}

// A resync or rebuild in which some calendars were not refreshed.
AppError partialRefreshError(qint64 failedCalendars) {
    return AppError::sync(localized("OrvuSync", QStringLiteral("Some calendars could not be refreshed (%1)."))
                              .arg(failedCalendars));
}

// The rebuild's history phase fills 0.55 to 0.9 of its progress.
double rebuildHistoryFraction(qint64 done, qint64 total) {
    if (total < 1) return 0.9;
    const double ratio = static_cast<double>(done) / static_cast<double>(total);
    return ratio >= 0.0 ? 0.55 + 0.35 * std::min(ratio, 1.0) : 0.55;
}

double historyFraction(qint64 done, qint64 total) {
    if (total < 1) return 1.0;
    return std::clamp(static_cast<double>(done) / static_cast<double>(total), 0.0, 1.0);
}

// Replans every reminder after a maintenance run changed the store.
QCoro::Task<void> replanAllReminders(std::shared_ptr<SyncDelegate> delegate,
                                     std::shared_ptr<CalendarRepository> repository) {
    if (!delegate) co_return;
    auto reschedule = delegate->rescheduleNotifications(&repository->modelContext(), true);
    co_await std::move(reschedule);
}

}  // namespace

std::shared_ptr<CalendarRepository> SyncManager::checkDataMaintenanceAvailability() const {
    using Case = DataMaintenanceSyncError::Case;
    if (isBusy()) throw DataMaintenanceSyncError(Case::operationInProgress);
    if (!m_repository) throw DataMaintenanceSyncError(Case::notConfigured);
    if (!hasAccounts()) throw DataMaintenanceSyncError(Case::noAccounts);
    if (!m_connectivity()) throw DataMaintenanceSyncError(Case::offline);
    return m_repository;
}

void SyncManager::reportProgress(const MaintenanceProgress& progress, double fraction) const {
    if (progress) progress(fraction);
}

QCoro::Task<void> SyncManager::syncNow(MaintenanceProgress progress) {
    checkDataMaintenanceAvailability();
    const Weak self = m_self;
    reportProgress(progress, 0.05);
    auto cycle = runSyncCycle(SyncCycleTrigger::manual);
    co_await std::move(cycle);
    if (!lock(self)) throw CancelledError();
    if (m_lastSyncError) throw AppError(*m_lastSyncError);
    if (!m_lastSuccessfulSyncDate)
        throw DataMaintenanceSyncError(DataMaintenanceSyncError::Case::notConfigured);
    reportProgress(progress, 1.0);
}

QCoro::Task<void> SyncManager::reloadEventHistory(MaintenanceProgress progress) {
    const std::shared_ptr<CalendarRepository> repository = checkDataMaintenanceAvailability();
    const Weak self = m_self;
    setIsLoadingHistory(true);
    setLastSyncError(std::nullopt);
    reportProgress(progress, 0.0);

    std::exception_ptr failure;
    try {
        auto load =
            repository->loadEventHistory(true, [progress](qint64 done, qint64 total, std::optional<QString>) {
                if (progress) progress(historyFraction(done, total));
            });
        co_await std::move(load);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!lock(self)) throw CancelledError();

    if (failure) {
        const AppError error = CalendarRepository::appError(failure);
        qCCritical(lcSync()).noquote() << "Reloading the event history failed:" << logSummary(failure);
        setLastSyncError(error);
        setIsLoadingHistory(false);
        drainDeferredWork(true);
        throw error;
    }
    repository->notifyDataChanged(RefreshSource::historySync);
    auto replan = replanAllReminders(m_syncDelegate.lock(), repository);
    co_await std::move(replan);
    if (!lock(self)) throw CancelledError();
    const Date now = m_clock->now();
    setLastSyncDate(now);
    setLastSuccessfulSyncDate(now);
    reportProgress(progress, 1.0);
    setIsLoadingHistory(false);
    drainDeferredWork(true);
}

QCoro::Task<void> SyncManager::forceResyncAllCalendars(MaintenanceProgress progress) {
    const std::shared_ptr<CalendarRepository> repository = checkDataMaintenanceAvailability();
    const Weak self = m_self;
    setIsSyncing(true);
    setLastSyncError(std::nullopt);
    reportProgress(progress, 0.0);
    if (const auto delegate = m_syncDelegate.lock()) delegate->syncDidStart();

    std::exception_ptr failure;
    try {
        auto resync = repository->forceResyncAllCalendars();
        co_await std::move(resync);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!lock(self)) throw CancelledError();
    if (!failure) {
        reportProgress(progress, 0.8);
        if (const qint64 failed = repository->lastSyncSummary().failedCalendarCount; failed >= 1)
            failure = std::make_exception_ptr(partialRefreshError(failed));
    }
    if (!failure) {
        auto replan = replanAllReminders(m_syncDelegate.lock(), repository);
        co_await std::move(replan);
        if (!lock(self)) throw CancelledError();
        const Date now = m_clock->now();
        setLastSyncDate(now);
        setLastSuccessfulSyncDate(now);
        reportProgress(progress, 1.0);
    }
    std::optional<AppError> error;
    if (failure) {
        error = CalendarRepository::appError(failure);
        qCCritical(lcSync()).noquote() << "Resyncing all calendars failed:" << logSummary(failure);
        setLastSyncError(error);
        applyRateLimitRule(*error);
    }
    setIsSyncing(false);
    if (const auto delegate = m_syncDelegate.lock()) delegate->syncDidFinish();
    drainDeferredWork(true);
    if (error) throw AppError(*error);
}

QCoro::Task<void> SyncManager::rebuildLocalCalendarCache(MaintenanceProgress progress) {
    const std::shared_ptr<CalendarRepository> repository = checkDataMaintenanceAvailability();
    const Weak self = m_self;
    setIsSyncing(true);
    setLastSyncError(std::nullopt);
    reportProgress(progress, 0.0);
    bool keepPendingRerun = true;
    if (const auto delegate = m_syncDelegate.lock()) delegate->syncDidStart();

    QSet<QString> invitations;
    if (const auto delegate = m_syncDelegate.lock()) {
        auto taking = delegate->invitationSnapshot(repository->modelContainer());
        invitations = co_await std::move(taking);
        if (!lock(self)) throw CancelledError();
    }

    // Queued changes go to Google first, a cycle's share of them; the events
    // of those still queued afterwards stay in the store with their rows and
    // are sent later.
    std::exception_ptr failure;
    try {
        auto replay = repository->replayPendingMutations({}, std::nullopt, kReplaySendsPerCycle);
        co_await std::move(replay);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!lock(self)) throw CancelledError();
    if (!failure) {
        try {
            auto removal = repository->removeLocalEventCache(m_defaults, true);
            co_await std::move(removal);
        } catch (...) {
            failure = std::current_exception();
        }
        if (!lock(self)) throw CancelledError();
    }

    if (!failure) {
        reportProgress(progress, 0.15);
        try {
            auto pass = repository->syncAll(kCalendarFetchDeadline);
            co_await std::move(pass);
        } catch (...) {
            failure = std::current_exception();
        }
        if (!lock(self)) throw CancelledError();
    }

    CalendarRepositorySyncSummary summary;
    if (!failure) {
        repository->notifyDataChanged(RefreshSource::sync);
        summary = repository->lastSyncSummary();
        if (summary.failedCalendarCount >= 1)
            failure = std::make_exception_ptr(partialRefreshError(summary.failedCalendarCount));
    }

    if (!failure) {
        reportProgress(progress, 0.55);
        setIsLoadingHistory(true);
        try {
            auto load = repository->loadEventHistory(
                true, [progress](qint64 done, qint64 total, std::optional<QString>) {
                    if (progress) progress(rebuildHistoryFraction(done, total));
                });
            co_await std::move(load);
        } catch (...) {
            failure = std::current_exception();
        }
        if (!lock(self)) throw CancelledError();
    }

    if (!failure) {
        setIsLoadingHistory(false);
        repository->notifyDataChanged(RefreshSource::historySync);
        reportProgress(progress, 0.92);
        auto replan = replanAllReminders(m_syncDelegate.lock(), repository);
        co_await std::move(replan);
        if (!lock(self)) throw CancelledError();
        if (const auto delegate = m_syncDelegate.lock()) {
            auto processing = delegate->processInvitations(repository->modelContainer(), invitations);
            co_await std::move(processing);
            if (!lock(self)) throw CancelledError();
        }
        if (const auto delegate = m_syncDelegate.lock())
            delegate->syncDidComplete(repository->modelContainer(), summary);
        const Date now = m_clock->now();
        setLastSyncDate(now);
        setLastSuccessfulSyncDate(now);
        setConsecutiveRateLimitFails(0);
        setRateLimitedUntil(std::nullopt);
        reportProgress(progress, 1.0);
    }

    std::optional<AppError> error;
    if (failure) {
        error = CalendarRepository::appError(failure);
        qCCritical(lcSync()).noquote()
            << "Rebuilding the local calendar cache failed:" << logSummary(failure);
        setLastSyncError(error);
        keepPendingRerun = !isTransientKind(errorKind(*error));
        applyRateLimitRule(*error);
    }
    setIsLoadingHistory(false);
    setIsSyncing(false);
    if (const auto delegate = m_syncDelegate.lock()) delegate->syncDidFinish();
    drainDeferredWork(keepPendingRerun);
    if (error) throw AppError(*error);
}

QCoro::Task<QList<SyncDiagnosticsRow>> SyncManager::diagnosticsRows() {
    const std::shared_ptr<CalendarRepository> repository = m_repository;
    if (!repository) co_return QList<SyncDiagnosticsRow>();
    auto reading = repository->syncDiagnosticsRows();
    QList<SyncDiagnosticsRow> rows = co_await std::move(reading);
    co_return rows;
}

}  // namespace orvu
