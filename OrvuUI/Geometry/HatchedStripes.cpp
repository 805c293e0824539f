/*
 * Computes the hatching as plain line segments and strokes them in one pass. paint() takes its
 * lines from segments(), joins them into a single path, and draws that path between a save and a
 * restore of the painter.
 */
#include "OrvuUI/Geometry/HatchedStripes.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QPen>
#include <cmath>

#include "OrvuUI/Theme/ColorValues.h"

namespace orvu {

std::vector<QLineF> HatchedStripes::segments(const QSizeF& size) {
    const double w = size.width();
    const double h = size.height();
    std::vector<QLineF> result;
    // An infinite or NaN side would make every x below meaningless, so such a size gives an empty
    // list, and paint() then returns before touching the painter.
    if (!std::isfinite(w) || !std::isfinite(h)) return result;
    // Each x is computed from its index rather than accumulated, so the walk
    // ends on every finite canvas, however large.
    for (int index = 0; index < kMaximumSegments; ++index) {
        // A canvas 20 wide and 10 high gives x = -10, -1, 8 and 17; the next, 26, is past the
        // width.
        const double x = -h + kSpacing * index;
        if (!(x < w)) break;
        result.emplace_back(QPointF(x, h), QPointF(x + h, 0.0));
    }
    return result;
}

void HatchedStripes::paint(QPainter& painter, const QSizeF& size) const {
    const auto lines = segments(size);
    if (lines.empty()) return;
    QPainterPath path;
    for (const QLineF& line : lines) {
        path.moveTo(line.p1());
        path.lineTo(line.p2());
    }
    QPen pen(theme::scaledOpacity(color, kOpacity), kLineWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    painter.restore();
}

}  // namespace orvu
