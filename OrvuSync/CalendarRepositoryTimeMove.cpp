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
#include "OrvuSync/AwaitedCall.h"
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

// One run of syncMovedEvents: what its steps share, and the steps of one
// move in their order (WatchedRun).
struct CalendarRepository::TimeMoveSend : WatchedRun {
    TimeMoveSend(CalendarRepository* repository, QString sendUpdates)
        : WatchedRun(repository), sendUpdates(std::move(sendUpdates)) {}

    // Sends one move; false when the run ends (the repository went).
    QCoro::Task<bool> sendMove(PendingMove pending);

    bool claim(Live, PendingMove pending);
    QCoro::Task<void> waitForGoogleID(Live);
    bool retake(Live);
    QCoro::Task<void> sendSeriesEnd(Live);
    bool takeGoogleID(Live);
    QCoro::Task<void> readType(Live);
    QCoro::Task<void> sendTimes(Live);
    QCoro::Task<void> settleAnswer(Live);
    void finishMove(Live);
    QCoro::Task<void> sendAgain(Live, QString rowID);
    QCoro::Task<void> refreshSeries(Live, RecurringRefreshKey key, Date around);
    void tellFirstFailure(Live);

    void settleRefusal();
    void noteFailure() {
        if (!firstFailure) firstFailure.emplace(move.move.event->title(), failure);
    }

    const QString sendUpdates;
    std::map<QString, std::shared_ptr<GoogleCalendarService>> clients;
    std::map<RecurringRefreshKey, Date> seriesToRefresh;
    std::optional<std::pair<QString, std::exception_ptr>> firstFailure;
    // Rows recorded again while their move was on its way, sent again after.
    QStringList resend;

    // The move being sent, its claimed row and what Google made of it.
    PendingMove move;
    std::optional<ClaimedChange> claimed;
    Date version;
    PendingMutationPayload payload;
    bool resolved = false;
    std::shared_ptr<GoogleCalendarService> client;
    bool timesOwnedByGoogle = false;
    std::optional<GoogleEvent> answer;
    std::exception_ptr failure;
    // How the answer is settled: at once, or by a wait for the move the row
    // carries (taken) or for what Google did with an event it no longer has
    // where the update went (gone).
    enum class Settling { done, taken, gone };
    Settling settling = Settling::done;
    bool settled = false;
};

bool CalendarRepository::TimeMoveSend::claim(Live, PendingMove pending) {
    move = std::move(pending);
    claimed.reset();
    answer.reset();
    failure = nullptr;
    resolved = false;
    timesOwnedByGoogle = false;
    settling = Settling::done;
    settled = false;
    // The split of its series goes first: it decides the master's rule.
    if (repository->awaitsSeriesSplit(*move.move.event)) return false;
    auto claim = repository->beginPendingMutation(move.mutationID);
    if (!claim) return false;  // another sender has the row, or it is gone
    claimed.emplace(std::move(*claim));
    return true;
}

// Changes made while the event's create was on its way joined the row
// (their own sends found it claimed): it goes out once, as it stands now.
bool CalendarRepository::TimeMoveSend::retake(Live) {
    if (!repository->retakePendingMutation(*claimed)) return false;
    version = claimed->version();
    payload = claimed->change().payload;
    return true;
}

// The row ends the series too: it is sent as the series' end, the master
// with its new times.
QCoro::Task<void> CalendarRepository::TimeMoveSend::sendSeriesEnd(Live) {
    const PendingChange change = claimed->change();
    claimed.reset();
    auto journal = SeriesTrimJournal::replay(repository, change);
    co_await std::move(journal);
}

QCoro::Task<void> CalendarRepository::TimeMoveSend::waitForGoogleID(Live) {
    auto wait = repository->waitForRealGoogleEventID(move.move.event);
    resolved = co_await std::move(wait);
}

