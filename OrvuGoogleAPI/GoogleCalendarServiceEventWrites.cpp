/*
 * Creates, reads, updates, answers, moves and deletes Google Calendar events. Writes that return
 * an event go through runLoggedEventWrite, which sends the query, decodes the answer, reports the
 * outcome and hands back a value or a captured exception for the caller to rethrow or interpret.
 * Each write states whether it may be replayed after it might have reached Google: patches and
 * full updates may, moves may not, and inserts depend on carrying their own ID. An update may
 * first fetch missing type metadata, then takes one of four routes, one of which writes to two
 * calendars.
 */
#include <exception>
#include <functional>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Preferences/AppError.h"
#include "OrvuFoundation/Text/Uuid.h"
#include "OrvuGoogleAPI/GoogleCalendarService.h"
#include "OrvuGoogleAPI/GoogleEventBody.h"
#include "OrvuGoogleAPI/OrganizerCopyRejection.h"

namespace orvu {

namespace {

// The fields shared by all guests, which updateEvent sends to the organizer's calendar when it
// writes both copies. A new event field has to be added here or to ownCopyKeys, because on that
// route a key in neither list is sent to neither calendar.
const QStringList& organizerCopyKeys() {
    static const QStringList keys = {
        QStringLiteral("summary"),        QStringLiteral("start"),       QStringLiteral("end"),
        QStringLiteral("location"),       QStringLiteral("description"), QStringLiteral("attendees"),
        QStringLiteral("conferenceData"), QStringLiteral("recurrence"),
    };
    return keys;
}

// The fields that belong to one person's view of the event and so go to the user's own calendar.
// This list and organizerCopyKeys share no key, so no field is written twice.
const QStringList& ownCopyKeys() {
    static const QStringList keys = {QStringLiteral("colorId"), QStringLiteral("reminders"),
                                     QStringLiteral("transparency"), QStringLiteral("visibility")};
    return keys;
}

// Copies just the listed keys that the body has. A missing key stays missing instead of becoming
// null, which in a patch would clear the field. For example, {"summary": "A", "colorId": "5"}
// filtered by ownCopyKeys gives {"colorId": "5"}. The result is an object even when nothing
// matches.
json::Value onlyKeys(const json::Value& body, const QStringList& keys) {
    json::Value kept = json::Value::object();
    for (const QString& key : keys) {
        const std::string name = key.toStdString();
        const auto it = body.find(name);
        if (it != body.end()) kept[name] = *it;
    }
    return kept;
}

// The mapped body as an object; a body that is not one counts as empty.
json::Value bodyObject(const Event& event, GoogleEventBodyMode mode) {
    json::Value body = googleEventBodyObject(event, mode);
    if (!body.is_object()) return json::Value::object();
    return body;
}

// An event without a type counts as an ordinary one, just as moveEvent treats an unset eventType.
bool isDefaultType(const Event& event) {
    const std::optional<QString> type = event.eventType();
    return !type || *type == QLatin1String("default");
}

// Builds the path calendars/{calendarID}/events/{eventID}, which get, patch, update and delete
// share; the method alone tells them apart. Insert and move have other paths and build their own
// queries.
GoogleCalendarQuery eventQuery(const QString& apiMethod, const QByteArray& httpMethod,
                               const QString& calendarID, const QString& eventID) {
    return GoogleCalendarQuery{
        apiMethod, httpMethod, {QStringLiteral("calendars"), calendarID, QStringLiteral("events"), eventID}};
}

// Tells whether a failure is an API error with one of the given statuses. The pointer must not be
// null, since rethrowing a null exception_ptr is undefined; callers check run.failure beforehand.
// Exceptions of other types give false, so they are passed on unchanged.
bool isApiStatus(const std::exception_ptr& error, std::initializer_list<qint64> statuses) {
    try {
        std::rethrow_exception(error);
    } catch (const AppError& appError) {
        if (appError.kind() != AppError::Case::api) return false;
        for (const qint64 status : statuses) {
            if (appError.statusCode() == status) return true;
        }
    } catch (...) {
    }
    return false;
}

// Gives 0 for a failure that is not an API error. updateEvent calls it after isApiStatus has
// matched, so there it yields 403 or 404.
qint64 apiStatus(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const AppError& appError) {
        return appError.kind() == AppError::Case::api ? appError.statusCode() : 0;
    } catch (...) {
    }
    return 0;
}

using Replay = GoogleCalendarService::Replay;

// An insert may be sent again after it may have reached Google only when
// its body names the event: Google then refuses the copy with 409.
Replay insertReplay(const json::Value& body) {
    const auto id = body.find("id");
    // The type test has to precede get, which throws when the value is not a string. A missing,
    // non-string or empty ID leaves Google to choose one, and a repeat would then create a second
    // event.
    return id != body.end() && id->is_string() && !id->get<std::string>().empty() ? Replay::Retryable
                                                                                  : Replay::NotAfterSending;
}

// A new event identifier of the form Google accepts from clients: "orvu"
// and 32 lower-case hex digits (base32hex characters, 36 in all).
QString freshInsertID() {
    // The hyphens must go and the letters must be lower case, because base32hex allows only 0-9
    // and a-v here. The prefix fits too: o, r, v and u all lie within that range.
    QString uuid = text::newUuidString().toLower();
    uuid.remove(u'-');
    return QStringLiteral("orvu") + uuid;
}

// Every event write asks for conference data version 1 exactly when the
// body it sends carries "conferenceData" (the rule of
// needsConferenceDataVersion), without which Google ignores it. Called once
// the query holds its body.
void addConferenceDataVersion(GoogleCalendarQuery& query, bool bodyCarriesConferenceData) {
    if (bodyCarriesConferenceData)
        query.addQueryItem(QStringLiteral("conferenceDataVersion"), QStringLiteral("1"));
}

// Looks at query.body alone. A query that carries its body as text in bodyText has to use the
// other overload and pass the flag itself, as updateEvent does.
void addConferenceDataVersion(GoogleCalendarQuery& query) {
    addConferenceDataVersion(query, query.body && carriesConferenceData(*query.body));
}

// A patch of the event `eventID` in `calendarID` with `body`.
GoogleCalendarQuery patchQuery(const QString& calendarID, const QString& eventID, const QString& sendUpdates,
                               json::Value body) {
    // The body is stored before addConferenceDataVersion runs, because that call reads it from the
    // query.
    GoogleCalendarQuery query = eventQuery(QStringLiteral("events.patch"), "PATCH", calendarID, eventID);
    query.addQueryItem(QStringLiteral("sendUpdates"), sendUpdates);
    query.body = std::move(body);
    addConferenceDataVersion(query);
    return query;
}

}  // namespace

