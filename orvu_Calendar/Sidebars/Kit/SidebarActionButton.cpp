/*
 * Draws two compact buttons on top of QAbstractButton, which supplies the click handling and holds
 * the title. The first button measures and paints its own symbol, title and fill, with sizeHint()
 * and paintEvent() sharing the same font and symbol size. The second leaves both size and drawing
 * to ConferenceJoinPill, built anew for each call. A theme change therefore needs just the stored
 * theme, a new size hint and a repaint.
 */
#include "orvu_Calendar/Sidebars/Kit/SidebarActionButton.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <cmath>

#include "OrvuUI/Badge/ConferenceJoinPill.h"
#include "orvu_Calendar/Shared/SymbolIcon.h"

namespace orvu {

namespace {

constexpr double kTitleBaseSize = 11;

QSize ceilSize(double width, double height) {
    return {static_cast<int>(std::ceil(width)), static_cast<int>(std::ceil(height))};
}

}  // namespace

SidebarActionButton::SidebarActionButton(const QString& title, const QString& symbol, const QColor& tint,
                                         const AppTheme& theme, QWidget* parent)
    : QAbstractButton(parent), m_symbol(symbol), m_tint(tint), m_theme(theme) {
    setText(title);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setCursor(Qt::ArrowCursor);
}

// updateGeometry() is needed beside update(), since another text scale changes the size hint and
// the fixed size policy follows it.
void SidebarActionButton::setTheme(const AppTheme& theme) {
    m_theme = theme;
    updateGeometry();
    update();
}

QFont SidebarActionButton::titleFont() const {
    QFont font = m_theme.typography.fontForBaseSize(kTitleBaseSize, QFont::Medium);
    return font;
}

// Follows the title's height: 14 gives 11.2, rounded to 11. A result of 0 means no symbol, and
// callers then drop the spacing too.
double SidebarActionButton::symbolSide() const {
    return m_symbol.isEmpty() ? 0.0 : std::round(QFontMetricsF(titleFont()).height() * 0.8);
}

QSize SidebarActionButton::sizeHint() const {
    const QFontMetricsF metrics(titleFont());
    const double symbol = symbolSide();
    const double width =
        2 * kHorizontalPadding + (symbol > 0 ? symbol + kSpacing : 0) + metrics.horizontalAdvance(text());
    return ceilSize(width, 2 * kVerticalPadding + metrics.height());
}

// Clicks in the cut-off corners miss: the point (0, 0) lies about 8.5 from the corner's centre at
// (6, 6), beyond the radius of 6.
bool SidebarActionButton::hitButton(const QPoint& position) const {
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), kCornerRadius, kCornerRadius);
    return shape.contains(QPointF(position));
}

void SidebarActionButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Applies to all that follows, the fill included, so a disabled button's 14 % tint comes out
    // at 7 %.
    painter.setOpacity(contentOpacity(isEnabled()));
    QColor fill = m_tint;
    fill.setAlphaF(static_cast<float>(fillOpacity(isDown())));
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(QRectF(rect()), kCornerRadius, kCornerRadius);

    const QFont font = titleFont();
    const QFontMetricsF metrics(font);
    const double symbol = symbolSide();
    const double contentWidth = (symbol > 0 ? symbol + kSpacing : 0) + metrics.horizontalAdvance(text());
    // Centres the content in a wider button: 60 points of content in 100 start at x 20. When space
    // is short, it starts at the left padding and the title is elided.
    double x = std::max(kHorizontalPadding, (width() - contentWidth) / 2);
    const double midY = height() / 2.0;
    if (symbol > 0) {
        symbolIcon(m_symbol, symbol, m_tint)
            .paint(&painter, QRectF(x, midY - symbol / 2, symbol, symbol).toAlignedRect());
        x += symbol + kSpacing;
    }
    painter.setFont(font);
    painter.setPen(m_theme.palette.textPrimary);
    // Just half the right padding is held back, leaving 5 points to spare at the hinted width, so
    // rounding does not elide a title that fits.
    const QRectF textRect(x, 0, std::max(0.0, width() - x - kHorizontalPadding / 2), height());
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     metrics.elidedText(text(), Qt::ElideRight, textRect.width()));
}

SidebarJoinButton::SidebarJoinButton(const QColor& color, const AppTheme& theme, QWidget* parent)
    : QAbstractButton(parent), m_color(color), m_theme(theme) {
    setText(ConferenceJoinPill::text());
    setAccessibleName(ConferenceJoinPill::text());
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void SidebarJoinButton::setTheme(const AppTheme& theme) {
    m_theme = theme;
    updateGeometry();
    update();
}

QSize SidebarJoinButton::sizeHint() const {
    // The pill's fractional size is rounded up, so the widget is not smaller than what it draws.
    const QSizeF size = ConferenceJoinPill(m_color, m_theme.typography).size();
    return ceilSize(size.width(), size.height());
}

void SidebarJoinButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    ConferenceJoinPill(m_color, m_theme.typography).paint(painter);
}

}  // namespace orvu