bool CalendarRepository::TimeMoveSend::takeGoogleID(Live) {
    if (resolved) return true;
    qCCritical(writes::log()) << "moveEventsInTime aborting — create never resolved";
    repository->requeuePendingMutation(*claimed, [&] { move.move.event->setSyncState(SyncState::failed); });
    // Kept with its queued create, the move goes once Google has the event.
    if (repository->isCreateQueued(move.move.event->id())) return false;
    repository->setLastSyncError(
        AppError::sync(QStringLiteral("Failed to move event: the pending Google event was not created.")));
    if (!firstFailure)
        firstFailure.emplace(move.move.event->title(),
                             std::make_exception_ptr(AppError::api(
                                 0, QStringLiteral("The pending Google event was not created."))));
    return false;
}

QCoro::Task<void> CalendarRepository::TimeMoveSend::readType(Live) {
    std::shared_ptr<GoogleCalendarService>& shared = clients[move.account];
    if (!shared) shared = repository->calendarService(move.account);
    client = shared;
    const auto hydrate = [&] { return client->hydrateEventTypeMetadataIfNeeded(move.move.event); };
    auto call = awaitCall<std::optional<GoogleEvent>>(hydrate, &failure);
    co_await std::move(call);
}

// The new times, unless Google owns the event's times (a Gmail event, a
// birthday whose date is read-only).
QCoro::Task<void> CalendarRepository::TimeMoveSend::sendTimes(Live) {
    if (failure) co_return;
    const std::shared_ptr<Event>& event = move.move.event;
    if (event->isFromGmail() || event->hasReadOnlyBirthdayDate()) {
        timesOwnedByGoogle = true;
        co_return;
    }
    const auto row = repository->pendingMutation(move.mutationID);
    const std::optional<QString> organizerCalendarID =
        row ? decodedPayload(*row).organizerCalendarID : std::nullopt;
    repository->crashPoint("timeMove.beforeGoogle");
    const auto update = [&] {
        return client->updateEvent(event, payload.sendUpdates.value_or(sendUpdates), organizerCalendarID,
                                   writes::patchedFields(claimed->change()));
    };
    auto call = awaitCall<GoogleEvent>(update, &failure);
    answer = co_await std::move(call);
}

QCoro::Task<void> CalendarRepository::TimeMoveSend::settleAnswer(Live) {
    const std::shared_ptr<Event>& event = move.move.event;
    if (timesOwnedByGoogle) {
        if (const auto row = repository->pendingMutation(move.mutationID))
            repository->m_modelContext->remove(row);
        repository->rejectTimingChange(event, move.move.oldStart, move.move.oldEnd);
        co_return;
    }
    repository->crashPoint("timeMove.afterGoogle");
    if (!repository->isPendingMutationUnchanged(move.mutationID, version)) {
        // A newer change of the event was recorded meanwhile: the replay sends it.
        resend.append(move.mutationID);
        co_return;
    }
    if (answer) {
        const std::optional<QString> replaced = event->etag();
        if (claimed->change().changedFields)
            writes::takeWholeGoogleAnswer(*event, *answer, claimed->change(), *repository->m_clock);
        event->hydrateGoogleEventTypeMetadata(*answer);
        event->setEtag(answer->etag);
        repository->noteAnsweredCopy(*event, replaced);
        event->setRecurrenceLines(answer->recurrence);
        event->setOriginalStartTime(answer->originalStartTime);
        // A calendar move the row carries is made before the row goes.
        settling = Settling::taken;
        auto settle = repository->settleAcceptedUpdate(event, &claimed, payload);
        settled = co_await std::move(settle);
        co_return;
    }
    qCCritical(writes::log()).noquote() << "moveEventsInTime failed error=" << logSummary(failure);
    if (isGoneFromGoogle(failure)) {
        settling = Settling::gone;
        auto settle = repository->settleUpdateGoneFromGoogle(event, &*claimed, failure);
        settled = co_await std::move(settle);
        co_return;
    }
    settleRefusal();
}

