#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

#include "OrvuCore/Preferences/AppError.h"
#include "OrvuFoundation/Async/CancellationToken.h"
#include "OrvuFoundation/Time/Date.h"
#include "OrvuSync/SyncCycleTrigger.h"
#include "OrvuSync/SyncDiagnosticsRow.h"

namespace orvu {

class CalendarRepository;
class Clock;
struct OneShotCompletion;
class NetworkMonitor;
struct CalendarRepositorySyncSummary;
class SyncDelegate;
class UserDefaults;

// Where the sync manager's collaborators come from; an absent one takes its
// process default (the system clock, the standard defaults, the shared
// network monitor's connected flag). `network`, when given, is the monitor
// whose return to a connection sends the queued changes (and, without
// `connectivity`, whose flag is the connectivity); the process default
// (neither given) is the shared monitor for both. It must outlive the manager.
struct SyncManagerEnvironment {
    std::shared_ptr<Clock> clock;
    std::shared_ptr<UserDefaults> defaults;
    std::function<bool()> connectivity;
    NetworkMonitor* network = nullptr;
};

// Decides when the application talks to Google: the periodic loop, ordinary,
// manual and push-triggered requests, one cycle at a time. Work asked for
// while the manager is busy is remembered (one push rerun, one waiting date)
// and run afterwards; repeated rate limits pause scheduled work for a minute.
//
// Lives on the main thread; every member is called there. Its state is
// observed through the change signals: each fires on every write of its
// property (a reset of the rate-limit count that is already 0 is no write).
// Failures never reach callers: they end in lastSyncError(). The manager
// holds the attached repository strongly and the delegate weakly; the tasks
// it starts (loop, push debounce, deferred-work runner) hold it weakly, and
// destroying it cancels them. Every wait is on the injected Clock.
//
//   SyncManager manager;
//   manager.setSyncDelegate(delegate);
//   manager.attach(repository);
//   manager.startSyncLoop(false);
class SyncManager : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isSyncing READ isSyncing NOTIFY isSyncingChanged)
    Q_PROPERTY(bool isLoadingHistory READ isLoadingHistory NOTIFY isLoadingHistoryChanged)
    Q_PROPERTY(bool pushActive READ pushActive WRITE setPushActive NOTIFY pushActiveChanged)
    Q_PROPERTY(bool pendingPushSyncRerun READ pendingPushSyncRerun NOTIFY pendingPushSyncRerunChanged)
    Q_PROPERTY(bool isSyncingDateRange READ isSyncingDateRange NOTIFY isSyncingDateRangeChanged)
    Q_PROPERTY(bool pushSyncHasStarted READ pushSyncHasStarted NOTIFY pushSyncHasStartedChanged)
    Q_PROPERTY(
        quint64 pushSyncTaskGeneration READ pushSyncTaskGeneration NOTIFY pushSyncTaskGenerationChanged)
    Q_PROPERTY(
        int consecutiveRateLimitFails READ consecutiveRateLimitFails NOTIFY consecutiveRateLimitFailsChanged)

