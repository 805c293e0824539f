#include "orvu_Calendar/Settings/SettingsPanes.h"

#include <QtCore/QPointer>

#include "OrvuSync/SyncManager.h"
#include "orvu_Calendar/Accounts/AuthenticationService.h"
#include "orvu_Calendar/AppServices/SystemFocus/SystemFocusSwitch.h"
#include "orvu_Calendar/Focus/FocusSyncRunner.h"
#include "orvu_Calendar/Focus/Pomodoro/PomodoroService.h"
#include "orvu_Calendar/Settings/Accounts/AccountsSettingsTab.h"
#include "orvu_Calendar/Settings/Calendars/CalendarsSettingsTab.h"
#include "orvu_Calendar/Settings/DataMaintenance/DataAndSyncSections.h"
#include "orvu_Calendar/Settings/Focus/FocusSettingsTab.h"
#include "orvu_Calendar/Settings/General/GeneralSettingsTab.h"
#include "orvu_Calendar/Settings/Notifications/NotificationsSettingsTab.h"
#include "orvu_Calendar/Settings/Sidebar/SidebarSettingsTab.h"
#include "orvu_Calendar/Settings/Tasks/TasksSettingsTab.h"

namespace orvu {

namespace {

SettingsAccountRowSources accountRowSources(const SettingsPaneServices& services) {
    SettingsAccountRowSources sources;
    sources.defaults = services.defaults;
    sources.container = services.container;
    sources.authentication = services.authentication;
    if (services.notifications) sources.notifications = services.notifications;
    sources.clock = services.clock;
    return sources;
}

}  // namespace

void fillSettingsPanes(SettingsWindow::Environment& environment, const SettingsPaneServices& services) {
    if (!environment.makeSidebarPane)
        environment.makeSidebarPane = [defaults = services.defaults](QWidget* parent) -> QWidget* {
            return new SidebarSettingsTab(SidebarSettingsTab::Environment{defaults}, parent);
        };
    if (!environment.makeTasksPane)
        environment.makeTasksPane = [services](QWidget* parent) -> QWidget* {
            return new TasksSettingsTab(accountRowSources(services), parent);
        };
    if (!environment.makeDataAndSyncSections && services.dataMaintenance)
        environment.makeDataAndSyncSections = [services](QWidget* parent) -> QWidget* {
            return new DataAndSyncSections(
                {services.dataMaintenance, services.syncManager, services.defaults, services.notifications,
                 services.syncedSettings ? services.syncedSettings() : nullptr},
                parent);
        };

    // The General pane.
    if (!environment.makeGeneralPane)
        environment.makeGeneralPane = [services, makeSidebarPane = environment.makeSidebarPane,
                                       systemIsDark = environment.systemIsDark](QWidget* parent) -> QWidget* {
            GeneralSettingsTab::Environment general;
            general.defaults = services.defaults;
            general.notifications = services.notifications;
            general.systemIsDark = systemIsDark;
            general.clock = services.clock;
            general.exportAppearance = services.exportAppearance;
            general.refreshMenuBar = services.refreshMenuBar;
            general.autostartEnabled = services.autostartEnabled;
            general.setAutostartEnabled = services.setAutostartEnabled;
            general.consents = services.consents;
            general.crashReportsAvailable = services.crashReportsAvailable;
            general.usageCountsAvailable = services.usageCountsAvailable;
            general.privacyPolicy = services.privacyPolicy;
            general.makeSidebarPane = makeSidebarPane;
            return new GeneralSettingsTab(std::move(general), parent);
        };

    // The Calendars pane.
    if (!environment.makeCalendarsPane)
        environment.makeCalendarsPane = [services](QWidget* parent) -> QWidget* {
            CalendarsSettingsTab::Environment calendars{accountRowSources(services)};
            calendars.syncManager = services.syncManager;
            calendars.refreshMenuBar = services.refreshMenuBar;
            calendars.requestReschedule = services.requestReschedule;
            calendars.exportAppearance = services.exportAppearance;
            return new CalendarsSettingsTab(std::move(calendars), services.clock, parent);
        };

    // The Notifications pane.
    if (!environment.makeNotificationsPane)
        environment.makeNotificationsPane = [services](QWidget* parent) -> QWidget* {
            NotificationsSettingsTab::Environment notifications;
            notifications.defaults = services.defaults;
            notifications.clock = services.clock;
            notifications.service = services.notificationService;
            notifications.hasNotificationServer = services.hasNotificationServer;
            return new NotificationsSettingsTab(std::move(notifications), parent);
        };

    // The Focus pane.
    if (!environment.makeFocusPane)
        environment.makeFocusPane = [services](QWidget* parent) -> QWidget* {
            FocusSettingsTab::Environment focus;
            focus.defaults = services.defaults;
            focus.pomodoro = services.pomodoro;
            focus.focusLog = services.focusLog;
            focus.requestWidgetExport = services.requestFocusWidgetExport;
            focus.focusSync = services.focusSync;
            focus.keychain = services.focusSyncKeychain;
            focus.systemFocus = services.systemFocus;
            focus.hooksFolder = services.focusHooksFolder;
            focus.openUrl = services.openFocusHooksFolder;
            focus.isRaycastInstalled = services.isRaycastInstalled;
            return new FocusSettingsTab(std::move(focus), parent);
        };

    // The Accounts pane.
    if (!environment.makeAccountsPane)
        environment.makeAccountsPane =
            [services, sections = environment.makeDataAndSyncSections](QWidget* parent) -> QWidget* {
            AccountsSettingsTab::Environment accounts;
            accounts.defaults = services.defaults;
            accounts.makeDataAndSyncSections = sections;
            accounts.authentication = services.authentication;
            if (services.authentication) {
                accounts.zoomClientID = services.authentication->clientSettings().zoomClientID;
                accounts.microsoftClientID = services.authentication->clientSettings().microsoftClientID;
            }
            accounts.repository = services.accountsRepository;
            if (!accounts.repository && services.syncManager)
                accounts.repository = [manager = QPointer<SyncManager>(services.syncManager)] {
                    return manager ? manager->repository() : nullptr;
                };
            accounts.forgetRooms = services.forgetAccountRooms;
            if (services.requestReschedule)
                accounts.requestNotificationReschedule = [reschedule = services.requestReschedule] {
                    reschedule(true);
                };
            accounts.refreshTray = services.refreshMenuBar;
            accounts.notifications = services.notifications;
            accounts.privacyPolicy = services.privacyPolicy;
            accounts.clientEnvironment = services.clientEnvironment;
            return new AccountsSettingsTab(std::move(accounts), parent);
        };
}

}  // namespace orvu
