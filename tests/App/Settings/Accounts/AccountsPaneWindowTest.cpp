// The Accounts tab as the application builds it: a settings window whose
// panes come from fillSettingsPanes over the real account service and store.
#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>

#include "orvu_Calendar/Accounts/AccountRemovalController.h"
#include "orvu_Calendar/Settings/Accounts/AccountRow.h"
#include "orvu_Calendar/Settings/SettingsPanes.h"
#include "orvu_Calendar/Settings/SettingsWindow.h"
#include "tests/App/Settings/Accounts/AccountsPaneHarness.h"

namespace orvu {
namespace {

TEST(AccountsPaneWindow, TheAccountsTabShowsTheRowsAndRemovesAnAccountThroughItsAlert) {
    test::AccountsPaneHarness harness({test::ada(), test::grace()});
    harness.seedCalendar(QStringLiteral("ada@example.com"), "ada-work", 2);
    SettingsPaneServices services;
    services.defaults = harness.world.defaults;
    services.container = [container = harness.container] { return container; };
    services.authentication = harness.auth;
    services.notifications = &harness.center;
    services.accountsRepository = [repository = harness.repository] { return repository; };
    services.forgetAccountRooms = [rooms = harness.rooms](const QString& account) { rooms->clear(account); };
    bool reconciles = false;
    services.requestReschedule = [&harness, &reconciles](bool reconcileInvitations) {
        ++harness.reschedules;
        reconciles = reconcileInvitations;
    };
    services.refreshMenuBar = [&harness] { ++harness.trayRefreshes; };
    SettingsWindow::Environment environment;
    environment.defaults = harness.world.defaults;
    fillSettingsPanes(environment, services);
    SettingsWindow window(std::move(environment));
    window.open(QStringLiteral("accounts"));
    QApplication::processEvents();

    auto* pane = qobject_cast<AccountsSettingsTab*>(window.pane(SettingsTab::accounts));
    ASSERT_NE(pane, nullptr);
    auto* ada = qobject_cast<AccountRow*>(pane->accountRow(QStringLiteral("ada@example.com")));
    ASSERT_NE(ada, nullptr);
    EXPECT_TRUE(ada->isVisible());
    EXPECT_TRUE(pane->accountRow(QStringLiteral("grace@example.com"))->isVisible());

    QTest::mouseClick(ada->trashButton(), Qt::LeftButton);
    QMessageBox* alert = pane->removalConfirmation();
    ASSERT_NE(alert, nullptr);
    EXPECT_TRUE(alert->isVisible());
    QPushButton* remove = alert->findChild<QPushButton*>(QStringLiteral("confirmRemoveAccount"));
    ASSERT_NE(remove, nullptr);
    QTest::mouseClick(remove, Qt::LeftButton);
    ASSERT_TRUE(test::settle([&] { return !pane->removal().removingAccountEmail(); }));

    EXPECT_EQ(harness.auth->accounts(), QStringList{QStringLiteral("grace@example.com")});
    EXPECT_EQ(harness.storedEvents("ada-work"), 0);
    EXPECT_EQ(pane->accountRow(QStringLiteral("ada@example.com")), nullptr);
    EXPECT_EQ(harness.reschedules, 1);
    EXPECT_TRUE(reconciles) << "the invitations are brought in line too";
    EXPECT_EQ(harness.trayRefreshes, 1);
    EXPECT_EQ(harness.refreshPosts, 1);
}

}  // namespace
}  // namespace orvu
