#include "OrvuGoogleAPI/GoogleTasksRateLimiter.h"

namespace orvu {

GoogleTasksRateLimiter::GoogleTasksRateLimiter(std::shared_ptr<Clock> clock)
    : AccountRateLimiter(kCapacity, kRefillRate, std::move(clock)) {}

std::shared_ptr<GoogleTasksRateLimiter> GoogleTasksRateLimiter::shared() {
    static const auto limiter = std::make_shared<GoogleTasksRateLimiter>(makeSystemClock());
    return limiter;
}

}  // namespace orvu
