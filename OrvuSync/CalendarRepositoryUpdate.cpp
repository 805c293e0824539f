#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Preferences/LogSummary.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/PendingSyncMutation.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Logging/Log.h"
#include "OrvuGoogleAPI/GoogleEventBody.h"
#include "OrvuGoogleAPI/OrganizerCopyRejection.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/AwaitedCall.h"
#include "OrvuSync/CalendarRepository.h"
#include "OrvuSync/GoogleEventConversions.h"
#include "OrvuSync/GoogleEventFieldMapping.h"
#include "OrvuSync/RepositoryWriteSupport.h"
#include "OrvuSync/SeriesTrimJournal.h"
#include "OrvuSync/SyncManager.h"
#include "OrvuSync/TeamsMeetingProvider.h"
#include "OrvuSync/TeamsMeetingResult.h"
#include "OrvuSync/ZoomMeetingPayload.h"
#include "OrvuSync/ZoomMeetingProvider.h"
#include "OrvuSync/ZoomMeetingResult.h"

namespace orvu {

namespace {

const QString kUpdate = QString::fromLatin1(PendingChangeQueue::kUpdate);
constexpr const char* kBeforeGoogle = "update.beforeGoogle";
constexpr const char* kAfterGoogle = "update.afterGoogle";

// Why a calendar change of the event is refused, or none.
std::optional<QString> calendarChangeRefusal(const Event& event, const QString& account,
                                             const Calendar& destination) {
    if (!event.recurringEventID().value_or(QString()).isEmpty())
        return QStringLiteral("Google Calendar can only move the entire recurring series between calendars.");
    if (!event.canMoveBetweenCalendars()) return CalendarRepository::crossCalendarMoveRefusalMessage(event);
    if (!account.isEmpty() && !event.isOrganizedBy(account))
        return QStringLiteral("Can't move ") + writes::quoted(event.title()) +
               QStringLiteral(" — you're not the organizer.");
    if (event.isRecurring() && (account.isEmpty() || destination.accountEmail() != account))
        return QStringLiteral("Moving a recurring series between Google accounts isn't supported.");
    return std::nullopt;
}

bool touchesRecurringSeries(const Event& event) {
    return event.eventType() == QStringLiteral("birthday") || event.recurrenceLinesForSync().has_value() ||
           !event.recurringEventID().value_or(QString()).isEmpty();
}

ZoomMeetingPayload meetingPayload(const Event& event) {
    return ZoomMeetingPayload{event.title(), event.startDate(), event.endDate(), event.timeZone()};
}

bool namesConference(const Event& event, const QString& name) {
    return event.conferenceName().value_or(QString()).compare(name, Qt::CaseInsensitive) == 0;
}

// Keeps an attached Zoom or Teams meeting in step with the event's title and
// times once Google took the update; a provider's failure is told and the
// update still counts as sent. Ends early when the repository is gone.
QCoro::Task<void> keepMeetingsInStep(CalendarRepository* repository, Lifetime::Watch alive,
                                     std::shared_ptr<Event> event, QString account) {
    using Provider = CalendarRepository::MeetingProvider;
    if (repository->isManagedMeeting(*event, Provider::zoom)) {
        const std::shared_ptr<ZoomMeetingProvider> zoom = repository->zoomMeetingProvider();
        auto connectedCheck = zoom->isConnected(account);
        const bool connected = co_await std::move(connectedCheck);
        if (!alive) co_return;
        const QString meetingID = event->zoomMeetingID().value_or(QString());
        if (!connected) {
            if (!event->conferenceLink()) event->setConferenceName(QStringLiteral("Zoom"));
        } else if (!meetingID.isEmpty()) {
            std::optional<ZoomMeetingResult> meeting;
            std::exception_ptr failure;
            try {
                auto update = zoom->updateMeeting(meetingID, account, meetingPayload(*event));
                meeting = co_await std::move(update);
            } catch (...) {
                failure = std::current_exception();
            }
            if (!alive) co_return;
            if (meeting) {
                repository->applyZoomMeeting(*meeting, *event);
                auto patch = repository->patchConferenceLink(event, account);
                co_await std::move(patch);
                if (!alive) co_return;
            } else if (!failure) {
                // Zoom took the change without sending the meeting back.
                event->setZoomLastSyncedAt(repository->clock()->now());
            } else {
                const QString reason = writes::description(failure, QStringLiteral("Zoom"));
                repository->setLastSyncError(AppError::sync(QStringLiteral("Zoom update failed: ") + reason));
                repository->postEventActionFailure(event->title(),
                                                   QStringLiteral("Couldn't sync Zoom meeting: ") + reason);
            }
        }
    } else if (event->canAutoManageExternalConference() && !namesConference(*event, QStringLiteral("Zoom"))) {
        // The user chose another conference.
        event->setZoomMeetingID(std::nullopt);
        event->setZoomJoinURL(std::nullopt);
        event->setZoomStartURL(std::nullopt);
        event->setZoomPasscode(std::nullopt);
        event->setZoomLastSyncedAt(std::nullopt);
    }

    const QString teamsName = QStringLiteral("Microsoft Teams");
    if (repository->isManagedMeeting(*event, Provider::teams)) {
        const std::shared_ptr<TeamsMeetingProvider> teams = repository->teamsMeetingProvider();
        auto connectedCheck = teams->isConnected(account);
        const bool connected = co_await std::move(connectedCheck);
        if (!alive) co_return;
        if (!connected) {
            if (!event->conferenceLink()) event->setConferenceName(teamsName);
            co_return;
        }
        const QString meetingID = event->teamsMeetingID().value_or(QString());
        std::optional<TeamsMeetingResult> meeting;
        std::exception_ptr failure;
        try {
            if (meetingID.isEmpty()) {
                auto create = teams->createMeeting(account, meetingPayload(*event));
                meeting = co_await std::move(create);
            } else {
                auto update = teams->updateMeeting(meetingID, account, meetingPayload(*event));
                meeting = co_await std::move(update);
            }
        } catch (...) {
            failure = std::current_exception();
        }
        if (!alive) co_return;
        if (!meeting && !failure) {
            // The service took the change without sending the meeting back.
            event->setTeamsLastSyncedAt(repository->clock()->now());
        } else if (meeting) {
            event->setTeamsMeetingID(meeting->meetingID);
            event->setTeamsJoinURL(meeting->joinURL);
            event->setTeamsLastSyncedAt(repository->clock()->now());
            event->setConferenceName(teamsName);
            event->setConferenceLink(meeting->joinURL);
            auto patch = repository->patchConferenceLink(event, account);
            co_await std::move(patch);
        } else {
            const QString reason = writes::description(failure, teamsName);
            repository->setLastSyncError(AppError::sync(QStringLiteral("Teams update failed: ") + reason));
            repository->postEventActionFailure(event->title(),
                                               QStringLiteral("Couldn't sync Teams meeting: ") + reason);
        }
    } else if (event->canAutoManageExternalConference() && !namesConference(*event, teamsName)) {
        event->setTeamsMeetingID(std::nullopt);
        event->setTeamsJoinURL(std::nullopt);
        event->setTeamsLastSyncedAt(std::nullopt);
    }
}

bool isOrganizerCopyRejection(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const OrganizerCopyRejection&) {
        return true;
    } catch (...) {
        return false;
    }
}

// Writes what Google answered to an accepted update into the event.
void takeGoogleAnswer(Event& event, const GoogleEvent& answer, const Clock& clock) {
    event.hydrateGoogleEventTypeMetadata(answer);
    if ((event.isFromGmail() || event.hasReadOnlyBirthdayDate()) && answer.start && answer.end) {
        // Google owns these times.
        event.setStartDate(GoogleEventConversions::date(*answer.start, clock));
        event.setEndDate(GoogleEventConversions::date(*answer.end, clock));
        event.setIsAllDay(answer.start->date.has_value() && !answer.start->dateTime.has_value());
        event.setTimeZone(answer.start->timeZone);
    }
    event.setEtag(answer.etag);
    event.setRecurrenceLines(answer.recurrence);
    event.setOriginalStartTime(answer.originalStartTime);
    if (auto link = GoogleEventConversions::conferenceLink(answer)) event.setConferenceLink(link);
    if (auto name = GoogleEventConversions::conferenceName(answer)) event.setConferenceName(name);
    if (auto attendees = attendeesJSON(answer)) {
        event.setAttendeesJSON(attendees);
        event.setNeedsActionAttendeeEmailsJSON(needsActionAttendeeEmailsJSON(answer));
    }
}

// What an edit changed: against what the store holds (the edit's unsaved
// writes) and against the caller's earlier state when it gives one. None,
// so that the whole event is sent, when nothing tells or a field has no
// known place in a Google body.
std::optional<PendingEventFields> changedFieldsOfEdit(const std::shared_ptr<ModelContainer>& container,
                                                      const Event& event,
                                                      const std::optional<EventSnapshot>& previous) {
    PendingEventFields changed;
    try {
        ModelContext stored(container);
        const auto rows = stored.fetch<Event>(FetchDescriptor{Predicate::field("id") == event.id()});
        if (rows.empty()) return std::nullopt;
        changed = PendingEventFields::between(*rows.front(), event);
    } catch (const std::exception& error) {
        qCWarning(writes::log()).noquote() << "The stored event could not be read:" << logSummary(error);
        return std::nullopt;
    }
    if (previous) changed.add(PendingEventFields::since(*previous, event));
    if (changed.isEmpty() || !googleEventBodyKeys(changed.names())) return std::nullopt;
    return changed;
}

// Writes back what the store holds of the event (nothing when it holds none).
void restoreStoredFields(const std::shared_ptr<ModelContainer>& container, Event& event) {
    ModelContext stored(container);
    const auto rows = stored.fetch<Event>(FetchDescriptor{Predicate::field("id") == event.id()});
    if (!rows.empty()) EventSnapshot::capture(*rows.front()).apply(event);
}

// The stored event with that id, as writes::firstStored() finds it; a record
// the context holds as stored is taken without reading its row again.
std::shared_ptr<Event> storedEventOfUpdate(ModelContext& context, const QString& eventID) {
    try {
        return context.fetchFirst<Event>(Predicate::field("id") == eventID);
    } catch (const std::exception&) {
        return nullptr;
    }
}

}  // namespace

