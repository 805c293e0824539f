#include "OrvuCore/WidgetContract/WidgetAppearancePayload.h"

#include "OrvuCore/WidgetContract/WidgetJsonReading.h"

namespace orvu {

json::Value WidgetAppearancePayload::toJson() const {
    json::Value object = json::Value::object();
    object["appearance"] = appearance.toJson();
    object["exportedAt"] = json::fromDate(exportedAt);
    return object;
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
