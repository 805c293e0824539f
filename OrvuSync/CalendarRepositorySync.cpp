/*
 * Brings Google calendars and their events into the local store through the sync actor. syncAll
 * takes the accounts in turn: it merges the calendar list, reads the checkpoints, runs a bounded
 * number of event fetches side by side under a deadline, then merges what arrived and records the
 * outcomes. The fetch tasks share a FetchGroup with the waiting coroutine and report into its
 * queue. A usable sync token leads to an incremental fetch, and a 410 answer falls back to the
 * whole window. Single-calendar sync, history loads, date ranges and cache removal go through the
 * same actor.
 */
#include <QtCore/QTimer>
#include <algorithm>
#include <coroutine>
#include <deque>
#include <variant>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Preferences/ColorPaletteCache.h"
#include "OrvuCore/Preferences/LogSummary.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/PendingSyncMutation.h"
#include "OrvuCore/Store/SyncRangeStore.h"
#include "OrvuCore/Store/SyncTokenStore.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Logging/Log.h"
#include "OrvuFoundation/Net/HttpTransport.h"
#include "OrvuFoundation/Text/Localization.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/AccountProvider.h"
#include "OrvuSync/CalendarRepository.h"
#include "OrvuSync/ClockDeadline.h"
#include "OrvuSync/SyncActor.h"

namespace orvu {

namespace {

const QLoggingCategory& lcSync() {
    return log::category("CalendarSync");
}

// The default window of a full fetch, from the clock's now in the user's
// calendar: 30 days back, 60 days ahead.
std::pair<Date, Date> defaultWindow(Date now) {
    // Counting in calendar days gives, for 31 March, a window from 1 March to 30 May. The fallback
    // for a date the calendar can't shift counts a day as 86400 seconds, which lands an hour off
    // when the clocks change in between.
    const GregorianCalendar calendar = GregorianCalendar::current();
    const Date from =
        calendar.adding(CalendarComponent::Day, -30, now).value_or(now.addingSeconds(-30 * 86400.0));
    const Date to =
        calendar.adding(CalendarComponent::Day, 60, now).value_or(now.addingSeconds(60 * 86400.0));
    return {from, to};
}

// An incremental fetch also reads the days past the stored range once
// today's window reaches a day or more beyond it: daily passes keep the whole
// window stored, and passes within a day add no request.
constexpr double kRangeExtensionThreshold = 86400.0;

// ---- The fetch group of one account ----

struct FetchFailure {
    // The id travels with the error because the tasks finish in no fixed order.
    QString calendarID;
    AppError error;
};
struct FetchEmpty {};
struct FetchDeadline {};
using FetchPhaseEvent = std::variant<CalendarFetchResult, FetchFailure, FetchEmpty, FetchDeadline>;

// Where the fetch tasks and the deadline report, and the group waits for the
// next report. Reports after the group has ended are dropped. The waiting
// coroutine is resumed through the event loop of the thread that made the
// group, never inside a reporter; the resume is dropped if the group goes
// first.
struct FetchGroup {
    // Holds reports that arrive while the coroutine is busy or already due to resume. They are
    // taken in order of arrival, so a result queued before the deadline's report still counts.
    std::deque<FetchPhaseEvent> events;
    // Non-null from the moment the consumer suspends until a report schedules its resume. There is
    // room for one waiter, so two coroutines must not await the same group.
    std::coroutine_handle<> waiter;
    bool ended = false;
    QObject resumer;

