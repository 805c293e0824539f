#include <gtest/gtest.h>

#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "orvu_Calendar/Focus/Pomodoro/PomodoroClock.h"
#include "tests/App/Focus/Pomodoro/PomodoroClockFixture.h"

namespace orvu {
namespace {

using test::at;
using test::block25525;

FocusBlockSnapshot snapshotOf(const FocusBlockSession& block) {
    return FocusBlockSnapshot{.eventID = block.eventID,
                              .accountEmail = QStringLiteral("ada@example.com"),
                              .title = block.title,
                              .start = block.start,
                              .end = block.end};
}

PomodoroClock attachedAt(Date now) {
    PomodoroClock clock;
    clock.attach(block25525(), now);
    return clock;
}

TEST(PomodoroClockBlocks, AttachRunsThePhaseTheMomentFallsIn) {
    const struct {
        Date now;
        int index;
        bool isBreak;
        Date deadline;
        qint64 frozen;
    } cases[] = {
        {at(9, 50), 0, false, at(10, 25), 2100},   {at(10, 0), 0, false, at(10, 25), 1500},
        {at(10, 24, 59), 0, false, at(10, 25), 1}, {at(10, 25), 1, true, at(10, 30), 300},
        {at(10, 27), 1, true, at(10, 30), 180},    {at(10, 30), 2, false, at(10, 50), 1200},
        {at(10, 55), 2, false, at(10, 50), 0},
    };
    for (const auto& c : cases) {
        PomodoroClock clock;
        clock.mode = PomodoroMode::quick;
        clock.checkIn = PomodoroCheckIn{at(9, 0), false};
        clock.pausedAt = at(9, 1);
        EXPECT_TRUE(clock.attach(block25525(), c.now));
        ASSERT_TRUE(clock.block.has_value());
        EXPECT_EQ(clock.block->phaseIndex, c.index) << c.now.iso8601().toStdString();
        EXPECT_EQ(clock.isBreak, c.isBreak) << c.now.iso8601().toStdString();
        EXPECT_EQ(clock.deadline, c.deadline) << c.now.iso8601().toStdString();
        EXPECT_EQ(clock.frozenRemaining, c.frozen) << c.now.iso8601().toStdString();
        EXPECT_FALSE(clock.checkIn.has_value());
        EXPECT_FALSE(clock.pausedAt.has_value());
        EXPECT_EQ(clock.mode, PomodoroMode::quick);
    }
    // A fraction of a second is cut off the frozen seconds.
    EXPECT_EQ(attachedAt(at(10, 27).addingSeconds(0.4)).frozenRemaining, 179);

    PomodoroClock clock;
    FocusBlockSession empty = block25525();
    empty.phases.clear();
    EXPECT_FALSE(clock.attach(empty, at(10, 0)));
    EXPECT_EQ(clock, PomodoroClock());
}

TEST(PomodoroClockBlocks, ASkipStartsTheNextPhaseNow) {
    PomodoroClock clock = attachedAt(at(10, 0));
    clock.skipBlockPhase(at(10, 12));
    EXPECT_EQ(clock.block->phaseIndex, 1);
    EXPECT_TRUE(clock.isBreak);
    EXPECT_EQ(clock.deadline, at(10, 17));
    EXPECT_EQ(clock.frozenRemaining, 300);

    clock.skipBlockPhase(at(10, 13));
    EXPECT_EQ(clock.block->phaseIndex, 2);
    EXPECT_FALSE(clock.isBreak);
    EXPECT_EQ(clock.deadline, at(10, 50));
    EXPECT_EQ(clock.frozenRemaining, 2220);

    const PomodoroClock last = clock;
    clock.skipBlockPhase(at(10, 14));
    EXPECT_EQ(clock, last);

    // A phase begun late never runs past the block's end.
    PomodoroClock late = attachedAt(at(10, 0));
    late.skipBlockPhase(at(10, 48));
    EXPECT_EQ(late.deadline, at(10, 50));

    // Paused in a block: the skip runs the next phase.
    PomodoroClock paused = attachedAt(at(10, 0));
    paused.pause(at(10, 5));
    paused.skipBlockPhase(at(10, 6));
    EXPECT_EQ(paused.deadline, at(10, 11));
    EXPECT_FALSE(paused.pausedAt.has_value());

    PomodoroClock noBlock;
    noBlock.skipBlockPhase(at(10, 0));
    EXPECT_EQ(noBlock, PomodoroClock());
}

TEST(PomodoroClockBlocks, SettlingABlockThatEndedWhileStillOpensAFocusCheckInAtItsEnd) {
    PomodoroClock paused = attachedAt(at(10, 27));
    paused.pause(at(10, 28));
    {
        PomodoroClock clock = paused;
        const PomodoroClock before = clock;
        EXPECT_FALSE(clock.settleEndedPausedBlock(at(10, 50).addingSeconds(-0.001)));
        EXPECT_EQ(clock, before);
    }
    {
        PomodoroClock clock = paused;
        EXPECT_TRUE(clock.settleEndedPausedBlock(at(10, 50)));
        EXPECT_EQ(clock.checkIn, (PomodoroCheckIn{at(10, 50), false}));
        EXPECT_TRUE(clock.isBreak);
        EXPECT_EQ(clock.frozenRemaining, 300);
        EXPECT_FALSE(clock.pausedAt.has_value());
        EXPECT_TRUE(clock.block.has_value());
    }
    {
        PomodoroClock clock = paused;
        EXPECT_TRUE(clock.settleEndedPausedBlock(at(10, 50).addingSeconds(1799.9)));
        EXPECT_TRUE(clock.checkIn.has_value());
    }
    {
        PomodoroClock clock = paused;
        EXPECT_TRUE(clock.settleEndedPausedBlock(at(11, 20)));
        EXPECT_EQ(clock, PomodoroClock());
    }
    PomodoroClock checkIn = paused;
    ASSERT_TRUE(checkIn.settleEndedPausedBlock(at(10, 51)));
    for (PomodoroClock clock : {attachedAt(at(10, 27)), checkIn, PomodoroClock()}) {
        const PomodoroClock before = clock;
        EXPECT_FALSE(clock.settleEndedPausedBlock(at(10, 55)));
        EXPECT_EQ(clock, before);
    }
}

TEST(PomodoroClockBlocks, ReconcilingFollowsTheEventOrDropsTheBlock) {
    const PomodoroClock first = attachedAt(at(10, 0));  // phase 0, deadline 10:25
    const PomodoroClock last = attachedAt(at(10, 35));  // phase 2, deadline 10:50
    const FocusBlockSnapshot same = snapshotOf(block25525());
    const Date now = at(10, 35);

    FocusBlockSnapshot longer = same;
    longer.end = at(11, 10);
    FocusBlockSnapshot shorter = same;
    shorter.end = at(10, 20);
    FocusBlockSnapshot renamed = same;
    renamed.title = QStringLiteral("Another title");
    FocusBlockSnapshot newID = same;
    newID.eventID = QStringLiteral("google-id");
    FocusBlockSnapshot later = same;
    later.start = at(10, 40);
    later.end = at(11, 30);

    const struct {
        const char* name;
        PomodoroClock clock;
        std::optional<FocusBlockSnapshot> snapshot;
        PomodoroClock::BlockChange change;
        std::optional<Date> deadline;  // of the block that stays
    } cases[] = {
        {"unchanged", last, same, PomodoroClock::BlockChange::unchanged, at(10, 50)},
        {"title only", last, renamed, PomodoroClock::BlockChange::unchanged, at(10, 50)},
        {"last phase longer", last, longer, PomodoroClock::BlockChange::updated, at(11, 10)},
        {"earlier phase longer", first, longer, PomodoroClock::BlockChange::updated, at(10, 25)},
        {"earlier phase shorter", first, shorter, PomodoroClock::BlockChange::updated, at(10, 20)},
        {"new id", last, newID, PomodoroClock::BlockChange::updated, at(10, 50)},
        {"removed", last, std::nullopt, PomodoroClock::BlockChange::removed, std::nullopt},
        {"moved", last, later, PomodoroClock::BlockChange::moved, std::nullopt},
    };
    for (const auto& c : cases) {
        PomodoroClock clock = c.clock;
        EXPECT_EQ(clock.reconcileBlock(c.snapshot, now), c.change) << c.name;
        if (c.change == PomodoroClock::BlockChange::removed ||
            c.change == PomodoroClock::BlockChange::moved) {
            EXPECT_EQ(clock, PomodoroClock()) << c.name;
            continue;
        }
        if (c.change == PomodoroClock::BlockChange::unchanged) {
            EXPECT_EQ(clock, c.clock) << c.name;
        }
        ASSERT_TRUE(clock.block.has_value()) << c.name;
        EXPECT_EQ(clock.deadline, c.deadline) << c.name;
        EXPECT_EQ(clock.block->eventID, c.snapshot->eventID) << c.name;
        EXPECT_EQ(clock.block->end, c.snapshot->end) << c.name;
        EXPECT_EQ(clock.block->title, c.clock.block->title) << c.name;
        EXPECT_EQ(clock.block->phases, c.clock.block->phases) << c.name;
        EXPECT_EQ(clock.block->phaseIndex, c.clock.block->phaseIndex) << c.name;
    }
    PomodoroClock noBlock;
    EXPECT_EQ(noBlock.reconcileBlock(std::nullopt, now), PomodoroClock::BlockChange::unchanged);
    EXPECT_EQ(noBlock, PomodoroClock());
}

TEST(PomodoroClockBlocks, StatusObservationAndWidgetPartDescribeEachState) {
    using Kind = PomodoroClock::BlockStatus::Kind;
    const PomodoroClock ready;
    PomodoroClock readyBreak;
    readyBreak.isBreak = true;
    readyBreak.frozenRemaining = 300;
    PomodoroClock running;
    running.start(at(10, 0));
    PomodoroClock paused = running;
    paused.pause(at(10, 5));
    PomodoroClock overPaused = paused;
    overPaused.frozenRemaining = -5;
    PomodoroClock checkIn = running;
    checkIn.finishPhase(at(10, 25));
    const PomodoroClock inBlock = attachedAt(at(10, 27));
    PomodoroClock blockEnded = inBlock;
    blockEnded.finishPhase(at(10, 55));

    const struct {
        const char* name;
        const PomodoroClock& clock;
        PomodoroClock::BlockStatus status;
        bool isReady;
        std::optional<WidgetFocusPayload::Running> widget;
    } cases[] = {
        {"ready", ready, {Kind::noBlock, {}, false}, true, std::nullopt},
        {"ready break", readyBreak, {Kind::noBlock, {}, false}, false, std::nullopt},
        {"running",
         running,
         {Kind::noBlock, {}, true},
         false,
         WidgetFocusPayload::Running{std::nullopt, false, false, at(10, 25), 1200}},
        {"paused",
         paused,
         {Kind::noBlock, {}, true},
         false,
         WidgetFocusPayload::Running{std::nullopt, false, true, std::nullopt, 1200}},
        {"paused below zero",
         overPaused,
         {Kind::noBlock, {}, true},
         false,
         WidgetFocusPayload::Running{std::nullopt, false, true, std::nullopt, 0}},
        {"check-in", checkIn, {Kind::noBlock, {}, false}, false, std::nullopt},
        {"in block",
         inBlock,
         {Kind::inBlock, QStringLiteral("ev1"), false},
         false,
         WidgetFocusPayload::Running{QStringLiteral("Report"), true, false, at(10, 30), 1500}},
        {"block ended", blockEnded, {Kind::blockEnded, QStringLiteral("ev1"), false}, false, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.clock.blockStatus(), c.status) << c.name;
        EXPECT_EQ(c.clock.widgetRunning(at(10, 5)), c.widget) << c.name;
        const FocusObservation observed = c.clock.observation(QStringLiteral("cal"));
        EXPECT_EQ(observed.isReady, c.isReady) << c.name;
        EXPECT_EQ(observed.isRunning, c.clock.deadline.has_value()) << c.name;
        EXPECT_EQ(observed.isPaused, c.clock.pausedAt.has_value()) << c.name;
        EXPECT_EQ(observed.deadline, c.clock.deadline) << c.name;
        EXPECT_EQ(observed.isBreak, c.clock.isBreak) << c.name;
        EXPECT_EQ(observed.checkInEndedBreak.has_value(), c.clock.checkIn.has_value()) << c.name;
    }
    EXPECT_EQ(checkIn.observation(std::nullopt).checkInEndedBreak, false);
    EXPECT_EQ(inBlock.observation(QStringLiteral("cal")).block,
              (FocusObservation::Block{QStringLiteral("ev1"), at(10, 50), QStringLiteral("t1"),
                                       QStringLiteral("l1"), QStringLiteral("cal")}));
    EXPECT_FALSE(ready.observation(QStringLiteral("cal")).block.has_value());

    EXPECT_TRUE(running.holdsFocus(true));
    EXPECT_FALSE(running.holdsFocus(false));
    EXPECT_FALSE(checkIn.holdsFocus(true));
}

// A block across Europe/Warsaw's jump from 02:00 to 03:00 on 2026-03-29:
// 01:40 to 03:30 on the wall is 50 real minutes, and its phases are real
// minutes too.
TEST(PomodoroClockBlocks, ABlockAcrossTheSpringClockChangeKeepsItsRealMinutes) {
    const GregorianCalendar warsaw(*TimeZone::named(QStringLiteral("Europe/Warsaw")));
    const auto local = [&](int hour, int minute) {
        return *warsaw.date(
            DateComponents{.year = 2026, .month = 3, .day = 29, .hour = hour, .minute = minute});
    };
    const FocusBlockSnapshot snapshot{.eventID = QStringLiteral("ev"),
                                      .accountEmail = QStringLiteral("ada@example.com"),
                                      .title = QStringLiteral("Deep work"),
                                      .start = local(1, 40),
                                      .end = local(3, 30)};
    ASSERT_EQ(snapshot.end.secondsSince(snapshot.start), 50 * 60);
    const FocusBlockSession session =
        FocusBlockSession::make(snapshot, snapshot.title, PomodoroMode::standard);
    EXPECT_EQ(session.phases, (QList<BlockPhase>{{false, 25}, {true, 5}, {false, 20}}));

    PomodoroClock clock;
    ASSERT_TRUE(clock.attach(session, local(1, 50)));
    EXPECT_EQ(clock.deadline, local(3, 5));
    EXPECT_EQ(clock.frozenRemaining, 15 * 60);
    clock.finishPhase(local(3, 5));
    EXPECT_EQ(clock.deadline, local(3, 10));
    EXPECT_TRUE(clock.isBreak);
    clock.finishPhase(local(3, 10));
    EXPECT_EQ(clock.deadline, local(3, 30));
    EXPECT_EQ(clock.frozenRemaining, 20 * 60);
}

}  // namespace
}  // namespace orvu
