#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "OrvuCore/Event/Event.h"
#include "OrvuFoundation/Json/Json.h"
#include "OrvuFoundation/Logging/Log.h"
#include "OrvuFoundation/Text/TextTransforms.h"

namespace orvu {

namespace {

std::optional<json::Value> storedAttendeeArray(const std::optional<QString>& jsonText) {
    if (!jsonText) return std::nullopt;
    auto value = json::tryParse(jsonText->toUtf8());
    if (!value || !value->is_array()) return std::nullopt;
    return value;
}

// One guest object; nullopt when "email" is missing or any listed key has the
// wrong type.
std::optional<EventAttendee> decodeAttendee(const json::Value& object) {
    if (!object.is_object()) return std::nullopt;
    try {
        return EventAttendee(
            json::requiredString(object, "email"), json::optionalString(object, "googleProfileID"),
            json::optionalString(object, "displayName"), json::optionalString(object, "responseStatus"),
            json::optionalBool(object, "isOrganizer"), json::optionalBool(object, "optional"),
            json::optionalBool(object, "isResource"), json::optionalBool(object, "isSelf"));
    } catch (const json::DecodeError&) {
        return std::nullopt;
    }
}

json::Value encodeAttendee(const EventAttendee& attendee) {
    json::Value object = json::Value::object();
    object["email"] = attendee.email().toStdString();
    if (attendee.googleProfileID) object["googleProfileID"] = attendee.googleProfileID->toStdString();
    if (attendee.displayName) object["displayName"] = attendee.displayName->toStdString();
    if (attendee.responseStatus) object["responseStatus"] = attendee.responseStatus->toStdString();
    if (attendee.isOrganizer) object["isOrganizer"] = *attendee.isOrganizer;
    if (attendee.optional) object["optional"] = *attendee.optional;
    if (attendee.isResource) object["isResource"] = *attendee.isResource;
    if (attendee.isSelf) object["isSelf"] = *attendee.isSelf;
    return object;
}

// Sorted by code point (the byte order of UTF-8; QString's own order is that
// of UTF-16 units, which puts characters beyond U+FFFF before U+E000..U+FFFF).
std::optional<QString> encodeSortedStrings(const QStringList& values) {
    std::vector<std::string> utf8;
    utf8.reserve(size_t(values.size()));
    for (const QString& value : values) utf8.push_back(value.toStdString());
    std::sort(utf8.begin(), utf8.end());
    utf8.erase(std::unique(utf8.begin(), utf8.end()), utf8.end());
    json::Value array = json::Value::array();
    for (auto& value : utf8) array.push_back(std::move(value));
    const auto encoded = json::tryEncode(array);
    if (!encoded) return std::nullopt;
    return QString::fromUtf8(*encoded);
}

// The stored guest objects that do not decode, with their positions.
std::vector<std::pair<size_t, json::Value>> undecodableAttendees(const std::optional<QString>& jsonText) {
    std::vector<std::pair<size_t, json::Value>> kept;
    const auto array = storedAttendeeArray(jsonText);
    if (!array) return kept;
    for (size_t i = 0; i < array->size(); ++i)
        if (!decodeAttendee((*array)[i])) kept.emplace_back(i, (*array)[i]);
    return kept;
}

}  // namespace

QList<Event::Attendee> Event::attendees() const {
    const auto array = storedAttendeeArray(attendeesJSON());
    if (!array) return {};
    QList<Attendee> result;
    result.reserve(static_cast<qsizetype>(array->size()));
    for (const auto& element : *array)
        if (auto attendee = decodeAttendee(element)) result.append(std::move(*attendee));
    return result;
}

bool Event::attendeesDecodeFailed() const {
    const auto jsonText = attendeesJSON();
    return jsonText && !storedAttendeeArray(jsonText);
}

std::optional<QString> Event::attendeesJSONText(const QList<Attendee>& attendees) {
    json::Value array = json::Value::array();
    for (const auto& attendee : attendees) array.push_back(encodeAttendee(attendee));
    const auto encoded = json::tryEncode(array);
    return encoded ? std::optional<QString>(QString::fromUtf8(*encoded)) : std::nullopt;
}

bool Event::setAttendees(const QList<Attendee>& attendees, AttendeeWrite mode) {
    if (mode == AttendeeWrite::keepDamagedList && attendeesDecodeFailed()) {
        qCWarning(log::category("Event"))
            << "Unreadable guest list; guest edit not stored for" << log::maskedHash(id());
        return false;
    }
    json::Value array = json::Value::array();
    for (const auto& attendee : attendees) array.push_back(encodeAttendee(attendee));
    if (mode == AttendeeWrite::keepDamagedList) {
        for (auto& [position, element] : undecodableAttendees(attendeesJSON()))
            array.insert(array.begin() + std::ptrdiff_t(std::min(position, array.size())),
                         std::move(element));
    }
    const auto encoded = json::tryEncode(array);
    setAttendeesJSON(encoded ? std::optional<QString>(QString::fromUtf8(*encoded)) : std::nullopt);
    std::optional<QString> pendingIndex = needsActionAttendeeEmailsJSON(attendees);
    if (!pendingIndex && encoded && !array.empty()) pendingIndex = QStringLiteral("[]");
    setNeedsActionAttendeeEmailsJSON(pendingIndex);
    return true;
}

std::optional<QString> Event::needsActionAttendeeEmailsJSON(const QList<Attendee>& attendees) {
    if (attendees.isEmpty()) return std::nullopt;
    QStringList pending;
    bool selfPending = false;
    for (const auto& attendee : attendees) {
        if (attendee.responseStatus != QStringLiteral("needsAction")) continue;
        const QString email = text::lowercased(attendee.email());
        if (!email.isEmpty()) pending.append(email);
        if (attendee.isSelf.value_or(false)) selfPending = true;
    }
    if (selfPending) pending.append(QLatin1String(selfNeedsActionMarker));
    return encodeSortedStrings(pending);
}

QSet<QString> Event::needsActionAttendeeEmails() const {
    const auto jsonText = needsActionAttendeeEmailsJSON();
    if (!jsonText) return {};
    const auto value = json::tryParse(jsonText->toUtf8());
    if (!value || !value->is_array()) return {};
    QSet<QString> result;
    for (const auto& element : *value) {
        if (!element.is_string()) return {};
        result.insert(QString::fromStdString(element.get<std::string>()));
    }
    return result;
}

void Event::setNeedsActionAttendeeEmails(const QSet<QString>& emails) {
    setNeedsActionAttendeeEmailsJSON(encodeSortedStrings(QStringList(emails.begin(), emails.end())));
}

}  // namespace orvu
