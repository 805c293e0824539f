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

// One run of truncateRecurringSeries: what its steps share, and the steps in
// their order (WatchedRun).
struct CalendarRepository::SeriesTrim : WatchedRun {
    SeriesTrim(CalendarRepository* repository, std::shared_ptr<Event> event, Date from, QString sendUpdates,
               QSet<QString> tombstonedIDs, QList<EventSnapshot> removedEvents, QSet<QString> exceptionIDs,
               std::shared_ptr<SeriesTrimJournal> journal)
        : WatchedRun(repository),
          event(std::move(event)),
          from(from),
          sendUpdates(std::move(sendUpdates)),
          tombstonedIDs(std::move(tombstonedIDs)),
          removedEvents(std::move(removedEvents)),
          journal(journal ? std::move(journal) : std::make_shared<SeriesTrimJournal>()),
          tombstones(repository->m_defaults, repository->m_clock),
          cancelSet(std::move(exceptionIDs)) {}

    QCoro::Task<void> readMaster(Live);
    bool takeMaster(Live);
    bool cutsAtSeriesStart() const { return master->startDate() >= from && !journal->master; }
    QCoro::Task<void> deleteWholeSeries(Live);
    QCoro::Task<void> readOccurrences(Live);
    bool journalSeriesEnd(Live);
    QCoro::Task<void> cancelOccurrence(Live, QString googleID);
    bool settleCancellation(Live, const QString& googleID);
    QCoro::Task<void> readMasterOnGoogle(Live);
    bool masterStaysToSend(Live);
    QCoro::Task<void> sendMaster(Live);
    bool masterTaken(Live);
    QCoro::Task<void> settleTakenMaster(Live);
    QCoro::Task<void> refreshSeries(Live);

    void giveUp(const QString& message);
    bool trimMasterLocally(QString* masterRowID);
    bool recordDeletions(QHash<QString, QString>* rowIDs);
    void settleDeletions();
    void settleRefusedMaster();

    const std::shared_ptr<Event> event;
    const Date from;
    const QString sendUpdates;
    const QSet<QString> tombstonedIDs;
    const QList<EventSnapshot> removedEvents;
    const std::shared_ptr<SeriesTrimJournal> journal;
    PendingDeletionTombstones tombstones;

    // The master and where it lives, once read.
    std::shared_ptr<Event> master;
    std::optional<QString> oldRule;
    QString calendarID;
    QString masterID;
    QString account;
    std::shared_ptr<GoogleCalendarService> service;

    // The customised occurrences from the cut on: those the removal knew,
    // then Google's too; which of them Google cancelled, which it refused.
    QSet<QString> cancelSet;
    std::optional<GoogleEventsResponse> instances;
    QStringList cancelList;
    QSet<QString> cancelled;
    std::map<QString, std::exception_ptr> cancelFailures;

    // The last Google call of a step: whether it was made, what it threw,
    // and Google's master as it answered the master's send.
    bool called = false;
    std::exception_ptr failure;
    bool gone = false;
    std::optional<GoogleEvent> answered;
};

// Nothing reached Google: the removal is undone as a whole, the master's
// local trim and the journal with it.
void CalendarRepository::SeriesTrim::giveUp(const QString& message) {
    if (repository->m_crashed) return;
    QStringList rows;
    for (const auto& [googleID, claimed] : journal->deletions) rows.append(claimed.id());
    if (journal->masterUpdate) {
        if (repository->isPendingMutationUnchanged(journal->masterUpdate->id(),
                                                   journal->masterUpdate->version())) {
            rows.append(journal->masterUpdate->id());
            if (journal->master) {
                journal->master->replaceRecurrenceRule(journal->oldRule);
                journal->master->setSyncState(journal->oldSyncState);
                journal->master->setLastModified(journal->oldLastModified);
            }
        } else {
            // An edit of the master recorded the row again meanwhile: the
            // edit stays queued, without the end of the series.
            repository->keepEditWithoutSeriesEnd(journal->masterUpdate->id());
        }
    }
    tombstones.removePendingDeletionTombstones(sortedList(tombstonedIDs), event->calendarID());
    repository->dropPendingMutations(rows);
    repository->restoreRemovedEvents(removedEvents);
    journal->deletions.clear();
    journal->masterUpdate.reset();
    repository->setLastSyncError(AppError::sync(message));
}

// The master the removal trimmed, else the series' master as the store or
// Google has it.
QCoro::Task<void> CalendarRepository::SeriesTrim::readMaster(Live) {
    master = journal->master;
    if (master) co_return;
    auto load = repository->loadSeriesMaster(event);
    master = co_await std::move(load);
}

