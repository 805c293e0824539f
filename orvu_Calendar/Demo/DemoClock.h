#pragma once

#include <memory>

#include "OrvuFoundation/Async/Clock.h"

namespace orvu {

// The clock of a demo run: wall time stands still at one instant (the demo's
// "now"), while monotonic time, sleeps and timers are those of the clock it
// wraps, so animations, debounces and timeouts behave as usual. Thread rules
// are the wrapped clock's.
//
//   auto clock = std::make_shared<DemoClock>(makeSystemClock(), DemoMode::referenceDate());
class DemoClock : public Clock {
public:
    // `inner` must not be null (std::invalid_argument otherwise).
    DemoClock(std::shared_ptr<Clock> inner, Date wallTime);

    Date now() const override;
    Duration monotonicNow() const override;
    QCoro::Task<void> sleep(Duration duration, CancellationToken cancellation = {}) override;
    TimerId startTimer(Duration interval, bool repeating, std::function<void()> callback) override;
    void cancelTimer(TimerId id) override;

private:
    std::shared_ptr<Clock> m_inner;
    Date m_wallTime;
};

}  // namespace orvu