    void report(FetchPhaseEvent event) {
        if (ended) return;
        events.push_back(std::move(event));
        if (!waiter) return;
        // Clearing the waiter before the timer is set means a second report arriving before the
        // resume just joins the queue. Otherwise the same handle would be resumed twice, which is
        // undefined once the coroutine has moved on.
        const auto resume = std::exchange(waiter, nullptr);
        QTimer::singleShot(0, &resumer, [resume] { resume.resume(); });
    }
};

struct NextFetchEvent {
    std::shared_ptr<FetchGroup> group;
    // With a report already queued the coroutine must not suspend: report() schedules a resume
    // just when a waiter is set, so waiting over a filled queue could wait for a report that never
    // comes.
    bool await_ready() const noexcept { return !group->events.empty(); }
    void await_suspend(std::coroutine_handle<> handle) noexcept { group->waiter = handle; }
    FetchPhaseEvent await_resume() {
        // The queue can't be empty here: either await_ready saw an entry, or report() pushed one
        // before scheduling the resume, and the single consumer is the one that takes entries out.
        FetchPhaseEvent event = std::move(group->events.front());
        group->events.pop_front();
        return event;
    }
};

// What a pass records for a calendar whose listing was cut short at the
// client's caps: its events were merged, but none was removed.
AppError listingCutError() {
    return AppError::sync(
        QStringLiteral("Google's listing of the calendar did not end within the client's limits; "
                       "what it held was merged and nothing was removed"));
}

// Settled from the calendar's checkpoint before the fetch starts. No token means a full fetch, and
// then the extension stays empty, since the whole window is read anyway.
struct FetchPlan {
    QString calendarID;
    std::optional<QString> syncToken;
    // For an incremental fetch: the days past the stored range to read too.
    std::optional<std::pair<Date, Date>> extension;
};

// Nobody awaits this task, so it holds its parameters by value and turns its errors into reports.
// Each outcome ends in one report, because the loop in fetchCalendarEvents lowers its running
// count per report; a path without one would hold that loop until the deadline.
QCoro::Task<void> fetchOneCalendar(std::shared_ptr<GoogleCalendarService> service, FetchPlan plan,
                                   CancellationToken cancellation, std::shared_ptr<FetchGroup> group) {
    CalendarFetchResult result;
    result.calendarID = plan.calendarID;
    try {
        cancellation.throwIfCancelled();
        bool refetch = !plan.syncToken;
        if (plan.syncToken) {
            try {
                auto changes = service->fetchChangeListing(plan.calendarID, *plan.syncToken, cancellation);
                GoogleCalendarService::EventListing listing = co_await std::move(changes);
                result.response = std::move(listing.response);
                result.isCut = listing.isCut;
                // Set after the listing has arrived, so a refused token leaves it false: the
                // extension is then skipped and the pass counts the calendar as a full fetch.
                result.isIncremental = true;
            } catch (const AppError& error) {
                // 410, and 400 "Invalid sync token value." which the client
                // reports as 410: the token is gone, fetch the whole window.
                if (error.kind() != AppError::Case::api || error.statusCode() != 410) throw;
                refetch = true;
                result.syncTokenReset = true;
            }
            if (result.isIncremental && plan.extension) {
                // If this second request fails, the calendar fails as a whole: the changes already
                // read are dropped with the result, and their next token doesn't reach the merge.
                auto range = service->fetchEventListing(plan.calendarID, plan.extension->first,
                                                        plan.extension->second, cancellation);
                GoogleCalendarService::EventListing extension = co_await std::move(range);
                result.rangeExtension = CalendarFetchResult::RangeFetch{
                    plan.extension->first, plan.extension->second,
                    extension.response.items.value_or(QList<GoogleEvent>{}), extension.isCut};
            }
        }
        if (refetch) {
            auto window =
                service->fetchEventListing(plan.calendarID, std::nullopt, std::nullopt, cancellation);
            GoogleCalendarService::EventListing listing = co_await std::move(window);
            result.response = std::move(listing.response);
            result.isCut = listing.isCut;
        }
    } catch (...) {
        // A cancel lands here too and becomes a failure report, which report() drops if the group
        // has ended by then.
        group->report(FetchFailure{plan.calendarID, CalendarRepository::appError(std::current_exception())});
        co_return;
    }
    group->report(std::move(result));
}

// Both callers' snapshots date from before the fetch, so hadSyncToken and the stored count
// describe the state the pass started from. A null snapshot leaves those fields at their defaults.
CalendarSyncObservation observationOf(const QString& calendarID, CalendarSyncObservation::Outcome outcome,
                                      const CalendarSyncCheckpointSnapshot* snapshot) {
    CalendarSyncObservation observation;
    observation.calendarID = calendarID;
    observation.outcome = outcome;
    if (snapshot) {
        observation.hadSyncToken = snapshot->committedSyncToken.has_value();
        observation.fullHistoryLoadedAt = snapshot->fullHistoryLoadedAt;
        observation.lastSuccessfulSyncAt = snapshot->lastSuccessfulSyncAt;
        observation.storedEventCount = snapshot->storedEventCount;
        observation.didIgnoreUnseededToken = snapshot->hasUnseededToken();
    }
    return observation;
}

// One calendar's events from `from` to `to` under the load deadline.
QCoro::Task<GoogleCalendarService::EventListing> boundedListing(
    std::shared_ptr<GoogleCalendarService> service, std::shared_ptr<Clock> clock, QString calendarID,
    Date from, Date to, CancellationToken cancellation, QString what) {
    // The deadline is given the caller's token and the request gets the deadline's, so one token
    // serves the time limit and a cancel from outside. The object lives in the coroutine's frame
    // until the awaited fetch has ended.
    const ClockDeadline deadline(clock, CalendarRepository::kLoadDeadline, cancellation);
    try {
        auto fetch = service->fetchEventListing(calendarID, from, to, deadline.token());
        co_return co_await std::move(fetch);
    } catch (...) {
        // There is no value to return on this path, so rethrow has to leave by throwing.
        deadline.rethrow(std::current_exception(), what);
    }
}

}  // namespace

// Needs a non-null pointer, since rethrow_exception must have something to throw. An AppError
// comes back unchanged, so callers can still read its kind and status code; a transport error
// becomes a network error, and the rest gets a general text.
AppError CalendarRepository::appError(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const AppError& appError) {
        return appError;
    } catch (const HttpTransportError& transportError) {
        return AppError::network(transportError);
    } catch (...) {
        // Another error's own text (a path, a store's message) is for the
        // log, which its callers fill from the error itself.
        return AppError::sync(
            localized("OrvuSync", QStringLiteral("Orvu couldn't finish the sync on this computer.")));
    }
}

// ---- The pass ----

