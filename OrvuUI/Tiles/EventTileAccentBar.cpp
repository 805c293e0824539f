/*
 * Traces the accent bar's outline clockwise from its top right corner, with round corners on the
 * left only, and fills it in the tile's colour.
 */
#include "OrvuUI/Tiles/EventTileAccentBar.h"

#include <QtGui/QPainter>
#include <algorithm>
#include <cmath>

namespace orvu {

QPainterPath EventTileAccentBar::shape(const QRectF& container) {
    QPainterPath path;
    const QRectF bar(container.left(), container.top(), std::min(kWidth, container.width()),
                     container.height());
    // The negated test also catches a height that is not a number; such a bar, like an empty or
    // infinite one, gives an empty path.
    if (!(bar.width() > 0 && bar.height() > 0) || !std::isfinite(bar.width()) || !std::isfinite(bar.height()))
        return path;
    // A bar 3 wide and 20 tall gets min(6, 3, 10) = 3; half the height keeps the two arcs from
    // overlapping.
    const double r = std::min({kCornerRadius, bar.width(), bar.height() / 2});
    path.moveTo(bar.right(), bar.top());
    path.lineTo(bar.right(), bar.bottom());
    path.lineTo(bar.left() + r, bar.bottom());
    // Qt counts angles counter-clockwise from three o'clock, so 270 with a sweep of -90 runs from
    // the bottom to the left edge.
    path.arcTo(QRectF(bar.left(), bar.bottom() - 2 * r, 2 * r, 2 * r), 270, -90);
    path.lineTo(bar.left(), bar.top() + r);
    path.arcTo(QRectF(bar.left(), bar.top(), 2 * r, 2 * r), 180, -90);
    path.closeSubpath();
    return path;
}

void EventTileAccentBar::paint(QPainter& painter, const QRectF& container) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(shape(container), m_color);
    painter.restore();
}

}  // namespace orvu
