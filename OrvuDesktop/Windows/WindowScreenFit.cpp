#include "OrvuDesktop/Windows/WindowScreenFit.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>
#include <algorithm>

namespace orvu {

namespace {

bool placesItsOwnWindows() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// The start of a span of `length` inside [low, high): as near `start` as it
// can be, at `low` when it is longer than the room.
int clampStart(int start, int length, int low, int high) {
    if (length >= high - low) return low;
    return std::clamp(start, low, high - length);
}

QMargins drawnFrame(const QWidget* window) {
    const QWindow* handle = window->windowHandle();
    if (!handle || !window->isVisible()) return {};
    const QMargins frame = handle->frameMargins();
    return QMargins(std::max(0, frame.left()), std::max(0, frame.top()), std::max(0, frame.right()),
                    std::max(0, frame.bottom()));
}

// A maximized, full-screen or minimized window, whose geometry the window
// manager decides.
bool ownedByWindowManager(const QWidget* window) {
    return window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized);
}

// A minimum the area cannot hold gives way to the area.
void yieldMinimum(QWidget* window, const QMargins& frame, const QRect& available) {
    const QSize room = available.marginsRemoved(frame).size().expandedTo(QSize(1, 1));
    if (window->minimumWidth() > room.width() || window->minimumHeight() > room.height())
        window->setMinimumSize(window->minimumSize().boundedTo(room));
}

// Where `window` is now. Once shown, that is the window system's rectangle:
// the widget's own takes a new size before the new place when the window
// manager moves and resizes a window at once (as it puts a maximized window
// back), so between the two it names a place the window never had.
QRect currentGeometry(const QWidget* window) {
    const QWindow* handle = window->windowHandle();
    if (handle && handle->isVisible() && window->isVisible()) return handle->geometry();
    return window->geometry();
}

void apply(QWidget* window, const QRect& client) {
    if (placesItsOwnWindows()) {
        if (client.size() != window->size()) window->resize(client.size());
    } else if (client != currentGeometry(window)) {
        window->setGeometry(client);
    }
}

}  // namespace

WindowScreenFit::WindowScreenFit(QApplication& application) {
    application.installEventFilter(this);
}

WindowScreenFit::~WindowScreenFit() {
    if (qApp) qApp->removeEventFilter(this);
}

QRect WindowScreenFit::keptInside(const QRect& client, const QSize& minimum, const QMargins& frame,
                                  const QRect& available) {
    const QRect room = available.marginsRemoved(frame);
    const QSize roomSize = room.size().expandedTo(QSize(1, 1));
    const QSize size = client.size().expandedTo(minimum).boundedTo(roomSize).expandedTo(QSize(1, 1));
    const int x = clampStart(client.x(), size.width(), room.left(), room.left() + roomSize.width());
    const int y = clampStart(client.y(), size.height(), room.top(), room.top() + roomSize.height());
    return QRect(QPoint(x, y), size);
}

QRect WindowScreenFit::centredInside(const QSize& size, const QSize& minimum, const QMargins& frame,
                                     const QRect& available, const std::optional<QRect>& anchor) {
    const QSize roomSize = available.marginsRemoved(frame).size().expandedTo(QSize(1, 1));
    const QSize fitted = size.expandedTo(minimum).boundedTo(roomSize).expandedTo(QSize(1, 1));
    const QSize outer = fitted.grownBy(frame);
    const QPoint centre = anchor ? anchor->center() : available.center();
    const QPoint frameTopLeft(centre.x() - (outer.width() - 1) / 2, centre.y() - (outer.height() - 1) / 2);
    return keptInside(QRect(frameTopLeft + QPoint(frame.left(), frame.top()), fitted), minimum, frame,
                      available);
}

bool WindowScreenFit::isFitted(const QWidget* window) {
    if (!window->isWindow() || window->testAttribute(Qt::WA_DontShowOnScreen)) return false;
    const Qt::WindowFlags flags = window->windowFlags();
    if (flags & (Qt::FramelessWindowHint | Qt::BypassWindowManagerHint | Qt::X11BypassWindowManagerHint))
        return false;
    switch (window->windowType()) {
        case Qt::Window:
        case Qt::Dialog:
        case Qt::Sheet:
        case Qt::Drawer:
            return true;
        default:
            return false;
    }
}

QRect WindowScreenFit::frameGeometry(const QWidget* window) {
    const QWindow* handle = window->windowHandle();
    if (handle && handle->isVisible() && window->isVisible()) return handle->frameGeometry();
    return window->frameGeometry();
}

QMargins WindowScreenFit::expectedFrame(const QWidget* window) {
    if (window) {
        const QMargins own = drawnFrame(window);
        if (!own.isNull()) return own;
    }
    // The window manager draws one kind of frame: the active window's first.
    QList<QWidget*> others = QApplication::topLevelWidgets();
    if (QWidget* active = QApplication::activeWindow()) others.prepend(active);
    for (const QWidget* other : others) {
        if (other == window || !isFitted(other)) continue;
        const QMargins frame = drawnFrame(other);
        if (!frame.isNull()) return frame;
    }
    return {};
}

QScreen* WindowScreenFit::screenFor(const QWidget* window, const std::optional<QRect>& anchor) {
    if (anchor)
        if (QScreen* under = QGuiApplication::screenAt(anchor->center())) return under;
    if (window && window->isVisible())
        if (QScreen* under = QGuiApplication::screenAt(frameGeometry(window).center())) return under;
    if (window)
        if (QScreen* own = window->screen()) return own;
    return QGuiApplication::primaryScreen();
}

