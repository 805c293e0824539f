/*
 * Moves a PomodoroClock through its ready, running, paused and check-in states, then through JSON
 * and back. Calls that depend on time are handed the moment to use, so a case can jump to another
 * time without waiting. A running clock holds a deadline and a standing one holds frozenRemaining;
 * start turns the seconds into a deadline and pause turns what is left back into seconds.
 * finishPhase, extend and reset work on those same fields. Where a call must be refused, the whole
 * clock is compared with an earlier copy, so a partial change would show.
 */
#include <gtest/gtest.h>

#include <limits>

#include "orvu_Calendar/Focus/Pomodoro/PomodoroClock.h"
#include "tests/App/Focus/Pomodoro/PomodoroClockFixture.h"

namespace orvu {
namespace {

using test::at;
using test::block25525;

// Builds a clock counting down the given seconds from start. The seconds have to be positive:
// start does nothing with 0 or less, and the clock returned would have no deadline.
PomodoroClock runningFrom(Date start, qint64 seconds = 1500) {
    PomodoroClock clock;
    clock.frozenRemaining = seconds;
    clock.start(start);
    return clock;
}

TEST(PomodoroClock, RemainingIsTheCeilingOfTheTimeLeftLessAMillisecond) {
    const Date start = at(10, 0);
    const PomodoroClock clock = runningFrom(start);
    ASSERT_EQ(clock.deadline, start.addingSeconds(1500));
    // The count is the time left less 0.001 s, rounded up. At offset 0.998 there are 1499.002 s
    // left, and 1499.001 rounds up to 1500; at 0.999 the result is 1499. Past the deadline it
    // stays at 0, and 30 s before the start it is 1530, so the phase length is no upper limit.
    const struct {
        double offset;
        qint64 remaining;
    } cases[] = {
        {0.0, 1500},   {0.001, 1500},  {0.998, 1500}, {0.999, 1499},  {1.0, 1499},
        {1499.0, 1},   {1499.9985, 1}, {1499.999, 0}, {1499.9995, 0}, {1500.0, 0},
        {1500.001, 0}, {86'400.0, 0},  {-30.0, 1530},
    };
    for (const auto& c : cases)
        EXPECT_EQ(clock.remaining(start.addingSeconds(c.offset)), c.remaining) << c.offset;

    // With no deadline the seconds come from frozenRemaining, and a negative value there is
    // reported as 0.
    PomodoroClock paused;
    paused.frozenRemaining = -5;
    paused.pausedAt = start;
    EXPECT_EQ(paused.remaining(start), 0);
}

TEST(PomodoroClock, StartRunsTheFrozenSecondsCutAtTheBlockEnd) {
    const Date now = at(10, 0);
    {
        // Starting clears a leftover check-in and pause, so the running clock carries neither.
        PomodoroClock clock;
        clock.checkIn = PomodoroCheckIn{now.addingSeconds(-10), false};
        clock.pausedAt = now.addingSeconds(-5);
        EXPECT_EQ(clock.start(now), now.addingSeconds(1500));
        EXPECT_EQ(clock.frozenRemaining, 1500);
        EXPECT_FALSE(clock.checkIn.has_value());
        EXPECT_FALSE(clock.pausedAt.has_value());
    }
    {
        PomodoroClock clock;
        FocusBlockSession block = block25525();
        // The block ends 600.2 s from now, before the 1500 s run out. The cut is rounded up to
        // whole seconds, so the deadline is 601 s away, 0.8 s past the block's own end.
        block.end = now.addingSeconds(600.2);
        clock.block = block;
        EXPECT_EQ(clock.start(now), now.addingSeconds(601));
    }
    {
        // A second start leaves the countdown alone and returns the deadline already set, counted
        // from the first start.
        PomodoroClock running = runningFrom(now);
        const PomodoroClock before = running;
        EXPECT_EQ(running.start(now.addingSeconds(100)), now.addingSeconds(1500));
        EXPECT_EQ(running, before);
    }
    // Nothing to run: no change at all.
    for (qint64 frozen : {qint64(0), qint64(-1)}) {
        PomodoroClock clock;
        clock.frozenRemaining = frozen;
        clock.pausedAt = now;
        const PomodoroClock before = clock;
        EXPECT_EQ(clock.start(now), std::nullopt);
        EXPECT_EQ(clock, before);
    }
    // frozenRemaining is still 1500, but by 10:51 the block has ended and the cut leaves no time
    // to run. The refused start also keeps pausedAt.
    PomodoroClock pastBlock;
    pastBlock.block = block25525();
    pastBlock.pausedAt = at(10, 20);
    const PomodoroClock before = pastBlock;
    EXPECT_EQ(pastBlock.start(at(10, 51)), std::nullopt);
    EXPECT_EQ(pastBlock, before);
}

TEST(PomodoroClock, PauseKeepsTheSecondsLeftAndResumingRunsThem) {
    // 25:00 less the 10:30 already run leaves 14:30, which is 870 s. Resuming at 11:00 adds those
    // seconds to the new moment, so time spent paused is not lost from the phase.
    PomodoroClock clock = runningFrom(at(10, 0));
    clock.pause(at(10, 10, 30));
    EXPECT_EQ(clock.frozenRemaining, 870);
    EXPECT_FALSE(clock.deadline.has_value());
    EXPECT_EQ(clock.pausedAt, at(10, 10, 30));
    EXPECT_FALSE(clock.isIdle());
    EXPECT_EQ(clock.start(at(11, 0)), at(11, 14, 30));
}

TEST(PomodoroClock, FinishingOpensACheckInUntilItIsHalfAnHourOld) {
    {
        // After the finish the clock turns to the break of its own mode, 3 minutes or 180 s here,
        // and waits there without a deadline until it is started.
        PomodoroClock clock;
        clock.mode = PomodoroMode::shortMode;
        clock.frozenRemaining = 900;
        clock.start(at(10, 0));
        clock.finishPhase(at(10, 15));
        EXPECT_EQ(clock.checkIn, (PomodoroCheckIn{at(10, 15), false}));
        EXPECT_TRUE(clock.isBreak);
        EXPECT_EQ(clock.frozenRemaining, 180);
        EXPECT_FALSE(clock.deadline.has_value());
    }
    // The limit itself is already too late: a finish noticed 1799.999 s after the deadline still
    // opens a check-in, while at 1800 s the clock goes straight back to its default state.
    const struct {
        double late;
        bool checkIn;
    } cases[] = {{0, true}, {1799, true}, {1799.999, true}, {1800, false}, {86'400, false}};
    for (const auto& c : cases) {
        PomodoroClock clock = runningFrom(at(10, 0));
        clock.finishPhase(clock.deadline->addingSeconds(c.late));
        EXPECT_EQ(clock.checkIn.has_value(), c.checkIn) << c.late;
        if (!c.checkIn) {
            EXPECT_EQ(clock, PomodoroClock()) << c.late;
        }
    }
    // Without a deadline there is no phase to finish, so the call changes nothing.
    PomodoroClock ready;
    ready.finishPhase(at(10, 0));
    EXPECT_EQ(ready, PomodoroClock());
}

TEST(PomodoroClock, ABlockPhaseEndingLateCatchesUpOnTheBlocksLaterPhases) {
    PomodoroClock clock;
    // Attaching at 10:00 runs the first phase at once. The copies below finish this same clock at
    // different moments.
    clock.attach(block25525(), at(10, 0));
    ASSERT_EQ(clock.deadline, at(10, 25));

    // At 10:40 the break from 10:25 to 10:30 has passed too, so the catch-up goes on to phase 2,
    // ending at 10:50. frozenRemaining is what is left of that phase now, 600 s, not its full
    // length.
    PomodoroClock at1040 = clock;
    at1040.finishPhase(at(10, 40));
    EXPECT_EQ(at1040.block->phaseIndex, 2);
    EXPECT_FALSE(at1040.isBreak);
    EXPECT_EQ(at1040.deadline, at(10, 50));
    EXPECT_EQ(at1040.frozenRemaining, 600);
    EXPECT_FALSE(at1040.checkIn.has_value());

    // The next phase begins at the old deadline, not at the moment of finishing.
    PomodoroClock onTime = clock;
    onTime.finishPhase(at(10, 25, 3));
    EXPECT_EQ(onTime.block->phaseIndex, 1);
    EXPECT_EQ(onTime.deadline, at(10, 30));
    // Three seconds of the 5-minute break are already gone: 300 - 3 = 297.
    EXPECT_EQ(onTime.frozenRemaining, 297);

    // By 10:55 the last phase is over as well. The check-in is dated 10:50, when that phase ended,
    // not when finishPhase ran. The block stays attached at its last index while the check-in is
    // open.
    PomodoroClock at1055 = clock;
    at1055.finishPhase(at(10, 55));
    EXPECT_EQ(at1055.checkIn, (PomodoroCheckIn{at(10, 50), false}));
    EXPECT_TRUE(at1055.isBreak);
    EXPECT_EQ(at1055.frozenRemaining, 300);
    ASSERT_TRUE(at1055.block.has_value());
    EXPECT_EQ(at1055.block->phaseIndex, 2);
    EXPECT_FALSE(at1055.deadline.has_value());

    // 11:20 is exactly 30 minutes after the last phase ended, so no check-in opens and the block
    // is dropped too.
    PomodoroClock muchLater = clock;
    muchLater.finishPhase(at(11, 20));
    EXPECT_EQ(muchLater, PomodoroClock());
}

TEST(PomodoroClock, ExtendLengthensOrReopensAndRefusesCountsOutsideADay) {
    const Date now = at(10, 0);
    PomodoroClock paused = runningFrom(now);
    paused.pause(now.addingSeconds(100));
    PomodoroClock checkIn = runningFrom(now);
    checkIn.finishPhase(*checkIn.deadline);
    const PomodoroClock running = runningFrom(now);
    const PomodoroClock fresh;

    {
        PomodoroClock clock = paused;
        EXPECT_TRUE(clock.extend(5, now));
        EXPECT_EQ(clock.frozenRemaining, 1400 + 300);
    }
    {
        PomodoroClock clock = running;
        // 1440 minutes, a whole day, is still accepted; 1441 is refused below.
        EXPECT_TRUE(clock.extend(1440, now));
        EXPECT_EQ(clock.deadline, now.addingSeconds(1500 + 1440 * 60));
    }
    {
        PomodoroClock clock = checkIn;
        // Extending a check-in reopens the phase that ended, so isBreak turns back to false. The
        // added time counts from the moment of the call, 10:30, not from the old deadline at
        // 10:25.
        const Date later = at(10, 30);
        EXPECT_EQ(clock.extendedEnd(5, later), at(10, 35));
        EXPECT_TRUE(clock.extend(5, later));
        EXPECT_FALSE(clock.isBreak);
        EXPECT_FALSE(clock.checkIn.has_value());
        EXPECT_EQ(clock.deadline, at(10, 35));
        EXPECT_EQ(clock.frozenRemaining, 300);
    }
    {
        PomodoroClock clock = fresh;
        EXPECT_FALSE(clock.extend(5, now));
        EXPECT_EQ(clock, fresh);
    }
    // The two extreme values would overflow if multiplied by 60, so the range must be checked
    // before the arithmetic.
    for (const PomodoroClock& state : {paused, checkIn, running, fresh}) {
        for (qint64 minutes : {qint64(0), qint64(-1), qint64(1441), std::numeric_limits<qint64>::max(),
                               std::numeric_limits<qint64>::min()}) {
            PomodoroClock clock = state;
            EXPECT_FALSE(clock.extend(minutes, now)) << minutes;
            EXPECT_EQ(clock, state) << minutes;
            EXPECT_EQ(clock.extendedEnd(minutes, now), std::nullopt) << minutes;
        }
    }
    // extendedEnd tells the new deadline without changing the clock. A paused clock has no
    // deadline to move, so it gives nothing here although extend accepts it.
    EXPECT_EQ(running.extendedEnd(5, now), now.addingSeconds(1800));
    EXPECT_EQ(paused.extendedEnd(5, now), std::nullopt);
    EXPECT_EQ(fresh.extendedEnd(5, now), std::nullopt);
}

TEST(PomodoroClock, ResetGivesAReadyFocusPhaseOfOneMinuteToTheModesLength) {
    // The minutes are held between 1 and the mode's focus length, 25 here: 0 becomes 60 s, 12
    // becomes 720 s and 90 becomes 1500 s. Without a number the full length is used.
    const struct {
        std::optional<qint64> minutes;
        qint64 frozen;
    } cases[] = {
        {std::nullopt, 1500},
        {0, 60},
        {-1, 60},
        {std::numeric_limits<qint64>::min(), 60},
        {1, 60},
        {12, 720},
        {25, 1500},
        {90, 1500},
        {1441, 1500},
        {std::numeric_limits<qint64>::max(), 1500},
    };
    for (const auto& c : cases) {
        PomodoroClock clock;
        // Starting from a break with a check-in and a block shows that reset clears these as well
        // as setting the seconds.
        clock.isBreak = true;
        clock.frozenRemaining = 300;
        clock.checkIn = PomodoroCheckIn{at(10, 0), false};
        clock.block = block25525();
        EXPECT_TRUE(clock.reset(c.minutes));
        PomodoroClock expected;
        expected.frozenRemaining = c.frozen;
        EXPECT_EQ(clock, expected) << c.minutes.value_or(-999);
    }
    // A running and a paused clock both refuse. The lambda is called on the spot to build the
    // paused one.
    for (PomodoroClock busy : {runningFrom(at(10, 0)), [] {
                                   PomodoroClock paused = runningFrom(at(10, 0));
                                   paused.pause(at(10, 1));
                                   return paused;
                               }()}) {
        const PomodoroClock before = busy;
        EXPECT_FALSE(busy.reset(5));
        EXPECT_EQ(busy, before);
    }
}

TEST(PomodoroClock, AtRestAndDefaultLookAtTheFullLengthAndTheBlock) {
    PomodoroClock clock;
    EXPECT_TRUE(clock.isAtRest());
    EXPECT_TRUE(clock.isDefault());
    EXPECT_TRUE(clock.isIdle());

    // Being at rest is judged against the full length of the current phase, so 300 s is full for a
    // break. A default clock must also be in focus.
    PomodoroClock breakAtRest;
    breakAtRest.isBreak = true;
    breakAtRest.frozenRemaining = 300;
    EXPECT_TRUE(breakAtRest.isAtRest());
    EXPECT_FALSE(breakAtRest.isDefault());

    // A check-in does not disturb being at rest, but a default clock has none.
    PomodoroClock withCheckIn;
    withCheckIn.checkIn = PomodoroCheckIn{at(10, 0), true};
    EXPECT_TRUE(withCheckIn.isAtRest());
    EXPECT_FALSE(withCheckIn.isDefault());

    // Paused the moment it started: still a paused clock to keep.
    PomodoroClock pausedFull;
    pausedFull.pausedAt = at(10, 0);
    EXPECT_FALSE(pausedFull.isDefault());

    PomodoroClock shortened;
    shortened.frozenRemaining = 1499;
    EXPECT_FALSE(shortened.isAtRest());

    // The block alone rules out being at rest, though the seconds are at full length.
    PomodoroClock inBlock;
    inBlock.block = block25525();
    EXPECT_FALSE(inBlock.isAtRest());
}

// Fills the fields with values unlike the defaults, so one lost in encoding or decoding breaks the
// round trip. The fractions are quarters and halves, which a double holds exactly. Having both
// deadline and pausedAt is a mix that start and pause do not leave behind.
PomodoroClock everyField() {
    PomodoroClock clock;
    clock.mode = PomodoroMode::extended;
    clock.isBreak = true;
    clock.frozenRemaining = 42;
    clock.deadline = Date(800'000'000.25);
    clock.checkIn = PomodoroCheckIn{Date(799'999'000.5), true};
    clock.pausedAt = Date(-12.75);
    FocusBlockSession block = block25525();
    block.taskGoogleID = QStringLiteral("t1");
    block.taskListGoogleID = QStringLiteral("l1");
    block.accountEmail = QStringLiteral("ada@example.com");
    block.title = QStringLiteral("Quote \" and \\ and / and \u00e9");
    // This has to point into the phases, since decode refuses an index that does not.
    block.phaseIndex = 2;
    clock.block = block;
    return clock;
}

TEST(PomodoroClockJson, WritesTheDocumentCompactWithEscapedSlashAndAbsentFieldsLeftOut) {
    PomodoroClock clock;
    clock.deadline = Date(800'000'000.5);
    // Compared byte for byte, so key order and spacing are part of what is checked.
    EXPECT_EQ(clock.encode(), QByteArray(R"({"mode":"25\/5","isBreak":false,"frozenRemaining":1500,)"
                                         R"("deadline":800000000.5})"));

    // The block also leaves out the ids and account it lacks, while phaseIndex is written even at
    // 0.
    PomodoroClock withBlock;
    withBlock.block = FocusBlockSession{.eventID = QStringLiteral("e"),
                                        .title = QStringLiteral("T"),
                                        .start = Date(0),
                                        .end = Date(3000),
                                        .phases = {{false, 50}}};
    EXPECT_EQ(withBlock.encode(),
              QByteArray(R"({"mode":"25\/5","isBreak":false,"frozenRemaining":1500,"block":{"eventID":"e",)"
                         R"("title":"T","start":0,"end":3000,"phases":[{"isBreak":false,"minutes":50}],)"
                         R"("phaseIndex":0}})"));

    for (const PomodoroClock& original : {PomodoroClock(), clock, withBlock, everyField()})
        EXPECT_EQ(PomodoroClock::decode(original.encode()), original) << original.encode().toStdString();
}

TEST(PomodoroClockJson, ReadsPlainAndEscapedSlashesNullsAndUnknownKeys) {
    // Key order does not matter, null counts as absent, the unknown key is skipped, and 1500.0
    // passes as a whole number.
    const struct {
        const char* text;
        PomodoroMode mode;
    } cases[] = {
        {R"({"mode":"25\/5","isBreak":false,"frozenRemaining":1500})", PomodoroMode::standard},
        {R"({"mode":"25/5","isBreak":false,"frozenRemaining":1500})", PomodoroMode::standard},
        {R"({"mode":"45\/15","isBreak":false,"frozenRemaining":1500,"deadline":null,"checkIn":null,)"
         R"("pausedAt":null,"block":null,"later":{"x":[1]}})",
         PomodoroMode::extended},
        {R"({"frozenRemaining":1500.0,"isBreak":false,"mode":"5\/1"})", PomodoroMode::quick},
    };
    for (const auto& c : cases) {
        const std::optional<PomodoroClock> clock = PomodoroClock::decode(QByteArray(c.text));
        ASSERT_TRUE(clock.has_value()) << c.text;
        // frozenRemaining is taken as written: the extended case keeps 1500 although that mode's
        // focus lasts 2700 s.
        PomodoroClock expected;
        expected.mode = c.mode;
        EXPECT_EQ(*clock, expected) << c.text;
    }
}

TEST(PomodoroClockJson, RefusesDocumentsThatNameNoSoundClock) {
    // An open piece: the tails below add the phases and close both the block and the document.
    const QByteArray block = R"("block":{"eventID":"e","title":"T","start":0,"end":3000,)";
    // Mode, isBreak and frozenRemaining are required and must have the right type. 1e400 is too
    // large for a double, while 1e12 is refused as a date although it is finite. A check-in needs
    // both its parts.
    const char* const cases[] = {
        "",
        "[]",
        "{",
        R"({"mode":"30\/5","isBreak":false,"frozenRemaining":1500})",
        R"({"mode":"standard","isBreak":false,"frozenRemaining":1500})",
        R"({"isBreak":false,"frozenRemaining":1500})",
        R"({"mode":"25\/5","frozenRemaining":1500})",
        R"({"mode":"25\/5","isBreak":false})",
        R"({"mode":"25\/5","isBreak":"no","frozenRemaining":1500})",
        R"({"mode":"25\/5","isBreak":false,"frozenRemaining":12.5})",
        R"({"mode":"25\/5","isBreak":false,"frozenRemaining":"1500"})",
        R"({"mode":"25\/5","isBreak":false,"frozenRemaining":1000000001})",
        R"({"mode":"25\/5","isBreak":false,"frozenRemaining":-1000000001})",
        R"({"mode":"25\/5","isBreak":false,"frozenRemaining":1e300})",
        R"({"mode":"25\/5","isBreak":false,"frozenRemaining":1500,"deadline":"2026-03-02T10:00:00Z"})",
        R"({"mode":"25\/5","isBreak":false,"frozenRemaining":1500,"deadline":1e400})",
        R"({"mode":"25\/5","isBreak":false,"frozenRemaining":1500,"deadline":-1e400})",
        R"({"mode":"25\/5","isBreak":false,"frozenRemaining":1500,"deadline":1e12})",
        R"({"mode":"25\/5","isBreak":false,"frozenRemaining":1500,"pausedAt":true})",
        R"({"mode":"25\/5","isBreak":false,"frozenRemaining":1500,"checkIn":{"endedAt":5}})",
        R"({"mode":"25\/5","isBreak":false,"frozenRemaining":1500,"checkIn":{"endedBreak":true}})",
        R"({"mode":"25\/5","isBreak":false,"frozenRemaining":1500,"checkIn":[5,true]})",
    };
    for (const char* text : cases) EXPECT_EQ(PomodoroClock::decode(QByteArray(text)), std::nullopt) << text;

    const QByteArray head = R"({"mode":"25\/5","isBreak":false,"frozenRemaining":1500,)";
    // phaseIndex must fall inside the list, so an empty list has no valid index and a single phase
    // allows only 0. 5000000000 minutes do not fit in 32 bits.
    const char* const badBlocks[] = {
        R"("phases":[],"phaseIndex":0}})",
        R"("phases":[{"isBreak":false,"minutes":50}],"phaseIndex":1}})",
        R"("phases":[{"isBreak":false,"minutes":50}],"phaseIndex":-1}})",
        R"("phases":[{"isBreak":false,"minutes":50}]}})",
        R"("phases":[{"isBreak":false,"minutes":"50"}],"phaseIndex":0}})",
        R"("phases":[{"isBreak":false,"minutes":5000000000}],"phaseIndex":0}})",
        R"("phases":[{"minutes":50}],"phaseIndex":0}})",
        R"("phases":{"isBreak":false,"minutes":50},"phaseIndex":0}})",
    };
    for (const char* tail : badBlocks)
        EXPECT_EQ(PomodoroClock::decode(head + block + tail), std::nullopt) << tail;
    // The same head and block with a sound tail decode, so the refusals above come from the tails.
    EXPECT_TRUE(
        PomodoroClock::decode(head + block + R"("phases":[{"isBreak":false,"minutes":50}],"phaseIndex":0}})")
            .has_value());
    // eventID, title and start may not be missing. taskGoogleID may, but a number in its place is
    // refused.
    const char* const badBlockHeads[] = {
        R"("block":{"title":"T","start":0,"end":3000,)",
        R"("block":{"eventID":"e","start":0,"end":3000,)",
        R"("block":{"eventID":"e","title":"T","end":3000,)",
        R"("block":{"eventID":"e","title":"T","start":0,"end":1e400,)",
        R"("block":{"eventID":"e","title":"T","start":0,"end":3000,"taskGoogleID":7,)",
    };
    for (const char* blockHead : badBlockHeads)
        EXPECT_EQ(PomodoroClock::decode(head + blockHead +
                                        R"("phases":[{"isBreak":false,"minutes":50}],"phaseIndex":0}})"),
                  std::nullopt)
            << blockHead;
}

TEST(PomodoroClockJson, ADateThatIsNotFiniteDoesNotEncode) {
    PomodoroClock clock;
    // JSON has no number for NaN, so encode throws instead of writing a document that could not be
    // read back.
    clock.deadline = Date(std::numeric_limits<double>::quiet_NaN());
    EXPECT_THROW(clock.encode(), json::EncodeError);
}

}  // namespace
}  // namespace orvu
