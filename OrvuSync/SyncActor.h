#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QHash>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <atomic>
#include <exception>
#include <memory>
#include <type_traits>

#include "OrvuCore/GoogleWire/GoogleCalendar.h"
#include "OrvuCore/GoogleWire/GoogleEvent.h"
#include "OrvuFoundation/Async/CancellationToken.h"
#include "OrvuFoundation/Async/SerialQueue.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/AccountLocalDataRemovalSummary.h"
#include "OrvuSync/CalendarFetchResult.h"
#include "OrvuSync/CalendarSyncCheckpointSnapshot.h"
#include "OrvuSync/LocalEventCacheRemovalSummary.h"
#include "OrvuSync/StoreJobRunner.h"
#include "OrvuSync/SupersededEventCopies.h"
#include "OrvuSync/SyncDiagnosticsRow.h"

namespace orvu {

class Clock;
class EventMergeEngine;
class ModelContainer;
class UserDefaults;

// The one background writer of a store container: a serial queue labelled
// "app.quillet.orvu.SyncActor" with one model context that lives on the
// queue's worker thread. Every store write of the sync engine runs there, one
// job at a time; only plain values cross in and out, never records.
//
// perform(fn) runs fn(ModelContext&) as one job and hands back its result on
// the caller's thread (which runs a Qt event loop). When fn throws, the
// context is rolled back before the error reaches the caller, so nothing of a
// failed job is written by a later save. A job runs to its end; operations
// that give way to other callers (a long merge) do so by ending one job and
// starting the next, between calendars, never inside one.
//
//   const auto ids = co_await actor.perform([](ModelContext& context) { return ...; });
class SyncActor : public StoreJobRunner {
public:
    static constexpr const char* kQueueLabel = "app.quillet.orvu.SyncActor";

    // `clock` gives every "now" of the actor's operations; `defaults` holds
    // the tombstones and the older per-calendar preferences.
    SyncActor(std::shared_ptr<ModelContainer> modelContainer, std::shared_ptr<Clock> clock,
              std::shared_ptr<UserDefaults> defaults);
    // Finishes the jobs already queued.
    ~SyncActor() override;
    SyncActor(const SyncActor&) = delete;
    SyncActor& operator=(const SyncActor&) = delete;

    const std::shared_ptr<ModelContainer>& modelContainer() const { return m_state->container; }
    const std::shared_ptr<Clock>& clock() const { return m_state->clock; }
    const std::shared_ptr<UserDefaults>& defaults() const { return m_state->defaults; }
    // The copies the writes to this container's events replaced; its merges
    // keep a row rather than take one of them back.
    const std::shared_ptr<SupersededEventCopies>& supersededCopies() const { return m_state->superseded; }
    bool isCurrentThread() const { return m_queue.isCurrentThread(); }

    template <typename Fn>
    auto perform(Fn fn) -> QCoro::Task<std::invoke_result_t<Fn&, ModelContext&>> {
        using Result = std::invoke_result_t<Fn&, ModelContext&>;
        m_state->callsInFlight.fetch_add(1);
        auto job = m_queue.run(inContext(m_state, std::move(fn)));
        return counted<Result>(m_state, std::move(job));
    }
    // perform() whose wait ends at once with CancelledError when
    // `cancellation` is or becomes cancelled (SerialQueue::run): a job not
    // started by then is skipped, one already running finishes (and saves
    // what it saves) on the worker, its result dropped. For callers that may
    // go away while they wait, also after their event loop has ended.
    template <typename Fn>
    auto perform(Fn fn, CancellationToken cancellation)
        -> QCoro::Task<std::invoke_result_t<Fn&, ModelContext&>> {
        using Result = std::invoke_result_t<Fn&, ModelContext&>;
        m_state->callsInFlight.fetch_add(1);
        auto job = m_queue.run(inContext(m_state, std::move(fn)), std::move(cancellation));
        return counted<Result>(m_state, std::move(job));
    }

    // Calls made and not yet resumed in their caller: zero means the actor
    // has nothing queued, running, or on its way back. Any thread.
    int callsInFlight() const { return m_state->callsInFlight.load(); }

    // The store-job runner of the tasks sync: a job with no result.
    QCoro::Task<void> runJob(std::function<void(ModelContext&)> job) override;

    // For tests: called inside every chunk transaction of every event merge,
    // after the chunk's reads and before its writes, on the worker.
    void setMergeHookForTesting(std::function<void()> hook);

    // The calendar's checkpoint as a value (made and saved when missing),
    // with its stored event count.
    QCoro::Task<CalendarSyncCheckpointSnapshot> checkpointSnapshot(QString calendarID, QString accountEmail);
    // Clears one checkpoint (its wait ends with `cancellation`, as
    // perform(fn, cancellation)); those of a calendar id in every account;
    // those of an account.
    QCoro::Task<void> resetCheckpoint(QString calendarID, QString accountEmail,
                                      CancellationToken cancellation = {});
    QCoro::Task<void> resetCheckpoints(QString calendarID);
    QCoro::Task<void> resetCheckpointsOfAccount(QString accountEmail);

