/*
 * Maps each SettingsTab to its stored text, label and symbol name, and stored text back to a tab,
 * all through one constant table.
 */
#include "orvu_Calendar/Settings/SettingsTab.h"

#include <QtCore/QCoreApplication>

namespace orvu {

namespace {

struct TabNames {
    SettingsTab tab;
    const char* raw;
    const char* label;
    const char* symbol;
};

// QT_TRANSLATE_NOOP only marks a label for translation; label() looks it up at each call, so its
// context must stay "Settings" in both places.
constexpr std::array<TabNames, 6> kTabNames = {{
    {SettingsTab::general, "general", QT_TRANSLATE_NOOP("Settings", "General"), "gear"},
    {SettingsTab::calendars, "calendars", QT_TRANSLATE_NOOP("Settings", "Calendars"), "calendar"},
    {SettingsTab::notifications, "notifications", QT_TRANSLATE_NOOP("Settings", "Notifications"),
     "bell.circle.fill"},
    {SettingsTab::focus, "focus", QT_TRANSLATE_NOOP("Settings", "Focus"), "moon.fill"},
    {SettingsTab::tasks, "tasks", QT_TRANSLATE_NOOP("Settings", "Tasks"), "checklist"},
    {SettingsTab::accounts, "accounts", QT_TRANSLATE_NOOP("Settings", "Accounts"), "at.circle.fill"},
}};

const TabNames& namesOf(SettingsTab tab) {
    for (const TabNames& names : kTabNames)
        if (names.tab == tab) return names;
    // Reached only by a value without a row, which then takes the names of the first one, General.
    return kTabNames.front();
}

}  // namespace

QString SettingsTabs::rawValue(SettingsTab tab) {
    return QString::fromLatin1(namesOf(tab).raw);
}

std::optional<SettingsTab> SettingsTabs::fromRawValue(const QString& raw) {
    // The comparison is exact and respects case: "tasks" matches, "Tasks" gives nullopt.
    for (const TabNames& names : kTabNames)
        if (raw == QLatin1String(names.raw)) return names.tab;
    return std::nullopt;
}

SettingsTab SettingsTabs::fromStoredValue(const QString& stored) {
    // The older names have no row in the table, so without these checks "dataSync" would fall
    // through to General.
    if (stored == QLatin1String("sidebar")) return SettingsTab::general;
    if (stored == QLatin1String("dataSync")) return SettingsTab::accounts;
    return fromRawValue(stored).value_or(SettingsTab::general);
}

QString SettingsTabs::label(SettingsTab tab) {
    return QCoreApplication::translate("Settings", namesOf(tab).label);
}

QString SettingsTabs::symbolName(SettingsTab tab) {
    return QString::fromLatin1(namesOf(tab).symbol);
}

}  // namespace orvu
