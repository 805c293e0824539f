/*
 * Limits a rate with tokens that refill over time up to a capacity. No timer runs: each call first
 * credits the time since the last refill, under the mutex, and then reads or takes a token.
 */
#include "OrvuGoogleAPI/TokenBucket.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace orvu {

TokenBucket::TokenBucket(double capacity, double refillRate, std::shared_ptr<Clock> clock)
    : m_capacity(capacity),
      m_refillRate(refillRate),
      m_clock(std::move(clock)),
      m_tokens(capacity),
      m_lastRefill(m_clock->monotonicNow()) {}

// The caller must hold m_mutex.
void TokenBucket::refillLocked() {
    const Clock::Duration now = m_clock->monotonicNow();
    const double elapsed = std::chrono::duration<double>(now - m_lastRefill).count();
    if (elapsed > 0) {
        m_tokens = std::min(m_tokens + elapsed * m_refillRate, m_capacity);
        m_lastRefill = now;
    }
}

double TokenBucket::tokens() {
    std::lock_guard lock(m_mutex);
    refillLocked();
    return m_tokens;
}

bool TokenBucket::tryAcquire() {
    std::lock_guard lock(m_mutex);
    refillLocked();
    if (m_tokens < 1) return false;
    m_tokens -= 1;
    return true;
}

QCoro::Task<void> TokenBucket::acquire(CancellationToken cancellation) {
    for (;;) {
        Clock::Duration wait{0};
        {
            std::lock_guard lock(m_mutex);
            refillLocked();
            if (m_tokens >= 1) {
                m_tokens -= 1;
                co_return;
            }
            // Time until one whole token exists: 0.25 tokens at 0.5 per second gives 1.5 s.
            // Rounding up avoids waking just short of it.
            const double seconds = (1 - m_tokens) / m_refillRate;
            wait = Clock::Duration(static_cast<Clock::Duration::rep>(std::ceil(seconds * 1e9)));
        }
        // Sleeps with the mutex released, then loops, as another caller may have taken the token
        // meanwhile.
        co_await m_clock->sleep(wait, cancellation);
    }
}

}  // namespace orvu