// Turns every exception into run.failure instead of letting it out, so reportOutcome is reached on
// success and on failure alike, and the caller can examine the error before deciding what to do.
// It takes no copy of the service: callers invoke it on their own self, which stays alive while
// they await.
QCoro::Task<GoogleCalendarService::LoggedRun<GoogleEvent>> GoogleCalendarService::runLoggedEventWrite(
    QString operation, QString endpoint, GoogleCalendarQuery query, CancellationToken cancellation,
    Replay replay) {
    // Taken before the request starts, so the reported time covers the whole of runQuery as well
    // as decoding.
    const Clock::Duration startedAt = now();
    LoggedRun<GoogleEvent> run;
    try {
        QCoro::Task<std::optional<QByteArray>> request =
            runQuery(std::move(query), QStringLiteral("GoogleEvent"), false, RetryPolicy::defaultPolicies(),
                     std::move(cancellation), replay);
        const std::optional<QByteArray> body = co_await std::move(request);
        // Decoding sits inside the try, so an answer that cannot be decoded is reported as a
        // failed operation even though Google may have carried out the write.
        run.value.emplace(GoogleEvent::decodeText(*body));
    } catch (...) {
        run.failure = std::current_exception();
    }
    reportOutcome(operation, endpoint, run.failure, startedAt);
    co_return run;
}

