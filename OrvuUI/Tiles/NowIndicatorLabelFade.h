#pragma once

#include <chrono>
#include <optional>

#include "OrvuFoundation/Time/Date.h"

namespace orvu {

class GregorianCalendar;

// The current-time line of a timed day grid: where it sits, and which grid
// labels its own time label covers (those fade out while covered). The host
// grid draws the line and its label, and recomputes the position on its own
// 30-second schedule (from the injected clock); these rules keep no timer.
// Pure and safe from any thread.
class NowIndicatorLabelFade {
public:
    NowIndicatorLabelFade() = delete;

    // The now label reaches this far above and below the line (points).
    static constexpr double kLabelHalfHeight = 9;
    // A change between covered and uncovered animates with an ease-out curve of this length.
    static constexpr std::chrono::milliseconds kFadeDuration{150};

    // hourHeight x (hour x 60 + minute) / 60 with the wall-clock hour and
    // minute of `at` in `calendar`: the line moves in whole-minute steps.
    static double nowY(Date at, double hourHeight, const GregorianCalendar& calendar);
    // The label overlaps the band 9 points either side of the line (both bounds strict).
    static bool isHidden(double labelTop, double labelHeight, double nowY);
    // 0 while the now label covers the label, else 1; full opacity without a line.
    static double opacity(std::optional<double> nowY, double labelTop, double labelHeight);
};

}  // namespace orvu
