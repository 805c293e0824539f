/*
 * Decides when sync cycles run: a timer loop, direct requests and debounced pushes all end in
 * runSyncCycle, each with its own trigger. The loop and the push task are coroutines that hold
 * only a weak handle to the manager and look it up again after a suspension, as it may be
 * destroyed while they sleep. Their task handle carries cancellation in and completion out. The
 * error helpers at the end reduce an exception to a short kind, on which the check for connection
 * trouble rests.
 */
#include "OrvuSync/SyncManager.h"

#include <QtCore/QTimer>
#include <algorithm>
#include <coroutine>
#include <utility>
#include <vector>

#include "OrvuCore/Preferences/NetworkMonitor.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Net/HttpTransport.h"
#include "OrvuGoogleAPI/GoogleCalendarService.h"
#include "OrvuSync/AccountProvider.h"
#include "OrvuSync/CalendarRepository.h"
#include "OrvuSync/SyncDelegate.h"
#include "OrvuSync/SyncManagerTaskHandle.h"

namespace orvu {

namespace {

// URL-loading codes of the network failures the kinds tell apart.
constexpr qint64 kNotConnectedToInternet = -1009;
constexpr qint64 kTimedOut = -1001;
constexpr qint64 kCancelled = -999;

QString networkKind(qint64 code) {
    switch (code) {
        case kNotConnectedToInternet:
            return QStringLiteral("offline");
        case kTimedOut:
            return QStringLiteral("timeout");
        case kCancelled:
            return QStringLiteral("cancelled");
        default:
            return QStringLiteral("network");
    }
}

Clock::Duration secondsDuration(double seconds) {
    return std::chrono::duration_cast<Clock::Duration>(std::chrono::duration<double>(seconds));
}

}  // namespace

// `m_self` owns a pointer to the manager, not the manager itself. Tasks keep weak references to
// it, so its reset in the destructor is what tells them that the manager is gone.
SyncManager::SyncManager(Environment environment, QObject* parent)
    : QObject(parent),
      m_self(std::make_shared<SyncManager*>(this)),
      m_clock(environment.clock ? std::move(environment.clock) : makeSystemClock()),
      m_defaults(environment.defaults ? std::move(environment.defaults) : UserDefaults::standard()),
      m_connectivity(std::move(environment.connectivity)) {
    NetworkMonitor* network = environment.network;
    // The shared monitor is used only when the caller gives neither a monitor nor a connectivity
    // function. With a function alone nothing is connected, so networkDidChange is not triggered
    // by a signal. The lambda below keeps a plain pointer, so the monitor has to outlive its use.
    if (!network && !m_connectivity) network = NetworkMonitor::shared();
    if (!m_connectivity) m_connectivity = [network] { return network->isConnected(); };
    if (network) connect(network, &NetworkMonitor::isConnectedChanged, this, &SyncManager::networkDidChange);
}

SyncManager::~SyncManager() {
    // Tasks see the manager gone before any of them resumes.
    m_self.reset();
    // The repository is shared and may outlive the manager, so the hook is taken back.
    if (m_repository) m_repository->replayShareInCycle = {};
    for (const auto& task : {m_syncTask, m_pushSyncDebounceTask, m_deferredReplayTask})
        if (task) task->cancellation.cancel();
    m_loopSleep.cancel();
    m_ending.cancel();
    // The member is emptied before finish() runs, so whatever that call resumes finds no
    // completion left to finish twice.
    if (const auto idle = std::exchange(m_idle, nullptr)) idle->finish();
}

// The pointer returned keeps nothing alive. It is good up to the next suspension, after which a
// coroutine has to look it up again.
SyncManager* SyncManager::lock(const Weak& self) {
    const auto strong = self.lock();
    return strong ? *strong : nullptr;
}

bool SyncManager::hasAccounts() const {
    return m_repository && m_repository->accountProvider() &&
           !m_repository->accountProvider()->accounts().isEmpty();
}

// ---- State ----

void SyncManager::setIsSyncing(bool value) {
    // The setters assign before they emit, so a slot reading the property sees the new value. They
    // emit even when the value has not changed.
    m_isSyncing = value;
    Q_EMIT isSyncingChanged();
}
void SyncManager::setIsLoadingHistory(bool loading) {
    m_isLoadingHistory = loading;
    Q_EMIT isLoadingHistoryChanged();
}
void SyncManager::setLastSyncError(std::optional<AppError> value) {
    m_lastSyncError = std::move(value);
    Q_EMIT lastSyncErrorChanged();
}
void SyncManager::setLastSyncDate(std::optional<Date> value) {
    m_lastSyncDate = value;
    Q_EMIT lastSyncDateChanged();
}
void SyncManager::setLastSuccessfulSyncDate(std::optional<Date> value) {
    m_lastSuccessfulSyncDate = value;
    Q_EMIT lastSuccessfulSyncDateChanged();
}
void SyncManager::setPushActive(bool active) {
    m_pushActive = active;
    Q_EMIT pushActiveChanged();
}
void SyncManager::setRateLimitedUntil(std::optional<Date> value) {
    m_rateLimitedUntil = value;
    Q_EMIT rateLimitedUntilChanged();
}
void SyncManager::setSyncDelegate(std::weak_ptr<SyncDelegate> delegate) {
    m_syncDelegate = std::move(delegate);
    Q_EMIT syncDelegateChanged();
}
void SyncManager::setPendingPushSyncRerun(bool value) {
    m_pendingPushSyncRerun = value;
    Q_EMIT pendingPushSyncRerunChanged();
}
void SyncManager::setPendingDateSyncRequest(std::optional<Date> date) {
    // Stored without a signal, unlike the setters around it.
    m_pendingDateSyncRequest = date;
}
void SyncManager::setIsSyncingDateRange(bool syncing) {
    m_isSyncingDateRange = syncing;
    Q_EMIT isSyncingDateRangeChanged();
}
void SyncManager::setPushSyncHasStarted(bool value) {
    m_pushSyncHasStarted = value;
    Q_EMIT pushSyncHasStartedChanged();
}
void SyncManager::setConsecutiveRateLimitFails(int value) {
    m_consecutiveRateLimitFails = value;
    Q_EMIT consecutiveRateLimitFailsChanged();
}
void SyncManager::setSyncTask(std::shared_ptr<TaskHandle> task) {
    // Only swaps the handle: the former task is neither cancelled nor awaited here, so callers
    // that want it stopped cancel it themselves.
    m_syncTask = std::move(task);
    Q_EMIT syncTaskChanged();
}
void SyncManager::setPushSyncDebounceTask(std::shared_ptr<TaskHandle> task) {
    m_pushSyncDebounceTask = std::move(task);
    Q_EMIT pushSyncDebounceTaskChanged();
}

void SyncManager::attach(std::shared_ptr<CalendarRepository> repository) {
    // A repository being replaced must no longer start replay shares through this manager.
    // Attaching the same one again skips this.
    if (m_repository && m_repository != repository) m_repository->replayShareInCycle = {};
    m_repository = std::move(repository);
    // Cleared ahead of the early return, so detaching with null leaves no waiver behind; with a
    // repository it is set anew below.
    m_backOffWaivedThrough.reset();
    Q_EMIT repositoryChanged();
    if (!m_repository) return;
    // Sends an earlier run left on their way are no one's now.
    m_repository->releaseInterruptedSends();
    m_backOffWaivedThrough = m_clock->now();
    m_repository->syncDelegate = m_syncDelegate.lock().get();
    // The hook captures the weak handle rather than `this`, since the repository can hold it
    // longer than the manager lives.
    m_repository->replayShareInCycle = [self = Weak(m_self)] { return runReplayShare(self); };
}

// ---- The loop ----

double SyncManager::syncInterval(bool pushActive, const UserDefaults& defaults) {
    qint64 minutes = intervalMinutes(defaults.integerValue(QString::fromLatin1(kSyncIntervalMinutesKey)));
    // While push is active the timer is only a fallback and runs at most every half hour: a
    // setting of 5 minutes gives 1800 s instead of 300 s, while one of 45 minutes stays at 2700 s.
    if (pushActive) minutes = std::max<qint64>(minutes, 30);
    return static_cast<double>(minutes) * 60.0;
}

qint64 SyncManager::intervalMinutes(qint64 stored) {
    // Zero selects the default of 5 minutes and a negative value becomes 1, so the result is at
    // least one minute and the loop cannot spin.
    if (stored == 0) return 5;
    return stored < 0 ? 1 : stored;
}

// Does nothing while a loop is held. The handle is stored before the posted start runs, so a
// second call in between starts no second loop, and a stop in between cancels the token that
// runLoop checks first. Clock and defaults are captured because the loop uses them without going
// through the manager.
void SyncManager::startSyncLoop(bool forceFirstCycle) {
    if (m_syncTask) return;
    auto task = std::make_shared<TaskHandle>();
    setSyncTask(task);
    const Weak self = m_self;
    const auto clock = m_clock;
    const auto defaults = m_defaults;
    QTimer::singleShot(0, this, [self, task, forceFirstCycle, clock, defaults] {
        runLoop(self, task, forceFirstCycle, clock, defaults);
    });
}

// Requests the stop without waiting for it. The handle is dropped at once, so a new loop can start
// while the old one winds down; each has its own token, and cancelling one does not touch the
// other.
void SyncManager::stopSyncLoop() {
    if (m_syncTask) m_syncTask->cancellation.cancel();
    m_nextScheduledCycle.reset();
    setSyncTask(nullptr);
}

// The new loop runs a cycle straight away and then measures a fresh interval. That cycle is a
// scheduled one, so it does not run through a rate-limit pause.
void SyncManager::restartSyncLoop() {
    stopSyncLoop();
    startSyncLoop(false);
}

void SyncManager::networkDidChange(bool connected) {
    if (!connected || !m_repository) return;
    // Moved before the request so that the cycle started here already finds the new mark.
    m_backOffWaivedThrough = m_clock->now();
    static_cast<void>(requestSync());  // runs by itself; a busy manager sends at its next cycle
}

// Nothing returned means the loop keeps its ordinary interval: no share is left due, no repository
// is attached, a cycle is busy or the network is down. Otherwise the share is due now, or when the
// rate-limit pause ends; a pause with 40 s to go gives 40 s.
std::optional<Clock::Duration> SyncManager::nextShareDueIn() const {
    if (!m_replayLeftDue.value_or(false) || !m_repository || isBusy() || !m_connectivity())
        return std::nullopt;
    if (m_rateLimitedUntil && m_clock->now() < *m_rateLimitedUntil)
        return secondsDuration(m_rateLimitedUntil->secondsSince(m_clock->now()));
    return Clock::Duration::zero();
}

void SyncManager::systemDidWake() {
    // The loop wakes, measures what is left against both clocks, and runs
    // its cycle when either says it is due.
    m_loopSleep.cancel();
}

QCoro::Task<void> SyncManager::runLoop(Weak self, std::shared_ptr<TaskHandle> task, bool forceFirstCycle,
                                       std::shared_ptr<Clock> clock, std::shared_ptr<UserDefaults> defaults) {
    // Finishes the task on every way out, exceptions included, so that whoever waits for it is
    // released.
    struct Finish {
        std::shared_ptr<TaskHandle> task;
        ~Finish() { task->finish(); }
    } finish{task};
    const CancellationToken cancellation = task->cancellation;
    if (cancellation.isCancelled()) co_return;
    if (SyncManager* manager = lock(self)) {
        auto cycle = manager->runSyncCycle(
            forceFirstCycle ? SyncCycleTrigger::manual : SyncCycleTrigger::scheduled, cancellation);
        co_await std::move(cycle);
    }
    for (;;) {
        if (cancellation.isCancelled()) co_return;
        SyncManager* manager = lock(self);
        // Read afresh each round, so a changed setting or push state counts from the next round
        // and does not alter a wait already begun.
        const double interval =
            manager ? syncInterval(manager->m_pushActive, *defaults) : kIntervalWithoutManagerSeconds;
        // The wait ends at whichever deadline comes first. Take 300 s: if the wall clock jumps an
        // hour ahead, as after a sleep the monotonic clock may not count, `byWall` turns negative
        // and the cycle runs at once. If it is set back an hour, `byWall` grows to about 3900 s,
        // but the monotonic deadline still holds at 300 s.
        const Clock::Duration monotonicDeadline = clock->monotonicNow() + secondsDuration(interval);
        const Date wallDeadline = clock->now().addingSeconds(interval);
        if (manager) manager->m_nextScheduledCycle = wallDeadline;
        for (;;) {
            const Clock::Duration byWall = secondsDuration(wallDeadline.secondsSince(clock->now()));
            Clock::Duration remaining = std::min(monotonicDeadline - clock->monotonicNow(), byWall);
            // A share left by the last replay goes first, without the interval.
            if (SyncManager* sleeper = lock(self))
                if (const std::optional<Clock::Duration> share = sleeper->nextShareDueIn();
                    share && *share < remaining) {
                    // With 200 s left and a share due in 40 s the loop sleeps 40 s. The published
                    // time moves along and is never set before the present.
                    remaining = *share;
                    sleeper->m_nextScheduledCycle = clock->now().addingSeconds(
                        std::chrono::duration<double>(std::max(remaining, Clock::Duration::zero())).count());
                }
            if (remaining <= Clock::Duration::zero()) break;
            // Each sleep has its own token, so systemDidWake can end the sleep without stopping
            // the loop. The link carries a stop of the loop into the sleep.
            const CancellationToken sleepToken = CancellationToken::create();
            const quint64 link = cancellation.onCancel([sleepToken] { sleepToken.cancel(); });
            if (SyncManager* sleeper = lock(self)) sleeper->m_loopSleep = sleepToken;
            try {
                auto sleep = clock->sleep(remaining, sleepToken);
                co_await std::move(sleep);
            } catch (const CancelledError&) {
                // stopped, or woken for a re-check
            }
            // Without this the loop's long-lived token would gather one handler per sleep. The
            // check after it tells a stop from a wake: a stop returns, a wake goes round and
            // measures again.
            cancellation.removeHandler(link);
            if (cancellation.isCancelled()) co_return;
        }
        if (SyncManager* due = lock(self)) {
            // No time is announced while the cycle runs; the next round sets a new one.
            due->m_nextScheduledCycle.reset();
            auto cycle = due->runSyncCycle(SyncCycleTrigger::scheduled, cancellation);
            co_await std::move(cycle);
        }
    }
}

// ---- Requests ----

QCoro::Task<void> SyncManager::requestSync() {
    auto cycle = runSyncCycle(SyncCycleTrigger::scheduled);
    co_await std::move(cycle);
}

QCoro::Task<void> SyncManager::forceSync() {
    auto cycle = runSyncCycle(SyncCycleTrigger::manual);
    co_await std::move(cycle);
}

// Differs from requestSync by moving the waiver mark first, and from forceSync by using the
// scheduled trigger, which respects a rate-limit pause.
QCoro::Task<void> SyncManager::requestRefresh() {
    if (m_repository) m_backOffWaivedThrough = m_clock->now();
    auto cycle = runSyncCycle(SyncCycleTrigger::scheduled);
    co_await std::move(cycle);
}

QCoro::Task<void> SyncManager::requestPushSync() {
    if (m_pushSyncDebounceTask) {
        // A push that arrives during the debounce is covered by the cycle still to come and does
        // not lengthen the delay. Once that cycle has started it may have missed the change, so a
        // rerun is noted. Either way the caller waits for the existing task.
        if (m_pushSyncHasStarted) setPendingPushSyncRerun(true);
        auto joined = waitFor(m_pushSyncDebounceTask);
        co_await std::move(joined);
        co_return;
    }
    ++m_pushSyncTaskGeneration;  // wraps
    Q_EMIT pushSyncTaskGenerationChanged();
    // The number marks the state this task may clean up. If it is cancelled and another push
    // starts a new task, the numbers differ and the old task leaves the new one's fields alone.
    const quint64 generation = m_pushSyncTaskGeneration;
    auto task = std::make_shared<TaskHandle>();
    setPushSyncDebounceTask(task);
    const Weak self = m_self;
    const auto clock = m_clock;
    QTimer::singleShot(0, this,
                       [self, task, generation, clock] { runPushTask(self, task, generation, clock); });
    auto own = waitFor(task);
    co_await std::move(own);
}

void SyncManager::cancelPendingPushSync() {
    if (!m_pushSyncDebounceTask) return;
    // The local copy keeps the task alive while the members are cleared. They are cleared before
    // the cancel, so anything it resumes sees no push pending, and a new request starts its own
    // task instead of joining this one.
    const auto task = m_pushSyncDebounceTask;
    setPushSyncHasStarted(false);
    setPushSyncDebounceTask(nullptr);
    task->cancellation.cancel();
}

QCoro::Task<void> SyncManager::runPushTask(Weak self, std::shared_ptr<TaskHandle> task, quint64 generation,
                                           std::shared_ptr<Clock> clock) {
    struct Finish {
        std::shared_ptr<TaskHandle> task;
        ~Finish() { task->finish(); }
    } finish{task};
    bool slept = false;
    if (lock(self)) {
        try {
            auto sleep = clock->sleep(kPushSyncDebounceDuration, task->cancellation);
            co_await std::move(sleep);
            slept = true;
        } catch (const CancelledError&) {
        }
    }
    if (slept) {
        SyncManager* manager = lock(self);
        // The sleep can end normally just as things change, so the generation and the token are
        // checked again before any work starts.
        if (manager && manager->m_pushSyncTaskGeneration == generation && !task->cancellation.isCancelled()) {
            // Set before the cycle begins, since from here on a further push needs a rerun.
            manager->setPushSyncHasStarted(true);
            auto cycle = manager->runSyncCycle(SyncCycleTrigger::push, task->cancellation);
            co_await std::move(cycle);
        }
    }
    // A newer generation's state is left alone.
    if (SyncManager* manager = lock(self); manager && manager->m_pushSyncTaskGeneration == generation) {
        manager->setPushSyncHasStarted(false);
        manager->setPushSyncDebounceTask(nullptr);
    }
}

QCoro::Task<void> SyncManager::waitFor(std::shared_ptr<TaskHandle> task) {
    // A cancelled loop or push task ends this wait just as a completed one does, because its guard
    // calls finish() in both cases.
    OneShotCompletion::Awaiter end{task};
    co_await end;
}

// ---- Rules ----

bool SyncManager::isRateLimit(const AppError& error) {
    if (error.kind() != AppError::Case::api) return false;
    // A 403 alone is a refused permission; only its message can make it a rate limit, whereas 429
    // always is one.
    return error.statusCode() == 429 ||
           (error.statusCode() == 403 && GoogleCalendarService::isRateLimitMessage(error.message()));
}

// One rate-limit error only raises the count to 1. The second in a row makes it 2 and starts the
// pause, and each further one moves the end of the pause to a full length from now. Any other
// error resets the count but leaves a running pause in place.
void SyncManager::applyRateLimitRule(const AppError& error) {
    if (isRateLimit(error)) {
        setConsecutiveRateLimitFails(m_consecutiveRateLimitFails + 1);
        if (m_consecutiveRateLimitFails >= 2)
            setRateLimitedUntil(m_clock->now().addingSeconds(static_cast<double>(kRateLimitPause.count())));
        return;
    }
    if (m_consecutiveRateLimitFails != 0) setConsecutiveRateLimitFails(0);
}

// The API statuses are tested from specific to general: 503 gives "server", while 400 matches none
// of them and falls through to "api".
QString SyncManager::errorKind(const std::exception& error) {
    if (const auto* app = dynamic_cast<const AppError*>(&error)) {
        switch (app->kind()) {
            case AppError::Case::network:
                return networkKind(app->networkFailure().code);
            case AppError::Case::api: {
                const qint64 status = app->statusCode();
                if (status == 401) return QStringLiteral("auth");
                if (status == 403)
                    return GoogleCalendarService::isRateLimitMessage(app->message())
                               ? QStringLiteral("rate_limited")
                               : QStringLiteral("permission");
                if (status == 404 || status == 410) return QStringLiteral("not_found");
                if (status == 429) return QStringLiteral("rate_limited");
                if (status >= 500 && status <= 599) return QStringLiteral("server");
                return QStringLiteral("api");
            }
            case AppError::Case::authentication:
                return app->message().toLower().contains(QStringLiteral("keychain"))
                           ? QStringLiteral("keychain")
                           : QStringLiteral("auth");
            case AppError::Case::sync:
                return QStringLiteral("sync");
            case AppError::Case::parsing:
                return QStringLiteral("decode");
            case AppError::Case::unknown:
                // The wrapped exception goes through the other overload and back into this one, so
                // an unknown error around a transport timeout is reported as "timeout".
                return app->wrapped() ? errorKind(app->wrapped()) : QStringLiteral("unknown");
        }
    }
    if (const auto* transport = dynamic_cast<const HttpTransportError*>(&error)) {
        switch (transport->kind()) {
            case HttpTransportError::Kind::NotConnected:
                return QStringLiteral("offline");
            case HttpTransportError::Kind::TimedOut:
                return QStringLiteral("timeout");
            case HttpTransportError::Kind::Cancelled:
                return QStringLiteral("cancelled");
            default:
                return QStringLiteral("network");
        }
    }
    return QStringLiteral("unknown");
}

QString SyncManager::errorKind(std::exception_ptr error) {
    if (!error) return QStringLiteral("unknown");
    try {
        // An exception_ptr cannot be inspected directly; rethrowing it gives the handlers a typed
        // reference. The last handler takes exceptions not derived from std::exception.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return errorKind(e);
    } catch (...) {
        return QStringLiteral("unknown");
    }
}

bool SyncManager::isTransientKind(const QString& kind) {
    // "network" is also what unlisted network codes map to, so those count as transient, while
    // "server" and "rate_limited" do not.
    return kind == QLatin1String("timeout") || kind == QLatin1String("network") ||
           kind == QLatin1String("offline");
}

bool SyncManager::waitsForConnection(std::exception_ptr error) {
    // Null is ruled out first, and a cancelled request is not one that a returning connection
    // should revive.
    return error && !isCancellation(error) && isTransientKind(errorKind(error));
}

// A cancellation arrives in three forms: the coroutine's own CancelledError, a transport error of
// kind Cancelled, and an AppError carrying network code -999. Null and everything else give false.
bool SyncManager::isCancellation(std::exception_ptr error) {
    if (!error) return false;
    try {
        std::rethrow_exception(error);
    } catch (const CancelledError&) {
        return true;
    } catch (const HttpTransportError& transport) {
        return transport.kind() == HttpTransportError::Kind::Cancelled;
    } catch (const AppError& app) {
        return app.kind() == AppError::Case::network && app.networkFailure().code == kCancelled;
    } catch (...) {
        return false;
    }
}

}  // namespace orvu
