#include "orvu_Calendar/MainWindow/Menu/WindowOpener.h"

#include <array>
#include <utility>

#include "OrvuFoundation/Defaults/UserDefaults.h"

namespace orvu {

namespace {

constexpr std::array<std::pair<SettingsTab, const char*>, 6> kTabNames = {{
    {SettingsTab::general, "general"},
    {SettingsTab::calendars, "calendars"},
    {SettingsTab::notifications, "notifications"},
    {SettingsTab::focus, "focus"},
    {SettingsTab::tasks, "tasks"},
    {SettingsTab::accounts, "accounts"},
}};

}  // namespace

QString SettingsTabs::rawValue(SettingsTab tab) {
    for (const auto& [value, name] : kTabNames)
        if (value == tab) return QString::fromLatin1(name);
    return QStringLiteral("general");
}

std::optional<SettingsTab> SettingsTabs::fromRawValue(const QString& raw) {
    for (const auto& [value, name] : kTabNames)
        if (raw == QLatin1String(name)) return value;
    return std::nullopt;
}

WindowOpener::WindowOpener(Environment environment) : m_env(std::move(environment)) {}

bool WindowOpener::open(const QString& id) const {
    const auto& opener = id == QLatin1String(kMainWindowID)    ? m_env.bringMainWindowToFront
                         : id == QLatin1String(kAboutWindowID) ? m_env.openAbout
                                                               : std::function<void()>();
    if (!opener) return false;
    opener();
    return true;
}

void WindowOpener::openSettings(std::optional<SettingsTab> tab) const {
    if (tab && m_env.defaults)
        m_env.defaults->set(QString::fromLatin1(kSelectedSettingsTabKey), SettingsTabs::rawValue(*tab));
    if (m_env.openSettingsWindow) m_env.openSettingsWindow();
}

}  // namespace orvu
