#include "orvu_Calendar/Settings/SettingsPanes.h"

#include <QtCore/QPointer>

#include "OrvuSync/SyncManager.h"
#include "orvu_Calendar/Accounts/AuthenticationService.h"
#include "orvu_Calendar/Settings/Accounts/AccountsSettingsTab.h"
#include "orvu_Calendar/Settings/DataMaintenance/DataAndSyncSections.h"
#include "orvu_Calendar/Settings/Sidebar/SidebarSettingsTab.h"
#include "orvu_Calendar/Settings/Tasks/TasksSettingsTab.h"

namespace orvu {

void fillSettingsPanes(SettingsWindow::Environment& environment, const SettingsPaneServices& services) {
    if (!environment.makeSidebarPane)
        environment.makeSidebarPane = [defaults = services.defaults](QWidget* parent) -> QWidget* {
            return new SidebarSettingsTab(SidebarSettingsTab::Environment{defaults}, parent);
        };
    if (!environment.makeTasksPane)
        environment.makeTasksPane = [services](QWidget* parent) -> QWidget* {
            TasksSettingsTab::Environment tasks;
            tasks.defaults = services.defaults;
            tasks.container = services.container;
            tasks.authentication = services.authentication;
            if (services.notifications) tasks.notifications = services.notifications;
            return new TasksSettingsTab(std::move(tasks), parent);
        };
    if (!environment.makeDataAndSyncSections && services.dataMaintenance)
        environment.makeDataAndSyncSections =
            DataAndSyncSections::factory({services.dataMaintenance, services.syncManager, services.defaults,
                                          services.notifications, services.syncedSettings});

    // The General pane.

    // The Calendars pane.

    // The Notifications pane.

    // The Focus pane.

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
            accounts.requestNotificationReschedule = services.requestNotificationReschedule;
            accounts.refreshTray = services.refreshTray;
            accounts.notifications = services.notifications;
            accounts.privacyPolicy = services.privacyPolicy;
            return new AccountsSettingsTab(std::move(accounts), parent);
        };
}

}  // namespace orvu
