// The Focus pane and its focus-sync sheet for a person to look at, light and
// dark, at scales 1 and 2: ORVU_SCREENSHOT_DIR=docs/screenshots writes them to
// docs/screenshots/settings/focus-*.png.
#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "App/Settings/Focus/FocusPaneWorld.h"
#include "AppServices/SystemFocus/HookFolder.h"
#include "OrvuUI/Theme/AppTheme.h"
#include "OrvuUI/Typography/AppFontRegistry.h"
#include "Support/Coro.h"
#include "Support/Screenshots.h"
#include "Support/WaitLimits.h"
#include "orvu_Calendar/AppServices/SystemFocus/FocusHooksRunner.h"
#include "orvu_Calendar/AppServices/SystemFocus/SystemFocusSwitch.h"
#include "orvu_Calendar/Focus/Folder/FocusFolderSetup.h"
#include "orvu_Calendar/Focus/Folder/FocusSetupCode.h"
#include "orvu_Calendar/Settings/Focus/FocusSyncSetupDialog.h"
#include "orvu_Calendar/Settings/SettingsAdvanced.h"
#include "orvu_Calendar/Shared/ThemedPalette.h"

namespace orvu {
namespace {

struct Shot {
    const char* name;
    ColorScheme scheme;
};
const Shot kShots[] = {{"light", ColorScheme::light}, {"dark", ColorScheme::dark}};

QPalette paletteFor(ColorScheme scheme, const QPalette& base) {
    const AppTheme theme =
        AppTheme::resolve(AppThemeID::system, scheme, AppFontFamily::system, AppTextScale::standard);
    return themedPalette(base, theme, theme.palette.canvas);
}

class FocusPaneScreenshots : public ::testing::Test {
protected:
    void SetUp() override {
        AppFontRegistry::shared().registerBundledFonts();
        ASSERT_TRUE(QDir(synced.path()).mkdir(QStringLiteral("Sync")));
    }

    void save(QWidget& widget, const QString& name) {
        widget.show();
        QApplication::processEvents();
        const QString failed = test::saveAtScales(widget, folder, name);
        EXPECT_TRUE(failed.isEmpty()) << failed.toStdString();
    }
    QString syncFolder() const { return synced.filePath(QStringLiteral("Sync")); }

    QTemporaryDir temporary;
    QTemporaryDir synced;
    const QString folder = test::screenshotFolder(temporary, QStringLiteral("settings"));
};

TEST_F(FocusPaneScreenshots, ThePaneWithEverySection) {
    for (const Shot& shot : kShots) {
        test::FocusPaneWorld world;
        // Only "orvu Focus On" is there, so the switch shows what is missing.
        HookFolder hooks;
        hooks.write(QString::fromLatin1(FocusHooksRunner::kFocusOnHook));
        FocusHooksRunner::Environment runnerEnvironment;
        runnerEnvironment.hooksFolder = hooks.folder();
        FocusHooksRunner runner(runnerEnvironment);
        SystemFocusSwitch focus(SystemFocusSwitch::Environment{world.defaults});
        focus.setRunner(&runner);
        QSignalSpy status(&focus, &SystemFocusSwitch::statusChanged);
        focus.setEnabled(true);
        ASSERT_TRUE(status.wait(test::scaledMs(15000)));
        world.defaults->set(QString::fromLatin1(FocusSettingsTab::kGoalKey), 150);

        QWidget page;
        page.setPalette(paletteFor(shot.scheme, page.palette()));
        page.setAutoFillBackground(true);
        page.resize(680, 880);
        auto* column = new QVBoxLayout(&page);
        column->setContentsMargins(0, 0, 0, 0);
        FocusSettingsTab::Environment environment = world.environment();
        environment.systemFocus = &focus;
        environment.isRaycastInstalled = [] { return true; };
        environment.focusSync = &world.startSync();
        auto* pane = new FocusSettingsTab(std::move(environment), &page);
        column->addWidget(pane);
        save(page, QStringLiteral("focus-pane-%1").arg(shot.name));

        // The advanced group open after a clear, over a folder sync set up
        // while the pane is open.
        ASSERT_TRUE(test::run(FocusFolderSetup(world.keychain).create(syncFolder())).has_value());
        world.defaults->set(QString::fromLatin1(FocusFolderSetup::kFolderDefaultsKey), syncFolder());
        pane->advanced()->toggle()->click();
        pane->clearHistory();
        ASSERT_TRUE(QTest::qWaitFor([&] { return pane->syncStatusText()->text().startsWith(u"On"); },
                                    test::scaledMs(15000)));
        // The running sync moved to the folder at once; its state is in the header.
        ASSERT_TRUE(QTest::qWaitFor([&] { return pane->syncStateText() == QStringLiteral("Synced"); },
                                    test::scaledMs(15000)));
        save(page, QStringLiteral("focus-advanced-%1").arg(shot.name));
        delete pane;
    }
}

TEST_F(FocusPaneScreenshots, TheFocusSyncSetUp) {
    for (const Shot& shot : kShots) {
        const auto defaults = UserDefaults::inMemory();
        const auto keychain = std::make_shared<InMemoryKeychain>();
        QDir(FocusFolderSetup::rootOf(syncFolder())).removeRecursively();
        {
            FocusSyncSetupDialog dialog({defaults, keychain, {}});
            dialog.setPalette(paletteFor(shot.scheme, dialog.palette()));
            dialog.setFolder(syncFolder());
            dialog.submit();
            ASSERT_TRUE(
                QTest::qWaitFor([&] { return !dialog.shownSetupCode().isEmpty(); }, test::scaledMs(15000)));
            save(dialog, QStringLiteral("focus-sync-create-%1").arg(shot.name));
        }
        // A second computer joins; a mistyped code is refused.
        FocusSyncSetupDialog join({UserDefaults::inMemory(), std::make_shared<InMemoryKeychain>(), {}});
        join.setPalette(paletteFor(shot.scheme, join.palette()));
        join.setFolder(syncFolder());
        join.codeField()->setText(FocusSetupCode::encode(QByteArray(32, 'k')));
        join.submit();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !join.isBusy(); }, test::scaledMs(15000)));
        save(join, QStringLiteral("focus-sync-join-%1").arg(shot.name));
    }
}

}  // namespace
}  // namespace orvu
