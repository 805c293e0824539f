#pragma once

#include <memory>
#include <optional>

#include "OrvuFoundation/Async/Clock.h"
#include "orvu_Calendar/MainWindow/MonthScrollPagingState.h"

namespace orvu {

// Horizontal swipe paging of the week page: turns the scroll deltas of the
// scroll-wheel bridge into page steps (-1 back, +1 forward, one per gesture).
// Only deltas whose horizontal part is larger than the vertical one count.
// After each counted delta, unless it ends or cancels the gesture, the
// accumulated distance is forgotten once the input pauses: 420 ms for
// gesture deltas, 250 ms for a wheel without phase (which has no end of its
// own). Timing runs on the injected clock. Main thread only.
class WeekSwipePager {
public:
    static constexpr double kThreshold = 12;
    static constexpr std::chrono::milliseconds kGestureResetDelay{420};
    static constexpr std::chrono::milliseconds kWheelResetDelay{250};

    explicit WeekSwipePager(std::shared_ptr<Clock> clock);
    ~WeekSwipePager();
    WeekSwipePager(const WeekSwipePager&) = delete;
    WeekSwipePager& operator=(const WeekSwipePager&) = delete;

    // The page step this delta completes, if any.
    std::optional<int> handle(const ScrollWheelDelta& delta);
    const MonthScrollPagingState& state() const { return m_state; }

private:
    void cancelReset();

    std::shared_ptr<Clock> m_clock;
    MonthScrollPagingState m_state{0, false, kThreshold};
    std::optional<Clock::TimerId> m_reset;
};

}  // namespace orvu