QCoro::Task<void> CalendarRepository::syncAll(std::chrono::seconds fetchDeadline,
                                              CancellationToken cancellation) {
    const QStringList accounts = m_accountProvider ? m_accountProvider->accounts() : QStringList{};
    CalendarRepositorySyncSummary summary;
    summary.accountCount = accounts.size();
    // The total stays unset until the first account's calendars are known. fetchCalendarEvents
    // then adds to it account by account, so it grows during the pass.
    setSyncProgress(CalendarSyncProgress{0, std::nullopt});
    if (accounts.isEmpty()) {
        // The guard below doesn't exist yet at this point, so the empty summary has to be stored
        // by hand.
        setLastSyncSummary(summary);
        co_return;
    }
    // Whatever way the pass ends, the summary so far is kept.
    struct KeepSummary {
        CalendarRepository* repository;
        CalendarRepositorySyncSummary* summary;
        // The summary is declared before the guard and so destroyed after it, which keeps this
        // pointer valid when the destructor runs.
        ~KeepSummary() { repository->setLastSyncSummary(*summary); }
    } keep{this, &summary};

    // One palette is saved for all accounts, read through the first one. A failed refresh is
    // logged and the pass goes on with the calendars, while a cancel is let through to end it.
    if (ColorPaletteCache::isStale(m_clock->now(), *m_defaults)) {
        try {
            auto service = calendarService(accounts.front());
            auto colors = service->fetchColors(cancellation);
            const GoogleColorsResponse palette = co_await std::move(colors);
            ColorPaletteCache::Snapshot snapshot;
            for (auto it = palette.calendar.cbegin(); it != palette.calendar.cend(); ++it)
                snapshot.calendar[it.key()] = {it.value().background, it.value().foreground};
            for (auto it = palette.event.cbegin(); it != palette.event.cend(); ++it)
                snapshot.event[it.key()] = {it.value().background, it.value().foreground};
            snapshot.fetchedAt = m_clock->now();
            ColorPaletteCache::save(snapshot, *m_defaults);
        } catch (const CancelledError&) {
            throw;
        } catch (const std::exception& error) {
            qCCritical(lcSync()) << "Calendar color palette refresh failed" << error.what();
        }
    }

    for (const QString& account : accounts) {
        cancellation.throwIfCancelled();
        // The failure is carried out of the handler because C++ forbids co_await inside a catch
        // block, and the handling below has to await the stored ids.
        std::exception_ptr listFailure;
        try {
            auto list = syncCalendarList(account, cancellation);
            co_await std::move(list);
        } catch (const CancelledError&) {
            throw;
        } catch (...) {
            listFailure = std::current_exception();
        }
        if (listFailure) {
            // A cancel may surface as another kind of error. Asking the token first keeps it from
            // being counted as a failed list.
            cancellation.throwIfCancelled();
            const AppError error = appError(listFailure);
            qCWarning(lcSync()).noquote()
                << "The calendar list of an account could not be refreshed:" << logSummary(error);
            // A failed list counts for the calendars the store holds of this account: with 5
            // stored the failed count rises by 5; with none, or when the ids can't be read, it
            // rises by 1. A single observation stands for them.
            qint64 shown = 1;
            try {
                auto ids = m_syncActor->calendarIDs(account);
                shown = std::max<qint64>(1, (co_await std::move(ids)).size());
            } catch (...) {
                shown = 1;
            }
            const CalendarSyncObservation observation = CalendarSyncObservation::calendarListFailure(error);
            summary.failedCalendarCount += shown;
            if (observation.isRateLimited) summary.rateLimitedCalendarCount += shown;
            summary.observations.append(observation);
            // The account's events are not fetched in this pass. That includes a cut list, for
            // which syncCalendarList throws after merging what it got.
            continue;
        }
        // Read after the list was merged, so that calendars it has just added are fetched in the
        // same pass.
        auto idsTask = m_syncActor->calendarIDs(account);
        const QStringList ids = co_await std::move(idsTask);
        auto fetch = fetchCalendarEvents(ids, account, fetchDeadline, &summary, cancellation);
        co_await std::move(fetch);
    }
}

