#pragma once

#include <QtCore/QString>
#include <QtCore/QUrl>
#include <functional>
#include <memory>

#include "orvu_Calendar/Settings/SettingsWindow.h"

namespace orvu {

class AuthenticationService;
class DataMaintenanceController;
class FocusSyncRunner;
class FocusSessionLog;
class Keychain;
class ModelContainer;
class NotificationCenter;
class PomodoroService;
class SyncedSettings;
class SyncManager;
class SystemFocusSwitch;
class UserDefaults;

// What the panes other parts build work over.
struct SettingsPaneServices {
    std::shared_ptr<UserDefaults> defaults;
    // The store now open; null while none is.
    std::function<std::shared_ptr<ModelContainer>()> container;
    std::shared_ptr<AuthenticationService> authentication;
    NotificationCenter* notifications = nullptr;
    DataMaintenanceController* dataMaintenance = nullptr;  // absent: no data-and-sync sections
    SyncManager* syncManager = nullptr;
    SyncedSettings* syncedSettings = nullptr;

    // What the General pane works over.

    // What the Calendars pane works over.

    // What the Notifications pane works over.
    // Reschedules and clears the badge (absent: the pane only stores).
    std::shared_ptr<class NotificationService> notificationService;
    // Whether a notification server answers now (absent: not known).
    std::function<bool()> hasNotificationServer;
    // The cleared-badge note's two seconds (absent: the system clock).
    std::shared_ptr<class Clock> notificationsClock;

    // What the Focus pane works over.
    PomodoroService* pomodoro = nullptr;
    FocusSessionLog* focusLog = nullptr;
    // One focus widget export after each goal change.
    std::function<void()> requestFocusWidgetExport;
    // The running focus sync, which follows a change of its folder at once
    // (its sync is null until the store is open).
    FocusSyncRunner* focusSync = nullptr;
    std::shared_ptr<Keychain> focusSyncKeychain;  // absent: no focus sync section
    SystemFocusSwitch* systemFocus = nullptr;
    // Empty: the standard hooks folder.
    QString focusHooksFolder;
    std::function<bool(const QUrl&)> openFocusHooksFolder;  // absent: the desktop's handler
    std::function<bool()> isRaycastInstalled;               // absent: RaycastFocusBridge's check

    // What the Accounts pane works over.
};

// Fills the pane factories `environment` leaves empty with the application's
// panes over `services`.
void fillSettingsPanes(SettingsWindow::Environment& environment, const SettingsPaneServices& services);

}  // namespace orvu
