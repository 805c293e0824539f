#pragma once

#include <QtCore/QtGlobal>
#include <optional>
#include <variant>

#include "OrvuFoundation/Time/Date.h"
#include "orvu_Calendar/Focus/Pomodoro/PomodoroClock.h"

namespace orvu {

// What the timer shows at a moment, derived from a clock on demand and never
// stored. A plain value; equal when the case and every payload field are.
//
//   const auto state = PomodoroDisplayState::of(clock, now);
//   if (const auto* running = state.asRunning())
//   label->setText(PomodoroTexts::exactTime(running->remaining));
class PomodoroDisplayState {
public:
    // Nothing counts down and no recent check-in waits; isBreak is what a
    // start would run.
    struct Ready {
        bool isBreak = false;
        bool operator==(const Ready&) const = default;
    };
    // A phase counts down to `end`; `remaining` whole seconds are left.
    struct Running {
        bool isBreak = false;
        qint64 remaining = 0;
        Date end;
        bool operator==(const Running&) const = default;
    };
    // A phase stands still with `remaining` seconds as stored (not clamped);
    // `since` is the pause time, absent when the clock merely differs from a
    // fresh phase (a shortened reset, a block that is not counting down).
    struct Paused {
        bool isBreak = false;
        qint64 remaining = 0;
        std::optional<Date> since;
        bool operator==(const Paused&) const = default;
    };
    // A phase ended `overtime` whole seconds ago and waits for the user.
    struct CheckIn {
        bool endedBreak = false;
        qint64 overtime = 0;
        bool operator==(const CheckIn&) const = default;
    };
    using Value = std::variant<Ready, Running, Paused, CheckIn>;

    // Implicit from each case, so a case reads as the state it is.
    PomodoroDisplayState(Ready state) : m_value(state) {}    // NOLINT(google-explicit-constructor)
    PomodoroDisplayState(Running state) : m_value(state) {}  // NOLINT(google-explicit-constructor)
    PomodoroDisplayState(Paused state) : m_value(state) {}   // NOLINT(google-explicit-constructor)
    PomodoroDisplayState(CheckIn state) : m_value(state) {}  // NOLINT(google-explicit-constructor)

    // The state of `clock` at `now`: a check-in younger than 1800 s, else a
    // deadline runs, else a clock paused by the user or not at rest is
    // paused, else ready (a focus phase when an expired check-in is still
    // held).
    static PomodoroDisplayState of(const PomodoroClock& clock, Date now);

    const Value& value() const { return m_value; }
    const Ready* asReady() const { return std::get_if<Ready>(&m_value); }
    const Running* asRunning() const { return std::get_if<Running>(&m_value); }
    const Paused* asPaused() const { return std::get_if<Paused>(&m_value); }
    const CheckIn* asCheckIn() const { return std::get_if<CheckIn>(&m_value); }

    // isBreak of ready, running and paused; endedBreak of a check-in.
    bool breakFlag() const;
    // The remaining seconds while running or paused.
    std::optional<qint64> remaining() const;
    // The minutes the extend command offers: none when ready, 5 while running
    // or paused and after a break, 15 after a focus phase.
    std::optional<int> extendMinutes() const;

    bool operator==(const PomodoroDisplayState&) const = default;

private:
    Value m_value;
};

}  // namespace orvu
