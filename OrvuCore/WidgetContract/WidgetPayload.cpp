#include "OrvuCore/WidgetContract/WidgetPayload.h"

#include "OrvuCore/WidgetContract/WidgetJsonReading.h"

namespace orvu {

json::Value WidgetPayload::toJson() const {
    json::Value object = json::Value::object();
    object["events"] = widgetListJson(events);
    object["exportedAt"] = json::fromDate(exportedAt);
    return object;
}

WidgetPayload WidgetPayload::fromJson(const json::Value& object, const QString& path) {
    requireWidgetObject(object, path);
    WidgetPayload payload;
    payload.events = requiredWidgetList<WidgetEvent>(object, "events", path);
    payload.exportedAt = requiredWidgetDate(object, "exportedAt", path);
    return payload;
}

}  // namespace orvu
