/*
 * Keeps one child view per token and flows them into rows. setTokens builds the children without
 * placing them, so layoutTokens has to run after it, and again whenever the width changes.
 */
#include "orvu_Calendar/MenuBar/QuickAdd/MenuBarTokensView.h"

#include <cmath>

#include "orvu_Calendar/MenuBar/QuickAdd/MenuBarTokenView.h"

namespace orvu {

MenuBarTokensView::MenuBarTokensView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("menuBarTokens"));
}

MenuBarTokensView::~MenuBarTokensView() = default;

void MenuBarTokensView::setTheme(const AppTheme& theme) {
    m_theme = theme;
    for (MenuBarTokenView* view : m_views) view->setTheme(theme);
}

void MenuBarTokensView::setTokens(const QList<MenuBarQuickAddPreview::Token>& tokens) {
    // Deletes the old children at once, so pointers taken earlier from views() are invalid after
    // this call.
    qDeleteAll(m_views);
    m_views.clear();
    for (const auto& token : tokens) {
        auto* view = new MenuBarTokenView(token, m_theme, this);
        m_views.append(view);
        view->show();
    }
}

int MenuBarTokensView::layoutTokens(int maxRows, double width) {
    int row = 0;
    double x = 0;
    for (MenuBarTokenView* view : m_views) {
        const double w = view->preferredWidth(width);
        // The x > 0 test keeps a token that fills the row from leaving an empty row before it. In
        // a width of 300, tokens of 120, 120 and 80 start at 0, 124 and 248; 248 + 80 passes 300,
        // so the third moves to the next row.
        if (x > 0 && x + w > width) {
            ++row;
            x = 0;
        }
        view->setVisible(row < maxRows);
        view->setGeometry(QRectF(x, row * kRowPitch, w, kTokenHeight).toAlignedRect());
        x += w + kSpacing;
    }
    // Without tokens row is still 0, and the line below would count one row.
    if (m_views.isEmpty()) return 0;
    // The loop counts hidden rows too, hence the cap.
    return std::min(maxRows, row + 1);
}

}  // namespace orvu
