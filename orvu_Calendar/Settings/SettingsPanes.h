#pragma once

#include <functional>
#include <memory>

#include "orvu_Calendar/Settings/SettingsWindow.h"

namespace orvu {

class AuthenticationService;
class DataMaintenanceController;
class ModelContainer;
class NotificationCenter;
class SyncedSettings;
class SyncManager;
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

    // What the Accounts pane works over.
};

// Fills the pane factories `environment` leaves empty with the application's
// panes over `services`.
void fillSettingsPanes(SettingsWindow::Environment& environment, const SettingsPaneServices& services);

}  // namespace orvu