bool CalendarRepository::SeriesTrim::takeMaster(Live) {
    if (!master) {
        giveUp(QString::fromUtf8(kMasterUnavailableMessage));
        return false;
    }
    oldRule = journal->master ? journal->oldRule : master->recurrenceRule();
    if (oldRule.value_or(QString()).isEmpty()) {
        giveUp(QString::fromUtf8(kRuleUnavailableMessage));
        return false;
    }
    calendarID = master->calendarID();
    masterID = master->googleEventID();
    account = repository->accountEmail(*master);
    service = repository->calendarService(account);
    return true;
}

// The cut is at the series' own start, so nothing of it remains: the series
// goes as a whole, journaled like a deletion of all events.
QCoro::Task<void> CalendarRepository::SeriesTrim::deleteWholeSeries(Live) {
    QStringList rows;
    for (const auto& [googleID, claimed] : journal->deletions) rows.append(claimed.id());
    if (journal->masterUpdate) rows.append(journal->masterUpdate->id());
    journal->masterUpdate.reset();
    tombstones.recordPendingDeletionTombstones({masterID}, calendarID);
    repository->dropPendingMutations(rows);
    PendingMutationPayload payload;
    payload.sendUpdates = sendUpdates;
    payload.remoteEventID = masterID;
    const auto row = repository->recordPendingMutation(
        *master, account, QString::fromLatin1(PendingChangeQueue::kDelete), payload);
    QString rowID = row ? row->id() : QString();
    if (row) {
        FocusLinkStore::deleteLinks(master->id(), *repository->m_modelContext);
        repository->m_modelContext->remove(master);
        repository->crashPoint("trim.beforeSave");
    }
    if (!row || !repository->saveChanges()) {
        if (!repository->m_crashed) tombstones.removePendingDeletionTombstones({masterID}, calendarID);
        giveUp(QString::fromLatin1(kSaveFailedMessage));
        co_return;
    }
    repository->crashPoint("trim.afterSave");
    journal->deletions.clear();
    auto send = repository->syncDeletedSeries(account, masterID, calendarID, sendUpdates, rowID);
    co_await std::move(send);
}

// Google's instances show the customised occurrences the store may not
// know; without them the removal's own list is what is cancelled.
QCoro::Task<void> CalendarRepository::SeriesTrim::readOccurrences(Live) {
    try {
        auto fetch = repository->fetchSeriesInstances(service, masterID, calendarID, false);
        instances = co_await std::move(fetch);
    } catch (...) {
        qCCritical(writes::log()).noquote()
            << "truncateRecurringSeries: fetchInstances failed, falling back to local cache only. error="
            << logSummary(std::current_exception());
    }
}

// Journals what the run is about to send, unless it was journaled with the
// removal: the master's trimmed rule and a "delete" per exception, claimed
// once saved.
bool CalendarRepository::SeriesTrim::journalSeriesEnd(Live) {
    if (instances) {
        const GoogleEventDateReaders readers = GoogleEventDateReaders::standard(TimeZone::current());
        cancelSet.unite(seriesExceptionIDs(instances->items.value_or(QList<GoogleEvent>()), *master, from,
                                           readers, repository->m_clock->now()));
    }
    cancelSet.remove(masterID);
    cancelList = sortedList(cancelSet);
    tombstones.recordPendingDeletionTombstones(cancelList, calendarID);

    const bool trimmedHere = !journal->master;
    QString masterRowID;
    if (trimmedHere && !trimMasterLocally(&masterRowID)) return false;
    QHash<QString, QString> deletionRows;  // Google id -> row id
    if (!recordDeletions(&deletionRows)) return false;
    if (!trimmedHere && deletionRows.isEmpty()) return true;
    repository->crashPoint("trim.beforeSave");
    if (!repository->saveChanges()) {
        giveUp(QString::fromLatin1(kSaveFailedMessage));
        return false;
    }
    repository->crashPoint("trim.afterSave");
    if (trimmedHere) {
        journal->master = master;
        if (!masterRowID.isEmpty()) {
            if (auto claimed = repository->beginPendingMutation(masterRowID))
                journal->masterUpdate.emplace(std::move(*claimed));
        }
    }
    for (auto it = deletionRows.constBegin(); it != deletionRows.constEnd(); ++it) {
        if (auto claimed = repository->beginPendingMutation(it.value()))
            journal->deletions.emplace(it.key(), std::move(*claimed));
    }
    return true;
}

