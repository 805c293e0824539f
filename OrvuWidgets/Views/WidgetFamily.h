#pragma once

#include <QtCore/QSizeF>
#include <QtCore/QString>
#include <array>
#include <optional>

namespace orvu {

// The three sizes a widget is placed in. Every kind offers some of them.
enum class WidgetFamily { small, medium, large };

struct WidgetFamilies {
    static constexpr std::array<WidgetFamily, 3> allCases = {WidgetFamily::small, WidgetFamily::medium,
                                                             WidgetFamily::large};
    // The margin between a widget's edge and its content, on every side.
    static constexpr double kContentMargin = 16;
    // The radius of a widget's rounded background.
    static constexpr double kCornerRadius = 20;

    // "small", "medium", "large".
    static QString rawValue(WidgetFamily family);
    // Exact, case-sensitive match of a raw value; anything else is nullopt.
    static std::optional<WidgetFamily> fromRawValue(const QString& raw);
    // A family's outer size in points: 170 × 170, 364 × 170, 364 × 382.
    static QSizeF size(WidgetFamily family);
    // The outer size less the content margin on every side.
    static QSizeF contentSize(WidgetFamily family);
};

}  // namespace orvu
