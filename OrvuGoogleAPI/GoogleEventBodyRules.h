#pragma once

#include <QtCore/QString>
#include <optional>

#include "OrvuFoundation/Json/Json.h"
#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuGoogleAPI/GoogleEventBody.h"

namespace orvu {
class Event;
}

// Rules shared by every Google event body: how instants and days are
// written, the recurrence block and the reminders block. Internal to the
// event body sources; pure functions, safe on any thread.
namespace orvu::event_body {

// "2026-03-04T09:00:00Z": UTC, whole seconds, no offset.
QString dateTimeText(Date instant);
// "2026-03-04": the calendar day of `instant` in the calendar's zone, with
// ASCII digits whatever the user's locale.
QString dateText(Date instant, const GregorianCalendar& calendar);

// The Gregorian calendar in the zone `zoneName` names when the zone database
// knows it (the name taken as stored), else in the device's zone.
GregorianCalendar calendarForZone(const std::optional<QString>& zoneName);

// Present and at least one character long.
bool isNonEmpty(const std::optional<QString>& text);
// Trimmed of white space and line breaks; empty for an absent text.
QString trimmed(const std::optional<QString>& text);
// The trimmed zone name names a zone the database knows.
bool namesKnownZone(const std::optional<QString>& zoneName);
// The event has lines to send to Google (`recurrenceLinesForSync` non-empty).
bool hasRecurrenceLines(const Event& event);
// One instance of a series: `recurringEventID` non-empty.
bool isSeriesInstance(const Event& event);

// When the recurrence block needs a stored line list and when an empty list
// is sent to clear the recurrence.
struct RecurrenceRules {
    bool needsStoredLinesInPatch = true;
    bool needsStoredLinesInUpdate = true;
    bool sendsEmptyInPatch = true;
    bool sendsEmptyInUpdate = false;
};

// The "recurrence" array, or nullopt when no key is to be written. Rule lines
// ("FREQ=...", any case, blanks around allowed) get the "RRULE:" prefix; other
// lines are copied as stored.
std::optional<json::Value> recurrenceBlock(const Event& event, GoogleEventBodyMode mode,
                                           const RecurrenceRules& rules = {});
// The "reminders" object: the calendar's defaults when no minutes are stored,
// else one popup override per stored minute count.
json::Value remindersBlock(const Event& event);

// The refusal every guard throws: AppError::api with status 0.
[[noreturn]] void refuse(const QString& message);

// The compact UTF-8 text of a finished body.
QByteArray serialize(const json::Value& body);

// The object forms of the bodies; the public functions serialise these.
json::Value defaultBody(const Event& event, GoogleEventBodyMode mode);
json::Value gmailBody(const Event& event, GoogleEventBodyMode mode);
json::Value birthdayBody(const Event& event, GoogleEventBodyMode mode);
json::Value focusTimeBody(const Event& event, GoogleEventBodyMode mode);
json::Value outOfOfficeBody(const Event& event, GoogleEventBodyMode mode);
json::Value workingLocationBody(const Event& event, GoogleEventBodyMode mode);

}  // namespace orvu::event_body
