#include "OrvuCore/WidgetContract/WidgetAppearanceSnapshot.h"

#include "OrvuCore/WidgetContract/WidgetJsonReading.h"

namespace orvu {

json::Value WidgetAppearanceSnapshot::toJson() const {
    json::Value object = json::Value::object();
    object["appearanceModeRaw"] = json::fromString(appearanceModeRaw);
    object["appThemeIDRaw"] = json::fromString(appThemeIDRaw);
    object["appTextScaleRaw"] = json::fromString(appTextScaleRaw);
    object["timeFormatRaw"] = json::fromString(timeFormatRaw);
    object["applyAppThemeToWidgets"] = applyAppThemeToWidgets;
    return object;
}

WidgetAppearanceSnapshot WidgetAppearanceSnapshot::fromJson(const json::Value& object, const QString& path) {
    requireWidgetObject(object, path);
    const WidgetAppearanceSnapshot fallbackValues = fallback();
    WidgetAppearanceSnapshot snapshot;
    snapshot.appearanceModeRaw =
        json::optionalString(object, "appearanceModeRaw", path).value_or(fallbackValues.appearanceModeRaw);
    snapshot.appThemeIDRaw =
        json::optionalString(object, "appThemeIDRaw", path).value_or(fallbackValues.appThemeIDRaw);
    snapshot.appTextScaleRaw =
        json::optionalString(object, "appTextScaleRaw", path).value_or(fallbackValues.appTextScaleRaw);
    snapshot.timeFormatRaw =
        json::optionalString(object, "timeFormatRaw", path).value_or(fallbackValues.timeFormatRaw);
    snapshot.applyAppThemeToWidgets = json::optionalBool(object, "applyAppThemeToWidgets", path)
                                          .value_or(fallbackValues.applyAppThemeToWidgets);
    return snapshot;
}

}  // namespace orvu