QCoro::Task<void> CalendarRepository::syncCalendarList(QString accountEmail, CancellationToken cancellation) {
    // Renames Google accepted before the list is asked for: the list shows
    // Google's name of these calendars, whoever gave it, and it holds.
    QHash<QString, quint64> settledRenames;
    for (auto it = acceptedCalendarRenames.cbegin(); it != acceptedCalendarRenames.cend(); ++it) {
        const auto pending = pendingCalendarRenames.constFind(it.key());
        // The generation ties an acceptance to one rename. If a calendar was renamed with
        // generation 1, which Google accepted, and then again with generation 2, the accepted 1
        // doesn't match and the newer name stays pending.
        if (pending != pendingCalendarRenames.constEnd() && pending->accountEmail == accountEmail &&
            pending->generation == it.value())
            settledRenames.insert(it.key(), it.value());
    }
    const auto isSettled = [&settledRenames](const QString& key, quint64 generation) {
        const auto settled = settledRenames.constFind(key);
        return settled != settledRenames.constEnd() && *settled == generation;
    };
    auto service = calendarService(accountEmail);
    auto listTask = service->fetchCalendarListing(cancellation);
    const GoogleCalendarService::CalendarListing listing = co_await std::move(listTask);
    const QList<GoogleCalendar>& fetched = listing.calendars;
    cancellation.throwIfCancelled();
    if (listing.isCut)
        qCWarning(lcSync()) << "The calendar list stopped at the client's limits; no calendar is removed";

    QSet<QString> fetchedIDs;
    for (const GoogleCalendar& calendar : fetched) fetchedIDs.insert(calendar.id);
    // Read after the awaited request, so creations, deletions and renames made while it ran are
    // taken into account.
    const QSet<QString> creations = pendingCalendarCreations.value(accountEmail);
    const QSet<QString> deletions = pendingCalendarDeletions.value(accountEmail);
    QHash<QString, QString> renames;
    QList<std::pair<QString, PendingCalendarRename>> collected;
    for (auto it = pendingCalendarRenames.cbegin(); it != pendingCalendarRenames.cend(); ++it) {
        if (it->accountEmail != accountEmail) continue;
        // A copy of the rename as it goes into the merge. The store call below suspends, and the
        // calendar may be renamed again meanwhile; the copied generation lets the clean-up notice.
        collected.append({it.key(), it.value()});
        if (!isSettled(it.key(), it->generation)) renames.insert(it->googleID, it->name);
    }
    QList<GoogleCalendar> kept;
    // Google may still list a calendar whose deletion is pending. Leaving it out keeps the merge
    // from seeing it as present.
    for (const GoogleCalendar& calendar : fetched)
        if (!deletions.contains(calendar.id)) kept.append(calendar);

    // The last argument is false for a cut list: a calendar missing from it may just not have been
    // reached, so its absence proves nothing.
    auto apply = m_syncActor->applyCalendarList(kept, accountEmail, renames, creations, !listing.isCut);
    co_await std::move(apply);

    // Being listed proves a creation even when the list is cut. With a and b pending and a list
    // that shows a, b stays pending. The entry is looked up again because the map may have changed
    // during the merge.
    if (auto created = pendingCalendarCreations.find(accountEmail); created != pendingCalendarCreations.end())
        created->subtract(fetchedIDs);
    // A deletion is settled once the list no longer shows the calendar; a cut
    // list may just not have reached it.
    if (auto deleted = pendingCalendarDeletions.find(accountEmail);
        deleted != pendingCalendarDeletions.end() && !listing.isCut)
        deleted->intersect(fetchedIDs);
    // Walking the copies allows entries to be removed from the map inside the loop. A rename that
    // has gone, or was replaced by a newer generation during the merge, is left alone.
    for (const auto& [key, rename] : collected) {
        const auto current = pendingCalendarRenames.constFind(key);
        if (current == pendingCalendarRenames.constEnd() || current->generation != rename.generation)
            continue;
        const bool shown = std::any_of(fetched.begin(), fetched.end(), [&](const GoogleCalendar& calendar) {
            return calendar.id == rename.googleID && calendar.displayName() == rename.name;
        });
        // Until Google's list shows the new name, or the acceptance was known before the request,
        // the rename stays pending for the next list.
        if (!shown && !isSettled(key, rename.generation)) continue;
        pendingCalendarRenames.remove(key);
        acceptedCalendarRenames.remove(key);
    }
    // The pass counts a cut list as a failed one.
    if (listing.isCut) throw listingCutError();
}

