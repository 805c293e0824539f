/*
 * Maps the tasks file's top-level object to and from WidgetTasksPayload, leaving each element to
 * WidgetTask.
 */
#include "OrvuCore/WidgetContract/WidgetTasksPayload.h"

#include "OrvuCore/WidgetContract/WidgetJsonReading.h"
#include "OrvuCore/WidgetContract/WidgetJsonWriter.h"

namespace orvu {

void WidgetTasksPayload::writeJson(WidgetJsonWriter& writer) const {
    writer.beginObject();
    writer.list("tasks", tasks);
    writer.date("exportedAt", exportedAt);
    writer.endObject();
}

WidgetTasksPayload WidgetTasksPayload::fromJson(const json::Value& object, const QString& path) {
    requireWidgetObject(object, path);
    WidgetTasksPayload payload;
    // An empty array is valid and gives no tasks; a missing one throws, as does a single unusable
    // task.
    payload.tasks = requiredWidgetList<WidgetTask>(object, "tasks", path);
    payload.exportedAt = requiredWidgetDate(object, "exportedAt", path);
    return payload;
}

}  // namespace orvu
