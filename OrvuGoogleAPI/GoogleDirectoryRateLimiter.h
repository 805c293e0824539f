#pragma once

#include <memory>

#include "OrvuGoogleAPI/AccountRateLimiter.h"

namespace orvu {

// The per-account limiter of the Directory client (every page request). Burst of 10, then 5 requests per
// second per account.
class GoogleDirectoryRateLimiter : public AccountRateLimiter {
public:
    static constexpr double kCapacity = 10;
    static constexpr double kRefillRate = 5;

    explicit GoogleDirectoryRateLimiter(std::shared_ptr<Clock> clock);

    // The process-wide limiter on the system clock, made on first use; its
    // waits run on the thread that first asked for it.
    static std::shared_ptr<GoogleDirectoryRateLimiter> shared();
};

}  // namespace orvu
