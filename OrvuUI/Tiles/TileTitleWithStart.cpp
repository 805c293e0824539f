/*
 * Splits a tile's title line into a title rectangle and, where the start text fits, a second one
 * at the right end, then paints the start text from that layout.
 */
#include "OrvuUI/Tiles/TileTitleWithStart.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>

#include "OrvuUI/Tiles/TileSizeStep.h"

namespace orvu {

bool TileTitleWithStart::showsStart(double lineWidth, double startWidth) {
    // The bound is inclusive: with the 48-point minimum title, a start text 30 wide needs a line
    // of at least 48 + 4 + 30 = 82.
    return TileSizeStep::inlineTitleMinimumWidth + kSpacing + startWidth <= lineWidth;
}

TileTitleWithStart::Layout TileTitleWithStart::layout(const QRectF& line) const {
    const QFontMetricsF metrics(m_font);
    const double startWidth = metrics.horizontalAdvance(m_start);
    if (!showsStart(line.width(), startWidth)) return {line, std::nullopt};
    const QRectF start(line.right() - startWidth, line.top(), startWidth, line.height());
    const QRectF title(line.left(), line.top(), line.width() - startWidth - kSpacing, line.height());
    return {title, start};
}

void TileTitleWithStart::paintStart(QPainter& painter, const Layout& layout) const {
    if (!layout.start) return;
    painter.save();
    painter.setFont(m_font);
    painter.setPen(m_color);
    painter.drawText(*layout.start, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, m_start);
    painter.restore();
}

}  // namespace orvu
