#include "orvu_Calendar/MainWindow/WindowCloseInterceptor.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtGui/QCloseEvent>
#include <QtWidgets/QWidget>

#include "orvu_Calendar/Runtime/StatusItemPolicy.h"

namespace orvu {

WindowCloseInterceptor::WindowCloseInterceptor(QWidget* window, std::function<bool()> isTrayIconShown,
                                               std::function<void()> quit, CloseWithoutTray closeWithoutTray)
    : QObject(window),
      m_window(window),
      m_isTrayIconShown(std::move(isTrayIconShown)),
      m_quit(std::move(quit)),
      m_closeWithoutTray(closeWithoutTray) {
    if (!m_quit) m_quit = [] { QCoreApplication::quit(); };
    // One filter on the application sees both the quit request and the
    // window's close (a filter on the window as well would see it twice).
    if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
}

WindowCloseInterceptor::WindowCloseInterceptor(QWidget* window, const StatusItemPolicy& policy,
                                               std::function<void()> quit)
    : WindowCloseInterceptor(
          window, [&policy] { return policy.configuration().isInserted; }, std::move(quit)) {}

WindowCloseInterceptor::~WindowCloseInterceptor() {
    if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

bool WindowCloseInterceptor::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Quit && watched == QCoreApplication::instance()) {
        // The quit request closes the windows next; those closes must pass.
        // Should another window refuse and the quit stop, the flag is
        // cleared once the request has been handled.
        m_applicationQuitting = true;
        QMetaObject::invokeMethod(
            this, [this] { m_applicationQuitting = false; }, Qt::QueuedConnection);
        return false;
    }
    if (watched != m_window || event->type() != QEvent::Close || m_applicationQuitting) return false;
    const bool trayIconShown = m_isTrayIconShown && m_isTrayIconShown();
    if (trayIconShown) {
        event->ignore();
        m_window->hide();
        return true;
    }
    // With no way back to the window the application ends: the window closes
    // as usual first, or stays until the quit closes it.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [quit = m_quit] { quit(); }, Qt::QueuedConnection);
    if (m_closeWithoutTray == CloseWithoutTray::closeThenQuit) return false;
    event->ignore();
    return true;
}

}  // namespace orvu
