// The General pane for a person to look at, light and dark, at scales 1 and
// 2: ORVU_SCREENSHOT_DIR=docs/screenshots writes them to
// docs/screenshots/settings/general-*.png.
#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>

#include "App/FakeCrashReporterClient.h"
#include "App/Settings/SettingsWindowHost.h"
#include "OrvuDesktop/AutostartFile.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuUI/Typography/AppFontRegistry.h"
#include "Support/Screenshots.h"
#include "orvu_Calendar/Diagnostics/ConsentWriters.h"
#include "orvu_Calendar/Diagnostics/Diagnostics.h"
#include "orvu_Calendar/Settings/General/GeneralSettingsTab.h"
#include "orvu_Calendar/Settings/SettingsPanes.h"
#include "orvu_Calendar/Settings/SettingsWindow.h"

namespace orvu {
namespace {

TEST(GeneralPaneScreenshots, ThePaneItsIconChoiceAndItsAdvancedGroup) {
    AppFontRegistry::shared().registerBundledFonts();
    QTemporaryDir temporary;
    const QString folder = test::screenshotFolder(temporary, QStringLiteral("settings"));
    for (const char* mode : {"Light", "Dark"}) {
        const QString scheme = QString::fromLatin1(mode).toLower();
        auto defaults = UserDefaults::inMemory();
        defaults->set(QStringLiteral("appearanceMode"), QString::fromLatin1(mode));
        defaults->set(QStringLiteral("menuBarShowDate"), true);
        defaults->set(QStringLiteral("mervikPushConsentStatus"), 1);
        Diagnostics::Settings crashSettings;
        crashSettings.isTestRun = [] { return true; };
        Diagnostics diagnostics(std::make_shared<test::FakeCrashReporterClient>(), defaults, crashSettings);
        ConsentWriters consents(defaults, diagnostics, {});
        AutostartFile login({QStringLiteral("app.quillet.orvu.desktop"),
                             QStringLiteral("Orvu"),
                             {},
                             QStringLiteral("orvu --background"),
                             {}},
                            temporary.path() + QStringLiteral("/autostart/app.quillet.orvu.desktop"));

        SettingsPaneServices services;
        services.defaults = defaults;
        // 18 June 2026, 12:00 UTC: the dated icons show its day.
        services.clock = std::make_shared<ManualClock>(Date(803476800.0));
        services.autostartEnabled = [&login] { return login.isEnabled(); };
        services.setAutostartEnabled = [&login](bool on) { return login.setEnabled(on); };
        services.consents = &consents;
        services.privacyPolicy = QUrl(QStringLiteral("https://orvu.invalid/privacy/"));
        const auto window = test::openSettingsWindow(services, SettingsTab::general);
        auto* pane = test::settingsPane<GeneralSettingsTab>(*window, SettingsTab::general);
        ASSERT_NE(pane, nullptr);
        EXPECT_TRUE(
            test::saveAtScales(*window, folder, QStringLiteral("general-pane-%1").arg(scheme)).isEmpty());

        // The whole form, the advanced group open.
        defaults->set(QStringLiteral("settingsAdvancedExpanded.general"), true);
        QApplication::processEvents();
        QWidget* document = pane->document();
        document->adjustSize();
        document->resize(pane->viewport()->width(), document->sizeHint().height());
        QApplication::processEvents();
        EXPECT_TRUE(
            test::saveAtScales(*document, folder, QStringLiteral("general-full-%1").arg(scheme)).isEmpty());
    }
}

}  // namespace
}  // namespace orvu
