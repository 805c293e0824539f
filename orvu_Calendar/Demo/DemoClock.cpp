/*
 * Answers wall time from a stored instant and forwards the rest, so timer ids belong to the
 * wrapped clock and are cancelled there.
 */
#include "orvu_Calendar/Demo/DemoClock.h"

#include <stdexcept>

namespace orvu {

DemoClock::DemoClock(std::shared_ptr<Clock> inner, Date wallTime)
    : m_inner(std::move(inner)), m_wallTime(wallTime) {
    // Tests the member because `inner` has been moved from; the forwarding methods dereference it
    // without a check.
    if (!m_inner) throw std::invalid_argument("DemoClock needs a clock to take its monotonic time from");
}

Date DemoClock::now() const {
    return m_wallTime;
}

Clock::Duration DemoClock::monotonicNow() const {
    return m_inner->monotonicNow();
}

QCoro::Task<void> DemoClock::sleep(Duration duration, CancellationToken cancellation) {
    return m_inner->sleep(duration, std::move(cancellation));
}

Clock::TimerId DemoClock::startTimer(Duration interval, bool repeating, std::function<void()> callback) {
    return m_inner->startTimer(interval, repeating, std::move(callback));
}

void DemoClock::cancelTimer(TimerId id) {
    m_inner->cancelTimer(id);
}

}  // namespace orvu
