/*
 * Reduces a clock and a moment to the one state to show, then answers questions about that state
 * alone. of() tests the cases in order of precedence, so a recent check-in hides everything else.
 */
#include "orvu_Calendar/Focus/Pomodoro/PomodoroDisplayState.h"

namespace orvu {

namespace {

constexpr int kExtendMinutes = 5;
constexpr int kExtendAfterFocusMinutes = 15;

}  // namespace

PomodoroDisplayState PomodoroDisplayState::of(const PomodoroClock& clock, Date now) {
    if (clock.checkIn) {
        // An end later than `now` gives a negative age, which still counts as recent and shows 0 s
        // overtime; 95.7 s shows 95.
        const double age = now.secondsSince(clock.checkIn->endedAt);
        if (age < PomodoroClock::kCheckInExpirySeconds)
            return CheckIn{clock.checkIn->endedBreak, PomodoroClock::wholeSecondsDown(age)};
    }
    if (clock.deadline) return Running{clock.isBreak, clock.remaining(now), *clock.deadline};
    // A pause in the first second leaves a full-length phase: still paused.
    if ((!clock.isAtRest() || clock.pausedAt) && !clock.checkIn)
        return Paused{clock.isBreak, clock.frozenRemaining, clock.pausedAt};
    // With an expired check-in, isBreak is the phase that would have come next, so it is not used.
    return Ready{clock.checkIn ? false : clock.isBreak};
}

bool PomodoroDisplayState::breakFlag() const {
    return std::visit(
        [](const auto& state) {
            // CheckIn has no isBreak, so the choice must be made at compile time.
            if constexpr (std::is_same_v<std::decay_t<decltype(state)>, CheckIn>)
                return state.endedBreak;
            else
                return state.isBreak;
        },
        m_value);
}

std::optional<qint64> PomodoroDisplayState::remaining() const {
    if (const auto* running = asRunning()) return running->remaining;
    if (const auto* paused = asPaused()) return paused->remaining;
    return std::nullopt;
}

std::optional<int> PomodoroDisplayState::extendMinutes() const {
    if (asReady()) return std::nullopt;
    if (const auto* checkIn = asCheckIn())
        return checkIn->endedBreak ? kExtendMinutes : kExtendAfterFocusMinutes;
    return kExtendMinutes;
}

}  // namespace orvu
