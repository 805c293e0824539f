#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>

#include "OrvuCore/GoogleWire/GoogleAttendee.h"
#include "OrvuCore/GoogleWire/GoogleBirthdayProperties.h"
#include "OrvuCore/GoogleWire/GoogleConferenceData.h"
#include "OrvuCore/GoogleWire/GoogleEventDateTime.h"
#include "OrvuCore/GoogleWire/GoogleEventPerson.h"
#include "OrvuCore/GoogleWire/GoogleEventSource.h"
#include "OrvuCore/GoogleWire/GoogleExtendedProperties.h"
#include "OrvuCore/GoogleWire/GoogleFocusTimeProperties.h"
#include "OrvuCore/GoogleWire/GoogleOutOfOfficeProperties.h"
#include "OrvuCore/GoogleWire/GoogleReminders.h"
#include "OrvuCore/GoogleWire/GoogleWorkingLocationProperties.h"
#include "OrvuCore/GoogleWire/WireReader.h"

namespace orvu {

// One event of Google Calendar as Google sends it: only the fields below are
// read, every other key is ignored, and texts (time stamps included) are kept
// unchanged. Built only by decoding; the guest list may be replaced.
//
// Decoding reads `id` (required) and then every other field in declaration
// order; the first missing required value or wrong JSON type fails the event.
// The guest list alone is forgiving: guests that do not decode are dropped.
struct GoogleEvent {
    QString id;
    std::optional<QString> status;     // "cancelled" for a deleted event
    std::optional<QString> eventType;  // "default", "birthday", "focusTime", "outOfOffice", ...
    std::optional<GoogleBirthdayProperties> birthdayProperties;
    std::optional<GoogleFocusTimeProperties> focusTimeProperties;
    std::optional<GoogleOutOfOfficeProperties> outOfOfficeProperties;
    std::optional<GoogleWorkingLocationProperties> workingLocationProperties;
    std::optional<GoogleEventSource> source;
    std::optional<QString> summary;
    std::optional<QString> description;
    std::optional<QString> location;
    std::optional<QString> colorId;
    std::optional<GoogleEventDateTime> start;
    std::optional<GoogleEventDateTime> end;
    std::optional<QStringList> recurrence;
    std::optional<QString> recurringEventId;
    std::optional<QString> updated;
    std::optional<QString> etag;
    std::optional<GoogleConferenceData> conferenceData;
    std::optional<QString> hangoutLink;
    std::optional<QList<GoogleAttendee>> attendees;
    std::optional<GoogleReminders> reminders;
    std::optional<GoogleEventPerson> organizer;
    std::optional<GoogleEventPerson> creator;
    std::optional<QString> transparency;
    std::optional<QString> visibility;
    std::optional<GoogleEventDateTime> originalStartTime;
    std::optional<bool> guestsCanInviteOthers;
    std::optional<bool> guestsCanModify;
    std::optional<bool> guestsCanSeeOtherGuests;
    std::optional<GoogleExtendedProperties> extendedProperties;

    // The private extended property that tags the events this program creates
    // for itself (for example "focus" on focus blocks).
    static constexpr const char* kOrvuKindProperty = "orvuKind";

    static GoogleEvent decode(const json::Value& value, const wire::WirePath& path = {});
    // Parses and decodes one event answer; throws json::DecodeError.
    static GoogleEvent decodeText(const QByteArray& utf8);

    // The title to show; never empty. The trimmed summary, else a fixed
    // English title by event type: "Focus Time", "Out of office", the
    // working-location label ("Home", the office or custom label, "Office",
    // "Working location"), or "(No title)".
    QString resolvedTitle() const;

    // The private "orvuKind" property, when the event carries one.
    std::optional<QString> orvuKind() const;
};

}  // namespace orvu
