/*
 * Checks how a PomodoroClock and a moment are turned into the one state the timer shows. State::of
 * looks for a live check-in first, then a deadline, then signs of a pause or a changed length, and
 * otherwise answers Ready. The second test builds states directly and checks what each offers: an
 * extension, a break flag and the seconds remaining.
 */
#include <gtest/gtest.h>

#include "orvu_Calendar/Focus/Pomodoro/PomodoroDisplayState.h"

namespace orvu {
namespace {

using State = PomodoroDisplayState;

const Date kNow = Date::fromIso8601(QStringLiteral("2026-05-04T15:00:00Z")).value();

// Gives a clock whose phase ended the stated seconds ago. isBreak already names the next phase,
// the opposite of the one that ended, and the seconds are that next phase's full length.
PomodoroClock checkInClock(double endedSecondsAgo, bool endedBreak) {
    PomodoroClock clock;
    clock.isBreak = !endedBreak;
    clock.frozenRemaining = clock.phaseLength(clock.isBreak);
    clock.checkIn = PomodoroCheckIn{kNow.addingSeconds(-endedSecondsAgo), endedBreak};
    return clock;
}

FocusBlockSession blockSession() {
    FocusBlockSnapshot snapshot;
    snapshot.eventID = QStringLiteral("block");
    snapshot.start = kNow.addingSeconds(-600);
    snapshot.end = kNow.addingSeconds(3000);
    return FocusBlockSession::make(snapshot, QStringLiteral("Write"), PomodoroMode::standard);
}

TEST(PomodoroDisplayState, TheClockAtAMomentShowsCheckInThenRunningThenPausedThenReady) {
    PomodoroClock running;
    // The time left rounds to 0 s, yet the state is still Running because the deadline has not
    // been reached.
    running.deadline = kNow.addingSeconds(0.0005);
    PomodoroClock atRestOnBreak;
    atRestOnBreak.isBreak = true;
    atRestOnBreak.frozenRemaining = 300;
    PomodoroClock shortened;
    shortened.reset(10);
    PomodoroClock overdrawn;
    overdrawn.frozenRemaining = -3;
    overdrawn.pausedAt = kNow.addingSeconds(-10);
    // After 0.4 s the time left still rounds up to 1500, so the seconds look untouched. pausedAt
    // is what tells this clock from a ready one.
    PomodoroClock pausedInTheFirstSecond;
    pausedInTheFirstSecond.start(kNow.addingSeconds(-0.4));
    pausedInTheFirstSecond.pause(kNow);
    PomodoroClock blockStandingStill;
    blockStandingStill.block = blockSession();
    blockStandingStill.frozenRemaining = 900;
    // isBreak is true in this clock, yet the state expected is Ready{false}: an expired check-in
    // is shown as a fresh focus, not as the break it led to. The check after the loop confirms
    // that State::of leaves the clock itself unchanged.
    PomodoroClock expiredCheckInStillHeld = checkInClock(1800, false);

    const struct {
        const char* name;
        PomodoroClock clock;
        State expected;
    } cases[] = {
        {"check-in 1799 s old", checkInClock(1799, false), State::CheckIn{false, 1799}},
        {"check-in 0.7 s old", checkInClock(0.7, true), State::CheckIn{true, 0}},
        {"check-in 1800 s old is over", expiredCheckInStillHeld, State::Ready{false}},
        {"0.5 ms before the deadline", running, State::Running{false, 0, kNow.addingSeconds(0.0005)}},
        {"the default clock", PomodoroClock{}, State::Ready{false}},
        {"a full break at rest", atRestOnBreak, State::Ready{true}},
        {"reset to 10 minutes", shortened, State::Paused{false, 600, std::nullopt}},
        {"frozen below zero is not clamped", overdrawn, State::Paused{false, -3, kNow.addingSeconds(-10)}},
        {"paused within its first second", pausedInTheFirstSecond, State::Paused{false, 1500, kNow}},
        {"a block not counting down", blockStandingStill, State::Paused{false, 900, std::nullopt}},
    };
    for (const auto& c : cases) EXPECT_TRUE(State::of(c.clock, kNow) == c.expected) << c.name;
    EXPECT_TRUE(expiredCheckInStillHeld.checkIn.has_value());
}

TEST(PomodoroDisplayState, EachStateOffersItsExtensionAndCarriesItsBreakFlag) {
    // A finished focus offers 15 minutes and the other extendable states 5. Seconds remaining
    // exist just for Running and Paused; the number in a CheckIn is its age.
    const struct {
        State state;
        std::optional<int> minutes;
        bool breakFlag;
        std::optional<qint64> remaining;
    } cases[] = {
        {State::Ready{true}, std::nullopt, true, std::nullopt},
        {State::Running{false, 42, kNow}, 5, false, 42},
        {State::Paused{true, -3, std::nullopt}, 5, true, -3},
        {State::CheckIn{true, 10}, 5, true, std::nullopt},
        {State::CheckIn{false, 10}, 15, false, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.state.extendMinutes(), c.minutes);
        EXPECT_EQ(c.state.breakFlag(), c.breakFlag);
        EXPECT_EQ(c.state.remaining(), c.remaining);
    }
    // Equal only with the same case and payload.
    EXPECT_FALSE(State(State::Ready{false}) == State(State::CheckIn{false, 0}));
    EXPECT_FALSE(State(State::Paused{false, 5, kNow}) == State(State::Paused{false, 5, std::nullopt}));
    EXPECT_TRUE(State(State::Paused{false, 5, std::nullopt}) == State(State::Paused{false, 5, std::nullopt}));
}

}  // namespace
}  // namespace orvu
