#pragma once

#include <optional>

namespace orvu {

// Where a scroll event stands in its gesture. A classic mouse wheel has none.
enum class ScrollGesturePhase { none, began, changed, ended, cancelled };

// One scroll as the bridges deliver it: points after scaling (a classic
// wheel's line counts five points per line), whether the device gave precise
// (touchpad) deltas, and the phase.
struct ScrollWheelDelta {
    double x = 0;
    double y = 0;
    bool isPrecise = false;
    ScrollGesturePhase phase = ScrollGesturePhase::none;

    friend bool operator==(const ScrollWheelDelta&, const ScrollWheelDelta&) = default;
    // Both components are finite numbers; a delta that is not pages nothing.
    bool isFinite() const;
};

// Turns the scroll deltas of one gesture into at most one page step. The
// dominant component (x when |y| < |x|, else y) accumulates; passing the
// threshold (strictly) returns -1 for a positive sum and +1 for a negative
// one, after which the gesture returns nothing more. A began, ended or
// cancelled delta starts over; deltas without a phase never do, so the owner
// replaces the value after a pause in the input. A plain value.
struct MonthScrollPagingState {
    double accumulator = 0;
    bool didNavigateInGesture = false;
    double threshold = 12;

    std::optional<int> consume(const ScrollWheelDelta& delta);
};

}  // namespace orvu
