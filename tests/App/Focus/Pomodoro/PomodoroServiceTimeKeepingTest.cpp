#include <QtGui/QGuiApplication>

#include "OrvuPersistence/StoreStatementObserver.h"
#include "tests/App/Focus/Pomodoro/PomodoroServiceFixture.h"

namespace orvu::test {
namespace {

TEST_F(PomodoroServiceTest, APhaseWithHalfAMillisecondLeftCompletesOnThatTick) {
    launchWith(runningClock(kTen.addingSeconds(10.0005)));
    advance(9);
    EXPECT_TRUE(m_service->isRunning());
    EXPECT_EQ(m_service->timeRemaining(), 1);
    advance(1);
    EXPECT_FALSE(m_service->isRunning());
    ASSERT_TRUE(m_service->clock().checkIn.has_value());
    EXPECT_EQ(m_service->clock().checkIn->endedAt, kTen.addingSeconds(10.0005));
    EXPECT_TRUE(m_alerts.posted.empty()) << "its alert was scheduled ahead";
    EXPECT_EQ(m_service->timer(), 0u);
}

TEST_F(PomodoroServiceTest, TheTickAnnouncesOnlyTheRemainingTimeAndOnlyWhenItsSecondChanges) {
    // Statements are seen on connections taken after the observer is set.
    int statements = 0;
    setStoreStatementObserver([&](const QString&) { ++statements; });
    std::unique_ptr<ModelContext> observed = m_container->makeContext();
    launch();
    m_service->setModelContext(observed.get());
    m_service->start();
    const auto spies = spyOnEveryProperty();
    QSignalSpy remaining(m_service.get(), &PomodoroService::remainingChanged);
    m_publishes = 0;
    advance(5);
    EXPECT_EQ(announced(spies), QStringList{QStringLiteral("timeRemaining")});
    EXPECT_EQ(remaining.count(), 5);
    EXPECT_EQ(m_publishes, 0) << "the tray rebuilds on published, not on every second";

    // A tick that reads the same whole second (the wall clock was set back a
    // second while it waited) writes and reads nothing.
    statements = 0;
    QSignalSpy defaultsChanged(m_defaults.get(), &UserDefaults::changed);
    const int writesBefore = m_logWrites;
    jumpWall(-1);
    advance(1);
    EXPECT_EQ(remaining.count(), 5);
    EXPECT_EQ(m_service->timeRemaining(), 1495);
    EXPECT_EQ(statements, 0);
    EXPECT_EQ(defaultsChanged.count(), 0);
    EXPECT_EQ(m_logWrites, writesBefore);

    // The counters do count: the sixtieth tick writes the session.
    advance(55);
    EXPECT_GT(statements, 0);
    EXPECT_EQ(m_logWrites, writesBefore + 1);
    setStoreStatementObserver({});
    m_service->setModelContext(m_context.get());
}

TEST_F(PomodoroServiceTest, EverySixtiethTickWritesASnapshotOfTheSessionAndNoOtherDoes) {
    launch();
    m_service->start();
    const QString name = m_log->recorder().draft()->recordName;
    advance(59);
    EXPECT_EQ(storedSessions().count(name), 0u) << "nothing worth keeping was written yet";
    advance(1);
    ASSERT_EQ(storedSessions().count(name), 1u);
    EXPECT_EQ(storedSessions().at(name).focusSeconds, 60);
    advance(59);
    EXPECT_EQ(storedSessions().at(name).focusSeconds, 60);
    advance(1);
    EXPECT_EQ(storedSessions().at(name).focusSeconds, 120);
}

TEST_F(PomodoroServiceTest, SnapshotsTakenBeforeTheStoreIsOpenAreWrittenWhenItIsHandedOver) {
    launch();
    m_service->setModelContext(nullptr);
    m_service->start();
    const QString name = m_log->recorder().draft()->recordName;
    advance(120);
    EXPECT_TRUE(storedSessions().empty());
    m_service->setModelContext(m_context.get());
    ASSERT_EQ(storedSessions().count(name), 1u);
    EXPECT_EQ(storedSessions().at(name).focusSeconds, 120);
}

// An alert that could not be scheduled leaves the phase's end to post it.
TEST_F(PomodoroServiceTest, APhaseEndingHalfAnHourLateEndsSilentlyAndOneEndingSoonerPostsItsAlert) {
    for (const auto& [lateBy, posts] : {std::pair{1799.0, true}, std::pair{1800.0, false}}) {
        m_alerts.clear();
        m_alerts.refuseSchedulings = 1;
        launch();
        m_service->start();
        runQueued();
        ASSERT_FALSE(m_service->completionAlertIsScheduled());
        // The machine slept past the deadline; the next tick sees it.
        jumpWall(1500 + lateBy - 1);
        advance(1);
        EXPECT_FALSE(m_service->isRunning());
        EXPECT_EQ(m_alerts.posted.size(), posts ? 1u : 0u) << lateBy;
        EXPECT_EQ(m_service->clock().checkIn.has_value(), posts) << lateBy;
        m_service->stop();
        m_clock->setNow(kTen);
    }
}

TEST_F(PomodoroServiceTest, AWallClockJumpWithoutMonotonicTimeCompletesOnResumeAtOnce) {
    launch();
    m_service->start();
    jumpWall(2 * 3600);
    EXPECT_TRUE(m_service->isRunning()) << "no timer ran while the machine slept";
    m_publishes = 0;
    wake();
    EXPECT_FALSE(m_service->isRunning());
    EXPECT_EQ(m_service->clock(), PomodoroClock()) << "ended long ago: the ready focus phase";
    EXPECT_TRUE(m_alerts.posted.empty());
    EXPECT_EQ(m_publishes, 1);
    EXPECT_EQ(m_clock->pendingTimerCount(), 0u);
}

TEST_F(PomodoroServiceTest, ActivationCatchesUpOnAPhaseThatEndedWhileTheTimerWaited) {
    launch();
    m_service->start();
    jumpWall(1510);
    Q_EMIT qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    Q_EMIT qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    m_publishes = 0;
    runQueued();
    ASSERT_TRUE(m_service->clock().checkIn.has_value());
    EXPECT_EQ(m_service->clock().checkIn->endedAt, kTen.addingSeconds(1500));
    EXPECT_EQ(m_publishes, 1) << "two activations in one turn catch up once";
}

TEST_F(PomodoroServiceTest, ACheckInEndsHalfAnHourAfterItBeganAlsoAcrossASuspend) {
    for (const bool suspended : {false, true}) {
        launchWith(checkInClock(kTen));
        EXPECT_EQ(m_service->checkInTimer(), kTen.addingSeconds(1800));
        if (suspended) {
            jumpWall(1799);
            wake();
            EXPECT_TRUE(m_service->clock().checkIn.has_value()) << "1799 s stays";
            jumpWall(2);
            wake();
        } else {
            advance(1799);
            EXPECT_TRUE(m_service->clock().checkIn.has_value()) << "1799 s stays";
            advance(1);
        }
        EXPECT_EQ(m_service->clock(), PomodoroClock()) << (suspended ? "suspended" : "awake");
        EXPECT_FALSE(m_service->checkInTimer().has_value());
        m_clock->setNow(kTen);
    }
}

TEST_F(PomodoroServiceTest, APausedBlockBecomesItsCheckInWhenTheBlockEnds) {
    launch();
    int closed = 0;
    m_service->setBlockWindowDidClose([&] { ++closed; });
    m_service->startBlock(block(kTen, {25, 5, 20}), kTen);
    advance(600);
    m_service->pause();
    EXPECT_EQ(m_service->blockEndTimer(), at(10, 50));
    advance(2400);
    ASSERT_TRUE(m_service->clock().checkIn.has_value());
    EXPECT_EQ(m_service->clock().checkIn->endedAt, at(10, 50));
    EXPECT_FALSE(m_service->blockEndTimer().has_value());
    EXPECT_EQ(m_service->checkInTimer(), at(11, 20));
    // The block's check-in expires half an hour later and closes the window once.
    advance(1800);
    EXPECT_EQ(m_service->clock(), PomodoroClock());
    EXPECT_EQ(closed, 1);
}

TEST_F(PomodoroServiceTest, AtMostOneTimerOfEachKindRuns) {
    launch();
    m_service->start();
    m_service->start();
    m_service->extend(5);
    wake();
    EXPECT_EQ(m_clock->pendingTimerCount(), 1u) << "the tick";
    m_service->pause();
    EXPECT_EQ(m_clock->pendingTimerCount(), 0u);
    m_service->startBlock(block(kTen, {25, 5, 20}), kTen);
    m_service->pause();
    m_service->pause();
    EXPECT_EQ(m_clock->pendingTimerCount(), 1u) << "the block's end";
    m_service->showNote(QStringLiteral("one"));
    m_service->showNote(QStringLiteral("two"));
    EXPECT_EQ(m_clock->pendingTimerCount(), 2u) << "the block's end and the note";
    m_service->stop();
    advance(10);
    m_service->start();
    advance(1500);
    ASSERT_TRUE(m_service->clock().checkIn.has_value());
    EXPECT_EQ(m_clock->pendingTimerCount(), 1u) << "the check-in's end";
}

// Europe/Warsaw moves its clocks from 02:00 to 03:00 on 2026-03-29 (01:00
// UTC). Phases, check-ins and block extensions count elapsed seconds, so a
// phase begun at 01:50 on the wall clock ends at 03:15 after its real 25
// minutes, and its check-in half an hour after that.
TEST_F(PomodoroServiceTest, APhaseAcrossTheSpringForwardJumpRunsItsRealLength) {
    const Date start = *Date::fromIso8601(QStringLiteral("2026-03-29T01:50:00+01:00"));
    m_clock->setNow(start);
    launch();
    m_service->start();
    advance(1499);
    EXPECT_EQ(m_service->timeRemaining(), 1);
    advance(1);
    ASSERT_TRUE(m_service->clock().checkIn.has_value());
    EXPECT_EQ(m_service->clock().checkIn->endedAt,
              *Date::fromIso8601(QStringLiteral("2026-03-29T03:15:00+02:00")));
    EXPECT_EQ(m_service->checkInTimer(), *Date::fromIso8601(QStringLiteral("2026-03-29T03:45:00+02:00")));

    // A block from 01:50:15.5 to 03:20:15.5 (30 real minutes), extended by 10
    // in its last phase, asks for the next whole minute: 03:31.
    m_service->stop();
    std::vector<Date> asked;
    m_service->setExtendBlockEvent([&](const FocusBlockSession&, Date end) {
        asked.push_back(end);
        return true;
    });
    m_service->startBlock(block(start.addingSeconds(15.5), {30}), m_clock->now());
    EXPECT_TRUE(m_service->extend(10));
    EXPECT_EQ(asked, std::vector<Date>{*Date::fromIso8601(QStringLiteral("2026-03-29T03:31:00+02:00"))});
}

}  // namespace
}  // namespace orvu::test
