#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Focus/FocusLink.h"
#include "OrvuCore/Preferences/LogSummary.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/PendingSyncMutation.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Logging/Log.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/AccountProvider.h"
#include "OrvuSync/CalendarRepository.h"
#include "OrvuSync/FocusLinkStore.h"
#include "OrvuSync/RepositoryWriteSupport.h"
#include "OrvuSync/SyncDelegate.h"
#include "OrvuSync/TeamsMeetingProvider.h"
#include "OrvuSync/ZoomMeetingProvider.h"

namespace orvu {

// What the background send of a new event carries from the moment it was stored.
struct CalendarRepository::NewEventSend {
    QString accountEmail;
    std::shared_ptr<Event> event;
    std::optional<QMap<QString, QString>> privateProperties;
    QString rowID;
    bool isStatusEvent = false;
    bool touchesSeries = false;
    QString calendarID;
    Date startDate;
    std::optional<CreateTaskLink> taskLink;
    QString label;
    bool undoRegistered = false;
};

namespace {

bool isStatusEvent(const Event& event) {
    return event.isFocusTime() || event.isOutOfOffice() || event.isWorkingLocation();
}

QString statusLabel(const Event& event) {
    if (event.isWorkingLocation()) return QStringLiteral("Working Location");
    if (event.isOutOfOffice()) return QStringLiteral("Out of Office");
    return QStringLiteral("Focus Time");
}

bool hasRecurrenceLines(const Event& event) {
    const auto lines = event.recurrenceLinesForSync();
    return lines && !lines->isEmpty();
}

bool touchesSeries(const Event& event) {
    return event.eventType() == QStringLiteral("birthday") || event.recurrenceLinesForSync().has_value() ||
           !event.recurringEventID().value_or(QString()).isEmpty();
}

// The first failed check of a status event, as the message the user gets.
std::optional<QString> statusEventRefusal(const Event& event, const std::shared_ptr<Calendar>& owner) {
    const bool recurring = hasRecurrenceLines(event);
    if (event.isFocusTime() && !CalendarRepository::hasValidStatusTimedRange(event))
        return recurring ? QStringLiteral("Recurring Focus Time requires a valid timed range and time zone.")
                         : QStringLiteral("Focus Time must have a start and end time.");
    if (event.isOutOfOffice() && !CalendarRepository::hasValidStatusTimedRange(event))
        return recurring
                   ? QStringLiteral("Recurring Out of Office requires a valid timed range and time zone.")
                   : QStringLiteral("Out of Office must have a start and end time.");
    if (event.isWorkingLocation()) {
        if (event.workingLocationType().value_or(QString()).trimmed().isEmpty())
            return QStringLiteral("Choose a working location before saving.");
        if (!CalendarRepository::hasValidWorkingLocationRange(event))
            return QStringLiteral(
                "Working Location must have a valid timed range or span exactly one all-day date.");
    }
    if (!owner || !owner->isPrimary() || !owner->canEdit() || owner->accountEmail().trimmed().isEmpty())
        return statusLabel(event) + QStringLiteral(" requires an editable primary calendar.");
    return std::nullopt;
}

std::optional<QMap<QString, QString>> privatePropertiesOf(
    const std::optional<CalendarRepository::CreateTaskLink>& taskLink) {
    if (!taskLink) return std::nullopt;
    return FocusLink::privateProperties(taskLink->taskGoogleID, taskLink->taskListGoogleID);
}

// The Google id an insert of the row's event named, when the row's event
// id is the compound id of its calendar and a temporary Google id.
std::optional<QString> insertIDOfDeletedEvent(const PendingChange& change) {
    const QString prefix = change.calendarID + QStringLiteral("__");
    if (change.calendarID.isEmpty() || !change.eventID.startsWith(prefix)) return std::nullopt;
    const QString googleEventID = change.eventID.mid(prefix.size());
    if (!Event::isTemporaryGoogleID(googleEventID)) return std::nullopt;
    return Event::durableGoogleInsertID(googleEventID);
}

ZoomMeetingPayload meetingPayload(const Event& event) {
    return ZoomMeetingPayload{event.title(), event.startDate(), event.endDate(), event.timeZone()};
}

// A meeting of one provider for an event Google has just taken: made and
// linked (`apply`, then the link sent to Google) when the account is
// connected, else the event names the provider so the user can connect it.
// A provider's failure is told and the create still stands. False when the
// send must end: the repository or the event went away meanwhile.
template <typename Result, typename Provider, typename Apply>
QCoro::Task<bool> addNewMeeting(CalendarRepository* repository, Lifetime::Watch alive,
                                std::shared_ptr<Provider> provider, std::shared_ptr<Event> event,
                                QString account, QString name, QString label, Apply apply) {
    auto connectedCheck = provider->isConnected(account);
    const bool connected = co_await std::move(connectedCheck);
    if (!alive || event->isDeleted()) co_return false;
    if (!connected) {
        if (event->conferenceLink().value_or(QString()).isEmpty()) event->setConferenceName(name);
        co_return true;
    }
    std::optional<Result> meeting;
    std::exception_ptr failure;
    try {
        auto creation = provider->createMeeting(account, meetingPayload(*event));
        meeting = co_await std::move(creation);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!alive || event->isDeleted()) co_return false;
    if (!meeting) {
        const QString reason = writes::description(failure, label);
        repository->setLastSyncError(AppError::sync(label + QStringLiteral(" create failed: ") + reason));
        repository->postEventActionFailure(event->title(), QStringLiteral("Couldn't create ") + label +
                                                               QStringLiteral(" meeting: ") + reason);
        co_return true;
    }
    apply(*meeting, *event);
    auto patch = repository->patchConferenceLink(event, account);
    co_await std::move(patch);
    co_return alive && !event->isDeleted();
}

}  // namespace

bool CalendarRepository::hasValidStatusTimedRange(const Event& event) {
    if (event.isAllDay()) return false;
    if (!(event.endDate() > event.startDate())) return false;
    if (!event.recurringEventID().value_or(QString()).isEmpty()) return true;
    if (!hasRecurrenceLines(event)) return true;
    const QString zone = event.timeZone().value_or(QString()).trimmed();
    return !zone.isEmpty() && TimeZone::named(zone).has_value();
}

bool CalendarRepository::hasValidWorkingLocationRange(const Event& event) {
    if (!(event.endDate() > event.startDate())) return false;
    if (!event.isAllDay()) return true;
    std::optional<TimeZone> zone;
    if (const auto name = event.timeZone()) zone = TimeZone::named(*name);
    const GregorianCalendar calendar(zone.value_or(TimeZone::current()));
    if (calendar.startOfDay(event.startDate()) != event.startDate()) return false;
    const auto nextDay = calendar.adding(CalendarComponent::Day, 1, event.startDate());
    return nextDay && *nextDay == event.endDate();
}

bool CalendarRepository::isPermanentCreateFailure(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const AppError& appError) {
        const qint64 status = appError.statusCode();
        return appError.kind() == AppError::Case::api && status >= 400 && status <= 499 && status != 401 &&
               status != 429;
    } catch (...) {
        return false;
    }
}