bool CalendarRepository::isGoneFromGoogle(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const AppError& appError) {
        return appError.kind() == AppError::Case::api &&
               (appError.statusCode() == 404 || appError.statusCode() == 410);
    } catch (...) {
        return false;
    }
}

QString CalendarRepository::updateFailureMessage(std::exception_ptr error, const QString& title) {
    return writeFailureMessage(error, title, QStringLiteral("Can't move"), QStringLiteral("Couldn't update"));
}

std::map<std::pair<QString, QString>, PendingMutationPayload> CalendarRepository::queuedUpdatePayloads(
    const QList<std::shared_ptr<Event>>& events) {
    std::map<std::pair<QString, QString>, PendingMutationPayload> payloads;
    QList<Value> ids;
    for (const auto& event : events) ids.append(Value(event->id()));
    if (ids.isEmpty()) return payloads;
    try {
        for (const auto& row : m_modelContext->fetch<PendingSyncMutation>(FetchDescriptor{
                 Predicate::field("operation") == kUpdate && Predicate::field("eventID").in(ids)}))
            payloads.emplace(std::pair(row->eventID(), row->accountEmail()), decodedPayload(*row));
    } catch (const std::exception& error) {
        qCWarning(writes::log()).noquote() << "Pending rows could not be read:" << logSummary(error);
    }
    return payloads;
}

