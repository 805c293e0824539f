#include "OrvuCore/WidgetContract/WidgetAppearanceSnapshot.h"

#include "OrvuCore/WidgetContract/WidgetJsonReading.h"
#include "OrvuCore/WidgetContract/WidgetJsonWriter.h"

namespace orvu {

void WidgetAppearanceSnapshot::writeJson(WidgetJsonWriter& writer) const {
    writer.beginObject();
    writer.string("appearanceModeRaw", appearanceModeRaw);
    writer.string("appThemeIDRaw", appThemeIDRaw);
    writer.string("appTextScaleRaw", appTextScaleRaw);
    writer.string("timeFormatRaw", timeFormatRaw);
    writer.boolean("applyAppThemeToWidgets", applyAppThemeToWidgets);
    writer.integer("weekStartDay", weekStartDay);
    writer.endObject();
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
    snapshot.weekStartDay =
        json::optionalInteger(object, "weekStartDay", path).value_or(fallbackValues.weekStartDay);
    return snapshot;
}

}  // namespace orvu
