#include "OrvuCore/WidgetContract/WidgetTasksPayload.h"

#include "OrvuCore/WidgetContract/WidgetJsonReading.h"

namespace orvu {

json::Value WidgetTasksPayload::toJson() const {
    json::Value object = json::Value::object();
    object["tasks"] = widgetListJson(tasks);
    object["exportedAt"] = json::fromDate(exportedAt);
    return object;
}

WidgetTasksPayload WidgetTasksPayload::fromJson(const json::Value& object, const QString& path) {
    requireWidgetObject(object, path);
    WidgetTasksPayload payload;
    payload.tasks = requiredWidgetList<WidgetTask>(object, "tasks", path);
    payload.exportedAt = requiredWidgetDate(object, "exportedAt", path);
    return payload;
}

}  // namespace orvu