PendingMutationPayload CalendarRepository::keepingQueuedUpdate(
    PendingMutationPayload payload, const std::optional<PendingMutationPayload>& queued) {
    if (!queued) return payload;
    if (!payload.targetCalendarRowID) payload.targetCalendarRowID = queued->targetCalendarRowID;
    if (!payload.trimFrom && queued->trimFrom) {
        payload.trimSeriesEventID = queued->trimSeriesEventID;
        payload.trimFrom = queued->trimFrom;
    }
    return payload;
}

std::optional<PendingMutationPayload> CalendarRepository::queuedUpdatePayload(const Event& event,
                                                                              const QString& account) {
    try {
        const auto rows = m_modelContext->fetch<PendingSyncMutation>(FetchDescriptor{
            Predicate::field("operation") == kUpdate && Predicate::field("eventID") == event.id() &&
            Predicate::field("accountEmail") == account});
        if (!rows.empty()) return decodedPayload(*rows.front());
    } catch (const std::exception& error) {
        qCWarning(writes::log()).noquote() << "Pending rows could not be read:" << logSummary(error);
    }
    return std::nullopt;
}

bool CalendarRepository::awaitsSeriesSplit(const Event& master) {
    if (!master.isRecurring() || !master.recurringEventID().value_or(QString()).isEmpty() ||
        master.googleEventID().isEmpty())
        return false;
    try {
        for (const auto& row : m_modelContext->fetch<PendingSyncMutation>(FetchDescriptor{
                 Predicate::field("operation") == QString::fromLatin1(PendingChangeQueue::kCreate) &&
                 Predicate::field("calendarID") == master.calendarID()})) {
            if (decodedPayload(*row).splitMasterEventID == master.googleEventID()) return true;
        }
    } catch (const std::exception& error) {
        qCWarning(writes::log()).noquote() << "Pending rows could not be read:" << logSummary(error);
    }
    return false;
}

