#pragma once

#include <QtCore/QString>
#include <array>
#include <optional>

namespace orvu {

// The settings window's tabs, in the window's order; the raw value is what
// "selectedSettingsTab" stores and what "orvu.openSettings" carries.
enum class SettingsTab { general, calendars, notifications, focus, tasks, accounts };

struct SettingsTabs {
    static constexpr std::array<SettingsTab, 6> allCases = {
        SettingsTab::general, SettingsTab::calendars, SettingsTab::notifications,
        SettingsTab::focus,   SettingsTab::tasks,     SettingsTab::accounts};

    static QString rawValue(SettingsTab tab);
    static std::optional<SettingsTab> fromRawValue(const QString& raw);
    // The tab a stored text opens: a raw value its tab, the older "sidebar"
    // General and "dataSync" Accounts, anything else General.
    static SettingsTab fromStoredValue(const QString& stored);
    // The tab's label, translated for the locale of the call.
    static QString label(SettingsTab tab);
    // The symbol name of the tab's icon.
    static QString symbolName(SettingsTab tab);
};

}  // namespace orvu
