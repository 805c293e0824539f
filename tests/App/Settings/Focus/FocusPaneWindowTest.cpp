// The Focus tab of the settings window as the application fills it.
#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTabBar>

#include "App/Settings/Focus/FocusPaneWorld.h"
#include "orvu_Calendar/Settings/SettingsPanes.h"
#include "orvu_Calendar/Settings/SettingsWindow.h"

namespace orvu {
namespace {

TEST(FocusPaneWindow, TheFocusTabIsTheFullPaneAndItsGoalStepperWritesTheGoal) {
    test::FocusPaneWorld world;
    SettingsWindow::Environment environment;
    environment.defaults = world.defaults;
    environment.systemIsDark = [] { return false; };
    SettingsPaneServices services;
    services.defaults = world.defaults;
    services.container = [] { return std::shared_ptr<ModelContainer>(); };
    services.pomodoro = world.pomodoro.get();
    services.focusLog = world.log.get();
    services.requestFocusWidgetExport = [&world] { ++world.exports; };
    services.focusSyncKeychain = world.keychain;
    services.isRaycastInstalled = [] { return false; };
    fillSettingsPanes(environment, services);
    SettingsWindow window(std::move(environment));

    window.open(QStringLiteral("focus"));
    QApplication::processEvents();
    ASSERT_EQ(window.currentTab(), SettingsTab::focus);
    auto* pane = qobject_cast<FocusSettingsTab*>(window.pane(SettingsTab::focus));
    ASSERT_NE(pane, nullptr);
    EXPECT_TRUE(pane->isVisible());
    EXPECT_TRUE(pane->rhythmButton(2)->isChecked());

    pane->goalStepper()->setFocus();
    QTest::keyClick(pane->goalStepper(), Qt::Key_Up);
    EXPECT_EQ(world.defaults->integer(QString::fromLatin1(FocusSettingsTab::kGoalKey)), 135);
    EXPECT_EQ(world.exports, 1);
    EXPECT_NE(pane->syncSection(), nullptr);
}

}  // namespace
}  // namespace orvu
