#pragma once

#include <QtCore/QString>

namespace orvu {

// The Google Calendar v3 client of one account.
class GoogleCalendarService {
public:
    // Whether a 403 message from Google marks a rate limit (exact-case
    // markers "rateLimitExceeded", "userRateLimitExceeded", "quotaExceeded",
    // "Quota exceeded"). Shared by every client of the module.
    static bool isRateLimitMessage(const QString& message);
};

}  // namespace orvu
