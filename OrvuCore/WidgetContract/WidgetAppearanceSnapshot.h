#pragma once

#include <QtCore/QString>

#include "OrvuFoundation/Json/Json.h"

namespace orvu {

class WidgetJsonWriter;

// The app's appearance preferences as the raw values the app stores; mapping
// them to themes, schemes, text sizes, clock formats and first weekdays (and
// treating values outside the known sets) is the reader's. Equal over all
// six fields.
struct WidgetAppearanceSnapshot {
    QString appearanceModeRaw = QStringLiteral("Auto");
    QString appThemeIDRaw = QStringLiteral("system");
    QString appTextScaleRaw = QStringLiteral("standard");
    QString timeFormatRaw = QStringLiteral("system");
    bool applyAppThemeToWidgets = true;
    // "weekStartDay": 0 follows the locale, 1 is Sunday, 2 Monday
    // (CalendarDates::resolvedFirstWeekday).
    qint64 weekStartDay = 0;

    // The six fallback values (what a default-constructed snapshot holds);
    // readers use it when the appearance file is missing.
    static WidgetAppearanceSnapshot fallback() { return {}; }

    void writeJson(WidgetJsonWriter& writer) const;
    // Lenient per key: a missing or null key takes its fallback value alone;
    // a key of the wrong type throws json::DecodeError.
    static WidgetAppearanceSnapshot fromJson(const json::Value& object, const QString& path);

    bool operator==(const WidgetAppearanceSnapshot&) const = default;
};

}  // namespace orvu