// Inserts the event under an ID chosen on this side, which makes a repeated attempt recognisable.
// If Google answers 409, the event stored under that ID is fetched and returned as though the
// insert had just succeeded.
QCoro::Task<GoogleEvent> GoogleCalendarService::createEvent(
    std::shared_ptr<Event> event, std::optional<QMap<QString, QString>> privateProperties,
    CancellationToken cancellation, std::optional<QString> sendUpdates) {
    GoogleCalendarService self = *this;  // keeps the client's state for the whole call
    if (event->isFromGmail())
        throw AppError::api(0,
                            QStringLiteral("Google Calendar does not support inserting events from Gmail"));
    json::Value body = bodyObject(*event, GoogleEventBodyMode::insert);
    // Every insert carries an identifier made here, so a repeated attempt of
    // an insert that reached Google meets 409 instead of making a copy.
    const QString insertID = Event::durableGoogleInsertID(event->googleEventID()).value_or(freshInsertID());
    body["id"] = insertID.toStdString();
    if (privateProperties && !privateProperties->isEmpty()) {
        json::Value properties = json::Value::object();
        for (auto it = privateProperties->cbegin(); it != privateProperties->cend(); ++it)
            properties[it.key().toStdString()] = it.value().toStdString();
        // Assigns the whole extendedProperties object, so anything the mapping had put there is
        // replaced. With no private properties, the mapped body is left alone.
        body["extendedProperties"] = json::Value{{"private", std::move(properties)}};
    }

    const QString calendarID = event->calendarID();
    GoogleCalendarQuery query{QStringLiteral("events.insert"),
                              "POST",
                              {QStringLiteral("calendars"), calendarID, QStringLiteral("events")}};
    // The caller's choice wins. Otherwise an event without attendees uses "none" and one with
    // attendees uses "all", so guests are told about the new event by default.
    query.addQueryItem(QStringLiteral("sendUpdates"), sendUpdates                    ? *sendUpdates
                                                      : event->attendees().isEmpty() ? QStringLiteral("none")
                                                                                     : QStringLiteral("all"));
    // Decided before the query is handed on: argument order is unspecified.
    const Replay replay = insertReplay(body);
    query.body = std::move(body);
    addConferenceDataVersion(query);

    auto task = self.runLoggedEventWrite(QStringLiteral("create_event"), QStringLiteral("events.insert"),
                                         std::move(query), cancellation, replay);
    LoggedRun<GoogleEvent> run = co_await std::move(task);
    if (!run.failure) co_return std::move(*run.value);
    // An earlier attempt of this insert reached Google: the event exists
    // under the id this client made for it.
    if (isApiStatus(run.failure, {409})) {
        // Looks in the same calendar the insert was aimed at. If this fetch fails, its error
        // reaches the caller in place of the 409.
        QCoro::Task<GoogleEvent> recovery = self.fetchEvent(insertID, calendarID, cancellation);
        co_return co_await std::move(recovery);
    }
    std::rethrow_exception(run.failure);
}

QCoro::Task<GoogleEvent> GoogleCalendarService::fetchEvent(QString id, QString calendarID,
                                                           CancellationToken cancellation) {
    GoogleCalendarService self = *this;  // keeps the client's state for the whole call
    if (id.isEmpty() || calendarID.isEmpty())
        throw AppError::api(0, QStringLiteral("fetchEvent called with empty id or calendarID"));
    // A read changes nothing, so it goes straight to fetchDecoded with the default retry policies
    // and without the outcome reporting that the writes use.
    co_return co_await self.fetchDecoded<GoogleEvent>(
        eventQuery(QStringLiteral("events.get"), "GET", calendarID, id), QStringLiteral("GoogleEvent"),
        RetryPolicy::defaultPolicies(), &GoogleEvent::decodeText, cancellation);
}

// Fills in type metadata that the local event lacks, by fetching the event and writing the result
// into the shared object, so every holder of the pointer sees the change. It returns nullopt
// without a request when nothing is missing, and the fetched event otherwise.
QCoro::Task<std::optional<GoogleEvent>> GoogleCalendarService::hydrateEventTypeMetadataIfNeeded(
    std::shared_ptr<Event> event, CancellationToken cancellation) {
    GoogleCalendarService self = *this;  // keeps the client's state for the whole call
    if (!event->requiresGoogleEventTypeMetadataHydration()) co_return std::nullopt;
    GoogleEvent fetched = co_await self.fetchEvent(event->googleEventID(), event->calendarID(), cancellation);
    event->hydrateGoogleEventTypeMetadata(fetched);
    // An event whose type is still unknown after the fetch must not be updated, because
    // updateEvent picks its route and its body by type.
    if (!event->eventType())
        throw AppError::api(
            0, QStringLiteral("Google event type is unavailable; refusing an ambiguous event update"));
    co_return fetched;
}

