#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>

#include "OrvuFoundation/Json/Json.h"

namespace orvu {

class Event;

// Which Google Calendar v3 write a body is made for.
//   insert  events.insert: the full body of a new event, with its type fields
//   patch   events.patch: the fields to change; a list to clear is sent empty,
//           and a start or end sends the time key it does not use ("date" or
//           "dateTime") as null, since Google merges a patch into its copy
//   update  events.update: a full replacement (used for working locations)
enum class GoogleEventBodyMode { insert, patch, update };

// The one place where an Event becomes the JSON body of a Google insert,
// patch or update. Picks the body by the kind of event, first match wins:
// a "birthday" type, an event from Gmail, focus time, out of office, a
// working location, else the default body.
//
// Returns compact UTF-8 JSON (the platform encoder's conventions, see
// json::encode). Refusals for events Google would reject are thrown before
// anything is built, as AppError::api with status 0 and a one-sentence
// message (for example "Google Focus Time must have a timed range with end
// after start"); json::EncodeError passes through. Synchronous, reads the
// event only, keeps no state: callable from any thread that may read the
// event.
//
//   const QByteArray body = googleEventBody(event, GoogleEventBodyMode::insert);
QByteArray googleEventBody(const Event& event, GoogleEventBodyMode mode);

// The same body as a JSON object, for writers that add fields of their own
// (the client-made id, private extended properties) before sending.
json::Value googleEventBodyObject(const Event& event, GoogleEventBodyMode mode);

// The text json::encode() makes of googleEventBodyObject() (an empty object
// when that is not an object), and whether it carries "conferenceData" (the
// rule of carriesConferenceData()). A default event's body is written as text
// straight away, without the object.
struct GoogleEventBodyText {
    QByteArray text;
    bool carriesConferenceData = false;
};
GoogleEventBodyText googleEventBodyText(const Event& event, GoogleEventBodyMode mode);

// The keys of a Google event body that carry the stored Event fields named
// (Event schema names): "title" is "summary", the start, end, all-day flag
// and zone are "start" and "end" together (a time goes with its zone),
// guests, reminders and the recurrence are whole arrays, a type's settings
// its properties object, a meeting link the description it is written into.
// Fields that never reach Google (meeting ids, travel, local caches) carry
// no key. nullopt when a field is unknown here: the caller then sends the
// whole event rather than leave a change out.
std::optional<QStringList> googleEventBodyKeys(const QStringList& eventFields);

// A patch body of the event that holds only the keys those fields carry (as
// googleEventBodyKeys() names them), each written as the whole patch body
// writes it; a request for a Meet conference, or its removal, always goes
// along. nullopt when googleEventBodyKeys() gives none. Refuses what the
// whole patch body refuses.
std::optional<json::Value> googleEventPatchBody(const Event& event, const QStringList& eventFields);

// Whether the write of this body must ask Google for conference data
// version 1 (without it Google ignores "conferenceData"): exactly when the
// body carries "conferenceData", a request for a Meet conference or its
// removal (null). The one rule for every event write; refuses nothing the
// body would not refuse.
bool needsConferenceDataVersion(const Event& event, GoogleEventBodyMode mode);
// The same rule for a body already built (or cut down to some of its keys).
bool carriesConferenceData(const json::Value& body);

// ---- The bodies behind the dispatcher ------------------------------------

// An event of the default type. Never refuses.
QByteArray defaultEventBody(const Event& event, GoogleEventBodyMode mode);
// An event that came from Gmail: in patch mode only colour, guests,
// transparency, visibility and reminders; insert and update are refused with
// "Google Calendar does not support inserting events from Gmail".
QByteArray gmailEventBody(const Event& event, GoogleEventBodyMode mode);
// A birthday: one all-day range in the event's zone; on insert also the type,
// its properties, the yearly rule, private visibility and free time. A date
// fixed by a contact is never sent on patch or update. Never refuses.
QByteArray birthdayEventBody(const Event& event, GoogleEventBodyMode mode);
// Focus time and out of office: a timed range with the type's properties;
// the range and recurring-zone guards run first.
QByteArray focusTimeEventBody(const Event& event, GoogleEventBodyMode mode);
QByteArray outOfOfficeEventBody(const Event& event, GoogleEventBodyMode mode);
// A working location: where the user works, public and free; the guard and
// the location type check run first.
QByteArray workingLocationEventBody(const Event& event, GoogleEventBodyMode mode);

// ---- Guards, also run by the event writes before an update ---------------

// Each throws AppError::api(0, message) when the event breaks a rule of its
// type; the first broken rule decides the message.
void validateFocusTimeEvent(const Event& event);
void validateOutOfOfficeEvent(const Event& event);
void validateWorkingLocationEvent(const Event& event);
// A recurring series (not one instance of it) needs `timeZone` to name a
// known zone: "Recurring Google <kind> requires an IANA time zone".
void validateRecurringTimeZone(const Event& event, const QString& kind);

// The "workingLocationProperties" object of the event; refuses a type other
// than "homeOffice", "officeLocation" or "customLocation" (exact case, blanks
// around it ignored).
json::Value workingLocationProperties(const Event& event);

// Whether `description` already holds a link of the same meeting service
// (Zoom, Microsoft Teams, Webex, Hedepy) as `link`; letter case is
// ignored. False for a link of any other service.
bool descriptionContainsProviderLink(const QString& link, const QString& description);

}  // namespace orvu
