/*
 * Computes where a window's client rectangle may lie so that its frame also stays on screen, and
 * applies that as windows show, move and resize. The application-wide event filter picks the
 * windows and remembers the frame and size each was fitted with; keepInside and placeCentred find
 * the screen and the frame, pass plain rectangles to keptInside or centredInside, and hand the
 * result to apply. Moving or sizing a window sends new events through the same filter, so the
 * remembered values and the comparisons in apply are what bring this to rest.
 */
#include "OrvuDesktop/WindowScreenFit.h"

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
    // Also keeps std::clamp valid, which needs low <= high - length. A span of 700 in [0, 500)
    // starts at 0, so its beginning stays visible.
    if (length >= high - low) return low;
    return std::clamp(start, low, high - length);
}

QMargins drawnFrame(const QWidget* window) {
    const QWindow* handle = window->windowHandle();
    // Null margins mean "not known yet": there is no native window, or it is not shown.
    // expectedFrame then looks elsewhere.
    if (!handle || !window->isVisible()) return {};
    const QMargins frame = handle->frameMargins();
    return QMargins(std::max(0, frame.left()), std::max(0, frame.top()), std::max(0, frame.right()),
                    std::max(0, frame.bottom()));
}

void apply(QWidget* window, const QRect& client) {
    // Only the size is set here; a position would be the compositor's to decide.
    if (placesItsOwnWindows()) {
        if (client.size() != window->size()) window->resize(client.size());
    } else if (client != window->geometry()) {
        window->setGeometry(client);
    }
}

}  // namespace

WindowScreenFit::WindowScreenFit(QApplication& application) {
    application.installEventFilter(this);
}

WindowScreenFit::~WindowScreenFit() {
    // qApp is null when the application object went first.
    if (qApp) qApp->removeEventFilter(this);
}

// With an area of 1920x1080 at (0, 0) and a frame of 4 left, 30 top, 4 right and 4 bottom, the
// room is 1912x1046 at (4, 30). An 800x600 client at (1500, 100) moves to x = 1916 - 800 = 1116
// and keeps y = 100.
QRect WindowScreenFit::keptInside(const QRect& client, const QSize& minimum, const QMargins& frame,
                                  const QRect& available) {
    const QRect room = available.marginsRemoved(frame);
    const QSize roomSize = room.size().expandedTo(QSize(1, 1));
    // The order decides who wins: the minimum raises the size, then the room cuts it, even below
    // the minimum. The last step keeps at least one pixel each way.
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
    // QRect::center rounds down, hence the - 1. In the same area and frame, an 800x600 client has
    // an 808x634 outer size; from the centre (959, 539) the frame starts at (556, 223) and the
    // client at (560, 253).
    const QPoint frameTopLeft(centre.x() - (outer.width() - 1) / 2, centre.y() - (outer.height() - 1) / 2);
    return keptInside(QRect(frameTopLeft + QPoint(frame.left(), frame.top()), fitted), minimum, frame,
                      available);
}

bool WindowScreenFit::isFitted(const QWidget* window) {
    if (!window->isWindow() || window->testAttribute(Qt::WA_DontShowOnScreen)) return false;
    const Qt::WindowFlags flags = window->windowFlags();
    if (flags & (Qt::FramelessWindowHint | Qt::BypassWindowManagerHint | Qt::X11BypassWindowManagerHint))
        return false;
    // Other types, such as tool windows, popups and splash screens, are left alone.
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

// A visible window belongs to the screen under its frame's centre, so one lying across two screens
// is kept on that one. May return null when there is no screen, which the callers check.
QScreen* WindowScreenFit::screenFor(const QWidget* window, const std::optional<QRect>& anchor) {
    if (anchor)
        if (QScreen* under = QGuiApplication::screenAt(anchor->center())) return under;
    if (window && window->isVisible())
        if (QScreen* under = QGuiApplication::screenAt(window->frameGeometry().center())) return under;
    if (window)
        if (QScreen* own = window->screen()) return own;
    return QGuiApplication::primaryScreen();
}

void WindowScreenFit::placeCentred(QWidget* window, const std::optional<QRect>& anchor) {
    if (!window) return;
    QScreen* screen = screenFor(window, anchor);
    if (!screen) return;
    apply(window, centredInside(window->size(), window->minimumSize(), expectedFrame(window),
                                screen->availableGeometry(), anchor));
}

void WindowScreenFit::keepInside(QWidget* window) {
    if (!window) return;
    QScreen* screen = screenFor(window, std::nullopt);
    if (!screen) return;
    const QMargins frame = expectedFrame(window);
    const QRect available = screen->availableGeometry();
    // A minimum the screen cannot hold gives way to the screen.
    const QSize room = available.marginsRemoved(frame).size().expandedTo(QSize(1, 1));
    // Done before apply, because Qt would raise a smaller size back to the widget's minimum. In a
    // room of 800x1046 a minimum of 900x700 becomes 800x700; it is not raised again here.
    if (window->minimumWidth() > room.width() || window->minimumHeight() > room.height())
        window->setMinimumSize(window->minimumSize().boundedTo(room));
    apply(window, keptInside(window->geometry(), window->minimumSize(), frame, available));
}

bool WindowScreenFit::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if ((type != QEvent::Show && type != QEvent::Hide && type != QEvent::Move && type != QEvent::Resize &&
         type != QEvent::Destroy) ||
        !watched->isWidgetType())
        return QObject::eventFilter(watched, event);
    auto* window = static_cast<QWidget*>(watched);
    if (!window->isWindow()) return QObject::eventFilter(watched, event);
    switch (type) {
        case QEvent::Show:
            if (isFitted(window)) {
                // The entry goes in before keepInside, whose move or resize comes back through
                // this filter and looks for it.
                m_fitted.insert(window, Fitted{expectedFrame(window), {}});
                keepInside(window);
                m_fitted[window].size = window->size();
            }
            break;
        case QEvent::Move:
        case QEvent::Resize:
            // The window manager's frame arrives with a move or a resize of
            // the shown window, and a window grows to a minimum its layout
            // raised; a move to a place the frame was fitted with, or within
            // the size it was fitted at, changes nothing.
            if (m_fitted.contains(window) && window->isVisible()) {
                Fitted& fitted = m_fitted[window];
                const QMargins frame = drawnFrame(window);
                const QSize size = window->size();
                const bool grew = size.width() > fitted.size.width() || size.height() > fitted.size.height();
                if (frame != fitted.frame || (type == QEvent::Resize && grew)) {
                    // A null frame is not yet drawn, so it does not replace the expected one
                    // stored at showing.
                    fitted.frame = frame.isNull() ? fitted.frame : frame;
                    keepInside(window);
                    // Looked up anew, since the events keepInside causes may have changed the hash
                    // and left `fitted` dangling.
                    m_fitted[window].size = window->size();
                }
            }
            break;
        case QEvent::Hide:
        case QEvent::Destroy:
            // Keys are raw pointers, so an entry must go before its window does; showing the
            // window again fits it afresh.
            m_fitted.remove(window);
            break;
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace orvu
