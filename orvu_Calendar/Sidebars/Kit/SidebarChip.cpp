/*
 * Measures and paints a capsule label. lookFor() settles the colours and whether a symbol or a dot
 * is shown, and both the size hint and the painting ask it again, so no look is stored that could
 * go stale after a theme change. markWidth() and paintEvent() must use the same sizes, or the text
 * no longer fits the hinted width.
 */
#include "orvu_Calendar/Sidebars/Kit/SidebarChip.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <cmath>

#include "orvu_Calendar/Shared/SymbolIcon.h"
#include "orvu_Calendar/Shared/SidebarTints.h"

namespace orvu {

namespace {

constexpr double kTextSize = 11;
constexpr double kSymbolSize = 10;

}  // namespace

// A symbol wins over a dot, so content with both shows the symbol alone. An explicit symbolTint
// holds in the caution tone too; without one the symbol takes the text's colour.
SidebarChip::Look SidebarChip::lookFor(const Content& content, const AppTheme& theme) {
    Look look;
    const bool caution = content.tone == Tone::caution;
    const QColor cautionColor = SidebarTints::caution(theme.scheme);
    look.text = caution ? cautionColor : theme.palette.textSecondary;
    look.symbol = content.symbolTint.value_or(look.text);
    if (caution) {
        look.fill = cautionColor;
        look.fill.setAlphaF(0.16f);
    } else {
        look.fill = SidebarTints::chipFill(theme);
    }
    look.showsSymbol = !content.symbol.isEmpty();
    look.showsDot = !look.showsSymbol && content.dot.has_value();
    return look;
}

SidebarChip::SidebarChip(Content content, const AppTheme& theme, QWidget* parent)
    : QWidget(parent), m_content(std::move(content)), m_theme(theme) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Reads m_content because the parameter has already been moved from.
    setAccessibleName(m_content.text);
}

// The typography may have changed with the theme, so the layout is asked to read the size hint
// again before the repaint.
void SidebarChip::setTheme(const AppTheme& theme) {
    m_theme = theme;
    updateGeometry();
    update();
}

QFont SidebarChip::textFont() const {
    return m_theme.typography.paintFont(kTextSize, QFont::Medium);
}

// The width of the symbol or dot including the gap after it: 6 + 4 = 10 for a dot, and 0 for
// neither, so that plain text starts right at the padding.
double SidebarChip::markWidth() const {
    const Look look = lookFor(m_content, m_theme);
    if (look.showsSymbol) return m_theme.typography.scaled(kSymbolSize) + kSpacing;
    if (look.showsDot) return kDotDiameter + kSpacing;
    return 0;
}

// With a dot the width is 14 for the padding, 10 for the mark and the text's advance, rounded up
// so the fraction does not cost the last letters.
QSize SidebarChip::sizeHint() const {
    const QFontMetricsF metrics(textFont());
    const double width = 2 * kHorizontalPadding + markWidth() + metrics.horizontalAdvance(m_content.text);
    const double height = 2 * kVerticalPadding + metrics.height();
    return {static_cast<int>(std::ceil(width)), static_cast<int>(std::ceil(height))};
}

void SidebarChip::paintEvent(QPaintEvent*) {
    const Look look = lookFor(m_content, m_theme);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = rect();
    painter.setPen(Qt::NoPen);
    painter.setBrush(look.fill);
    // A radius of half the height makes the ends full half circles at any text scale.
    painter.drawRoundedRect(bounds, bounds.height() / 2, bounds.height() / 2);

    double x = kHorizontalPadding;
    const double midY = bounds.center().y();
    if (look.showsSymbol) {
        const double side = m_theme.typography.scaled(kSymbolSize);
        const QIcon icon = symbolIcon(m_content.symbol, side, look.symbol);
        icon.paint(&painter, QRectF(x, midY - side / 2, side, side).toAlignedRect());
        x += side + kSpacing;
    } else if (look.showsDot) {
        // Dereferencing is valid here because showsDot is set only when the dot has a value.
        painter.setBrush(*m_content.dot);
        painter.drawEllipse(QRectF(x, midY - kDotDiameter / 2, kDotDiameter, kDotDiameter));
        x += kDotDiameter + kSpacing;
    }
    painter.setFont(textFont());
    painter.setPen(look.text);
    // Clamped at 0 for a chip squeezed narrower than its padding and mark; the text is elided to
    // whatever is left.
    const QRectF textRect(x, 0, std::max(0.0, bounds.width() - x - kHorizontalPadding), bounds.height());
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     QFontMetricsF(textFont()).elidedText(m_content.text, Qt::ElideRight, textRect.width()));
}

}  // namespace orvu
