#include "orvu_Calendar/Settings/SettingsPanes.h"

#include "orvu_Calendar/Settings/DataMaintenance/DataAndSyncSections.h"
#include "orvu_Calendar/Settings/General/GeneralSettingsTab.h"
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

    // The Notifications pane.

    // The Focus pane.

    // The Accounts pane.
}

}  // namespace orvu
