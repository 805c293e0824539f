#pragma once

#include <QtCore/QString>
#include <functional>
#include <memory>
#include <optional>

#include "orvu_Calendar/Settings/SettingsTab.h"

namespace orvu {

class UserDefaults;

// Opens the application's windows by name for code that has no window of
// its own at hand (the main menu, the tray panel, the right sidebar): "main"
// raises the main window, "about" shows the About box, and openSettings()
// opens the settings window, on a tab when one is given. A window whose
// opener is absent does not open; openSettings() still stores the tab.
// Main thread only.
class WindowOpener {
public:
    static constexpr const char* kSelectedSettingsTabKey = "selectedSettingsTab";
    static constexpr const char* kMainWindowID = "main";
    static constexpr const char* kAboutWindowID = "about";

    struct Environment {
        std::shared_ptr<UserDefaults> defaults;
        // AppDelegate::bringMainWindowToFront().
        std::function<void()> bringMainWindowToFront;
        std::function<void()> openAbout;
        // Opens the settings window without changing its tab.
        std::function<void()> openSettingsWindow;
    };

    explicit WindowOpener(Environment environment);

    // "main" or "about"; any other name opens nothing and returns false.
    bool open(const QString& id) const;
    void openSettings(std::optional<SettingsTab> tab = std::nullopt) const;

private:
    Environment m_env;
};

}  // namespace orvu