bool CalendarRepository::updateEvent(std::shared_ptr<Event> event, QString sendUpdates,
                                     std::optional<EventSnapshot> previous,
                                     std::shared_ptr<Calendar> destination) {
    const QString account = accountEmail(*event);
    if (localCommitDate) {
        // Where Undo moves a calendar change back to (an event stored without
        // its calendar record finds it by its ids).
        std::shared_ptr<Calendar> sourceCalendar = event->calendar();
        if (!sourceCalendar && destination)
            sourceCalendar = writes::firstStored<Calendar>(
                *m_modelContext, Predicate::field("googleID") == event->calendarID() &&
                                     Predicate::field("accountEmail") == account);
        if (destination) {
            event->setCalendarID(destination->googleID());
            event->setCalendar(destination);
        }
        markSynced({event}, localCommitDate());
        if (!saveChanges()) return false;
        // Given what the event was, the edit is undoable in the store alone.
        if (previous)
            m_undoManager.registerUndo(
                QString::fromLatin1(kEditEventActionName),
                [this, event, snapshot = *previous, sourceCalendar, sendUpdates] {
                    revertEventEdit(event, snapshot, sourceCalendar, sendUpdates);
                },
                this);
        return true;
    }

    const EventSnapshot snapshot = previous ? *previous : EventSnapshot::capture(*event);
    std::shared_ptr<Calendar> sourceCalendar = event->calendar();
    if (!sourceCalendar)
        sourceCalendar = writes::firstStored<Calendar>(*m_modelContext,
                                                       Predicate::field("googleID") == snapshot.calendarID &&
                                                           Predicate::field("accountEmail") == account);

    if (destination && destination->googleID() != event->calendarID()) {
        if (const auto refusal = calendarChangeRefusal(*event, account, *destination)) {
            postEventActionFailure(event->title(), *refusal);
            // Nothing of the refused edit may stay behind for the next save.
            if (previous)
                previous->apply(*event);
            else
                restoreStoredFields(modelContainer(), *event);
            return false;
        }
    }

    event->setSyncState(SyncState::pending);
    event->setLastModified(m_clock->now());
    PendingMutationPayload payload;
    payload.sendUpdates = sendUpdates;
    if (destination) payload.targetCalendarRowID = destination->id();
    const std::optional<PendingMutationPayload> queued = queuedUpdatePayload(*event, account);
    // An edit without a calendar change keeps a move that has not reached
    // Google yet, and an edit of a master the end of its series.
    payload = keepingQueuedUpdate(std::move(payload), queued);
    // The undo takes the event back to the calendar it was headed for before
    // this edit: a move still on its way stays, a move this edit made goes.
    std::shared_ptr<Calendar> undoCalendar = sourceCalendar;
    if (queued && queued->targetCalendarRowID) {
        if (auto headedFor = writes::firstStored<Calendar>(
                *m_modelContext, Predicate::field("id") == *queued->targetCalendarRowID))
            undoCalendar = std::move(headedFor);
    }
    const auto row = recordPendingMutation(*event, account, kUpdate, std::move(payload),
                                           changedFieldsOfEdit(modelContainer(), *event, previous));
    if (!row) return false;
    const QString mutationID = row->id();
    crashPoint("update.beforeSave");
    if (!saveChanges()) return false;
    crashPoint("update.afterSave");

    m_undoManager.registerUndo(
        QString::fromLatin1(kEditEventActionName),
        [this, event, snapshot, undoCalendar, sendUpdates] {
            revertEventEdit(event, snapshot, undoCalendar, sendUpdates);
        },
        this);

    // Runs by itself; Google is told in the background. Only the caller's
    // own earlier state can take back an edit the organizer's copy refuses:
    // without it the event is left to Google's copy on the next fetch.
    syncUpdatedEvent(event, mutationID, account, sendUpdates, touchesRecurringSeries(*event),
                     event->calendarID(), event->startDate(), previous);
    return true;
}

