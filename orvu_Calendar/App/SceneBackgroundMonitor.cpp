#include "orvu_Calendar/App/SceneBackgroundMonitor.h"

#include <QtCore/QEvent>
#include <QtGui/QGuiApplication>
#include <QtGui/QWindow>
#include <QtWidgets/QWidget>

namespace orvu {

namespace {

// A window the user works in: a plain window or a dialog, not a popup, a
// tool tip or the tray's panel.
bool isSceneWindow(const QWindow& window) {
    const Qt::WindowType type = window.type();
    return type == Qt::Window || type == Qt::Dialog || type == Qt::Sheet;
}

bool applicationShown() {
    const Qt::ApplicationState state = QGuiApplication::applicationState();
    return state != Qt::ApplicationHidden && state != Qt::ApplicationSuspended;
}

}  // namespace

SceneBackgroundMonitor::SceneBackgroundMonitor(QObject* parent) : QObject(parent) {
    m_onScreen = !noWindowOnScreen();
    if (auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        application->installEventFilter(this);
        connect(application, &QGuiApplication::applicationStateChanged, this, [this] { judgeSoon(); });
    }
}

SceneBackgroundMonitor::~SceneBackgroundMonitor() {
    if (QCoreApplication* application = QCoreApplication::instance()) application->removeEventFilter(this);
}

bool SceneBackgroundMonitor::noWindowOnScreen() {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()) || !applicationShown()) return true;
    for (const QWindow* window : QGuiApplication::topLevelWindows()) {
        if (!isSceneWindow(*window) || !window->isVisible()) continue;
        if (window->visibility() != QWindow::Minimized && window->visibility() != QWindow::Hidden)
            return false;
    }
    return true;
}

bool SceneBackgroundMonitor::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::Close:
        case QEvent::WindowStateChange:
            // A window's own events, and a top-level widget's (a minimised
            // widget tells its state change to itself).
            if (watched->isWindowType() ||
                (watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()))
                judgeSoon();
            break;
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}

void SceneBackgroundMonitor::judgeSoon() {
    if (m_judgeQueued) return;
    m_judgeQueued = true;
    QMetaObject::invokeMethod(this, &SceneBackgroundMonitor::judge, Qt::QueuedConnection);
}

void SceneBackgroundMonitor::judge() {
    m_judgeQueued = false;
    const bool onScreen = !noWindowOnScreen();
    if (onScreen == m_onScreen) return;
    m_onScreen = onScreen;
    if (!onScreen) Q_EMIT movedToBackground();
}

}  // namespace orvu
