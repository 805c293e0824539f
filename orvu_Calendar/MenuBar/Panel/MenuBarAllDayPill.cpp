/*
 * Draws the all-day badge with a text size settled once, at construction. The constructor
 * upper-cases the text and derives the size from the column width, and painting uses that same
 * size and font.
 */
#include "orvu_Calendar/MenuBar/Panel/MenuBarAllDayPill.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <algorithm>

#include "orvu_Calendar/MenuBar/Panel/MenuBarDrawing.h"

namespace orvu {

namespace {

QFont badgeFont(double size) {
    // Set in points at the panel's 96 dpi, so a shrunk size keeps its fraction.
    QFont font = menuFont(size, QFont::Bold, MenuBarFontDesign::rounded);
    // Replaces the pixel size menuFont rounded to a whole number: 8 px becomes 6 pt, and 7.4 px
    // becomes 5.55 pt.
    font.setPointSizeF(size * 72.0 / 96.0);
    return font;
}

}  // namespace

// Scales by the ratio of room to measured width. With 40 px of text in a 41 px column, the room is
// 35 and the size 35 * 8 / 40 = 7. Text that measures zero returns early, before the division.
double MenuBarAllDayPill::fittingFontSize(const QString& text, double width) {
    const double measured = QFontMetricsF(badgeFont(kBaseFontSize)).horizontalAdvance(text.toUpper());
    const double room = width - 6;
    if (measured <= room || measured <= 0) return kBaseFontSize;
    return std::max(kSmallestFontSize, room * kBaseFontSize / measured);
}

MenuBarAllDayPill::MenuBarAllDayPill(const QString& text, double width, QWidget* parent)
    : QWidget(parent), m_text(text.toUpper()), m_fontSize(fittingFontSize(text, width)) {
    // Rounded up, so a fractional column width does not cost the badge its last pixel.
    setFixedSize(int(std::ceil(width)), kHeight);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void MenuBarAllDayPill::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const ColorScheme scheme = menuScheme(this);
    const QRectF bounds = rect();
    fillRounded(painter, bounds, bounds.height() / 2, MenuBarColors::allDayBadgeFill(scheme));
    painter.setFont(badgeFont(m_fontSize));
    painter.setPen(Qt::black);
    painter.drawText(bounds, Qt::AlignCenter, m_text);
}

}  // namespace orvu
