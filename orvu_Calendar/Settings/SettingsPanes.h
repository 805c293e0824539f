#pragma once

#include <QtCore/QProcessEnvironment>
#include <QtCore/QString>
#include <QtCore/QUrl>
#include <functional>
#include <memory>

#include "orvu_Calendar/Settings/SettingsWindow.h"

namespace orvu {

class AuthenticationService;
class CalendarRepository;
class Clock;
class ConsentWriters;
class DataMaintenanceController;
class FocusSyncRunner;
class FocusSessionLog;
class Keychain;
class ModelContainer;
class NotificationCenter;
class NotificationService;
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
    // The settings shared with the user's other computers, as the pane is
    // built (null, or absent: none is running, and no rows show).
    std::function<SyncedSettings*()> syncedSettings;
    // Today's icon previews, the zone rows' times, the cleared-badge note's
    // two seconds (absent: the system clock).
    std::shared_ptr<Clock> clock;
    // The tray reads its settings again (absent: skipped).
    std::function<void()> refreshMenuBar;
    // Rewrites the widgets' appearance file (absent: the appearance keys
    // reach it through the exporter's own watch of them).
    std::function<void()> exportAppearance;

    // What the General pane works over.
    // "Run in the background at login" (absent: the row is hidden).
    std::function<bool()> autostartEnabled;
    std::function<bool(bool)> setAutostartEnabled;
    ConsentWriters* consents = nullptr;  // absent: no consent rows
    // Whether this build has a crash-reporting or an analytics client.
    bool crashReportsAvailable = false;
    bool usageCountsAvailable = false;
    QUrl privacyPolicy;

    // What the Calendars pane works over.
    // The reschedule its switches ask for (absent: skipped).
    std::function<void(bool reconcileInvitations)> requestReschedule;

    // What the Notifications pane works over.
    // Reschedules and clears the badge (absent: the pane only stores).
    std::shared_ptr<NotificationService> notificationService;
    // Whether a notification server answers now (absent: not known).
    std::function<bool()> hasNotificationServer;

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
    // The repository a removal deletes an account's data through (absent:
    // the sync manager's).
    std::function<std::shared_ptr<CalendarRepository>()> accountsRepository;
    // After an account's data is gone its rooms are forgotten; then the pane
    // asks for a reschedule with invitations (requestReschedule), refreshes
    // the tray (refreshMenuBar), and its success alert offers privacyPolicy
    // (https only).
    std::function<void(const QString& account)> forgetAccountRooms;
    // Where a Google client of the user's own is kept (the process's
    // environment in the application).
    QProcessEnvironment clientEnvironment = QProcessEnvironment::systemEnvironment();
};

// Fills the pane factories `environment` leaves empty with the application's
// panes over `services`.
void fillSettingsPanes(SettingsWindow::Environment& environment, const SettingsPaneServices& services);

}  // namespace orvu
