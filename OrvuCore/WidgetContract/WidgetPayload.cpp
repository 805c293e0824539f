/*
 * Maps the events file's top-level object to and from WidgetPayload; the key names must stay the
 * same in both methods.
 */
#include "OrvuCore/WidgetContract/WidgetPayload.h"

#include "OrvuCore/WidgetContract/WidgetJsonReading.h"
#include "OrvuCore/WidgetContract/WidgetJsonWriter.h"

namespace orvu {

void WidgetPayload::writeJson(WidgetJsonWriter& writer) const {
    writer.beginObject();
    writer.list("events", events);
    writer.date("exportedAt", exportedAt);
    // A missing "demo" reads back as false, so leaving it out loses nothing.
    if (demo) writer.boolean("demo", true);
    writer.endObject();
}

WidgetPayload WidgetPayload::fromJson(const json::Value& object, const QString& path) {
    requireWidgetObject(object, path);
    WidgetPayload payload;
    // An unusable event throws here and fails the whole file, not just that event.
    payload.events = requiredWidgetList<WidgetEvent>(object, "events", path);
    payload.exportedAt = requiredWidgetDate(object, "exportedAt", path);
    payload.demo = json::optionalBool(object, "demo", path).value_or(false);
    return payload;
}

}  // namespace orvu
