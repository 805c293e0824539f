// A focus block's notifications on the desktop: the real notification centre
// over a fake notification server on a private bus keeps them beside the
// calendar's across a calendar reschedule and a restart, shows each once at
// its time with the block's buttons, and a click reaches the focus-block hook
// of the calendar's notification service with the block's event id.
#include "App/Notifications/NotificationServiceTestSupport.h"
#include "orvu_Calendar/Focus/FocusBlockNotificationRequest.h"
#include "orvu_Calendar/Focus/Pomodoro/PomodoroNotificationAlerts.h"
#include "orvu_Calendar/Focus/SystemFocusBlockNotificationCenter.h"

namespace orvu {
namespace {

class FocusBlockNotificationsOnTheDesktop : public test::NotificationServiceFixture {
protected:
    NotificationService::Environment environment() override {
        NotificationService::Environment environment = NotificationServiceFixture::environment();
        environment.focusBlockAction = [this](const QString& action, const QString& eventID) {
            m_actions.append(action + QLatin1Char(' ') + eventID);
        };
        return environment;
    }

    // The plan of one block from +30 to +90 minutes, linked to a known task,
    // handed to the centre as the reconciliation does.
    void planBlock() {
        FocusBlockSnapshot block;
        block.eventID = QStringLiteral("e1");
        block.accountEmail = QStringLiteral("me@example.com");
        block.title = QStringLiteral("Deep work");
        block.start = in(30);
        block.end = in(90);
        block.taskGoogleID = QStringLiteral("t1");
        block.taskListGoogleID = QStringLiteral("l1");
        const QHash<QString, QString> titles = {{*block.taskItemID(), QStringLiteral("Write report")}};
        const GregorianCalendar calendar(TimeZone::current(), QStringLiteral("en_GB"));
        SystemFocusBlockNotificationCenter blocks(*m_center, m_clock);
        for (const FocusBlockNotificationRequest& request : FocusBlockNotificationRequest::plan(
                 {block}, false, true, m_clock->now(), titles, calendar, TimeDisplayMode::twentyFourHour))
            blocks.add(request);
    }

    QStringList m_actions;
};

TEST_F(FocusBlockNotificationsOnTheDesktop, OutliveRescheduleAndRestartAndShowOnceWithTheBlocksButtons) {
    PomodoroNotificationAlerts::registerCategories(*m_center);
    addEvent(QStringLiteral("standup"), 60, 75, {10});
    planBlock();
    const QStringList ours = {QStringLiteral("orvu-focus-block-end-e1"),
                              QStringLiteral("orvu-focus-block-start-e1")};

    reschedule();
    EXPECT_TRUE(pendingIdentifiers().contains(ours[0]));
    EXPECT_TRUE(pendingIdentifiers().contains(ours[1]));
    restart();  // a new launch registers the timer's and the blocks' categories again
    PomodoroNotificationAlerts::registerCategories(*m_center);
    EXPECT_TRUE(pendingIdentifiers().contains(ours[0]));
    EXPECT_TRUE(pendingIdentifiers().contains(ours[1]));

    // 10:00 in Warsaw now; the block ends at 11:30.
    const QString startTitle = QStringLiteral("Focus: Write report · until 11:30");
    advanceTo(in(30));
    ASSERT_TRUE(waitUntil([&] { return shownTimes(startTitle) == 1; }));
    const test::FakeNotificationServer::NotifyCall start = m_server.notifications().constLast();
    EXPECT_TRUE(start.actions.contains(QStringLiteral("FOCUS_BLOCK_START")));

    advanceTo(in(90));
    ASSERT_TRUE(waitUntil([&] { return shownTimes(QStringLiteral("Focus block over")) == 1; }));
    const test::FakeNotificationServer::NotifyCall end = m_server.notifications().constLast();
    EXPECT_EQ(end.body, QStringLiteral("Write report — done?"));
    EXPECT_TRUE(end.actions.contains(QStringLiteral("FOCUS_BLOCK_MARK_DONE")));
    EXPECT_TRUE(end.actions.contains(QStringLiteral("FOCUS_BLOCK_EXTEND")));
    settle();
    EXPECT_EQ(shownTimes(startTitle), 1);

    m_server.invokeAction(end.id, QStringLiteral("FOCUS_BLOCK_MARK_DONE"));
    ASSERT_TRUE(waitUntil([&] { return !m_actions.isEmpty(); }));
    EXPECT_EQ(m_actions, QStringList{QStringLiteral("FOCUS_BLOCK_MARK_DONE e1")});
}

}  // namespace
}  // namespace orvu
