#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuSync/AccountDataRemoval.h"
#include "OrvuSync/CalendarListStore.h"
#include "OrvuSync/ConferenceLinkPattern.h"
#include "OrvuSync/EventMergeEngine.h"
#include "OrvuSync/LocalEventCacheRemoval.h"
#include "OrvuSync/SyncActor.h"
#include "OrvuSync/SyncDiagnosticsReader.h"

namespace orvu {

namespace {

// The meeting-link pattern of every merge; compiled once per process.
const ConferenceLinkPattern& meetingLinks() {
    static const ConferenceLinkPattern pattern;
    return pattern;
}

}  // namespace

template <typename Fn>
auto SyncActor::performMerge(Fn fn) -> QCoro::Task<std::invoke_result_t<Fn&, EventMergeEngine&>> {
    return perform([state = m_state, fn = std::move(fn)](ModelContext& context) mutable {
        EventMergeEngine engine(context, state->defaults, state->clock, meetingLinks());
        engine.setSupersededCopies(state->superseded);
        if (state->mergeHook) engine.setChunkReadHookForTesting(state->mergeHook);
        return fn(engine);
    });
}

QCoro::Task<QStringList> SyncActor::calendarIDs(QString accountEmail) {
    auto task = perform([accountEmail](ModelContext& context) {
        return CalendarListStore::calendarIDs(context, accountEmail);
    });
    co_return co_await std::move(task);
}

QCoro::Task<void> SyncActor::applyCalendarList(QList<GoogleCalendar> calendars, QString accountEmail,
                                               QHash<QString, QString> pendingRenames,
                                               QSet<QString> pendingCreations, bool isComplete) {
    auto task = perform([calendars, accountEmail, pendingRenames, pendingCreations, isComplete,
                         defaults = m_state->defaults](ModelContext& context) {
        CalendarListStore::applyCalendarList(context, calendars, accountEmail, pendingRenames,
                                             pendingCreations, *defaults, isComplete);
    });
    co_await std::move(task);
}

QCoro::Task<void> SyncActor::insertCalendar(QString calendarID, QString name, QString colorHex,
                                            QString accountEmail) {
    auto task = perform([calendarID, name, colorHex, accountEmail](ModelContext& context) {
        CalendarListStore::insertCalendar(context, calendarID, name, colorHex, accountEmail);
    });
    co_await std::move(task);
}

QCoro::Task<void> SyncActor::deleteCalendar(QString calendarID, QString accountEmail) {
    auto task = perform([calendarID, accountEmail, defaults = m_state->defaults](ModelContext& context) {
        CalendarListStore::deleteCalendar(context, calendarID, accountEmail, *defaults);
    });
    co_await std::move(task);
}

QCoro::Task<void> SyncActor::setShowEvents(QString calendarID, QString accountEmail, bool showEvents) {
    auto task = perform([calendarID, accountEmail, showEvents](ModelContext& context) {
        CalendarListStore::setShowEvents(context, calendarID, accountEmail, showEvents);
    });
    co_await std::move(task);
}

QCoro::Task<AccountLocalDataRemovalSummary> SyncActor::removeLocalData(QString accountEmail,
                                                                       CancellationToken cancellation) {
    auto task = perform(
        [accountEmail](ModelContext& context) {
            return AccountDataRemoval::removeLocalData(context, accountEmail);
        },
        std::move(cancellation));
    co_return co_await std::move(task);
}

QCoro::Task<LocalEventCacheRemovalSummary> SyncActor::removeLocalEventCache(bool preservingPendingChanges,
                                                                            QStringList eventIDsToKeep) {
    auto task = perform([preservingPendingChanges, eventIDsToKeep](ModelContext& context) {
        return LocalEventCacheRemoval::removeLocalEventCache(
            context,
            preservingPendingChanges ? LocalEventCacheRemoval::PendingChanges::keep
                                     : LocalEventCacheRemoval::PendingChanges::discard,
            eventIDsToKeep);
    });
    co_return co_await std::move(task);
}

QCoro::Task<QList<SyncDiagnosticsRow>> SyncActor::diagnosticsRows(QString accountEmail,
                                                                  QSet<QString> connectedAccounts) {
    auto task = perform([accountEmail, connectedAccounts](ModelContext& context) {
        return SyncDiagnosticsReader::rows(context, accountEmail, connectedAccounts);
    });
    co_return co_await std::move(task);
}

QCoro::Task<void> SyncActor::applyEventsWindow(QList<CalendarFetchResult> results, QString accountEmail) {
    // One job per calendar: other callers of the actor may run between two
    // calendars, never inside one.
    for (const CalendarFetchResult& result : results) {
        // A cut listing after a refused token: the token is dropped all the same.
        if (result.isCut && result.syncTokenReset) {
            auto reset = resetCheckpoint(result.calendarID, accountEmail);
            co_await std::move(reset);
        }
        auto task = performMerge([result, accountEmail](EventMergeEngine& engine) {
            const QList<GoogleEvent> events = result.response.items.value_or(QList<GoogleEvent>{});
            if (result.isCut)
                engine.applyCutListing(events, result.calendarID, accountEmail);
            else if (result.isIncremental)
                engine.applyChangePage(events, result.response.nextSyncToken, result.calendarID,
                                       accountEmail);
            else
                engine.applyFullEventList(events, result.response.nextSyncToken, result.calendarID,
                                          accountEmail, result.syncTokenReset);
            if (result.rangeExtension && result.rangeExtension->isCut)
                engine.applyCutListing(result.rangeExtension->events, result.calendarID, accountEmail);
            else if (result.rangeExtension)
                engine.applyDateRangeEvents(result.rangeExtension->events, result.calendarID, accountEmail,
                                            result.rangeExtension->from, result.rangeExtension->to);
        });
        co_await std::move(task);
    }
}

QCoro::Task<void> SyncActor::applyCalendarWindow(QList<GoogleEvent> events,
                                                 std::optional<QString> nextSyncToken, QString calendarID,
                                                 QString accountEmail, bool syncTokenReset) {
    auto task = performMerge(
        [events, nextSyncToken, calendarID, accountEmail, syncTokenReset](EventMergeEngine& engine) {
            engine.applyFullEventList(events, nextSyncToken, calendarID, accountEmail, syncTokenReset);
        });
    co_await std::move(task);
}

QCoro::Task<void> SyncActor::applyCalendarChanges(QList<GoogleEvent> events,
                                                  std::optional<QString> nextSyncToken, QString calendarID,
                                                  QString accountEmail) {
    auto task = performMerge([events, nextSyncToken, calendarID, accountEmail](EventMergeEngine& engine) {
        engine.applyChangePage(events, nextSyncToken, calendarID, accountEmail);
    });
    co_await std::move(task);
}

QCoro::Task<void> SyncActor::applyEventChanges(QList<GoogleEvent> events, QString calendarID,
                                               QString accountEmail, Date from, Date to) {
    auto task = performMerge([events, calendarID, accountEmail, from, to](EventMergeEngine& engine) {
        engine.applyHistoryEvents(events, calendarID, accountEmail, from, to);
        engine.markFullHistoryLoaded(calendarID, accountEmail);
    });
    co_await std::move(task);
}

QCoro::Task<QSet<QString>> SyncActor::applyDateRangeFetch(QList<GoogleEvent> events, QString calendarID,
                                                          QString accountEmail, Date from, Date to) {
    auto task = performMerge([events, calendarID, accountEmail, from, to](EventMergeEngine& engine) {
        return engine.applyDateRangeEvents(events, calendarID, accountEmail, from, to);
    });
    co_return co_await std::move(task);
}

QCoro::Task<QSet<QString>> SyncActor::applyCutListing(QList<GoogleEvent> events, QString calendarID,
                                                      QString accountEmail) {
    auto task = performMerge([events, calendarID, accountEmail](EventMergeEngine& engine) {
        return engine.applyCutListing(events, calendarID, accountEmail);
    });
    co_return co_await std::move(task);
}

QCoro::Task<void> SyncActor::markFullHistoryLoaded(QString calendarID, QString accountEmail) {
    auto task = performMerge([calendarID, accountEmail](EventMergeEngine& engine) {
        engine.markFullHistoryLoaded(calendarID, accountEmail);
    });
    co_await std::move(task);
}

}  // namespace orvu
