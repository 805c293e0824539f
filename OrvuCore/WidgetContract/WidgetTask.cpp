#include "OrvuCore/WidgetContract/WidgetTask.h"

#include "OrvuCore/WidgetContract/WidgetJsonReading.h"

namespace orvu {

json::Value WidgetTask::toJson() const {
    json::Value object = json::Value::object();
    object["id"] = json::fromString(id);
    object["title"] = json::fromString(title);
    object["day"] = json::fromDate(day);
    json::putIfPresent(object, "start", start);
    json::putIfPresent(object, "end", end);
    return object;
}

WidgetTask WidgetTask::fromJson(const json::Value& object, const QString& path) {
    requireWidgetObject(object, path);
    WidgetTask task;
    task.id = json::requiredString(object, "id", path);
    task.title = json::requiredString(object, "title", path);
    task.day = requiredWidgetDate(object, "day", path);
    task.start = optionalWidgetDate(object, "start", path);
    task.end = optionalWidgetDate(object, "end", path);
    return task;
}

}  // namespace orvu
