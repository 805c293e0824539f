#pragma once

#include <memory>

#include "OrvuGoogleAPI/AccountRateLimiter.h"

namespace orvu {

// The per-account limiter of the calendar client (every query execution) and the free/busy client (every
// free/busy request). Burst of 10, then 8 requests per second per account.
class GoogleCalendarAccountRateLimiter : public AccountRateLimiter {
public:
    static constexpr double kCapacity = 10;
    static constexpr double kRefillRate = 8;

    explicit GoogleCalendarAccountRateLimiter(std::shared_ptr<Clock> clock);

    // The process-wide limiter on the system clock, made on first use; its
    // waits run on the thread that first asked for it.
    static std::shared_ptr<GoogleCalendarAccountRateLimiter> shared();
};

}  // namespace orvu
