#pragma once

#include <QtCore/QRectF>
#include <QtGui/QColor>
#include <QtGui/QPainterPath>

class QPainter;

namespace orvu {

// The coloured bar along a tile's left edge: 3 points wide, as tall as the
// tile, rounded (radius 6, limited to what the bar's size allows) at its top
// and bottom left, square on the right. Left and right are absolute: the bar
// keeps its shape in a right-to-left layout.
class EventTileAccentBar {
public:
    static constexpr double kWidth = 3;
    static constexpr double kCornerRadius = 6;

    explicit EventTileAccentBar(QColor color) : m_color(color) {}

    // The bar's outline along the left edge of `container`.
    static QPainterPath shape(const QRectF& container);
    void paint(QPainter& painter, const QRectF& container) const;

private:
    QColor m_color;
};

}  // namespace orvu
