#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <csignal>
#include <cstdio>

#include "Support/ChildProcess.h"
#include "Support/WaitLimits.h"
#include "tests/App/Focus/Pomodoro/PomodoroServiceFixture.h"

namespace orvu::test {
namespace {

// The relaunch case's child: the folder holding its store and defaults.
constexpr const char* kChildFolderVariable = "ORVU_POMODORO_SERVICE_CHILD_FOLDER";

TEST_F(PomodoroServiceTest, ARunningPhaseWithTimeLeftRunsOnAtLaunchWithItsAlertScheduledAgain) {
    launchWith(runningClock(kTen.addingSeconds(0.5)));
    EXPECT_TRUE(m_service->isRunning());
    EXPECT_EQ(m_service->timeRemaining(), 1);
    ASSERT_FALSE(m_alerts.scheduled.empty());
    EXPECT_DOUBLE_EQ(m_alerts.scheduled.back().secondsFromNow, 0.5);
    EXPECT_TRUE(m_service->completionAlertIsScheduled());
    EXPECT_EQ(m_publishes, 0) << "publishing waits for the next turn";
    runQueued();
    EXPECT_EQ(m_publishes, 1);
    EXPECT_EQ(m_keepAliveSaw, std::vector<bool>{true});
    advance(1);
    EXPECT_TRUE(m_service->clock().checkIn.has_value());
    EXPECT_TRUE(m_alerts.posted.empty());
}

TEST_F(PomodoroServiceTest, APhaseWhoseDeadlinePassedWhileNothingRanIsFinishedWithoutAnAlert) {
    for (const double left : {0.001, 0.0, -600.0}) {
        m_alerts.clear();
        launchWith(runningClock(kTen.addingSeconds(left)));
        EXPECT_FALSE(m_service->isRunning()) << left;
        ASSERT_TRUE(m_service->clock().checkIn.has_value()) << left;
        EXPECT_EQ(m_service->clock().checkIn->endedAt, kTen.addingSeconds(left));
        EXPECT_TRUE(m_alerts.posted.empty());
        EXPECT_TRUE(m_alerts.scheduled.empty());
        EXPECT_EQ(storedClock(), m_service->clock());
        runQueued();
        EXPECT_EQ(m_publishes, 1) << "a changed clock is published";
    }
}

TEST_F(PomodoroServiceTest, AStoredCheckInExpiresAtLaunchFromHalfAnHourOn) {
    for (const auto& [age, expires] : {std::pair{1799.0, false}, std::pair{1800.0, true}}) {
        launchWith(checkInClock(kTen.addingSeconds(-age)));
        EXPECT_EQ(m_service->clock().checkIn.has_value(), !expires) << age;
        EXPECT_EQ(storedClock().has_value(), !expires) << "the ready default clock is not stored";
        runQueued();
        EXPECT_EQ(m_publishes, 0) << "an expiry at launch is not published";
    }
}

TEST_F(PomodoroServiceTest, APausedBlockKeepsItsBlockAndItsSessionAcrossARelaunch) {
    launch();
    m_service->startBlock(block(kTen, {25, 5, 20}), kTen);
    advance(600);
    m_service->pause();
    const PomodoroClock paused = m_service->clock();
    const QString session = m_log->recorder().draft()->recordName;

    launch();
    EXPECT_EQ(m_service->clock(), paused);
    EXPECT_EQ(m_service->blockEndTimer(), at(10, 50));
    ASSERT_TRUE(m_log->recorder().draft().has_value());
    EXPECT_EQ(m_log->recorder().draft()->recordName, session);
    m_service->start();
    EXPECT_EQ(m_service->clock().deadline, at(10, 25));
    EXPECT_EQ(m_log->recorder().draft()->recordName, session) << "the resumed phase continues its session";
}

// The relaunch case's child: a service over the parent's files starts a
// focus phase, says so with its deadline and waits to be killed.
TEST(PomodoroServiceChild, DISABLED_StartsAPhaseAndWaits) {
    const QByteArray folder = qgetenv(kChildFolderVariable);
    if (folder.isEmpty()) GTEST_SKIP() << "only run by the relaunch case";
    const QDir dir(QString::fromLocal8Bit(folder));
    auto defaults = UserDefaults::atPath(dir.filePath(QStringLiteral("standard.json")));
    auto container = OrvuModelContainerFactory::makePersistentContainer(
        dir.filePath(QStringLiteral("store.sqlite")), kTen);
    auto context = container->makeContext();
    auto clock = std::make_shared<ManualClock>(kTen);
    FocusSessionLog log(defaults, clock);
    RecordingAlerts alerts;
    PomodoroService::Environment environment;
    environment.clock = clock;
    environment.defaults = defaults;
    environment.alerts = &alerts;
    PomodoroService service(environment, log);
    service.setModelContext(context.get());
    service.start();
    clock->advance(std::chrono::seconds(700));
    std::printf("ready %.3f\n", service.clock().deadline->secondsSinceReferenceDate());
    std::fflush(stdout);
    std::getchar();  // the parent kills this process while it waits here
}

TEST_F(PomodoroServiceTest, AfterAKillMidPhaseARelaunchShowsTheSameDeadline) {
    m_defaults = UserDefaults::atPath(m_folder.filePath(QStringLiteral("standard.json")));
    QProcess child;
    test::startSelfAsChild(child, QStringLiteral("PomodoroServiceChild.*"), kChildFolderVariable,
                           m_folder.path());
    ASSERT_TRUE(child.waitForStarted(test::scaledMs(30'000)));
    QByteArray output;
    const auto announcedDeadline = [&] {
        const qsizetype mark = output.indexOf("ready ");
        return mark >= 0 && output.indexOf('\n', mark) > mark;
    };
    while (!announcedDeadline() && child.state() == QProcess::Running) {
        if (!child.waitForReadyRead(test::scaledMs(60'000))) break;
        output += child.readAllStandardOutput();
    }
    const qsizetype mark = output.indexOf("ready ");
    ASSERT_GE(mark, 0) << output.constData() << child.readAllStandardError().constData();
    const double deadline = output.mid(mark + 6).trimmed().toDouble();
    ASSERT_EQ(::kill(pid_t(child.processId()), SIGKILL), 0);
    ASSERT_TRUE(child.waitForFinished(test::scaledMs(30'000)));
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);

    m_defaults->reload();
    m_clock->setNow(kTen.addingSeconds(700));
    launch();
    EXPECT_TRUE(m_service->isRunning());
    ASSERT_TRUE(m_service->clock().deadline.has_value());
    EXPECT_NEAR(m_service->clock().deadline->secondsSinceReferenceDate(), deadline, 0.001);
    EXPECT_EQ(m_service->clock().deadline, kTen.addingSeconds(1500));
    EXPECT_EQ(m_service->timeRemaining(), 800);
    ASSERT_FALSE(m_alerts.scheduled.empty());
    EXPECT_DOUBLE_EQ(m_alerts.scheduled.back().secondsFromNow, 800);
    ASSERT_TRUE(m_log->recorder().draft().has_value()) << "the session being recorded goes on";
}

}  // namespace
}  // namespace orvu::test
