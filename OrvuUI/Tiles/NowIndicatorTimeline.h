#pragma once

#include <chrono>
#include <optional>

#include "OrvuFoundation/Time/Date.h"

namespace orvu {

class GregorianCalendar;

// What a timed grid hands the content under its now line at each tick: the
// line's offset while the indicator is on, nothing while it is off. The grid
// owns the schedule: it ticks every kTickInterval from the injected clock,
// starting when it is shown, and keeps no schedule while the indicator is off.
class NowIndicatorTimeline {
public:
    NowIndicatorTimeline() = delete;

    static constexpr std::chrono::seconds kTickInterval{30};

    // NowIndicatorLabelFade::nowY of `now` when enabled; none otherwise.
    static std::optional<double> position(bool isEnabled, double hourHeight, Date now,
                                          const GregorianCalendar& calendar);
};

}  // namespace orvu
