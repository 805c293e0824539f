/*
 * Answers invitations, locally first and then at Google. An answer is written into the event's
 * guest list and saved together with a queue row before any request is made, so one that cannot be
 * sent now is still there to replay. The immediate send and the queue's later replays both end in
 * replayPendingResponse, which claims the row, makes the request and then completes, drops or
 * requeues it. An answer for a whole series goes to another Google id than the occurrence's own,
 * so it needs the series' guest list fetched first and the stored occurrences refreshed
 * afterwards.
 */
#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Event/SeriesDayRows.h"
#include "OrvuCore/GoogleWire/GoogleEvent.h"
#include "OrvuCore/Preferences/AccountAliasStore.h"
#include "OrvuCore/Preferences/LogSummary.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/PendingSyncMutation.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Logging/Log.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/AccountProvider.h"
#include "OrvuSync/CalendarRepository.h"
#include "OrvuSync/GoogleEventFieldMapping.h"
#include "OrvuSync/RepositoryWriteSupport.h"
#include "OrvuSync/SyncDelegate.h"

namespace orvu {

namespace {

// Addresses that differ only in case count as the same guest.
bool listsAttendee(const QList<EventAttendee>& attendees, const QString& email) {
    for (const EventAttendee& attendee : attendees)
        if (attendee.email().compare(email, Qt::CaseInsensitive) == 0) return true;
    return false;
}

}  // namespace

void CalendarRepository::respondToEvent(std::shared_ptr<Event> event, QString status, RecurrentScope scope) {
    if (!event || event->isDeleted()) return;
    switch (scope) {
        case RecurrentScope::thisEvent:
            respondToSingleEvent(event, status, std::nullopt);
            return;
        case RecurrentScope::thisAndFuture: {
            const Date from = event->startDate();
            // The chosen occurrence is included, as the test drops those that start earlier. For a
            // series on 1, 8 and 15 May answered from the 8th, the 8th and the 15th are each
            // answered separately.
            for (const std::shared_ptr<Event>& occurrence : seriesEvents(*event))
                if (!(occurrence->startDate() < from)) respondToSingleEvent(occurrence, status, std::nullopt);
            return;
        }
        case RecurrentScope::allEvents: {
            // No series id names the rows of a series kept a row per day: each row is answered.
            if (SeriesDayRows::seriesID(*event)) {
                for (const std::shared_ptr<Event>& row : seriesEvents(*event))
                    respondToSingleEvent(row, status, std::nullopt);
                return;
            }
            // An event without a series id falls back to its own Google id. The replay finds that
            // equal to the event's id and handles it as a single answer.
            QString series = event->recurringEventID().value_or(QString());
            if (series.isEmpty()) series = event->googleEventID();
            // Only the chosen occurrence changes locally at this point; the others follow with the
            // refresh after Google has accepted the answer.
            respondToSingleEvent(event, status, series);
            return;
        }
    }
}

// Finds which guest is the user, going by the signed-in accounts and the calendar's account and
// role. An event without a calendar has no owner account and counts as not owned.
std::optional<EventAttendee> CalendarRepository::selfAttendee(const Event& event) const {
    const QStringList myAccounts = m_accountProvider ? m_accountProvider->accounts() : QStringList();
    std::optional<QString> ownerAccount;
    bool ownsCalendar = false;
    if (const std::shared_ptr<Calendar> calendar = event.calendar()) {
        ownerAccount = calendar->accountEmail();
        ownsCalendar = calendar->accessRole() == u"owner";
    }
    return EventAttendee::matchingSelf(event.attendees(), myAccounts, ownerAccount, ownsCalendar);
}

// Without a remoteEventID the answer is for this event itself. The guest list, the pending state
// and the queue row are all in place before saveChanges(), and the send starts after it.
void CalendarRepository::respondToSingleEvent(const std::shared_ptr<Event>& event, const QString& status,
                                              const std::optional<QString>& remoteEventID) {
    const QString calendarAccount = accountEmail(event->calendarID());
    QList<EventAttendee> attendees = event->attendees();
    const QStringList myAccounts = m_accountProvider ? m_accountProvider->accounts() : QStringList();

    // Stands when no guest is recognised as the user: the guest list then stays as it is, but the
    // answer is still queued under the calendar account's address.
    QString respondingEmail = calendarAccount;
    if (const std::optional<EventAttendee> me = selfAttendee(*event)) {
        for (EventAttendee& attendee : attendees) {
            if (attendee.email().toLower() != me->email().toLower()) continue;
            EventAttendee answered = *me;
            answered.responseStatus = status;
            attendee = answered;
            if (event->setAttendees(attendees)) event->setLastModified(m_clock->now());
            break;
        }
        respondingEmail = me->email();
    }
    // The answering address may be an alias, while the request has to go through an account. The
    // address goes into the payload and the account onto the row.
    const QString rowAccount =
        AccountAliasStore::account(respondingEmail, myAccounts, *m_defaults).value_or(calendarAccount);

    // With a local commit date the answer counts as synced at once: no row is queued and Google is
    // not told.
    if (localCommitDate) {
        markSynced({event}, localCommitDate());
        saveChanges();
        return;
    }
    event->setSyncState(SyncState::pending);
    PendingMutationPayload payload;
    payload.responseStatus = status;
    payload.responseEmail = respondingEmail;
    payload.remoteEventID = remoteEventID;
    const std::shared_ptr<PendingSyncMutation> row = recordPendingMutation(
        *event, rowAccount, QString::fromLatin1(PendingChangeQueue::kRsvp), std::move(payload));
    if (!row) return;
    const QString rowID = row->id();
    crashPoint("rsvp.beforeSave");
    // An answer that could not be saved is not sent, or Google could hold one the store does not
    // have.
    if (!saveChanges()) return;
    crashPoint("rsvp.afterSave");
    // Runs by itself; Google is told in the background.
    sendPendingResponse(rowID);
}

// `write` lives as long as the coroutine, so whoever waits for background writes waits for this
// request too. The row is looked up again by id, and a row already gone ends the send quietly.
QCoro::Task<void> CalendarRepository::sendPendingResponse(QString rowID) {
    auto write = beginBackgroundWrite();
    const std::shared_ptr<PendingSyncMutation> row = pendingMutation(rowID);
    if (!row) co_return;
    auto send = replayPendingResponse(PendingChange::of(*row));
    co_await std::move(send);
}

// `change` serves to name the row. What is sent comes from the claim, since the row may have
// changed after the caller read it, say from accepted to declined.
QCoro::Task<void> CalendarRepository::replayPendingResponse(PendingChange change) {
    const Lifetime::Watch alive = m_lifetime.watch();
    std::optional<ClaimedChange> claimed = beginPendingMutation(change.id);
    if (!claimed) co_return;
    const std::shared_ptr<PendingSyncMutation> row = pendingMutation(change.id);
    if (!row) co_return;
    const std::shared_ptr<Event> event = eventForPendingMutation(row);
    if (!event) co_return;

    const PendingChange sent = claimed->change();
    if (!sent.payload.responseStatus || !sent.payload.responseEmail) {
        // Nothing says what to answer: the row can never be sent.
        qCWarning(writes::log()) << "Dropped a pending response without a status or an address";
        completePendingMutation(*claimed);
        co_return;
    }
    const QString status = *sent.payload.responseStatus;
    const QString email = *sent.payload.responseEmail;
    // Copied before the first await, because the event can be changed or deleted while a request
    // runs.
    const QString calendarID = event->calendarID();
    const Date startDate = event->startDate();
    const QString ownID = event->googleEventID();
    // A missing and an empty remote id both mean the event itself. If the event's id is a_1, a
    // payload id of a makes this a series answer, while a_1 or nothing makes it a single one.
    const QString remoteID =
        sent.payload.remoteEventID.value_or(QString()).isEmpty() ? ownID : *sent.payload.remoteEventID;
    const bool toSeries = remoteID != ownID;
    const auto service = calendarService(sent.accountEmail);

    // Holds the error of either request, so that both failures are settled in the one branch
    // below.
    std::exception_ptr failure;
    bool notInvitedToSeries = false;
    QList<EventAttendee> existing;
    if (!toSeries) {
        existing = event->attendees();
    } else {
        // The stored guest list is the occurrence's and may differ from the series', so the
        // series' own list is fetched to answer with.
        try {
            auto fetch = service->fetchEvent(remoteID, calendarID);
            const GoogleEvent series = co_await std::move(fetch);
            for (const GoogleAttendee& attendee : series.attendees.value_or(QList<GoogleAttendee>()))
                existing.append(EventAttendee(attendee));
        } catch (...) {
            failure = std::current_exception();
        }
        if (!alive) co_return;
        // A failed fetch must not pass for a missing invitation: that would drop the answer for
        // good, whereas a failure is requeued.
        notInvitedToSeries = !failure && !listsAttendee(existing, email);
    }

    std::optional<GoogleEvent> answered;
    if (!failure && !notInvitedToSeries) {
        crashPoint("rsvp.beforeGoogle");
        try {
            auto respond = service->respondToEvent(remoteID, calendarID, email, status, existing);
            answered = co_await std::move(respond);
        } catch (...) {
            failure = std::current_exception();
        }
        if (!alive) co_return;
        crashPoint("rsvp.afterGoogle");
    }

    if (notInvitedToSeries) {
        // The invitation covers this occurrence only; sending again cannot
        // help. The local answer goes; the next fetch shows Google's.
        const bool dropped = completePendingMutation(*claimed, [&] {
            if (event->isDeleted()) return;
            // With no etag and the oldest modification date, the local copy does not look newer
            // than what the fetch brings.
            event->setEtag(std::nullopt);
            event->setLastModified(Date::distantPast());
            event->setSyncState(SyncState::synced);
        });
        // When the row was not completed the answer may still be sent later, so the user is not
        // told that it was dropped.
        if (!dropped) co_return;
        const QString title = event->title();
        qCWarning(writes::log()).noquote()
            << QStringLiteral("Dropped a series response without the responder among its guests title=%1")
                   .arg(log::maskedTitle(title));
        postEventActionFailure(title, QStringLiteral("Couldn't answer ") + writes::quoted(title) +
                                          QStringLiteral(" for the whole series: the invitation covers "
                                                         "only this occurrence."));
        co_return;
    }
    if (failure) {
        qCWarning(writes::log()).noquote()
            << QStringLiteral("Pending response failed error=%1").arg(logSummary(failure));
        requeuePendingMutation(
            *claimed,
            [&] {
                // The event may have been deleted while the request ran; the failed attempt is
                // still booked on the row.
                if (!event->isDeleted()) event->setSyncState(SyncState::failed);
            },
            failure);
        co_return;
    }
    const bool done = completePendingMutation(*claimed, [&] {
        if (event->isDeleted()) return;
        // For a series, `answered` describes the series and not this occurrence, so its etag and
        // guests must not be written to the stored event.
        if (!toSeries) {
            event->hydrateGoogleEventTypeMetadata(*answered);
            // Read before setEtag overwrites it, as noteAnsweredCopy needs the old and the new
            // value.
            const std::optional<QString> replaced = event->etag();
            event->setEtag(answered->etag);
            noteAnsweredCopy(*event, replaced);
            event->setAttendeesJSON(attendeesJSON(*answered));
            event->setNeedsActionAttendeeEmailsJSON(needsActionAttendeeEmailsJSON(*answered));
        }
        event->setSyncState(SyncState::synced);
    });
    // Lets the claim go before the awaits below, so the row is not held through the refresh and
    // the rescheduling.
    claimed.reset();
    if (!done) co_return;
    if (toSeries) {
        auto refresh =
            refreshRecurringSeriesAfterMutation(calendarID, startDate, sent.accountEmail, std::nullopt);
        co_await std::move(refresh);
        if (!alive) co_return;
    }
    if (syncDelegate) {
        // An answer changes which events remind the user.
        auto reschedule = syncDelegate->rescheduleNotifications(m_modelContext.get());
        co_await std::move(reschedule);
    }
}

}  // namespace orvu
