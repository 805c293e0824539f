/*
 * Supplies the steps that surround a calendar write: checking that an event may be edited, waiting
 * for its Google ID, undoing a refused timing change, wording failures and keeping reminders in
 * line. Edit checks and timing rejections report through postEventActionFailure, while the lookups
 * and the ID wait answer through their return values. The two awaited member coroutines can
 * suspend while the event changes, so they look at its state again on resuming. Reminder work is
 * started and left to run, so its outcome never reaches the write.
 */
#include <QtCore/QTimer>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Preferences/LogSummary.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Logging/Log.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/CalendarRepository.h"
#include "OrvuSync/DeleteRejection.h"
#include "OrvuSync/RepositoryWriteSupport.h"
#include "OrvuSync/SyncDelegate.h"
#include "OrvuSync/ZoomMeetingResult.h"

namespace orvu {

namespace {

// The delegate's work runs after the mutation returned, on the main thread.
QCoro::Task<void> rescheduleReminders(SyncDelegate* delegate, ModelContext* context) {
    auto reschedule = delegate->rescheduleNotifications(context);
    co_await std::move(reschedule);
}

// The list is taken by value because the caller does not await this task: a reference parameter
// could dangle once the caller has returned.
QCoro::Task<void> removeDelegateReminders(SyncDelegate* delegate, QStringList eventIDs) {
    auto removal = delegate->removeNotifications(std::move(eventIDs));
    co_await std::move(removal);
}

}  // namespace

// The requestID key is present only for a non-empty ID, so a receiver must treat it as optional.
void CalendarRepository::postEventActionFailure(const QString& title, const QString& message,
                                                const QString& requestID) {
    QVariantMap info{{QStringLiteral("title"), title}, {QStringLiteral("message"), message}};
    if (!requestID.isEmpty()) info.insert(QStringLiteral("requestID"), requestID);
    m_notificationCenter->post(QString::fromLatin1(kEventActionFailed), info);
}

// Returns true when the edit may go ahead. Each path that returns false has posted a failure
// first, so a caller need not report it again.
QCoro::Task<bool> CalendarRepository::prepareEventForEditing(std::shared_ptr<Event> event) {
    // Permission is judged only through a linked calendar whose ID agrees with the event's own
    // calendarID. With no link, or one that names another calendar, this check is skipped rather
    // than failed.
    if (const auto calendar = event->calendar(); calendar && calendar->googleID() == event->calendarID()) {
        if (!event->canEditDetails(calendar->accountEmail(), calendar->accessRole())) {
            postEventActionFailure(event->title(), QString::fromLatin1(kEditPermissionMessage));
            co_return false;
        }
    }
    // In this mode a missing type becomes the default one locally, with no fetch and no save here.
    if (localCommitDate) {
        if (!event->eventType()) event->setEventType(QStringLiteral("default"));
        co_return true;
    }
    if (!event->requiresGoogleEventTypeMetadataHydration()) co_return true;

    // These copies are taken before the suspension, so the request and a later failure message use
    // the values the event had at the start, even if it changes meanwhile.
    const QString title = event->title();
    const QString calendarID = event->calendarID();
    const QString account = accountEmail(*event);
    const QString googleEventID = event->googleEventID();
    if (calendarID.isEmpty() || account.isEmpty() || googleEventID.isEmpty()) {
        postEventActionFailure(title, QString::fromLatin1(kTypeVerificationMessage));
        co_return false;
    }
    std::optional<GoogleEvent> fetched;
    try {
        auto service = calendarService(account);
        auto fetch = service->fetchEvent(googleEventID, calendarID);
        fetched = co_await std::move(fetch);
    } catch (const std::exception& error) {
        qCWarning(writes::log()).noquote() << "Event type verification failed:" << logSummary(error);
        fetched.reset();
    }
    // The event may have been deleted during the fetch, and a reply without a type settles
    // nothing, so both end like a failed request.
    if (!fetched || !fetched->eventType || event->isDeleted()) {
        postEventActionFailure(title, QString::fromLatin1(kTypeVerificationMessage));
        co_return false;
    }
    event->hydrateGoogleEventTypeMetadata(*fetched);
    try {
        m_modelContext->save();
    } catch (const std::exception& error) {
        // Nothing of the verification stays behind unsaved.
        m_modelContext->rollback();
        qCCritical(writes::log()).noquote() << "Saving a verified event type failed:" << logSummary(error);
        postEventActionFailure(title, QString::fromLatin1(kTypeVerificationMessage));
        co_return false;
    }
    notifyDataChanged(RefreshSource::localMutation);
    co_return true;
}

// Restores the earlier times and saves before posting, so the failure message is built from an
// event that already holds its previous start and end.
void CalendarRepository::rejectTimingChange(const std::shared_ptr<Event>& event, Date previousStart,
                                            Date previousEnd) {
    event->setStartDate(previousStart);
    event->setEndDate(previousEnd);
    event->setSyncState(SyncState::synced);
    saveChanges();
    postEventActionFailure(event->title(), event->timingFailureMessage());
}

// Rethrows the stored exception to sort it by type. An API error mentioning cannotChangeOrganizer
// gives the refused wording, such as Can't move, the quoted title and the organizer reason;
// everything else falls through to the failed wording followed by the error's description.
QString CalendarRepository::writeFailureMessage(std::exception_ptr error, const QString& title,
                                                const QString& refused, const QString& failed) {
    try {
        std::rethrow_exception(error);
    } catch (const AppError& appError) {
        if (appError.kind() == AppError::Case::api && appError.message().contains(u"cannotChangeOrganizer"))
            return refused + QLatin1Char(' ') + writes::quoted(title) +
                   QStringLiteral(" — you're not the organizer.");
    } catch (...) {
    }
    return failed + QLatin1Char(' ') + writes::quoted(title) + QStringLiteral(": ") +
           writes::description(error);
}

QString CalendarRepository::organizerMoveFailureMessage(std::exception_ptr error, const QString& title) {
    return writeFailureMessage(error, title, QStringLiteral("Can't move"), QStringLiteral("Couldn't move"));
}

// Birthday and Gmail origins are tested before the event type, so they win when several reasons
// apply. A type of focusTime would be named in the last sentence, and a missing type reads as
// special.
QString CalendarRepository::crossCalendarMoveRefusalMessage(const Event& event) {
    if (event.isBirthday()) return QStringLiteral("Can't move birthday events between calendars.");
    if (event.isFromGmail()) return QStringLiteral("Can't move events from Gmail between calendars.");
    return QStringLiteral("Google Calendar doesn't support moving ") +
           event.eventType().value_or(QStringLiteral("special")) +
           QStringLiteral(" events between calendars.");
}

// Tells failures that a retry cannot cure from those it might. API statuses 400 to 499 count as
// permanent except 408 (request timeout) and 429 (too many requests), so 404 gives true while 429
// and 503 give false. Unrecognized exceptions count as temporary.
bool CalendarRepository::isPermanentDeleteFailure(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const DeleteRejection&) {
        return true;
    } catch (const AppError& appError) {
        const qint64 status = appError.statusCode();
        return appError.kind() == AppError::Case::api && status >= 400 && status <= 499 && status != 408 &&
               status != 429;
    } catch (...) {
        return false;
    }
}