void CalendarRepository::revertEventEdit(const std::shared_ptr<Event>& event, const EventSnapshot& snapshot,
                                         const std::shared_ptr<Calendar>& sourceCalendar,
                                         const QString& sendUpdates) {
    if (event->isDeleted()) return;
    const EventSnapshot now = EventSnapshot::capture(*event);
    const std::shared_ptr<Calendar> calendar = event->calendar();
    snapshot.apply(*event);
    // Identity and calendar are the event's present ones, never the old snapshot's.
    event->setId(now.id);
    event->setGoogleEventID(now.googleEventID);
    event->setCalendarID(now.calendarID);
    event->setCalendar(calendar);
    updateEvent(event, sendUpdates, now, sourceCalendar);
}

QCoro::Task<void> CalendarRepository::syncUpdatedEvent(std::shared_ptr<Event> event, QString mutationID,
                                                       QString accountEmail, QString sendUpdates,
                                                       bool touchesSeries, QString calendarID, Date startDate,
                                                       std::optional<EventSnapshot> previous) {
    auto write = beginBackgroundWrite();
    const Lifetime::Watch alive = m_lifetime.watch();
    // The split of its series goes first: it decides the master's rule.
    if (awaitsSeriesSplit(*event)) co_return;
    std::optional<ClaimedChange> claimed = beginPendingMutation(mutationID);
    if (!claimed) co_return;  // another sender has the row, or it is gone

    auto wait = waitForRealGoogleEventID(event);
    const bool resolved = co_await std::move(wait);
    if (!alive) co_return;
    // Edits made while the event's create was on its way joined the row
    // (their own sends found it claimed): it goes out once, as it stands now.
    if (!retakePendingMutation(*claimed)) co_return;
    const PendingMutationPayload payload = claimed->change().payload;
    if (payload.trimFrom) {
        // The row ends the series too: it is sent as the series' end.
        const PendingChange change = claimed->change();
        claimed.reset();
        auto journal = SeriesTrimJournal::replay(this, change);
        co_await std::move(journal);
        co_return;
    }
    const Date version = claimed->version();
    const QString sends = payload.sendUpdates.value_or(sendUpdates);
    if (!resolved) {
        qCCritical(writes::log()) << "updateEvent aborting — create never resolved";
        requeuePendingMutation(*claimed, [&] { event->setSyncState(SyncState::failed); });
        // While its create is queued the edit waits with it, kept, and goes
        // once Google has the event: nothing failed that the user must hear of.
        if (isCreateQueued(event->id())) co_return;
        setLastSyncError(AppError::sync(
            QStringLiteral("Failed to update event: the pending Google event was not created.")));
        postEventActionFailure(event->title(),
                               QStringLiteral("Couldn't update ") + writes::quoted(event->title()) +
                                   QStringLiteral(" because its Google event was not created."));
        co_return;
    }

    std::exception_ptr failure;
    const std::shared_ptr<GoogleCalendarService> service = calendarService(accountEmail);
    const std::optional<QStringList> fields = writes::patchedFields(claimed->change());
    const auto sendEdit = [&] {
        return service->updateEvent(event, sends, payload.organizerCalendarID, fields);
    };
    auto send =
        callBetweenCrashPoints<GoogleEvent>(this, alive, kBeforeGoogle, kAfterGoogle, sendEdit, &failure);
    const std::optional<GoogleEvent> answer = co_await std::move(send);
    if (!alive) co_return;

    if (failure) {
        if (!isPendingMutationUnchanged(mutationID, version)) co_return;
        qCCritical(writes::log()).noquote() << "updateEvent failed error=" << logSummary(failure);
        if (isGoneFromGoogle(failure)) {
            auto resend = resendAfterAdoptedMove(event, &claimed, failure);
            const bool adopted = co_await std::move(resend);
            if (!alive || adopted) co_return;
            postEventActionFailure(event->title(), updateFailureMessage(failure, event->title()));
            co_return;
        }
        if (isOrganizerCopyRejection(failure)) {
            revertFailedGoogleUpdate(event, mutationID, previous, failure);
            co_return;
        }
        requeuePendingMutation(
            *claimed, [&] { event->setSyncState(SyncState::failed); }, failure);
        setLastSyncError(
            AppError::sync(QStringLiteral("Failed to update event: ") + writes::description(failure)));
        // Stored and queued: it goes out when Google can be reached again.
        if (!SyncManager::waitsForConnection(failure))
            postEventActionFailure(event->title(), updateFailureMessage(failure, event->title()));
        co_return;
    }

    if (!isPendingMutationUnchanged(mutationID, version)) {
        // A newer edit re-recorded the row: it is sent again, this answer is stale.
        claimed.reset();
        auto replay = replayPendingMutation(mutationID);
        co_await std::move(replay);
        co_return;
    }
    const std::optional<QString> replaced = event->etag();
    if (fields) writes::takeWholeGoogleAnswer(*event, *answer, claimed->change(), *m_clock);
    takeGoogleAnswer(*event, *answer, *m_clock);
    noteAnsweredCopy(*event, replaced);
    auto meetings = keepMeetingsInStep(this, alive, event, accountEmail);
    co_await std::move(meetings);
    if (!alive) co_return;
    event->setRequestConference(false);
    auto settle = settleAcceptedUpdate(event, &claimed, payload);
    const bool completed = co_await std::move(settle);
    if (!alive || !completed) co_return;
    m_notificationCenter->post(QString::fromLatin1(kUserValueActionSucceeded));
    if (!touchesSeries) co_return;

    const std::shared_ptr<Event> master = storedSeriesMaster(*event);
    const QString seriesID = master ? master->googleEventID() : event->googleEventID();
    auto refresh = refreshRecurringSeriesAfterMutation(calendarID, startDate, accountEmail, seriesID);
    co_await std::move(refresh);
    if (!alive) co_return;
    if (event->calendarID() != calendarID) {
        auto refreshMoved = refreshRecurringSeriesAfterMutation(
            event->calendarID(), startDate, this->accountEmail(*event), event->googleEventID());
        co_await std::move(refreshMoved);
    }
}

