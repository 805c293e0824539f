#pragma once

#include <QtCore/QUrl>
#include <functional>
#include <memory>

#include "orvu_Calendar/Settings/SettingsWindow.h"

namespace orvu {

class AuthenticationService;
class Clock;
class ConsentWriters;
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
    std::shared_ptr<Clock> clock;  // today's icon previews
    // Rewrites the widgets' appearance file (absent: the appearance keys
    // reach it through the exporter's own watch of them).
    std::function<void()> exportAppearance;
    std::function<void()> refreshMenuBar;  // the tray reads its settings again
    // "Run in the background at login" (absent: the row is hidden).
    std::function<bool()> autostartEnabled;
    std::function<bool(bool)> setAutostartEnabled;
    ConsentWriters* consents = nullptr;  // absent: no consent rows
    // Whether this build has a crash-reporting or an analytics client.
    bool crashReportsAvailable = false;
    bool usageCountsAvailable = false;
    QUrl privacyPolicy;

    // What the Calendars pane works over.

    // What the Notifications pane works over.

    // What the Focus pane works over.

    // What the Accounts pane works over.
};

// Fills the pane factories `environment` leaves empty with the application's
// panes over `services`.
void fillSettingsPanes(SettingsWindow::Environment& environment, const SettingsPaneServices& services);

}  // namespace orvu
