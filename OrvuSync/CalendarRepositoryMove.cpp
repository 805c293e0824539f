#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Preferences/LogSummary.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuFoundation/Logging/Log.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/CalendarRepository.h"
#include "OrvuSync/RepositoryWriteSupport.h"

namespace orvu {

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
    auto wait = waitForRealGoogleEventID(event);
    if (!co_await std::move(wait)) {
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
            event->hydrateGoogleEventTypeMetadata(fetched);
            verified = event->eventType().has_value();
            if (!verified)
                qCCritical(writes::log())
                    << "moveSingleEvent type preflight failed: Google event type is unavailable";
            else
                saveChanges();
        } catch (const std::exception& error) {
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
    saveChanges();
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
    } else {
        // The copy exists before the source goes, so no failure loses the event.
        std::optional<GoogleEvent> copy;
        try {
            auto copyEvent = EventSnapshot::capture(*event).makeEvent();
            copyEvent->setCalendarID(toCalendarID);
            auto target = calendarService(targetAccountEmail);
            auto create = target->createEvent(copyEvent, std::nullopt);
            copy = co_await std::move(create);
            auto source = calendarService(sourceAccountEmail);
            auto remove = source->deleteEvent(googleEventID, sourceCalendarID, QStringLiteral("none"));
            co_await std::move(remove);
            moved = copy;
        } catch (...) {
            failure = std::current_exception();
        }
        if (failure && copy) {
            try {
                auto target = calendarService(targetAccountEmail);
                auto undoCopy = target->deleteEvent(copy->id, toCalendarID, QStringLiteral("none"));
                co_await std::move(undoCopy);
            } catch (const std::exception& error) {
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
            saveChanges();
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
    event->setSyncState(SyncState::synced);
    saveChanges();
    refreshRemindersAfterChange();
    if (afterMove) {
        auto after = afterMove();
        co_await std::move(after);
    }
    co_return true;
}

}  // namespace orvu
