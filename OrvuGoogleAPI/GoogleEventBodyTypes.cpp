// The bodies and guards of the Google event types that carry a properties
// object of their own: birthdays, focus time, out of office and working
// locations.

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/GoogleBirthdayEventRules.h"
#include "OrvuGoogleAPI/GoogleEventBody.h"
#include "OrvuGoogleAPI/GoogleEventBodyRules.h"

namespace orvu {

namespace {

using namespace event_body;

const QString kFocusTimeKind = QStringLiteral("Focus Time");
const QString kOutOfOfficeKind = QStringLiteral("Out of Office");

// A timed range that ends after it starts, then the recurring-zone check.
void validateTimedRange(const Event& event, const QString& kind) {
    if (event.isAllDay() || !(event.endDate() > event.startDate()))
        refuse(QStringLiteral("Google ") + kind +
               QStringLiteral(" must have a timed range with end after start"));
    validateRecurringTimeZone(event, kind);
}

json::Value dateTimeWithZone(Date instant, const QString& zone) {
    json::Value value = json::Value::object();
    value["dateTime"] = json::fromString(dateTimeText(instant));
    if (!zone.isEmpty()) value["timeZone"] = json::fromString(zone);
    return value;
}

json::Value dateOnly(Date instant, const GregorianCalendar& calendar) {
    json::Value value = json::Value::object();
    value["date"] = json::fromString(dateText(instant, calendar));
    return value;
}

void putTimedRange(json::Value& body, const Event& event) {
    const QString zone = trimmed(event.timeZone());
    body["start"] = dateTimeWithZone(event.startDate(), zone);
    body["end"] = dateTimeWithZone(event.endDate(), zone);
}

void putNonEmpty(json::Value& object, const char* key, const std::optional<QString>& text) {
    if (isNonEmpty(text)) object[key] = json::fromString(*text);
}

void putTrimmed(json::Value& object, const char* key, const std::optional<QString>& text) {
    const QString value = trimmed(text);
    if (!value.isEmpty()) object[key] = json::fromString(value);
}

// The parts focus time and out of office share around their properties.
json::Value statusBody(const Event& event, GoogleEventBodyMode mode, const char* propertiesKey,
                       json::Value properties, const char* eventType) {
    json::Value body = json::Value::object();
    putTimedRange(body, event);
    body[propertiesKey] = std::move(properties);
    body["summary"] = json::fromString(event.title());
    body["transparency"] = "opaque";
    if (mode == GoogleEventBodyMode::insert) body["eventType"] = eventType;
    putNonEmpty(body, "colorId", event.colorID());
    putNonEmpty(body, "visibility", event.visibility());
    if (auto recurrence = recurrenceBlock(event, mode)) body["recurrence"] = std::move(*recurrence);
    body["reminders"] = remindersBlock(event);
    return body;
}

}  // namespace

void validateRecurringTimeZone(const Event& event, const QString& kind) {
    if (isSeriesInstance(event)) return;
    if (!hasRecurrenceLines(event)) return;
    if (namesKnownZone(event.timeZone())) return;
    refuse(QStringLiteral("Recurring Google ") + kind + QStringLiteral(" requires an IANA time zone"));
}

void validateFocusTimeEvent(const Event& event) {
    validateTimedRange(event, kFocusTimeKind);
}

void validateOutOfOfficeEvent(const Event& event) {
    validateTimedRange(event, kOutOfOfficeKind);
}

void validateWorkingLocationEvent(const Event& event) {
    if (!(event.endDate() > event.startDate()))
        refuse(QStringLiteral("Google Working Location must end after it starts"));
    if (event.isAllDay()) {
        const GregorianCalendar calendar = calendarForZone(event.timeZone());
        const auto days = calendar.difference(CalendarComponent::Day, calendar.startOfDay(event.startDate()),
                                              calendar.startOfDay(event.endDate()));
        if (days != 1) refuse(QStringLiteral("All-day Google Working Location must span exactly one day"));
        return;
    }
    if (isSeriesInstance(event) || !hasRecurrenceLines(event) || namesKnownZone(event.timeZone())) return;
    refuse(QStringLiteral("Recurring timed Google Working Location requires an IANA time zone"));
}

json::Value workingLocationProperties(const Event& event) {
    const QString type = trimmed(event.workingLocationType());
    json::Value properties = json::Value::object();
    if (type == QLatin1String("homeOffice")) {
        properties["type"] = "homeOffice";
        return properties;
    }
    if (type == QLatin1String("customLocation")) {
        json::Value custom = json::Value::object();
        putTrimmed(custom, "label", event.workingLocationCustomLabel());
        properties["type"] = "customLocation";
        properties["customLocation"] = std::move(custom);
        return properties;
    }
    if (type == QLatin1String("officeLocation")) {
        json::Value office = json::Value::object();
        putTrimmed(office, "buildingId", event.workingLocationOfficeBuildingID());
        putTrimmed(office, "floorId", event.workingLocationOfficeFloorID());
        putTrimmed(office, "floorSectionId", event.workingLocationOfficeFloorSectionID());
        putTrimmed(office, "deskId", event.workingLocationOfficeDeskID());
        putTrimmed(office, "label", event.workingLocationOfficeLabel());
        properties["type"] = "officeLocation";
        properties["officeLocation"] = std::move(office);
        return properties;
    }
    refuse(QStringLiteral("Google Working Location requires homeOffice, officeLocation, or customLocation"));
}

namespace event_body {

json::Value birthdayBody(const Event& event, GoogleEventBodyMode mode) {
    json::Value body = json::Value::object();
    body["summary"] = json::fromString(event.title());
    putNonEmpty(body, "colorId", event.colorID());
    body["reminders"] = remindersBlock(event);

    const GregorianCalendar calendar = calendarForZone(event.timeZone());
    const auto [start, end] = GoogleBirthdayEventRules::normalizedRange(event.startDate(), calendar);
    const bool sendsRange = mode == GoogleEventBodyMode::insert || !event.hasReadOnlyBirthdayDate();
    if (sendsRange) {
        body["start"] = dateOnly(start, calendar);
        body["end"] = dateOnly(end, calendar);
    }
    if (mode != GoogleEventBodyMode::insert) return body;

    body["eventType"] = "birthday";
    json::Value properties = json::Value::object();
    properties["type"] = "birthday";
    body["birthdayProperties"] = std::move(properties);
    json::Value recurrence = json::Value::array();
    recurrence.push_back(json::fromString(GoogleBirthdayEventRules::recurrenceRule(start, calendar)));
    body["recurrence"] = std::move(recurrence);
    body["visibility"] = "private";
    body["transparency"] = "transparent";
    return body;
}

json::Value focusTimeBody(const Event& event, GoogleEventBodyMode mode) {
    validateFocusTimeEvent(event);
    json::Value properties = json::Value::object();
    putNonEmpty(properties, "autoDeclineMode", event.focusTimeAutoDeclineMode());
    putNonEmpty(properties, "chatStatus", event.focusTimeChatStatus());
    if (const auto message = event.focusTimeDeclineMessage())
        properties["declineMessage"] = json::fromString(*message);
    return statusBody(event, mode, "focusTimeProperties", std::move(properties), "focusTime");
}

json::Value outOfOfficeBody(const Event& event, GoogleEventBodyMode mode) {
    validateOutOfOfficeEvent(event);
    json::Value properties = json::Value::object();
    putTrimmed(properties, "autoDeclineMode", event.outOfOfficeAutoDeclineMode());
    if (const auto message = event.outOfOfficeDeclineMessage())
        properties["declineMessage"] = json::fromString(*message);
    return statusBody(event, mode, "outOfOfficeProperties", std::move(properties), "outOfOffice");
}

json::Value workingLocationBody(const Event& event, GoogleEventBodyMode mode) {
    validateWorkingLocationEvent(event);
    json::Value properties = workingLocationProperties(event);

    json::Value body = json::Value::object();
    if (event.isAllDay()) {
        const GregorianCalendar calendar = calendarForZone(event.timeZone());
        body["start"] = dateOnly(event.startDate(), calendar);
        body["end"] = dateOnly(event.endDate(), calendar);
    } else {
        putTimedRange(body, event);
    }
    body["workingLocationProperties"] = std::move(properties);
    body["visibility"] = "public";
    body["transparency"] = "transparent";
    if (mode != GoogleEventBodyMode::patch) body["eventType"] = "workingLocation";
    const RecurrenceRules rules{true, false, true, true};
    if (auto recurrence = recurrenceBlock(event, mode, rules)) body["recurrence"] = std::move(*recurrence);
    return body;
}

}  // namespace event_body

QByteArray birthdayEventBody(const Event& event, GoogleEventBodyMode mode) {
    return serialize(event_body::birthdayBody(event, mode));
}

QByteArray focusTimeEventBody(const Event& event, GoogleEventBodyMode mode) {
    return serialize(event_body::focusTimeBody(event, mode));
}

QByteArray outOfOfficeEventBody(const Event& event, GoogleEventBodyMode mode) {
    return serialize(event_body::outOfOfficeBody(event, mode));
}

QByteArray workingLocationEventBody(const Event& event, GoogleEventBodyMode mode) {
    return serialize(event_body::workingLocationBody(event, mode));
}

}  // namespace orvu
