#include "OrvuCore/WidgetContract/WidgetCalendarPayload.h"

#include "OrvuCore/WidgetContract/WidgetJsonReading.h"

namespace orvu {

json::Value WidgetCalendarPayload::toJson() const {
    json::Value object = json::Value::object();
    object["calendars"] = widgetListJson(calendars);
    object["exportedAt"] = json::fromDate(exportedAt);
    return object;
}

WidgetCalendarPayload WidgetCalendarPayload::fromJson(const json::Value& object, const QString& path) {
    requireWidgetObject(object, path);
    WidgetCalendarPayload payload;
    payload.calendars = requiredWidgetList<WidgetCalendar>(object, "calendars", path);
    payload.exportedAt = requiredWidgetDate(object, "exportedAt", path);
    return payload;
}

}  // namespace orvu
