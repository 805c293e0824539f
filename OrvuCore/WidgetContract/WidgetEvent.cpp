#include "OrvuCore/WidgetContract/WidgetEvent.h"

#include "OrvuCore/WidgetContract/WidgetJsonReading.h"
#include "OrvuFoundation/Time/DateComponents.h"

namespace orvu {

bool WidgetEvent::isFocusBlock() const {
    return kind.has_value() && *kind == QLatin1String(kFocusKind);
}

QString WidgetEvent::sharedEventID() const {
    if (googleEventID) return *googleEventID;
    // Splitting left to right at every "__", the last piece starts after the
    // last separator found that way ("a___b": separator at 1, piece "_b").
    const QLatin1String separator("__");
    qsizetype pieceStart = 0;
    for (qsizetype found = id.indexOf(separator); found >= 0; found = id.indexOf(separator, pieceStart))
        pieceStart = found + separator.size();
    return id.mid(pieceStart);
}

std::optional<WidgetEvent> WidgetEvent::upNext(const std::vector<WidgetEvent>& events, Date now,
                                               const GregorianCalendar& calendar) {
    const Date dayStart = calendar.startOfDay(now);
    const std::optional<Date> nextDayStart = calendar.adding(CalendarComponent::Day, 1, dayStart);
    if (!nextDayStart) return std::nullopt;
    const WidgetEvent* best = nullptr;
    for (const WidgetEvent& event : events) {
        if (event.isAllDay || !(event.endDate > now) || !(event.startDate < *nextDayStart)) continue;
        if (!best || event.startDate < best->startDate ||
            (event.startDate == best->startDate && event.endDate < best->endDate))
            best = &event;
    }
    if (!best) return std::nullopt;
    return *best;
}

json::Value WidgetEvent::toJson() const {
    json::Value object = json::Value::object();
    object["id"] = json::fromString(id);
    object["title"] = json::fromString(title);
    object["startDate"] = json::fromDate(startDate);
    object["endDate"] = json::fromDate(endDate);
    object["isAllDay"] = isAllDay;
    object["calendarID"] = json::fromString(calendarID);
    object["calendarColorHex"] = json::fromString(calendarColorHex);
    object["calendarName"] = json::fromString(calendarName);
    object["hasConference"] = hasConference;
    json::putIfPresent(object, "conferenceLink", conferenceLink);
    json::putIfPresent(object, "location", location);
    object["accountEmail"] = json::fromString(accountEmail);
    json::putIfPresent(object, "googleEventID", googleEventID);
    json::putIfPresent(object, "kind", kind);
    json::putIfPresent(object, "responseStatus", responseStatus);
    return object;
}

WidgetEvent WidgetEvent::fromJson(const json::Value& object, const QString& path) {
    requireWidgetObject(object, path);
    WidgetEvent event;
    event.id = json::requiredString(object, "id", path);
    event.title = json::requiredString(object, "title", path);
    event.startDate = requiredWidgetDate(object, "startDate", path);
    event.endDate = requiredWidgetDate(object, "endDate", path);
    event.isAllDay = json::requiredBool(object, "isAllDay", path);
    event.calendarID = json::requiredString(object, "calendarID", path);
    event.calendarColorHex = json::requiredString(object, "calendarColorHex", path);
    event.calendarName = json::requiredString(object, "calendarName", path);
    event.hasConference = json::requiredBool(object, "hasConference", path);
    event.conferenceLink = json::optionalString(object, "conferenceLink", path);
    event.location = json::optionalString(object, "location", path);
    event.accountEmail = json::requiredString(object, "accountEmail", path);
    event.googleEventID = json::optionalString(object, "googleEventID", path);
    event.kind = json::optionalString(object, "kind", path);
    event.responseStatus = json::optionalString(object, "responseStatus", path);
    return event;
}

}  // namespace orvu
