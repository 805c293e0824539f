/*
 * Converts one task to and from an element of the tasks file's list.
 */
#include "OrvuCore/WidgetContract/WidgetTask.h"

#include "OrvuCore/WidgetContract/WidgetJsonReading.h"
#include "OrvuCore/WidgetContract/WidgetJsonWriter.h"

namespace orvu {

void WidgetTask::writeJson(WidgetJsonWriter& writer) const {
    writer.beginObject();
    writer.string("id", id);
    writer.string("title", title);
    writer.date("day", day);
    // A task without a slot gets neither key, and fromJson() reads the missing keys back as
    // absent.
    writer.put("start", start);
    writer.put("end", end);
    writer.endObject();
}

WidgetTask WidgetTask::fromJson(const json::Value& object, const QString& path) {
    requireWidgetObject(object, path);
    WidgetTask task;
    task.id = json::requiredString(object, "id", path);
    task.title = json::requiredString(object, "title", path);
    task.day = requiredWidgetDate(object, "day", path);
    // The two are read independently, so a task with only one of them still decodes.
    task.start = optionalWidgetDate(object, "start", path);
    task.end = optionalWidgetDate(object, "end", path);
    return task;
}

}  // namespace orvu