QCoro::Task<bool> CalendarRepository::settleAcceptedUpdate(std::shared_ptr<Event> event,
                                                           std::optional<ClaimedChange>* claimed,
                                                           PendingMutationPayload payload) {
    const Lifetime::Watch alive = m_lifetime.watch();
    const QString rowID = (*claimed)->id();
    const Date version = (*claimed)->version();
    auto move = moveToTargetCalendarIfNeeded(event, payload);
    const bool moved = co_await std::move(move);
    if (!alive) co_return false;
    // The completion checks the row's version itself: the row is read here
    // only when it did not complete.
    const auto markSynced = [&] { event->setSyncState(SyncState::synced); };
    if (moved && completePendingMutation(**claimed, markSynced)) co_return true;

    const auto row = pendingMutation(rowID);
    const bool unchanged = row && row->updatedAt() == version;
    // Unchanged, yet not completed: its save failed (reported).
    if (moved && unchanged) co_return false;
    // A move may have changed the event's id, calendar and account: a row
    // that stays (recorded again, or requeued) follows it.
    if (row) {
        row->setEventID(event->id());
        row->setCalendarID(event->calendarID());
        row->setAccountEmail(accountEmail(*event));
    }
    if (!unchanged) {
        // A newer edit re-recorded the row: it is sent again.
        saveChanges();
        claimed->reset();
        if (row) {
            auto replay = replayPendingMutation(rowID);
            co_await std::move(replay);
        }
        co_return false;
    }
    requeuePendingMutation(**claimed, [&] { event->setSyncState(SyncState::failed); });
    co_return false;
}

