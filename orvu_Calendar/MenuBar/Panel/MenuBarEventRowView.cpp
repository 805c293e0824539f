/*
 * Lays out and paints one event's row: colour bar, time, title, optional location and optional
 * Join pill. A static layout function turns measured widths into rectangles. currentLayout feeds
 * it the row's own texts, and resizing, eliding and painting all go through it, so the child
 * widgets and the painted text agree on their places. The all-day badge and the pill are child
 * widgets; the rest is painted here.
 */
#include "orvu_Calendar/MenuBar/Panel/MenuBarEventRowView.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <algorithm>
#include <cmath>

#include "orvu_Calendar/MenuBar/Panel/MenuBarAllDayPill.h"
#include "orvu_Calendar/MenuBar/Panel/MenuBarDrawing.h"
#include "orvu_Calendar/MenuBar/Panel/MenuBarJoinPill.h"
#include "orvu_Calendar/MenuBar/TrayStatusIcon.h"

namespace orvu {

namespace {

constexpr double kInset = 16;
constexpr double kSpacing = 6;
constexpr double kBarWidth = 3;
constexpr double kBarHeight = 18;
constexpr double kDotWidth = 10;
// The width a long location keeps while the title is being shortened.
constexpr double kLocationFloor = 28;

QFont textFont() {
    return menuFont(13, QFont::Normal);
}
QFont timeFont() {
    return menuFont(13, QFont::Normal);
}
QFont dotFont() {
    return menuFont(16, QFont::Medium);
}

// Multiplies the colour's own opacity instead of replacing it: 0.7 on a half-transparent colour
// gives 0.35.
QColor withAlpha(QColor color, double alpha) {
    color.setAlphaF(float(color.alphaF() * alpha));
    return color;
}

}  // namespace

// Takes widths instead of measuring, so the result depends on its arguments alone. Example: width
// 320, time 60, title 150, location 100, pill 50. Seven gaps make 42, the fixed parts 175, and the
// room is 320 - 32 - 175 = 113. The location drops to 28 and the title to 85.
MenuBarEventRowView::Layout MenuBarEventRowView::layout(double width, double timeWidth, double titleWidth,
                                                        std::optional<double> locationWidth,
                                                        std::optional<QSizeF> pillSize) {
    const double height = kHeight;
    const auto centred = [height](double x, double w, double h) { return QRectF(x, (height - h) / 2, w, h); };
    // The arranged parts: bar, time, dot, title, [dot, location], spacer, [pill].
    int gaps = 4 + (locationWidth ? 2 : 0) + (pillSize ? 1 : 0);
    const double fixed = kBarWidth + timeWidth + kDotWidth + (locationWidth ? kDotWidth : 0) +
                         (pillSize ? pillSize->width() : 0) + gaps * kSpacing;
    const double room = std::max(0.0, width - 2 * kInset - fixed);
    double title = std::max(0.0, titleWidth);
    double location = locationWidth ? std::max(0.0, *locationWidth) : 0;
    if (title + location > room) {
        // The location gives way first, down to its floor, then the title.
        const double floor = std::min(kLocationFloor, location);
        location = std::max(floor, room - title);
        if (title + location > room) title = std::max(0.0, room - location);
        // Reached when even the floor does not fit: with a room of 20 the title is already 0 and
        // the location shrinks to 20.
        if (title + location > room) location = std::max(0.0, room - title);
    }

    Layout out;
    double x = kInset;
    out.bar = centred(x, kBarWidth, kBarHeight);
    x += kBarWidth + kSpacing;
    out.time = QRectF(x, 0, timeWidth, height);
    x += timeWidth + kSpacing;
    out.dot = QRectF(x, 0, kDotWidth, height);
    x += kDotWidth + kSpacing;
    out.title = QRectF(x, 0, title, height);
    x += title + kSpacing;
    if (locationWidth) {
        out.secondDot = QRectF(x, 0, kDotWidth, height);
        x += kDotWidth + kSpacing;
        out.location = QRectF(x, 0, location, height);
    }
    if (pillSize) {
        // Placed from the right edge, not from x, so the spacer takes up whatever is left between.
        out.pill = centred(width - kInset - pillSize->width(), pillSize->width(), pillSize->height());
    }
    return out;
}

MenuBarEventRowView::MenuBarEventRowView(const QString& time, bool isAllDay, const QString& title,
                                         const std::optional<QString>& location, double timeWidth,
                                         std::optional<Join> join, const QString& accessibilityText,
                                         QWidget* parent)
    : MenuBarRowView(parent),
      m_time(time),
      m_title(title),
      m_location(location.value_or(QString())),
      m_hasLocation(location && !location->isEmpty()),
      m_timeWidth(timeWidth) {
    setFixedHeight(kHeight);
    // The children get their places in resizeEvent, which Qt delivers when the row is shown if it
    // was resized while hidden.
    resize(kWidth, kHeight);
    // The badge takes the time's place and width, and its presence tells paintEvent not to draw
    // the time.
    if (isAllDay) m_allDayPill = new MenuBarAllDayPill(time, timeWidth, this);
    if (join) {
        m_joinPill = new MenuBarJoinPill(join->color, join->title, std::move(join->handler), this);
        m_joinPill->setAccessibleName(join->accessibilityLabel);
    }
    setAccessibleName(accessibilityText);
    // Qt shows a tooltip that looks like markup as rich text, so event text goes through
    // literalRichText first.
    setToolTip(TrayStatusIcon::literalRichText(accessibilityText));
    highlightDidChange();
}

MenuBarEventRowView::Layout MenuBarEventRowView::currentLayout() const {
    // Rounded up, so a title 42.3 wide gets 43 and is not elided for a fraction of a pixel.
    const double titleWidth = std::ceil(QFontMetricsF(textFont()).horizontalAdvance(m_title));
    std::optional<double> locationWidth;
    if (m_hasLocation) locationWidth = std::ceil(QFontMetricsF(textFont()).horizontalAdvance(m_location));
    std::optional<QSizeF> pill;
    if (m_joinPill) pill = QSizeF(m_joinPill->sizeHint());
    return layout(width(), m_timeWidth, titleWidth, locationWidth, pill);
}

// Elides to the width the current layout grants, so the result changes with the row's width.
QString MenuBarEventRowView::shownTitle() const {
    return QFontMetricsF(textFont()).elidedText(m_title, Qt::ElideRight, currentLayout().title.width());
}

QString MenuBarEventRowView::shownLocation() const {
    if (!m_hasLocation) return {};
    return QFontMetricsF(textFont()).elidedText(m_location, Qt::ElideRight, currentLayout().location.width());
}

void MenuBarEventRowView::resizeEvent(QResizeEvent* event) {
    // The base class handles the resize first, then the children are placed for the new width.
    MenuBarRowView::resizeEvent(event);
    const Layout parts = currentLayout();
    if (m_allDayPill)
        m_allDayPill->move(int(parts.time.x()), int((height() - MenuBarAllDayPill::kHeight) / 2));
    if (m_joinPill) m_joinPill->setGeometry(parts.pill.toRect());
}

void MenuBarEventRowView::setBarColor(const QColor& color) {
    // An invalid colour leaves the previous one in place, and an unchanged one costs no repaint.
    if (!color.isValid() || color == m_barColor) return;
    m_barColor = color;
    update();
}

void MenuBarEventRowView::highlightDidChange() {
    update();
}

void MenuBarEventRowView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Comes before the other drawing, which would otherwise be covered by the fill.
    paintHighlight(painter);
    painter.setRenderHint(QPainter::Antialiasing);
    const ColorScheme scheme = menuScheme(this);
    const bool lit = isHighlighted();
    const QColor selected = MenuBarColors::selectedText();
    // When lit, the three text shades become the selected colour at full, 70 % and 50 % strength,
    // which keeps their ranking on the accent fill.
    const QColor primary = lit ? selected : menuInk(0.85, scheme);
    const QColor secondary = lit ? withAlpha(selected, 0.7) : menuInk(0.5, scheme);
    const QColor dots = lit ? withAlpha(selected, 0.5) : menuInk(0.32, scheme);
    const Layout parts = currentLayout();

