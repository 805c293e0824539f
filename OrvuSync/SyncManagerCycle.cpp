#include <QtCore/QTimer>
#include <chrono>
#include <utility>

#include "OrvuCore/Preferences/LogSummary.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Logging/Log.h"
#include "OrvuSync/CalendarRepository.h"
#include "OrvuSync/SyncDelegate.h"
#include "OrvuSync/SyncManager.h"
#include "OrvuSync/SyncManagerTaskHandle.h"

namespace orvu {

namespace {

const QLoggingCategory& lcSync() {
    return log::category("Sync");
}

// No usable network: the URL-loading code "not connected to the internet".
AppError offlineError() {
    return AppError::network(AppError::NetworkFailure{-1009, QString()});
}

// Says "other calendars were updated" only when one was.
AppError partialFailureError(const CalendarRepositorySyncSummary& summary) {
    const bool othersUpdated = summary.incrementalCalendarCount + summary.fullCalendarCount > 0;
    return AppError::sync(
        (othersUpdated
             ? QStringLiteral("Some calendars could not be refreshed (%1). Other calendars were updated.")
             : QStringLiteral("Calendars could not be refreshed (%1)."))
            .arg(summary.failedCalendarCount));
}

}  // namespace

QCoro::Task<void> SyncManager::runSyncCycle(SyncCycleTrigger trigger, CancellationToken cancellation) {
    const Weak self = m_self;
    // What the user asks for sends every queued change now (or with the next
    // cycle, when one runs already).
    if (trigger == SyncCycleTrigger::manual && m_repository) m_backOffWaivedThrough = m_clock->now();
    if (isBusy()) {
        if (trigger == SyncCycleTrigger::push || trigger == SyncCycleTrigger::pushRerun)
            setPendingPushSyncRerun(true);
        co_return;
    }
    if (m_rateLimitedUntil) {
        if (*m_rateLimitedUntil > m_clock->now() && trigger != SyncCycleTrigger::manual) co_return;
        setRateLimitedUntil(std::nullopt);
        setConsecutiveRateLimitFails(0);
    }
    if (!m_connectivity()) {
        // Sends left on their way (their process ended) wait in the queue.
        if (m_repository) m_repository->releaseInterruptedSends();
        setLastSyncError(offlineError());
        co_return;
    }

    setIsSyncing(true);
    setLastSyncError(std::nullopt);
    // Until this cycle's replay says otherwise, no share is known to be left.
    m_replayLeftDue.reset();
    if (const auto delegate = m_syncDelegate.lock()) delegate->syncDidStart();
    const std::shared_ptr<CalendarRepository> repository = m_repository;
    if (!repository) {
        finishCycle(true);
        co_return;
    }

    {
        // Stuck or failing rows ahead of others do not hold them back: each
        // is sent once per pass, and a share that leaves sendable rows is
        // followed by the next at once.
        const std::optional<Date> waived = m_backOffWaivedThrough;
        auto replay = repository->replayPendingMutationShare(cancellation, waived, kReplaySendsPerCycle);
        const bool leftDue = co_await std::move(replay);
        if (!lock(self)) co_return;
        m_replayLeftDue = leftDue;
        // None of them left: later failures wait out their back-off. (A
        // waiver given meanwhile stays for the next cycle.)
        if (!leftDue && m_backOffWaivedThrough == waived) m_backOffWaivedThrough.reset();
    }

    QSet<QString> snapshot;
    if (const auto delegate = m_syncDelegate.lock()) {
        auto taking = delegate->invitationSnapshot(repository->modelContainer());
        snapshot = co_await std::move(taking);
        if (!lock(self)) co_return;
    }

    std::exception_ptr failure;
    try {
        if (calendarFetchFaultForTesting)
            if (std::exception_ptr fault = calendarFetchFaultForTesting()) std::rethrow_exception(fault);
        auto pass = repository->syncAll(kCalendarFetchDeadline, cancellation);
        co_await std::move(pass);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!lock(self)) co_return;
    if (failure) {
        finishCycle(recordFetchFailure(failure));
        co_return;
    }

    {
        auto tasks = repository->syncTasks(cancellation);
        co_await std::move(tasks);
    }
    if (!lock(self)) co_return;
    {
        auto seed = repository->seedPreferencesFromGoogleIfNeeded(m_defaults);
        co_await std::move(seed);
    }
    if (!lock(self)) co_return;
    if (cancellation.isCancelled()) {
        qCInfo(lcSync()) << "Sync cycle cancelled after fetching, before the main-context refresh";
        finishCycle(true);
        co_return;
    }

    repository->notifyDataChanged(RefreshSource::sync);
    const CalendarRepositorySyncSummary summary = repository->lastSyncSummary();
    recordFetchSummary(summary);

    if (const auto delegate = m_syncDelegate.lock()) {
        auto reschedule = delegate->rescheduleNotifications(&repository->modelContext());
        co_await std::move(reschedule);
        if (!lock(self)) co_return;
    }
    if (const auto delegate = m_syncDelegate.lock()) {
        auto invitations = delegate->processInvitations(repository->modelContainer(), snapshot);
        co_await std::move(invitations);
        if (!lock(self)) co_return;
    }
    if (const auto delegate = m_syncDelegate.lock())
        delegate->syncDidComplete(repository->modelContainer(), summary);
    finishCycle(true);
}

void SyncManager::recordFetchSummary(const CalendarRepositorySyncSummary& summary) {
    const Date now = m_clock->now();
    setLastSyncDate(now);
    setRateLimitedUntil(std::nullopt);
    if (summary.failedCalendarCount <= 0) {
        setConsecutiveRateLimitFails(0);
        setLastSuccessfulSyncDate(now);
        return;
    }
    setLastSyncError(partialFailureError(summary));
    // The count survives a partly rate-limited cycle, so the second such
    // cycle in a row pauses like a second thrown rate limit; a cycle with no
    // rate-limited calendar ends the run.
    if (summary.rateLimitedCalendarCount > 0)
        applyRateLimitRule(AppError::api(429, QString::fromLatin1(kPartialRateLimitMessage)));
    else
        setConsecutiveRateLimitFails(0);
}

bool SyncManager::recordFetchFailure(std::exception_ptr error) {
    if (isCancellation(error)) {
        qCInfo(lcSync()) << "Sync cycle cancelled before completing";
        return true;
    }
    qCCritical(lcSync()).noquote() << "Sync cycle failed:" << logSummary(error);
    const bool keepPendingRerun = !isTransientKind(errorKind(error));
    try {
        std::rethrow_exception(error);
    } catch (const AppError& appError) {
        setLastSyncError(appError);
        applyRateLimitRule(appError);
    } catch (const std::exception& other) {
        setLastSyncError(AppError::unknown(error, QString::fromLocal8Bit(other.what())));
    } catch (...) {
        setLastSyncError(AppError::unknown(error, QStringLiteral("Unknown error")));
    }
    return keepPendingRerun;
}

void SyncManager::finishCycle(bool keepPendingRerun) {
    setIsSyncing(false);
    if (const auto delegate = m_syncDelegate.lock()) delegate->syncDidFinish();
    drainDeferredWork(keepPendingRerun);
}

void SyncManager::drainDeferredWork(bool keepPendingRerun) {
    if (!keepPendingRerun) setPendingPushSyncRerun(false);
    // A drain waiting for its cycle goes on once this one's end is behind.
    if (m_idle && !isBusy()) QTimer::singleShot(0, this, [this] { finishIdleWait(); });
    // So does the loop when the last replay left a share for the next cycle
    // (a cycle of its own, or any other: a request, the network's return).
    if (m_replayLeftDue.value_or(false) && !isBusy())
        QTimer::singleShot(0, this, [this] { m_loopSleep.cancel(); });
    if (m_deferredReplayTask || isBusy() || !hasDeferredWork()) return;
    auto task = std::make_shared<TaskHandle>();
    m_deferredReplayTask = task;
    const Weak self = m_self;
    QTimer::singleShot(0, this, [self, task] { runDeferredTask(self, task); });
}

QCoro::Task<void> SyncManager::runDeferredTask(Weak self, std::shared_ptr<TaskHandle> task) {
    struct Finish {
        std::shared_ptr<TaskHandle> task;
        ~Finish() { task->finish(); }
    } finish{task};
    if (SyncManager* manager = lock(self)) {
        auto work = manager->runDeferredWork();
        co_await std::move(work);
    }
}

QCoro::Task<void> SyncManager::runDeferredWork() {
    const Weak self = m_self;
    for (;;) {
        if (isBusy()) break;
        if (m_pendingPushSyncRerun) {
            setPendingPushSyncRerun(false);
            auto cycle = runSyncCycle(SyncCycleTrigger::pushRerun);
            co_await std::move(cycle);
            if (!lock(self)) co_return;
            continue;
        }
        if (m_pendingDateSyncRequest) {
            const Date date = *m_pendingDateSyncRequest;
            setPendingDateSyncRequest(std::nullopt);
            if (dateSyncRunner) {
                auto dateSync = dateSyncRunner(date);
                co_await std::move(dateSync);
                if (!lock(self)) co_return;
            } else {
                qCInfo(lcSync()) << "A waiting date sync was dropped: no date sync is installed";
            }
            continue;
        }
        break;
    }
    m_deferredReplayTask.reset();
    drainDeferredWork(true);
}

void SyncManager::finishIdleWait() {
    if (isBusy()) return;
    if (const auto idle = std::exchange(m_idle, nullptr)) idle->finish();
}

QCoro::Task<bool> SyncManager::runReplayShare(Weak self) {
    for (;;) {
        SyncManager* manager = lock(self);
        if (!manager || !manager->m_repository) co_return false;
        if (manager->isBusy()) {
            if (!manager->m_idle) manager->m_idle = std::make_shared<OneShotCompletion>();
            OneShotCompletion::Awaiter idle{manager->m_idle};
            co_await idle;
            continue;
        }
        if (manager->m_rateLimitedUntil && manager->m_clock->now() < *manager->m_rateLimitedUntil) {
            const std::shared_ptr<Clock> clock = manager->m_clock;
            const CancellationToken ending = manager->m_ending;
            const double seconds = manager->m_rateLimitedUntil->secondsSince(clock->now());
            try {
                auto pause = clock->sleep(
                    std::chrono::duration_cast<Clock::Duration>(std::chrono::duration<double>(seconds)),
                    ending);
                co_await std::move(pause);
            } catch (const CancelledError&) {
                co_return false;
            }
            continue;
        }
        manager->m_replayLeftDue.reset();
        auto cycle = manager->runSyncCycle(SyncCycleTrigger::scheduled);
        co_await std::move(cycle);
        manager = lock(self);
        // A cycle that could not run (offline) replayed nothing: the loop's next ones send the rest.
        co_return manager && manager->m_replayLeftDue.value_or(false);
    }
}

}  // namespace orvu
