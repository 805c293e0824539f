#pragma once

#include <QtWidgets/QApplication>
#include <memory>
#include <utility>

#include "orvu_Calendar/Settings/SettingsPanes.h"
#include "orvu_Calendar/Settings/SettingsTab.h"
#include "orvu_Calendar/Settings/SettingsWindow.h"

namespace orvu::test {

// A settings window's environment as the application fills it: the panes
// `environment` builds itself kept, the others over `services`; the
// defaults are the services' where `environment` has none, and the desktop
// is light where it does not say.
inline SettingsWindow::Environment settingsEnvironment(const SettingsPaneServices& services,
                                                       SettingsWindow::Environment environment = {}) {
    if (!environment.defaults) environment.defaults = services.defaults;
    if (!environment.systemIsDark) environment.systemIsDark = [] { return false; };
    fillSettingsPanes(environment, services);
    return environment;
}

// A settings window over `services` (and what `environment` builds itself),
// open on `tab` once the events its opening posted are handled.
inline std::unique_ptr<SettingsWindow> openSettingsWindow(const SettingsPaneServices& services,
                                                          SettingsTab tab,
                                                          SettingsWindow::Environment environment = {}) {
    auto window = std::make_unique<SettingsWindow>(settingsEnvironment(services, std::move(environment)));
    window->open(SettingsTabs::rawValue(tab));
    QApplication::processEvents();
    return window;
}

// The pane of `tab` as the class it is built as (null: not built yet, or
// another class).
template <class Pane>
Pane* settingsPane(const SettingsWindow& window, SettingsTab tab) {
    return qobject_cast<Pane*>(window.pane(tab));
}

}  // namespace orvu::test
