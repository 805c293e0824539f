#include <QtCore/QCryptographicHash>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Preferences/LogSummary.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuFoundation/Logging/Log.h"
#include "OrvuFoundation/Net/HttpTransport.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/AwaitedCall.h"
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

// One run of moveSingleEvent: what its steps share, and the steps in their
// order (WatchedRun). A step takes what the last wait answered and starts
// the next one.
struct CalendarRepository::SingleEventMove : WatchedRun {
    SingleEventMove(CalendarRepository* repository, std::shared_ptr<Event> event, QString toCalendarID,
                    QString sourceAccountEmail, QString targetAccountEmail)
        : WatchedRun(repository),
          event(std::move(event)),
          toCalendarID(std::move(toCalendarID)),
          sourceAccountEmail(std::move(sourceAccountEmail)),
          targetAccountEmail(std::move(targetAccountEmail)),
          sameAccount(!this->sourceAccountEmail.isEmpty() &&
                      this->sourceAccountEmail == this->targetAccountEmail) {}

    // The crash points of a move across accounts (a move within one is a
    // single call Google makes whole).
    void crashPoint(const char* point) const {
        if (!sameAccount) repository->crashPoint(point);
    }

    bool admit(Live);
    QCoro::Task<void> waitForGoogleID(Live);
    bool takeGoogleID(Live);
    QCoro::Task<void> readType(Live);
    bool storePending(Live);
    QCoro::Task<void> moveOnGoogle(Live);
    QCoro::Task<void> insertCopy(Live);
    QCoro::Task<void> insertCopyAgain(Live);
    QCoro::Task<void> deleteSource(Live);
    QCoro::Task<void> confirmSourceDeletion(Live);
    QCoro::Task<void> takeBackCopy(Live);
    bool takeAnswer(Live);

    void refuse(const QString& message) const { repository->postEventActionFailure(event->title(), message); }
    void restoreSource();
    void takeTarget();

    const std::shared_ptr<Event> event;
    const QString toCalendarID;
    const QString sourceAccountEmail;
    const QString targetAccountEmail;
    const bool sameAccount;

    // Where the event lives before the move, and where it goes.
    QString sourceCalendarID;
    std::shared_ptr<Calendar> sourceCalendar;
    std::shared_ptr<Calendar> destination;
    bool resolved = false;
    QString googleEventID;
    bool typeUnknown = false;
    std::optional<GoogleEvent> typed;

    // Google's event in the target; across accounts, the copy made there
    // and whether the last call was made.
    std::exception_ptr failure;
    std::optional<GoogleEvent> moved;
    std::shared_ptr<Event> copyEvent;
    std::optional<GoogleEvent> created;
    std::optional<GoogleEvent> copy;
    bool called = false;
    bool copyTakenBack = false;
    std::exception_ptr copyFailure;
};

bool CalendarRepository::SingleEventMove::admit(Live) {
    if (!event->recurringEventID().value_or(QString()).isEmpty()) {
        refuse(
            QStringLiteral("Google Calendar can only move the entire recurring series between calendars."));
        return false;
    }
    if (!event->canMoveBetweenCalendars()) {
        refuse(crossCalendarMoveRefusalMessage(*event));
        return false;
    }
    sourceCalendarID = event->calendarID();
    sourceCalendar = event->calendar();
    destination = writes::firstStored<Calendar>(*repository->m_modelContext,
                                                Predicate::field("googleID") == toCalendarID &&
                                                    Predicate::field("accountEmail") == targetAccountEmail);
    qCInfo(writes::log()).noquote() << "moveSingleEvent enter title=" << log::maskedTitle(event->title())
                                    << "sameAccount=" << sameAccount;
    if (!sourceAccountEmail.isEmpty() && !event->isOrganizedBy(sourceAccountEmail)) {
        qCInfo(writes::log()).noquote()
            << "moveSingleEvent refused — user not organizer title=" << log::maskedTitle(event->title());
        refuse(QStringLiteral("Can't move ") + writes::quoted(event->title()) +
               QStringLiteral(" — you're not the organizer."));
        return false;
    }
    return true;
}

QCoro::Task<void> CalendarRepository::SingleEventMove::waitForGoogleID(Live) {
    auto wait = repository->waitForRealGoogleEventID(event);
    resolved = co_await std::move(wait);
}

bool CalendarRepository::SingleEventMove::takeGoogleID(Live) {
    if (!resolved) {
        qCCritical(writes::log()) << "moveSingleEvent aborting — create never resolved";
        event->setSyncState(SyncState::failed);
        repository->saveChanges();
        refuse(QStringLiteral("Couldn't move ") + writes::quoted(event->title()) +
               QStringLiteral(" because it hasn't finished saving yet."));
        return false;
    }
    googleEventID = event->googleEventID();
    return true;
}