public:
    using Environment = SyncManagerEnvironment;

    static constexpr std::chrono::seconds kPushSyncDebounceDuration{2};
    static constexpr std::chrono::seconds kRateLimitPause{60};
    // A cycle's replay sends at most this many queued changes before it
    // fetches, and so does each pass of the repository's drain: a large
    // queue (an import) goes out a share at a time, with the rest of the
    // account's sync between two shares, and never holds a fetch for long.
    static constexpr size_t kReplaySendsPerCycle = 100;
    static constexpr std::chrono::seconds kCalendarFetchDeadline{90};
    static constexpr double kIntervalWithoutManagerSeconds = 300.0;
    static constexpr const char* kSyncIntervalMinutesKey = "syncIntervalMinutes";
    static constexpr const char* kPartialRateLimitMessage = "Partial calendar sync was rate limited";

    explicit SyncManager(Environment environment = {}, QObject* parent = nullptr);
    ~SyncManager() override;

    // ---- Observed state ----
    bool isSyncing() const { return m_isSyncing; }
    bool isLoadingHistory() const { return m_isLoadingHistory; }
    const std::optional<AppError>& lastSyncError() const { return m_lastSyncError; }
    std::optional<Date> lastSyncDate() const { return m_lastSyncDate; }
    std::optional<Date> lastSuccessfulSyncDate() const { return m_lastSuccessfulSyncDate; }
    bool pushActive() const { return m_pushActive; }
    // Written by the push-channel service; the loop reads it before each sleep.
    void setPushActive(bool active);
    std::optional<Date> rateLimitedUntil() const { return m_rateLimitedUntil; }
    const std::shared_ptr<CalendarRepository>& repository() const { return m_repository; }
    bool isLooping() const { return m_syncTask != nullptr; }
    std::shared_ptr<SyncDelegate> syncDelegate() const { return m_syncDelegate.lock(); }
    // Kept weakly; handed to the repository by attach(), not here.
    void setSyncDelegate(std::weak_ptr<SyncDelegate> delegate);
    bool pendingPushSyncRerun() const { return m_pendingPushSyncRerun; }
    bool isSyncingDateRange() const { return m_isSyncingDateRange; }
    bool hasPushSyncDebounceTask() const { return m_pushSyncDebounceTask != nullptr; }
    quint64 pushSyncTaskGeneration() const { return m_pushSyncTaskGeneration; }
    bool pushSyncHasStarted() const { return m_pushSyncHasStarted; }
    int consecutiveRateLimitFails() const { return m_consecutiveRateLimitFails; }
    // Not observed.
    std::optional<Date> pendingDateSyncRequest() const { return m_pendingDateSyncRequest; }
    bool hasDeferredReplayTask() const { return m_deferredReplayTask != nullptr; }
    // The wall time at which the sleeping loop runs its next cycle; none
    // while no loop sleeps.
    std::optional<Date> nextScheduledCycle() const { return m_nextScheduledCycle; }

    bool isBusy() const { return m_isSyncing || m_isLoadingHistory || m_isSyncingDateRange; }
    bool hasRepository() const { return m_repository != nullptr; }
    bool hasAccounts() const;
    bool hasDeferredWork() const { return m_pendingPushSyncRerun || m_pendingDateSyncRequest.has_value(); }

    // ---- Configuration ----
    // Keeps the repository (none detaches) and gives it the current delegate.
    // The changes an earlier run left on their way are released to the queue
    // at once, and the cycles over a repository send every change queued
    // before it was attached, those in their back-off too, share after share:
    // a launch sends what an earlier run left queued.
    // The repository's drain runs its shares as this manager's cycles
    // (CalendarRepository::replayShareInCycle) until it is detached.
    void attach(std::shared_ptr<CalendarRepository> repository);

    // ---- The loop ----
    // Starts the loop unless one runs: a first cycle (`manual` when forced,
    // else `scheduled`), then a `scheduled` cycle after every interval. While
    // the last cycle's replay (the loop's own or any other) stopped at its
    // share with due changes left, the next cycle runs as soon as the manager
    // is idle (once a rate-limit pause is over), so a long queue goes out a
    // share at a time with the account's sync between two shares, whoever
    // queued it and whenever; offline, or with nothing left, the loop waits
    // its interval.
    void startSyncLoop(bool forceFirstCycle);
    // Cancels the loop (its sleep ends at once; a cycle it is in stops at its
    // next cancellation check).
    void stopSyncLoop();
    void restartSyncLoop();
    // The loop interval in seconds: intervalMinutes() of "syncIntervalMinutes",
    // at least 30 minutes while push is active.
    static double syncInterval(bool pushActive, const UserDefaults& defaults);
    // The minutes between cycles that a stored "syncIntervalMinutes" gives:
    // unset or 0 is 5, a negative value 1, any other value itself. The
    // settings show the interval through it, so they name what the loop waits.
    static qint64 intervalMinutes(qint64 stored);

    // ---- Requests; each returns when the cycle it ran or joined ends ----
    QCoro::Task<void> requestSync();
    // A `manual` cycle. Like every refresh the user asks for (requestRefresh()),
    // it sends every queued change now, those in their back-off too.
    QCoro::Task<void> forceSync();
    // The refresh the user asks for from the calendar (its key): a
    // `scheduled` cycle that sends every queued change now, back-off or not,
    // share after share.
    QCoro::Task<void> requestRefresh();
    // Waits kPushSyncDebounceDuration for more pushes, then runs one `push`
    // cycle. A push during the wait joins it; one after its cycle began is
    // remembered for one rerun.
    QCoro::Task<void> requestPushSync();
    // Drops the push-triggered sync, for when push channels go away: a
    // waiting one never runs its cycle, a running one stops at its next
    // cancellation check. Its callers return; the next push starts afresh.
    void cancelPendingPushSync();

    // ---- Rules ----
    // A 429, or a 403 with a rate-limit message, counts; the second in a row
    // pauses scheduled cycles for kRateLimitPause. Any other error resets the
    // count and leaves a pause alone.
    void applyRateLimitRule(const AppError& error);
    static bool isRateLimit(const AppError& error);
    // The short kind of any error: "offline", "timeout", "cancelled",
    // "network", "auth", "permission", "not_found", "rate_limited", "server",
    // "api", "keychain", "sync", "decode" or "unknown".
    static QString errorKind(std::exception_ptr error);
    static QString errorKind(const std::exception& error);
    static bool isTransientKind(const QString& kind);
    // A cancelled task or a network request cancelled underway.
    static bool isCancellation(std::exception_ptr error);
    // Google could not be reached (no network, a timeout, a broken
    // connection), cancellations aside: a change that failed so stays stored
    // and queued and goes out on its own when the connection is back, so the
    // user is not told of a failure (the offline banner says changes wait).
    static bool waitsForConnection(std::exception_ptr error);

    // ---- The cycle and the work that follows it ----
    // One cycle: replay queued changes, fetch calendars and events, sync
    // tasks, seed preferences, refresh the views, record the outcome and tell
    // the delegate. Returns at once, with nothing started, when busy (a push
    // trigger then leaves a rerun), paused (unless `manual`) or offline
    // (lastSyncError says so). Never throws. `cancellation` is the caller's
    // task: the fetch stops with it and the cycle ends without an error.
    QCoro::Task<void> runSyncCycle(SyncCycleTrigger trigger, CancellationToken cancellation = {});
    // Ends a started cycle: not syncing, the delegate told, deferred work drained.
    void finishCycle(bool keepPendingRerun);
    // Drops a waiting push rerun unless kept, then starts the deferred-work
    // runner when work waits, none runs and the manager is idle. Every
    // operation that makes the manager busy calls it when it ends.
    void drainDeferredWork(bool keepPendingRerun);
    // The runner's body: the push rerun first, then a waiting date, each
    // awaited, until nothing waits or the manager is busy.
    QCoro::Task<void> runDeferredWork();

    // ---- Extension points of the operations that share this state ----
    // The data-maintenance operations (resync, cache rebuild, history loads,
    // sync now) refuse while isBusy(), mark their history load with
    // setIsLoadingHistory(), start and finish the delegate like a cycle and
    // end with drainDeferredWork(). The on-demand date sync marks itself with
    // setIsSyncingDateRange(), leaves a date asked while busy in
    // setPendingDateSyncRequest() (the later one wins) and installs itself as
    // dateSyncRunner, through which the deferred-work runner runs that date.
    void setIsLoadingHistory(bool loading);
    void setIsSyncingDateRange(bool syncing);
    void setPendingDateSyncRequest(std::optional<Date> date);
    // Unset: a waiting date is dropped when its turn comes.
    std::function<QCoro::Task<void>(Date)> dateSyncRunner;

    // ---- Data maintenance and the on-demand date sync ----
    // The settings' repairs. Each first checks that it may run and throws
    // DataMaintenanceSyncError, before changing anything, when the manager
    // is busy, has no repository, no account or no network (in that order);
    // then it reports progress (a fraction of 0...1) to the optional
    // callback, keeps the observed state in step and throws what failed as
    // an AppError, which the three besides syncNow() also leave in
    // lastSyncError(). None of them runs alongside a cycle or another of
    // them; each ends by draining deferred work.
    using MaintenanceProgress = std::function<void(double fraction)>;
    static constexpr const char* kForcedRefreshStampPrefix = "ensureDateSynced.lastForcedRefresh.";
    static constexpr double kForcedRefreshSpacingSeconds = 30.0;
    static constexpr int kEmptinessWindowDays = 14;

    // A `manual` cycle; throws its error, or notConfigured when no sync has
    // ever succeeded.
    QCoro::Task<void> syncNow(MaintenanceProgress progress = {});
    // Loads the history of every visible calendar again.
    QCoro::Task<void> reloadEventHistory(MaintenanceProgress progress = {});
    // Forgets every calendar's cursor and fetches them all again; a calendar
    // that could not be refreshed fails the operation.
    QCoro::Task<void> forceResyncAllCalendars(MaintenanceProgress progress = {});
    // Throws the event cache away and fills it again, history included. The
    // queued changes are sent first, and the events of the ones still queued
    // stay with their rows, so no unsent edit is lost; a successful rebuild
    // ends a rate-limit pause.
    QCoro::Task<void> rebuildLocalCalendarCache(MaintenanceProgress progress = {});
    // The repository's diagnostics rows; none without a repository.
    QCoro::Task<QList<SyncDiagnosticsRow>> diagnosticsRows();
    // The attached repository, or the refusal of a maintenance operation.
    std::shared_ptr<CalendarRepository> checkDataMaintenanceAvailability() const;

    // Makes sure the store holds the events around `date`: every shown
    // calendar of every account whose fetched range does not hold the date
    // has the months around it fetched; one whose range holds it but that
    // has no event within kEmptinessWindowDays of it is fetched again, at
    // most once every kForcedRefreshSpacingSeconds (stamped in the defaults
    // under kForcedRefreshStampPrefix + its Google id). Asked while busy,
    // the date waits (a later one replaces it) and runs afterwards; offline
    // or without a repository nothing happens. Never throws: a calendar
    // that fails is logged and the next one is done.
    QCoro::Task<void> ensureDateSynced(Date date);

    // Tests only: when set and it returns an error, a cycle's calendar fetch
    // fails as a whole with that error instead of asking the repository,
    // whose own pass records such failures per calendar.
    std::function<std::exception_ptr()> calendarFetchFaultForTesting;

