// The notifications pane as the application reaches it: a settings window
// whose panes come from fillSettingsPanes over a real notification service.
#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QMenu>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QToolButton>
#include <vector>

#include "App/Settings/SettingsWindowHost.h"
#include "OrvuCore/Store/ReminderPreferences.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuPersistence/ModelContainer.h"
#include "Support/RecordingNotificationCenter.h"
#include "orvu_Calendar/Notifications/NotificationService.h"
#include "orvu_Calendar/Settings/Notifications/NotificationsSettingsTab.h"
#include "orvu_Calendar/Settings/SettingsPanes.h"
#include "orvu_Calendar/Settings/SettingsWindow.h"

namespace orvu {
namespace {

// Drives the notifications pane through the real window by clicking its tab and then a menu entry,
// and follows both effects: the alert list in the defaults and the reschedule request from the
// service's coordinator. The service and the window share the same defaults, clock and
// notification posts, so a change made in the pane is seen by both. The listener is connected
// before the window opens, because showing the pane for the first time already makes a request.
TEST(NotificationsPaneWindow, TheTabOfTheWindowAddsAnAlertAndAsksForAReschedule) {
    const auto defaults = UserDefaults::inMemory();
    const auto clock = std::make_shared<ManualClock>();
    test::RecordingNotificationCenter center(clock);
    NotificationCenter posts;
    NotificationService::Environment serviceEnvironment;
    serviceEnvironment.center = &center;
    serviceEnvironment.clock = clock;
    serviceEnvironment.defaults = defaults;
    serviceEnvironment.notifications = &posts;
    const auto service = std::make_shared<NotificationService>(serviceEnvironment);
    // Holds one entry per request, the value being its reconcile flag; the other two arguments are
    // ignored.
    std::vector<bool> asks;
    QObject::connect(&service->coordinator(), &NotificationPreferenceRescheduleCoordinator::requested,
                     [&asks](qint64, bool reconcile, bool) { asks.push_back(reconcile); });

    SettingsPaneServices services;
    services.defaults = defaults;
    // No model container is supplied; the notifications pane is built without one.
    services.container = [] { return std::shared_ptr<ModelContainer>(); };
    services.notifications = &posts;
    services.notificationService = service;
    services.hasNotificationServer = [] { return true; };
    services.clock = clock;
    const auto window = test::openSettingsWindow(services, SettingsTab::general);

    // Uses the enum value as the tab index, so the bar's order has to follow the order of
    // SettingsTab.
    const QRect tab = window->tabBar()->tabRect(static_cast<int>(SettingsTab::notifications));
    QTest::mouseClick(window->tabBar(), Qt::LeftButton, {}, tab.center());
    ASSERT_EQ(window->currentTab(), SettingsTab::notifications);
    auto* pane = test::settingsPane<NotificationsSettingsTab>(*window, SettingsTab::notifications);
    ASSERT_NE(pane, nullptr);
    // Coming on screen stored the built-in five minutes.
    EXPECT_EQ(defaults->integerArray(QString::fromLatin1(ReminderPreferences::kTimedEventMinutesKey)),
              QList<qint64>{5});
    // The first showing asks once, without reconciling.
    EXPECT_EQ(asks, std::vector<bool>{false});

    QAction* hour = nullptr;
    for (QAction* action : pane->addAlertButton()->menu()->actions())
        if (action->text() == QStringLiteral("1 hour before")) hour = action;
    // The entry is looked up by its displayed text, so a changed wording stops the test here
    // instead of triggering a null action.
    ASSERT_NE(hour, nullptr);
    hour->trigger();
    // The new 60 goes before the stored 5, since the list is kept largest first, and the change
    // adds a second request.
    EXPECT_EQ(defaults->integerArray(QString::fromLatin1(ReminderPreferences::kTimedEventMinutesKey)),
              (QList<qint64>{60, 5}));
    EXPECT_EQ(asks, (std::vector<bool>{false, false}));
    // Read straight after the trigger with no event processing between, so the rows have to be
    // rebuilt within the change itself.
    EXPECT_EQ(pane->alertPickers().size(), 2);
    EXPECT_EQ(pane->alertPickers().front()->currentText(), QStringLiteral("1 hour before"));
}

}  // namespace
}  // namespace orvu