// Sends a given body as a patch. The calendar is a separate argument and is not read from the
// event; only the event ID comes from there. updateEvent uses this for the second of its two
// writes.
QCoro::Task<GoogleEvent> GoogleCalendarService::patchEvent(std::shared_ptr<Event> event, QString calendarID,
                                                           json::Value body, QString sendUpdates,
                                                           QString operation,
                                                           CancellationToken cancellation) {
    GoogleCalendarService self = *this;  // keeps the client's state for the whole call
    GoogleCalendarQuery query = patchQuery(calendarID, event->googleEventID(), sendUpdates, std::move(body));
    auto task = self.runLoggedEventWrite(std::move(operation), QStringLiteral("events.patch"),
                                         std::move(query), std::move(cancellation), Replay::Retryable);
    LoggedRun<GoogleEvent> run = co_await std::move(task);
    if (run.failure) std::rethrow_exception(run.failure);
    co_return std::move(*run.value);
}

// Chooses among four routes: a patch of the changed fields, a patch of the whole mapped body
// written as text, a pair of patches for the organizer's and the user's copies, or a full PUT for
// working locations. Local checks and hydration come first, since the choice depends on the
// event's type.
QCoro::Task<GoogleEvent> GoogleCalendarService::updateEvent(std::shared_ptr<Event> event, QString sendUpdates,
                                                            std::optional<QString> organizerCalendarID,
                                                            std::optional<QStringList> changedFields,
                                                            CancellationToken cancellation) {
    GoogleCalendarService self = *this;  // keeps the client's state for the whole call
    if (event->googleEventID().isEmpty())
        throw AppError::api(
            0, QStringLiteral("Cannot update event: googleEventID is empty (create still pending)"));
    if (event->isFocusTime()) validateFocusTimeEvent(*event);
    if (event->eventType() == QStringLiteral("outOfOffice")) validateOutOfOfficeEvent(*event);
    if (event->isWorkingLocation()) validateWorkingLocationEvent(*event);
    // Has to finish before the flags below are computed, as they read the type that hydration may
    // fill in. The returned event is not needed here because the shared event itself is updated.
    if (event->requiresGoogleEventTypeMetadataHydration()) {
        QCoro::Task<std::optional<GoogleEvent>> hydration =
            self.hydrateEventTypeMetadataIfNeeded(event, cancellation);
        co_await std::move(hydration);
    }

    const bool workingLocation = event->isWorkingLocation();
    // Two calendars are written only when the caller names the organizer's calendar and the event
    // is of the ordinary type. For special types the organizer's calendar is ignored and one write
    // goes to the event's own calendar.
    const bool organizerCopy = organizerCalendarID && isDefaultType(*event) && !workingLocation;
    std::optional<json::Value> partial;
    // Working locations never get a partial body, even when changedFields is given, so they reach
    // the PUT at the end. If partial stays empty, the whole mapped body is used.
    if (changedFields && !workingLocation) partial = googleEventPatchBody(*event, *changedFields);
    if (partial && !organizerCopy) {
        GoogleCalendarQuery query =
            patchQuery(event->calendarID(), event->googleEventID(), sendUpdates, std::move(*partial));
        auto task = self.runLoggedEventWrite(QStringLiteral("update_event"), QStringLiteral("events.patch"),
                                             std::move(query), std::move(cancellation), Replay::Retryable);
        LoggedRun<GoogleEvent> run = co_await std::move(task);
        if (run.failure) std::rethrow_exception(run.failure);
        co_return std::move(*run.value);
    }
    if (!organizerCopy && !workingLocation) {
        // The patch of patchEvent, with its body written as text, awaited here
        // without a frame of its own.
        GoogleEventBodyText body = googleEventBodyText(*event, GoogleEventBodyMode::patch);
        GoogleCalendarQuery query =
            eventQuery(QStringLiteral("events.patch"), "PATCH", event->calendarID(), event->googleEventID());
        query.addQueryItem(QStringLiteral("sendUpdates"), sendUpdates);
        query.bodyText = std::move(body.text);
        // The flag comes from the text writer because query.body is unset on this route, so the
        // one-argument overload would find no conference data.
        addConferenceDataVersion(query, body.carriesConferenceData);
        auto task = self.runLoggedEventWrite(QStringLiteral("update_event"), QStringLiteral("events.patch"),
                                             std::move(query), std::move(cancellation), Replay::Retryable);
        LoggedRun<GoogleEvent> run = co_await std::move(task);
        if (run.failure) std::rethrow_exception(run.failure);
        co_return std::move(*run.value);
    }

    // Only the two-calendar route and working locations arrive here. A partial body can therefore
    // belong only to the former, while a working location is mapped in update mode for the PUT.
    json::Value body = partial ? std::move(*partial)
                               : bodyObject(*event, workingLocation ? GoogleEventBodyMode::update
                                                                    : GoogleEventBodyMode::patch);
    if (organizerCopy) {
        const QString organizerOperation = QStringLiteral("update_event_organizer_copy");
        const QString endpoint = QStringLiteral("events.patch");
        GoogleCalendarQuery query =
            eventQuery(endpoint, "PATCH", *organizerCalendarID, event->googleEventID());
        query.addQueryItem(QStringLiteral("sendUpdates"), sendUpdates);
        // The body is split between the two writes. With {"summary": "A", "colorId": "5"}, the
        // organizer's calendar receives {"summary": "A"} and the user's own receives {"colorId":
        // "5"}. This write goes first, so a refusal leaves the user's copy untouched.
        query.body = onlyKeys(body, organizerCopyKeys());
        addConferenceDataVersion(query);

        auto task = self.runLoggedEventWrite(organizerOperation, endpoint, std::move(query), cancellation,
                                             Replay::Retryable);
        LoggedRun<GoogleEvent> run = co_await std::move(task);
        if (run.failure) {
            // A 403 or 404 here means the organizer's copy cannot be written or found. It gets its
            // own exception type, carrying the status, so callers can tell it from a failure on
            // the user's own calendar. Other errors pass through as they are.
            if (isApiStatus(run.failure, {403, 404}))
                throw OrganizerCopyRejection(static_cast<int>(apiStatus(run.failure)));
            std::rethrow_exception(run.failure);
        }
        // Guests were already notified as requested by the first write, so this one uses "none".
        // The returned event is the user's own copy. If this patch fails, the error surfaces
        // although the organizer's copy has already changed.
        co_return co_await self.patchEvent(event, event->calendarID(), onlyKeys(body, ownCopyKeys()),
                                           QStringLiteral("none"), QStringLiteral("update_event"),
                                           cancellation);
    }

    // Reached by working locations alone. A PUT replaces the whole event, so the body has to be
    // the complete one mapped in update mode, not a selection of fields.
    GoogleCalendarQuery query =
        eventQuery(QStringLiteral("events.update"), "PUT", event->calendarID(), event->googleEventID());
    query.addQueryItem(QStringLiteral("sendUpdates"), sendUpdates);
    query.body = std::move(body);
    addConferenceDataVersion(query);
    auto task = self.runLoggedEventWrite(QStringLiteral("update_event"), QStringLiteral("events.update"),
                                         std::move(query), cancellation, Replay::Retryable);
    LoggedRun<GoogleEvent> run = co_await std::move(task);
    if (run.failure) std::rethrow_exception(run.failure);
    co_return std::move(*run.value);
}

