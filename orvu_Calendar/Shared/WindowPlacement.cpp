#include "orvu_Calendar/Shared/WindowPlacement.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>
#include <algorithm>

namespace orvu::WindowPlacement {

namespace {

bool placesItsOwnWindows() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

QScreen* screenFor(const QWidget* anchor) {
    if (anchor && anchor->isVisible()) {
        if (QScreen* under = QGuiApplication::screenAt(anchor->frameGeometry().center())) return under;
        if (QScreen* own = anchor->screen()) return own;
    }
    return QGuiApplication::primaryScreen();
}

int clampStart(int start, int length, int low, int high) {
    if (length >= high - low) return low;
    return std::clamp(start, low, high - length);
}

// The frame's extra size over the window's own, as last drawn (none before
// the first showing).
QSize frameExtra(const QWidget* window) {
    return (window->frameGeometry().size() - window->geometry().size()).expandedTo(QSize(0, 0));
}

}  // namespace

QRect centredOver(const QRect& anchor, const QSize& size, const QRect& available) {
    QRect frame(QPoint(0, 0), size);
    frame.moveLeft(anchor.left() + (anchor.width() - size.width()) / 2);
    frame.moveTop(anchor.top() + (anchor.height() - size.height()) / 2);
    frame.moveLeft(
        clampStart(frame.left(), size.width(), available.left(), available.left() + available.width()));
    frame.moveTop(
        clampStart(frame.top(), size.height(), available.top(), available.top() + available.height()));
    return frame;
}

void fitToScreen(QWidget* window, const QWidget* anchor) {
    if (!window) return;
    QScreen* screen = screenFor(anchor);
    if (!screen) return;
    const QSize room = (screen->availableGeometry().size() - frameExtra(window)).expandedTo(QSize(1, 1));
    const QSize fitted = window->size().boundedTo(room).expandedTo(window->minimumSize());
    if (fitted != window->size()) window->resize(fitted);
}

void centreOver(QWidget* window, const QWidget* anchor) {
    if (!window || placesItsOwnWindows()) return;
    QScreen* screen = screenFor(anchor);
    if (!screen) return;
    const QRect available = screen->availableGeometry();
    const QRect target = anchor && anchor->isVisible() ? anchor->frameGeometry() : available;
    const QSize frame = window->size() + frameExtra(window);
    window->move(centredOver(target, frame, available).topLeft());
}

QWidget* anchorFor(const QWidget* window, const char* fallbackName) {
    QWidget* active = QApplication::activeWindow();
    if (active && active != window && active->isVisible() && !active->isMinimized()) {
        const Qt::WindowType type = active->windowType();
        if (type == Qt::Window || type == Qt::Dialog) return active;
    }
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top != window && top->isVisible() && top->objectName() == QLatin1String(fallbackName)) return top;
    return nullptr;
}

}  // namespace orvu::WindowPlacement
