#pragma once

#include <functional>
#include <memory>

#include "orvu_Calendar/Settings/SettingsForm.h"

namespace orvu {

class SettingsAdvanced;
class UserDefaults;

// The settings window's Accounts pane. Its collapsible "Advanced" group
// ("settingsAdvancedExpanded.accounts", closed by default) holds the data and
// sync sections. Main thread only.
class AccountsSettingsTab : public SettingsForm {
    Q_OBJECT
public:
    static constexpr const char* kAdvancedPane = "accounts";

    struct Environment {
        std::shared_ptr<UserDefaults> defaults;
        // The data and sync sections (absent: the group is empty).
        std::function<QWidget*(QWidget* parent)> makeDataAndSyncSections;
    };

    explicit AccountsSettingsTab(Environment environment, QWidget* parent = nullptr);

    SettingsAdvanced* advanced() const { return m_advanced; }

private:
    SettingsAdvanced* m_advanced = nullptr;
};

}  // namespace orvu
