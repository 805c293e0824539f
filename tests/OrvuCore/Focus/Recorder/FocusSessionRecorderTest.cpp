/*
 * Feeds timer observations to a FocusSessionRecorder and checks the session records it hands back.
 * A test builds a RecorderDriver around a start time and passes offsets in seconds from it, in
 * rising order. The focus, rest and observe calls return a list in which the record of a session
 * that just ended comes before the snapshot of the one still open. One table test walks the
 * recorder's states against the kinds of input, and the tests after it play out longer scenarios
 * with pauses, blocks, boundaries and moved deadlines. The last ones cover saving the recorder as
 * JSON and decoding it again. Tests share no mutable state, so each can run alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "OrvuCore/Focus/FocusSessionRecorder.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "RecorderDriver.h"

namespace orvu::test {
namespace {

using State = FocusSessionRecorder::State;

// Zero point for the offsets: with a driver started here, offset 1500 means this date plus 1500 s.
// The clock-change test and the JSON layout test choose their own start instead.
const Date kStart = Date::fromUnixSeconds(1'772'357'400);
// Seconds, 25 minutes. The `after` values in the table below (600 not due, 1500 due) and the
// expected end flags rely on this length, so changing it means reworking those rows.
constexpr double kFocusLength = 1500;
constexpr double kBreakLength = 300;

// Names a state for failure messages. The switch has no default label, so a compiler that checks
// enum switches can point here when a state is added; the final "?" is reached only by a value
// that is no enumerator.
const char* stateName(State state) {
    switch (state) {
        case State::Idle:
            return "Idle";
        case State::Focusing:
            return "Focusing";
        case State::FocusPaused:
            return "FocusPaused";
        case State::AwaitingCheckIn:
            return "AwaitingCheckIn";
        case State::BetweenPhases:
            return "BetweenPhases";
        case State::OnBreak:
            return "OnBreak";
        case State::BreakPaused:
            return "BreakPaused";
    }
    return "?";
}

// The kinds of observation the table crosses with the states. CheckInAfterFocus and OtherStopped
// are both stopped timers, and they differ when a focus phase has run its full length: the first
// leads to AwaitingCheckIn, the second to BetweenPhases. Ready ends whatever session is open.
enum class Input { RunningFocus, RunningBreak, Paused, CheckInAfterFocus, OtherStopped, Ready };

const char* inputName(Input input) {
    switch (input) {
        case Input::RunningFocus:
            return "running focus";
        case Input::RunningBreak:
            return "running break";
        case Input::Paused:
            return "paused";
        case Input::CheckInAfterFocus:
            return "check-in after focus";
        case Input::OtherStopped:
            return "other stopped";
        case Input::Ready:
            return "ready";
    }
    return "?";
}

// A recorder brought into `state` by the timer's usual path (a 1500 s focus
// phase from 0, its check-in, a 300 s break), and the offset it got there.
struct Reached {
    RecorderDriver driver;
    double at = 0;
};

// Drives a new recorder with real observations instead of setting its fields, so the tested state
// carries the same counts and stretches it would have in use. The block, if there is one, goes
// with each observation on the way, because a change from block to no block would itself end the
// session.
Reached reach(State state, const std::optional<FocusObservation::Block>& block) {
    Reached reached{.driver = {.start = kStart}};
    RecorderDriver& d = reached.driver;
    // A recorder that has observed nothing is already idle, so the focus phase must not be started
    // for this case.
    if (state == State::Idle) return reached;
    d.focus(0, kFocusLength, block);
    switch (state) {
        // Idle has returned above and is listed only to keep the switch complete. For Focusing the
        // phase started at 0 is all that is needed, and `at` stays 0.
        case State::Idle:
        case State::Focusing:
            break;
        case State::FocusPaused:
            // Paused 300 s into the 1500 s phase, so the phase is still unfinished. That is why a
            // Ready input from here is expected to give a session that ended early.
            d.observe(300, pausedPhase(false, block));
            reached.at = 300;
            break;
        case State::AwaitingCheckIn:
            d.observe(kFocusLength, checkInAfterFocus(block));
            reached.at = kFocusLength;
            break;
        case State::BetweenPhases:
            // Stopped at the full length, so the phase counts as run out; only the missing
            // check-in makes this BetweenPhases and not AwaitingCheckIn.
            d.observe(kFocusLength, otherStopped(block));
            reached.at = kFocusLength;
            break;
        case State::OnBreak:
        case State::BreakPaused:
            d.observe(kFocusLength, checkInAfterFocus(block));
            // The break starts at the same offset as the check-in, so no idle time lies between
            // them. `at` is therefore 1500 for OnBreak, and a cell with `after` 100 observes at
            // 1600.
            d.rest(kFocusLength, kBreakLength, block);
            reached.at = kFocusLength;
            if (state == State::BreakPaused) {
                // Pausing 100 s into the 300 s break leaves it unfinished, so a running break seen
                // later resumes it and adds nothing to the break count.
                d.observe(kFocusLength + 100, pausedPhase(true, block));
                reached.at = kFocusLength + 100;
            }
            break;
    }
    // EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot be used
    // in a function that returns one. A wrong state is reported here and the caller still carries
    // on with it.
    EXPECT_EQ(d.recorder.state(), state) << "could not reach " << stateName(state);
    return reached;
}

// Builds the observation for one table cell. Running inputs get a deadline one full phase after
// `now`: a running focus seen 600 s into the first phase has its deadline at 2100, not 1500, and
// the recorder is expected to take that as the same phase with more time. `isBreakPhase` matters
// only for Paused, which must say which kind of phase is standing still.
FocusObservation inputAt(Input input, Date now, bool isBreakPhase,
                         const std::optional<FocusObservation::Block>& block) {
    switch (input) {
        case Input::RunningFocus:
            return runningFocus(now.addingSeconds(kFocusLength), block);
        case Input::RunningBreak:
            return runningBreak(now.addingSeconds(kBreakLength), block);
        case Input::Paused:
            return pausedPhase(isBreakPhase, block);
        case Input::CheckInAfterFocus:
            return checkInAfterFocus(block);
        case Input::OtherStopped:
            return otherStopped(block);
        case Input::Ready:
            return readyTimer();
    }
    return {};
}

// Every state against every kind of observation, with the due and not-due
// sides of a cell where the Focusing and On break rows split, and the cells
// where a block keeps the session together. `after` is the input's offset
// from the moment the state was reached (600 s into a 1500 s phase is not
// due, 1500 s is; 100 s into a 300 s break is not, 300 s is).
TEST(FocusSessionRecorder, EveryStateAnswersEveryKindOfObservation) {
    // One row of the state table: where the recorder starts, what it sees and when, and what must
    // come out. Fields a row leaves out keep their defaults, so a row with only `from`, `input`
    // and `to` still claims that no session finishes, none starts and no count grows.
    struct Cell {
        State from;
        Input input;
        double after = 0;
        // Puts the same block on the way to the state and on the input itself. Outside a block, a
        // new focus phase after a due phase, a stop or a break starts a new session; inside one it
        // goes on with the old session.
        bool inBlock = false;
        State to;
        bool finishes = false;    // the previous session's record comes first
        bool newSession = false;  // the snapshot names a session started now
        bool unchanged = false;   // the draft and state stay as they were
        qint64 breakCountAdded = 0;
        qint64 pauseCountAdded = 0;
        // Left empty, the flag is not checked for that row, which is different from expecting
        // false.
        std::optional<bool> endedEarly;  // of the finished record, else of the draft
    };
    using I = Input;
    using S = State;
    // Rows are grouped by starting state. When a state or an input is added, it needs a row for
    // every partner, since nothing here checks that the table is complete.
    const Cell cells[] = {
        {.from = S::Idle, .input = I::RunningFocus, .to = S::Focusing, .newSession = true},
        {.from = S::Idle, .input = I::RunningBreak, .to = S::Idle, .unchanged = true},
        {.from = S::Idle, .input = I::Paused, .to = S::Idle, .unchanged = true},
        {.from = S::Idle, .input = I::CheckInAfterFocus, .to = S::Idle, .unchanged = true},
        {.from = S::Idle, .input = I::OtherStopped, .to = S::Idle, .unchanged = true},
        {.from = S::Idle, .input = I::Ready, .to = S::Idle, .unchanged = true},

        {.from = S::Focusing, .input = I::RunningFocus, .after = 600, .to = S::Focusing, .endedEarly = false},
        {.from = S::Focusing,
         .input = I::RunningFocus,
         .after = 1500,
         .to = S::Focusing,
         .finishes = true,
         .newSession = true,
         .endedEarly = false},
        {.from = S::Focusing, .input = I::RunningFocus, .after = 1500, .inBlock = true, .to = S::Focusing},
        {.from = S::Focusing,
         .input = I::RunningBreak,
         .after = 600,
         .to = S::OnBreak,
         .breakCountAdded = 1,
         .endedEarly = true},
        {.from = S::Focusing,
         .input = I::Paused,
         .after = 600,
         .to = S::FocusPaused,
         .pauseCountAdded = 1,
         .endedEarly = false},
        {.from = S::Focusing,
         .input = I::CheckInAfterFocus,
         .after = 600,
         .to = S::BetweenPhases,
         .endedEarly = true},
        {.from = S::Focusing,
         .input = I::CheckInAfterFocus,
         .after = 1500,
         .to = S::AwaitingCheckIn,
         .endedEarly = false},
        {.from = S::Focusing,
         .input = I::OtherStopped,
         .after = 600,
         .to = S::BetweenPhases,
         .endedEarly = true},
        {.from = S::Focusing,
         .input = I::OtherStopped,
         .after = 1500,
         .to = S::BetweenPhases,
         .endedEarly = false},
        {.from = S::Focusing,
         .input = I::Ready,
         .after = 600,
         .to = S::Idle,
         .finishes = true,
         .endedEarly = true},
        {.from = S::Focusing,
         .input = I::Ready,
         .after = 1500,
         .to = S::Idle,
         .finishes = true,
         .endedEarly = false},

        {.from = S::FocusPaused, .input = I::RunningFocus, .after = 120, .to = S::Focusing},
        {.from = S::FocusPaused,
         .input = I::RunningBreak,
         .after = 120,
         .to = S::OnBreak,
         .breakCountAdded = 1},
        {.from = S::FocusPaused, .input = I::Paused, .after = 120, .to = S::FocusPaused, .unchanged = true},
        {.from = S::FocusPaused,
         .input = I::CheckInAfterFocus,
         .after = 120,
         .to = S::FocusPaused,
         .unchanged = true},
        {.from = S::FocusPaused,
         .input = I::OtherStopped,
         .after = 120,
         .to = S::FocusPaused,
         .unchanged = true},
        {.from = S::FocusPaused,
         .input = I::Ready,
         .after = 120,
         .to = S::Idle,
         .finishes = true,
         .endedEarly = true},

        {.from = S::AwaitingCheckIn, .input = I::RunningFocus, .after = 60, .to = S::Focusing},
        {.from = S::AwaitingCheckIn,
         .input = I::RunningBreak,
         .after = 60,
         .to = S::OnBreak,
         .breakCountAdded = 1},
        {.from = S::AwaitingCheckIn,
         .input = I::Paused,
         .after = 60,
         .to = S::AwaitingCheckIn,
         .unchanged = true},
        {.from = S::AwaitingCheckIn,
         .input = I::CheckInAfterFocus,
         .after = 60,
         .to = S::AwaitingCheckIn,
         .unchanged = true},
        {.from = S::AwaitingCheckIn,
         .input = I::OtherStopped,
         .after = 60,
         .to = S::AwaitingCheckIn,
         .unchanged = true},
        {.from = S::AwaitingCheckIn,
         .input = I::Ready,
         .after = 60,
         .to = S::Idle,
         .finishes = true,
         .endedEarly = false},

        {.from = S::BetweenPhases,
         .input = I::RunningFocus,
         .after = 60,
         .to = S::Focusing,
         .finishes = true,
         .newSession = true},
        {.from = S::BetweenPhases, .input = I::RunningFocus, .after = 60, .inBlock = true, .to = S::Focusing},
        {.from = S::BetweenPhases,
         .input = I::RunningBreak,
         .after = 60,
         .to = S::OnBreak,
         .breakCountAdded = 1},
        {.from = S::BetweenPhases,
         .input = I::Paused,
         .after = 60,
         .to = S::BetweenPhases,
         .unchanged = true},
        {.from = S::BetweenPhases,
         .input = I::CheckInAfterFocus,
         .after = 60,
         .to = S::BetweenPhases,
         .unchanged = true},
        {.from = S::BetweenPhases,
         .input = I::OtherStopped,
         .after = 60,
         .to = S::BetweenPhases,
         .unchanged = true},
        {.from = S::BetweenPhases, .input = I::Ready, .after = 60, .to = S::Idle, .finishes = true},

        {.from = S::OnBreak,
         .input = I::RunningFocus,
         .after = 100,
         .to = S::Focusing,
         .finishes = true,
         .newSession = true},
        {.from = S::OnBreak, .input = I::RunningFocus, .after = 100, .inBlock = true, .to = S::Focusing},
        {.from = S::OnBreak, .input = I::RunningBreak, .after = 100, .to = S::OnBreak},
        {.from = S::OnBreak, .input = I::RunningBreak, .after = 300, .to = S::OnBreak, .breakCountAdded = 1},
        {.from = S::OnBreak, .input = I::Paused, .after = 100, .to = S::BreakPaused},
        {.from = S::OnBreak, .input = I::CheckInAfterFocus, .after = 100, .to = S::BetweenPhases},
        {.from = S::OnBreak, .input = I::OtherStopped, .after = 100, .to = S::BetweenPhases},
        {.from = S::OnBreak,
         .input = I::Ready,
         .after = 100,
         .to = S::Idle,
         .finishes = true,
         .endedEarly = false},

        {.from = S::BreakPaused,
         .input = I::RunningFocus,
         .after = 60,
         .to = S::Focusing,
         .finishes = true,
         .newSession = true},
        {.from = S::BreakPaused, .input = I::RunningFocus, .after = 60, .inBlock = true, .to = S::Focusing},
        {.from = S::BreakPaused, .input = I::RunningBreak, .after = 60, .to = S::OnBreak},
        {.from = S::BreakPaused, .input = I::Paused, .after = 60, .to = S::BreakPaused, .unchanged = true},
        {.from = S::BreakPaused,
         .input = I::CheckInAfterFocus,
         .after = 60,
         .to = S::BreakPaused,
         .unchanged = true},
        {.from = S::BreakPaused,
         .input = I::OtherStopped,
         .after = 60,
         .to = S::BreakPaused,
         .unchanged = true},
        {.from = S::BreakPaused, .input = I::Ready, .after = 60, .to = S::Idle, .finishes = true},
    };
    for (const Cell& cell : cells) {
        const std::string name = std::string(stateName(cell.from)) + " + " + inputName(cell.input) + " at " +
                                 std::to_string(int(cell.after)) + (cell.inBlock ? " in a block" : "");
        SCOPED_TRACE(name);
        // The block ends at 7200 s, later than any moment the table observes (the latest is 1660
        // s, from a paused break), so no row runs into the end of its block.
        const std::optional<FocusObservation::Block> block =
            cell.inBlock ? std::optional(focusBlock("b1", kStart.addingSeconds(7200))) : std::nullopt;
        Reached reached = reach(cell.from, block);
        RecorderDriver& d = reached.driver;
        // A copy taken before the observation, since observe changes the driver's recorder in
        // place. Everything about the old session (its name and its counts) is read from here
        // afterwards.
        const FocusSessionRecorder before = d.recorder;
        const double at = reached.at + cell.after;
        // The recorder is asked about a pause of the phase it is in, so the paused input from
        // OnBreak or BreakPaused has to be a break pause.
        const bool inBreakPhase = cell.from == S::OnBreak || cell.from == S::BreakPaused;

        const QList<FocusSessionRecord> result =
            d.observe(at, inputAt(cell.input, d.at(at), inBreakPhase, block));

        EXPECT_EQ(d.recorder.state(), cell.to) << "became " << stateName(d.recorder.state());
        // An observation that changes nothing still returns the open session's snapshot, worked
        // out for the new moment. The expected value comes from the old copy asked at that same
        // time; with no session open the list is empty.
        if (cell.unchanged) {
            EXPECT_EQ(d.recorder, before);
            if (before.draft()) {
                ASSERT_EQ(result.size(), 1);
                EXPECT_EQ(result[0], *before.current(d.at(at)));
            } else {
                EXPECT_TRUE(result.isEmpty());
            }
            // The checks below compare what changed, so an unchanged cell is done here.
            continue;
        }
        // One entry for a finished session and one for a session still open. BetweenPhases with a
        // running focus outside a block gives 1 + 1 = 2, Focusing with Ready gives 1 + 0 = 1. The
        // fatal assertion guards the front() and back() calls that follow, which need a list that
        // isn't empty.
        const qsizetype expectedSize = (cell.finishes ? 1 : 0) + (d.recorder.draft() ? 1 : 0);
        ASSERT_EQ(result.size(), expectedSize);
        if (cell.finishes) {
            // The finished record must keep the name of the session that was open before. Reading
            // the old draft is valid because rows with `finishes` start from a state other than
            // Idle.
            EXPECT_EQ(result.front().recordName, before.draft()->recordName);
            // Stamped with the moment the end was noticed, which can be later than the session's
            // own end date.
            EXPECT_EQ(result.front().modifiedAt, d.at(at));
        }
        if (d.recorder.draft()) {
            const FocusSessionRecord& snapshot = result.back();
            EXPECT_EQ(snapshot, *d.recorder.current(d.at(at)));
            // A session is known by its record name, so a changed name means a new session. The
            // test for a missing old draft comes first, as there is then no name to compare.
            const bool started = !before.draft() || snapshot.recordName != before.draft()->recordName;
            EXPECT_EQ(started, cell.newSession);
            // Counts are compared as differences from the old draft, because a state such as
            // OnBreak already has one break counted on arrival. A new session has no such base, so
            // its start date is checked instead.
            if (!cell.newSession) {
                EXPECT_EQ(snapshot.breakCount - before.draft()->breakCount, cell.breakCountAdded);
                EXPECT_EQ(snapshot.pauseCount - before.draft()->pauseCount, cell.pauseCountAdded);
            } else {
                EXPECT_EQ(snapshot.startDate, d.at(at));
            }
        }
        if (cell.endedEarly) {
            // When a session finishes and another starts, the flag belongs to the finished one at
            // the front, not to the new draft. Without a finished record the open draft is judged.
            const FocusSessionRecord& judged = cell.finishes ? result.front() : *d.recorder.draft();
            EXPECT_EQ(judged.endedEarly, *cell.endedEarly);
        }
    }
}

// Outside a block, one focus phase and its break make up a session. The stop at 1800 leaves that
// session open, and the focus phase at 1900 is what finally closes it, so two records come back
// together.
TEST(FocusSessionRecorder, AStandalonePomodoroEndsWhenTheNextFocusPhaseStarts) {
    RecorderDriver d{.start = kStart};
    d.focus(0, 1500);
    d.observe(1500, checkInAfterFocus());
    d.rest(1500, 300);
    d.observe(1800, otherStopped());
    const QList<FocusSessionRecord> result = d.focus(1900, 1500);

    ASSERT_EQ(result.size(), 2);
    const FocusSessionRecord& first = result[0];
    EXPECT_EQ(first.focusSeconds, 1500);
    EXPECT_EQ(first.breakSeconds, 300);
    EXPECT_EQ(first.breakCount, 1);
    EXPECT_EQ(first.pauseCount, 0);
    EXPECT_FALSE(first.endedEarly);
    EXPECT_EQ(first.startDate, kStart);
    // The session ends with its break at 1800. The 100 s of standing still before the next focus
    // phase belong to neither record.
    EXPECT_EQ(first.endDate, d.at(1800));
    EXPECT_EQ(first.deviceID, kRecorderDeviceID);
    EXPECT_EQ(first.devicePlatform, kRecorderPlatform);
    EXPECT_EQ(first.recordName.size(), 36);
    EXPECT_EQ(first.recordName, first.recordName.toUpper());
    // Both sessions come from the same recorder, so this shows that a name is made per session and
    // not per recorder.
    EXPECT_NE(result[1].recordName, first.recordName);
    EXPECT_EQ(result[1].startDate, d.at(1900));
    EXPECT_EQ(result[1].focusSeconds, 0);
}

// The other side of the standalone case: with no break in between, a focus phase started from the
// check-in stays in the same session even without a block. The 30 s spent at the check-in are not
// focus time, so the total is 1500 + 1500 = 3000.
TEST(FocusSessionRecorder, AFocusPhaseChainedAtTheCheckInContinuesTheSession) {
    RecorderDriver d{.start = kStart};
    const QString name = d.focus(0, 1500).back().recordName;
    d.observe(1500, checkInAfterFocus());
    const QList<FocusSessionRecord> chained = d.focus(1530, 1500);
    // A single record means nothing was finished; a split would have given two.
    ASSERT_EQ(chained.size(), 1);
    EXPECT_EQ(chained[0].recordName, name);
    const QList<FocusSessionRecord> end = d.observe(3030, checkInAfterFocus());
    ASSERT_EQ(end.size(), 1);
    EXPECT_EQ(end[0].focusSeconds, 3000);
    EXPECT_FALSE(end[0].endedEarly);
}

// Runs the same early stop with and without a completed task. The time counted is 600 s both ways,
// and only the verdict differs: one completed task is enough for the session not to count as ended
// early.
TEST(FocusSessionRecorder, StoppingAt600Of1500IsEarlyUnlessATaskWasCompleted) {
    for (const bool taskDone : {false, true}) {
        SCOPED_TRACE(taskDone ? "task completed" : "no task");
        RecorderDriver d{.start = kStart};
        d.focus(0, 1500);
        if (taskDone) {
            const QList<FocusSessionRecord> counted = d.recorder.taskCompleted(d.at(200));
            ASSERT_EQ(counted.size(), 1);
            EXPECT_EQ(counted[0].tasksCompleted, 1);
            // The snapshot includes the stretch still running, counted up to the moment of the
            // call.
            EXPECT_EQ(counted[0].focusSeconds, 200);
        }
        d.observe(600, otherStopped());
        const QList<FocusSessionRecord> result = d.observe(610, readyTimer());
        ASSERT_EQ(result.size(), 1);
        EXPECT_EQ(result[0].focusSeconds, 600);
        // The session ended when the timer stopped at 600, while the record was last changed when
        // the ready timer was seen at 610. Mixing the two up would add 10 s to the session.
        EXPECT_EQ(result[0].endDate, d.at(600));
        EXPECT_EQ(result[0].modifiedAt, d.at(610));
        EXPECT_EQ(result[0].endedEarly, !taskDone);
        EXPECT_EQ(result[0].tasksCompleted, taskDone ? 1 : 0);
        // Finishing a session clears everything, counts and flags included, so nothing leaks into
        // the next one.
        EXPECT_EQ(d.recorder, FocusSessionRecorder());
    }
    EXPECT_TRUE(FocusSessionRecorder().taskCompleted(kStart).isEmpty());
}

// Focus time is the sum of the stretches: 300 s before the pause, then 1200 s from 420 to the new
// deadline at 1620, together 1500 s. The 120 s of pause move the end date but add no focus time.
TEST(FocusSessionRecorder, PauseAndResumeCountOnePauseAndEndAtTheNewDeadline) {
    RecorderDriver d{.start = kStart};
    d.focus(0, 1500);
    d.observe(300, pausedPhase(false));
    // A second paused reading finds no segment and counts nothing more.
    EXPECT_EQ(d.observe(360, pausedPhase(false)).back().pauseCount, 1);
    // Asked 100 s after the pause, the total is still 300, as no stretch is open.
    EXPECT_EQ(d.recorder.current(d.at(400))->focusSeconds, 300);
    d.focus(420, 1200);
    // The resumed stretch adds to the earlier one: 300 + (1020 - 420) = 900.
    EXPECT_EQ(d.recorder.current(d.at(1020))->focusSeconds, 900);
    const QList<FocusSessionRecord> result = d.observe(1620, checkInAfterFocus());
    ASSERT_EQ(result.size(), 1);
    EXPECT_EQ(result[0].pauseCount, 1);
    EXPECT_EQ(result[0].focusSeconds, 1500);
    EXPECT_EQ(result[0].endDate, d.at(1620));
    EXPECT_FALSE(result[0].endedEarly);
    EXPECT_EQ(d.recorder.state(), State::AwaitingCheckIn);
}

// A running focus seen during an unfinished phase changes the deadline of the open stretch and
// does not begin a new one. The verdict then follows the new deadline: a phase cut to 1200 s and
// run to 1200 is complete, although 1500 s were planned at first.
TEST(FocusSessionRecorder, ARunningPhaseFollowsItsNewDeadline) {
    struct Case {
        const char* what;
        double newLength;  // of the phase started at 0
        double checkInAt;
        qint64 focusSeconds;
        bool endedEarly;
    };
    const Case cases[] = {
        {"extended by five minutes", 1800, 1800, 1800, false},
        {"shortened to twenty minutes", 1200, 1200, 1200, false},
        // Time after the new deadline is never counted.
        {"shortened, then checked in late", 1200, 1500, 1200, false},
        // Cut to before the present: the 1000 s already spent stay counted.
        {"shortened into the past", 800, 1100, 1000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecorderDriver d{.start = kStart};
        d.focus(0, 1500);
        // Observed directly and not through focus(), because the new deadline is given from the
        // phase's start at 0 and not from the present 1000 s. That also allows one that has
        // already passed.
        d.observe(1000, runningFocus(d.at(c.newLength)));
        // The deadline is held at or after the present. For the 800 s case it becomes 1000, so the
        // stretch keeps the 1000 s already spent, and a check-in at 1100 adds nothing.
        EXPECT_EQ(d.recorder.segment()->deadline, d.at(std::max(c.newLength, 1000.0)));
        // The start must stay put; moving it to the moment of the change would lose the first 1000
        // s.
        EXPECT_EQ(d.recorder.segment()->start, kStart);
        const FocusSessionRecord record = d.observe(c.checkInAt, checkInAfterFocus()).back();
        EXPECT_EQ(record.focusSeconds, c.focusSeconds);
        EXPECT_EQ(record.endedEarly, c.endedEarly);
    }
}

// A distraction belongs to an open focus phase, whether it is running or paused. After the
// check-in and on the break that follows, the call returns an empty list even though the session
// itself is still open.
TEST(FocusSessionRecorder, DistractionsCountOnlyWhileAFocusPhaseIsOpen) {
    RecorderDriver d{.start = kStart};
    EXPECT_TRUE(d.recorder.markDistracted(kStart).isEmpty());
    d.focus(0, 1500);
    EXPECT_EQ(d.recorder.markDistracted(d.at(100)).back().manualInterruptions, 1);
    d.observe(200, pausedPhase(false));
    EXPECT_EQ(d.recorder.markDistracted(d.at(250)).back().manualInterruptions, 2);
    d.focus(300, 1300);
    d.observe(1600, checkInAfterFocus());
    EXPECT_TRUE(d.recorder.markDistracted(d.at(1610)).isEmpty());
    d.rest(1620, 300);
    EXPECT_TRUE(d.recorder.markDistracted(d.at(1700)).isEmpty());
    // The two refused calls must also leave the stored count alone, not just return nothing.
    EXPECT_EQ(d.recorder.draft()->manualInterruptions, 2);

    // A break taken from a paused focus phase leaves that phase open.
    RecorderDriver fromPause{.start = kStart};
    fromPause.focus(0, 1500);
    fromPause.observe(200, pausedPhase(false));
    fromPause.rest(210, 300);
    EXPECT_EQ(fromPause.recorder.markDistracted(fromPause.at(300)).back().manualInterruptions, 1);
}

TEST(FocusSessionRecorder, ABlockSessionStoppedBeforeItsBlockEndsEndedEarly) {
    RecorderDriver d{.start = kStart};
    // The first block ends at the very moment its phase does, and the second begins there with no
    // gap. Both observations are inside some block, which is enough to keep the session together
    // although the block's id changes.
    const FocusObservation::Block first = focusBlock("b1", d.at(1500));
    FocusObservation::Block second = focusBlock("b2", d.at(3600));
    // The second block lacks a task and names another calendar. This tests both ways the first
    // block's values could be lost: overwritten by nothing, or overwritten by a different value.
    second.taskGoogleID.reset();
    second.calendarID = QStringLiteral("other-calendar");
    d.focus(0, 1500, first);
    // Straight into the next block: the same session, the last block's id,
    // the first known task and calendar.
    EXPECT_EQ(d.focus(1500, 1500, second).size(), 1);
    d.observe(3000, otherStopped(second));
    const QList<FocusSessionRecord> result = d.observe(3010, readyTimer());

    ASSERT_EQ(result.size(), 1);
    const FocusSessionRecord& record = result[0];
    EXPECT_EQ(record.focusSeconds, 3000);
    EXPECT_TRUE(record.endedEarly) << "stopped 600 s before the block's end, though the phase ran out";
    EXPECT_EQ(record.blockEventID, "b2");
    EXPECT_EQ(record.taskGoogleID, "task-b1");
    EXPECT_EQ(record.taskListGoogleID, "list-b1");
    EXPECT_EQ(record.calendarID, "calendar-b1");

    // Within a second of the block's end is not early.
    RecorderDriver atEnd{.start = kStart};
    // The block's end lies 0.9 s after the stop, inside the one-second tolerance.
    const FocusObservation::Block block = focusBlock("b3", atEnd.at(1500.9));
    atEnd.focus(0, 1500, block);
    atEnd.observe(1500, otherStopped(block));
    EXPECT_FALSE(atEnd.observe(1510, readyTimer()).front().endedEarly);
}

// Going from no block to a block, or back, splits the session even in the middle of a phase. At
// 400 s the first phase is far from due, and without the change of block the same observation
// would only move its deadline.
TEST(FocusSessionRecorder, EnteringOrLeavingABlockEndsTheSession) {
    const std::optional<FocusObservation::Block> none;
    const std::optional<FocusObservation::Block> block = focusBlock("b1", kStart.addingSeconds(7200));
    struct Case {
        const char* what;
        std::optional<FocusObservation::Block> before, after;
    };
    const Case cases[] = {{"into a block", none, block}, {"out of a block", block, none}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecorderDriver d{.start = kStart};
        const QString first = d.focus(0, 1500, c.before).back().recordName;
        const QList<FocusSessionRecord> result = d.focus(400, 1500, c.after);
        ASSERT_EQ(result.size(), 2);
        EXPECT_EQ(result[0].recordName, first);
        EXPECT_EQ(result[0].focusSeconds, 400);
        EXPECT_EQ(result[0].blockEventID.has_value(), c.before.has_value());
        EXPECT_EQ(result[1].blockEventID.has_value(), c.after.has_value());
        EXPECT_EQ(result[1].startDate, d.at(400));
    }
}

// The requested boundary and the step into a block each call for the session to end, and both are
// met by one observation. The result must still be one finished record and one new session, with
// no empty session between them.
TEST(FocusSessionRecorder, ABoundaryThenANewBlocksFocusGivesTwoRecords) {
    RecorderDriver d{.start = kStart};
    const QString first = d.focus(0, 1500).back().recordName;
    // The request closes nothing by itself. It waits for the next observation, which is why the
    // first session runs on to 700.
    d.recorder.requestBoundary();
    const FocusObservation::Block block = focusBlock("b1", d.at(4000));
    const QList<FocusSessionRecord> result = d.focus(700, 1500, block);

    ASSERT_EQ(result.size(), 2);
    EXPECT_EQ(result[0].recordName, first);
    EXPECT_EQ(result[0].focusSeconds, 700);
    EXPECT_EQ(result[0].endDate, d.at(700));
    EXPECT_EQ(result[0].modifiedAt, d.at(700));
    EXPECT_FALSE(result[0].blockEventID.has_value());
    EXPECT_NE(result[1].recordName, first);
    EXPECT_EQ(result[1].startDate, d.at(700));
    EXPECT_EQ(result[1].blockEventID, "b1");
    EXPECT_FALSE(d.recorder.boundaryRequested());

    // A boundary asked while idle is cleared by the next observation.
    RecorderDriver idle{.start = kStart};
    idle.recorder.requestBoundary();
    // There was no session to end, so the only record is the new session's snapshot. The request
    // has to be used up here, or it would later cut short a session it was not meant for.
    EXPECT_EQ(idle.focus(0, 1500).size(), 1);
    EXPECT_FALSE(idle.recorder.boundaryRequested());
}

// A check-in seen an hour late, at 5100 s, must not turn that hour into focus time. The stretch is
// cut at its deadline, and the end date follows the deadline too; the state is the same as after a
// check-in on time.
TEST(FocusSessionRecorder, ALateCheckInCountsOnlyUpToTheDeadline) {
    RecorderDriver d{.start = kStart};
    d.focus(0, 1500);
    const FocusSessionRecord record = d.observe(1500 + 3600, checkInAfterFocus()).back();
    EXPECT_EQ(record.focusSeconds, 1500);
    EXPECT_EQ(record.endDate, d.at(1500));
    EXPECT_FALSE(record.endedEarly);
    EXPECT_EQ(d.recorder.state(), State::AwaitingCheckIn);
}

// Two rules meet at half a second. Lengths round to the nearest whole second with halves going up,
// so 0.4 gives 0 and 0.5 gives 1. A phase counts as run out from 0.5 s before its deadline, so a
// stop at 1499.5 is complete, while 1499.4 gives 1499 s and an early end.
TEST(FocusSessionRecorder, StretchesCountInWholeSecondsAndRunOutHalfASecondEarly) {
    struct Case {
        double stoppedAt;  // of a 1500 s focus phase started at 0
        qint64 focusSeconds;
        bool endedEarly;
    };
    const Case cases[] = {
        {1499.5, 1500, false}, {0.4, 0, true},       {0.5, 1, true},
        {1499.6, 1500, false}, {1499.4, 1499, true}, {1500, 1500, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stoppedAt);
        RecorderDriver d{.start = kStart};
        d.focus(0, 1500);
        const FocusSessionRecord record = d.observe(c.stoppedAt, otherStopped()).back();
        EXPECT_EQ(record.focusSeconds, c.focusSeconds);
        EXPECT_EQ(record.endedEarly, c.endedEarly);
    }
}

// A running break after a paused one normally resumes it and is not counted again. Here a focus
// phase comes in between, so the paused break has to be given up at that point; otherwise the
// break at 3200 would pass for its continuation and the count would stay at 1.
TEST(FocusSessionRecorder, APausedBreakLeftForFocusInABlockLetsTheNextBreakCount) {
    RecorderDriver d{.start = kStart};
    const FocusObservation::Block block = focusBlock("b1", d.at(7200));
    d.focus(0, 1500, block);
    d.observe(1500, checkInAfterFocus(block));
    d.rest(1500, 300, block);
    d.observe(1600, pausedPhase(true, block));
    d.focus(1700, 1500, block);  // the break is skipped for the next focus phase
    EXPECT_EQ(d.recorder.draft()->breakCount, 1);
    d.observe(3200, checkInAfterFocus(block));
    const FocusSessionRecord record = d.rest(3200, 300, block).back();
    EXPECT_EQ(record.breakCount, 2);
    // Only the 100 s before the pause have been spent on breaks so far, since the second break has
    // just begun at 3200.
    EXPECT_EQ(record.breakSeconds, 100);
    EXPECT_EQ(record.focusSeconds, 3000);
}

TEST(FocusSessionRecorder, ASessionAcrossTheSpringClockChangeCountsElapsedTime) {
    // The dereference expects the zone to be found by its name; the test needs its rules for the
    // clock change.
    const GregorianCalendar warsaw(*TimeZone::named("Europe/Warsaw"), "pl_PL");
    DateComponents wall;
    wall.year = 2026;
    wall.month = 3;
    wall.day = 29;
    wall.hour = 1;
    wall.minute = 50;
    // 01:50 exists on that day, as the clock jumps from 02:00 to 03:00 ten minutes later.
    const Date tenToTwo = *warsaw.date(wall);
    RecorderDriver d{.start = tenToTwo};
    d.focus(0, 1500);
    const FocusSessionRecord record = d.observe(1500, checkInAfterFocus()).back();

    EXPECT_EQ(record.focusSeconds, 1500);
    EXPECT_FALSE(record.endedEarly);
    // Durations come from points in time, not from clock readings. Subtracting the readings 01:50
    // and 03:15 would give 85 minutes, or 5100 s, for a phase of 1500 s.
    EXPECT_EQ(record.endDate.secondsSince(record.startDate), 1500);
    // 01:50 plus 25 minutes reads 03:15 on the clock after the jump.
    EXPECT_EQ(warsaw.component(CalendarComponent::Hour, record.endDate), 3);
    EXPECT_EQ(warsaw.component(CalendarComponent::Minute, record.endDate), 15);
}

// Goes through encoded bytes and not just the JSON value, so what is compared is what a saved file
// would give back. The task and the boundary request are set first, so that the state holds more
// than a bare phase.
TEST(FocusSessionRecorder, ARestoredStateResumesTheOpenSession) {
    RecorderDriver d{.start = kStart};
    const FocusObservation::Block block = focusBlock("b1", d.at(3600));
    d.focus(0, 1500, block);
    d.recorder.taskCompleted(d.at(100));
    d.recorder.requestBoundary();
    const QByteArray saved = json::encode(d.recorder.toJson());

    // The same start is used for both drivers, so an offset means the same moment before and after
    // the restore.
    RecorderDriver relaunched{.start = kStart,
                              .recorder = FocusSessionRecorder::fromJson(json::parse(saved))};
    EXPECT_EQ(relaunched.recorder, d.recorder);
    // The boundary is still asked: the restored session ends at once; the
    // time while the program was not running counts up to the deadline.
    const QList<FocusSessionRecord> result = relaunched.observe(4000, readyTimer());
    ASSERT_EQ(result.size(), 1);
    // The first driver's recorder was not told of the end, so its draft still holds the name to
    // expect.
    EXPECT_EQ(result[0].recordName, d.recorder.draft()->recordName);
    EXPECT_EQ(result[0].focusSeconds, 1500);
    EXPECT_EQ(result[0].tasksCompleted, 1);
    EXPECT_FALSE(result[0].endedEarly);
}

// Fixes the saved form itself, which a round trip alone would not do: if key names or date units
// changed in the writer and the reader alike, other tests could still pass. Dates are plain
// seconds, so the start appears as 800000000 and the deadline as 800001500.
TEST(FocusSessionRecorder, TheStateIsWrittenWithItsKeysAndDatesSince2001) {
    RecorderDriver d{.start = Date(800'000'000)};
    d.focus(0, 1500, focusBlock("b1", Date(800'003'600)));
    // The draft is compared as a value and left out of the literal text below, because its record
    // name is made anew for each session and cannot be written down in advance.
    json::Value expectedDraft = d.recorder.draft()->toJson();
    const json::Value written = d.recorder.toJson();
    EXPECT_EQ(written["draft"], expectedDraft);
    const QByteArray rest = json::encode(json::Value{{"segment", written["segment"]},
                                                     {"phaseOpen", written["phaseOpen"]},
                                                     {"blockEnd", written["blockEnd"]}});
    EXPECT_EQ(rest, R"({"segment":{"isBreak":false,"start":800000000,"deadline":800001500},)"
                    R"("phaseOpen":true,"blockEnd":800003600})");
    // The keys are compared as an ordered list, so their order is part of the check as well as
    // their presence.
    std::vector<std::string> keys;
    for (const auto& item : written.items()) keys.push_back(item.key());
    EXPECT_EQ(keys,
              (std::vector<std::string>{"draft", "segment", "phaseOpen", "breakOpen", "awaitingFocusCheckIn",
                                        "finishedCleanly", "boundaryRequested", "blockEnd"}));
    // With no session, the draft, segment and block end are left out entirely and not written as
    // null, while the five flags are written even when false.
    EXPECT_EQ(json::encode(FocusSessionRecorder().toJson()),
              R"({"phaseOpen":false,"breakOpen":false,"awaitingFocusCheckIn":false,)"
              R"("finishedCleanly":false,"boundaryRequested":false})");
}

// Decoding is strict: a flag that is missing or of the wrong type is an error and is not read as
// false. A damaged state therefore fails as a whole and does not come back as a different,
// believable session.
TEST(FocusSessionRecorder, AStateLackingAFlagOrASegmentKeyFailsDecoding) {
    RecorderDriver d{.start = kStart};
    d.focus(0, 1500);
    const json::Value whole = d.recorder.toJson();
    // Shows that the unedited value decodes, so each failure below comes from the single edit made
    // to a copy of it.
    ASSERT_EQ(FocusSessionRecorder::fromJson(whole), d.recorder);

    const char* const flags[] = {"finishedCleanly", "phaseOpen", "breakOpen", "awaitingFocusCheckIn",
                                 "boundaryRequested"};
    for (const char* flag : flags) {
        json::Value lacking = whole;
        lacking.erase(flag);
        EXPECT_THROW(FocusSessionRecorder::fromJson(lacking), json::DecodeError) << flag;
        json::Value wrongType = whole;
        wrongType[flag] = "yes";
        EXPECT_THROW(FocusSessionRecorder::fromJson(wrongType), json::DecodeError) << flag;
    }
    for (const char* key : {"isBreak", "start", "deadline"}) {
        json::Value lacking = whole;
        // The segment is there to edit because the recorder was left in a running focus phase.
        lacking["segment"].erase(key);
        EXPECT_THROW(FocusSessionRecorder::fromJson(lacking), json::DecodeError) << key;
    }
    json::Value badDraft = whole;
    badDraft["draft"].erase("deviceID");
    // Written as try and catch because the error's path is examined too. It has to lead from the
    // top of the state into the draft, so that the message names the exact key; the ADD_FAILURE
    // catches the case where nothing is thrown.
    try {
        FocusSessionRecorder::fromJson(badDraft);
        ADD_FAILURE() << "a draft without deviceID decoded";
    } catch (const json::DecodeError& error) {
        EXPECT_EQ(error.path(), "draft.deviceID");
    }
    EXPECT_THROW(FocusSessionRecorder::fromJson(json::Value::array()), json::DecodeError);
}

TEST(FocusSessionRecorder, AStateWithoutASessionDecodesIdleOnlyWithItsFlagsClear) {
    json::Value idle = FocusSessionRecorder().toJson();
    EXPECT_EQ(FocusSessionRecorder::fromJson(idle), FocusSessionRecorder());
    // A boundary request is accepted without a session, since it can be made while idle; it is not
    // one of the parts that need an open session.
    idle["boundaryRequested"] = true;
    EXPECT_TRUE(FocusSessionRecorder::fromJson(idle).boundaryRequested());
    // A null draft is read like an absent one, so both mean that no session is open.
    idle["draft"] = nullptr;
    EXPECT_FALSE(FocusSessionRecorder::fromJson(idle).draft().has_value());

    // Parts of an open session with no session: no state the recorder makes.
    RecorderDriver d{.start = kStart};
    d.focus(0, 1500, focusBlock("b1", d.at(3600)));
    // The parts are taken from a real open session, so each is well formed by itself. What must
    // make the decoder refuse them is only that no draft goes with them.
    const json::Value open = d.recorder.toJson();
    const char* const orphans[] = {"segment", "blockEnd", "phaseOpen"};
    for (const char* kept : orphans) {
        json::Value orphan = FocusSessionRecorder().toJson();
        orphan[kept] = open[kept];
        EXPECT_THROW(FocusSessionRecorder::fromJson(orphan), json::DecodeError) << kept;
    }
}

}  // namespace
}  // namespace orvu::test
