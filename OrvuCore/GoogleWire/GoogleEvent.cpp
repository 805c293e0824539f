/*
 * Turns a Google Calendar event object into a GoogleEvent and derives two answers from the decoded
 * record: a title to display and the private kind tag. The two decode entry points, one for a
 * parsed JSON value and one for raw UTF-8 text, share decodeFields(), so they fill the record
 * alike. That function picks its JSON keys by enum constants, which are positions in a key table.
 * The title and the tag are worked out on request from the stored fields and leave the record
 * unchanged.
 */
#include "OrvuCore/GoogleWire/GoogleEvent.h"

#include "OrvuCore/GoogleWire/SkipsUndecodableAttendees.h"

namespace orvu {

namespace {

// These constants are positions in kFields, so both lists must keep the same order: kStatus is 1
// and stands for the second string, "status". A key inserted in only one of them pairs the later
// constants with the wrong keys. kFieldCount must stay last, because its value (31) is the size of
// the table.
enum Field : std::size_t {
    kId,
    kStatus,
    kEventType,
    kBirthdayProperties,
    kFocusTimeProperties,
    kOutOfOfficeProperties,
    kWorkingLocationProperties,
    kSource,
    kSummary,
    kDescription,
    kLocation,
    kColorId,
    kStart,
    kEnd,
    kRecurrence,
    kRecurringEventId,
    kUpdated,
    kEtag,
    kConferenceData,
    kHangoutLink,
    kAttendees,
    kReminders,
    kOrganizer,
    kCreator,
    kTransparency,
    kVisibility,
    kOriginalStartTime,
    kGuestsCanInviteOthers,
    kGuestsCanModify,
    kGuestsCanSeeOtherGuests,
    kExtendedProperties,
    kFieldCount
};

constexpr wire::FieldTable<kFieldCount> kFields({
    "id",
    "status",
    "eventType",
    "birthdayProperties",
    "focusTimeProperties",
    "outOfOfficeProperties",
    "workingLocationProperties",
    "source",
    "summary",
    "description",
    "location",
    "colorId",
    "start",
    "end",
    "recurrence",
    "recurringEventId",
    "updated",
    "etag",
    "conferenceData",
    "hangoutLink",
    "attendees",
    "reminders",
    "organizer",
    "creator",
    "transparency",
    "visibility",
    "originalStartTime",
    "guestsCanInviteOthers",
    "guestsCanModify",
    "guestsCanSeeOtherGuests",
    "extendedProperties",
});

// The trimmed label, when present and not blank.
std::optional<QString> usableLabel(const std::optional<QString>& label) {
    if (!label) return std::nullopt;
    QString trimmed = wire::trimmedText(*label);
    if (trimmed.isEmpty()) return std::nullopt;
    return trimmed;
}

// The type is chosen first and only the details that belong to it are looked at, so an office
// label is ignored when the type is "homeOffice". For "officeLocation", a label of " HQ 2 " gives
// "HQ 2" and a blank or missing one gives "Office". A missing or unknown type gives the fallback.
QString workingLocationTitle(const std::optional<GoogleWorkingLocationProperties>& properties) {
    const QString fallback = QStringLiteral("Working location");
    if (!properties || !properties->type) return fallback;
    const QString& type = *properties->type;
    if (type == u"homeOffice") return QStringLiteral("Home");
    if (type == u"officeLocation") {
        if (properties->officeLocation) {
            if (auto label = usableLabel(properties->officeLocation->label)) return *label;
        }
        return QStringLiteral("Office");
    }
    if (type == u"customLocation") {
        if (properties->customLocation) {
            if (auto label = usableLabel(properties->customLocation->label)) return *label;
        }
        return fallback;
    }
    return fallback;
}

// Because the first value that does not decode ends the whole event, the order of these reads
// decides which error is reported when several fields are bad.
GoogleEvent decodeFields(const wire::ObjectFields<kFieldCount>& fields) {
    GoogleEvent event;
    event.id = fields.requiredText(kId);
    event.status = fields.optionalText(kStatus);
    event.eventType = fields.optionalText(kEventType);
    event.birthdayProperties = fields.optionalRecord<GoogleBirthdayProperties>(kBirthdayProperties);
    event.focusTimeProperties = fields.optionalRecord<GoogleFocusTimeProperties>(kFocusTimeProperties);
    event.outOfOfficeProperties = fields.optionalRecord<GoogleOutOfOfficeProperties>(kOutOfOfficeProperties);
    event.workingLocationProperties =
        fields.optionalRecord<GoogleWorkingLocationProperties>(kWorkingLocationProperties);
    event.source = fields.optionalRecord<GoogleEventSource>(kSource);
    event.summary = fields.optionalText(kSummary);
    event.description = fields.optionalText(kDescription);
    event.location = fields.optionalText(kLocation);
    event.colorId = fields.optionalText(kColorId);
    event.start = fields.optionalRecord<GoogleEventDateTime>(kStart);
    event.end = fields.optionalRecord<GoogleEventDateTime>(kEnd);
    event.recurrence = fields.optionalTextList(kRecurrence);
    event.recurringEventId = fields.optionalText(kRecurringEventId);
    event.updated = fields.optionalText(kUpdated);
    event.etag = fields.optionalText(kEtag);
    event.conferenceData = fields.optionalRecord<GoogleConferenceData>(kConferenceData);
    event.hangoutLink = fields.optionalText(kHangoutLink);
    // The check comes first because the value is dereferenced below; without a guest list,
    // attendees stays unset instead of becoming an empty list. The list goes through its own
    // decoder, since reading it as an ordinary record list would let one bad guest fail the event.
    if (!wire::isAbsent(fields.value(kAttendees)))
        event.attendees =
            SkipsUndecodableAttendees::decode(*fields.value(kAttendees), fields.at(kAttendees)).wrappedValue;
    event.reminders = fields.optionalRecord<GoogleReminders>(kReminders);
    event.organizer = fields.optionalRecord<GoogleEventPerson>(kOrganizer);
    event.creator = fields.optionalRecord<GoogleEventPerson>(kCreator);
    event.transparency = fields.optionalText(kTransparency);
    event.visibility = fields.optionalText(kVisibility);
    event.originalStartTime = fields.optionalRecord<GoogleEventDateTime>(kOriginalStartTime);
    event.guestsCanInviteOthers = fields.optionalBool(kGuestsCanInviteOthers);
    event.guestsCanModify = fields.optionalBool(kGuestsCanModify);
    event.guestsCanSeeOtherGuests = fields.optionalBool(kGuestsCanSeeOtherGuests);
    event.extendedProperties = fields.optionalRecord<GoogleExtendedProperties>(kExtendedProperties);
    return event;
}

}  // namespace

GoogleEvent GoogleEvent::decode(const json::Value& value, const wire::WirePath& path) {
    return decodeFields(wire::ObjectFields(value, kFields, path));
}

GoogleEvent GoogleEvent::decodeText(const QByteArray& utf8) {
    return wire::decodeObjectDocument<GoogleEvent>(utf8, kFields, &decodeFields);
}

// A summary of blanks counts as missing, so "  " on a "focusTime" event gives "Focus Time". Types
// without a title of their own, such as "birthday", end at "(No title)".
QString GoogleEvent::resolvedTitle() const {
    if (summary) {
        QString trimmed = wire::trimmedText(*summary);
        if (!trimmed.isEmpty()) return trimmed;
    }
    const QString untitled = QStringLiteral("(No title)");
    // Must stay ahead of the comparisons, which dereference eventType.
    if (!eventType) return untitled;
    if (*eventType == u"focusTime") return QStringLiteral("Focus Time");
    if (*eventType == u"outOfOffice") return QStringLiteral("Out of office");
    if (*eventType == u"workingLocation") return workingLocationTitle(workingLocationProperties);
    return untitled;
}

// Gives nullopt when the extended properties, their private map or the key is missing. A tag
// stored as empty text comes back as an empty string, so callers must not treat the two alike.
std::optional<QString> GoogleEvent::orvuKind() const {
    if (!extendedProperties || !extendedProperties->privateProperties) return std::nullopt;
    const auto& properties = *extendedProperties->privateProperties;
    const auto found = properties.constFind(QLatin1StringView(kOrvuKindProperty));
    if (found == properties.cend()) return std::nullopt;
    return found.value();
}

}  // namespace orvu
