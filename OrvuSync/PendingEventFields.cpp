#include "OrvuSync/PendingEventFields.h"

#include <cmath>

#include "OrvuCore/Event/Event.h"
#include "OrvuFoundation/Json/Json.h"
#include "OrvuSync/EventSnapshot.h"

namespace orvu {

namespace {

// Fields that say where the event is and how its sync stands, never what the
// user changed; and Google's own series fields.
const QSet<QString>& bookkeepingFields() {
    static const QSet<QString> fields = {
        QStringLiteral("id"),
        QStringLiteral("googleEventID"),
        QStringLiteral("calendarID"),
        QStringLiteral("syncState"),
        QStringLiteral("lastModified"),
        QStringLiteral("etag"),
        QStringLiteral("eventDescriptionSummary"),
        QStringLiteral("eventDescriptionSummarySourceHash"),
        QStringLiteral("googleStatusPropertiesHydrated"),
        QStringLiteral("recurringEventID"),
        QStringLiteral("originalStartTimeJSON"),
    };
    return fields;
}

// The snapshot's value of each field it captures, under the field's name.
QMap<QString, Value> snapshotValues(const EventSnapshot& s) {
    return {
        {QStringLiteral("title"), Value(s.title)},
        {QStringLiteral("eventType"), Value(s.eventType)},
        {QStringLiteral("birthdayContact"), Value(s.birthdayContact)},
        {QStringLiteral("birthdayType"), Value(s.birthdayType)},
        {QStringLiteral("birthdayCustomTypeName"), Value(s.birthdayCustomTypeName)},
        {QStringLiteral("focusTimeAutoDeclineMode"), Value(s.focusTimeAutoDeclineMode)},
        {QStringLiteral("focusTimeChatStatus"), Value(s.focusTimeChatStatus)},
        {QStringLiteral("focusTimeDeclineMessage"), Value(s.focusTimeDeclineMessage)},
        {QStringLiteral("outOfOfficeAutoDeclineMode"), Value(s.outOfOfficeAutoDeclineMode)},
        {QStringLiteral("outOfOfficeDeclineMessage"), Value(s.outOfOfficeDeclineMessage)},
        {QStringLiteral("workingLocationType"), Value(s.workingLocationType)},
        {QStringLiteral("workingLocationCustomLabel"), Value(s.workingLocationCustomLabel)},
        {QStringLiteral("workingLocationOfficeBuildingID"), Value(s.workingLocationOfficeBuildingID)},
        {QStringLiteral("workingLocationOfficeFloorID"), Value(s.workingLocationOfficeFloorID)},
        {QStringLiteral("workingLocationOfficeFloorSectionID"), Value(s.workingLocationOfficeFloorSectionID)},
        {QStringLiteral("workingLocationOfficeDeskID"), Value(s.workingLocationOfficeDeskID)},
        {QStringLiteral("workingLocationOfficeLabel"), Value(s.workingLocationOfficeLabel)},
        {QStringLiteral("sourceTitle"), Value(s.sourceTitle)},
        {QStringLiteral("sourceURL"), Value(s.sourceURL)},
        {QStringLiteral("startDate"), Value(s.startDate)},
        {QStringLiteral("endDate"), Value(s.endDate)},
        {QStringLiteral("isAllDay"), Value(s.isAllDay)},
        {QStringLiteral("timeZone"), Value(s.timeZone)},
        {QStringLiteral("location"), Value(s.location)},
        {QStringLiteral("eventDescription"), Value(s.eventDescription)},
        {QStringLiteral("colorID"), Value(s.colorID)},
        {QStringLiteral("recurrenceRule"), Value(s.recurrenceRule)},
        {QStringLiteral("recurrenceLinesJSON"), Value(s.recurrenceLinesJSON)},
        {QStringLiteral("conferenceLink"), Value(s.conferenceLink)},
        {QStringLiteral("conferenceName"), Value(s.conferenceName)},
        {QStringLiteral("zoomMeetingID"), Value(s.zoomMeetingID)},
        {QStringLiteral("zoomJoinURL"), Value(s.zoomJoinURL)},
        {QStringLiteral("zoomStartURL"), Value(s.zoomStartURL)},
        {QStringLiteral("zoomPasscode"), Value(s.zoomPasscode)},
        {QStringLiteral("zoomLastSyncedAt"), Value(s.zoomLastSyncedAt)},
        {QStringLiteral("teamsMeetingID"), Value(s.teamsMeetingID)},
        {QStringLiteral("teamsJoinURL"), Value(s.teamsJoinURL)},
        {QStringLiteral("teamsLastSyncedAt"), Value(s.teamsLastSyncedAt)},
        {QStringLiteral("attendeesJSON"), Value(s.attendeesJSON)},
        {QStringLiteral("needsActionAttendeeEmailsJSON"), Value(s.needsActionAttendeeEmailsJSON)},
        {QStringLiteral("reminderMinutesJSON"), Value(s.reminderMinutesJSON)},
        {QStringLiteral("blockedFromCalendarID"), Value(s.blockedFromCalendarID)},
        {QStringLiteral("travelSourceEventID"), Value(s.travelSourceEventID)},
        {QStringLiteral("travelDurationSeconds"), Value(s.travelDurationSeconds)},
        {QStringLiteral("travelDistanceMeters"), Value(s.travelDistanceMeters)},
        {QStringLiteral("transparency"), Value(s.transparency)},
        {QStringLiteral("visibility"), Value(s.visibility)},
    };
}

void putValue(PendingEventFields& fields, const Event& event, const QString& name) {
    const int index = Event::entitySchema().fieldIndex(name);
    if (index >= 0) fields.values.insert(name, event.value(index));
}

json::Value jsonOf(const Value& value) {
    switch (value.kind()) {
        case Value::Kind::Null:
            return nullptr;
        case Value::Kind::Bool:
            return value.toBool();
        case Value::Kind::Integer:
            return value.toInteger();
        case Value::Kind::Double:
            return value.toDouble();
        case Value::Kind::Text:
            return json::fromString(value.toText());
        case Value::Kind::Data:
            return json::fromString(QString::fromLatin1(value.toData().toBase64()));
        case Value::Kind::Date:
            return value.toDate().secondsSinceReferenceDate();
    }
    return nullptr;
}

// The stored value a JSON member stands for, read by the field's type.
std::optional<Value> valueOf(const FieldSpec& field, const json::Value& member) {
    if (member.is_null()) return Value();
    switch (field.type) {
        case FieldType::Bool:
            if (member.is_boolean()) return Value(member.get<bool>());
            return std::nullopt;
        case FieldType::Integer:
            if (member.is_number_integer()) return Value(member.get<qint64>());
            return std::nullopt;
        case FieldType::Double:
            if (member.is_number()) return Value(member.get<double>());
            return std::nullopt;
        case FieldType::Date:
            if (member.is_number() && std::isfinite(member.get<double>()))
                return Value(Date(member.get<double>()));
            return std::nullopt;
        case FieldType::Text:
            if (member.is_string()) return Value(QString::fromStdString(member.get<std::string>()));
            return std::nullopt;
        case FieldType::Data:
            if (member.is_string())
                return Value(QByteArray::fromBase64(QByteArray::fromStdString(member.get<std::string>())));
            return std::nullopt;
        case FieldType::ToOne:
        case FieldType::ToMany:
            break;
    }
    return std::nullopt;
}

}  // namespace

PendingEventFields PendingEventFields::between(const Event& before, const Event& after,
                                               const QSet<QString>& ignoring) {
    PendingEventFields changed;
    const auto& fields = Event::entitySchema().fields;
    for (int i = 0; i < static_cast<int>(fields.size()); ++i) {
        const FieldSpec& field = fields[static_cast<std::size_t>(i)];
        if (field.isRelationship() || bookkeepingFields().contains(field.name) ||
            ignoring.contains(field.name))
            continue;
        if (before.value(i) != after.value(i)) changed.values.insert(field.name, after.value(i));
    }
    return changed;
}

PendingEventFields PendingEventFields::since(const EventSnapshot& before, const Event& after) {
    PendingEventFields changed;
    const QMap<QString, Value> earlier = snapshotValues(before);
    for (auto it = earlier.cbegin(); it != earlier.cend(); ++it) {
        const int index = Event::entitySchema().fieldIndex(it.key());
        if (index >= 0 && after.value(index) != it.value())
            changed.values.insert(it.key(), after.value(index));
    }
    if (before.startTimeZone != after.effectiveStartTimeZone() ||
        before.endTimeZone != after.effectiveEndTimeZone())
        putValue(changed, after, QStringLiteral("timeZone"));
    return changed;
}

void PendingEventFields::add(const PendingEventFields& later) {
    for (auto it = later.values.cbegin(); it != later.values.cend(); ++it)
        values.insert(it.key(), it.value());
}

void PendingEventFields::applyTo(Event& event) const {
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        const int index = Event::entitySchema().fieldIndex(it.key());
        if (index < 0 || event.value(index) == it.value()) continue;
        // The description's own setter also lets go of its cached summary.
        if (it.key() == QLatin1String("eventDescription"))
            event.setEventDescription(it.value().isNull() ? std::nullopt
                                                          : std::optional(it.value().toText()));
        else
            event.setValue(index, it.value());
    }
}

std::optional<QString> PendingEventFields::jsonText() const {
    json::Value object = json::Value::object();
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        object[it.key().toStdString()] = jsonOf(it.value());
    const auto encoded = json::tryEncode(object);
    if (!encoded) return std::nullopt;
    return QString::fromUtf8(*encoded);
}

std::optional<PendingEventFields> PendingEventFields::fromJsonText(const std::optional<QString>& text) {
    if (!text) return std::nullopt;
    const std::optional<json::Value> object = json::tryParse(text->toUtf8());
    if (!object || !object->is_object()) return std::nullopt;
    PendingEventFields fields;
    for (auto it = object->begin(); it != object->end(); ++it) {
        const QString name = QString::fromStdString(it.key());
        const FieldSpec* field = Event::entitySchema().field(name);
        if (!field || field->isRelationship()) return std::nullopt;
        std::optional<Value> value = valueOf(*field, it.value());
        if (!value) return std::nullopt;
        fields.values.insert(name, std::move(*value));
    }
    return fields;
}

}  // namespace orvu