QCoro::Task<bool> CalendarRepository::resendAfterAdoptedMove(std::shared_ptr<Event> event,
                                                             std::optional<ClaimedChange>* claimed,
                                                             std::exception_ptr error) {
    const Lifetime::Watch alive = m_lifetime.watch();
    const QString rowID = (*claimed)->id();
    auto settle = settleUpdateGoneFromGoogle(event, &**claimed, error);
    const bool adopted = co_await std::move(settle);
    if (!alive || !adopted) co_return adopted;
    claimed->reset();
    const auto row = pendingMutation(rowID);
    if (!row) co_return true;
    auto again = replayPendingUpdate(PendingChange::of(*row));
    co_await std::move(again);
    co_return true;
}

QCoro::Task<bool> CalendarRepository::settleUpdateGoneFromGoogle(std::shared_ptr<Event> event,
                                                                 const ClaimedChange* claimed,
                                                                 std::exception_ptr error) {
    const Lifetime::Watch alive = m_lifetime.watch();
    const QString rowID = claimed->id();
    const Date version = claimed->version();
    const std::optional<QString> targetRowID = claimed->change().payload.targetCalendarRowID;
    const QString googleEventID = event->googleEventID();
    const std::shared_ptr<Calendar> target =
        targetRowID ? writes::firstStored<Calendar>(*m_modelContext, Predicate::field("id") == *targetRowID)
                    : nullptr;
    if (target && target->googleID() != event->calendarID() && !googleEventID.isEmpty()) {
        // Google may have made the move while this store missed it (a quit
        // between Google's move and the local save): the event then lives
        // in the target calendar under the same id.
        std::optional<GoogleEvent> there;
        try {
            auto service = calendarService(target->accountEmail());
            auto fetch = service->fetchEvent(googleEventID, target->googleID());
            there = co_await std::move(fetch);
        } catch (const std::exception& fetchError) {
            qCWarning(writes::log()).noquote()
                << "Looking for a moved event failed:" << logSummary(fetchError);
        }
        if (!alive) co_return false;
        if (there && there->status != QStringLiteral("cancelled") && !event->isDeleted() &&
            isPendingMutationUnchanged(rowID, version)) {
            const QString oldID = event->id();
            event->setCalendarID(target->googleID());
            event->setCalendar(target);
            event->setId(Event::compoundID(target->googleID(), googleEventID));
            if (const auto row = pendingMutation(rowID)) {
                row->setCalendarID(target->googleID());
                row->setAccountEmail(target->accountEmail());
            }
            try {
                rekeyPendingMutations(oldID, event->id());
            } catch (const std::exception& rekeyError) {
                qCWarning(writes::log()).noquote()
                    << "Re-pointing pending rows failed:" << logSummary(rekeyError);
                co_return false;
            }
            co_return saveChanges();
        }
    }
    // The event is gone from where this store keeps it: the edit can never
    // be sent. The next fetch brings Google's copy (or its deletion).
    completePendingMutation(*claimed, [&] {
        event->setEtag(std::nullopt);
        event->setLastModified(Date::distantPast());
        event->setSyncState(SyncState::synced);
    });
    setLastSyncError(AppError::sync(QStringLiteral("Failed to update event: ") + writes::description(error)));
    co_return false;
}

