// The settings window in each language of the General pane's list, as a
// person who chose it meets it: every pane shows the chosen table's texts
// where the table has them, and no control is narrower than its text needs.
#include <gtest/gtest.h>

#include <QtWidgets/QApplication>

#include "App/Languages/WindowTextChecks.h"
#include "App/Settings/SettingsWindowHost.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Security/InMemoryKeychain.h"
#include "OrvuPersistence/ModelContainer.h"
#include "Support/SettleEvents.h"
#include "orvu_Calendar/Settings/DataMaintenance/DataMaintenanceController.h"
#include "orvu_Calendar/Settings/General/GeneralSettingsTab.h"
#include "orvu_Calendar/Settings/SettingsWindow.h"

namespace orvu::test {
namespace {

class SettingsInEachLanguage : public InEachLanguage {
protected:
    SettingsInEachLanguage() : InEachLanguage(ORVU_SOURCE_DIR) {}

    std::unique_ptr<SettingsWindow> makeWindow() {
        SettingsPaneServices services;
        services.defaults = defaults;
        services.container = [] { return std::shared_ptr<ModelContainer>(); };
        services.dataMaintenance = &maintenance;
        services.clock = std::make_shared<ManualClock>();
        services.focusSyncKeychain = std::make_shared<InMemoryKeychain>();
        return std::make_unique<SettingsWindow>(settingsEnvironment(services));
    }

    std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
    DataMaintenanceController maintenance{{std::make_shared<ManualClock>(), [] { return true; }}};
};

// Every pane, its advanced groups open: no English text the language's
// table translates, and no label or button narrower than its text.
TEST_P(SettingsInEachLanguage, EveryPaneShowsTheTablesTextsUncut) {
    for (const SettingsTab tab : SettingsTabs::allCases)
        defaults->set(QStringLiteral("settingsAdvancedExpanded.") + SettingsTabs::rawValue(tab), true);
    auto window = makeWindow();
    WindowTexts texts;
    for (const SettingsTab tab : SettingsTabs::allCases) {
        window->open(SettingsTabs::rawValue(tab));
        ASSERT_TRUE(settleEvents());
        // The language list names each language as its speakers write it,
        // in every language.
        const auto* general = settingsPane<GeneralSettingsTab>(*window, SettingsTab::general);
        const QWidget* languages = general ? general->languagePicker() : nullptr;
        texts.collect(SettingsTabs::rawValue(tab), *window, english,
                      [languages](const QWidget& widget) { return &widget == languages; });
    }
    texts.expectNone();
}

INSTANTIATE_TEST_SUITE_P(Languages, SettingsInEachLanguage, ::testing::ValuesIn(kInterfaceLanguages),
                         languageName);

}  // namespace
}  // namespace orvu::test
