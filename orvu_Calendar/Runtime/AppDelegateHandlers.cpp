#include "orvu_Calendar/Runtime/AppDelegateHandlers.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>

#include "OrvuCore/Preferences/NetworkMonitor.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "orvu_Calendar/Demo/DemoMode.h"

namespace orvu {

namespace {
void call(const std::function<void()>& hook) {
    if (hook) hook();
}
}  // namespace

MainWindowHandlers::MainWindowHandlers(Hooks hooks, QObject* parent)
    : QObject(parent), m_hooks(std::move(hooks)) {}

void MainWindowHandlers::install(NotificationCenter& center, UserDefaults& defaults,
                                 NetworkMonitor* network) {
    QPointer<MainWindowHandlers> self(this);
    m_tokens.push_back(center.addObserver(QString::fromLatin1(DemoMode::kEnterDemoModeNotification),
                                          [self](const Notification&) {
                                              if (self) self->handleEnterDemoMode();
                                          }));
    m_tokens.push_back(center.addObserver(QString::fromLatin1(DemoMode::kExitDemoModeNotification),
                                          [self](const Notification&) {
                                              if (self) self->handleExitDemoMode();
                                          }));
    connect(&defaults, &UserDefaults::changed, this, [this](const QString& key) {
        if (key == u"showMenuBarExtra") call(m_hooks.updateKeepAlive);
        if (key == u"orvu.onboarding.activeVersion") call(m_hooks.refreshMaintenanceSnapshot);
    });
    if (network)
        connect(network, &NetworkMonitor::isConnectedChanged, this, &MainWindowHandlers::handleNetworkChange);
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        connect(app, &QGuiApplication::applicationStateChanged, this,
                &MainWindowHandlers::handleApplicationStateChange);
    }
}

void MainWindowHandlers::reopenStore(bool installDemoAccountsWhenActive) {
    call(m_hooks.clearLegacyDemoMarker);
    if (installDemoAccountsWhenActive && m_hooks.isDemoModeActive && m_hooks.isDemoModeActive()) {
        call(m_hooks.installDemoAccounts);
    } else {
        call(m_hooks.removeDemoAccounts);
    }
    call(m_hooks.refreshMaintenanceSnapshot);
    // After the current event, like a new task on the main thread.
    QPointer<MainWindowHandlers> self(this);
    QTimer::singleShot(0, this, [self] {
        if (self) call(self->m_hooks.resetAndRestartBootstrap);
    });
}

void MainWindowHandlers::handleEnterDemoMode() {
    reopenStore(true);
}

void MainWindowHandlers::handleExitDemoMode() {
    reopenStore(false);
}

void MainWindowHandlers::handleNetworkChange(bool connected) {
    call(m_hooks.refreshMaintenanceSnapshot);
    if (connected) call(m_hooks.catchUpPushRegistrations);
}

void MainWindowHandlers::handleApplicationStateChange(Qt::ApplicationState state) {
    if (state != Qt::ApplicationHidden && state != Qt::ApplicationSuspended) return;
    if (m_hooks.isDemoModeActive && m_hooks.isDemoModeActive()) return;
    if (m_hooks.isQuietLaunch && m_hooks.isQuietLaunch()) return;
    call(m_hooks.exportWidgetData);
}

}  // namespace orvu