void WindowScreenFit::placeCentred(QWidget* window, const std::optional<QRect>& anchor) {
    if (!window) return;
    QScreen* screen = screenFor(window, anchor);
    if (!screen) return;
    const QMargins frame = expectedFrame(window);
    const QRect available = screen->availableGeometry();
    yieldMinimum(window, frame, available);
    apply(window, centredInside(window->size(), window->minimumSize(), frame, available, anchor));
}

void WindowScreenFit::fitSize(QWidget* window, const std::optional<QRect>& anchor) {
    if (!window) return;
    QScreen* screen = screenFor(window, anchor);
    if (!screen) return;
    const QMargins frame = expectedFrame(window);
    const QRect available = screen->availableGeometry();
    yieldMinimum(window, frame, available);
    const QSize fitted =
        centredInside(window->size(), window->minimumSize(), frame, available, anchor).size();
    if (fitted != window->size()) window->resize(fitted);
}

void WindowScreenFit::keepInside(QWidget* window) {
    if (!window) return;
    QScreen* screen = screenFor(window, std::nullopt);
    if (!screen) return;
    const QMargins frame = expectedFrame(window);
    const QRect available = screen->availableGeometry();
    yieldMinimum(window, frame, available);
    apply(window, keptInside(currentGeometry(window), window->minimumSize(), frame, available));
}

void WindowScreenFit::fitAsItShows(QWidget* window, Fitted& fitted) {
    // A place the program chose is kept inside the screen; a window that
    // belongs to another (a dialog, a sheet) opens centred on that one's
    // frame. Any other place is not known yet (the window manager gives
    // it): setting one now would pin the window where it happens to be
    // before that, so only the size is fitted, and the place once the
    // window manager shows the window.
    if (window->testAttribute(Qt::WA_Moved)) {
        keepInside(window);
        return;
    }
    const QWidget* opener = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    if (opener && opener->isVisible() && !opener->isMinimized()) {
        fitted.opener = const_cast<QWidget*>(opener);
        placeCentred(window, frameGeometry(opener));
        return;
    }
    fitSize(window, std::nullopt);
}

void WindowScreenFit::placeOnceShown(QWidget* window, Fitted& fitted) {
    if (!fitted.opener) {
        keepInsideAfterShowing(window);
        return;
    }
    // Its frame and its size are known now: centred on its opener once
    // more. The place is no choice of the program's, so a dialog shown
    // again opens centred on its opener again.
    placeCentred(window, frameGeometry(fitted.opener));
    window->setAttribute(Qt::WA_Moved, false);
}

void WindowScreenFit::keepInsideAfterShowing(QWidget* window) {
    // What this moves is no place the program chose: a dialog shown again
    // centres itself on its parent once more.
    const bool placedByProgram = window->testAttribute(Qt::WA_Moved);
    keepInside(window);
    window->setAttribute(Qt::WA_Moved, placedByProgram);
}

bool WindowScreenFit::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::Expose) {
        // The window manager has placed a window once it shows it: a place
        // it took from the window's own showing is checked now.
        if (auto* handle = qobject_cast<QWindow*>(watched); handle && handle->isExposed())
            for (auto fitted = m_fitted.begin(); fitted != m_fitted.end(); ++fitted)
                if (!fitted->exposed && fitted.key()->windowHandle() == handle) {
                    fitted->exposed = true;
                    if (!ownedByWindowManager(fitted.key())) placeOnceShown(fitted.key(), *fitted);
                    break;
                }
        return QObject::eventFilter(watched, event);
    }
    if ((type != QEvent::Show && type != QEvent::Hide && type != QEvent::Move && type != QEvent::Resize &&
         type != QEvent::Destroy) ||
        !watched->isWidgetType())
        return QObject::eventFilter(watched, event);
    auto* window = static_cast<QWidget*>(watched);
    if (!window->isWindow()) return QObject::eventFilter(watched, event);
    switch (type) {
        case QEvent::Show:
            // A window shown again from minimized is still fitted: the
            // place it comes back to is the window manager's.
            if (isFitted(window) && !m_fitted.contains(window)) {
                Fitted& fitted = *m_fitted.insert(window, Fitted{});
                fitAsItShows(window, fitted);
            }
            break;
        case QEvent::Move:
        case QEvent::Resize:
            // The window manager's frame arrives with a move or a resize of
            // the shown window, and the program moves and sizes a window (a
            // minimum its layout raised, a place or a size it asked, one
            // clamped to the window's minimum): the first frame drawn, or a
            // place or size the program gave, fits it again (a window
            // inside its screen stays where it is). A place or size the
            // window manager gives is its own, and so is a maximized,
            // full-screen or minimized window and the place and size it
            // comes back with: its frame and size change then (the size it
            // had maximized may still arrive after the program asked for it
            // back), and nothing follows from that.
            if (m_fitted.contains(window) && window->isVisible() && !ownedByWindowManager(window)) {
                Fitted& fitted = m_fitted[window];
                const bool firstFrame = !fitted.frameDrawn && !drawnFrame(window).isNull();
                const bool byProgram = !event->spontaneous();
                if (firstFrame) fitted.frameDrawn = true;
                if (firstFrame && fitted.exposed)
                    placeOnceShown(window, fitted);
                else if (firstFrame || byProgram)
                    keepInsideAfterShowing(window);
            }
            break;
        case QEvent::Hide:
            // Minimized, a window is hidden from the screen and stays shown.
            if (!window->isVisible()) m_fitted.remove(window);
            break;
        case QEvent::Destroy:
            m_fitted.remove(window);
            break;
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace orvu
