/*
 * Turns a window name or a settings tab into a call to a function supplied at construction, and
 * keeps no window state.
 */
#include "orvu_Calendar/MainWindow/Menu/WindowOpener.h"

#include <utility>


namespace orvu {

WindowOpener::WindowOpener(Environment environment) : m_env(std::move(environment)) {}

bool WindowOpener::open(const QString& id) const {
    // The last branch is a temporary, so the expression yields a copy, which the reference keeps
    // alive until open() returns.
    const auto& opener = id == QLatin1String(kMainWindowID)    ? m_env.bringMainWindowToFront
                         : id == QLatin1String(kAboutWindowID) ? m_env.openAbout
                                                               : std::function<void()>();
    if (!opener) return false;
    opener();
    return true;
}

void WindowOpener::openSettings(std::optional<SettingsTab> tab) const {
    if (m_env.openSettingsWindow) m_env.openSettingsWindow(tab ? SettingsTabs::rawValue(*tab) : QString());
}

}  // namespace orvu