// An event whose Google type is not known is read first: the type decides
// whether it may move.
QCoro::Task<void> CalendarRepository::SingleEventMove::readType(Live) {
    failure = nullptr;
    if (event->eventType()) co_return;
    typeUnknown = true;
    const auto service = repository->calendarService(sourceAccountEmail);
    const auto fetch = [&] { return service->fetchEvent(googleEventID, sourceCalendarID); };
    auto call = awaitCall<GoogleEvent>(fetch, &failure);
    typed = co_await std::move(call);
}

// The type is stored when Google gave it; then the event is pending until
// Google confirms the move.
bool CalendarRepository::SingleEventMove::storePending(Live) {
    if (typeUnknown) {
        bool verified = false;
        if (typed) {
            event->hydrateGoogleEventTypeMetadata(*typed);
            verified = event->eventType().has_value();
            if (!verified)
                qCCritical(writes::log())
                    << "moveSingleEvent type preflight failed: Google event type is unavailable";
            else
                repository->saveChanges();
        } else {
            qCCritical(writes::log()).noquote()
                << "moveSingleEvent type preflight failed error=" << logSummary(failure);
        }
        if (!verified) {
            refuse(QStringLiteral("Couldn't verify the event type before moving ") +
                   writes::quoted(event->title()) + u'.');
            return false;
        }
        if (!event->canMoveBetweenCalendars()) {
            refuse(crossCalendarMoveRefusalMessage(*event));
            return false;
        }
    }
    event->setSyncState(SyncState::pending);
    crashPoint("crossMove.beforeSave");
    repository->saveChanges();
    crashPoint("crossMove.afterSave");
    return true;
}

// Within one account: Google's own move.
QCoro::Task<void> CalendarRepository::SingleEventMove::moveOnGoogle(Live) {
    failure = nullptr;
    const auto service = repository->calendarService(sourceAccountEmail);
    const auto move = [&] {
        return service->moveEvent(googleEventID, sourceCalendarID, toCalendarID, QStringLiteral("none"),
                                  event->eventType());
    };
    auto call = awaitCall<GoogleEvent>(move, &failure);
    moved = co_await std::move(call);
}

// Across accounts the copy exists before the source goes, so no failure
// loses the event. Its id is the same for every attempt of the same move.
QCoro::Task<void> CalendarRepository::SingleEventMove::insertCopy(Live) {
    failure = nullptr;
    called = false;
    copyEvent = EventSnapshot::capture(*event).makeEvent();
    copyEvent->setCalendarID(toCalendarID);
    copyEvent->setGoogleEventID(
        crossMoveCopyID(sourceAccountEmail, sourceCalendarID, googleEventID, toCalendarID));
    const auto target = repository->calendarService(targetAccountEmail);
    crashPoint("crossMove.beforeGoogle");
    called = true;
    const auto create = [&] { return target->createEvent(copyEvent, std::nullopt); };
    auto call = awaitCall<GoogleEvent>(create, &failure);
    created = co_await std::move(call);
}

// An earlier attempt's copy, taken back since: its id is spent, so this
// copy is inserted under a new one.
QCoro::Task<void> CalendarRepository::SingleEventMove::insertCopyAgain(Live) {
    if (std::exchange(called, false)) crashPoint("crossMove.afterGoogle");
    if (failure) co_return;
    if (created->status != u"cancelled") {
        copy = created;
        co_return;
    }
    copyEvent->setGoogleEventID(googleEventID);
    const auto target = repository->calendarService(targetAccountEmail);
    crashPoint("crossMove.beforeGoogle");
    called = true;
    const auto create = [&] { return target->createEvent(copyEvent, std::nullopt); };
    auto call = awaitCall<GoogleEvent>(create, &failure);
    copy = co_await std::move(call);
}

QCoro::Task<void> CalendarRepository::SingleEventMove::deleteSource(Live) {
    if (std::exchange(called, false)) crashPoint("crossMove.afterGoogle");
    if (failure) co_return;
    const auto source = repository->calendarService(sourceAccountEmail);
    crashPoint("crossMove.beforeGoogle");
    called = true;
    const auto remove = [&] {
        return source->deleteEvent(googleEventID, sourceCalendarID, QStringLiteral("none"));
    };
    auto call = awaitCall<Done>(remove, &failure);
    co_await std::move(call);
}