public Q_SLOTS:
    // The network came back (or went): on its return the next cycles send
    // every queued change, back-off or not, and one is asked for at once.
    void networkDidChange(bool connected);
    // The machine woke from a suspend. The monotonic clock the loop sleeps on
    // does not count time asleep, so the loop checks its next cycle against
    // wall time: a cycle that is due runs at once.
    void systemDidWake();

Q_SIGNALS:
    void isSyncingChanged();
    void isLoadingHistoryChanged();
    void lastSyncErrorChanged();
    void lastSyncDateChanged();
    void lastSuccessfulSyncDateChanged();
    void pushActiveChanged();
    void rateLimitedUntilChanged();
    void repositoryChanged();
    void syncTaskChanged();
    void syncDelegateChanged();
    void pendingPushSyncRerunChanged();
    void isSyncingDateRangeChanged();
    void pushSyncDebounceTaskChanged();
    void pushSyncTaskGenerationChanged();
    void pushSyncHasStartedChanged();
    void consecutiveRateLimitFailsChanged();

private:
    struct TaskHandle;
    using Weak = std::weak_ptr<SyncManager*>;
    static SyncManager* lock(const Weak& self);

    static QCoro::Task<void> runLoop(Weak self, std::shared_ptr<TaskHandle> task, bool forceFirstCycle,
                                     std::shared_ptr<Clock> clock, std::shared_ptr<UserDefaults> defaults);
    static QCoro::Task<void> runPushTask(Weak self, std::shared_ptr<TaskHandle> task, quint64 generation,
                                         std::shared_ptr<Clock> clock);
    static QCoro::Task<void> runDeferredTask(Weak self, std::shared_ptr<TaskHandle> task);
    static QCoro::Task<void> waitFor(std::shared_ptr<TaskHandle> task);
    // A share of the repository's drain: after whatever keeps the manager
    // busy and any pause for Google's rate limit, one `scheduled` cycle,
    // whose replay sends at most kReplaySendsPerCycle and whose fetch
    // follows. True when that replay stopped at its share with due changes
    // left; false once none is left, or when no cycle could run (offline,
    // the manager gone), the loop's later cycles then sending the rest.
    static QCoro::Task<bool> runReplayShare(Weak self);
    // Lets a share waiting for the manager to be idle go on, when it is.
    void finishIdleWait();
    // When the loop's next cycle is due for a share the last replay left:
    // at once, or when a rate-limit pause ends; none while no share is left,
    // without a repository, while busy (the end of what keeps it busy wakes
    // the loop) or offline.
    std::optional<std::chrono::nanoseconds> nextShareDueIn() const;

    // The failure steps of a fetch that threw; whether a push rerun survives.
    bool recordFetchFailure(std::exception_ptr error);
    void recordFetchSummary(const CalendarRepositorySyncSummary& summary);

    void setIsSyncing(bool value);
    void setLastSyncError(std::optional<AppError> value);
    void setLastSyncDate(std::optional<Date> value);
    void setLastSuccessfulSyncDate(std::optional<Date> value);
    void setRateLimitedUntil(std::optional<Date> value);
    void setPendingPushSyncRerun(bool value);
    void setPushSyncHasStarted(bool value);
    void setConsecutiveRateLimitFails(int value);
    void setSyncTask(std::shared_ptr<TaskHandle> task);
    void setPushSyncDebounceTask(std::shared_ptr<TaskHandle> task);

    std::shared_ptr<SyncManager*> m_self;
    std::shared_ptr<Clock> m_clock;
    std::shared_ptr<UserDefaults> m_defaults;
    std::function<bool()> m_connectivity;

    bool m_isSyncing = false;
    bool m_isLoadingHistory = false;
    std::optional<AppError> m_lastSyncError;
    std::optional<Date> m_lastSyncDate;
    std::optional<Date> m_lastSuccessfulSyncDate;
    bool m_pushActive = false;
    std::optional<Date> m_rateLimitedUntil;
    std::shared_ptr<CalendarRepository> m_repository;
    std::shared_ptr<TaskHandle> m_syncTask;
    std::weak_ptr<SyncDelegate> m_syncDelegate;
    bool m_pendingPushSyncRerun = false;
    std::optional<Date> m_pendingDateSyncRequest;
    std::shared_ptr<TaskHandle> m_deferredReplayTask;
    bool m_isSyncingDateRange = false;
    std::shared_ptr<TaskHandle> m_pushSyncDebounceTask;
    quint64 m_pushSyncTaskGeneration = 0;
    bool m_pushSyncHasStarted = false;
    int m_consecutiveRateLimitFails = 0;

    // Every change queued until this instant goes with the next replays,
    // back-off or not, share after share until a replay leaves none of them
    // (PendingChangeQueue::isSendable): set by a launch, the network's
    // return and a refresh the user asked for.
    std::optional<Date> m_backOffWaivedThrough;

    // The loop's current sleep, which a wake interrupts for a re-check.
    CancellationToken m_loopSleep;
    // The drain's share waiting for the manager to be idle.
    std::shared_ptr<OneShotCompletion> m_idle;
    // Whether the last cycle's replay stopped at its share with due changes
    // left; none from a cycle's start until its replay ended.
    std::optional<bool> m_replayLeftDue;
    // Cancelled when the manager goes: ends the waits of the drain's shares.
    CancellationToken m_ending = CancellationToken::create();
    std::optional<Date> m_nextScheduledCycle;

    // Data maintenance and the on-demand date sync.
    // Fetches the months around `date` of one calendar; false (logged) when that failed.
    static QCoro::Task<bool> syncDateWindow(std::shared_ptr<CalendarRepository> repository, Date date,
                                            QString accountEmail, QString calendarID,
                                            CancellationToken cancellation);
    bool looksEmptyAround(CalendarRepository& repository, const QString& calendarID, Date date) const;
    void reportProgress(const MaintenanceProgress& progress, double fraction) const;
};

}  // namespace orvu
