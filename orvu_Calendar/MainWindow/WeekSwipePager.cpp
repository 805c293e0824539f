/*
 * Feeds mainly horizontal scroll deltas to an accumulating state and returns the page turn it
 * reports, while a one-shot clock timer clears that state once input pauses.
 */
#include "orvu_Calendar/MainWindow/WeekSwipePager.h"

#include <cmath>

namespace orvu {

WeekSwipePager::WeekSwipePager(std::shared_ptr<Clock> clock) : m_clock(std::move(clock)) {}

WeekSwipePager::~WeekSwipePager() {
    cancelReset();
}

std::optional<int> WeekSwipePager::handle(const ScrollWheelDelta& delta) {
    // Ties and NaN are dropped too, and a dropped delta leaves a pending reset running.
    if (!(std::abs(delta.x) > std::abs(delta.y))) return std::nullopt;
    cancelReset();
    if (delta.phase != ScrollGesturePhase::ended && delta.phase != ScrollGesturePhase::cancelled) {
        const auto delay = delta.phase == ScrollGesturePhase::none ? kWheelResetDelay : kGestureResetDelay;
        m_reset = m_clock->startTimer(delay, false, [this] {
            // The timer has fired, so its id is forgotten and not cancelled later.
            m_reset.reset();
            m_state.accumulator = 0;
            m_state.didNavigateInGesture = false;
        });
    }
    return m_state.consume(delta);
}

void WeekSwipePager::cancelReset() {
    if (m_reset) m_clock->cancelTimer(*m_reset);
    m_reset.reset();
}

}  // namespace orvu