// A deletion of the source whose answer did not come (a time-out, a lost
// connection) may have been carried out all the same: the source is read to
// tell. When it is gone, the deletion went and the copy is the moved event;
// taking the copy back then would lose the event on both sides.
QCoro::Task<void> CalendarRepository::SingleEventMove::confirmSourceDeletion(Live) {
    if (std::exchange(called, false)) crashPoint("crossMove.afterGoogle");
    // An event deleted here meanwhile wants no copy: the source may be gone by that deletion.
    if (!failure || !copy || !writes::isUnansweredFailure(failure) || event->isDeleted()) co_return;
    const auto source = repository->calendarService(sourceAccountEmail);
    std::exception_ptr readFailure;
    const auto read = [&] { return source->fetchEvent(googleEventID, sourceCalendarID); };
    auto call = awaitCall<GoogleEvent>(read, &readFailure);
    const std::optional<GoogleEvent> fetched = co_await std::move(call);
    if (!live() || event->isDeleted()) co_return;
    const bool gone = fetched ? fetched->status == u"cancelled" : isGoneFromGoogle(readFailure);
    if (!gone) co_return;
    qCWarning(writes::log()) << "moveSingleEvent: the source's deletion went through unanswered";
    failure = nullptr;
}

// The source is gone: the copy is the moved event. A copy whose source
// could not go is taken back.
QCoro::Task<void> CalendarRepository::SingleEventMove::takeBackCopy(Live) {
    if (std::exchange(called, false)) crashPoint("crossMove.afterGoogle");
    if (!failure) {
        moved = copy;
        co_return;
    }
    if (!copy) co_return;
    const auto target = repository->calendarService(targetAccountEmail);
    crashPoint("crossMove.beforeGoogle");
    copyTakenBack = true;
    const auto remove = [&] { return target->deleteEvent(copy->id, toCalendarID, QStringLiteral("none")); };
    auto call = awaitCall<Done>(remove, &copyFailure);
    co_await std::move(call);
}

// The event keeps its identity until Google confirmed the move.
bool CalendarRepository::SingleEventMove::takeAnswer(Live) {
    if (copyTakenBack) {
        crashPoint("crossMove.afterGoogle");
        if (copyFailure)
            qCCritical(writes::log()).noquote()
                << "moveSingleEvent could not remove the copy error=" << logSummary(copyFailure);
    }
    if (failure) {
        qCCritical(writes::log()).noquote() << (sameAccount ? "moveSingleEvent (events.move) failed error="
                                                            : "moveSingleEvent (cross-account) failed error=")
                                            << logSummary(failure);
        restoreSource();
        refuse(organizerMoveFailureMessage(failure, event->title()));
        return false;
    }
    takeTarget();
    return true;
}

void CalendarRepository::SingleEventMove::restoreSource() {
    if (event->isDeleted()) return;
    event->setCalendarID(sourceCalendarID);
    event->setCalendar(sourceCalendar);
    event->setGoogleEventID(googleEventID);
    event->setId(Event::compoundID(sourceCalendarID, googleEventID));
    event->setSyncState(SyncState::failed);
    crashPoint("crossMove.beforeSave");
    repository->saveChanges();
    crashPoint("crossMove.afterSave");
}

void CalendarRepository::SingleEventMove::takeTarget() {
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
    crashPoint("crossMove.beforeSave");
    repository->saveChanges();
    crashPoint("crossMove.afterSave");
    repository->refreshRemindersAfterChange();
}

QCoro::Task<bool> CalendarRepository::moveSingleEvent(std::shared_ptr<Event> event, QString toCalendarID,
                                                      QString sourceAccountEmail, QString targetAccountEmail,
                                                      std::function<QCoro::Task<void>()> afterMove) {
    SingleEventMove move(this, std::move(event), std::move(toCalendarID), std::move(sourceAccountEmail),
                         std::move(targetAccountEmail));
    using Move = SingleEventMove;
    if (!move.step(&Move::admit)) co_return false;
    auto waiting = move.step(&Move::waitForGoogleID);
    if (!co_await std::move(waiting) || !move.step(&Move::takeGoogleID)) co_return false;
    auto typing = move.step(&Move::readType);
    if (!co_await std::move(typing) || !move.step(&Move::storePending)) co_return false;
    if (move.sameAccount) {
        auto moving = move.step(&Move::moveOnGoogle);
        if (!co_await std::move(moving)) co_return false;
    } else {
        for (auto step : {&Move::insertCopy, &Move::insertCopyAgain, &Move::deleteSource,
                          &Move::confirmSourceDeletion, &Move::takeBackCopy}) {
            auto next = move.step(step);
            if (!co_await std::move(next)) co_return false;
        }
    }
    if (!move.step(&Move::takeAnswer)) co_return false;
    if (afterMove) {
        auto after = afterMove();
        co_await std::move(after);
    }
    co_return true;
}

}  // namespace orvu
