#pragma once

#include <chrono>
#include <optional>

#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Time/Date.h"

namespace orvu {

// When a self-ticking clock view redraws: every `interval` on a grid
// anchored at the running phase's deadline, so each tick lands where the
// whole seconds (or minutes) left change. A plain value; two schedules are
// equal when interval and anchor are, and an equal schedule keeps the
// running timer and its grid.
struct PomodoroTickSchedule {
    static constexpr std::chrono::seconds kEverySecond{1};
    static constexpr std::chrono::seconds kEveryMinute{60};

    std::chrono::seconds interval = kEverySecond;
    Date anchor;  // the deadline

    bool operator==(const PomodoroTickSchedule&) const = default;

    // The schedule of a view, or none when it should not tick: not running,
    // or no deadline. The interval is a minute when motion is reduced and the
    // exact time is not shown, else a second.
    static std::optional<PomodoroTickSchedule> of(bool running, std::optional<Date> deadline,
                                                  bool reduceMotion, bool showsExactTime);

    // The first grid point strictly after `now`:
    // anchor + (floor((now - anchor) / interval) + 1) * interval. A `now` on
    // a grid point (to within a microsecond, so a timer that fires on it
    // does not fire again at once) gives the next one. Holds past the anchor.
    Date nextFire(Date now) const;
    // The wait from `now` to nextFire(now), rounded up to whole nanoseconds.
    Clock::Duration waitFrom(Date now) const;
};

}  // namespace orvu
