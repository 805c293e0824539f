/*
 * A flat icon button that forwards its click to a stored callback, and whose icon is redrawn for
 * each theme passed to setTheme.
 */
#include "orvu_Calendar/Inspector/Form/InspectorRemoveButton.h"

#include "orvu_Calendar/Shared/SymbolIcon.h"

namespace orvu {

namespace {
constexpr int kFrameWidth = 16;
}  // namespace

InspectorRemoveButton::InspectorRemoveButton(const QString& title, std::function<void()> action,
                                             QWidget* parent)
    : QToolButton(parent) {
    setAutoRaise(true);
    setToolTip(title);
    setAccessibleName(title);
    setFixedWidth(kFrameWidth);
    setCursor(Qt::PointingHandCursor);
    // The connection keeps its own copy of the callback; an empty one makes the click do nothing
    // instead of throwing.
    connect(this, &QToolButton::clicked, this, [action = std::move(action)] {
        if (action) action();
    });
    setTheme(AppTheme::fallback());
}

void InspectorRemoveButton::setTheme(const AppTheme& theme) {
    // The symbol is drawn at the scaled size, and the icon size is the same value cut to whole
    // pixels.
    const double size = theme.typography.scaled(13);
    setIcon(symbolIcon(u"minus.circle", size, theme.palette.textSecondary));
    setIconSize(QSize(int(size), int(size)));
    setStyleSheet(QStringLiteral("QToolButton { border: none; padding: 0; background: transparent; }"));
}

}  // namespace orvu