void CalendarRepository::registerCreateUndo(const std::shared_ptr<Event>& event) {
    m_undoManager.registerUndo(
        QString::fromLatin1(kCreateEventActionName),
        [this, event] { deleteEvent(event, QStringLiteral("none")); }, this);
}

void CalendarRepository::discardRefusedNewEvent(const std::shared_ptr<Event>& event) {
    const auto stored = writes::firstStored<Event>(*m_modelContext, Predicate::field("id") == event->id());
    if (stored != event) return;
    FocusLinkStore::deleteLinks(event->id(), *m_modelContext);
    m_modelContext->remove(event);
    saveChanges();
}

void CalendarRepository::noteStatusEventCreateFailure(const Event& event) {
    const Date now = m_clock->now();
    if (lastStatusEventCreateFailureNotificationDate &&
        now.secondsSince(*lastStatusEventCreateFailureNotificationDate) <
            static_cast<double>(kStatusEventFailureNoticeInterval.count()))
        return;
    lastStatusEventCreateFailureNotificationDate = now;
    postEventActionFailure(event.title(), QStringLiteral("Couldn't create ") + statusLabel(event) +
                                              QStringLiteral(" in Google Calendar."));
}

void CalendarRepository::createEvent(std::shared_ptr<Event> event, std::optional<CreateTaskLink> taskLink,
                                     std::optional<QString> sendUpdates) {
    const bool statusEvent = isStatusEvent(*event);
    std::shared_ptr<Calendar> owner;
    if (statusEvent) {
        owner = owningCalendar(*event);
        if (const auto refusal = statusEventRefusal(*event, owner)) {
            discardRefusedNewEvent(event);
            postEventActionFailure(event->title(), *refusal);
            return;
        }
        event->setCalendar(owner);
    }
    if (!event->eventType()) event->setEventType(QStringLiteral("default"));
    if (event->isFromGmail()) {
        // Nothing of a refused event stays behind, also when the caller had
        // put it into the store already.
        discardRefusedNewEvent(event);
        postEventActionFailure(event->title(),
                               QStringLiteral("Google Calendar doesn't support creating events from Gmail."));
        return;
    }
    if (event->isTravelBlock()) {
        m_modelContext->insert(event);
        saveChanges();
        return;
    }
    const QString account = statusEvent ? owner->accountEmail().trimmed() : accountEmail(event->calendarID());
    // A status event becomes undoable once Google has it, unless the caller
    // holds an undo group open: then it joins that one step at once.
    const bool undoAtOnce = !statusEvent || m_undoManager.groupingLevel() > 0;
    if (!localCommitDate && !writes::isSendingAccount(account, m_accountProvider.get())) {
        // No account could ever send it (none, or one no longer connected):
        // say so now rather than queue a change that fails in the background
        // and stays queued.
        qCWarning(writes::log()).noquote() << "createEvent refused: no account for its calendar";
        discardRefusedNewEvent(event);
        postEventActionFailure(event->title(), QString::fromLatin1(kNoAccountMessage));
        return;
    }

    if (localCommitDate) {
        const Date committed = localCommitDate();
        m_modelContext->insert(event);
        if (taskLink)
            FocusLinkStore::upsertLink(event->id(), account, event->calendarID(), taskLink->taskGoogleID,
                                       taskLink->taskListGoogleID, m_clock->now(), *m_modelContext);
        markSynced({event}, committed);
        if (saveChanges() && undoAtOnce) registerCreateUndo(event);
        return;
    }

    // Google keeps one event per insert id: an event without a temporary id
    // (one made again from a deleted event's copy) gets one, so every attempt
    // of its insert names the same Google event.
    if (!Event::durableGoogleInsertID(event->googleEventID()))
        event->setGoogleEventID(Event::makeTemporaryGoogleID());
    event->setSyncState(SyncState::pending);
    m_modelContext->insert(event);
    const auto privateProperties = privatePropertiesOf(taskLink);
    if (taskLink)
        FocusLinkStore::upsertLink(event->id(), account, event->calendarID(), taskLink->taskGoogleID,
                                   taskLink->taskListGoogleID, m_clock->now(), *m_modelContext);
    // Status events are recorded too, so a quit or a transient failure never
    // loses the user's block.
    const auto row = recordPendingCreate(*event, account, privateProperties, sendUpdates);
    if (!row) return;
    const QString rowID = row->id();
    crashPoint("create.beforeSave");
    if (!saveChanges()) return;
    crashPoint("create.afterSave");
    if (undoAtOnce) registerCreateUndo(event);

    auto send = std::make_shared<NewEventSend>(NewEventSend{.accountEmail = account,
                                                            .event = event,
                                                            .privateProperties = privateProperties,
                                                            .rowID = rowID,
                                                            .isStatusEvent = statusEvent,
                                                            .touchesSeries = touchesSeries(*event),
                                                            .calendarID = event->calendarID(),
                                                            .startDate = event->startDate(),
                                                            .taskLink = std::move(taskLink),
                                                            .label = statusLabel(*event),
                                                            .undoRegistered = undoAtOnce});
    // Runs by itself; the caller does not wait for Google.
    sendNewEvent(std::move(send));
}

