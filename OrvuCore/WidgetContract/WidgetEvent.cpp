#include "OrvuCore/WidgetContract/WidgetEvent.h"

#include "OrvuCore/WidgetContract/WidgetJsonReading.h"
#include "OrvuCore/WidgetContract/WidgetJsonWriter.h"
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

void WidgetEvent::writeJson(WidgetJsonWriter& writer) const {
    writer.beginObject();
    writer.string("id", id);
    writer.string("title", title);
    writer.date("startDate", startDate);
    writer.date("endDate", endDate);
    writer.boolean("isAllDay", isAllDay);
    writer.string("calendarID", calendarID);
    writer.string("calendarColorHex", calendarColorHex);
    writer.string("calendarName", calendarName);
    writer.boolean("hasConference", hasConference);
    writer.put("conferenceLink", conferenceLink);
    writer.put("location", location);
    writer.string("accountEmail", accountEmail);
    writer.put("googleEventID", googleEventID);
    writer.put("kind", kind);
    writer.put("responseStatus", responseStatus);
    writer.endObject();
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
