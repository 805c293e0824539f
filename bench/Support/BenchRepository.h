#pragma once

// The repository environment of the benchmarks that run a real store against
// a scripted Google: no rate limit (the product's per-account limit of eight
// requests a second would time the limiter's waits, not the work).

#include <QtCore/QString>
#include <QtCore/QUrl>
#include <memory>

#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Net/HttpTransport.h"
#include "OrvuGoogleAPI/AccountRateLimiter.h"
#include "OrvuSync/CalendarRepository.h"

namespace orvu::bench {

inline CalendarRepository::Environment unlimitedRepositoryEnvironment(std::shared_ptr<Clock> clock,
                                                                      std::shared_ptr<UserDefaults> defaults,
                                                                      NotificationCenter& center,
                                                                      std::shared_ptr<HttpTransport> google,
                                                                      const QString& origin) {
    CalendarRepository::Environment environment;
    environment.clock = clock;
    environment.defaults = defaults;
    environment.notificationCenter = &center;
    environment.session = std::move(google);
    environment.calendarService = {clock, std::make_shared<AccountRateLimiter>(1e9, 1e9, clock), QUrl(origin),
                                   defaults, false};
    return environment;
}

}  // namespace orvu::bench