QCoro::Task<void> CalendarRepository::fetchCalendarEvents(QStringList calendarIDs, QString accountEmail,
                                                          std::chrono::seconds deadline,
                                                          CalendarRepositorySyncSummary* summary,
                                                          CancellationToken cancellation) {
    QStringList targets = calendarIDs;
    // A fixed order gives the saved start id a meaning from one pass to the next.
    std::sort(targets.begin(), targets.end());
    if (const auto start = nextCalendarFetchStart.constFind(accountEmail);
        start != nextCalendarFetchStart.constEnd()) {
        // Turns the list to begin at the saved id: a, b, c, d with c saved becomes c, d, a, b. An
        // id at index 0 needs no turn, and one that is no longer there gives -1 and leaves the
        // sorted order.
        if (const qsizetype at = targets.indexOf(*start); at > 0)
            targets = targets.mid(at) + targets.mid(0, at);
    }
    const qsizetype n = targets.size();
    summary->calendarCount += n;
    if (m_syncProgress) {
        CalendarSyncProgress progress = *m_syncProgress;
        progress.totalCalendars = progress.totalCalendars.value_or(0) + n;
        setSyncProgress(progress);
    }
    // Read before the first fetch starts and kept to the end: the checkpoints decide between an
    // incremental and a full fetch, and later give the observations the state from before the
    // merge.
    QHash<QString, CalendarSyncCheckpointSnapshot> snapshots;
    for (const QString& calendarID : targets) {
        cancellation.throwIfCancelled();
        auto snapshotTask = m_syncActor->checkpointSnapshot(calendarID, accountEmail);
        snapshots.insert(calendarID, co_await std::move(snapshotTask));
    }

    QList<CalendarFetchResult> results;
    QHash<QString, AppError> failures;
    // A QHash has no order of its own, so this list keeps the order in which the failures came in.
    QList<QString> failureOrder;
    if (n > 0) {
        // Shared ownership lets a fetch that outlasts this function still call report() on a live
        // group.
        auto group = std::make_shared<FetchGroup>();
        // The fetches have their own token, so the deadline can stop them without cancelling the
        // pass. A cancel of the pass goes to the deadline's token; the fetches are cancelled once
        // the loop is over.
        const CancellationToken fetches = CancellationToken::create();
        const CancellationToken deadlineToken = CancellationToken::create();
        const quint64 onCancel = cancellation.onCancel([deadlineToken] { deadlineToken.cancel(); });
        auto deadlineTask =
            runDeadline(m_clock, deadline, deadlineToken, [group] { group->report(FetchDeadline{}); });
        // Taken once, so the calendars of this account share one window end however long the
        // fetches take.
        const Date now = m_clock->now();
        const Date windowEnd = defaultWindow(now).second;
        qsizetype next = 0;
        int running = 0;
        // Fills the free slots and starts nothing more after a cancel. It captures references into
        // this coroutine's frame, so it must not be handed to anything that outlives the function.
        auto startMore = [&] {
            while (running < kMaxConcurrentFetches && next < n && !cancellation.isCancelled()) {
                const QString calendarID = targets.at(next++);
                const CalendarSyncCheckpointSnapshot& snapshot = snapshots[calendarID];
                FetchPlan plan{calendarID, snapshot.resumableSyncToken(), std::nullopt};
                // A stored range ending 9 hours (32400 seconds) before the window's end adds no
                // request; one ending 26 hours (93600 seconds) before it has the gap read as well.
                // A range reaching past the window gives a negative difference and no extension.
                if (plan.syncToken && snapshot.rangeEnd &&
                    windowEnd.secondsSince(*snapshot.rangeEnd) >= kRangeExtensionThreshold)
                    plan.extension = std::make_pair(*snapshot.rangeEnd, windowEnd);
                ++running;
                // Runs on by itself; it reports to the group when it ends.
                fetchOneCalendar(calendarService(accountEmail), std::move(plan), fetches, group);
            }
        };
        startMore();
        while (running > 0) {
            NextFetchEvent next{group};
            FetchPhaseEvent event = co_await next;
            // Leaves the loop with fetches still running. Their calendars end up in neither
            // results nor failures, and so count as truncated further down.
            if (std::holds_alternative<FetchDeadline>(event)) break;
            --running;
            if (m_syncProgress) {
                CalendarSyncProgress progress = *m_syncProgress;
                ++progress.completedCalendars;
                setSyncProgress(progress);
            }
            if (auto* fetched = std::get_if<CalendarFetchResult>(&event)) {
                results.append(std::move(*fetched));
            } else if (auto* failed = std::get_if<FetchFailure>(&event)) {
                qCWarning(lcSync()).noquote() << QStringLiteral("Calendar %1 could not be refreshed:")
                                                     .arg(log::maskedHash(failed->calendarID))
                                              << logSummary(failed->error);
                // A throwaway observation: setError works out whether the error is a rate limit,
                // and just that flag is used here.
                CalendarSyncObservation probe;
                probe.setError(failed->error);
                failures.insert(failed->calendarID, failed->error);
                failureOrder.append(failed->calendarID);
                ++summary->failedCalendarCount;
                if (probe.isRateLimited) ++summary->rateLimitedCalendarCount;
            }
            startMore();
        }
        // Set before the tokens are cancelled, since the tasks may report in response and those
        // reports are to be dropped. Results still queued are cleared too, and their calendars
        // count as truncated.
        group->ended = true;
        group->events.clear();
        fetches.cancel();
        deadlineToken.cancel();
        // syncAll passes the same token for each account, so without this a handler would pile up
        // on it per account.
        cancellation.removeHandler(onCancel);
        Q_UNUSED(deadlineTask);
    }
    // A cancelled pass stops before the merge, so results that had already arrived are not stored,
    // nor are their new sync tokens.
    cancellation.throwIfCancelled();

    if (!results.isEmpty()) {
        auto merge = m_syncActor->applyEventsWindow(results, accountEmail);
        co_await std::move(merge);
    }
    // Counted once the merge has returned, so a merge that throws adds no fetched events to the
    // summary syncAll keeps.
    for (const CalendarFetchResult& result : results) {
        summary->fetchedEventCount += result.itemCount();
        if (result.isIncremental)
            ++summary->incrementalCalendarCount;
        else
            ++summary->fullCalendarCount;
    }
    for (const CalendarFetchResult& result : results) {
        // A cut in either request makes the calendar a failure although its events were merged. It
        // then adds to the failed count as well as to the incremental or full count above.
        const bool cut = result.isCut || (result.rangeExtension && result.rangeExtension->isCut);
        CalendarSyncObservation observation = observationOf(
            result.calendarID,
            cut ? CalendarSyncObservation::Outcome::failed : CalendarSyncObservation::Outcome::fetched,
            &snapshots[result.calendarID]);
        observation.isIncremental = result.isIncremental;
        observation.fetchedEventCount = result.itemCount();
        if (cut) {
            observation.setError(listingCutError());
            ++summary->failedCalendarCount;
            qCWarning(lcSync()) << "An event listing stopped at the client's limits; no event is removed";
        }
        summary->observations.append(observation);
    }
    for (const QString& calendarID : failureOrder) {
        CalendarSyncObservation observation =
            observationOf(calendarID, CalendarSyncObservation::Outcome::failed, &snapshots[calendarID]);
        observation.setError(failures.find(calendarID).value());
        summary->observations.append(observation);
    }
    // A target that neither arrived nor failed was still running at the deadline or had not been
    // started.
    QStringList truncated;
    for (const QString& calendarID : targets) {
        const bool fetched = std::any_of(results.begin(), results.end(), [&](const CalendarFetchResult& r) {
            return r.calendarID == calendarID;
        });
        if (!fetched && !failures.contains(calendarID)) truncated.append(calendarID);
    }
    summary->failedCalendarCount += truncated.size();
    if (!truncated.isEmpty()) {
        // The next pass begins after the first batch of this one. If the limit were 4, 10
        // calendars would give min(4, 10) % 10 = index 4, and 3 calendars min(4, 3) % 3 = index 0,
        // the same start as now. n can't be zero here, because a truncated calendar is one of the
        // targets.
        nextCalendarFetchStart.insert(accountEmail,
                                      targets.at(std::min<qsizetype>(kMaxConcurrentFetches, n) % n));
        qCInfo(lcSync()) << "Event fetch of an account reached its deadline;" << truncated.size()
                         << "calendars wait for the next pass";
    }
    for (const QString& calendarID : truncated)
        summary->observations.append(
            observationOf(calendarID, CalendarSyncObservation::Outcome::truncated, &snapshots[calendarID]));
}

