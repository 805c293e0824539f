// The pomodoro's phase alert on the desktop: the real notification centre
// over a fake notification server on a private bus shows it at the phase's
// end with the timer's buttons, and a click on one reaches the timer through
// the calendar's notification service.
#include "App/Notifications/NotificationServiceTestSupport.h"
#include "orvu_Calendar/Focus/FocusSessionLog.h"
#include "orvu_Calendar/Focus/Pomodoro/PomodoroNotificationAlerts.h"
#include "orvu_Calendar/Focus/Pomodoro/PomodoroService.h"

namespace orvu {
namespace {

class PomodoroAlertsOnTheDesktop : public test::NotificationServiceFixture {
protected:
    void SetUp() override {
        NotificationServiceFixture::SetUp();
        makeTimer();
    }

    // The timer and its alerts over the centre; a timer made over a stored
    // running phase schedules its alert again.
    void makeTimer() {
        m_alerts = std::make_unique<PomodoroNotificationAlerts>(
            PomodoroNotificationAlerts::Environment{m_center.get(), [] { return test::warsawCalendar(); }});
        m_alerts->registerCategories();
        PomodoroService::Environment environment;
        environment.clock = m_clock;
        environment.defaults = m_defaults;
        environment.alerts = m_alerts.get();
        environment.center = &m_posts;
        m_timer = std::make_unique<PomodoroService>(environment, m_log);
    }
    void TearDown() override {
        m_timer.reset();
        NotificationServiceFixture::TearDown();
    }

    NotificationService::Environment environment() override {
        NotificationService::Environment environment = NotificationServiceFixture::environment();
        environment.pomodoroAction = [this](const QString& action) {
            if (m_timer) m_timer->handleNotificationAction(action);
        };
        return environment;
    }

    FocusSessionLog m_log{m_defaults, m_clock};
    std::unique_ptr<PomodoroNotificationAlerts> m_alerts;
    std::unique_ptr<PomodoroService> m_timer;
};

TEST_F(PomodoroAlertsOnTheDesktop, TheEndOfAFocusPhaseIsShownWithItsButtonsAndStartBreakStartsTheBreak) {
    m_timer->start();
    ASSERT_TRUE(pending(QStringLiteral("orvu-pomodoro-phase")));
    // The calendar configuring its notifications again keeps the timer's categories.
    m_service->configure();

    advanceTo(in(25));
    ASSERT_TRUE(waitUntil([&] { return shownTimes(QStringLiteral("Focus Complete!")) == 1; }));
    const test::FakeNotificationServer::NotifyCall shown = m_server.notifications().constLast();
    EXPECT_EQ(shown.body, QStringLiteral("Great work! Take a 5-minute break."));
    EXPECT_EQ(shown.actions, (QStringList{QStringLiteral("default"), QStringLiteral("Open"),
                                          QStringLiteral("POMODORO_BREAK"), QStringLiteral("Start Break"),
                                          QStringLiteral("POMODORO_RESET"), QStringLiteral("Reset")}));
    settle();
    ASSERT_FALSE(m_timer->isRunning());

    m_server.invokeAction(shown.id, QStringLiteral("POMODORO_BREAK"));
    ASSERT_TRUE(waitUntil([&] { return m_timer->isRunning(); }));
    EXPECT_TRUE(m_timer->isBreak());
    EXPECT_EQ(m_timer->timeRemaining(), 300);
    const std::optional<NotificationRequest> next = pending(QStringLiteral("orvu-pomodoro-phase"));
    ASSERT_TRUE(next);
    EXPECT_EQ(next->title, QStringLiteral("Break Over!"));
    EXPECT_EQ(next->category, QStringLiteral("ORVU_POMODORO_BREAK_DONE"));
}

// A relaunch while a focus phase runs, in the application's order: the
// timer, restoring the phase, schedules its alert before the centre starts,
// and the centre's file still holds the alert the run before scheduled.
// The phase's end is told once.
TEST_F(PomodoroAlertsOnTheDesktop, ARelaunchMidPhaseTellsThePhasesEndOnce) {
    m_timer->start();
    advanceTo(in(10));
    m_timer.reset();
    m_alerts.reset();
    m_service.reset();
    m_center.reset();

    m_center = std::make_unique<DesktopNotificationCenter>(m_bus.connect(), m_dir.filePath(m_file), m_clock,
                                                           &m_posts);
    makeTimer();
    ASSERT_TRUE(m_timer->isRunning());
    m_center->start();
    ASSERT_TRUE(waitUntil([&] { return m_center->hasServer(); }));
    m_service = makeService();
    EXPECT_EQ(m_center->pendingRequests().size(), 1);

    advanceTo(in(25));
    // Shown after whatever the phase's end sent: the server has all of that by then.
    NotificationRequest later = request(QStringLiteral("orvu-event-later-0"), NotificationTrigger::after(1));
    later.title = QStringLiteral("Later");
    show(later);
    EXPECT_EQ(shownTimes(QStringLiteral("Focus Complete!")), 1);
}

}  // namespace
}  // namespace orvu
