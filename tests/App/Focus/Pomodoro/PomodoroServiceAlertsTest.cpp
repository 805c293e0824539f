#include "tests/App/Focus/Pomodoro/PomodoroServiceFixture.h"

namespace orvu::test {
namespace {

TEST_F(PomodoroServiceTest, AFocusPhasesAlertNamesTheFirstTimedEventWithinFifteenMinutes) {
    // Two events a minute apart: "Standup" at the given time, then "Later".
    struct Case {
        double standupIn;  // seconds from 10:00
        bool allDay;
        const char* named;  // the event the alert names; empty: none
    };
    const Case cases[] = {
        {600, false, "Standup"}, {899, false, "Standup"}, {900, false, ""},
        {600, true, ""},         {0, false, "Later"},  // both window ends are open
    };
    for (const Case& c : cases) {
        m_context->removeAll<Event>();
        m_context->save();
        insertEvent(QStringLiteral("Standup"), kTen.addingSeconds(c.standupIn), c.allDay);
        insertEvent(QStringLiteral("Later"), kTen.addingSeconds(c.standupIn + 60), c.allDay);
        launch();
        m_alerts.clear();
        m_service->start();
        ASSERT_EQ(m_alerts.scheduled.size(), 1u) << c.standupIn;
        const std::optional<PomodoroNextEvent>& next = m_alerts.scheduled[0].alert.nextEvent;
        if (*c.named)
            EXPECT_EQ(next ? next->title : QString(), QLatin1String(c.named)) << c.standupIn << c.allDay;
        else
            EXPECT_EQ(next, std::nullopt) << c.standupIn << c.allDay;
        EXPECT_EQ(m_alerts.scheduled[0].alert.clock, m_service->clock())
            << "the alert describes the phase it ends";
        m_service->stop();
    }
}

TEST_F(PomodoroServiceTest, ABreaksAlertLooksUpNoEventAndNeitherDoesAStoreThatIsNotThere) {
    insertEvent(QStringLiteral("Standup"), kTen.addingSeconds(600));
    launch();
    m_service->skip();
    m_service->start();
    ASSERT_EQ(m_alerts.scheduled.size(), 1u);
    EXPECT_EQ(m_alerts.scheduled[0].alert.nextEvent, std::nullopt);

    m_service->stop();
    m_service->setModelContext(nullptr);
    m_alerts.clear();
    m_service->start();
    EXPECT_EQ(m_alerts.scheduled[0].alert.nextEvent, std::nullopt);
    // Handing the store over while a phase runs schedules its alert again, now with the event.
    m_service->setModelContext(m_context.get());
    ASSERT_EQ(m_alerts.scheduled.size(), 2u);
    EXPECT_EQ(m_alerts.scheduled[1].alert.nextEvent->title, QStringLiteral("Standup"));
}

TEST_F(PomodoroServiceTest, ARefusalOfAnOlderSchedulingIsIgnored) {
    launch();
    m_alerts.refuseSchedulings = 1;
    m_service->start();
    m_service->extend(5);  // schedules again before the refusal is handled
    runQueued();
    EXPECT_TRUE(m_service->completionAlertIsScheduled());
    advance(1800);
    EXPECT_TRUE(m_alerts.posted.empty()) << "the second scheduling delivers it";
}

TEST_F(PomodoroServiceTest, ARefusalOfTheCurrentSchedulingLetsThePhaseEndPostTheAlert) {
    launch();
    m_alerts.refuseSchedulings = 1;
    m_service->start();
    runQueued();
    EXPECT_FALSE(m_service->completionAlertIsScheduled());
    advance(1500);
    ASSERT_EQ(m_alerts.posted.size(), 1u);
    EXPECT_FALSE(m_alerts.posted[0].clock.isBreak);
}

TEST_F(PomodoroServiceTest, ARefusalHeardAfterThePhaseEndedPostsTheAlertThen) {
    launch();
    m_alerts.refuseSchedulings = 1;
    m_service->start();
    advance(1500);  // ends while the alert is thought to be scheduled
    EXPECT_TRUE(m_alerts.posted.empty());
    ASSERT_TRUE(m_service->clock().checkIn.has_value());
    runQueued();
    ASSERT_EQ(m_alerts.posted.size(), 1u);
    EXPECT_EQ(m_alerts.posted[0].clock, PomodoroServiceTest::runningClock(kTen.addingSeconds(1500)))
        << "the refused alert, which tells of the focus phase that ended";
    EXPECT_FALSE(m_service->completionAlertIsScheduled());
}

TEST_F(PomodoroServiceTest, EveryChangeThatMakesTheScheduledAlertWrongWithdrawsIt) {
    launch();
    for (const auto& [name, command] : std::vector<std::pair<const char*, std::function<void()>>>{
             {"pause", [this] { m_service->pause(); }},
             {"skip", [this] { m_service->skip(); }},
             {"stop", [this] { m_service->stop(); }},
             {"break button", [this] {
                  m_service->handleNotificationAction(QStringLiteral("POMODORO_BREAK"));
                  runQueued();
              }}}) {
        m_service->stop();
        m_service->start();
        ASSERT_TRUE(m_alerts.pending);
        command();
        EXPECT_EQ(m_alerts.pending, m_service->isRunning()) << name;
        EXPECT_EQ(m_service->completionAlertIsScheduled(), m_service->isRunning()) << name;
    }
}

}  // namespace
}  // namespace orvu::test
