/*
 * Creates a batch of events in one write job and returns their ids in input order. The accounts of
 * the calendars are resolved first, then a job handed to the sync actor inserts the records and
 * saves once. Whether localCommitDate is set decides the path: with it the events are stored as
 * synced and nothing is queued, without it each event also gets a queued create mutation. Local
 * changes are announced after the job, unless the caller has taken that over.
 */
#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/PendingSyncMutation.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Logging/Log.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/CalendarRepository.h"
#include "OrvuSync/CalendarStore.h"
#include "OrvuSync/NewEventValues.h"
#include "OrvuSync/RepositoryWriteSupport.h"
#include "OrvuSync/SyncActor.h"

namespace orvu {

namespace {

// The records of `events`, made and inserted in the writer's context: pending
// with a temporary Google id each, or synced at `committed` under local
// commits.
std::vector<std::shared_ptr<Event>> insertNewEvents(ModelContext& context,
                                                    const std::vector<NewEventValues>& events,
                                                    std::optional<Date> committed) {
    std::vector<std::shared_ptr<Event>> stored;
    stored.reserve(events.size());
    for (const NewEventValues& values : events) {
        auto event = values.record();
        if (committed) {
            event->setSyncState(SyncState::synced);
            event->setLastModified(*committed);
        } else {
            // Every attempt of the insert names the same Google event.
            if (!Event::durableGoogleInsertID(event->googleEventID()))
                event->setGoogleEventID(Event::makeTemporaryGoogleID());
            event->setSyncState(SyncState::pending);
        }
        context.insert(event);
        stored.push_back(std::move(event));
    }
    return stored;
}

}  // namespace

QCoro::Task<QStringList> CalendarRepository::createEvents(std::vector<NewEventValues> events,
                                                          std::optional<QString> sendUpdates,
                                                          ChangeAnnouncement announcement) {
    if (m_crashed || events.empty()) co_return QStringList{};
    const Lifetime::Watch alive = m_lifetime.watch();
    // Read once, so all events of the batch share the same modification date.
    const std::optional<Date> committed =
        localCommitDate ? std::optional<Date>(localCommitDate()) : std::nullopt;
    QHash<QString, QString> accounts;
    for (const NewEventValues& values : events) {
        const QString& calendarID = values.init.calendarID;
        // Each calendar is resolved once: three events over two calendars make two account
        // lookups.
        if (accounts.contains(calendarID)) continue;
        const QString account = accountEmail(calendarID);
        // The check runs before the job exists, so one calendar without a sending account refuses
        // the whole batch with nothing inserted. Local commits skip it, as they queue nothing to
        // send.
        if (!committed && !writes::isSendingAccount(account, m_accountProvider.get())) {
            qCWarning(writes::log()).noquote() << "createEvents refused: no account for their calendar";
            throw AppError::sync(QString::fromLatin1(kNoAccountMessage));
        }
        accounts.insert(calendarID, account);
    }

    // The job owns copies of what it needs and does not capture this, so it does not depend on the
    // repository while it runs.
    auto job = [events = std::move(events), accounts, committed, sendUpdates,
                clock = m_clock](ModelContext& context) {
        const auto stored = insertNewEvents(context, events, committed);
        if (!committed) {
            std::vector<PendingChangeQueue::Recording> recordings;
            recordings.reserve(stored.size());
            for (const auto& event : stored) {
                PendingMutationPayload payload;
                payload.sendUpdates = sendUpdates;
                // The recording holds a raw event pointer; stored keeps the event alive until
                // recordAll has returned.
                recordings.push_back(
                    {event.get(), accounts.value(event->calendarID()), std::move(payload), {}});
            }
            // Nobody sends these now: they wait, queued, for a replay pass.
            for (const auto& row :
                 PendingChangeQueue::recordAll(context, QString::fromLatin1(PendingChangeQueue::kCreate),
                                               std::move(recordings), *clock))
                row->setState(QString::fromLatin1(PendingChangeQueue::kQueued));
        }
        // This single save comes after both the inserts and the queue rows, so events and their
        // mutations are saved together.
        context.save();
        QStringList ids;
        ids.reserve(qsizetype(stored.size()));
        for (const auto& event : stored) ids.append(event->id());
        return ids;
    };
    auto write = m_syncActor->perform(std::move(job));
    QStringList ids = co_await std::move(write);
    // The repository may have been destroyed during the await, so no member is touched unless
    // alive still holds. The ids live in the coroutine and are returned either way.
    if (!alive || announcement == ChangeAnnouncement::byCaller) co_return ids;
    announceLocalChanges();
    co_return ids;
}

}  // namespace orvu
