#include "OrvuGoogleAPI/GoogleCalendarService.h"

#include "OrvuGoogleAPI/RetryPolicy.h"

namespace orvu {

bool GoogleCalendarService::isRateLimitMessage(const QString& message) {
    return isGoogleRateLimitMessage(message);
}

}  // namespace orvu
