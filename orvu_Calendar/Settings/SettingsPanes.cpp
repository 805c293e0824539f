#include "orvu_Calendar/Settings/SettingsPanes.h"

#include "orvu_Calendar/Settings/Calendars/CalendarsSettingsTab.h"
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
    if (!environment.makeCalendarsPane)
        environment.makeCalendarsPane = [services](QWidget* parent) -> QWidget* {
            CalendarsSettingsTab::Environment calendars;
            calendars.defaults = services.defaults;
            calendars.container = services.container;
            calendars.authentication = services.authentication;
            if (services.notifications) calendars.notifications = services.notifications;
            calendars.syncManager = services.syncManager;
            calendars.refreshMenuBar = services.refreshMenuBar;
            calendars.requestReschedule = services.requestReschedule;
            calendars.exportAppearance = services.exportAppearance;
            return new CalendarsSettingsTab(std::move(calendars), services.clock, parent);
        };

    // The Notifications pane.

    // The Focus pane.

    // The Accounts pane.
}

}  // namespace orvu
