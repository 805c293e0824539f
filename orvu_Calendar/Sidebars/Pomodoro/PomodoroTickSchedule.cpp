#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroTickSchedule.h"

#include <cmath>

namespace orvu {

namespace {

// A reading this close below a grid point counts as on it.
constexpr double kOnTheGrid = 1e-6;

}  // namespace

std::optional<PomodoroTickSchedule> PomodoroTickSchedule::of(bool running, std::optional<Date> deadline,
                                                             bool reduceMotion, bool showsExactTime) {
    if (!running || !deadline || !std::isfinite(deadline->secondsSinceReferenceDate())) return std::nullopt;
    return PomodoroTickSchedule{reduceMotion && !showsExactTime ? kEveryMinute : kEverySecond, *deadline};
}

Date PomodoroTickSchedule::nextFire(Date now) const {
    const double step = static_cast<double>(interval.count());
    const double steps = std::floor((now.secondsSince(anchor) + kOnTheGrid) / step) + 1;
    return anchor.addingSeconds(steps * step);
}

Clock::Duration PomodoroTickSchedule::waitFrom(Date now) const {
    const double seconds = nextFire(now).secondsSince(now);
    if (!std::isfinite(seconds)) return interval;  // a clock without a reading waits a whole step
    if (!(seconds > 0)) return Clock::Duration::zero();
    return Clock::Duration(static_cast<Clock::Duration::rep>(std::ceil(seconds * 1e9)));
}

}  // namespace orvu
