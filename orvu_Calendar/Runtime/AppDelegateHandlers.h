#pragma once

#include <QtCore/QObject>
#include <functional>
#include <memory>
#include <vector>

#include "OrvuFoundation/Defaults/NotificationCenter.h"

namespace orvu {

class NetworkMonitor;
class UserDefaults;

// The small handlers that keep the application in step with what happens
// while it runs: demo mode entered or left, the tray and onboarding
// preferences, the network coming back and the application going to the
// background. Each calls services of their own issues through a hook; an
// empty hook does nothing. Value observers react to later changes only,
// never to the value at installation. Main thread only.
class MainWindowHandlers : public QObject {
    Q_OBJECT

public:
    struct Hooks {
        std::function<void()> clearLegacyDemoMarker;
        std::function<bool()> isDemoModeActive;
        std::function<void()> installDemoAccounts;
        std::function<void()> removeDemoAccounts;
        std::function<void()> refreshMaintenanceSnapshot;
        // Opens the store again (demo or the user's data), after the current start-up.
        std::function<void()> resetAndRestartBootstrap;
        // Sends pending device unregistrations, then the registration update when push is enabled.
        std::function<void()> catchUpPushRegistrations;
        std::function<bool()> isQuietLaunch;
        // Writes the widget files from the ready container.
        std::function<void()> exportWidgetData;
        std::function<void()> updateKeepAlive;
    };

    explicit MainWindowHandlers(Hooks hooks, QObject* parent = nullptr);

    // Observes "orvu.enterDemoMode" and "orvu.exitDemoMode" on `center`,
    // "showMenuBarExtra" and "orvu.onboarding.activeVersion" in `defaults`,
    // reachability on `network` (may be null) and the application's state.
    // Call once; the observers live as long as this object.
    void install(NotificationCenter& center, UserDefaults& defaults, NetworkMonitor* network);

    void handleEnterDemoMode();
    void handleExitDemoMode();
    void handleNetworkChange(bool connected);
    void handleApplicationStateChange(Qt::ApplicationState state);

private:
    void reopenStore(bool installDemoAccountsWhenActive);

    Hooks m_hooks;
    std::vector<NotificationCenter::Token> m_tokens;
};

}  // namespace orvu