// True only if the event allows automatic management, the provider is configured and the
// conference name matches it, ignoring case. A provider value other than zoom is handled as Teams.
bool CalendarRepository::isManagedMeeting(const Event& event, MeetingProvider provider) const {
    if (!event.canAutoManageExternalConference()) return false;
    const bool configured = provider == MeetingProvider::zoom ? m_zoomMeetingProvider != nullptr
                                                              : m_teamsMeetingProvider != nullptr;
    if (!configured) return false;
    const QString name =
        provider == MeetingProvider::zoom ? QStringLiteral("Zoom") : QStringLiteral("Microsoft Teams");
    const auto conference = event.conferenceName();
    return conference && conference->compare(name, Qt::CaseInsensitive) == 0;
}

// Changes the event in memory and does not save; the join URL also becomes the general conference
// link.
void CalendarRepository::applyZoomMeeting(const ZoomMeetingResult& meeting, Event& event) const {
    event.setZoomMeetingID(meeting.meetingID);
    event.setZoomJoinURL(meeting.joinURL);
    event.setZoomStartURL(meeting.startURL);
    event.setZoomPasscode(meeting.passcode);
    event.setZoomLastSyncedAt(m_clock->now());
    event.setConferenceName(QStringLiteral("Zoom"));
    event.setConferenceLink(meeting.joinURL);
}

void CalendarRepository::refreshRemindersAfterChange() {
    if (!syncDelegate) return;
    // Runs by itself; the mutation does not wait for it.
    rescheduleReminders(syncDelegate, m_modelContext.get());
}