void CalendarRepository::TimeMoveSend::settleRefusal() {
    bool organizerCopyRefused = false;
    try {
        std::rethrow_exception(failure);
    } catch (const OrganizerCopyRejection&) {
        organizerCopyRefused = true;
    } catch (...) {
    }
    const std::shared_ptr<Event>& event = move.move.event;
    if (organizerCopyRefused) {
        // The organizer's copy refused a guest's change: the move is taken back.
        repository->completePendingMutation(*claimed, [&] {
            event->setStartDate(move.move.oldStart);
            event->setEndDate(move.move.oldEnd);
            event->setSyncState(SyncState::synced);
        });
    } else {
        repository->requeuePendingMutation(
            *claimed, [&] { event->setSyncState(SyncState::failed); }, failure);
        repository->setLastSyncError(
            AppError::sync(QStringLiteral("Failed to move event: ") + writes::description(failure)));
        // Stored and queued: it goes out when Google can be reached again.
        if (SyncManager::waitsForConnection(failure)) return;
    }
    noteFailure();
}

void CalendarRepository::TimeMoveSend::finishMove(Live) {
    const std::shared_ptr<Event>& event = move.move.event;
    if (settling == Settling::gone) {
        if (!settled) {
            noteFailure();
            return;
        }
        // Sent again where the event lives now, by the replay.
        claimed.reset();
        resend.append(move.mutationID);
        return;
    }
    if (settling != Settling::taken || !settled) return;
    repository->m_notificationCenter->post(QString::fromLatin1(kUserValueActionSucceeded));
    if (!touchesRecurringSeries(*event)) return;
    const RecurringRefreshKey key{event->calendarID(), move.account, seriesIdentifier(*event)};
    const auto noted = seriesToRefresh.find(key);
    if (noted == seriesToRefresh.end())
        seriesToRefresh.emplace(key, event->startDate());
    else if (event->startDate() < noted->second)
        noted->second = event->startDate();
}

QCoro::Task<bool> CalendarRepository::TimeMoveSend::sendMove(PendingMove pending) {
    if (!step(&TimeMoveSend::claim, std::move(pending))) co_return live();
    auto waiting = step(&TimeMoveSend::waitForGoogleID);
    if (!co_await std::move(waiting) || !step(&TimeMoveSend::retake)) co_return live();
    if (payload.trimFrom) {
        auto journal = step(&TimeMoveSend::sendSeriesEnd);
        co_return co_await std::move(journal);
    }
    if (!step(&TimeMoveSend::takeGoogleID)) co_return live();
    auto typing = step(&TimeMoveSend::readType);
    if (!co_await std::move(typing)) co_return false;
    auto sending = step(&TimeMoveSend::sendTimes);
    if (!co_await std::move(sending)) co_return false;
    auto settling = step(&TimeMoveSend::settleAnswer);
    if (!co_await std::move(settling)) co_return false;
    co_return step(&TimeMoveSend::finishMove);
}

QCoro::Task<void> CalendarRepository::TimeMoveSend::sendAgain(Live, QString rowID) {
    auto replay = repository->replayPendingMutation(rowID);
    co_await std::move(replay);
}

QCoro::Task<void> CalendarRepository::TimeMoveSend::refreshSeries(Live, RecurringRefreshKey key,
                                                                  Date around) {
    auto refresh =
        repository->refreshRecurringSeriesAfterMutation(key.calendarID, around, key.account, std::nullopt);
    co_await std::move(refresh);
}

void CalendarRepository::TimeMoveSend::tellFirstFailure(Live) {
    if (!firstFailure) return;
    repository->postEventActionFailure(
        firstFailure->first, organizerMoveFailureMessage(firstFailure->second, firstFailure->first));
}

QCoro::Task<void> CalendarRepository::syncMovedEvents(QList<PendingMove> moves, QString sendUpdates) {
    auto write = beginBackgroundWrite();
    TimeMoveSend send(this, std::move(sendUpdates));
    for (const PendingMove& move : moves) {
        auto one = send.sendMove(move);
        if (!co_await std::move(one)) co_return;
    }
    for (const QString& rowID : send.resend) {
        auto again = send.step(&TimeMoveSend::sendAgain, rowID);
        if (!co_await std::move(again)) co_return;
    }
    for (const auto& [key, around] : send.seriesToRefresh) {
        auto refresh = send.step(&TimeMoveSend::refreshSeries, key, around);
        if (!co_await std::move(refresh)) co_return;
    }
    send.step(&TimeMoveSend::tellFirstFailure);
}

}  // namespace orvu
