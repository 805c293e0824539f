/*
 * Checks the retry presets as plain values, without running a retry loop. It covers the delay
 * computed from attempt number and jitter, the choice of policy for a given error, and the message
 * markers that tell a rate limit from other refusals. The order of defaultPolicies() matters,
 * because the first policy that matches is taken.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "OrvuGoogleAPI/GoogleCalendarService.h"
#include "OrvuGoogleAPI/RetryPolicy.h"

namespace orvu {
namespace {

TEST(RetryPolicy, NextDelayGrowsExponentiallyUpToTheCapThenJitters) {
    struct Case {
        const RetryPolicy* policy;
        int attempt;
        double jitter;
        double expected;
    };
    // The base delay doubles per attempt, is capped, and is then scaled by 1 + 0.2 * jitter. For
    // rateLimit, attempt 10 hits the cap of 60 and jitter 1 makes it 72, so the result may exceed
    // the cap; attempt 2 with jitter -1 gives 4 * 0.8 = 3.2. A negative attempt counts as 0.
    // Jitter -10 would give a negative delay, which becomes 0, and so does NaN.
    const Case cases[] = {
        {&RetryPolicy::rateLimit(), 0, 0, 1},
        {&RetryPolicy::rateLimit(), 4, 0, 16},
        {&RetryPolicy::rateLimit(), 10, 1, 72},
        {&RetryPolicy::rateLimit(), -3, 0, 1},
        {&RetryPolicy::rateLimit(), 2, -1, 3.2},
        {&RetryPolicy::serverError(), 0, 0, 0.5},
        {&RetryPolicy::serverError(), 2, 0, 2},
        {&RetryPolicy::serverError(), 20, 0, 30},
        {&RetryPolicy::networkError(), 2, 0, 4},
        {&RetryPolicy::networkError(), 5, 0, 15},
        {&RetryPolicy::networkError(), 0, -10, 0},
        {&RetryPolicy::networkError(), 0, std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(c.policy->nextDelay(c.attempt, c.jitter), c.expected)
            << c.policy->name.toStdString() << " attempt " << c.attempt << " jitter " << c.jitter;
    }
}

TEST(RetryPolicy, RandomJitterStaysWithinTwentyPercent) {
    for (int i = 0; i < 200; ++i) {
        // Without a jitter argument a random one is drawn, so only bounds can be checked: attempt
        // 1 is nominally 2 s, and 20 percent either way gives 1.6 to 2.4.
        const double delay = RetryPolicy::rateLimit().nextDelay(1);
        EXPECT_GE(delay, 1.6);
        EXPECT_LE(delay, 2.4);
    }
}

TEST(RetryPolicy, PresetsMatchTheirFailuresInPrecedenceOrder) {
    struct Case {
        std::exception_ptr error;
        const char* expectedPolicy;
    };  // "" = none
    const auto api = [](qint64 status, const char* message) {
        return std::make_exception_ptr(AppError::api(status, message));
    };
    const auto network = [](qint64 code) {
        return std::make_exception_ptr(AppError::network(AppError::NetworkFailure{code, "x"}));
    };
    // Status 403 is retried only if its message carries a rate-limit marker; 499 and 600 sit just
    // outside the server-error range. Transport errors are matched directly too, not just once
    // wrapped in an AppError.
    const Case cases[] = {
        {api(429, "Too many"), "rate_limit"},
        {api(403, "userRateLimitExceeded"), "rate_limit"},
        {api(403, "Quota exceeded for quota metric"), "rate_limit"},
        {api(403, "quotaExceeded"), "rate_limit"},
        {api(403, "insufficientPermissions"), ""},
        {api(403, "RATELIMITEXCEEDED"), ""},
        {api(500, "x"), "server_error"},
        {api(501, "x"), "server_error"},
        {api(599, "x"), "server_error"},
        {api(600, "x"), ""},
        {api(499, "x"), ""},
        {network(-1001), "network_error"},
        {network(-1005), "network_error"},
        {network(-1009), "network_error"},
        {network(-1003), ""},
        {std::make_exception_ptr(HttpTransportError(HttpTransportError::Kind::ConnectionLost, "h")),
         "network_error"},
        {std::make_exception_ptr(HttpTransportError(HttpTransportError::Kind::CannotFindHost, "h")), ""},
        {std::make_exception_ptr(AppError::authentication("x")), ""},
        {std::make_exception_ptr(std::runtime_error("x")), ""},
    };
    for (const auto& c : cases) {
        QString matched;
        for (const auto& policy : RetryPolicy::defaultPolicies()) {
            if (policy.matches(c.error)) {
                matched = policy.name;
                // Stops at the first match, so precedence is tested along with matching.
                break;
            }
        }
        EXPECT_EQ(matched, QString::fromLatin1(c.expectedPolicy));
    }
}

TEST(RetryPolicy, RateLimitMarkersAreCaseSensitive) {
    struct Case {
        const char* message;
        bool expected;
    };
    // A marker may stand anywhere in the text, but its case and spacing must be exact.
    const Case cases[] = {
        {"rateLimitExceeded", true},
        {"x userRateLimitExceeded y", true},
        {"quotaExceeded", true},
        {"Quota exceeded for x", true},
        {"quota exceeded", false},
        {"Rate Limit Exceeded", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GoogleCalendarService::isRateLimitMessage(c.message), c.expected) << c.message;
}

TEST(RetryPolicy, TimedOutErrorIsANetworkErrorWithTheTimedOutCode) {
    const AppError error = googleTimedOutError();
    EXPECT_EQ(error.kind(), AppError::Case::network);
    // This code is among those the network policy matches above, so a timeout counts as retryable.
    EXPECT_EQ(error.networkFailure().code, -1001);
}

}  // namespace
}  // namespace orvu
