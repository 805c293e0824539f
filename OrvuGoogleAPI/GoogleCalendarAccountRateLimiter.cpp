#include "OrvuGoogleAPI/GoogleCalendarAccountRateLimiter.h"

namespace orvu {

GoogleCalendarAccountRateLimiter::GoogleCalendarAccountRateLimiter(std::shared_ptr<Clock> clock)
    : AccountRateLimiter(kCapacity, kRefillRate, std::move(clock)) {}

std::shared_ptr<GoogleCalendarAccountRateLimiter> GoogleCalendarAccountRateLimiter::shared() {
    static const auto limiter = std::make_shared<GoogleCalendarAccountRateLimiter>(makeSystemClock());
    return limiter;
}

}  // namespace orvu
