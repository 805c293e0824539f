/*
 * Paints one preview token and measures the width it needs. The token is copied at construction;
 * after that only the theme can change, through setTheme, so a new text needs a new view. The
 * three size calculations depend on each other: preferredWidth adds lead to the text's width,
 * while shownText and paintEvent take slightly smaller margins off the width finally given. The
 * leading room, fill and text colour all follow from whether the token has a symbol or a calendar
 * colour.
 */
#include "orvu_Calendar/MenuBar/QuickAdd/MenuBarTokenView.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <algorithm>
#include <cmath>

#include "OrvuUI/Symbols/SymbolRenderer.h"
#include "orvu_Calendar/MenuBar/Panel/MenuBarAccessible.h"
#include "orvu_Calendar/MenuBar/QuickAdd/MenuBarQuickAddLook.h"

namespace orvu {

namespace {

constexpr double kRadius = 5;
constexpr double kIconSide = 11;
constexpr double kIconPointSize = 10;
constexpr double kDotSide = 8;

}  // namespace

MenuBarTokenView::MenuBarTokenView(MenuBarQuickAddPreview::Token token, const AppTheme& theme,
                                   QWidget* parent)
    : QWidget(parent), m_token(std::move(token)), m_theme(theme) {
    installMenuBarAccessibility();
    // Clicks pass through to the widget underneath, so a token never takes the mouse.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The accessible name is the whole text, even where the painted text is cut.
    setAccessibleName(m_token.text);
}

MenuBarTokenView::~MenuBarTokenView() = default;

void MenuBarTokenView::setTheme(const AppTheme& theme) {
    m_theme = theme;
    update();
}

// The painted margins plus 4 to spare: with a symbol or dot the label starts at 19 and ends 4
// before the edge, 23 in all, so 27; without one it is 4 + 4 = 8, so 12. Changing the margins in
// shownText or paintEvent means changing these too.
double MenuBarTokenView::lead() const {
    return m_token.symbol || m_token.calendarColor ? 27 : 12;
}

double MenuBarTokenView::preferredWidth(double rowWidth) const {
    const double text =
        std::ceil(QFontMetricsF(MenuBarQuickAddLook::tokenFont()).horizontalAdvance(m_token.text));
    // The smallest limit wins. A 100 wide text with a symbol asks for 127; with a maxWidth of 90
    // it gets 90, which leaves 67 for the text, and shownText cuts it.
    return std::min({m_token.maxWidth.value_or(rowWidth), text + lead(), rowWidth});
}

QString MenuBarTokenView::shownText() const {
    const bool leading = m_token.symbol || m_token.calendarColor;
    // Must match the label rectangle in paintEvent, otherwise the text is cut too early or runs
    // past its margin. A width below the margins gives zero room, not a negative one.
    const double room = std::max(0.0, width() - (leading ? 23.0 : 8.0));
    return QFontMetricsF(MenuBarQuickAddLook::tokenFont()).elidedText(m_token.text, Qt::ElideRight, room);
}

void MenuBarTokenView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = rect();
    const double h = bounds.height();
    painter.setPen(Qt::NoPen);
    if (m_token.calendarColor) {
        QColor fill = *m_token.calendarColor;
        fill.setAlphaF(0.24);
        painter.setBrush(fill);
        painter.drawRoundedRect(bounds, kRadius, kRadius);
        QColor stroke = *m_token.calendarColor;
        stroke.setAlphaF(0.4);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(stroke, 1));
        // Half a pixel inwards, so the 1 wide outline falls wholly inside the widget and is not
        // clipped at the edges.
        painter.drawRoundedRect(bounds.adjusted(0.5, 0.5, -0.5, -0.5), kRadius - 0.5, kRadius - 0.5);
        painter.setPen(Qt::NoPen);
        painter.setBrush(*m_token.calendarColor);
        painter.drawEllipse(QRectF(6, (h - kDotSide) / 2, kDotSide, kDotSide));
    } else {
        painter.setBrush(MenuBarQuickAddLook::ink(m_theme, 0.08));
        painter.drawRoundedRect(bounds, kRadius, kRadius);
    }
    // A calendar colour takes precedence: the dot already fills the leading room, so a symbol is
    // not drawn over it.
    if (m_token.symbol && !m_token.calendarColor)
        SymbolRenderer::draw(painter, MenuBarQuickAddLook::drawnSymbol(*m_token.symbol), kIconPointSize,
                             QPointF(6, (h - kIconSide) / 2), MenuBarQuickAddLook::ink(m_theme, 0.55));

    const bool leading = m_token.symbol || m_token.calendarColor;
    const QRectF label(leading ? 19 : 4, 0, std::max(0.0, bounds.width() - (leading ? 23 : 8)), h);
    painter.setFont(MenuBarQuickAddLook::tokenFont());
    painter.setPen(m_token.calendarColor ? MenuBarQuickAddLook::calendarText(m_theme, *m_token.calendarColor)
                                         : MenuBarQuickAddLook::ink(m_theme, 0.86));
    // Plain text: a title, a place or a name never reads as markup.
    painter.drawText(label, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shownText());
}

}  // namespace orvu
