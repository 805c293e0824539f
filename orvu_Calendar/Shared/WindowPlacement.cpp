/*
 * Picks the window a secondary window belongs to, and hands that window's frame to
 * WindowScreenFit, which does the sizing and centring. An anchor that is null or not visible is
 * passed on as no frame at all.
 */
#include "orvu_Calendar/Shared/WindowPlacement.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include "OrvuDesktop/Windows/WindowScreenFit.h"

namespace orvu::WindowPlacement {

namespace {

std::optional<QRect> anchorFrame(const QWidget* anchor) {
    if (anchor && anchor->isVisible()) return WindowScreenFit::frameGeometry(anchor);
    return std::nullopt;
}

}  // namespace

void fitToScreen(QWidget* window, const QWidget* anchor) {
    WindowScreenFit::fitSize(window, anchorFrame(anchor));
}

void centreOver(QWidget* window, const QWidget* anchor) {
    if (!window) return;
    WindowScreenFit::placeCentred(window, anchorFrame(anchor));
}

QWidget* anchorFor(const QWidget* window, const char* fallbackName) {
    QWidget* active = QApplication::activeWindow();
    if (active && active != window && active->isVisible() && !active->isMinimized()) {
        // A popup or a tool window has another type, so it is passed over and the search by object
        // name below decides instead.
        const Qt::WindowType type = active->windowType();
        if (type == Qt::Window || type == Qt::Dialog) return active;
    }
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top != window && top->isVisible() && top->objectName() == QLatin1String(fallbackName)) return top;
    return nullptr;
}

}  // namespace orvu::WindowPlacement
