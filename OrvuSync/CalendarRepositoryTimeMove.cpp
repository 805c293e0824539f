#include <map>
#include <tuple>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Preferences/LogSummary.h"
#include "OrvuCore/Store/PendingSyncMutation.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Logging/Log.h"
#include "OrvuGoogleAPI/OrganizerCopyRejection.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/CalendarRepository.h"
#include "OrvuSync/RepositoryWriteSupport.h"
#include "OrvuSync/SeriesTrimJournal.h"
#include "OrvuSync/SyncManager.h"

namespace orvu {

namespace {

// One recurring series to read again after its events moved.
struct RecurringRefreshKey {
    QString calendarID;
    QString account;
    QString recurringSeriesID;
    bool operator<(const RecurringRefreshKey& other) const {
        return std::tie(calendarID, account, recurringSeriesID) <
               std::tie(other.calendarID, other.account, other.recurringSeriesID);
    }
};

bool touchesRecurringSeries(const Event& event) {
    return event.eventType() == QStringLiteral("birthday") || event.recurrenceLinesForSync().has_value() ||
           !event.recurringEventID().value_or(QString()).isEmpty();
}

QString seriesIdentifier(const Event& event) {
    const QString recurringID = event.recurringEventID().value_or(QString());
    return recurringID.isEmpty() ? event.googleEventID() : recurringID;
}

}  // namespace

void CalendarRepository::moveEvent(std::shared_ptr<Event> event, Date oldStart, Date oldEnd,
                                   QString sendUpdates) {
    moveEventsInTime({EventTimeMove{std::move(event), oldStart, oldEnd}}, std::move(sendUpdates));
}

void CalendarRepository::moveEventsInTime(QList<EventTimeMove> moves, QString sendUpdates) {
    // Refused moves get their old times back in the same save as the
    // accepted ones and their rows: a save of their own would also write the
    // accepted events' new times, before any row records them.
    QList<EventTimeMove> accepted;
    QList<std::pair<QString, QString>> refusals;
    for (const EventTimeMove& move : moves) {
        if (move.event->timingChangeDenied()) {
            move.event->setStartDate(move.oldStart);
            move.event->setEndDate(move.oldEnd);
            move.event->setSyncState(SyncState::synced);
            refusals.append({move.event->title(), move.event->timingFailureMessage()});
            continue;
        }
        accepted.append(move);
    }
    const auto tellRefusals = [this, &refusals] {
        for (const auto& [title, message] : refusals) postEventActionFailure(title, message);
    };
    if (accepted.isEmpty()) {
        if (!refusals.isEmpty()) saveChanges();
        tellRefusals();
        return;
    }

    if (localCommitDate) {
        QList<std::shared_ptr<Event>> events;
        for (const EventTimeMove& move : accepted) events.append(move.event);
        markSynced(events, localCommitDate());
        const bool saved = saveChanges();
        tellRefusals();
        if (saved)
            m_undoManager.registerUndo(
                QString::fromLatin1(kMoveEventActionName),
                [this, accepted, sendUpdates] { undoEventTimeMoves(accepted, sendUpdates); }, this);
        return;
    }

    const Date now = m_clock->now();
    QList<std::shared_ptr<Event>> acceptedEvents;
    for (const EventTimeMove& move : accepted) acceptedEvents.append(move.event);
    // Read before any row is recorded: one read, not one per move.
    const auto queued = queuedUpdatePayloads(acceptedEvents);
    std::vector<PendingChangeQueue::Recording> recordings;
    recordings.reserve(size_t(accepted.size()));
    QHash<QString, QString> accountsByCalendar;
    for (const EventTimeMove& move : accepted) {
        const QString account = accountEmail(*move.event, &accountsByCalendar);
        move.event->setSyncState(SyncState::pending);
        move.event->setLastModified(now);
        PendingMutationPayload payload;
        payload.sendUpdates = sendUpdates;
        // A calendar move still on its way and the end of a series stay part of the row.
        if (const auto found = queued.find({move.event->id(), account}); found != queued.end())
            payload = keepingQueuedUpdate(std::move(payload), found->second);
        PendingEventFields moved;
        for (const char* field : {"startDate", "endDate"}) {
            const int index = Event::entitySchema().fieldIndex(QString::fromLatin1(field));
            moved.values.insert(QString::fromLatin1(field), move.event->value(index));
        }
        recordings.push_back({move.event.get(), account, std::move(payload), std::move(moved)});
    }
    const auto rows =
        recordPendingMutations(QString::fromLatin1(PendingChangeQueue::kUpdate), std::move(recordings));
    if (rows.size() != size_t(accepted.size())) {
        // Rolled back and reported: nothing of the moves is kept.
        tellRefusals();
        return;
    }
    QList<PendingMove> pending;
    for (qsizetype i = 0; i < accepted.size(); ++i)
        pending.append(PendingMove{accepted[i], rows[size_t(i)]->accountEmail(), rows[size_t(i)]->id()});
    crashPoint("timeMove.beforeSave");
    const bool saved = saveChanges();
    tellRefusals();
    if (!saved) return;
    crashPoint("timeMove.afterSave");

    m_undoManager.registerUndo(
        QString::fromLatin1(kMoveEventActionName),
        [this, accepted, sendUpdates] { undoEventTimeMoves(accepted, sendUpdates); }, this);

    // Runs by itself; Google is told in the background.
    syncMovedEvents(std::move(pending), std::move(sendUpdates));
}

void CalendarRepository::undoEventTimeMoves(const QList<EventTimeMove>& moves, const QString& sendUpdates) {
    QList<EventTimeMove> inverse;
    for (const EventTimeMove& move : moves) {
        if (move.event->isDeleted()) continue;
        const Date start = move.event->startDate();
        const Date end = move.event->endDate();
        move.event->setStartDate(move.oldStart);
        move.event->setEndDate(move.oldEnd);
        inverse.append(EventTimeMove{move.event, start, end});
    }
    moveEventsInTime(std::move(inverse), sendUpdates);
}

QCoro::Task<void> CalendarRepository::syncMovedEvents(QList<PendingMove> moves, QString sendUpdates) {
    auto write = beginBackgroundWrite();
    const Lifetime::Watch alive = m_lifetime.watch();
    std::map<QString, std::shared_ptr<GoogleCalendarService>> clients;
    std::map<RecurringRefreshKey, Date> seriesToRefresh;
    std::optional<std::pair<QString, std::exception_ptr>> firstFailure;
    // Rows recorded again while their move was on its way, sent again after.
    QStringList resend;

    for (const PendingMove& pendingMove : moves) {
        const std::shared_ptr<Event> event = pendingMove.move.event;
        const QString& rowID = pendingMove.mutationID;
        // The split of its series goes first: it decides the master's rule.
        if (awaitsSeriesSplit(*event)) continue;
        std::optional<ClaimedChange> claimed = beginPendingMutation(rowID);
        if (!claimed) continue;  // another sender has the row, or it is gone

        auto wait = waitForRealGoogleEventID(event);
        const bool resolved = co_await std::move(wait);
        if (!alive) co_return;
        // Changes made while the event's create was on its way joined the
        // row (their own sends found it claimed): it goes out once, as it
        // stands now.
        if (!retakePendingMutation(*claimed)) continue;
        const Date version = claimed->version();
        const PendingMutationPayload payload = claimed->change().payload;
        if (payload.trimFrom) {
            // The row ends the series too: it is sent as the series' end,
            // the master with its new times.
            const PendingChange change = claimed->change();
            claimed.reset();
            auto journal = SeriesTrimJournal::replay(this, change);
            co_await std::move(journal);
            if (!alive) co_return;
            continue;
        }
        if (!resolved) {
            qCCritical(writes::log()) << "moveEventsInTime aborting — create never resolved";
            requeuePendingMutation(*claimed, [&] { event->setSyncState(SyncState::failed); });
            setLastSyncError(AppError::sync(
                QStringLiteral("Failed to move event: the pending Google event was not created.")));
            if (!firstFailure)
                firstFailure.emplace(event->title(),
                                     std::make_exception_ptr(AppError::api(
                                         0, QStringLiteral("The pending Google event was not created."))));
            continue;
        }

        std::shared_ptr<GoogleCalendarService>& client = clients[pendingMove.account];
        if (!client) client = calendarService(pendingMove.account);

        std::optional<GoogleEvent> answer;
        std::exception_ptr failure;
        bool timesOwnedByGoogle = false;
        try {
            auto hydrate = client->hydrateEventTypeMetadataIfNeeded(event);
            co_await std::move(hydrate);
            if (alive && (event->isFromGmail() || event->hasReadOnlyBirthdayDate())) {
                timesOwnedByGoogle = true;
            } else if (alive) {
                const auto row = pendingMutation(rowID);
                const std::optional<QString> organizerCalendarID =
                    row ? decodedPayload(*row).organizerCalendarID : std::nullopt;
                crashPoint("timeMove.beforeGoogle");
                auto update =
                    client->updateEvent(event, payload.sendUpdates.value_or(sendUpdates), organizerCalendarID,
                                        writes::patchedFields(claimed->change()));
                answer = co_await std::move(update);
            }
        } catch (...) {
            failure = std::current_exception();
        }
        if (!alive) co_return;
        if (timesOwnedByGoogle) {
            if (const auto row = pendingMutation(rowID)) m_modelContext->remove(row);
            rejectTimingChange(event, pendingMove.move.oldStart, pendingMove.move.oldEnd);
            continue;
        }
        crashPoint("timeMove.afterGoogle");

        if (answer) {
            if (!isPendingMutationUnchanged(rowID, version)) {
                // A newer change of the event was recorded meanwhile: the replay sends it.
                resend.append(rowID);
                continue;
            }
            if (claimed->change().changedFields)
                writes::takeWholeGoogleAnswer(*event, *answer, claimed->change(), *m_clock);
            event->hydrateGoogleEventTypeMetadata(*answer);
            event->setEtag(answer->etag);
            event->setRecurrenceLines(answer->recurrence);
            event->setOriginalStartTime(answer->originalStartTime);
            // A calendar move the row carries is made before the row goes.
            auto settle = settleAcceptedUpdate(event, &claimed, payload);
            const bool completed = co_await std::move(settle);
            if (!alive) co_return;
            if (!completed) continue;
            m_notificationCenter->post(QString::fromLatin1(kUserValueActionSucceeded));
            if (touchesRecurringSeries(*event)) {
                const RecurringRefreshKey key{event->calendarID(), pendingMove.account,
                                              seriesIdentifier(*event)};
                const auto noted = seriesToRefresh.find(key);
                if (noted == seriesToRefresh.end())
                    seriesToRefresh.emplace(key, event->startDate());
                else if (event->startDate() < noted->second)
                    noted->second = event->startDate();
            }
            continue;
        }

        if (!isPendingMutationUnchanged(rowID, version)) {
            resend.append(rowID);
            continue;
        }
        qCCritical(writes::log()).noquote() << "moveEventsInTime failed error=" << logSummary(failure);
        bool organizerCopyRefused = false;
        try {
            std::rethrow_exception(failure);
        } catch (const OrganizerCopyRejection&) {
            organizerCopyRefused = true;
        } catch (...) {
        }
        if (isGoneFromGoogle(failure)) {
            auto settle = settleUpdateGoneFromGoogle(event, &*claimed, failure);
            const bool adopted = co_await std::move(settle);
            if (!alive) co_return;
            if (adopted) {
                // Sent again where the event lives now, by the replay.
                claimed.reset();
                resend.append(rowID);
                continue;
            }
        } else if (organizerCopyRefused) {
            // The organizer's copy refused a guest's change: the move is taken back.
            completePendingMutation(*claimed, [&] {
                event->setStartDate(pendingMove.move.oldStart);
                event->setEndDate(pendingMove.move.oldEnd);
                event->setSyncState(SyncState::synced);
            });
        } else {
            requeuePendingMutation(
                *claimed, [&] { event->setSyncState(SyncState::failed); }, failure);
            setLastSyncError(
                AppError::sync(QStringLiteral("Failed to move event: ") + writes::description(failure)));
            // Stored and queued: it goes out when Google can be reached again.
            if (SyncManager::waitsForConnection(failure)) continue;
        }
        if (!firstFailure) firstFailure.emplace(event->title(), failure);
    }

    for (const QString& rowID : resend) {
        auto replay = replayPendingMutation(rowID);
        co_await std::move(replay);
        if (!alive) co_return;
    }
    for (const auto& [key, around] : seriesToRefresh) {
        auto refresh = refreshRecurringSeriesAfterMutation(key.calendarID, around, key.account, std::nullopt);
        co_await std::move(refresh);
        if (!alive) co_return;
    }
    if (firstFailure)
        postEventActionFailure(firstFailure->first,
                               organizerMoveFailureMessage(firstFailure->second, firstFailure->first));
}

}  // namespace orvu