// The master ends a second before the cut, with what it held kept in the
// journal, and its "update" row is recorded unless the removal's own row
// (claimed here) sends it. False when the row could not be recorded.
bool CalendarRepository::SeriesTrim::trimMasterLocally(QString* masterRowID) {
    journal->oldRule = oldRule;
    journal->oldSyncState = master->syncState();
    journal->oldLastModified = master->lastModified();
    master->replaceRecurrenceRule(RRuleHelpers::setUntil(*oldRule, from.addingSeconds(-1), master->isAllDay(),
                                                         GregorianCalendar::current()));
    master->setSyncState(SyncState::pending);
    master->setLastModified(repository->m_clock->now());
    if (journal->masterUpdate) return true;
    PendingMutationPayload update;
    update.sendUpdates = sendUpdates;
    update.trimSeriesEventID = masterID;
    update.trimFrom = from.iso8601();
    const auto row = repository->recordPendingMutation(
        *master, account, QString::fromLatin1(PendingChangeQueue::kUpdate),
        keepingQueuedUpdate(update, repository->queuedUpdatePayload(*master, account)));
    if (!row) {
        giveUp(QString::fromLatin1(kSaveFailedMessage));
        return false;
    }
    *masterRowID = row->id();
    return true;
}

// A "delete" row per exception the removal did not journal. False when one
// could not be recorded.
bool CalendarRepository::SeriesTrim::recordDeletions(QHash<QString, QString>* rowIDs) {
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
        const auto row = repository->recordPendingMutation(
            exception, account, QString::fromLatin1(PendingChangeQueue::kDelete), deletion);
        if (!row) {
            giveUp(QString::fromLatin1(kSaveFailedMessage));
            return false;
        }
        rowIDs->insert(googleID, row->id());
    }
    return true;
}

// Exceptions go first: on Google they outlive a master that ends before
// them. One whose row another sender has is not sent here.
QCoro::Task<void> CalendarRepository::SeriesTrim::cancelOccurrence(Live, QString googleID) {
    called = false;
    failure = nullptr;
    if (!journal->deletions.count(googleID)) co_return;
    called = true;
    const auto cancel = [&] { return service->deleteEvent(googleID, calendarID, sendUpdates); };
    auto call = callBetweenCrashPoints<Done>(repository, alive, "trim.beforeGoogle", "trim.afterGoogle",
                                             cancel, &failure);
    co_await std::move(call);
}

bool CalendarRepository::SeriesTrim::settleCancellation(Live, const QString& googleID) {
    if (!called) return true;
    if (failure) {
        qCCritical(writes::log()).noquote() << "truncateRecurringSeries: failed to cancel"
                                            << log::maskedHash(googleID) << "error=" << logSummary(failure);
        cancelFailures.emplace(googleID, failure);
        return true;
    }
    const auto claimed = journal->deletions.find(googleID);
    repository->completePendingMutation(claimed->second);
    journal->deletions.erase(claimed);
    cancelled.insert(googleID);
    return true;
}

// Whether Google still has the series: a series gone has nothing to end.
QCoro::Task<void> CalendarRepository::SeriesTrim::readMasterOnGoogle(Live) {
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
}

// The series gone on Google takes its exceptions with it: nothing is left
// to send, and the master row stays as it was. A master row another sender
// took over is not sent here either.
bool CalendarRepository::SeriesTrim::masterStaysToSend(Live) {
    if (!gone) return journal->masterUpdate.has_value();
    QStringList rows;
    for (const auto& [googleID, claimed] : journal->deletions) rows.append(claimed.id());
    const auto settle = [&] {
        repository->dropPendingMutations(rows);
        master->replaceRecurrenceRule(journal->oldRule);
        master->setSyncState(journal->oldSyncState);
        master->setLastModified(journal->oldLastModified);
    };
    if (!journal->masterUpdate || !repository->completePendingMutation(*journal->masterUpdate, settle)) {
        repository->dropPendingMutations(rows);
        repository->saveChanges();
    }
    journal->deletions.clear();
    journal->masterUpdate.reset();
    QStringList notCancelled;
    for (const QString& googleID : cancelList)
        if (!cancelled.contains(googleID)) notCancelled.append(googleID);
    tombstones.removePendingDeletionTombstones(notCancelled, calendarID);
    return false;
}

QCoro::Task<void> CalendarRepository::SeriesTrim::sendMaster(Live) {
    failure = nullptr;
    const auto update = [&] { return service->updateEvent(master, sendUpdates, std::nullopt); };
    auto call = callBetweenCrashPoints<GoogleEvent>(repository, alive, "trim.beforeGoogle",
                                                    "trim.afterGoogle", update, &failure);
    answered = co_await std::move(call);
}

// Exceptions Google did not cancel stay for the queue to retry; one it
// refused for good is given up.
void CalendarRepository::SeriesTrim::settleDeletions() {
    for (auto& [googleID, claimed] : journal->deletions) {
        const auto failed = cancelFailures.find(googleID);
        if (failed != cancelFailures.end() && isPermanentDeleteFailure(failed->second))
            repository->completePendingMutation(claimed);
        else
            repository->requeuePendingMutation(claimed);
    }
    journal->deletions.clear();
}

// Whether Google took the trimmed master; a refusal is settled here.
bool CalendarRepository::SeriesTrim::masterTaken(Live) {
    if (!failure) return true;
    settleRefusedMaster();
    return false;
}

