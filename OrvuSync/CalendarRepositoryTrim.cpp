#include "OrvuCore/Event/Event.h"
#include "OrvuCore/EventHelpers/RRuleHelpers.h"
#include "OrvuCore/GoogleWire/GoogleEvent.h"
#include "OrvuCore/Preferences/LogSummary.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/PendingSyncMutation.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Logging/Log.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/AwaitedCall.h"
#include "OrvuSync/CalendarRepository.h"
#include "OrvuSync/FocusLinkStore.h"
#include "OrvuSync/GoogleEventDateReaders.h"
#include "OrvuSync/PendingDeletionTombstones.h"
#include "OrvuSync/RepositoryWriteSupport.h"
#include "OrvuSync/SeriesExceptions.h"
#include "OrvuSync/SeriesTrimJournal.h"

namespace orvu {

namespace {

constexpr const char* kMasterUnavailableMessage = "Couldn't trim series — master event unavailable.";
constexpr const char* kRuleUnavailableMessage = "Couldn't trim series — recurrence rule unavailable.";

QStringList sortedList(const QSet<QString>& ids) {
    QStringList list(ids.begin(), ids.end());
    list.sort();
    return list;
}

}  // namespace

bool CalendarRepository::endsSeriesLater(const ClaimedChange& masterUpdate) {
    if (isPendingMutationUnchanged(masterUpdate.id(), masterUpdate.version())) return false;
    const auto row = pendingMutation(masterUpdate.id());
    return row && decodedPayload(*row).trimFrom.has_value();
}

void CalendarRepository::keepEditWithoutSeriesEnd(const QString& rowID) {
    const auto row = pendingMutation(rowID);
    if (!row) return;
    PendingMutationPayload payload = decodedPayload(*row);
    payload.trimSeriesEventID.reset();
    payload.trimFrom.reset();
    row->setPayloadJSON(payload.jsonText());
}

void CalendarRepository::restoreRemovedEvents(const QList<EventSnapshot>& snapshots) {
    reinsertRemovedEvents(snapshots, SyncState::failed);
    saveChanges();
    refreshRemindersAfterChange();
}

QCoro::Task<void> CalendarRepository::truncateRecurringSeries(std::shared_ptr<Event> event, Date from,
                                                              QString sendUpdates,
                                                              QSet<QString> tombstonedIDs,
                                                              QList<EventSnapshot> removedEvents,
                                                              QSet<QString> exceptionIDs,
                                                              std::shared_ptr<SeriesTrimJournal> journal) {
    auto write = beginBackgroundWrite();
    const Lifetime::Watch alive = m_lifetime.watch();
    if (!journal) journal = std::make_shared<SeriesTrimJournal>();
    PendingDeletionTombstones tombstones(m_defaults, m_clock);

    // Nothing reached Google: the removal is undone as a whole, the master's
    // local trim and the journal with it.
    const auto giveUp = [&](const QString& message) {
        if (m_crashed) return;
        QStringList rows;
        for (const auto& [googleID, claimed] : journal->deletions) rows.append(claimed.id());
        if (journal->masterUpdate) {
            if (isPendingMutationUnchanged(journal->masterUpdate->id(), journal->masterUpdate->version())) {
                rows.append(journal->masterUpdate->id());
                if (journal->master) {
                    journal->master->replaceRecurrenceRule(journal->oldRule);
                    journal->master->setSyncState(journal->oldSyncState);
                    journal->master->setLastModified(journal->oldLastModified);
                }
            } else {
                // An edit of the master recorded the row again meanwhile: the
                // edit stays queued, without the end of the series.
                keepEditWithoutSeriesEnd(journal->masterUpdate->id());
            }
        }
        tombstones.removePendingDeletionTombstones(sortedList(tombstonedIDs), event->calendarID());
        dropPendingMutations(rows);
        restoreRemovedEvents(removedEvents);
        journal->deletions.clear();
        journal->masterUpdate.reset();
        setLastSyncError(AppError::sync(message));
    };

    std::shared_ptr<Event> master = journal->master;
    if (!master) {
        auto load = loadSeriesMaster(event);
        master = co_await std::move(load);
        if (!alive) co_return;
        if (m_crashed) co_return;
    }
    if (!master) {
        giveUp(QString::fromUtf8(kMasterUnavailableMessage));
        co_return;
    }
    const std::optional<QString> oldRule = journal->master ? journal->oldRule : master->recurrenceRule();
    if (oldRule.value_or(QString()).isEmpty()) {
        giveUp(QString::fromUtf8(kRuleUnavailableMessage));
        co_return;
    }

    const QString calendarID = master->calendarID();
    const QString masterID = master->googleEventID();
    const QString account = accountEmail(*master);
    const std::shared_ptr<GoogleCalendarService> service = calendarService(account);

    if (master->startDate() >= from && !journal->master) {
        // The cut is at the series' own start, so nothing of it remains: the
        // series goes as a whole, journaled like a deletion of all events.
        QStringList rows;
        for (const auto& [googleID, claimed] : journal->deletions) rows.append(claimed.id());
        if (journal->masterUpdate) rows.append(journal->masterUpdate->id());
        journal->masterUpdate.reset();
        tombstones.recordPendingDeletionTombstones({masterID}, calendarID);
        dropPendingMutations(rows);
        PendingMutationPayload payload;
        payload.sendUpdates = sendUpdates;
        payload.remoteEventID = masterID;
        const auto row = recordPendingMutation(*master, account,
                                               QString::fromLatin1(PendingChangeQueue::kDelete), payload);
        QString rowID = row ? row->id() : QString();
        if (row) {
            FocusLinkStore::deleteLinks(master->id(), *m_modelContext);
            m_modelContext->remove(master);
            crashPoint("trim.beforeSave");
        }
        if (!row || !saveChanges()) {
            if (!m_crashed) tombstones.removePendingDeletionTombstones({masterID}, calendarID);
            giveUp(QString::fromLatin1(kSaveFailedMessage));
            co_return;
        }
        crashPoint("trim.afterSave");
        journal->deletions.clear();
        auto send = syncDeletedSeries(account, masterID, calendarID, sendUpdates, rowID);
        co_await std::move(send);
        co_return;
    }

    QSet<QString> cancelSet = exceptionIDs;
    std::optional<GoogleEventsResponse> instances;
    try {
        auto fetch = fetchSeriesInstances(service, masterID, calendarID, false);
        instances = co_await std::move(fetch);
    } catch (...) {
        qCCritical(writes::log()).noquote()
            << "truncateRecurringSeries: fetchInstances failed, falling back to local cache only. error="
            << logSummary(std::current_exception());
    }
    if (!alive) co_return;
    if (m_crashed) co_return;
    if (instances) {
        const GoogleEventDateReaders readers = GoogleEventDateReaders::standard(TimeZone::current());
        cancelSet.unite(seriesExceptionIDs(instances->items.value_or(QList<GoogleEvent>()), *master, from,
                                           readers, m_clock->now()));
    }
    cancelSet.remove(masterID);
    const QStringList cancelList = sortedList(cancelSet);
    tombstones.recordPendingDeletionTombstones(cancelList, calendarID);

    // Journal what the run is about to send, unless it was journaled with
    // the removal: the master's trimmed rule and a "delete" per exception.
    QString masterRowID;
    QHash<QString, QString> deletionRows;  // Google id -> row id
    bool trimmedHere = false;
    if (!journal->master) {
        journal->oldRule = oldRule;
        journal->oldSyncState = master->syncState();
        journal->oldLastModified = master->lastModified();
        master->replaceRecurrenceRule(RRuleHelpers::setUntil(
            *oldRule, from.addingSeconds(-1), master->isAllDay(), GregorianCalendar::current()));
        master->setSyncState(SyncState::pending);
        master->setLastModified(m_clock->now());
        // The removal journaled the end of the series already (its row is
        // claimed here): it sends the master trimmed now.
        if (!journal->masterUpdate) {
            PendingMutationPayload update;
            update.sendUpdates = sendUpdates;
            update.trimSeriesEventID = masterID;
            update.trimFrom = from.iso8601();
            const auto row =
                recordPendingMutation(*master, account, QString::fromLatin1(PendingChangeQueue::kUpdate),
                                      keepingQueuedUpdate(update, queuedUpdatePayload(*master, account)));
            if (!row) {
                giveUp(QString::fromLatin1(kSaveFailedMessage));
                co_return;
            }
            masterRowID = row->id();
        }
        trimmedHere = true;
    }
    PendingMutationPayload deletion;
    deletion.sendUpdates = sendUpdates;
    for (const QString& googleID : cancelList) {
        if (journal->deletions.count(googleID)) continue;
        Event::Init init;
        init.id = Event::compoundID(calendarID, googleID);
        init.googleEventID = googleID;
        init.calendarID = calendarID;
        const Event exception(init);
        deletion.remoteEventID = googleID;
        const auto row = recordPendingMutation(exception, account,
                                               QString::fromLatin1(PendingChangeQueue::kDelete), deletion);
        if (!row) {
            giveUp(QString::fromLatin1(kSaveFailedMessage));
            co_return;
        }
        deletionRows.insert(googleID, row->id());
    }
    if (trimmedHere || !deletionRows.isEmpty()) {
        crashPoint("trim.beforeSave");
        if (!saveChanges()) {
            giveUp(QString::fromLatin1(kSaveFailedMessage));
            co_return;
        }
        crashPoint("trim.afterSave");
        if (trimmedHere) {
            journal->master = master;
            if (!masterRowID.isEmpty()) {
                if (auto claimed = beginPendingMutation(masterRowID))
                    journal->masterUpdate.emplace(std::move(*claimed));
            }
        }
        for (auto it = deletionRows.constBegin(); it != deletionRows.constEnd(); ++it) {
            if (auto claimed = beginPendingMutation(it.value()))
                journal->deletions.emplace(it.key(), std::move(*claimed));
        }
    }

    // Exceptions first: on Google they outlive a master that ends before them.
    QSet<QString> cancelled;
    std::map<QString, std::exception_ptr> cancelFailures;
    for (const QString& googleID : cancelList) {
        const auto claimed = journal->deletions.find(googleID);
        if (claimed == journal->deletions.end()) continue;  // another sender has its row
        std::exception_ptr failure;
        try {
            crashPoint("trim.beforeGoogle");
            auto cancel = service->deleteEvent(googleID, calendarID, sendUpdates);
            co_await std::move(cancel);
        } catch (...) {
            failure = std::current_exception();
        }
        if (!alive) co_return;
        if (m_crashed) co_return;
        crashPoint("trim.afterGoogle");
        if (m_crashed) co_return;
        if (m_crashed) co_return;
        if (failure) {
            qCCritical(writes::log()).noquote()
                << "truncateRecurringSeries: failed to cancel" << log::maskedHash(googleID)
                << "error=" << logSummary(failure);
            cancelFailures.emplace(googleID, failure);
            continue;
        }
        completePendingMutation(claimed->second);
        journal->deletions.erase(claimed);
        cancelled.insert(googleID);
    }

    bool gone = false;
    try {
        auto check = service->fetchEvent(masterID, calendarID);
        const GoogleEvent current = co_await std::move(check);
        gone = current.status == QLatin1String("cancelled");
    } catch (...) {
        gone = CalendarRepository::isGoneFromGoogle(std::current_exception());
        if (!gone)
            qCCritical(writes::log()).noquote()
                << "truncateRecurringSeries: failed to verify master pre-patch error="
                << logSummary(std::current_exception()) << ". Patching anyway.";
    }
    if (!alive) co_return;
    if (m_crashed) co_return;
    QStringList notCancelled;
    for (const QString& googleID : cancelList)
        if (!cancelled.contains(googleID)) notCancelled.append(googleID);

    if (gone) {
        // The series is gone on Google, its exceptions with it: nothing is
        // left to send, and the master row stays as it was.
        QStringList rows;
        for (const auto& [googleID, claimed] : journal->deletions) rows.append(claimed.id());
        const auto settle = [&] {
            dropPendingMutations(rows);
            master->replaceRecurrenceRule(journal->oldRule);
            master->setSyncState(journal->oldSyncState);
            master->setLastModified(journal->oldLastModified);
        };
        if (!journal->masterUpdate || !completePendingMutation(*journal->masterUpdate, settle)) {
            dropPendingMutations(rows);
            saveChanges();
        }
        journal->deletions.clear();
        journal->masterUpdate.reset();
        tombstones.removePendingDeletionTombstones(notCancelled, calendarID);
        co_return;
    }

    if (!journal->masterUpdate) co_return;  // the row is another sender's now
    std::exception_ptr failure;
    GoogleEvent answered;
    try {
        crashPoint("trim.beforeGoogle");
        auto update = service->updateEvent(master, sendUpdates, std::nullopt);
        answered = co_await std::move(update);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!alive) co_return;
    crashPoint("trim.afterGoogle");
    if (m_crashed) co_return;

    // Exceptions Google did not cancel stay for the queue to retry; one it
    // refused for good is given up.
    const auto settleDeletions = [&] {
        for (auto& [googleID, claimed] : journal->deletions) {
            const auto failed = cancelFailures.find(googleID);
            if (failed != cancelFailures.end() && isPermanentDeleteFailure(failed->second))
                completePendingMutation(claimed);
            else
                requeuePendingMutation(claimed);
        }
        journal->deletions.clear();
    };
    if (!failure) {
        const PendingMutationPayload sent = journal->masterUpdate->change().payload;
        if (sent.targetCalendarRowID) {
            // The row carries a calendar move of an edit too: the master
            // moves before the row goes.
            settleDeletions();
            master->hydrateGoogleEventTypeMetadata(answered);
            master->setEtag(answered.etag);
            auto settle = settleAcceptedUpdate(master, &journal->masterUpdate, sent);
            co_await std::move(settle);
            if (!alive) co_return;
        } else {
            completePendingMutation(*journal->masterUpdate, [&] {
                master->hydrateGoogleEventTypeMetadata(answered);
                master->setEtag(answered.etag);
                master->setSyncState(SyncState::synced);
            });
            settleDeletions();
        }
        journal->masterUpdate.reset();
        auto refresh = refreshRecurringSeriesAfterMutation(calendarID, from, account, masterID);
        co_await std::move(refresh);
        co_return;
    }
    if (endsSeriesLater(*journal->masterUpdate)) {
        // An edit of the master took the row over and keeps ending the
        // series: its sender finishes the trim, nothing comes back.
        qCWarning(writes::log()).noquote()
            << "truncateRecurringSeries: master update failed; a later edit carries the trim. error="
            << logSummary(failure);
        journal->masterUpdate.reset();
        settleDeletions();
        co_return;
    }

    // Google kept the series whole: everything it did not cancel comes back.
    qCCritical(writes::log()).noquote()
        << "truncateRecurringSeries: master update failed error=" << logSummary(failure);
    QStringList rows;
    for (const auto& [googleID, claimed] : journal->deletions) rows.append(claimed.id());
    QList<EventSnapshot> putBack;
    for (const EventSnapshot& snapshot : removedEvents)
        if (!cancelled.contains(snapshot.googleEventID)) putBack.append(snapshot);
    const auto rollBack = [&] {
        dropPendingMutations(rows);
        reinsertRemovedEvents(putBack, SyncState::failed);
    };
    const auto restoreMaster = [&] {
        master->replaceRecurrenceRule(journal->oldRule);
        master->setSyncState(SyncState::failed);
        rollBack();
    };
    // A calendar move or an edit of the master not sent before the trim
    // stays queued, without the end of the series.
    const bool carriesEdit = journal->masterUpdate->change().payload.targetCalendarRowID.has_value() ||
                             journal->oldSyncState != SyncState::synced;
    const bool masterRestored =
        carriesEdit ? requeuePendingMutation(*journal->masterUpdate,
                                             [&] {
                                                 restoreMaster();
                                                 keepEditWithoutSeriesEnd(journal->masterUpdate->id());
                                             })
                          .requeued
                    : completePendingMutation(*journal->masterUpdate, restoreMaster);
    if (!masterRestored) {
        rollBack();
        saveChanges();
    }
    journal->deletions.clear();
    journal->masterUpdate.reset();
    // The events put back must be free to take Google's copy again.
    QSet<QString> released = tombstonedIDs;
    released.unite(cancelSet);
    released.subtract(cancelled);
    tombstones.removePendingDeletionTombstones(sortedList(released), calendarID);
    refreshRemindersAfterChange();
    if (!hasCrashedForTesting())
        setLastSyncError(AppError::sync(QStringLiteral("Failed to trim recurring series: ") +
                                        writes::description(failure)));
}

// The journal of a series' end, replayed from Google alone: Google's master
// and instances are read again, every customised occurrence from the cut on
// is cancelled (one already gone counts as cancelled), then the master is
// sent with its rule ending just before the cut (the same rule on every
// pass). The row stays queued until all of it has reached Google.
QCoro::Task<void> CalendarRepository::SeriesTrimJournal::replay(CalendarRepository* repository,
                                                                PendingChange change) {
    auto write = repository->beginBackgroundWrite();
    const Lifetime::Watch alive = repository->m_lifetime.watch();
    std::optional<ClaimedChange> claimed = repository->beginPendingMutation(change.id);
    if (!claimed) co_return;
    const SeriesJournalKeys keys = SeriesJournalKeys::of(change);
    if (!keys.namesSeries()) {
        qCWarning(writes::log()) << "A series end journal without its series was dropped";
        repository->completePendingMutation(*claimed);
        co_return;
    }
    const std::shared_ptr<GoogleCalendarService> service = repository->calendarService(keys.account);

    // A series gone on Google has nothing left to end.
    std::exception_ptr failure;
    const auto readMaster = [&] { return service->fetchEvent(keys.seriesID, keys.calendarID); };
    auto fetch = awaitCall<GoogleEvent>(readMaster, &failure);
    const std::optional<GoogleEvent> googleMaster = co_await std::move(fetch);
    if (!alive || repository->m_crashed) co_return;
    if (failure && !CalendarRepository::isGoneFromGoogle(failure)) {
        repository->requeuePendingMutation(*claimed);
        co_return;
    }
    if (failure || googleMaster->status == QLatin1String("cancelled")) {
        repository->completePendingMutation(*claimed);
        co_return;
    }

    // The master, stored from Google when the store has none.
    std::shared_ptr<Event> master =
        writes::firstStored<Event>(*repository->m_modelContext, Predicate::field("id") == change.eventID);
    if (!master || !master->isRecurring()) {
        Event::Init init;
        init.id = Event::compoundID(keys.calendarID, keys.seriesID + QStringLiteral("_trim"));
        init.googleEventID = keys.seriesID + QStringLiteral("_trim");
        init.calendarID = keys.calendarID;
        init.recurringEventID = keys.seriesID;
        auto occurrence = std::make_shared<Event>(init);
        occurrence->setCalendar(writes::firstStored<Calendar>(
            *repository->m_modelContext, Predicate::field("googleID") == keys.calendarID &&
                                             Predicate::field("accountEmail") == keys.account));
        auto load = repository->loadSeriesMaster(occurrence);
        master = co_await std::move(load);
        if (!alive || repository->m_crashed) co_return;
    }
    const std::optional<QString> rule = master ? master->recurrenceRule() : std::nullopt;
    if (!master || rule.value_or(QString()).isEmpty()) {
        repository->requeuePendingMutation(*claimed);
        co_return;
    }

    if (master->startDate() >= *keys.from) {
        // The cut is at the series' own start: the series goes as a whole.
        auto remove =
            deleteAllOnGoogle(service, QStringList{keys.seriesID}, keys.calendarID, keys.sendUpdates, alive);
        const bool removed = co_await std::move(remove);
        if (!alive || repository->m_crashed) co_return;
        if (!removed) {
            repository->requeuePendingMutation(*claimed);
            co_return;
        }
        repository->completePendingMutation(*claimed, [&] {
            FocusLinkStore::deleteLinks(master->id(), *repository->m_modelContext);
            repository->m_modelContext->remove(master);
        });
        co_return;
    }

    // Exceptions first: on Google they outlive a master that ends before them.
    std::optional<GoogleEventsResponse> instances;
    try {
        auto fetch = repository->fetchSeriesInstances(service, keys.seriesID, keys.calendarID, false);
        instances = co_await std::move(fetch);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!alive || repository->m_crashed) co_return;
    if (failure) {
        repository->requeuePendingMutation(*claimed);
        co_return;
    }
    const GoogleEventDateReaders readers = GoogleEventDateReaders::standard(TimeZone::current());
    QSet<QString> ids = seriesExceptionIDs(instances->items.value_or(QList<GoogleEvent>()), *master,
                                           *keys.from, readers, repository->m_clock->now());
    ids.remove(keys.seriesID);
    const QStringList cancelList = sortedList(ids);
    auto cancel = deleteAllOnGoogle(service, cancelList, keys.calendarID, keys.sendUpdates, alive);
    const bool cancelledAll = co_await std::move(cancel);
    if (!alive || repository->m_crashed) co_return;
    if (!cancelledAll) {
        repository->requeuePendingMutation(*claimed);
        co_return;
    }

    master->replaceRecurrenceRule(RRuleHelpers::setUntil(*rule, keys.from->addingSeconds(-1),
                                                         master->isAllDay(), GregorianCalendar::current()));
    master->setSyncState(SyncState::pending);
    master->setLastModified(repository->m_clock->now());
    repository->saveChanges();
    const auto sendMaster = [&] { return service->updateEvent(master, keys.sendUpdates, std::nullopt); };
    auto update = awaitCall<GoogleEvent>(sendMaster, &failure);
    const std::optional<GoogleEvent> answered = co_await std::move(update);
    if (!alive || repository->m_crashed) co_return;
    if (failure && !CalendarRepository::isGoneFromGoogle(failure)) {
        repository->requeuePendingMutation(*claimed);
        co_return;
    }
    const PendingMutationPayload sent = claimed->change().payload;
    if (!failure && sent.targetCalendarRowID) {
        // The row carries a calendar move of an edit too: the master moves
        // before the row goes.
        master->hydrateGoogleEventTypeMetadata(*answered);
        master->setEtag(answered->etag);
        auto settle = repository->settleAcceptedUpdate(master, &claimed, sent);
        co_await std::move(settle);
        if (!alive || repository->m_crashed) co_return;
    } else {
        repository->completePendingMutation(*claimed, [&] {
            if (failure) return;
            master->hydrateGoogleEventTypeMetadata(*answered);
            master->setEtag(answered->etag);
            master->setSyncState(SyncState::synced);
        });
    }
    claimed.reset();
    auto refresh = repository->refreshRecurringSeriesAfterMutation(keys.calendarID, *keys.from, keys.account,
                                                                   keys.seriesID);
    co_await std::move(refresh);
}

}  // namespace orvu
