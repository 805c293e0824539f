/*
 * Keeps an optional shape and strokes it as one closed polygon over the whole widget. setShape
 * stores a changed shape and asks for a repaint, and paintEvent takes its corners from
 * drawnPoints, which scales them to the current width.
 */
#include "orvu_Calendar/Grids/MonthOutlineView.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <algorithm>

#include "OrvuUI/Layout/LayoutMirror.h"

namespace orvu {

MonthOutlineView::MonthOutlineView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setObjectName(QStringLiteral("monthOutline"));
}

void MonthOutlineView::setShape(std::optional<Shape> shape) {
    if (shape == m_shape) return;
    m_shape = std::move(shape);
    ++m_repaintRequests;
    update();
}

QList<QPointF> MonthOutlineView::drawnPoints() const {
    if (!m_shape) return {};
    const double half = m_shape->lineWidth / 2;
    QList<QPointF> points =
        m_shape->span.outlinePoints(m_shape->rowOffset, m_shape->rowHeight, width() / 7.0);
    // The span's columns are logical, as the rows' are: mirrored right to left.
    const LayoutMirror shown(width(), layoutDirection());
    // Keeps the outer half of the stroke from being clipped: at width 700 and line width 1.75, x
    // stays within 0.875 and 699.125. The inner max keeps the upper bound from falling below the
    // lower one, which std::clamp requires.
    for (QPointF& point : points)
        point.setX(std::clamp(shown.x(point.x()), half, std::max(half, width() - half)));
    return points;
}

void MonthOutlineView::paintEvent(QPaintEvent*) {
    const QList<QPointF> points = drawnPoints();
    // No shape gives no points, so this also guards the reads of m_shape below.
    if (points.size() < 2) return;
    QPainterPath path(points.front());
    for (qsizetype i = 1; i < points.size(); ++i) path.lineTo(points[i]);
    path.closeSubpath();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(m_shape->color, m_shape->lineWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.drawPath(path);
}

}  // namespace orvu