void CalendarRepository::SeriesTrim::settleRefusedMaster() {
    if (repository->endsSeriesLater(*journal->masterUpdate)) {
        // An edit of the master took the row over and keeps ending the
        // series: its sender finishes the trim, nothing comes back.
        qCWarning(writes::log()).noquote()
            << "truncateRecurringSeries: master update failed; a later edit carries the trim. error="
            << logSummary(failure);
        journal->masterUpdate.reset();
        settleDeletions();
        return;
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
        repository->dropPendingMutations(rows);
        repository->reinsertRemovedEvents(putBack, SyncState::failed);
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
        carriesEdit ? repository
                          ->requeuePendingMutation(
                              *journal->masterUpdate,
                              [&] {
                                  restoreMaster();
                                  repository->keepEditWithoutSeriesEnd(journal->masterUpdate->id());
                              })
                          .requeued
                    : repository->completePendingMutation(*journal->masterUpdate, restoreMaster);
    if (!masterRestored) {
        rollBack();
        repository->saveChanges();
    }
    journal->deletions.clear();
    journal->masterUpdate.reset();
    // The events put back must be free to take Google's copy again.
    QSet<QString> released = tombstonedIDs;
    released.unite(cancelSet);
    released.subtract(cancelled);
    tombstones.removePendingDeletionTombstones(sortedList(released), calendarID);
    repository->refreshRemindersAfterChange();
    if (!repository->hasCrashedForTesting())
        repository->setLastSyncError(AppError::sync(QStringLiteral("Failed to trim recurring series: ") +
                                                    writes::description(failure)));
}

// Google took the master: its answer is stored and the rows go. A row that
// carries a calendar move of an edit too moves the master before it goes.
QCoro::Task<void> CalendarRepository::SeriesTrim::settleTakenMaster(Live) {
    const PendingMutationPayload sent = journal->masterUpdate->change().payload;
    if (!sent.targetCalendarRowID) {
        repository->completePendingMutation(*journal->masterUpdate, [&] {
            master->hydrateGoogleEventTypeMetadata(*answered);
            master->setEtag(answered->etag);
            master->setSyncState(SyncState::synced);
        });
        settleDeletions();
        co_return;
    }
    settleDeletions();
    master->hydrateGoogleEventTypeMetadata(*answered);
    master->setEtag(answered->etag);
    auto settle = repository->settleAcceptedUpdate(master, &journal->masterUpdate, sent);
    co_await std::move(settle);
}

QCoro::Task<void> CalendarRepository::SeriesTrim::refreshSeries(Live) {
    journal->masterUpdate.reset();
    auto refresh = repository->refreshRecurringSeriesAfterMutation(calendarID, from, account, masterID);
    co_await std::move(refresh);
}

QCoro::Task<void> CalendarRepository::truncateRecurringSeries(std::shared_ptr<Event> event, Date from,
                                                              QString sendUpdates,
                                                              QSet<QString> tombstonedIDs,
                                                              QList<EventSnapshot> removedEvents,
                                                              QSet<QString> exceptionIDs,
                                                              std::shared_ptr<SeriesTrimJournal> journal) {
    auto write = beginBackgroundWrite();
    SeriesTrim trim(this, std::move(event), from, std::move(sendUpdates), std::move(tombstonedIDs),
                    std::move(removedEvents), std::move(exceptionIDs), std::move(journal));
    auto reading = trim.step(&SeriesTrim::readMaster);
    if (!co_await std::move(reading) || !trim.step(&SeriesTrim::takeMaster)) co_return;
    if (trim.cutsAtSeriesStart()) {
        auto whole = trim.step(&SeriesTrim::deleteWholeSeries);
        co_await std::move(whole);
        co_return;
    }
    auto occurrences = trim.step(&SeriesTrim::readOccurrences);
    if (!co_await std::move(occurrences) || !trim.step(&SeriesTrim::journalSeriesEnd)) co_return;
    for (const QString& googleID : trim.cancelList) {
        auto cancel = trim.step(&SeriesTrim::cancelOccurrence, googleID);
        if (!co_await std::move(cancel) || !trim.step(&SeriesTrim::settleCancellation, googleID)) co_return;
    }
    auto check = trim.step(&SeriesTrim::readMasterOnGoogle);
    if (!co_await std::move(check) || !trim.step(&SeriesTrim::masterStaysToSend)) co_return;
    auto send = trim.step(&SeriesTrim::sendMaster);
    if (!co_await std::move(send) || !trim.step(&SeriesTrim::masterTaken)) co_return;
    auto settle = trim.step(&SeriesTrim::settleTakenMaster);
    co_await std::move(settle);
    auto refresh = trim.step(&SeriesTrim::refreshSeries);
    co_await std::move(refresh);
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
