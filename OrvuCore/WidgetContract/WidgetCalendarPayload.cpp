#include "OrvuCore/WidgetContract/WidgetCalendarPayload.h"

#include "OrvuCore/WidgetContract/WidgetJsonReading.h"
#include "OrvuCore/WidgetContract/WidgetJsonWriter.h"

namespace orvu {

void WidgetCalendarPayload::writeJson(WidgetJsonWriter& writer) const {
    writer.beginObject();
    writer.list("calendars", calendars);
    writer.date("exportedAt", exportedAt);
    writer.endObject();
}

WidgetCalendarPayload WidgetCalendarPayload::fromJson(const json::Value& object, const QString& path) {
    requireWidgetObject(object, path);
    WidgetCalendarPayload payload;
    payload.calendars = requiredWidgetList<WidgetCalendar>(object, "calendars", path);
    payload.exportedAt = requiredWidgetDate(object, "exportedAt", path);
    return payload;
}

}  // namespace orvu