QCoro::Task<GoogleEventsResponse> CalendarRepository::fetchSeriesInstances(
    std::shared_ptr<GoogleCalendarService> service, QString seriesID, QString calendarID,
    bool showDeleted) const {
    const ClockDeadline deadline(m_clock, kLoadDeadline);
    try {
        auto fetch =
            service->fetchInstances(seriesID, calendarID, std::nullopt, 250, showDeleted, deadline.token());
        co_return co_await std::move(fetch);
    } catch (...) {
        deadline.rethrow(std::current_exception(), QStringLiteral("The load of a series"));
    }
}

// ---- Maintenance ----

QCoro::Task<void> CalendarRepository::forceResyncAllCalendars() {
    const QStringList accounts = m_accountProvider ? m_accountProvider->accounts() : QStringList{};
    for (const QString& account : accounts) {
        // The resets come before the pass because fetchCalendarEvents picks an incremental or a
        // full fetch from the checkpoint it reads.
        auto reset = m_syncActor->resetCheckpointsOfAccount(account);
        co_await std::move(reset);
    }
    SyncRangeStore::clearAll(*m_defaults);
    SyncTokenStore::clearAll(*m_defaults);
    auto pass = syncAll(kFetchDeadline);
    co_await std::move(pass);
    // Sent after the pass has returned, since syncAll makes no such call itself.
    notifyDataChanged(RefreshSource::sync);
}

bool CalendarRepository::diagnosticsRowPrecedes(const SyncDiagnosticsRow& a, const SyncDiagnosticsRow& b) {
    // A strict order, as the sort requires: rows equal in account and name precede each other in
    // neither direction, and stable_sort leaves them as they were read.
    if (a.accountEmail != b.accountEmail) return a.accountEmail < b.accountEmail;
    return a.name < b.name;
}

QCoro::Task<QList<SyncDiagnosticsRow>> CalendarRepository::syncDiagnosticsRows() {
    QHash<QString, CalendarSyncObservation> observations;
    for (const CalendarSyncObservation& observation : m_lastSyncSummary.observations)
        observations.insert(observation.calendarID, observation);
    const QStringList accounts = m_accountProvider ? m_accountProvider->accounts() : QStringList{};
    const QSet<QString> connected(accounts.begin(), accounts.end());
    QList<SyncDiagnosticsRow> rows;
    for (const QString& account : accounts) {
        try {
            auto read = m_syncActor->diagnosticsRows(account, connected);
            QList<SyncDiagnosticsRow> accountRows = co_await std::move(read);
            for (SyncDiagnosticsRow& row : accountRows) {
                // A row without an observation from the last pass keeps the outcome fields the
                // store gave it.
                if (const auto found = observations.constFind(row.calendarID);
                    found != observations.constEnd()) {
                    row.lastOutcome = CalendarSyncObservation::rawValue(found->outcome);
                    row.lastErrorKind = found->errorKind;
                    row.lastErrorCode = found->errorCode;
                }
                rows.append(row);
            }
        } catch (const std::exception& error) {
            qCWarning(lcSync()) << "Diagnostics rows of an account could not be read:" << error.what();
        }
    }
    std::stable_sort(rows.begin(), rows.end(), &CalendarRepository::diagnosticsRowPrecedes);
    co_return rows;
}

QCoro::Task<void> CalendarRepository::syncCalendar(QString calendarID, QString accountEmail) {
    auto snapshotTask = m_syncActor->checkpointSnapshot(calendarID, accountEmail);
    const CalendarSyncCheckpointSnapshot snapshot = co_await std::move(snapshotTask);
    // Without a committed window there is nothing to apply changes to, so the whole window is
    // fetched. The dereference of committedSyncToken below rests on this check.
    if (!snapshot.hasCommittedWindow()) {
        auto full = fullSyncCalendar(calendarID, accountEmail);
        co_await std::move(full);
        co_return;
    }
    // Carries the decision out of the handler, because the refetch needs co_await and a catch
    // block can't contain one.
    bool tokenRefused = false;
    try {
        auto service = calendarService(accountEmail);
        auto changesTask = service->fetchChangeListing(calendarID, *snapshot.committedSyncToken);
        const GoogleCalendarService::EventListing changes = co_await std::move(changesTask);
        QList<GoogleEvent> items = changes.response.items.value_or(QList<GoogleEvent>{});
        // A cut listing is merged without handing over a sync token, so the checkpoint can't take
        // one for changes that were not read. The error thrown here passes through the handler
        // below, which keeps a 410 and rethrows the rest.
        if (changes.isCut) {
            auto merge = m_syncActor->applyCutListing(std::move(items), calendarID, accountEmail);
            co_await std::move(merge);
            throw listingCutError();
        }
        auto merge = m_syncActor->applyCalendarChanges(std::move(items), changes.response.nextSyncToken,
                                                       calendarID, accountEmail);
        co_await std::move(merge);
    } catch (const AppError& error) {
        if (error.kind() != AppError::Case::api || error.statusCode() != 410) throw;
        tokenRefused = true;
    }
    if (!tokenRefused) co_return;
    auto refetch = syncCalendarWindow(calendarID, accountEmail, true);
    co_await std::move(refetch);
}

QCoro::Task<void> CalendarRepository::fullSyncCalendar(QString calendarID, QString accountEmail) {
    auto full = syncCalendarWindow(calendarID, accountEmail, false);
    co_await std::move(full);
}

