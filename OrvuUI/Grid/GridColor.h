#pragma once

#include <QtGui/QColor>

namespace orvu {

// One colour of a grid scene: a QColor in sRGB. Two colours are equal when
// their colour specs and components are equal (no tolerance), so equal
// components in different specs compare unequal. A plain value: any thread.
struct GridColor {
    QColor qt;

    GridColor() = default;
    explicit GridColor(const QColor& color) : qt(color) {}

    // The same components with the alpha multiplied by `factor` (clamped to
    // 0...1); an invalid colour is returned unchanged.
    GridColor opacity(double factor) const;

    bool operator==(const GridColor& other) const { return qt == other.qt; }
};

}  // namespace orvu
