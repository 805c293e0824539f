#pragma once

#include <QtGui/qpa/qwindowsysteminterface.h>

#include <QtCore/QRect>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>

namespace orvu::test {

// Gives the primary screen another size for as long as the object lives, as
// the window system does when a person changes the display: the offscreen
// screen is 800 x 600, smaller than the windows a person sees side by side,
// so a test of where a window goes lends the screen the size it needs (and
// an available area without panels, or with them). The screen's own size
// comes back when the object goes. Needs Qt's private Gui headers
// (Qt6::GuiPrivate) in the program that includes it. Main thread only.
class ScreenGeometry {
public:
    ScreenGeometry(const QRect& geometry, const QRect& available)
        : m_screen(QGuiApplication::primaryScreen()),
          m_geometry(m_screen ? m_screen->geometry() : QRect()),
          m_available(m_screen ? m_screen->availableGeometry() : QRect()) {
        apply(geometry, available);
    }
    explicit ScreenGeometry(const QRect& geometry) : ScreenGeometry(geometry, geometry) {}
    ~ScreenGeometry() { apply(m_geometry, m_available); }
    ScreenGeometry(const ScreenGeometry&) = delete;
    ScreenGeometry& operator=(const ScreenGeometry&) = delete;

    QScreen* screen() const { return m_screen; }

private:
    void apply(const QRect& geometry, const QRect& available) {
        if (!m_screen) return;
        QWindowSystemInterface::handleScreenGeometryChange(m_screen, geometry, available);
        QWindowSystemInterface::flushWindowSystemEvents();
    }

    QScreen* m_screen;
    QRect m_geometry;
    QRect m_available;
};

}  // namespace orvu::test
