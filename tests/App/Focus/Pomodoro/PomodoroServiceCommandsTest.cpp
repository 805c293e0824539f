#include <QtCore/QVariant>
#include <functional>
#include <limits>

#include "orvu_Calendar/Runtime/LaunchSetup.h"
#include "tests/App/Focus/Pomodoro/PomodoroServiceFixture.h"

namespace orvu::test {
namespace {

enum class State { ready, running, paused, checkIn };

const char* stateName(State state) {
    switch (state) {
        case State::ready:
            return "ready";
        case State::running:
            return "running";
        case State::paused:
            return "paused";
        case State::checkIn:
            return "checkIn";
    }
    return "";
}

// At 10:00: a standard focus phase ready; running since 09:58:20 (1400 s
// left); paused with 1000 s left; a check-in after a focus phase that ended
// at 09:59 (a break of 300 s next).
PomodoroClock clockIn(State state) {
    switch (state) {
        case State::ready:
            return {};
        case State::running:
            return PomodoroServiceTest::runningClock(kTen.addingSeconds(1400));
        case State::paused:
            return PomodoroServiceTest::pausedClock(1000, kTen.addingSeconds(-50));
        case State::checkIn:
            return PomodoroServiceTest::checkInClock(kTen.addingSeconds(-60));
    }
    return {};
}

struct CommandCase {
    const char* command;
    State state;
    bool changes;  // the clock is another afterwards
    bool running;
    bool isBreak;
    qint64 remaining;  // at 10:00
    PomodoroMode mode = PomodoroMode::standard;
    bool published = true;
    bool schedulesAlert = false;
};

void run(PomodoroService& service, const char* command) {
    const QString name = QString::fromLatin1(command);
    if (name == u"start") service.start();
    if (name == u"pause") service.pause();
    if (name == u"extend") service.extend(5);
    if (name == u"skip") service.skip();
    if (name == u"stop") service.stop();
    if (name == u"setMode") service.setMode(PomodoroMode::quick);
    if (name == u"reset") service.reset();
}

class PomodoroServiceCommandTable : public PomodoroServiceTest,
                                    public ::testing::WithParamInterface<CommandCase> {};

TEST_P(PomodoroServiceCommandTable, EachCommandTakesEachStateWhereTheTimerGoesAndSavesIt) {
    const CommandCase& c = GetParam();
    launchWith(clockIn(c.state));
    runQueued();
    const PomodoroClock before = m_service->clock();
    m_alerts.clear();
    m_publishes = 0;

    run(*m_service, c.command);

    const PomodoroClock& after = m_service->clock();
    EXPECT_EQ(after != before, c.changes);
    EXPECT_EQ(after.isRunning(), c.running);
    EXPECT_EQ(m_service->isRunning(), c.running);
    EXPECT_EQ(after.isBreak, c.isBreak);
    EXPECT_EQ(after.remaining(kTen), c.remaining);
    EXPECT_EQ(m_service->timeRemaining(), c.remaining);
    EXPECT_EQ(after.mode, c.mode);
    EXPECT_EQ(m_publishes > 0, c.published);
    EXPECT_EQ(!m_alerts.scheduled.empty(), c.schedulesAlert);
    EXPECT_EQ(m_service->timer() != 0, c.running) << "the tick runs exactly while a phase runs";
    EXPECT_TRUE(m_alerts.posted.empty());
    // What the service holds is what a relaunch reads.
    EXPECT_EQ(storedClock().value_or(PomodoroClock()), after);
}

INSTANTIATE_TEST_SUITE_P(
    PerState, PomodoroServiceCommandTable,
    ::testing::Values(
        // start: a running clock keeps its deadline and schedules nothing.
        CommandCase{"start", State::ready, true, true, false, 1500, PomodoroMode::standard, true, true},
        CommandCase{"start", State::running, false, true, false, 1400, PomodoroMode::standard, true, false},
        CommandCase{"start", State::paused, true, true, false, 1000, PomodoroMode::standard, true, true},
        CommandCase{"start", State::checkIn, true, true, true, 300, PomodoroMode::standard, true, true},
        // pause: only a running clock changes; the others still publish.
        CommandCase{"pause", State::ready, false, false, false, 1500},
        CommandCase{"pause", State::running, true, false, false, 1400},
        CommandCase{"pause", State::paused, false, false, false, 1000},
        CommandCase{"pause", State::checkIn, false, false, true, 300},
        // extend by 5: nothing at rest; a check-in reopens the focus phase.
        CommandCase{"extend", State::ready, false, false, false, 1500, PomodoroMode::standard, false},
        CommandCase{"extend", State::running, true, true, false, 1700, PomodoroMode::standard, true, true},
        CommandCase{"extend", State::paused, true, false, false, 1300},
        CommandCase{"extend", State::checkIn, true, true, false, 300, PomodoroMode::standard, true, true},
        // skip: the other phase kind at rest, whatever was pending.
        CommandCase{"skip", State::ready, true, false, true, 300},
        CommandCase{"skip", State::running, true, false, true, 300},
        CommandCase{"skip", State::paused, true, false, true, 300},
        CommandCase{"skip", State::checkIn, true, false, false, 1500},
        // stop: the ready focus phase.
        CommandCase{"stop", State::ready, false, false, false, 1500},
        CommandCase{"stop", State::running, true, false, false, 1500},
        CommandCase{"stop", State::paused, true, false, false, 1500},
        CommandCase{"stop", State::checkIn, true, false, false, 1500},
        // setMode(quick): only at rest; a resting break takes quick's break.
        CommandCase{"setMode", State::ready, true, false, false, 300, PomodoroMode::quick},
        CommandCase{"setMode", State::running, false, true, false, 1400, PomodoroMode::standard, false},
        CommandCase{"setMode", State::paused, false, false, false, 1000, PomodoroMode::standard, false},
        CommandCase{"setMode", State::checkIn, true, false, true, 60, PomodoroMode::quick},
        // reset: a fresh focus phase, started; nothing while running or paused.
        CommandCase{"reset", State::ready, true, true, false, 1500, PomodoroMode::standard, true, true},
        CommandCase{"reset", State::running, false, true, false, 1400, PomodoroMode::standard, false},
        CommandCase{"reset", State::paused, false, false, false, 1000, PomodoroMode::standard, false},
        CommandCase{"reset", State::checkIn, true, true, false, 1500, PomodoroMode::standard, true, true}),
    [](const ::testing::TestParamInfo<CommandCase>& info) {
        return std::string(info.param.command) + "_" + stateName(info.param.state);
    });

TEST_F(PomodoroServiceTest, StartWithUnderASecondLeftPostsTheAlertAtOnceAndRestsInTheOtherPhase) {
    launchWith(pausedClock(0, kTen.addingSeconds(-5)));
    m_service->start();
    ASSERT_EQ(m_alerts.posted.size(), 1u);
    EXPECT_FALSE(m_alerts.posted[0].clock.isBreak) << "the alert tells of the focus phase that ended";
    EXPECT_TRUE(m_alerts.scheduled.empty());
    EXPECT_FALSE(m_service->isRunning());
    EXPECT_TRUE(m_service->isBreak());
    EXPECT_EQ(m_service->timeRemaining(), 300);
    EXPECT_EQ(m_service->timer(), 0u);
}

TEST_F(PomodoroServiceTest, StartOnAPausedBlockThatHasEndedOpensItsCheckInAtTheBlockEnd) {
    PomodoroClock paused = pausedClock(600, at(10, 20));
    paused.block = block(kTen, {25, 5, 20});
    m_clock->setNow(at(10, 55));
    launchWith(paused);
    m_service->start();
    const PomodoroClock& clock = m_service->clock();
    EXPECT_FALSE(clock.isRunning());
    ASSERT_TRUE(clock.checkIn.has_value());
    EXPECT_EQ(clock.checkIn->endedAt, at(10, 50));
    EXPECT_FALSE(clock.checkIn->endedBreak);
    EXPECT_TRUE(clock.block.has_value());
    EXPECT_TRUE(m_alerts.scheduled.empty());
}

TEST_F(PomodoroServiceTest, SetModeOnARestingBreakGivesTheNewModesBreakLength) {
    launch();
    m_service->skip();
    ASSERT_TRUE(m_service->isBreak());
    for (const auto& [mode, seconds] :
         {std::pair{PomodoroMode::extended, 900}, std::pair{PomodoroMode::quick, 60},
          std::pair{PomodoroMode::shortMode, 180}}) {
        EXPECT_TRUE(m_service->setMode(mode));
        EXPECT_EQ(m_service->timeRemaining(), seconds);
        EXPECT_EQ(m_service->phaseDuration(), seconds) << "still at rest, so the next change is taken too";
    }
}

TEST_F(PomodoroServiceTest, FormattedRemainingCountsMinutesPastAnHour) {
    for (const auto& [seconds, text] :
         {std::pair{6000, "100:00"}, std::pair{3599, "59:59"}, std::pair{1, "00:01"}}) {
        launchWith(pausedClock(seconds, kTen.addingSeconds(-1)));
        EXPECT_EQ(m_service->formattedRemaining(), QLatin1String(text)) << seconds;
    }
}

// Minute counts and mode names arrive from D-Bus and the command line.
TEST_F(PomodoroServiceTest, OutOfRangeMinutesAndUnknownModesAreRefusedAndChangeNothing) {
    launchWith(runningClock(kTen.addingSeconds(600)));
    runQueued();
    const PomodoroClock before = m_service->clock();
    const auto spies = spyOnEveryProperty();
    m_publishes = 0;
    m_alerts.clear();

    for (const qint64 minutes : {qint64(0), qint64(-1), qint64(1441), std::numeric_limits<qint64>::max(),
                                 std::numeric_limits<qint64>::min()}) {
        EXPECT_FALSE(m_service->extend(minutes)) << minutes;
        EXPECT_TRUE(m_service->requestExtend(minutes).has_value()) << minutes;
    }
    for (const qint64 minutes : {qint64(0), qint64(-1), qint64(1441)})
        EXPECT_TRUE(m_service->requestReset(minutes).has_value()) << minutes;
    for (const char* mode : {"30/5", "", "25/5 ", "standard"})
        EXPECT_TRUE(m_service->requestMode(QString::fromLatin1(mode)).has_value()) << mode;

    EXPECT_EQ(m_service->clock(), before);
    EXPECT_EQ(storedClock(), before);
    EXPECT_EQ(m_publishes, 0);
    EXPECT_TRUE(announced(spies).isEmpty()) << announced(spies).join(u',').toStdString();
    EXPECT_TRUE(m_alerts.scheduled.empty());

    // The edges of the range are taken.
    EXPECT_EQ(m_service->requestExtend(1440), std::nullopt);
    EXPECT_EQ(m_service->clock().deadline, kTen.addingSeconds(600 + 1440 * 60));
    m_service->stop();
    EXPECT_EQ(m_service->requestMode(QStringLiteral("5/1")), std::nullopt);
    EXPECT_EQ(m_service->requestReset(1), std::nullopt);
    EXPECT_EQ(m_service->clock().deadline, kTen.addingSeconds(60));
}

TEST_F(PomodoroServiceTest, ResetClampsItsMinutesToTheModesLengthAndToAtLeastOneMinute) {
    for (const auto& [minutes, seconds] :
         {std::pair{std::numeric_limits<qint64>::min(), 60}, std::pair{qint64(0), 60},
          std::pair{qint64(10), 600}, std::pair{qint64(100), 1500},
          std::pair{std::numeric_limits<qint64>::max(), 1500}}) {
        launch();
        ASSERT_TRUE(m_service->reset(minutes)) << minutes;
        EXPECT_EQ(m_service->clock().deadline, kTen.addingSeconds(seconds)) << minutes;
        m_service->stop();
    }
}

TEST_F(PomodoroServiceTest, AWriteThatLeavesAValueAsItWasAnnouncesNothing) {
    launch();
    m_service->pause();  // the ready clock: nothing changes
    auto spies = spyOnEveryProperty();
    m_service->pause();
    m_service->setMode(PomodoroMode::standard);
    m_service->setPrompt(std::nullopt);
    m_service->setModelContext(m_context.get());
    EXPECT_TRUE(announced(spies).isEmpty()) << announced(spies).join(u',').toStdString();

    // A start announces what it changes, and the remaining time has not changed.
    m_service->start();
    EXPECT_EQ(announced(spies),
              (QStringList{QStringLiteral("alertGeneration"), QStringLiteral("clock"),
                           QStringLiteral("completionAlertIsScheduled"), QStringLiteral("isRunning"),
                           QStringLiteral("pomodoroRunning"), QStringLiteral("timer")}));
    spies = spyOnEveryProperty();
    m_service->start();  // already running: a fresh tick timer, nothing else
    EXPECT_EQ(announced(spies), QStringList{QStringLiteral("timer")});

    // A stop of the ready clock changes only the alert's generation, so that
    // a late refusal of an earlier alert is recognised as such.
    m_service->stop();
    spies = spyOnEveryProperty();
    m_service->stop();
    EXPECT_EQ(announced(spies), QStringList{QStringLiteral("alertGeneration")});
}

TEST_F(PomodoroServiceTest, TheFocusLinkStartsOnlyAnIdleTimer) {
    launch();
    EXPECT_EQ(startManualFocus(*m_service), 25);
    EXPECT_EQ(m_service->clock().deadline, kTen.addingSeconds(1500));

    advance(300);
    EXPECT_EQ(startManualFocus(*m_service), 20) << "a running phase answers its minutes";
    EXPECT_EQ(m_service->clock().deadline, kTen.addingSeconds(1500));

    m_service->pause();
    EXPECT_EQ(startManualFocus(*m_service), std::nullopt);
    EXPECT_FALSE(m_service->isRunning()) << "a phase paused part-way is left alone";
}

TEST_F(PomodoroServiceTest, TheKeepAliveAndThePublishedListenersSeeTheRunningStateOfThatPublish) {
    launch();
    std::vector<bool> seen;
    QObject::connect(m_service.get(), &PomodoroService::published,
                     [&] { seen.push_back(m_service->pomodoroRunning()); });
    int blockSessionCalls = 0, runningStateCalls = 0;
    m_service->setBlockSessionDidChange([&] { ++blockSessionCalls; });
    m_service->setRunningStateDidChange([&] { ++runningStateCalls; });
    m_service->start();
    m_service->pause();
    m_service->start();
    m_service->stop();
    EXPECT_EQ(seen, (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(m_keepAliveSaw, seen);
    EXPECT_EQ(m_exports, 4);
    EXPECT_EQ(blockSessionCalls, 4);
    EXPECT_EQ(runningStateCalls, 4);
    EXPECT_EQ(m_focusSwitch, (std::vector<bool>{true, false}))
        << "the system Focus follows the recorded session: on at the start, off at the stop";
}

struct ActionCase {
    const char* action;
    bool running;
    bool isBreak;
};

class PomodoroServiceActionTable : public PomodoroServiceTest,
                                   public ::testing::WithParamInterface<ActionCase> {};

TEST_P(PomodoroServiceActionTable, ANotificationButtonActsOnceInItsTurnAndOthersDoNothing) {
    const ActionCase& c = GetParam();
    launchWith(checkInClock(kTen.addingSeconds(-60)));
    runQueued();
    const PomodoroClock before = m_service->clock();
    m_publishes = 0;
    const QString action = QString::fromLatin1(c.action);
    m_service->handleNotificationAction(action);
    m_service->handleNotificationAction(action);
    EXPECT_EQ(m_service->clock(), before) << "the buttons act in the next turn";
    runQueued();
    EXPECT_EQ(m_service->isRunning(), c.running);
    EXPECT_EQ(m_service->isBreak(), c.isBreak);
    if (c.running) {
        EXPECT_EQ(m_service->clock().deadline,
                  kTen.addingSeconds(PomodoroModes::phaseSeconds(PomodoroMode::standard, c.isBreak)))
            << "one run only";
        EXPECT_EQ(m_alerts.scheduled.size(), 1u);
    }
    if (QLatin1String(c.action) == QLatin1String("OTHER")) {
        EXPECT_EQ(m_service->clock(), before);
        EXPECT_EQ(m_publishes, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Actions, PomodoroServiceActionTable,
    ::testing::Values(ActionCase{"POMODORO_BREAK", true, true}, ActionCase{"POMODORO_FOCUS", true, false},
                      ActionCase{"POMODORO_RESET", false, false}, ActionCase{"OTHER", false, true}),
    [](const ::testing::TestParamInfo<ActionCase>& info) { return std::string(info.param.action); });

}  // namespace
}  // namespace orvu::test
