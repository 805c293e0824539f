#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Focus/FocusLink.h"
#include "OrvuCore/Preferences/LogSummary.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/PendingSyncMutation.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Logging/Log.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/CalendarRepository.h"
#include "OrvuSync/DeleteRejection.h"
#include "OrvuSync/FocusLinkStore.h"
#include "OrvuSync/PendingDeletionTombstones.h"
#include "OrvuSync/RepositoryWriteSupport.h"
#include "OrvuSync/SyncActor.h"
#include "OrvuSync/TeamsMeetingProvider.h"
#include "OrvuSync/ZoomMeetingProvider.h"

namespace orvu {

namespace {

bool isStatusType(const std::optional<QString>& type) {
    return type == u"focusTime" || type == u"outOfOffice" || type == u"workingLocation";
}

// Whether the user may take the deletion back: ordinary events and birthdays
// always, status events only once their Google type is known here.
bool isUndoableDeletion(const Event& event) {
    const std::optional<QString> type = event.eventType();
    if (type == u"default" || type == u"birthday") return true;
    return isStatusType(type) && !event.requiresGoogleEventTypeMetadataHydration();
}

std::optional<CalendarRepository::CreateTaskLink> focusTaskLink(const QString& eventID,
                                                                ModelContext& context) {
    const std::shared_ptr<FocusLink> link = FocusLinkStore::link(eventID, context);
    if (!link) return std::nullopt;
    const QString task = link->taskGoogleID().value_or(QString());
    const QString list = link->taskListGoogleID().value_or(QString());
    if (task.isEmpty() || list.isEmpty()) return std::nullopt;
    return CalendarRepository::CreateTaskLink{task, list};
}

bool isStored(ModelContext& context, const QString& eventID) {
    return writes::firstStored<Event>(context, Predicate::field("id") == eventID) != nullptr;
}

// Whether a deletion of the event is recorded in the queue (queued, or
// being sent). A tombstone alone does not say so: it is kept apart from the
// store and outlives a save that never happened.
bool hasRecordedDeletion(ModelContext& context, const QString& eventID) {
    return writes::firstStored<PendingSyncMutation>(
               context, Predicate::field("eventID") == eventID &&
                            Predicate::field("operation") ==
                                QString::fromLatin1(PendingChangeQueue::kDelete)) != nullptr;
}

}  // namespace

void CalendarRepository::releaseLostDeletionTombstones() {
    if (!m_modelContext) return;
    PendingDeletionTombstones tombstones(m_defaults, m_clock);
    const PendingDeletionTombstones::Entries live = tombstones.loadPendingDeletionTombstones(m_clock->now());
    if (live.isEmpty()) return;
    QHash<QString, QStringList> released;  // calendar id -> Google ids
    try {
        // What the queued deletions name: their events, and what they delete on Google.
        QSet<QString> deleting;
        for (const auto& row : m_modelContext->fetch<PendingSyncMutation>(
                 {Predicate::field("operation") == QString::fromLatin1(PendingChangeQueue::kDelete)})) {
            deleting.insert(row->eventID());
            if (const auto remote = decodedPayload(*row).remoteEventID; remote && !remote->isEmpty())
                deleting.insert(Event::compoundID(row->calendarID(), *remote));
        }
        QList<Value> ids;
        for (auto it = live.cbegin(); it != live.cend(); ++it)
            if (!deleting.contains(it.key())) ids.append(Value(it.key()));
        if (ids.isEmpty()) return;
        FetchDescriptor descriptor;
        descriptor.predicate = Predicate::field("id").in(ids);
        for (const auto& event : m_modelContext->fetch<Event>(descriptor)) {
            QStringList& calendar = released[event->calendarID()];
            calendar.append(event->googleEventID());
            // A series' deletion tombstones the series with its occurrences.
            const QString series = event->recurringEventID().value_or(QString());
            const QString seriesKey = Event::compoundID(event->calendarID(), series);
            if (!series.isEmpty() && live.contains(seriesKey) && !deleting.contains(seriesKey))
                calendar.append(series);
        }
    } catch (const std::exception& error) {
        // Unknown what is queued: every tombstone stays until it expires.
        qCWarning(writes::log()).noquote()
            << "Deletion tombstones could not be checked:" << logSummary(error);
        return;
    }
    for (auto it = released.cbegin(); it != released.cend(); ++it) {
        qCInfo(writes::log()) << "Released" << it.value().size() << "tombstones of a deletion never saved";
        tombstones.removePendingDeletionTombstones(it.value(), it.key());
    }
}

void CalendarRepository::deleteEvent(std::shared_ptr<Event> event, QString sendUpdates) {
    if (!event || event->isDeleted()) return;
    if (localCommitDate) {
        deleteEventLocally(event);
        return;
    }

    DeletedEvent deleted;
    deleted.event = event;
    deleted.calendarID = event->calendarID();
    deleted.accountEmail = accountEmail(*event);
    deleted.googleEventID = event->googleEventID();
    deleted.snapshot = EventSnapshot::capture(*event);
    const std::shared_ptr<Event> travelBlock = travelBlockEvent(event->id());
    if (travelBlock) deleted.travelBlock = EventSnapshot::capture(*travelBlock);
    deleted.birthdayOccurrence =
        event->eventType() == u"birthday" && !event->recurringEventID().value_or(QString()).isEmpty();
    deleted.taskLink = focusTaskLink(event->id(), *m_modelContext);
    deleted.temporary = Event::isTemporaryGoogleID(deleted.googleEventID);
    const bool undoable = isUndoableDeletion(*event);
    // A move to another calendar that had not reached Google yet.
    std::shared_ptr<Calendar> movedTo;
    if (undoable) {
        const auto queued = queuedUpdatePayloads({event});
        if (const auto found = queued.find({event->id(), deleted.accountEmail});
            found != queued.end() && found->second.targetCalendarRowID)
            movedTo = writes::firstStored<Calendar>(
                *m_modelContext, Predicate::field("id") == *found->second.targetCalendarRowID);
    }
    const QSet<QString> removedIDs{event->id()};

    PendingDeletionTombstones tombstones(m_defaults, m_clock);
    std::optional<QString> rowID;
    if (!deleted.temporary) {
        if (tombstones.hasPendingDeletionTombstone(deleted.googleEventID, deleted.calendarID) &&
            hasRecordedDeletion(*m_modelContext, event->id())) {
            // This event's deletion is on its way already.
            if (removeDeletedEvent(event, travelBlock)) {
                removeReminders(removedIDs);
                refreshRemindersAfterChange();
            }
            return;
        }
        tombstones.recordPendingDeletionTombstone(deleted.googleEventID, deleted.calendarID);
        PendingMutationPayload payload;
        payload.sendUpdates = sendUpdates;
        payload.remoteEventID = deleted.googleEventID;
        const std::shared_ptr<PendingSyncMutation> row =
            recordPendingMutation(*event, deleted.accountEmail,
                                  QString::fromLatin1(PendingChangeQueue::kDelete), std::move(payload));
        if (!row) {
            // Nothing was recorded, so nothing is deleted.
            tombstones.removePendingDeletionTombstone(deleted.googleEventID, deleted.calendarID);
            return;
        }
        rowID = row->id();
    }
    // Google may hold the insert of a temporary event already (its answer
    // lost): the id the insert proposed keeps it from coming back with a
    // fetch until the create's replay deletes it there.
    const std::optional<QString> insertID =
        deleted.temporary ? Event::durableGoogleInsertID(deleted.googleEventID) : std::nullopt;
    if (insertID) tombstones.recordPendingDeletionTombstone(*insertID, deleted.calendarID);

    if (!removeDeletedEvent(event, travelBlock)) {
        // The store kept the event: no deletion happened that could be sent
        // or undone. (After a crash nothing more is written at all.)
        if (!m_crashed)
            tombstones.removePendingDeletionTombstone(
                deleted.temporary ? insertID.value_or(QString()) : deleted.googleEventID, deleted.calendarID);
        return;
    }
    removeReminders(removedIDs);
    refreshRemindersAfterChange();

    if (undoable) {
        // The undo brings the event back where the user last put it, also
        // when that move had not reached Google before the deletion.
        DeletedEvent restoring = deleted;
        if (movedTo) restoring.snapshot.calendarID = movedTo->googleID();
        m_undoManager.registerUndo(
            QString::fromLatin1(kDeleteEventActionName),
            [this, restoring] { restoreDeletedEvent(restoring); }, this);
    }
    // Runs by itself; Google is told in the background.
    syncDeletedEvent(std::move(deleted), std::move(rowID), std::move(sendUpdates));
}

bool CalendarRepository::removeDeletedEvent(const std::shared_ptr<Event>& event,
                                            const std::shared_ptr<Event>& travelBlock) {
    FocusLinkStore::deleteLinks(event->id(), *m_modelContext);
    m_modelContext->remove(event);
    if (travelBlock) m_modelContext->remove(travelBlock);
    crashPoint("delete.beforeSave");
    if (!saveChanges()) return false;
    crashPoint("delete.afterSave");
    return true;
}

bool CalendarRepository::isCreateBeingSent(const QString& eventID) {
    const std::shared_ptr<PendingSyncMutation> create = writes::firstStored<PendingSyncMutation>(
        *m_modelContext,
        Predicate::field("eventID") == eventID &&
            Predicate::field("operation") == QString::fromLatin1(PendingChangeQueue::kCreate));
    return create && m_pendingMutationClaims->isClaimed(create->id());
}

bool CalendarRepository::deleteEventsLocally(const QList<std::shared_ptr<Event>>& events) {
    QSet<QString> ids;
    for (const auto& event : events) ids.insert(event->id());
    for (const auto& event : events) {
        FocusLinkStore::deleteLinks(event->id(), *m_modelContext);
        if (!event->isDeleted()) m_modelContext->remove(event);
    }
    const bool saved = saveChanges();
    if (!ids.isEmpty()) removeReminders(ids);
    refreshRemindersAfterChange();
    return saved;
}

void CalendarRepository::deleteEventsLocally(const QList<std::shared_ptr<Event>>& events,
                                             const char* undoAction) {
    QList<EventSnapshot> snapshots;
    for (const auto& event : events)
        if (!event->isDeleted()) snapshots.append(EventSnapshot::capture(*event));
    if (!deleteEventsLocally(events) || snapshots.isEmpty()) return;  // nothing to undo
    m_undoManager.registerUndo(
        QString::fromLatin1(undoAction),
        [this, snapshots, undoAction] { restoreLocallyDeletedEvents(snapshots, undoAction); }, this);
    m_undoManager.setActionName(QString::fromLatin1(undoAction));
}

void CalendarRepository::restoreLocallyDeletedEvents(const QList<EventSnapshot>& snapshots,
                                                     const char* undoAction) {
    QList<std::shared_ptr<Event>> restored;
    for (const EventSnapshot& snapshot : snapshots) {
        if (isStored(*m_modelContext, snapshot.id)) continue;
        restored.append(snapshot.makeEvent());
        m_modelContext->insert(restored.back());
    }
    markSynced(restored, localCommitDate ? localCommitDate() : m_clock->now());
    if (!saveChanges()) return;
    refreshRemindersAfterChange();
    // Redone, they go again.
    m_undoManager.registerUndo(
        QString::fromLatin1(undoAction),
        [this, restored, undoAction] { deleteEventsLocally(restored, undoAction); }, this);
}

void CalendarRepository::deleteEventLocally(const std::shared_ptr<Event>& event) {
    DeletedEvent deleted;
    deleted.calendarID = event->calendarID();
    deleted.accountEmail = accountEmail(*event);
    deleted.snapshot = EventSnapshot::capture(*event);
    // The link to its task comes back as it was, with or without a list.
    if (const std::shared_ptr<FocusLink> link = FocusLinkStore::link(event->id(), *m_modelContext);
        link && link->taskGoogleID() && !link->taskGoogleID()->isEmpty())
        deleted.taskLink = CreateTaskLink{*link->taskGoogleID(), link->taskListGoogleID()};
    deleteEventsLocally({event});
    if (isStored(*m_modelContext, deleted.snapshot.id)) return;  // the save failed: nothing to undo
    m_undoManager.registerUndo(
        QString::fromLatin1(kDeleteEventActionName), [this, deleted] { restoreLocallyDeletedEvent(deleted); },
        this);
}

void CalendarRepository::restoreLocallyDeletedEvent(const DeletedEvent& deleted) {
    if (isStored(*m_modelContext, deleted.snapshot.id)) return;
    const std::shared_ptr<Event> restored = deleted.snapshot.makeEvent();
    markSynced({restored}, localCommitDate ? localCommitDate() : m_clock->now());
    m_modelContext->insert(restored);
    if (deleted.taskLink)
        FocusLinkStore::upsertLink(restored->id(), deleted.accountEmail, restored->calendarID(),
                                   deleted.taskLink->taskGoogleID, deleted.taskLink->taskListGoogleID,
                                   m_clock->now(), *m_modelContext);
    if (!saveChanges()) return;
    // Redone, the event goes again.
    registerCreateUndo(restored);
    refreshRemindersAfterChange();
}

QCoro::Task<void> CalendarRepository::syncDeletedEvent(DeletedEvent deleted, std::optional<QString> rowID,
                                                       QString sendUpdates) {
    auto write = beginBackgroundWrite();
    const Lifetime::Watch alive = m_lifetime.watch();
    const QString calendarID = deleted.calendarID;

    if (deleted.temporary) {
        auto wait = waitForRealGoogleEventID(deleted.event);
        bool resolved = co_await std::move(wait);
        if (!alive) co_return;
        // An insert still on its way may yet land on Google, and nothing else
        // would delete it there: wait on for its answer. (A create that is
        // not being sent is never sent now: its event is gone.)
        while (!resolved && !m_crashed && isCreateBeingSent(deleted.snapshot.id)) {
            auto again = waitForRealGoogleEventID(deleted.event);
            resolved = co_await std::move(again);
            if (!alive) co_return;
        }
        if (!resolved) {
            qCCritical(writes::log()).noquote()
                << "deleteEvent aborting API call — create never resolved; local delete stands";
            co_return;
        }
        const QString realID = deleted.event->googleEventID();
        PendingDeletionTombstones(m_defaults, m_clock).recordPendingDeletionTombstone(realID, calendarID);
        PendingMutationPayload payload;
        payload.sendUpdates = sendUpdates;
        payload.remoteEventID = realID;
        const std::shared_ptr<PendingSyncMutation> row =
            recordPendingMutation(*deleted.event, deleted.accountEmail,
                                  QString::fromLatin1(PendingChangeQueue::kDelete), std::move(payload));
        if (!row) co_return;
        rowID = row->id();
        crashPoint("delete.beforeSave");
        if (!saveChanges()) co_return;
        crashPoint("delete.afterSave");
    }
    if (!rowID) co_return;
    const QString googleEventID = deleted.event->googleEventID();

    if (deleted.snapshot.eventType == u"default") {
        auto meetings = deleteEventMeetings(deleted);
        co_await std::move(meetings);
        if (!alive) co_return;
    }

    // A replay pass that took the row meanwhile sends it; this one does not.
    std::optional<ClaimedChange> claimed = beginPendingMutation(*rowID);
    if (!claimed) co_return;

    std::exception_ptr failure;
    const auto service = calendarService(deleted.accountEmail);
    crashPoint("delete.beforeGoogle");
    try {
        auto removal = service->deleteEvent(googleEventID, calendarID, sendUpdates);
        co_await std::move(removal);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!alive) co_return;
    crashPoint("delete.afterGoogle");

    if (!failure && deleted.birthdayOccurrence) {
        // Google may keep an occurrence of a birthday series.
        try {
            auto fetch = service->fetchEvent(googleEventID, calendarID);
            const GoogleEvent kept = co_await std::move(fetch);
            if (kept.status != u"cancelled") failure = std::make_exception_ptr(DeleteRejection());
        } catch (...) {
            // Gone: deleted as asked.
        }
        if (!alive) co_return;
    }

    if (!failure) {
        completePendingMutation(*claimed);
        co_return;
    }
    qCCritical(writes::log()).noquote()
        << QStringLiteral("deleteEvent failed title=%1 error=%2")
               .arg(log::maskedTitle(deleted.snapshot.title), logSummary(failure));
    if (!isPermanentDeleteFailure(failure)) {
        if (writes::isUnansweredFailure(failure)) m_unansweredDeletions.insert(*rowID);
        requeuePendingMutation(*claimed, {}, failure);
        if (!m_crashed)
            setLastSyncError(
                AppError::sync(QString::fromLatin1(kDeleteFailedPrefix) + writes::description(failure)));
        co_return;
    }

    // Refused for good: the event comes back, but only while this send is
    // still the one its row stands for (no other send settled it meanwhile).
    if (!completePendingMutation(*claimed, [&] { putBackDeletedEvent(deleted); })) co_return;
    PendingDeletionTombstones tombstones(m_defaults, m_clock);
    tombstones.removePendingDeletionTombstone(deleted.googleEventID, calendarID);
    tombstones.removePendingDeletionTombstone(googleEventID, calendarID);
    refreshRemindersAfterChange();
    try {
        std::rethrow_exception(failure);
    } catch (const DeleteRejection& rejection) {
        postEventActionFailure(deleted.snapshot.title, QString::fromUtf8(rejection.what()));
    } catch (...) {
        setLastSyncError(
            AppError::sync(QString::fromLatin1(kDeleteFailedPrefix) + writes::description(failure)));
    }
}

QCoro::Task<void> CalendarRepository::deleteEventMeetings(DeletedEvent deleted) {
    const Lifetime::Watch alive = m_lifetime.watch();
    const QString zoomID = deleted.snapshot.zoomMeetingID.value_or(QString());
    if (const std::shared_ptr<ZoomMeetingProvider> zoom = m_zoomMeetingProvider; zoom && !zoomID.isEmpty()) {
        auto connected = zoom->isConnected(deleted.accountEmail);
        if (co_await std::move(connected)) {
            try {
                auto removal = zoom->deleteMeeting(zoomID, deleted.accountEmail);
                co_await std::move(removal);
            } catch (...) {
                const std::exception_ptr failure = std::current_exception();
                if (!alive) co_return;
                qCCritical(writes::log()).noquote()
                    << QStringLiteral("Zoom delete failed error=%1").arg(logSummary(failure));
                setLastSyncError(AppError::sync(QStringLiteral("Zoom delete failed: ") +
                                                writes::description(failure, QStringLiteral("Zoom"))));
            }
        }
        if (!alive) co_return;
    }
    const QString teamsID = deleted.snapshot.teamsMeetingID.value_or(QString());
    if (const std::shared_ptr<TeamsMeetingProvider> teams = m_teamsMeetingProvider;
        teams && !teamsID.isEmpty()) {
        auto connected = teams->isConnected(deleted.accountEmail);
        if (co_await std::move(connected)) {
            try {
                auto removal = teams->deleteMeeting(teamsID, deleted.accountEmail);
                co_await std::move(removal);
            } catch (...) {
                const std::exception_ptr failure = std::current_exception();
                if (!alive) co_return;
                qCCritical(writes::log()).noquote()
                    << QStringLiteral("Teams delete failed error=%1").arg(logSummary(failure));
                setLastSyncError(
                    AppError::sync(QStringLiteral("Teams delete failed: ") +
                                   writes::description(failure, QStringLiteral("Microsoft Teams"))));
            }
        }
    }
}

void CalendarRepository::putBackDeletedEvent(const DeletedEvent& deleted) {
    // A store that holds the event again (an undo, a fetch) keeps that copy.
    if (!isStored(*m_modelContext, deleted.snapshot.id)) {
        const std::shared_ptr<Event> restored = deleted.snapshot.makeEvent();
        restored->setSyncState(SyncState::synced);
        m_modelContext->insert(restored);
    }
    if (deleted.travelBlock && !isStored(*m_modelContext, deleted.travelBlock->id))
        m_modelContext->insert(deleted.travelBlock->makeEvent());
}

bool CalendarRepository::callOffUnsentDeletion(const DeletedEvent& deleted) {
    const EventSnapshot& snapshot = deleted.snapshot;
    // Only an event that comes back where it was deleted keeps its identity.
    if (snapshot.id != Event::compoundID(snapshot.calendarID, snapshot.googleEventID)) return false;
    const auto row = writes::firstStored<PendingSyncMutation>(
        *m_modelContext,
        Predicate::field("eventID") == snapshot.id &&
            Predicate::field("operation") == QString::fromLatin1(PendingChangeQueue::kDelete));
    if (!row) return false;
    // A deletion on its way to Google cannot be called back, nor one that
    // Google may have done without its answer coming.
    if (m_unansweredDeletions.contains(row->id())) return false;
    std::optional<ClaimedChange> claimed = beginPendingMutation(row->id());
    if (!claimed) return false;
    std::shared_ptr<Event> restored;
    const bool calledOff = completePendingMutation(*claimed, [&] {
        restored = snapshot.makeEvent();
        restored->setSyncState(SyncState::synced);
        m_modelContext->insert(restored);
        if (deleted.taskLink)
            FocusLinkStore::upsertLink(restored->id(), deleted.accountEmail, restored->calendarID(),
                                       deleted.taskLink->taskGoogleID, deleted.taskLink->taskListGoogleID,
                                       m_clock->now(), *m_modelContext);
    });
    if (!calledOff) return false;
    // Redone, the event is deleted again, as a new event would be.
    registerCreateUndo(restored);
    refreshRemindersAfterChange();
    return true;
}

void CalendarRepository::restoreDeletedEvent(const DeletedEvent& deleted) {
    const EventSnapshot& snapshot = deleted.snapshot;
    // Put back after Google refused the deletion: there is nothing to restore.
    const bool back = isStored(*m_modelContext, snapshot.id) || callOffUnsentDeletion(deleted);
    // A deletion still on its way or queued keeps the old event from coming back.
    if (back || !hasRecordedDeletion(*m_modelContext, snapshot.id))
        PendingDeletionTombstones(m_defaults, m_clock)
            .removePendingDeletionTombstone(snapshot.googleEventID, snapshot.calendarID);
    if (!back) {
        // A new event on Google: the old one stays deleted there.
        const std::shared_ptr<Event> restored = snapshot.makeEvent();
        const QString temporaryID = Event::makeTemporaryGoogleID();
        restored->setGoogleEventID(temporaryID);
        restored->setId(Event::compoundID(snapshot.calendarID, temporaryID));
        restored->setEtag(std::nullopt);
        restored->setSyncState(SyncState::pending);
        createEvent(restored, deleted.taskLink);
    }
    if (deleted.travelBlock && !isStored(*m_modelContext, deleted.travelBlock->id)) {
        m_modelContext->insert(deleted.travelBlock->makeEvent());
        saveChanges();
    }
}

QCoro::Task<void> CalendarRepository::replayPendingDeletion(PendingChange change) {
    const Lifetime::Watch alive = m_lifetime.watch();
    std::optional<ClaimedChange> claimed = beginPendingMutation(change.id);
    if (!claimed) co_return;
    const QString calendarID = claimed->change().calendarID;
    const QString remoteID = claimed->change().payload.remoteEventID.value_or(QString());
    if (remoteID.isEmpty()) {
        // Nothing names the event on Google: there is nothing to delete there.
        qCWarning(writes::log()) << "Dropped a pending deletion without a Google event id";
        completePendingMutation(*claimed);
        co_return;
    }
    const QString sendUpdates = claimed->change().payload.sendUpdates.value_or(QStringLiteral("none"));

    std::exception_ptr failure;
    crashPoint("delete.beforeGoogle");
    try {
        auto service = calendarService(claimed->change().accountEmail);
        auto removal = service->deleteEvent(remoteID, calendarID, sendUpdates);
        co_await std::move(removal);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!alive) co_return;
    crashPoint("delete.afterGoogle");

    if (!failure) {
        completePendingMutation(*claimed);
        co_return;
    }
    qCCritical(writes::log()).noquote()
        << QStringLiteral("Pending deletion failed error=%1").arg(logSummary(failure));
    if (!isPermanentDeleteFailure(failure)) {
        if (writes::isUnansweredFailure(failure)) m_unansweredDeletions.insert(change.id);
        requeuePendingMutation(*claimed, {}, failure);
        co_return;
    }
    // Refused for good: Google keeps the event, so the store gets it back.
    if (!completePendingMutation(*claimed)) co_return;
    PendingDeletionTombstones(m_defaults, m_clock).removePendingDeletionTombstone(remoteID, calendarID);
    setLastSyncError(AppError::sync(QString::fromLatin1(kDeleteFailedPrefix) + writes::description(failure)));
    auto restore = restoreRefusedDeletion(remoteID, calendarID, claimed->change().accountEmail);
    co_await std::move(restore);
}

QCoro::Task<void> CalendarRepository::restoreRefusedDeletion(QString googleEventID, QString calendarID,
                                                             QString accountEmail) {
    const Lifetime::Watch alive = m_lifetime.watch();
    const std::shared_ptr<SyncActor> actor = m_syncActor;
    // A change fetch never returns an unchanged event: it is read by its id
    // and merged as a change, keeping the calendar's sync token.
    try {
        auto service = calendarService(accountEmail);
        auto fetch = service->fetchEvent(googleEventID, calendarID);
        const GoogleEvent kept = co_await std::move(fetch);
        if (!alive) co_return;
        auto snapshotTask = actor->checkpointSnapshot(calendarID, accountEmail);
        const CalendarSyncCheckpointSnapshot snapshot = co_await std::move(snapshotTask);
        if (!alive) co_return;
        auto merge = actor->applyCalendarChanges(QList<GoogleEvent>{kept}, snapshot.committedSyncToken,
                                                 calendarID, accountEmail);
        co_await std::move(merge);
        co_return;
    } catch (...) {
        qCCritical(writes::log()).noquote()
            << QStringLiteral("Could not read back an event whose deletion was refused error=%1")
                   .arg(logSummary(std::current_exception()));
    }
    if (!alive) co_return;
    // Unread: the calendar's next fetch is a full one, which brings it.
    try {
        auto reset = actor->resetCheckpoint(calendarID, accountEmail);
        co_await std::move(reset);
    } catch (...) {
        qCCritical(writes::log()).noquote()
            << QStringLiteral("Could not reset the calendar's sync checkpoint error=%1")
                   .arg(logSummary(std::current_exception()));
    }
}

}  // namespace orvu
