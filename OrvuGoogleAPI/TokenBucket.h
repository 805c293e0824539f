#pragma once

#include <QCoro/QCoroTask>
#include <memory>
#include <mutex>

#include "OrvuFoundation/Async/CancellationToken.h"
#include "OrvuFoundation/Async/Clock.h"

namespace orvu {

// A token bucket on the clock's monotonic time: it starts full with
// `capacity` tokens and refills at `refillRate` tokens per second, never
// beyond capacity. acquire() takes one token, waiting (on the clock, not
// blocking the thread) while fewer than one is left.
//
// Waiters are served in no particular order: a waiter that wakes and finds
// the refilled token gone waits again. A cancelled waiter throws
// CancelledError and takes nothing. acquire runs on the clock's thread;
// tokens() may be read from any thread.
class TokenBucket {
public:
    TokenBucket(double capacity, double refillRate, std::shared_ptr<Clock> clock);

    QCoro::Task<void> acquire(CancellationToken cancellation = {});
    // Takes one token when at least one is there now; false, taking nothing,
    // when acquire() would wait.
    bool tryAcquire();

    // Tokens available now (after a refill); fractional values are normal.
    double tokens();
    double capacity() const { return m_capacity; }
    double refillRate() const { return m_refillRate; }

private:
    void refillLocked();

    const double m_capacity;
    const double m_refillRate;
    const std::shared_ptr<Clock> m_clock;
    std::mutex m_mutex;
    double m_tokens;
    Clock::Duration m_lastRefill;
};

}  // namespace orvu
