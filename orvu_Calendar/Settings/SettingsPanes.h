#pragma once

#include <QtCore/QString>
#include <QtCore/QUrl>
#include <functional>
#include <memory>

#include "orvu_Calendar/Settings/SettingsWindow.h"

namespace orvu {

class AuthenticationService;
class CalendarRepository;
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

    // What the Focus pane works over.

    // What the Accounts pane works over.
    // The repository a removal deletes an account's data through (absent:
    // the sync manager's).
    std::function<std::shared_ptr<CalendarRepository>()> accountsRepository;
    // After an account's data is gone: its rooms are forgotten, the
    // notifications planned again and the tray refreshed.
    std::function<void(const QString& account)> forgetAccountRooms;
    std::function<void()> requestNotificationReschedule;
    std::function<void()> refreshTray;
    // The privacy policy the deletion's success alert offers (https only).
    QUrl privacyPolicy;
};

// Fills the pane factories `environment` leaves empty with the application's
// panes over `services`.
void fillSettingsPanes(SettingsWindow::Environment& environment, const SettingsPaneServices& services);

}  // namespace orvu
