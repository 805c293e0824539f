// The Focus tab of the settings window as the application fills it.
#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTabBar>

#include "App/Settings/Focus/FocusPaneWorld.h"
#include "App/Settings/SettingsWindowHost.h"
#include "Support/Coro.h"
#include "orvu_Calendar/Focus/Folder/FocusFolderSetup.h"
#include "orvu_Calendar/Settings/SettingsPanes.h"
#include "orvu_Calendar/Settings/SettingsWindow.h"

namespace orvu {
namespace {

// The goal key is never set here, so the stepper starts at the default of 120 minutes. One key
// press adds a step of 15, which gives the 135 checked below along with a single widget export.
TEST(FocusPaneWindow, TheFocusTabIsTheFullPaneAndItsGoalStepperWritesTheGoal) {
    test::FocusPaneWorld world;
    SettingsPaneServices services;
    services.defaults = world.defaults;
    services.container = [] { return std::shared_ptr<ModelContainer>(); };
    services.pomodoro = world.pomodoro.get();
    services.focusLog = world.log.get();
    services.requestFocusWidgetExport = [&world] { ++world.exports; };
    services.focusSyncKeychain = world.keychain;
    services.isRaycastInstalled = [] { return false; };
    const auto window = test::openSettingsWindow(services, SettingsTab::focus);
    ASSERT_EQ(window->currentTab(), SettingsTab::focus);
    auto* pane = test::settingsPane<FocusSettingsTab>(*window, SettingsTab::focus);
    ASSERT_NE(pane, nullptr);
    EXPECT_TRUE(pane->isVisible());
    EXPECT_TRUE(pane->rhythmButton(2)->isChecked());

    // Focus goes to the stepper first, as it would for a user typing into it; the key event is
    // then sent to it directly.
    pane->goalStepper()->setFocus();
    QTest::keyClick(pane->goalStepper(), Qt::Key_Up);
    EXPECT_EQ(world.defaults->integer(QString::fromLatin1(FocusSettingsTab::kGoalKey)), 135);
    EXPECT_EQ(world.exports, 1);
    EXPECT_NE(pane->syncSection(), nullptr);
}

// The application's running focus sync reaches the pane: its header follows
// the sync, and a leave there ends the sync over the folder at once.
TEST(FocusPaneWindow, TheFocusTabFollowsTheRunningSyncAndLeavesItThere) {
    test::FocusPaneWorld world;
    QTemporaryDir synced;
    // A finished set-up has two halves, and both must be in place before the sync starts: create()
    // leaves the folder's key in the world's keychain, and the next line stores the path in the
    // defaults.
    ASSERT_TRUE(test::run(FocusFolderSetup(world.keychain).create(synced.path())).has_value());
    world.defaults->set(QString::fromLatin1(FocusFolderSetup::kFolderDefaultsKey), synced.path());
    FocusSyncRunner& running = world.startSync();
    SettingsPaneServices services;
    services.defaults = world.defaults;
    services.container = [] { return std::shared_ptr<ModelContainer>(); };
    services.pomodoro = world.pomodoro.get();
    services.focusLog = world.log.get();
    services.focusSync = &running;
    services.focusSyncKeychain = world.keychain;
    services.isRaycastInstalled = [] { return false; };
    const auto window = test::openSettingsWindow(services, SettingsTab::focus);
    auto* pane = test::settingsPane<FocusSettingsTab>(*window, SettingsTab::focus);
    ASSERT_NE(pane, nullptr);
    // The state arrives through the event loop, which qWaitFor keeps running while it polls; a
    // plain check here would come too early.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pane->syncStateText() == QStringLiteral("Synced"); },
                                test::scaledMs(15000)))
        << pane->syncStateText().toStdString();

    pane->syncLeaveButton()->click();
    QMessageBox* confirmation = pane->leaveConfirmation();
    ASSERT_NE(confirmation, nullptr);
    // Button texts may carry a mnemonic ampersand, so it is removed before comparing. If no button
    // matched, nothing would be clicked and the wait below would time out.
    for (QAbstractButton* button : confirmation->buttons())
        if (QString(button->text()).remove(u'&') == QStringLiteral("Leave")) button->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return running.folder().isEmpty(); }, test::scaledMs(15000)));
    // The optional must hold an answer, and that answer must be false; a sync that has not
    // answered yet would compare unequal and fail here as well.
    EXPECT_EQ(running.sync()->isAvailable(), std::optional<bool>(false)) << "the new sync has no folder";
    EXPECT_TRUE(pane->syncStateText().isEmpty());
    EXPECT_EQ(pane->syncStatusText()->text(), QStringLiteral("Off"));
}

}  // namespace
}  // namespace orvu
