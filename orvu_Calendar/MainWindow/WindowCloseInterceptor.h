#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <functional>

class QWidget;

namespace orvu {

class StatusItemPolicy;

// Decides what closing the main window does. While the tray icon is shown the
// window is only hidden: it keeps its content and state and comes back when
// the application shows it again (tray, launcher, a second launch). Without a
// tray icon nothing could bring a hidden window back, so closing it quits the
// application instead of leaving it running unseen.
//
// Closes that belong to the application quitting (the quit request closes
// every window) are always let through, so a quit is never stopped here.
//
// The interceptor filters the events of `window`, a top-level widget, and is
// its child, so it lives exactly as long as the window. Main thread only.
//
//   new WindowCloseInterceptor(window, [&policy] { return policy.configuration().isInserted; });
class WindowCloseInterceptor : public QObject {
    Q_OBJECT
public:
    // What closing does without a tray icon: the window closes and then the
    // application quits, or the window stays until the quit it asks for
    // closes it (so a quit that asks the user something and is cancelled
    // leaves the window where it was).
    enum class CloseWithoutTray { closeThenQuit, quitFirst };

    // `isTrayIconShown` is asked at each close; `quit` ends the application
    // (default: QCoreApplication::quit).
    WindowCloseInterceptor(QWidget* window, std::function<bool()> isTrayIconShown,
                           std::function<void()> quit = {},
                           CloseWithoutTray closeWithoutTray = CloseWithoutTray::closeThenQuit);
    // The tray icon is shown exactly while the policy inserts the tray item.
    WindowCloseInterceptor(QWidget* window, const StatusItemPolicy& policy, std::function<void()> quit = {});
    ~WindowCloseInterceptor() override;

    QWidget* window() const { return m_window.data(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> m_window;
    std::function<bool()> m_isTrayIconShown;
    std::function<void()> m_quit;
    CloseWithoutTray m_closeWithoutTray = CloseWithoutTray::closeThenQuit;
    bool m_applicationQuitting = false;
};

}  // namespace orvu
