/*
 * Draws a single line of text, cut with an ellipsis when too long, behind an optional symbol. The
 * setters return early on unchanged values and otherwise ask for both a new layout and a repaint,
 * since text, font and symbol all affect the size hint. Measuring, eliding and painting share
 * symbolSide(), which keeps them in agreement.
 */
#include "orvu_Calendar/Sidebars/Agenda/AgendaLabel.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <cmath>

#include "orvu_Calendar/Shared/SymbolIcon.h"

namespace orvu {

namespace {

constexpr double kSymbolSpacing = 4;

}  // namespace

AgendaLabel::AgendaLabel(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void AgendaLabel::setText(const QString& text) {
    if (text == m_text) return;
    m_text = text;
    setAccessibleName(text);
    updateGeometry();
    update();
}

void AgendaLabel::setLook(const QFont& font, const QColor& color, bool struckThrough) {
    if (font == m_font && color == m_color && struckThrough == m_struck) return;
    m_font = font;
    // Kept in the stored font, so measuring and drawing use the same one.
    m_font.setStrikeOut(struckThrough);
    m_color = color;
    m_struck = struckThrough;
    updateGeometry();
    update();
}

void AgendaLabel::setSymbol(const QString& symbol, const QColor& tint) {
    if (symbol == m_symbol && tint == m_symbolTint) return;
    m_symbol = symbol;
    m_symbolTint = tint;
    updateGeometry();
    update();
}

double AgendaLabel::symbolSide() const {
    // Follows the font: a line height of 15 gives a side of 12. Zero means no symbol, and callers
    // then drop the spacing too.
    return m_symbol.isEmpty() ? 0.0 : std::round(QFontMetricsF(m_font).height() * 0.8);
}

QString AgendaLabel::shownText() const {
    const double symbol = symbolSide();
    // With a width of 100 and a symbol of 12, the text gets 100 - 16 = 84.
    const double room = width() - (symbol > 0 ? symbol + kSymbolSpacing : 0);
    return QFontMetricsF(m_font).elidedText(m_text, Qt::ElideRight, std::max(0.0, room));
}

QSize AgendaLabel::sizeHint() const {
    const QFontMetricsF metrics(m_font);
    const double symbol = symbolSide();
    return QSize(static_cast<int>(std::ceil(metrics.horizontalAdvance(m_text) +
                                            (symbol > 0 ? symbol + kSymbolSpacing : 0))),
                 static_cast<int>(std::ceil(metrics.height())));
}

QSize AgendaLabel::minimumSizeHint() const {
    // Zero width lets a layout squeeze the label, and eliding then shortens the text; the height
    // stays that of a full line.
    return QSize(0, sizeHint().height());
}

void AgendaLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    double left = 0;
    if (const double symbol = symbolSide(); symbol > 0) {
        const QIcon icon = symbolIcon(m_symbol, symbol, m_symbolTint);
        const QRect box(0, static_cast<int>((height() - symbol) / 2), static_cast<int>(symbol),
                        static_cast<int>(symbol));
        icon.paint(&painter, box);
        // Must match the room taken off in shownText(), or the text would be cut too early or run
        // past the edge.
        left = symbol + kSymbolSpacing;
    }
    painter.setFont(m_font);
    painter.setPen(m_color);
    painter.drawText(QRectF(left, 0, width() - left, height()),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shownText());
}

}  // namespace orvu