// An empty set returns early, so the delegate is never asked to remove nothing.
void CalendarRepository::removeReminders(QSet<QString> eventIDs) {
    if (!syncDelegate || eventIDs.isEmpty()) return;
    removeDelegateReminders(syncDelegate, QStringList(eventIDs.begin(), eventIDs.end()));
}

// Returns true once the event's ID no longer has the temporary prefix, and false on timeout or
// when the repository goes away. The shared event pointer keeps the event valid across
// suspensions.
QCoro::Task<bool> CalendarRepository::waitForRealGoogleEventID(
    std::shared_ptr<Event> event, std::optional<std::chrono::milliseconds> timeout) {
    const auto isTemporary = [&] {
        return event->googleEventID().startsWith(QLatin1String(Event::kTemporaryIDPrefix));
    };
    if (!isTemporary()) co_return true;
    const Lifetime::Watch alive = m_lifetime.watch();
    const std::shared_ptr<Clock> clock = m_clock;
    // The deadline is fixed once, so wakeups caused by other events' sends do not extend it. With
    // a 10 second timeout and a wakeup after 4, the next sleep lasts at most 6.
    const auto deadline = clock->monotonicNow() + timeout.value_or(pendingEventResolutionTimeout);
    while (isTemporary()) {
        Clock::Duration left = deadline - clock->monotonicNow();
        if (left <= Clock::Duration::zero()) {
            // An insert on its way may be answered later than the timeout:
            // the write waits for the end of that send, not beside it.
            if (!isCreateBeingSent(event->id())) {
                qCCritical(writes::log()).noquote() << "waitForRealGoogleEventID timeout still tempID="
                                                    << log::maskedHash(event->googleEventID());
                co_return false;
            }
            // Past the deadline, each further round gets a full timeout as its sleep length, and
            // the loop repeats for as long as this event's create is still being sent.
            left =
                std::chrono::duration_cast<Clock::Duration>(timeout.value_or(pendingEventResolutionTimeout));
        }
        // Ends when the next send of a new event ends, or with the repository.
        const Lifetime::Watch woken = m_createSendEnds.current();
        try {
            auto wait = clock->sleep(left, woken.token());
            co_await std::move(wait);
        } catch (const CancelledError&) {
            // A send of a new event ended, or the repository went.
        }
        // This must come before the loop touches any member again, because the repository may have
        // been destroyed during the sleep. The clock was copied to a local for the same reason.
        if (!alive) co_return false;
    }
    co_return true;
}

// An existing link is decisive: if it disagrees with calendarID the result is null, without a
// search by ID. Null also covers a failed fetch and an ambiguous match.
std::shared_ptr<Calendar> CalendarRepository::owningCalendar(const Event& event) {
    if (const auto calendar = event.calendar())
        return calendar->googleID() == event.calendarID() ? calendar : nullptr;
    std::vector<std::shared_ptr<Calendar>> calendars;
    try {
        calendars = m_modelContext->fetch<Calendar>({Predicate::field("googleID") == event.calendarID()});
    } catch (const std::exception&) {
        return nullptr;
    }
    // A single match is accepted as it is; the stricter test below serves only to choose among
    // several rows with the same Google ID.
    if (calendars.size() == 1) return calendars.front();
    std::shared_ptr<Calendar> owner;
    int owners = 0;
    for (const auto& calendar : calendars) {
        if (calendar->isPrimary() && calendar->canEdit() && !calendar->accountEmail().trimmed().isEmpty()) {
            owner = calendar;
            ++owners;
        }
    }
    // Exactly one primary, editable row with an account must remain. Two such rows give null
    // rather than an arbitrary choice.
    return owners == 1 ? owner : nullptr;
}

std::shared_ptr<Event> CalendarRepository::travelBlockEvent(const QString& eventID) {
    return writes::firstStored<Event>(*m_modelContext,
                                      Predicate::field("id") == Event::travelBlockID(eventID));
}

QList<std::shared_ptr<Event>> CalendarRepository::travelBlocks(const QSet<QString>& sourceEventIDs) {
    QList<std::shared_ptr<Event>> blocks;
    if (sourceEventIDs.isEmpty()) return blocks;
    QList<Value> ids;
    for (const QString& id : sourceEventIDs) ids.append(Value(id));
    try {
        for (auto& row : m_modelContext->fetch<Event>({Predicate::field("travelSourceEventID").in(ids)}))
            blocks.append(std::move(row));
    } catch (const std::exception&) {
        // A failed fetch yields the same empty list as no match, so callers cannot tell the two
        // apart.
        blocks.clear();
    }
    return blocks;
}

}  // namespace orvu
