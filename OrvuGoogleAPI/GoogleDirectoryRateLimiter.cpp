#include "OrvuGoogleAPI/GoogleDirectoryRateLimiter.h"

namespace orvu {

GoogleDirectoryRateLimiter::GoogleDirectoryRateLimiter(std::shared_ptr<Clock> clock)
    : AccountRateLimiter(kCapacity, kRefillRate, std::move(clock)) {}

std::shared_ptr<GoogleDirectoryRateLimiter> GoogleDirectoryRateLimiter::shared() {
    static const auto limiter = std::make_shared<GoogleDirectoryRateLimiter>(makeSystemClock());
    return limiter;
}

}  // namespace orvu
