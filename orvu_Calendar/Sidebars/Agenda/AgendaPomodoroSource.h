#pragma once

#include <optional>

#include "OrvuFoundation/Time/Date.h"
#include "orvu_Calendar/Focus/Pomodoro/PomodoroClock.h"
#include "orvu_Calendar/Focus/Pomodoro/PomodoroMode.h"

namespace orvu {

// What the agenda reads of the pomodoro timer: the phase length setting,
// whether the running phase is a break, and its deadline while a phase runs.
struct AgendaPomodoroClock {
    PomodoroMode mode = PomodoroMode::standard;
    bool isBreak = false;
    std::optional<Date> deadline;

    bool operator==(const AgendaPomodoroClock&) const = default;

    // The agenda's reading of the timer's clock: a paused phase or a
    // check-in has no deadline, so only a running phase shows.
    static AgendaPomodoroClock of(const PomodoroClock& clock) {
        return {clock.mode, clock.isBreak, clock.deadline};
    }
};

}  // namespace orvu