QCoro::Task<void> CalendarRepository::syncCalendarWindow(QString calendarID, QString accountEmail,
                                                         bool syncTokenReset) {
    auto service = calendarService(accountEmail);
    auto windowTask = service->fetchEventListing(calendarID, std::nullopt, std::nullopt);
    const GoogleCalendarService::EventListing window = co_await std::move(windowTask);
    QList<GoogleEvent> items = window.response.items.value_or(QList<GoogleEvent>{});
    if (window.isCut) {
        // The cut merge brings no new token, so a refused one has to be cleared by a separate
        // reset; otherwise the next sync could offer it again. A complete listing needs no such
        // step, as its merge takes the flag and the new token together.
        if (syncTokenReset) {
            auto reset = m_syncActor->resetCheckpoint(calendarID, accountEmail);
            co_await std::move(reset);
        }
        auto merge = m_syncActor->applyCutListing(std::move(items), calendarID, accountEmail);
        co_await std::move(merge);
        throw listingCutError();
    }
    auto merge = m_syncActor->applyCalendarWindow(std::move(items), window.response.nextSyncToken, calendarID,
                                                  accountEmail, syncTokenReset);
    co_await std::move(merge);
}

// ---- History and dates ----

QList<CalendarRepository::HistorySyncTarget> CalendarRepository::historySyncTargets(bool force) {
    QList<HistorySyncTarget> targets;
    const QStringList accounts = m_accountProvider ? m_accountProvider->accounts() : QStringList{};
    for (const QString& account : accounts) {
        Predicate predicate =
            Predicate::field("accountEmail") == account && Predicate::field("isVisible") == true;
        // With force, calendars whose events are switched off are loaded too. Calendars that are
        // not visible stay out either way.
        if (!force) predicate = predicate && Predicate::field("showEvents") == true;
        FetchDescriptor descriptor;
        descriptor.predicate = predicate;
        for (const auto& calendar : m_modelContext->fetch<Calendar>(descriptor))
            targets.append({calendar->googleID(), calendar->name(), account});
    }
    return targets;
}

QCoro::Task<void> CalendarRepository::loadEventHistory(bool force, HistoryProgress progress) {
    const QList<HistorySyncTarget> targets = historySyncTargets(force);
    const qint64 total = targets.size();
    // Past the end there is no name: with 3 targets, progress gets 0 of 3 with the first name, 1
    // with the second, 2 with the third, and 3 of 3 with none.
    auto nameAt = [&](qsizetype i) -> std::optional<QString> {
        return i < targets.size() ? std::optional<QString>(targets.at(i).calendarName) : std::nullopt;
    };
    if (progress) progress(0, total, nameAt(0));
    if (targets.isEmpty()) co_return;
    // The whole run has one time limit; the calendars it does not reach wait
    // for a later run.
    const ClockDeadline deadline(m_clock, kLoadDeadline);
    qint64 updated = 0;
    qint64 events = 0;
    for (qsizetype i = 0; i < targets.size(); ++i) {
        const HistorySyncTarget& target = targets.at(i);
        auto snapshotTask = m_syncActor->checkpointSnapshot(target.calendarID, target.account);
        const CalendarSyncCheckpointSnapshot snapshot = co_await std::move(snapshotTask);
        // The number of events and whether the calendar was skipped. The default means skipped, so
        // a calendar with a recent history and stored events doesn't count as updated.
        std::pair<qint64, bool> loaded{0, true};
        std::exception_ptr failure;
        try {
            deadline.token().throwIfCancelled();
            if (force || !snapshot.hasRecentFullHistory(m_clock->now())) {
                auto load = loadHistory(target.calendarID, target.account, force, deadline.token());
                loaded = co_await std::move(load);
            } else {
                // A recent history marker is checked against the store: if the calendar has no
                // stored event, it is loaded again. A count that fails is taken as zero and so
                // leads to a load as well.
                qint64 stored = 0;
                try {
                    stored = m_modelContext->fetchCount<Event>(Predicate::field("calendarID") ==
                                                               target.calendarID);
                } catch (const std::exception&) {
                    stored = 0;
                }
                if (stored == 0) {
                    // The reset must come first: loadHistory runs without force here, so it would
                    // see the recent marker and skip the load.
                    auto reset = m_syncActor->resetCheckpoint(target.calendarID, target.account);
                    co_await std::move(reset);
                    auto load = loadHistory(target.calendarID, target.account, false, deadline.token());
                    loaded = co_await std::move(load);
                }
            }
        } catch (...) {
            failure = std::current_exception();
        }
        // The first failure, the time limit included, ends the whole run. What earlier calendars
        // merged stays in the store.
        if (failure) deadline.rethrow(failure, QStringLiteral("The history load"));
        if (!loaded.second) {
            ++updated;
            events += loaded.first;
        }
        if (progress) progress(i + 1, total, nameAt(i + 1));
    }
    if (updated > 0)
        qCInfo(lcSync()).noquote() << QStringLiteral("📚 History ready · %1 events · %2/%3 calendars updated")
                                          .arg(events)
                                          .arg(updated)
                                          .arg(total);
}

QCoro::Task<void> CalendarRepository::resetAndLoadEventHistory() {
    // This clears the markers kept in the defaults; passing force below makes the run ignore the
    // checkpoints' markers as well.
    SyncRangeStore::clearHistoryMarkers(*m_defaults);
    auto load = loadEventHistory(true);
    co_await std::move(load);
}

