/*
 * Deletes a recurring series, whole or from a date on, in the store and on Google, and keeps what
 * undo needs. deleteRecurringEvent picks the path by scope. Both series paths capture snapshots
 * while the rows are still stored, journal the changes for Google as pending mutations, and let
 * removeSeriesEvents write tombstones, remove the rows and save. Only after that save are the
 * journal rows claimed and sent, so a quit in between leaves the work recorded. When
 * localCommitDate is set, the local delete helpers take over instead.
 */
#include <cmath>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/EventHelpers/RRuleHelpers.h"
#include "OrvuCore/Focus/FocusLink.h"
#include "OrvuCore/Preferences/LogSummary.h"
#include "OrvuCore/Store/PendingSyncMutation.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Logging/Log.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/CalendarRepository.h"
#include "OrvuSync/CalendarRepositorySeriesFetch.h"
#include "OrvuSync/GoogleEventDateReaders.h"
#include "OrvuSync/PendingDeletionTombstones.h"
#include "OrvuSync/RepositoryWriteSupport.h"
#include "OrvuSync/SeriesTrimJournal.h"

namespace orvu {

namespace {

// The Google id that addresses the series on Google: the occurrence's
// recurringEventID, else the event's own id; empty when it has neither.
QString seriesGoogleID(const Event& event) {
    const QString recurring = event.recurringEventID().value_or(QString());
    return recurring.isEmpty() ? event.googleEventID() : recurring;
}

// Removes the focus links of every one of the events with a single read; a
// failed read removes none. Does not save.
void removeFocusLinks(ModelContext& context, const QSet<QString>& eventIDs) {
    if (eventIDs.isEmpty()) return;
    QList<Value> ids;
    for (const QString& id : eventIDs) ids.append(Value(id));
    try {
        FetchDescriptor descriptor;
        descriptor.predicate = Predicate::field("eventID").in(ids);
        for (const auto& link : context.fetch<FocusLink>(descriptor)) context.remove(link);
    } catch (const std::exception& error) {
        qCWarning(writes::log()).noquote() << "Focus links could not be read:" << logSummary(error);
    }
}

// QSet iterates in no dependable order; sorting gives the tombstone calls the same list for the
// same ids.
QStringList sortedList(const QSet<QString>& ids) {
    QStringList list(ids.begin(), ids.end());
    list.sort();
    return list;
}

}  // namespace

// Compares the stored start with originalStartTime, the slot the series gave the occurrence, and
// answers the Google id when they lie more than a second apart. For a 09:00 slot, a start at
// 09:00:00.4 counts as unmoved, while 10:00 is 3600 seconds off and counts as moved. Events
// without a Google id or an original start give none.
std::optional<QString> CalendarRepository::movedOccurrenceGoogleID(const Event& event) const {
    if (event.googleEventID().isEmpty()) return std::nullopt;
    const std::optional<GoogleEventDateTime> original = event.originalStartTime();
    if (!original) return std::nullopt;
    static const GoogleEventDateReaders readers = GoogleEventDateReaders::standard(TimeZone::current());
    const Date seriesStart = parseGoogleEventDate(*original, readers, m_clock->now());
    if (std::abs(event.startDate().secondsSince(seriesStart)) > 1.0) return event.googleEventID();
    return std::nullopt;
}

// Turns snapshots back into events with the given sync state and returns the ids it really
// inserted. It does not save; the caller must.
QSet<QString> CalendarRepository::reinsertRemovedEvents(const QList<EventSnapshot>& snapshots,
                                                        SyncState state) {
    QSet<QString> inserted;
    if (snapshots.isEmpty()) return inserted;
    QList<Value> ids;
    for (const EventSnapshot& snapshot : snapshots) ids.append(Value(snapshot.id));
    QSet<QString> stored;
    try {
        FetchDescriptor descriptor;
        descriptor.predicate = Predicate::field("id").in(ids);
        for (const auto& event : m_modelContext->fetch<Event>(descriptor)) stored.insert(event->id());
    } catch (const std::exception& error) {
        // Unknown what is stored: put nothing back rather than a second copy.
        qCCritical(writes::log()).noquote() << "Stored events could not be read:" << logSummary(error);
        return inserted;
    }
    for (const EventSnapshot& snapshot : snapshots) {
        // An event that is stored again by now is left as it is, and an id that occurs twice in
        // the snapshots is inserted once.
        if (stored.contains(snapshot.id) || inserted.contains(snapshot.id)) continue;
        std::shared_ptr<Event> event = snapshot.makeEvent();
        event->setSyncState(state);
        m_modelContext->insert(event);
        inserted.insert(snapshot.id);
    }
    return inserted;
}

// Ids whose row no longer exists are skipped. The removals wait for the caller's save.
void CalendarRepository::dropPendingMutations(const QStringList& rowIDs) {
    for (const QString& rowID : rowIDs) {
        if (const std::shared_ptr<PendingSyncMutation> row = pendingMutation(rowID))
            m_modelContext->remove(row);
    }
}

// Commits the local half of a series delete and tells whether it was saved. The caller's journal
// rows go to disk with the removals in this one save. Mind the two kinds of id: removedIDs holds
// local row ids, for focus links and reminders, while tombstoned holds Google ids.
bool CalendarRepository::removeSeriesEvents(const QList<std::shared_ptr<Event>>& removed,
                                            const QSet<QString>& removedIDs,
                                            const QList<std::shared_ptr<Event>>& blocks,
                                            const QStringList& tombstoned, const QString& calendarID,
                                            const QList<EventSnapshot>& snapshots, const QByteArray& op,
                                            const char* undoAction) {
    PendingDeletionTombstones tombstones(m_defaults, m_clock);
    // Recorded ahead of the save, so that there is no moment when the rows are gone and a fetch
    // could store them again.
    tombstones.recordPendingDeletionTombstones(tombstoned, calendarID);
    removeFocusLinks(*m_modelContext, removedIDs);
    for (const auto& member : removed) m_modelContext->remove(member);
    for (const auto& block : blocks) m_modelContext->remove(block);

    crashPoint(QByteArray(op + ".beforeSave").constData());
    if (!saveChanges()) {
        // Tombstones are kept through m_defaults, not the model context, so a failed save does not
        // undo them. Left behind, they would block events that were never deleted. After a crash
        // point has fired they stay, as they would if the process had really ended there.
        if (!m_crashed) tombstones.removePendingDeletionTombstones(tombstoned, calendarID);
        return false;
    }
    crashPoint(QByteArray(op + ".afterSave").constData());

    // Reminders change only once the removal is on disk; after a failed save the events still have
    // theirs.
    if (!removedIDs.isEmpty()) removeReminders(removedIDs);
    refreshRemindersAfterChange();

    // Registered only after a successful save, so a failed delete leaves no undo step. The lists
    // are captured by value because the action runs long after the caller's own are gone.
    // Tombstones are lifted before the events return, and the events return as pending.
    m_undoManager.registerUndo(
        QString::fromLatin1(undoAction),
        [this, calendarID, tombstoned, snapshots] {
            PendingDeletionTombstones(m_defaults, m_clock)
                .removePendingDeletionTombstones(tombstoned, calendarID);
            reinsertRemovedEvents(snapshots, SyncState::pending);
            saveChanges();
        },
        this);
    m_undoManager.setActionName(QString::fromLatin1(undoAction));
    return true;
}

void CalendarRepository::deleteRecurringEvent(std::shared_ptr<Event> event, RecurrentScope scope,
                                              QString sendUpdates) {
    if (!event) return;
    // On this path nothing is journaled here and sendUpdates is not used.
    if (localCommitDate) {
        if (scope == RecurrentScope::thisEvent) {
            deleteEventLocally(event);
            return;
        }
        // Every field: the chosen events are kept whole for undo.
        const QList<std::shared_ptr<Event>> series = series::fetchSeriesEvents(*m_modelContext, *event, {});
        QList<std::shared_ptr<Event>> chosen;
        if (scope == RecurrentScope::thisAndFuture) {
            // The chosen event's own start is included: picking the third of five daily
            // occurrences takes the third to the fifth and leaves two.
            for (const auto& member : series)
                if (member->startDate() >= event->startDate()) chosen.append(member);
            deleteEventsLocally(chosen, kDeleteThisAndFollowingAction);
            return;
        }
        // The read is empty both when it fails and when the event has no series id; the chosen
        // event is then deleted alone.
        chosen = series.isEmpty() ? QList<std::shared_ptr<Event>>{event} : series;
        deleteEventsLocally(chosen, kDeleteRecurringEventAction);
        return;
    }
    switch (scope) {
        case RecurrentScope::thisEvent:
            deleteEvent(event, sendUpdates);
            return;
        case RecurrentScope::allEvents:
            deleteRecurringSeries(event, sendUpdates);
            return;
        case RecurrentScope::thisAndFuture:
            // A birthday series can go by single occurrence or as a whole, but it is not cut in
            // two.
            if (event->isBirthday()) {
                postEventActionFailure(event->title(), QString::fromLatin1(kBirthdaySeriesDeleteMessage));
                return;
            }
            deleteThisAndFollowing(event, event->startDate(), sendUpdates);
            return;
    }
}

// Ends a series at `from` in four stages: collect the following events, journal the changes,
// remove and save, then send. If the stored master itself falls in the removed part, the whole
// series is deleted on Google; otherwise its rule is shortened and moved occurrences are deleted
// one by one.
void CalendarRepository::deleteThisAndFollowing(std::shared_ptr<Event> event, Date from,
                                                QString sendUpdates) {
    if (!event) return;
    const QString calendarID = event->calendarID();
    // Every field: the following events are all kept whole for undo.
    const QList<std::shared_ptr<Event>> series = series::fetchSeriesEvents(*m_modelContext, *event, {});
    // A failed read also comes back empty, so nothing is changed unless the series is known.
    if (series.isEmpty()) {
        postEventActionFailure(event->title(), QString::fromLatin1(kNoSeriesMessage));
        return;
    }
    QList<std::shared_ptr<Event>> following;
    QSet<QString> followingIDs;
    QSet<QString> followingGoogleIDs;
    QSet<QString> movedGoogleIDs;
    following.reserve(series.size());
    followingIDs.reserve(series.size());
    followingGoogleIDs.reserve(series.size());
    for (const auto& member : series) {
        // The cut is inclusive: with `from` at 10 June 09:00, the occurrence of 9 June stays and
        // the one starting at exactly 10 June 09:00 goes.
        if (member->startDate() < from) continue;
        following.append(member);
        followingIDs.insert(member->id());
        // An event without a Google id has nothing to tombstone, but is still removed through its
        // row id.
        if (!member->googleEventID().isEmpty()) followingGoogleIDs.insert(member->googleEventID());
        if (const auto moved = movedOccurrenceGoogleID(*member)) movedGoogleIDs.insert(*moved);
    }
    // Travel blocks leave together with their events, so they are captured as well and undo brings
    // both back.
    const QList<std::shared_ptr<Event>> blocks = travelBlocks(followingIDs);
    QList<EventSnapshot> snapshots;
    snapshots.reserve(following.size() + blocks.size());
    for (const auto& member : following) snapshots.append(EventSnapshot::capture(*member));
    for (const auto& block : blocks) snapshots.append(EventSnapshot::capture(*block));

    const QString account = accountEmail(*event);
    std::shared_ptr<Event> master = storedSeriesMaster(*event);
    // storedSeriesMaster gives null for an event that names no series, so an event that is itself
    // the master is taken here.
    if (!master && event->recurringEventID().value_or(QString()).isEmpty() && event->isRecurring())
        master = event;
    // A cut at the series' own start leaves nothing of it: the series goes
    // as a whole, journaled like a deletion of all events.
    const bool wholeSeries =
        master && followingIDs.contains(master->id()) && !master->googleEventID().isEmpty();
    QString seriesRowID;
    if (wholeSeries) {
        PendingMutationPayload payload;
        payload.sendUpdates = sendUpdates;
        payload.remoteEventID = master->googleEventID();
        const auto row = recordPendingMutation(*master, account,
                                               QString::fromLatin1(PendingChangeQueue::kDelete), payload);
        if (!row) return;  // rolled back and reported
        seriesRowID = row->id();
    }

    // Every removed exception, and the stored master unless it is removed
    // itself, is journaled in this same save, so a quit cannot lose the end
    // of the series.
    PendingMutationPayload deletion;
    deletion.sendUpdates = sendUpdates;
    QHash<QString, QString> deletionRows;  // Google id -> row id
    for (const auto& member : following) {
        // Shortening the rule drops occurrences still on their slot, but not every moved one. If
        // Monday's occurrence was moved to Thursday and the cut is on Wednesday, the shortened
        // rule still holds Monday's slot, so the moved event needs its own delete. When the whole
        // series goes, no separate deletes are needed.
        if (wholeSeries || !movedGoogleIDs.contains(member->googleEventID())) continue;
        deletion.remoteEventID = member->googleEventID();
        const auto row = recordPendingMutation(*member, account,
                                               QString::fromLatin1(PendingChangeQueue::kDelete), deletion);
        if (!row) return;  // rolled back and reported
        deletionRows.insert(member->googleEventID(), row->id());
    }
    // Filled in two steps: the master's former values before it is edited, and the claimed changes
    // after the save. truncateRecurringSeries then receives both.
    auto journal = std::make_shared<SeriesTrimJournal>();
    QString masterRowID;
    // The end of the series is journaled here whether or not the master is
    // stored: the row names the series and the cut, so a replay can finish
    // the trim from Google alone (replayTrimJournal).
    const QString seriesID = master ? master->googleEventID() : seriesGoogleID(*event);
    PendingMutationPayload update;
    update.sendUpdates = sendUpdates;
    update.trimSeriesEventID = seriesID;
    update.trimFrom = from.iso8601();
    // The stored master is edited only if it stays, is complete and has a rule to shorten. In
    // other cases, short of a whole delete, the trim is journaled by series id alone.
    if (master && !followingIDs.contains(master->id()) && master->recurrenceLinesJSON().has_value() &&
        !master->requiresGoogleEventTypeMetadataHydration() &&
        !master->recurrenceRule().value_or(QString()).isEmpty()) {
        journal->master = master;
        // These must be read before the edits below, which overwrite the rule, the sync state and
        // the modification date.
        journal->oldRule = master->recurrenceRule();
        journal->oldSyncState = master->syncState();
        journal->oldLastModified = master->lastModified();
        // UNTIL includes its own moment, hence the second taken off: a cut at 10 June 09:00:00
        // gives 08:59:59, which keeps 9 June and drops the 09:00 occurrence of the 10th.
        master->replaceRecurrenceRule(RRuleHelpers::setUntil(
            *journal->oldRule, from.addingSeconds(-1), master->isAllDay(), GregorianCalendar::current()));
        master->setSyncState(SyncState::pending);
        master->setLastModified(m_clock->now());
        // An edit of the master not sent yet stays part of the row: the
        // series ends and the edit is kept.
        const QString masterAccount = accountEmail(*master);
        const auto row =
            recordPendingMutation(*master, masterAccount, QString::fromLatin1(PendingChangeQueue::kUpdate),
                                  keepingQueuedUpdate(update, queuedUpdatePayload(*master, masterAccount)));
        if (!row) return;
        masterRowID = row->id();
    } else if (!wholeSeries && !seriesID.isEmpty()) {
        // This event exists only to give the journal row its ids and is not inserted into the
        // store. Its compound id is built the same way as that of a master stored by
        // loadSeriesMaster.
        Event::Init init;
        init.id = Event::compoundID(calendarID, seriesID);
        init.googleEventID = seriesID;
        init.calendarID = calendarID;
        const Event unstored(init);
        const auto row =
            recordPendingMutation(unstored, account, QString::fromLatin1(PendingChangeQueue::kUpdate),
                                  keepingQueuedUpdate(update, queuedUpdatePayload(unstored, account)));
        if (!row) return;
        masterRowID = row->id();
    }

    const QStringList tombstoned = sortedList(followingGoogleIDs);
    if (!removeSeriesEvents(following, followingIDs, blocks, tombstoned, calendarID, snapshots, "trim",
                            kDeleteThisAndFollowingAction))
        return;

    // Claiming waits for the save, so nothing is sent that is not on disk. A row that cannot be
    // claimed is left out of the journal handed on.
    for (auto it = deletionRows.constBegin(); it != deletionRows.constEnd(); ++it) {
        if (auto claimed = beginPendingMutation(it.value()))
            journal->deletions.emplace(it.key(), std::move(*claimed));
    }
    if (!masterRowID.isEmpty()) {
        if (auto claimed = beginPendingMutation(masterRowID))
            journal->masterUpdate.emplace(std::move(*claimed));
    }

    // Only one sender runs. syncDeletedSeries claims its row itself, so it gets the row id; the
    // trim gets changes already claimed above.
    if (wholeSeries)
        syncDeletedSeries(account, master->googleEventID(), calendarID, sendUpdates, seriesRowID);
    else
        truncateRecurringSeries(event, from, sendUpdates, followingGoogleIDs, snapshots, movedGoogleIDs,
                                std::move(journal));
}

// Works from any event of the series, master or occurrence, and removes all of its stored rows
// before Google is asked.
void CalendarRepository::deleteRecurringSeries(std::shared_ptr<Event> event, QString sendUpdates) {
    if (!event) return;
    const QString calendarID = event->calendarID();
    const QString seriesID = seriesGoogleID(*event);
    // Every field: the whole series is kept for undo.
    const QList<std::shared_ptr<Event>> series = series::fetchSeriesEvents(*m_modelContext, *event, {});
    if (seriesID.isEmpty() || series.isEmpty()) {
        postEventActionFailure(event->title(), QString::fromLatin1(kNoSeriesMessage));
        return;
    }
    const QString account = accountEmail(*event);
    QSet<QString> ids;
    // Starting with the series id tombstones the master even when only occurrences are stored.
    QSet<QString> googleIDs{seriesID};
    for (const auto& member : series) {
        ids.insert(member->id());
        if (!member->googleEventID().isEmpty()) googleIDs.insert(member->googleEventID());
    }
    const QList<std::shared_ptr<Event>> blocks = travelBlocks(ids);
    QList<EventSnapshot> snapshots;
    snapshots.reserve(series.size() + blocks.size());
    for (const auto& member : series) snapshots.append(EventSnapshot::capture(*member));
    for (const auto& block : blocks) snapshots.append(EventSnapshot::capture(*block));

    PendingMutationPayload payload;
    payload.sendUpdates = sendUpdates;
    payload.remoteEventID = seriesID;
    // One row stands for the whole series. It is recorded against the chosen event, but
    // remoteEventID names the master: for an occurrence whose recurringEventID is "abc", Google is
    // asked to delete "abc".
    const auto row =
        recordPendingMutation(*event, account, QString::fromLatin1(PendingChangeQueue::kDelete), payload);
    if (!row) return;  // rolled back and reported
    const QString rowID = row->id();

    // Until Google has deleted the series, a fetch must not bring it back.
    const QStringList tombstoned = sortedList(googleIDs);
    if (!removeSeriesEvents(series, ids, blocks, tombstoned, calendarID, snapshots, "seriesDelete",
                            kDeleteRecurringEventAction))
        return;

    syncDeletedSeries(account, seriesID, calendarID, sendUpdates, rowID);
}

// Sends the journaled delete and settles its row. The callers do not wait for it, so the strings
// are taken by value; references would dangle once the caller returned.
QCoro::Task<void> CalendarRepository::syncDeletedSeries(QString accountEmail, QString seriesID,
                                                        QString calendarID, QString sendUpdates,
                                                        QString rowID) {
    auto write = beginBackgroundWrite();
    const Lifetime::Watch alive = m_lifetime.watch();
    std::optional<ClaimedChange> claimed = beginPendingMutation(rowID);
    if (!claimed) co_return;  // another sender has it, or it is gone
    std::exception_ptr failure;
    try {
        auto service = calendarService(accountEmail);
        crashPoint("seriesDelete.beforeGoogle");
        auto remove = service->deleteEvent(seriesID, calendarID, sendUpdates);
        co_await std::move(remove);
    } catch (...) {
        // Kept instead of handled here, so that success and failure both pass the lifetime and
        // crash checks before the row is settled.
        failure = std::current_exception();
    }
    if (!alive) co_return;
    crashPoint("seriesDelete.afterGoogle");
    if (m_crashed) co_return;
    if (!failure) {
        completePendingMutation(*claimed);
        co_return;
    }
    qCCritical(writes::log()).noquote()
        << "Recurring series delete failed series=" << log::maskedHash(seriesID)
        << "error=" << logSummary(failure);
    // The removed events are not put back on failure. The change returns to the queue and the
    // tombstones stay, so a fetch does not restore the series in the meantime.
    requeuePendingMutation(*claimed);
    if (!hasCrashedForTesting())
        setLastSyncError(AppError::sync(QStringLiteral("Failed to delete recurring series: ") +
                                        writes::description(failure)));
}

}  // namespace orvu
