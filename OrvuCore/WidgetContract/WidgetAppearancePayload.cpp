#include "OrvuCore/WidgetContract/WidgetAppearancePayload.h"

#include "OrvuCore/WidgetContract/WidgetJsonReading.h"
#include "OrvuCore/WidgetContract/WidgetJsonWriter.h"

namespace orvu {

void WidgetAppearancePayload::writeJson(WidgetJsonWriter& writer) const {
    writer.beginObject();
    writer.key("appearance");
    appearance.writeJson(writer);
    writer.date("exportedAt", exportedAt);
    writer.endObject();
}

WidgetAppearancePayload WidgetAppearancePayload::fromJson(const json::Value& object, const QString& path) {
    requireWidgetObject(object, path);
    WidgetAppearancePayload payload;
    payload.appearance = WidgetAppearanceSnapshot::fromJson(json::requiredObject(object, "appearance", path),
                                                            json::childPath(path, "appearance"));
    payload.exportedAt = requiredWidgetDate(object, "exportedAt", path);
    return payload;
}

}  // namespace orvu
