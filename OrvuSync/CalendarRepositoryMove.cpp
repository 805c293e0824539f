#include <QtCore/QCryptographicHash>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Preferences/LogSummary.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuFoundation/Logging/Log.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/CalendarRepository.h"
#include "OrvuSync/RepositoryWriteSupport.h"

namespace orvu {

namespace {

// The id the copy of a cross-account move is inserted under, the same for
// every attempt of the same move: the temporary form of a hex digest of the
// source and the target, which the insert turns into its durable id, so a
// repeated insert meets the copy an earlier attempt made.
QString crossMoveCopyID(const QString& sourceAccountEmail, const QString& sourceCalendarID,
                        const QString& sourceGoogleEventID, const QString& targetCalendarID) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const QString& part :
         {sourceAccountEmail, sourceCalendarID, sourceGoogleEventID, targetCalendarID}) {
        const QByteArray bytes = part.toUtf8();
        QByteArray field = QByteArray::number(bytes.size());
        field.append(':').append(bytes);
        hash.addData(field);
    }
    return QLatin1String(Event::kTemporaryIDPrefix) + QString::fromLatin1(hash.result().toHex());
}

}  // namespace

QCoro::Task<bool> CalendarRepository::moveSingleEvent(std::shared_ptr<Event> event, QString toCalendarID,
                                                      QString sourceAccountEmail, QString targetAccountEmail,
                                                      std::function<QCoro::Task<void>()> afterMove) {
    if (!event->recurringEventID().value_or(QString()).isEmpty()) {
        postEventActionFailure(
            event->title(),
            QStringLiteral("Google Calendar can only move the entire recurring series between calendars."));
        co_return false;
    }
    if (!event->canMoveBetweenCalendars()) {
        postEventActionFailure(event->title(), crossCalendarMoveRefusalMessage(*event));
        co_return false;
    }
    const QString sourceCalendarID = event->calendarID();
    const std::shared_ptr<Calendar> sourceCalendar = event->calendar();
    const std::shared_ptr<Calendar> destination = writes::firstStored<Calendar>(
        *m_modelContext, Predicate::field("googleID") == toCalendarID &&
                             Predicate::field("accountEmail") == targetAccountEmail);
    const bool sameAccount = !sourceAccountEmail.isEmpty() && sourceAccountEmail == targetAccountEmail;
    qCInfo(writes::log()).noquote() << "moveSingleEvent enter title=" << log::maskedTitle(event->title())
                                    << "sameAccount=" << sameAccount;
    if (!sourceAccountEmail.isEmpty() && !event->isOrganizedBy(sourceAccountEmail)) {
        qCInfo(writes::log()).noquote()
            << "moveSingleEvent refused — user not organizer title=" << log::maskedTitle(event->title());
        postEventActionFailure(event->title(), QStringLiteral("Can't move ") +
                                                   writes::quoted(event->title()) +
                                                   QStringLiteral(" — you're not the organizer."));
        co_return false;
    }
    // The repository may go while the move waits: nothing of it is touched then.
    const Lifetime::Watch alive = m_lifetime.watch();
    auto wait = waitForRealGoogleEventID(event);
    const bool resolved = co_await std::move(wait);
    if (!alive) co_return false;
    if (!resolved) {
        qCCritical(writes::log()) << "moveSingleEvent aborting — create never resolved";
        event->setSyncState(SyncState::failed);
        saveChanges();
        postEventActionFailure(event->title(), QStringLiteral("Couldn't move ") +
                                                   writes::quoted(event->title()) +
                                                   QStringLiteral(" because it hasn't finished saving yet."));
        co_return false;
    }
    const QString googleEventID = event->googleEventID();

    if (!event->eventType()) {
        bool verified = false;
        try {
            auto service = calendarService(sourceAccountEmail);
            auto fetch = service->fetchEvent(googleEventID, sourceCalendarID);
            const GoogleEvent fetched = co_await std::move(fetch);
            if (!alive) co_return false;
            event->hydrateGoogleEventTypeMetadata(fetched);
            verified = event->eventType().has_value();
            if (!verified)
                qCCritical(writes::log())
                    << "moveSingleEvent type preflight failed: Google event type is unavailable";
            else
                saveChanges();
        } catch (const std::exception& error) {
            if (!alive) co_return false;
            qCCritical(writes::log()).noquote()
                << "moveSingleEvent type preflight failed error=" << logSummary(error);
        }
        if (!verified) {
            postEventActionFailure(event->title(),
                                   QStringLiteral("Couldn't verify the event type before moving ") +
                                       writes::quoted(event->title()) + u'.');
            co_return false;
        }
        if (!event->canMoveBetweenCalendars()) {
            postEventActionFailure(event->title(), crossCalendarMoveRefusalMessage(*event));
            co_return false;
        }
    }

    event->setSyncState(SyncState::pending);
    if (!sameAccount) crashPoint("crossMove.beforeSave");
    saveChanges();
    if (!sameAccount) crashPoint("crossMove.afterSave");
    std::optional<GoogleEvent> moved;
    std::exception_ptr failure;
    if (sameAccount) {
        try {
            auto service = calendarService(sourceAccountEmail);
            auto move = service->moveEvent(googleEventID, sourceCalendarID, toCalendarID,
                                           QStringLiteral("none"), event->eventType());
            moved = co_await std::move(move);
        } catch (...) {
            failure = std::current_exception();
        }
        if (!alive) co_return false;
    } else {
        // The copy exists before the source goes, so no failure loses the event.
        std::optional<GoogleEvent> copy;
        bool sending = false;
        try {
            auto copyEvent = EventSnapshot::capture(*event).makeEvent();
            copyEvent->setCalendarID(toCalendarID);
            copyEvent->setGoogleEventID(
                crossMoveCopyID(sourceAccountEmail, sourceCalendarID, googleEventID, toCalendarID));
            auto target = calendarService(targetAccountEmail);
            crashPoint("crossMove.beforeGoogle");
            sending = true;
            auto create = target->createEvent(copyEvent, std::nullopt);
            const GoogleEvent created = co_await std::move(create);
            if (!alive) co_return false;
            sending = false;
            crashPoint("crossMove.afterGoogle");
            if (created.status == u"cancelled") {
                // An earlier attempt's copy, taken back since: its id is
                // spent, so this copy is inserted under a new one.
                copyEvent->setGoogleEventID(googleEventID);
                crashPoint("crossMove.beforeGoogle");
                sending = true;
                auto again = target->createEvent(copyEvent, std::nullopt);
                copy = co_await std::move(again);
                if (!alive) co_return false;
                sending = false;
                crashPoint("crossMove.afterGoogle");
            } else {
                copy = created;
            }
            auto source = calendarService(sourceAccountEmail);
            crashPoint("crossMove.beforeGoogle");
            sending = true;
            auto remove = source->deleteEvent(googleEventID, sourceCalendarID, QStringLiteral("none"));
            co_await std::move(remove);
            if (!alive) co_return false;
            sending = false;
            crashPoint("crossMove.afterGoogle");
            moved = copy;
        } catch (...) {
            failure = std::current_exception();
            if (!alive) co_return false;
            if (sending) crashPoint("crossMove.afterGoogle");
        }
        if (failure && copy) {
            sending = false;
            try {
                auto target = calendarService(targetAccountEmail);
                crashPoint("crossMove.beforeGoogle");
                sending = true;
                auto undoCopy = target->deleteEvent(copy->id, toCalendarID, QStringLiteral("none"));
                co_await std::move(undoCopy);
                if (!alive) co_return false;
                sending = false;
                crashPoint("crossMove.afterGoogle");
            } catch (const std::exception& error) {
                if (!alive) co_return false;
                if (sending) crashPoint("crossMove.afterGoogle");
                qCCritical(writes::log()).noquote()
                    << "moveSingleEvent could not remove the copy error=" << logSummary(error);
            }
        }
    }

    if (failure) {
        qCCritical(writes::log()).noquote() << (sameAccount ? "moveSingleEvent (events.move) failed error="
                                                            : "moveSingleEvent (cross-account) failed error=")
                                            << logSummary(failure);
        if (!event->isDeleted()) {
            event->setCalendarID(sourceCalendarID);
            event->setCalendar(sourceCalendar);
            event->setGoogleEventID(googleEventID);
            event->setId(Event::compoundID(sourceCalendarID, googleEventID));
            event->setSyncState(SyncState::failed);
            if (!sameAccount) crashPoint("crossMove.beforeSave");
            saveChanges();
            if (!sameAccount) crashPoint("crossMove.afterSave");
        }
        postEventActionFailure(event->title(), organizerMoveFailureMessage(failure, event->title()));
        co_return false;
    }
    event->setCalendarID(toCalendarID);
    event->setCalendar(destination);
    event->setGoogleEventID(moved->id);
    event->setId(Event::compoundID(toCalendarID, moved->id));
    event->hydrateGoogleEventTypeMetadata(*moved);
    event->setEtag(moved->etag);
    // Who organizes the event and who made it is Google's to say: in another
    // account the copy belongs to the target calendar's owner.
    if (moved->organizer) {
        event->setOrganizerEmail(moved->organizer->email);
        event->setOrganizerDisplayName(moved->organizer->displayName);
    }
    if (moved->creator) {
        event->setCreatorEmail(moved->creator->email);
        event->setCreatorDisplayName(moved->creator->displayName);
    }
    event->setSyncState(SyncState::synced);
    if (!sameAccount) crashPoint("crossMove.beforeSave");
    saveChanges();
    if (!sameAccount) crashPoint("crossMove.afterSave");
    refreshRemindersAfterChange();
    if (afterMove) {
        auto after = afterMove();
        co_await std::move(after);
    }
    co_return true;
}

}  // namespace orvu