    // The calendar's colour, which says whose event it is; on the
    // highlight's accent fill the selected text's colour keeps it visible.
    fillRounded(painter, parts.bar, 1.5, lit ? selected : m_barColor);
    // With an all-day badge the child widget already shows this text.
    if (!m_allDayPill) {
        painter.setFont(timeFont());
        painter.setPen(primary);
        painter.drawText(parts.time, Qt::AlignLeft | Qt::AlignVCenter,
                         QFontMetricsF(timeFont()).elidedText(m_time, Qt::ElideRight, parts.time.width()));
    }
    painter.setFont(dotFont());
    painter.setPen(dots);
    const QString dot = QStringLiteral("\u00B7");
    painter.drawText(parts.dot, Qt::AlignCenter, dot);
    if (m_hasLocation) painter.drawText(parts.secondDot, Qt::AlignCenter, dot);

    painter.setFont(textFont());
    painter.setPen(primary);
    // Drawn from the elided text, because drawText does not shorten a long title by itself.
    painter.drawText(parts.title, Qt::AlignLeft | Qt::AlignVCenter, shownTitle());
    if (m_hasLocation) {
        painter.setPen(secondary);
        painter.drawText(parts.location, Qt::AlignLeft | Qt::AlignVCenter, shownLocation());
    }
}

}  // namespace orvu
