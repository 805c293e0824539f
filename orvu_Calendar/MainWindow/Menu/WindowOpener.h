#pragma once

#include <QtCore/QString>
#include <functional>
#include <memory>
#include <optional>

#include "orvu_Calendar/Settings/SettingsTab.h"

namespace orvu {

// Opens the application's windows by name for code that has no window of
// its own at hand (the main menu, the tray panel, the right sidebar): "main"
// raises the main window, "about" shows the About window, and openSettings()
// opens the settings window, on a tab when one is given and else on the tab
// it showed last. A window whose opener is absent does not open.
// Main thread only.
class WindowOpener {
public:
    static constexpr const char* kMainWindowID = "main";
    static constexpr const char* kAboutWindowID = "about";

    struct Environment {
        // AppDelegate::bringMainWindowToFront().
        std::function<void()> bringMainWindowToFront;
        std::function<void()> openAbout;
        // Opens the settings window on a tab's raw value (empty: the tab it
        // showed last).
        std::function<void(const QString& tab)> openSettingsWindow;
    };

    explicit WindowOpener(Environment environment);

    // "main" or "about"; any other name opens nothing and returns false.
    bool open(const QString& id) const;
    void openSettings(std::optional<SettingsTab> tab = std::nullopt) const;

private:
    Environment m_env;
};

}  // namespace orvu
