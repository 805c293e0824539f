/*
 * Adds up scroll deltas and reports a page step once the sum passes a limit.
 */
#include "orvu_Calendar/MainWindow/MonthScrollPagingState.h"

#include <cmath>

namespace orvu {

bool ScrollWheelDelta::isFinite() const {
    return std::isfinite(x) && std::isfinite(y);
}

std::optional<int> MonthScrollPagingState::consume(const ScrollWheelDelta& delta) {
    switch (delta.phase) {
        case ScrollGesturePhase::ended:
        case ScrollGesturePhase::cancelled:
            accumulator = 0;
            didNavigateInGesture = false;
            return std::nullopt;
        // Unlike an ended delta, a began delta goes on to be counted after the reset.
        case ScrollGesturePhase::began:
            accumulator = 0;
            didNavigateInGesture = false;
            break;
        case ScrollGesturePhase::none:
        case ScrollGesturePhase::changed:
            break;
    }
    // A NaN added to the sum would stay there and fail both comparisons below.
    if (didNavigateInGesture || !delta.isFinite()) return std::nullopt;
    accumulator += std::abs(delta.y) < std::abs(delta.x) ? delta.x : delta.y;
    // With the threshold at 12, deltas of 5, 5 and 2 reach 12 and do nothing; one more point
    // returns -1.
    if (accumulator > threshold) {
        didNavigateInGesture = true;
        accumulator = 0;
        return -1;
    }
    if (accumulator < -threshold) {
        didNavigateInGesture = true;
        accumulator = 0;
        return 1;
    }
    return std::nullopt;
}

}  // namespace orvu