bool CalendarRepository::completeCreate(const ClaimedChange& claimed, const std::shared_ptr<Event>& event,
                                        const GoogleEvent& created) {
    return completePendingMutation(claimed, [&] {
        adoptInsertedGoogleEvent(created, *event);
        event->setSyncState(SyncState::synced);
    });
}

QCoro::Task<void> CalendarRepository::sendNewEvent(std::shared_ptr<NewEventSend> send) {
    auto write = beginBackgroundWrite();
    const CreateSendEnd sendEnd(this);
    const Lifetime::Watch alive = m_lifetime.watch();
    const std::shared_ptr<Event> event = send->event;
    // A replay pass that starts meanwhile leaves the row to this send.
    std::optional<ClaimedChange> claimed = beginPendingMutation(send->rowID);
    if (!claimed) co_return;

    crashPoint("create.beforeGoogle");
    std::optional<GoogleEvent> created;
    std::exception_ptr failure;
    try {
        auto service = calendarService(send->accountEmail);
        auto insert =
            service->createEvent(event, send->privateProperties, {}, claimed->change().payload.sendUpdates);
        created = co_await std::move(insert);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!alive) co_return;
    crashPoint("create.afterGoogle");

    if (failure) {
        const QString title = event->title();
        qCCritical(writes::log()).noquote()
            << "createEvent failed title=" << log::maskedTitle(title) << "error=" << logSummary(failure);
        const bool permanent = isPermanentCreateFailure(failure);
        if (send->isStatusEvent && permanent && !send->taskLink) {
            const QString eventID = event->id();
            if (!completePendingMutation(*claimed, [&] {
                    FocusLinkStore::deleteLinks(eventID, *m_modelContext);
                    if (!event->isDeleted()) m_modelContext->remove(event);
                }))
                co_return;
            setLastSyncError(AppError::sync(QStringLiteral("Failed to create ") + send->label +
                                            QStringLiteral(": ") + writes::description(failure)));
            noteStatusEventCreateFailure(*event);
            co_return;
        }
        if (send->isStatusEvent && permanent && send->taskLink && !event->isDeleted()) {
            // Google would not take the focus block: it becomes a plain busy event.
            if (!completePendingMutation(*claimed, [&] {
                    event->setEventType(QStringLiteral("default"));
                    event->setFocusTimeAutoDeclineMode(std::nullopt);
                    event->setFocusTimeChatStatus(std::nullopt);
                    event->setFocusTimeDeclineMessage(std::nullopt);
                    event->setGoogleStatusPropertiesHydrated(std::nullopt);
                    event->setTransparency(QStringLiteral("opaque"));
                }))
                co_return;
            claimed.reset();
            notificationCenter().post(FocusLinkStore::focusBlockFellBackToBusy,
                                      {{FocusLinkStore::eventIDKey, event->id()}});
            createEvent(event, send->taskLink);
            co_return;
        }
        requeuePendingMutation(
            *claimed,
            [&] {
                if (!event->isDeleted()) event->setSyncState(SyncState::failed);
            },
            failure);
        co_return;
    }

    // The user's meeting choice, as it stood before Google's answer is taken over.
    const bool wantsZoom = isManagedMeeting(*event, MeetingProvider::zoom);
    const bool wantsTeams = isManagedMeeting(*event, MeetingProvider::teams);
    if (!completeCreate(*claimed, event, *created)) {
        // The row changed while the insert travelled; a later send of it
        // meets this Google event again. A deletion waiting for the Google
        // id still learns it.
        if (event->isDeleted()) event->setGoogleEventID(created->id);
        co_return;
    }
    claimed.reset();
    if (event->isDeleted()) co_return;

    bool meetingsChanged = false;
    if (wantsZoom) {
        const auto applyZoom = [this](const ZoomMeetingResult& meeting, Event& target) {
            applyZoomMeeting(meeting, target);
        };
        auto add =
            addNewMeeting<ZoomMeetingResult>(this, alive, m_zoomMeetingProvider, event, send->accountEmail,
                                             QStringLiteral("Zoom"), QStringLiteral("Zoom"), applyZoom);
        const bool carryOn = co_await std::move(add);
        if (!carryOn) co_return;
        meetingsChanged = true;
    }
    if (wantsTeams) {
        const auto applyTeams = [this](const TeamsMeetingResult& meeting, Event& target) {
            target.setTeamsMeetingID(meeting.meetingID);
            target.setTeamsJoinURL(meeting.joinURL);
            target.setTeamsLastSyncedAt(m_clock->now());
            target.setConferenceName(QStringLiteral("Microsoft Teams"));
            target.setConferenceLink(meeting.joinURL);
        };
        auto add = addNewMeeting<TeamsMeetingResult>(this, alive, m_teamsMeetingProvider, event,
                                                     send->accountEmail, QStringLiteral("Microsoft Teams"),
                                                     QStringLiteral("Teams"), applyTeams);
        const bool carryOn = co_await std::move(add);
        if (!carryOn) co_return;
        meetingsChanged = true;
    }
    if (meetingsChanged) saveChanges();

    notificationCenter().post(QString::fromLatin1(kUserValueActionSucceeded));
    if (!send->undoRegistered) registerCreateUndo(event);
    if (SyncDelegate* delegate = syncDelegate) {
        auto reschedule = delegate->rescheduleNotifications(m_modelContext.get());
        co_await std::move(reschedule);
        if (!alive) co_return;
    }
    if (send->touchesSeries) {
        auto refresh = refreshRecurringSeriesAfterMutation(send->calendarID, send->startDate,
                                                           send->accountEmail, event->googleEventID());
        co_await std::move(refresh);
        if (!alive) co_return;
    }
    auto later = sendChangesAfterCreate(event);
    co_await std::move(later);
}

