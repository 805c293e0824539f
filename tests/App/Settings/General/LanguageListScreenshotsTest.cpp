// The General pane's language list as it opens in the settings window, over
// the tables this build makes and its measure of them, light and dark, at
// scales 1 and 2:
//   scripts/screenshots 'LanguageListScreenshots*'   (docs/screenshots/languages/)
#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QComboBox>

#include "App/Settings/General/CoveringTranslations.h"
#include "App/Settings/SettingsWindowHost.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuUI/Typography/AppFontRegistry.h"
#include "Support/Screenshots.h"
#include "Support/WindowWaits.h"
#include "orvu_Calendar/Settings/General/GeneralSettingsTab.h"
#include "orvu_Calendar/Settings/SettingsPanes.h"
#include "orvu_Calendar/Settings/SettingsWindow.h"

namespace orvu::test {
namespace {

TEST(LanguageListScreenshots, TheListAsItOpensInTheSettingsWindow) {
    AppFontRegistry::shared().registerBundledFonts();
    QTemporaryDir temporary;
    const QString shots = screenshotFolder(temporary, QStringLiteral("languages"));
    for (const char* mode : {"Light", "Dark"}) {
        auto defaults = UserDefaults::inMemory();
        defaults->set(QStringLiteral("appearanceMode"), QString::fromLatin1(mode));
        defaults->set(QStringLiteral("settingsAdvancedExpanded.general"), true);
        SettingsWindow::Environment environment;
        // The pane the window makes, over the tables beside this test program.
        environment.makeGeneralPane = [defaults](QWidget* parent) -> QWidget* {
            GeneralSettingsTab::Environment general;
            general.defaults = defaults;
            general.clock = std::make_shared<ManualClock>();
            general.datedIconUpdaterInstalled = [] { return false; };
            general.translationsDirectory = builtTranslations();
            return new GeneralSettingsTab(std::move(general), parent);
        };
        SettingsPaneServices services;
        services.defaults = defaults;
        services.container = [] { return std::shared_ptr<ModelContainer>(); };
        services.clock = std::make_shared<ManualClock>();
        const auto window = openSettingsWindow(services, SettingsTab::general, std::move(environment));
        auto* pane = settingsPane<GeneralSettingsTab>(*window, SettingsTab::general);
        ASSERT_NE(pane, nullptr);
        // Drawn where it stands in the window, so the list opens under it.
        ASSERT_TRUE(waitUntilDrawn(*pane)) << "the General pane was never drawn";
        QComboBox* languages = pane->languagePicker();
        languages->showPopup();
        QWidget* list = languages->view()->window();
        ASSERT_TRUE(waitUntilDrawn(*list)) << "the language list was never drawn";
        // The list draws in the window's colours, not the light default.
        const bool dark = QString::fromLatin1(mode) == QLatin1String("Dark");
        EXPECT_EQ(list->palette().color(QPalette::Base).lightness() < 128, dark);
        const QString failed =
            saveAtScales(*list, shots, QStringLiteral("language-list-%1").arg(dark ? "dark" : "light"));
        EXPECT_TRUE(failed.isEmpty()) << failed.toStdString();
        languages->hidePopup();
    }
}

}  // namespace
}  // namespace orvu::test
