/*
 * Lays out, paints and hit-tests a centred row of round dots. The static dotRects yields plain
 * geometry, which the member overload centres and mirrors; painting and dotAt both read that
 * result, so drawn and clickable dots stay aligned. A click spans two handlers through
 * m_pressedDot, and pageSelected only reports it: the current index changes through
 * setCurrentPageIndex.
 */
#include "PageView/PageViewIndicator.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <algorithm>
#include <cmath>
#include <utility>

namespace orvu {

namespace {

// Dots are small targets: a press within this many pixels of one counts.
constexpr double kDotHitSlop = 4;

}  // namespace

const PageViewIndicatorStyle& PageViewIndicatorStyle::standard() {
    static const PageViewIndicatorStyle style{QColor(255, 255, 255, 128), 7, std::nullopt, QColor(Qt::white),
                                              7};
    return style;
}

bool indicatorShown(PageViewIndicatorDisplayMode mode, qint64 pageCount) {
    switch (mode) {
        case PageViewIndicatorDisplayMode::Always:
            return true;
        case PageViewIndicatorDisplayMode::Automatic:
            return pageCount > 1;
        case PageViewIndicatorDisplayMode::Never:
            return false;
    }
    return false;
}

PageViewIndicator::PageViewIndicator(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TranslucentBackground);
    // Fixed both ways makes a layout take sizeHint as the size, so the count and style setters
    // call updateGeometry to have it read again.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void PageViewIndicator::setNumberOfPages(qint64 count) {
    if (count == m_numberOfPages) return;
    m_numberOfPages = count;
    updateGeometry();
    update();
}

void PageViewIndicator::setCurrentPageIndex(qint64 index) {
    if (index == m_currentPageIndex) return;
    m_currentPageIndex = index;
    update();
}

void PageViewIndicator::setIndicatorStyle(const PageViewIndicatorStyle& style) {
    if (style == m_style) return;
    m_style = style;
    updateGeometry();
    update();
}

QList<QRectF> PageViewIndicator::dotRects(qint64 count, qint64 current, const PageViewIndicatorStyle& style,
                                          double rowHeight) {
    QList<QRectF> rects;
    const double spacing = style.dotSpacing.value_or(kDefaultDotSpacing);
    double x = 0;
    for (qint64 i = 0; i < count; ++i) {
        const double size = i == current ? style.currentDotSize : style.dotSize;
        rects.append(QRectF(x, (rowHeight - size) / 2, size, size));
        // With dots of 7, a current dot of 10 in the middle and spacing 8, three dots start at 0,
        // 15 and 33.
        x += size + spacing;
    }
    return rects;
}

double PageViewIndicator::rowWidth() const {
    const QList<QRectF> rects = dotRects(m_numberOfPages, m_currentPageIndex, m_style, 0);
    return rects.isEmpty() ? 0 : rects.last().right();
}

QList<QRectF> PageViewIndicator::dotRects() const {
    QList<QRectF> rects = dotRects(m_numberOfPages, m_currentPageIndex, m_style, height());
    const double offset = (width() - rowWidth()) / 2;
    for (QRectF& rect : rects) {
        rect.translate(offset, 0);
        // Mirrors the centred dot about the widget's middle: in a width of 100, one spanning 10 to
        // 17 moves to 83 to 90 and keeps its index.
        if (isRightToLeft()) rect.moveLeft(width() - rect.right());
    }
    return rects;
}

QSize PageViewIndicator::sizeHint() const {
    const double tallest = std::max(m_style.dotSize, m_style.currentDotSize);
    // Three standard dots give 37 by 15: 3 * 7 + 2 * 8 across and 7 + 2 * 4 down, the extra height
    // holding the hit slop.
    return QSize(int(std::ceil(rowWidth())), int(std::ceil(tallest + 2 * kDotHitSlop)));
}

void PageViewIndicator::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QList<QRectF> rects = dotRects();
    for (qint64 i = 0; i < rects.size(); ++i) {
        painter.setBrush(i == m_currentPageIndex ? m_style.currentDotColor : m_style.dotColor);
        painter.drawEllipse(rects[i]);
    }
}

qint64 PageViewIndicator::dotAt(QPointF position) const {
    const QList<QRectF> rects = dotRects();
    for (qint64 i = 0; i < rects.size(); ++i) {
        // At spacing 8 the grown areas of neighbours just meet; where they touch or overlap, the
        // lower index wins.
        if (rects[i].adjusted(-kDotHitSlop, -kDotHitSlop, kDotHitSlop, kDotHitSlop).contains(position))
            return i;
    }
    return -1;
}

void PageViewIndicator::mousePressEvent(QMouseEvent* event) {
    m_pressedDot = event->button() == Qt::LeftButton ? dotAt(event->position()) : -1;
    // A press that hits no dot is ignored, so Qt offers it to the parent widget.
    event->setAccepted(m_pressedDot >= 0);
}

void PageViewIndicator::mouseReleaseEvent(QMouseEvent* event) {
    // Cleared before the signal goes out, so a press counts for one release at most, wherever that
    // release lands.
    const qint64 pressed = std::exchange(m_pressedDot, -1);
    if (pressed >= 0 && dotAt(event->position()) == pressed) Q_EMIT pageSelected(pressed);
}

}  // namespace orvu