// Sets one person's answer by patching the attendee list. A patch replaces an array as a whole, so
// every existing attendee has to be sent again; sending just the user's entry would drop the
// others.
QCoro::Task<GoogleEvent> GoogleCalendarService::respondToEvent(QString id, QString calendarID, QString email,
                                                               QString responseStatus,
                                                               QList<EventAttendee> existingAttendees,
                                                               CancellationToken cancellation) {
    GoogleCalendarService self = *this;  // keeps the client's state for the whole call
    if (id.isEmpty() || calendarID.isEmpty())
        throw AppError::api(0, QStringLiteral("respondToEvent called with empty id or calendarID"));
    const QString ownAddress = email.toLower();
    json::Value attendees = json::Value::array();
    bool hasOwnEntry = false;
    for (const EventAttendee& attendee : existingAttendees) {
        const bool isOwn = attendee.email().toLower() == ownAddress;
        hasOwnEntry = hasOwnEntry || isOwn;
        json::Value entry = json::Value::object();
        entry["email"] = attendee.email().toStdString();
        // The user's entry takes the new answer. Others keep theirs, and one without a known
        // answer is sent as "needsAction".
        entry["responseStatus"] =
            (isOwn ? responseStatus : attendee.responseStatus.value_or(QStringLiteral("needsAction")))
                .toStdString();
        // Unset details are left out instead of being sent as null or false.
        if (attendee.displayName) entry["displayName"] = attendee.displayName->toStdString();
        if (attendee.isOrganizer) entry["organizer"] = *attendee.isOrganizer;
        if (attendee.optional) entry["optional"] = *attendee.optional;
        if (attendee.isRoom()) entry["resource"] = true;
        attendees.push_back(std::move(entry));
    }
    // A user who is not on the list, for instance one invited through a group address, is
    // appended. With an empty list, the body holds this single entry.
    if (!hasOwnEntry)
        attendees.push_back(
            json::Value{{"email", email.toStdString()}, {"responseStatus", responseStatus.toStdString()}});

    GoogleCalendarQuery query = eventQuery(QStringLiteral("events.patch"), "PATCH", calendarID, id);
    query.addQueryItem(QStringLiteral("sendUpdates"), QStringLiteral("none"));
    query.body = json::Value{{"attendees", std::move(attendees)}};

    // May be replayed because the patch carries the full list: sending it twice leaves the same
    // attendees and answers as sending it once.
    auto task = self.runLoggedEventWrite(QStringLiteral("respond_to_event"), QStringLiteral("events.patch"),
                                         std::move(query), cancellation, Replay::Retryable);
    LoggedRun<GoogleEvent> run = co_await std::move(task);
    if (run.failure) std::rethrow_exception(run.failure);
    co_return std::move(*run.value);
}

