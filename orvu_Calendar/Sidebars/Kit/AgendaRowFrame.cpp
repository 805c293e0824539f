/*
 * Lays out and paints the time column and colour bar of a row, and wraps them around a content
 * widget. AgendaRowFrame::layout is the one source of positions: paint draws by it, and
 * AgendaRowFrameView turns its content edge into a layout margin, so the widget starts clear of
 * the painted bar.
 */
#include "orvu_Calendar/Sidebars/Kit/AgendaRowFrame.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QHBoxLayout>
#include <cmath>

namespace orvu {

AgendaRowFrame::Geometry AgendaRowFrame::layout(const QRectF& rect, double timeColumnWidth) {
    // A width that is negative or not finite counts as 0. With a left edge of 0 and a width of 38,
    // the bar spans 46 to 49 and the content starts at 57.
    const double width = std::isfinite(timeColumnWidth) ? std::max(0.0, timeColumnWidth) : 0.0;
    Geometry geometry;
    geometry.time = QRectF(rect.left(), rect.top(), width, rect.height());
    geometry.bar = QRectF(geometry.time.right() + kSpacing, rect.top(), kBarWidth, rect.height());
    const double contentLeft = geometry.bar.right() + kSpacing;
    geometry.content =
        QRectF(contentLeft, rect.top(), std::max(0.0, rect.right() - contentLeft), rect.height());
    return geometry;
}

QFont AgendaRowFrame::timeFont(const AppTypography& typography, bool emphasised) {
    return typography.paintFont(kTimeFontSize, emphasised ? QFont::DemiBold : QFont::Normal);
}

AgendaRowFrame::FittedTime AgendaRowFrame::fitTime(const QString& text, const QFont& font, double width) {
    QFont fitted = font;
    // pixelSize() is -1 for a font sized in points, so 12 stands in.
    const int full = font.pixelSize() > 0 ? font.pixelSize() : 12;
    // Rounded up so that no size falls below the minimum scale: 12 tries 12, 11, 10 and 9, while
    // 13 stops at 10.
    const int smallest = static_cast<int>(std::ceil(full * kMinimumTimeScale));
    for (int size = full; size >= smallest; --size) {
        fitted.setPixelSize(size);
        if (QFontMetricsF(fitted).horizontalAdvance(text) <= width) return {fitted, text};
    }
    // Here `fitted` still has the smallest size tried, so the text is cut at that size.
    return {fitted, QFontMetricsF(fitted).elidedText(text, Qt::ElideRight, std::max(0.0, width))};
}

void AgendaRowFrame::paint(QPainter& painter, const QRectF& rect, const AgendaContext& context,
                           const AppTheme& theme) const {
    const Geometry geometry =
        layout(rect, agendaTimeColumnWidth(context.timeMode, theme.typography.textScale));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);

    const FittedTime fitted = fitTime(time, timeFont(theme.typography, isEmphasised), geometry.time.width());
    painter.setFont(fitted.font);
    painter.setPen(isEmphasised ? theme.palette.textPrimary : theme.palette.textSecondary);
    // Measured from the fitted font, so shrunken text stays at the top of the row.
    const QFontMetricsF metrics(fitted.font);
    painter.drawText(
        QRectF(geometry.time.left(), geometry.time.top(), geometry.time.width(), metrics.height()),
        Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, fitted.text);

    if (isDashed) {
        QPen pen(color, kBarWidth, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin);
        pen.setMiterLimit(10);
        // In units of the pen's width: 3 points on, 4 off.
        pen.setDashPattern({3.0 / kBarWidth, 4.0 / kBarWidth});
        pen.setDashOffset(0);
        painter.setPen(pen);
        painter.drawLine(QPointF(geometry.bar.center().x(), geometry.bar.top()),
                         QPointF(geometry.bar.center().x(), geometry.bar.bottom()));
    } else {
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        painter.drawRoundedRect(geometry.bar, kBarWidth / 2, kBarWidth / 2);
    }
    painter.restore();
}

AgendaRowFrameView::AgendaRowFrameView(AgendaRowFrame frame, const AgendaContext& context,
                                       const AppTheme& theme, QWidget* content, QWidget* parent)
    : QWidget(parent), m_frame(std::move(frame)), m_context(context), m_theme(theme), m_content(content) {
    auto* row = new QHBoxLayout(this);
    row->setSpacing(0);
    // The content may be null; the view then shows just the time and the bar.
    if (m_content) {
        m_content->setParent(this);
        row->addWidget(m_content, 0, Qt::AlignTop);
    }
    row->addStretch(1);
    applyMargins();
}

// The margins depend on the time mode and text scale, not on the frame, so a repaint is enough.
void AgendaRowFrameView::setFrame(AgendaRowFrame frame) {
    m_frame = std::move(frame);
    update();
}

void AgendaRowFrameView::setTheme(const AppTheme& theme) {
    m_theme = theme;
    applyMargins();
    update();
}

void AgendaRowFrameView::applyMargins() {
    // Only content.left() is used, and it does not depend on the rectangle's width or height, so
    // any size serves. Rounding up keeps the whole-pixel margin from reaching into the gap after
    // the bar.
    const auto geometry = AgendaRowFrame::layout(
        QRectF(0, 0, 1000, 10), agendaTimeColumnWidth(m_context.timeMode, m_theme.typography.textScale));
    layout()->setContentsMargins(static_cast<int>(std::ceil(geometry.content.left())), 0, 0, 0);
}

void AgendaRowFrameView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    m_frame.paint(painter, rect(), m_context, m_theme);
}

}  // namespace orvu
