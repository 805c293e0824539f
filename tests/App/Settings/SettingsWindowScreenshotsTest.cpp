// The settings window for a person to look at: every tab, the General pane's
// right-sidebar sheet and the Accounts pane's open Advanced group, light and
// dark, at scales 1 and 2. With ORVU_SCREENSHOT_DIR set the PNGs land in its
// settings-shell/ folder, named "window-<what>-<light|dark>@<scale>x.png":
//   ORVU_SCREENSHOT_DIR=docs/screenshots build/ci/tests/orvu_settings_tests
//   --gtest_filter='SettingsWindowScreenshots*'
#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>

#include "App/Settings/DataMaintenance/ScriptedMaintenanceEngine.h"
#include "App/Settings/SettingsWindowHost.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuUI/Typography/AppFontRegistry.h"
#include "Support/Screenshots.h"
#include "orvu_Calendar/Settings/Accounts/AccountsSettingsTab.h"
#include "orvu_Calendar/Settings/DataMaintenance/DataMaintenanceController.h"
#include "orvu_Calendar/Settings/General/GeneralSettingsTab.h"
#include "orvu_Calendar/Settings/SettingsPanes.h"
#include "orvu_Calendar/Settings/SettingsWindow.h"

namespace orvu {
namespace {

// The window's environment as the application builds it, its panes over an
// idle data-maintenance controller with an engine and an account, and no
// open store.
SettingsWindow::Environment screenshotEnvironment(std::shared_ptr<UserDefaults> defaults,
                                                  DataMaintenanceController& maintenance) {
    SettingsPaneServices services;
    services.defaults = std::move(defaults);
    services.container = [] { return std::shared_ptr<ModelContainer>(); };
    services.dataMaintenance = &maintenance;
    // A fixed day, so the icon previews show the same date on every run.
    services.clock = std::make_shared<ManualClock>();
    return test::settingsEnvironment(services);
}

class SettingsWindowScreenshots : public ::testing::Test {
protected:
    void SetUp() override { AppFontRegistry::shared().registerBundledFonts(); }

    static QString schemeName(const char* mode) {
        return QString::fromLatin1(mode) == QLatin1String("Dark") ? QStringLiteral("dark")
                                                                  : QStringLiteral("light");
    }

    void save(QWidget& widget, const QString& name) {
        QApplication::processEvents();
        const QString failed = test::saveAtScales(widget, folder, name);
        EXPECT_TRUE(failed.isEmpty()) << failed.toStdString();
    }

    QTemporaryDir temporary;
    const QString folder = test::screenshotFolder(temporary, QStringLiteral("settings-shell"));
};

TEST_F(SettingsWindowScreenshots, EveryTabTheSidebarSheetAndTheOpenAdvancedGroup) {
    for (const char* mode : {"Light", "Dark"}) {
        auto defaults = UserDefaults::inMemory();
        defaults->set(QStringLiteral("appearanceMode"), QString::fromLatin1(mode));
        auto engine = std::make_shared<test::ScriptedMaintenanceEngine>();
        DataMaintenanceController maintenance({std::make_shared<ManualClock>(), [] { return true; }});
        maintenance.setService(engine);
        maintenance.setIsBootstrapReady(true);
        maintenance.setHasAccountsSnapshot(true);
        SettingsWindow window(screenshotEnvironment(defaults, maintenance));
        for (const SettingsTab tab : SettingsTabs::allCases) {
            window.open(SettingsTabs::rawValue(tab));
            save(window, QStringLiteral("window-%1-%2").arg(SettingsTabs::rawValue(tab), schemeName(mode)));
        }

        window.open(QStringLiteral("accounts"));
        auto* accounts = test::settingsPane<AccountsSettingsTab>(window, SettingsTab::accounts);
        ASSERT_NE(accounts, nullptr);
        defaults->set(QStringLiteral("settingsAdvancedExpanded.accounts"), true);
        save(window, QStringLiteral("window-accounts-advanced-%1").arg(schemeName(mode)));

        window.open(QStringLiteral("general"));
        auto* general = test::settingsPane<GeneralSettingsTab>(window, SettingsTab::general);
        ASSERT_NE(general, nullptr);
        general->showSidebarSheet();
        ASSERT_NE(general->sidebarSheet(), nullptr);
        save(*general->sidebarSheet(), QStringLiteral("window-sidebar-sheet-%1").arg(schemeName(mode)));
        general->sidebarSheet()->reject();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace
}  // namespace orvu
