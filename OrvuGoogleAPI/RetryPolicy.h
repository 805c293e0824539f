#pragma once

#include <QtCore/QString>
#include <exception>
#include <functional>
#include <vector>

#include "OrvuCore/Preferences/AppError.h"

namespace orvu {

// One class of transient failure and its exponential back-off. The retry
// loop (withRetry, RetryLoop.h) asks the policies of its list in order which
// one handles a failure; the first that matches decides whether and how long
// to wait.
//
//   RetryPolicy::rateLimit().nextDelay(2, 0.0) == 4.0
//
// `matches` may be called on any thread.
struct RetryPolicy {
    QString name;
    double initialDelay = 1.0;  // seconds before the first retry
    double multiplier = 2.0;
    double maxDelay = 60.0;  // cap of the wait before jitter, seconds
    int maxRetries = 0;
    double jitterFraction = 0.0;
    std::function<bool(const std::exception_ptr&)> matches;

    // Wait in seconds before retry number `attempt` (zero-based; negative
    // counts as 0) with `jitter` in -1...1: the capped exponential wait moved
    // by jitterFraction of itself times jitter; never negative, 0 for NaN.
    double nextDelay(int attempt, double jitter) const;
    // The same with a jitter drawn uniformly from -1...1 by the system's
    // secure random generator.
    double nextDelay(int attempt) const;

    // 429, and 403 whose message carries a rate-limit marker: 1 s doubling to
    // 60 s, 5 retries, 20 % jitter.
    static const RetryPolicy& rateLimit();
    // Statuses 500...599: 0.5 s doubling to 30 s, 3 retries, 20 % jitter.
    static const RetryPolicy& serverError();
    // Timed out (-1001), connection lost (-1005) or not connected (-1009),
    // as AppError::network or as a raw HttpTransportError: 1 s doubling to
    // 15 s, 3 retries, 20 % jitter.
    static const RetryPolicy& networkError();
    // rateLimit, serverError, networkError, in this order of precedence.
    static const std::vector<RetryPolicy>& defaultPolicies();
};

// What the retry observer learns before each wait.
struct RetryAttemptInfo {
    QString policyName;
    int attempt = 0;  // 1 for the first retry
    int maxRetries = 0;
    double delay = 0;    // seconds about to be waited
    double elapsed = 0;  // seconds since the loop started

    friend bool operator==(const RetryAttemptInfo&, const RetryAttemptInfo&) = default;
};

// The error of every deadline that ends: AppError::network with the URL
// code for "timed out" (-1001).
AppError googleTimedOutError();

// Whether a Google 403 message marks a rate limit: it contains, with exact
// letter case, "rateLimitExceeded", "userRateLimitExceeded", "quotaExceeded"
// or "Quota exceeded".
bool isGoogleRateLimitMessage(const QString& message);

}  // namespace orvu