QCoro::Task<void> CalendarRepository::sendChangesAfterCreate(std::shared_ptr<Event> event) {
    // The event's other changes waited for its Google id; the ones whose
    // sender does not hold them now (queued while the create could not be
    // sent, or left by a send that gave up) go now, once each.
    if (event->isDeleted() || Event::isTemporaryGoogleID(event->googleEventID())) co_return;
    auto sends = replayPendingMutationsOf({event->id()});
    co_await std::move(sends);
}

QCoro::Task<void> CalendarRepository::replayPendingCreate(PendingChange change) {
    if (change.payload.splitMasterEventID) {
        auto journal = replaySplitJournal(std::move(change));
        co_await std::move(journal);
        co_return;
    }
    const CreateSendEnd sendEnd(this);
    const Lifetime::Watch alive = m_lifetime.watch();
    std::optional<ClaimedChange> claimed = beginPendingMutation(change.id);
    if (!claimed) co_return;

    std::shared_ptr<Event> event;
    try {
        FetchDescriptor descriptor;
        descriptor.predicate = Predicate::field("id") == claimed->change().eventID;
        descriptor.fetchLimit = 1;
        const auto rows = m_modelContext->fetch<Event>(descriptor);
        if (!rows.empty()) event = rows.front();
    } catch (const std::exception& error) {
        // A read that failed says nothing about the event: the row stays.
        qCWarning(writes::log()).noquote()
            << "The event of a pending create could not be read:" << logSummary(error);
        co_return;
    }
    if (!event) {
        // The event was deleted here: there is nothing left to create. An
        // earlier attempt may have reached Google all the same (a crash or a
        // lost answer), and a deletion that never learnt the Google id could
        // not remove it: the insert's id is deleted first, so the next fetch
        // does not bring the event back.
        if (const auto durableID = insertIDOfDeletedEvent(claimed->change())) {
            try {
                auto service = calendarService(claimed->change().accountEmail);
                auto removal =
                    service->deleteEvent(*durableID, claimed->change().calendarID, QStringLiteral("none"));
                co_await std::move(removal);
            } catch (...) {
                const std::exception_ptr failure = std::current_exception();
                if (!alive) co_return;
                qCCritical(writes::log()).noquote()
                    << "Removing the insert of a deleted event failed error=" << logSummary(failure);
                requeuePendingMutation(*claimed);
                co_return;
            }
            if (!alive) co_return;
        }
        completePendingMutation(*claimed);
        co_return;
    }

    const PendingMutationPayload& payload = claimed->change().payload;
    std::optional<GoogleEvent> created;
    std::exception_ptr failure;
    try {
        auto service = calendarService(claimed->change().accountEmail);
        auto insert = service->createEvent(event, payload.privateProperties, {}, payload.sendUpdates);
        created = co_await std::move(insert);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!alive) co_return;
    if (failure) {
        const PendingChangeFailure requeued = requeuePendingMutation(
            *claimed,
            [&] {
                if (!event->isDeleted()) event->setSyncState(SyncState::failed);
            },
            failure);
        if (requeued.requeued) qCCritical(writes::log()) << "Durable create replay failed";
        co_return;
    }
    if (!completeCreate(*claimed, event, *created)) {
        if (event->isDeleted()) event->setGoogleEventID(created->id);
        co_return;
    }
    claimed.reset();
    if (SyncDelegate* delegate = syncDelegate) {
        auto reschedule = delegate->rescheduleNotifications(m_modelContext.get());
        co_await std::move(reschedule);
        if (!alive) co_return;
    }
    auto later = sendChangesAfterCreate(event);
    co_await std::move(later);
}

}  // namespace orvu
