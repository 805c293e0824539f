/*
 * Applies what has to happen to the local store around a change sent to Google: undoing a refused
 * update, attaching a conference link, refetching a recurring series, moving an event to its
 * target calendar, and finding the event a queued row belongs to. The methods share the model
 * context, and the queued rows point to their events by id. Failures a user should know about are
 * posted as event action failures, while failures of local reads and pruning are at most logged.
 * The coroutines that watch the repository's lifetime do so because it can end while they wait for
 * an answer.
 */
#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Preferences/LogSummary.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/PendingMutationPayload.h"
#include "OrvuCore/Store/PendingSyncMutation.h"
#include "OrvuFoundation/Logging/Log.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/CalendarRepository.h"
#include "OrvuSync/RepositoryWriteSupport.h"
#include "OrvuSync/SyncActor.h"

namespace orvu {

void CalendarRepository::revertFailedGoogleUpdate(const std::shared_ptr<Event>& event,
                                                  const QString& mutationID,
                                                  const std::optional<EventSnapshot>& snapshot,
                                                  std::exception_ptr error) {
    // Without a snapshot the edited fields cannot be restored, so the event gives up its etag and
    // takes the oldest date, and thereby no longer passes for a current version.
    if (snapshot) {
        snapshot->apply(*event);
    } else {
        event->setEtag(std::nullopt);
        event->setLastModified(Date::distantPast());
    }
    // Set after the snapshot is applied, so the event ends as synced whatever state the snapshot
    // carried.
    event->setSyncState(SyncState::synced);
    // A failed lookup is only logged, so the restored event is still saved and the user still
    // hears of the refused update.
    try {
        FetchDescriptor descriptor;
        descriptor.predicate = Predicate::field("id") == mutationID;
        for (const auto& row : m_modelContext->fetch<PendingSyncMutation>(descriptor))
            m_modelContext->remove(row);
    } catch (const std::exception& fetchError) {
        qCWarning(writes::log()).noquote() << "Pending row lookup failed:" << logSummary(fetchError);
    }
    const QString reason = writes::description(error);
    setLastSyncError(AppError::sync(QStringLiteral("Failed to update event: ") + reason));
    saveChanges();
    postEventActionFailure(event->title(), QStringLiteral("Couldn't update \"") + event->title() +
                                               QStringLiteral("\": ") + reason);
}

// Fills in the event's link, sends the event to Google and takes over the type data and etag of
// the answer. Errors end here as a posted message, so the awaiting caller sees a normal return.
QCoro::Task<void> CalendarRepository::patchConferenceLink(std::shared_ptr<Event> event,
                                                          QString accountEmail) {
    if (!event->canAutoManageExternalConference()) co_return;
    const auto link = event->effectiveConferenceLink();
    if (!link) co_return;
    // Set before the request, so the event handed to the service already carries it; a link that
    // is already stored is kept.
    if (event->conferenceLink().value_or(QString()).isEmpty()) event->setConferenceLink(*link);
    const Lifetime::Watch alive = m_lifetime.watch();
    try {
        auto service = calendarService(accountEmail);
        auto update = service->updateEvent(event, QStringLiteral("none"),
                                           event->guestEditOrganizerCalendarID(accountEmail));
        const GoogleEvent answered = co_await std::move(update);
        // The event can be deleted during the wait, and a late answer must not write to it.
        if (event->isDeleted()) co_return;
        event->hydrateGoogleEventTypeMetadata(answered);
        // Read before the new etag overwrites it, because noteAnsweredCopy needs the replaced one.
        const std::optional<QString> replaced = event->etag();
        event->setEtag(answered.etag);
        noteAnsweredCopy(*event, replaced);
    } catch (...) {
        // Comes before any use of a member, since the repository may have gone during the wait.
        if (!alive) co_return;
        const QString reason = writes::description(std::current_exception());
        setLastSyncError(AppError::sync(QStringLiteral("Conference link Google patch failed: ") + reason));
        postEventActionFailure(event->title(), QStringLiteral("Couldn't attach conference link to \"") +
                                                   event->title() + QStringLiteral("\"."));
    }
}

// The checkpoint is reset before the range is fetched, and pruning comes last because it needs the
// ids that fetch returned. Without a series id, nothing is pruned.
QCoro::Task<void> CalendarRepository::refreshRecurringSeriesAfterMutation(
    QString calendarID, Date around, QString accountEmail, std::optional<QString> recurringSeriesID) {
    const Lifetime::Watch alive = m_lifetime.watch();
    try {
        auto reset = m_syncActor->resetCheckpoint(calendarID, accountEmail, alive.token());
        co_await std::move(reset);
        auto refetch = syncDateRange(around, accountEmail, calendarID, alive.token());
        const QSet<QString> seen = co_await std::move(refetch);
        if (!alive) co_return;
        if (recurringSeriesID && !recurringSeriesID->isEmpty()) {
            const auto [from, to] = dateRangeAround(around);
            pruneSeriesInstances(*recurringSeriesID, calendarID, seen, from, to);
        }
    } catch (const std::exception& error) {
        if (!alive) co_return;
        qCCritical(writes::log()).noquote()
            << "refreshRecurringSeriesAfterMutation: syncDateRange failed calendarID="
            << log::maskedHash(calendarID) << "error=" << logSummary(error);
        // Leaves before the notification, so a failed refetch neither prunes nor announces a
        // change.
        co_return;
    }
    notifyDataChanged(RefreshSource::localMutation);
}

// Removes stored occurrences of the series that the refetch did not return. With A, B and C stored
// in the range and A and B in keeping, only C goes; an empty keeping removes all that match. Both
// ends of the range are included.
void CalendarRepository::pruneSeriesInstances(const QString& seriesGoogleID, const QString& calendarID,
                                              const QSet<QString>& keeping, Date from, Date to) {
    std::vector<std::shared_ptr<Event>> occurrences;
    try {
        FetchDescriptor descriptor;
        // Only synced occurrences match, so one whose local change is still pending or has failed
        // survives even if Google did not return it.
        descriptor.predicate = Predicate::field("calendarID") == calendarID &&
                               Predicate::field("recurringEventID") == seriesGoogleID &&
                               Predicate::field("syncState") == QStringLiteral("synced") &&
                               Predicate::field("startDate") >= from && Predicate::field("startDate") <= to;
        occurrences = m_modelContext->fetch<Event>(descriptor);
    } catch (const std::exception&) {
        return;
    }
    bool removed = false;
    for (const auto& occurrence : occurrences) {
        if (keeping.contains(occurrence->id())) continue;
        m_modelContext->remove(occurrence);
        removed = true;
    }
    if (!removed) return;
    try {
        m_modelContext->save();
    } catch (const std::exception& error) {
        // Drops the removals from the context, so that a later save does not carry them out after
        // all.
        m_modelContext->rollback();
        qCWarning(writes::log()).noquote() << "Pruning a refreshed series failed:" << logSummary(error);
    }
}

// True means that no move was asked for, the event is already there, or the move succeeded.
QCoro::Task<bool> CalendarRepository::moveToTargetCalendarIfNeeded(std::shared_ptr<Event> event,
                                                                   PendingMutationPayload payload) {
    if (!payload.targetCalendarRowID) co_return true;
    const std::shared_ptr<Calendar> target = writes::firstStored<Calendar>(
        *m_modelContext, Predicate::field("id") == *payload.targetCalendarRowID);
    if (!target) {
        postEventActionFailure(event->title(), QStringLiteral("Couldn't find the destination calendar."));
        co_return false;
    }
    // A finished move has stored the target's calendar id on the event, so a repeated run stops
    // here without a second request.
    if (event->calendarID() == target->googleID()) co_return true;
    auto move = moveSingleEvent(event, target->googleID(), accountEmail(*event), target->accountEmail());
    co_return co_await std::move(move);
}

PendingMutationPayload CalendarRepository::decodedPayload(const PendingSyncMutation& mutation) {
    return PendingMutationPayload::fromJsonText(mutation.payloadJSON());
}

// A null result covers two cases: after a failed read the queued row is kept, and when no event
// has the id the row is removed.
std::shared_ptr<Event> CalendarRepository::eventForPendingMutation(
    const std::shared_ptr<PendingSyncMutation>& mutation) {
    try {
        FetchDescriptor descriptor;
        descriptor.predicate = Predicate::field("id") == mutation->eventID();
        descriptor.fetchLimit = 1;
        const auto rows = m_modelContext->fetch<Event>(descriptor);
        if (!rows.empty()) return rows.front();
    } catch (const std::exception& error) {
        // A read that failed says nothing about the event: the row stays.
        qCWarning(writes::log()).noquote()
            << "The event of a pending row could not be read:" << logSummary(error);
        return nullptr;
    }
    // The event was deleted here: its row has nothing left to send.
    m_modelContext->remove(mutation);
    saveChanges();
    return nullptr;
}

}  // namespace orvu
