// The General pane's language list as it opens, over the tables this build
// makes and its measure of them, light and dark, at scales 1 and 2:
//   scripts/screenshots 'LanguageListScreenshots*'   (docs/screenshots/languages/)
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QVBoxLayout>

#include "App/Settings/General/CoveringTranslations.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuUI/Theme/AppTheme.h"
#include "OrvuUI/Typography/AppFontRegistry.h"
#include "Support/Screenshots.h"
#include "orvu_Calendar/Settings/General/GeneralSettingsTab.h"
#include "orvu_Calendar/Shared/ThemedPalette.h"

namespace orvu::test {
namespace {

TEST(LanguageListScreenshots, TheListAsItOpens) {
    AppFontRegistry::shared().registerBundledFonts();
    QTemporaryDir temporary;
    const QString shots = screenshotFolder(temporary, QStringLiteral("languages"));
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        const AppTheme theme =
            AppTheme::resolve(AppThemeID::system, scheme, AppFontFamily::system, AppTextScale::standard);
        QWidget page;
        page.setPalette(themedPalette(page.palette(), theme, theme.palette.canvas));
        page.setAutoFillBackground(true);
        auto* column = new QVBoxLayout(&page);
        GeneralSettingsTab::Environment environment;
        environment.defaults = UserDefaults::inMemory();
        environment.defaults->set(QStringLiteral("settingsAdvancedExpanded.general"), true);
        environment.datedIconUpdaterInstalled = [] { return false; };
        environment.translationsDirectory = builtTranslations();
        auto* pane = new GeneralSettingsTab(std::move(environment), &page);
        column->addWidget(pane);
        page.resize(640, 1500);
        page.show();
        for (int pass = 0; pass < 3; ++pass) QCoreApplication::processEvents();
        QComboBox* languages = pane->languagePicker();
        languages->showPopup();
        for (int pass = 0; pass < 3; ++pass) QCoreApplication::processEvents();
        QWidget* list = languages->view()->window();
        ASSERT_TRUE(list->isVisible());
        const QString failed = saveAtScales(
            *list, shots,
            QStringLiteral("language-list-%1").arg(scheme == ColorScheme::dark ? "dark" : "light"));
        EXPECT_TRUE(failed.isEmpty()) << failed.toStdString();
        languages->hidePopup();
    }
}

}  // namespace
}  // namespace orvu::test