    // ---- Calendars and accounts ----
    // Google ids of the account's visible calendars whose events are shown.
    QCoro::Task<QStringList> calendarIDs(QString accountEmail);
    // Merges a fetched calendar list: pending renames (Google id -> name)
    // replace fetched names, pending creations stay although missing. A list
    // that is not complete (cut short) removes no calendar.
    QCoro::Task<void> applyCalendarList(QList<GoogleCalendar> calendars, QString accountEmail,
                                        QHash<QString, QString> pendingRenames,
                                        QSet<QString> pendingCreations, bool isComplete = true);
    QCoro::Task<void> insertCalendar(QString calendarID, QString name, QString colorHex,
                                     QString accountEmail);
    QCoro::Task<void> deleteCalendar(QString calendarID, QString accountEmail);
    QCoro::Task<void> setShowEvents(QString calendarID, QString accountEmail, bool showEvents);
    // Its wait ends with `cancellation` (perform(fn, cancellation)).
    QCoro::Task<AccountLocalDataRemovalSummary> removeLocalData(QString accountEmail,
                                                                CancellationToken cancellation = {});
    QCoro::Task<LocalEventCacheRemovalSummary> removeLocalEventCache(bool preservingPendingChanges,
                                                                     QStringList eventIDsToKeep);
    QCoro::Task<QList<SyncDiagnosticsRow>> diagnosticsRows(QString accountEmail,
                                                           QSet<QString> connectedAccounts);

    // ---- Event merges ----
    // A sync pass's results of one account, one calendar per job (other
    // callers may run between two calendars, never inside one).
    QCoro::Task<void> applyEventsWindow(QList<CalendarFetchResult> results, QString accountEmail);
    // One calendar's full default window; its change page; a page of its
    // history over [from, to]; a date range [from, to] (the ids merged).
    QCoro::Task<void> applyCalendarWindow(QList<GoogleEvent> events, std::optional<QString> nextSyncToken,
                                          QString calendarID, QString accountEmail, bool syncTokenReset);
    QCoro::Task<void> applyCalendarChanges(QList<GoogleEvent> events, std::optional<QString> nextSyncToken,
                                           QString calendarID, QString accountEmail);
    QCoro::Task<void> applyEventChanges(QList<GoogleEvent> events, QString calendarID, QString accountEmail,
                                        Date from, Date to);
    QCoro::Task<QSet<QString>> applyDateRangeFetch(QList<GoogleEvent> events, QString calendarID,
                                                   QString accountEmail, Date from, Date to);
    // A listing cut short (EventMergeEngine::applyCutListing).
    QCoro::Task<QSet<QString>> applyCutListing(QList<GoogleEvent> events, QString calendarID,
                                               QString accountEmail);
    QCoro::Task<void> markFullHistoryLoaded(QString calendarID, QString accountEmail);

private:
    // perform() with a merge engine over the actor's context.
    template <typename Fn>
    auto performMerge(Fn fn) -> QCoro::Task<std::invoke_result_t<Fn&, EventMergeEngine&>>;

    struct State {
        std::shared_ptr<ModelContainer> container;
        std::shared_ptr<Clock> clock;
        std::shared_ptr<UserDefaults> defaults;
        std::shared_ptr<SupersededEventCopies> superseded = std::make_shared<SupersededEventCopies>();
        std::unique_ptr<ModelContext> ownContext;  // made and destroyed on the worker
        std::atomic<int> callsInFlight{0};
        std::function<void()> mergeHook;  // read and written on the worker only
        ModelContext& context();
    };

    // fn over the actor's context, which a throwing fn rolls back. The job
    // that leaves the actor with no other call trims the context's page
    // cache: the pass is over until the next call.
    template <typename Fn>
    static auto inContext(std::shared_ptr<State> state, Fn fn) {
        return [state = std::move(state), fn = std::move(fn)]() mutable {
            ModelContext& context = state->context();
            context.processPendingChanges();
            struct TrimWhenIdle {
                const State& state;
                ModelContext& context;
                ~TrimWhenIdle() {
                    if (state.callsInFlight.load() <= 1) context.trimPageCache();
                }
            } trimWhenIdle{*state, context};
            try {
                return fn(context);
            } catch (...) {
                context.rollback();
                throw;
            }
        };
    }
    // Counts a call as in flight until its caller resumes.
    template <typename Result>
    static QCoro::Task<Result> counted(std::shared_ptr<State> state, QCoro::Task<Result> job) {
        struct Release {
            State& state;
            ~Release() { state.callsInFlight.fetch_sub(1); }
        } release{*state};
        co_return co_await std::move(job);
    }
    std::shared_ptr<State> m_state;
    SerialQueue m_queue;
};

}  // namespace orvu