QCoro::Task<GoogleEvent> GoogleCalendarService::moveEvent(QString id, QString fromCalendarID,
                                                          QString toCalendarID, QString sendUpdates,
                                                          std::optional<QString> eventType,
                                                          CancellationToken cancellation) {
    GoogleCalendarService self = *this;  // keeps the client's state for the whole call
    if (id.isEmpty() || fromCalendarID.isEmpty() || toCalendarID.isEmpty())
        throw AppError::api(0, QStringLiteral("moveEvent called with empty id or calendarID"));
    // An unset type passes this check and leaves the decision to Google. Any named type other than
    // "default" is refused here, before a request is made.
    if (eventType && *eventType != QLatin1String("default"))
        throw AppError::api(0, QStringLiteral("Google Calendar does not support moving ") + *eventType +
                                   QStringLiteral(" events"));
    GoogleCalendarQuery query{
        QStringLiteral("events.move"),
        "POST",
        {QStringLiteral("calendars"), fromCalendarID, QStringLiteral("events"), id, QStringLiteral("move")}};
    // The target calendar travels as a query parameter, while the path names the source; the
    // request has no body.
    query.addQueryItem(QStringLiteral("destination"), toCalendarID)
        .addQueryItem(QStringLiteral("sendUpdates"), sendUpdates);

    // Not replayed once it may have been sent. After a move that reached Google, the event has
    // left the source calendar, so a repeat would fail and hide the success.
    auto task = self.runLoggedEventWrite(QStringLiteral("move_event"), QStringLiteral("events.move"),
                                         std::move(query), cancellation, Replay::NotAfterSending);
    LoggedRun<GoogleEvent> run = co_await std::move(task);
    if (run.failure) std::rethrow_exception(run.failure);
    co_return std::move(*run.value);
}

QCoro::Task<void> GoogleCalendarService::deleteEvent(QString id, QString calendarID, QString sendUpdates,
                                                     CancellationToken cancellation) {
    GoogleCalendarService self = *this;  // keeps the client's state for the whole call
    if (id.isEmpty() || calendarID.isEmpty())
        throw AppError::api(0, QStringLiteral("deleteEvent called with empty id or calendarID"));
    GoogleCalendarQuery query = eventQuery(QStringLiteral("events.delete"), "DELETE", calendarID, id);
    query.addQueryItem(QStringLiteral("sendUpdates"), sendUpdates);

    // Goes through runLogged instead of runLoggedEventWrite, since a deletion returns no event to
    // decode. The closure moves its query out and so can run once; its pointer to self holds
    // because this frame lives until the run has been awaited.
    std::function<QCoro::Task<std::optional<QByteArray>>()> request =
        [service = &self, query = std::move(query), cancellation]() mutable {
            return service->runQuery(std::move(query), QStringLiteral("void"), true,
                                     RetryPolicy::defaultPolicies(), cancellation);
        };
    auto task =
        self.runLogged(QStringLiteral("delete_event"), QStringLiteral("events.delete"), std::move(request));
    LoggedRun<std::optional<QByteArray>> run = co_await std::move(task);
    // An event that is already gone counts as deleted.
    if (!run.failure || isApiStatus(run.failure, {404, 410})) co_return;
    std::rethrow_exception(run.failure);
}

}  // namespace orvu