// Returns the number of events read and whether the load was skipped. A cut or empty listing still
// counts as loaded, so its second value is false.
QCoro::Task<std::pair<qint64, bool>> CalendarRepository::loadHistory(QString calendarID, QString accountEmail,
                                                                     bool force,
                                                                     CancellationToken cancellation) {
    auto snapshotTask = m_syncActor->checkpointSnapshot(calendarID, accountEmail);
    const CalendarSyncCheckpointSnapshot snapshot = co_await std::move(snapshotTask);
    if (!force && snapshot.hasRecentFullHistory(m_clock->now())) co_return std::pair<qint64, bool>{0, true};
    // The bounds are given, so the range recorded is exactly what was read.
    const auto [from, to] = defaultWindow(m_clock->now());
    auto service = calendarService(accountEmail);
    auto fetchTask = boundedListing(service, m_clock, calendarID, from, to, cancellation,
                                    QStringLiteral("The history load of a calendar"));
    const GoogleCalendarService::EventListing fetched = co_await std::move(fetchTask);
    const QList<GoogleEvent> events = fetched.response.items.value_or(QList<GoogleEvent>{});
    if (fetched.isCut) {
        // Not stamped: the next run loads the calendar again.
        qCWarning(lcSync()) << "A history listing stopped at the client's limits; no event is removed";
        auto merge = m_syncActor->applyCutListing(events, calendarID, accountEmail);
        co_await std::move(merge);
        co_return std::pair<qint64, bool>{events.size(), false};
    }
    // There is nothing to merge, so the calendar is just stamped as loaded.
    if (events.isEmpty()) {
        auto stamp = m_syncActor->markFullHistoryLoaded(calendarID, accountEmail);
        co_await std::move(stamp);
        co_return std::pair<qint64, bool>{0, false};
    }
    auto merge = m_syncActor->applyEventChanges(events, calendarID, accountEmail, from, to);
    co_await std::move(merge);
    co_return std::pair<qint64, bool>{events.size(), false};
}

std::pair<Date, Date> CalendarRepository::dateRangeAround(Date around) {
    const GregorianCalendar calendar = GregorianCalendar::current();
    // For 15 May this gives 15 March to 15 July. If the months can't be added, that side falls
    // back to the date itself and adds no days.
    return {calendar.adding(CalendarComponent::Month, -2, around).value_or(around),
            calendar.adding(CalendarComponent::Month, 2, around).value_or(around)};
}

QCoro::Task<QSet<QString>> CalendarRepository::syncDateRange(Date around, QString accountEmail,
                                                             QString calendarID,
                                                             CancellationToken cancellation) {
    // The repository may be destroyed while the fetch is awaited. boundedListing works on its own
    // copies of the service and the clock, and the watch has to be asked after the await, before
    // m_syncActor is touched again.
    const Lifetime::Watch alive = m_lifetime.watch();
    const auto [from, to] = dateRangeAround(around);
    auto service = calendarService(accountEmail);
    auto fetchTask = boundedListing(service, m_clock, calendarID, from, to, cancellation,
                                    QStringLiteral("The load of a date range"));
    const GoogleCalendarService::EventListing fetched = co_await std::move(fetchTask);
    if (!alive) throw CancelledError();
    QList<GoogleEvent> events = fetched.response.items.value_or(QList<GoogleEvent>{});
    if (fetched.isCut) {
        qCWarning(lcSync())
            << "A date-range listing stopped at the client's limits; the range stays as it was";
        // The cut merge is not given the bounds, so it can't record the range as read.
        auto merge = m_syncActor->applyCutListing(std::move(events), calendarID, accountEmail);
        co_return co_await std::move(merge);
    }
    auto merge = m_syncActor->applyDateRangeFetch(std::move(events), calendarID, accountEmail, from, to);
    co_return co_await std::move(merge);
}

// ---- Cache removal ----

QStringList CalendarRepository::pendingChangeEventIDs(bool preservingPendingChanges) {
    QStringList ids;
    if (!preservingPendingChanges) return ids;
    for (const auto& mutation : m_modelContext->fetch<PendingSyncMutation>()) {
        // Deletions and mutations without an event id protect nothing. Two changes to e1 and a
        // deletion of e2 give a list with e1 once.
        if (mutation->operation() == u"delete" || mutation->eventID().isEmpty()) continue;
        if (!ids.contains(mutation->eventID())) ids.append(mutation->eventID());
    }
    return ids;
}

QCoro::Task<LocalEventCacheRemovalSummary> CalendarRepository::removeLocalEventCache(
    std::shared_ptr<UserDefaults> legacyDefaults, bool preservingPendingChanges) {
    // Collected before the removal starts, since the actor takes the ids to keep as an argument.
    const QStringList keep = pendingChangeEventIDs(preservingPendingChanges);
    auto removal = m_syncActor->removeLocalEventCache(preservingPendingChanges, keep);
    const LocalEventCacheRemovalSummary summary = co_await std::move(removal);
    notifyDataChanged(RefreshSource::localMutation);
    // If the caller passes defaults, those are cleared in place of the repository's own. The
    // ranges and tokens describe events that were just removed, so they go too.
    UserDefaults& defaults = legacyDefaults ? *legacyDefaults : *m_defaults;
    SyncRangeStore::clearAll(defaults);
    SyncTokenStore::clearAll(defaults);
    co_return summary;
}

}  // namespace orvu