// Sends one queued "update" row.
QCoro::Task<void> CalendarRepository::replayPendingUpdate(PendingChange change) {
    if (change.payload.trimFrom) {
        auto journal = SeriesTrimJournal::replay(this, std::move(change));
        co_await std::move(journal);
        co_return;
    }
    const Lifetime::Watch alive = m_lifetime.watch();
    // The claimed row's event is read inside the claim's transaction. An
    // event still waiting for its Google id cannot be updated yet (its
    // create is sent first and re-points the row), nor a master whose split
    // is still journaled (the split goes first): the row stays unclaimed.
    std::shared_ptr<Event> event;
    const auto admit = [&](const PendingSyncMutation& row) {
        event = storedEventOfUpdate(*m_modelContext, row.eventID());
        return !event || (!Event::isTemporaryGoogleID(event->googleEventID()) && !awaitsSeriesSplit(*event));
    };
    std::optional<ClaimedChange> claimed = beginPendingMutation(change.id, admit);
    if (!claimed) co_return;
    if (claimed->change().payload.trimFrom) {
        // The row ends a series since it was read for this turn: the trim's
        // replay sends it, under a claim of its own.
        PendingChange current = claimed->change();
        claimed.reset();
        auto journal = SeriesTrimJournal::replay(this, std::move(current));
        co_await std::move(journal);
        co_return;
    }
    if (!event || event->isDeleted()) {
        const auto row = pendingMutation(change.id);
        if (!row) co_return;
        event = eventForPendingMutation(row);
        if (!event) co_return;
    }
    const QString rowID = claimed->id();
    const Date version = claimed->version();
    const PendingMutationPayload payload = claimed->change().payload;
    const QString keptCalendarID = event->calendarID();
    const QString keptAccount = claimed->change().accountEmail;
    const bool wasRecurring = event->isRecurring();

    std::exception_ptr failure;
    const std::shared_ptr<GoogleCalendarService> service = calendarService(keptAccount);
    const std::optional<QStringList> fields = writes::patchedFields(claimed->change());
    const auto sendEdit = [&] {
        return service->updateEvent(event, payload.sendUpdates.value_or(QStringLiteral("none")),
                                    payload.organizerCalendarID, fields);
    };
    auto send =
        callBetweenCrashPoints<GoogleEvent>(this, alive, kBeforeGoogle, kAfterGoogle, sendEdit, &failure);
    const std::optional<GoogleEvent> answer = co_await std::move(send);
    if (!alive) co_return;

    if (failure) {
        if (!isPendingMutationUnchanged(rowID, version)) co_return;
        qCWarning(writes::log()).noquote() << "Replayed update failed error=" << logSummary(failure);
        if (isGoneFromGoogle(failure)) {
            auto resend = resendAfterAdoptedMove(event, &claimed, failure);
            co_await std::move(resend);
            co_return;
        }
        if (isOrganizerCopyRejection(failure)) {
            revertFailedGoogleUpdate(event, rowID, std::nullopt, failure);
            co_return;
        }
        requeuePendingMutation(
            *claimed, [&] { event->setSyncState(SyncState::failed); }, failure);
        co_return;
    }

    const auto takeAnswer = [&] {
        const std::optional<QString> replaced = event->etag();
        if (fields) writes::takeWholeGoogleAnswer(*event, *answer, claimed->change(), *m_clock);
        event->hydrateGoogleEventTypeMetadata(*answer);
        event->setEtag(answer->etag);
        noteAnsweredCopy(*event, replaced);
    };
    bool completed = false;
    if (!payload.targetCalendarRowID) {
        // No move to make: the completion checks the row's version and takes
        // the answer in its own save; an answer to an older version is
        // dropped with nothing taken.
        completed = completePendingMutation(*claimed, [&] {
            takeAnswer();
            event->setSyncState(SyncState::synced);
        });
    } else {
        if (!isPendingMutationUnchanged(rowID, version)) co_return;
        takeAnswer();
        auto settle = settleAcceptedUpdate(event, &claimed, payload);
        completed = co_await std::move(settle);
        if (!alive) co_return;
    }
    if (!completed) co_return;
    if (wasRecurring && event->calendarID() != keptCalendarID) {
        auto refreshOld = refreshRecurringSeriesAfterMutation(keptCalendarID, event->startDate(), keptAccount,
                                                              event->googleEventID());
        co_await std::move(refreshOld);
        if (!alive) co_return;
        auto refreshNew = refreshRecurringSeriesAfterMutation(event->calendarID(), event->startDate(),
                                                              accountEmail(*event), event->googleEventID());
        co_await std::move(refreshNew);
    }
}

}  // namespace orvu
