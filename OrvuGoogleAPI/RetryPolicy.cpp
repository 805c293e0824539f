/*
 * Decides which failures are worth retrying and how long to wait before each retry. A policy's
 * predicate rethrows the stored exception to inspect its type, kind and status, and nextDelay
 * computes the wait. The policies are shared statics built on first use, and defaultPolicies
 * copies them into the ordered list a retry loop can search.
 */
#include "OrvuGoogleAPI/RetryPolicy.h"

#include <QtCore/QRandomGenerator>
#include <cmath>

#include "OrvuFoundation/Net/HttpTransport.h"

namespace orvu {

namespace {

constexpr qint64 kTimedOutCode = -1001;
constexpr qint64 kConnectionLostCode = -1005;
constexpr qint64 kNotConnectedCode = -1009;

// Applies `test` only to an AppError of kind api; a null pointer or another exception is simply no
// match.
bool isApiStatus(const std::exception_ptr& error, const std::function<bool(const AppError&)>& test) {
    if (!error) return false;
    try {
        std::rethrow_exception(error);
    } catch (const AppError& appError) {
        return appError.kind() == AppError::Case::api && test(appError);
    } catch (...) {
        return false;
    }
}

bool isRetryableNetworkCode(qint64 code) {
    return code == kTimedOutCode || code == kConnectionLostCode || code == kNotConnectedCode;
}

// The same three conditions can arrive as an AppError carrying a code or as a raw transport error,
// so both forms are recognised.
bool isRetryableNetworkFailure(const std::exception_ptr& error) {
    if (!error) return false;
    try {
        std::rethrow_exception(error);
    } catch (const AppError& appError) {
        return appError.kind() == AppError::Case::network &&
               isRetryableNetworkCode(appError.networkFailure().code);
    } catch (const HttpTransportError& transportError) {
        switch (transportError.kind()) {
            case HttpTransportError::Kind::TimedOut:
            case HttpTransportError::Kind::ConnectionLost:
            case HttpTransportError::Kind::NotConnected:
                return true;
            default:
                return false;
        }
    } catch (...) {
        return false;
    }
}

}  // namespace

double RetryPolicy::nextDelay(int attempt, double jitter) const {
    const int exponent = attempt > 0 ? attempt : 0;
    const double base = initialDelay * std::pow(multiplier, exponent);
    // The cap comes before jitter, so a wait can exceed maxDelay: rateLimit at attempt 7 goes from
    // 128 to 60, and jitter 1 makes it 72. A NaN base passes through here and becomes 0 below.
    const double capped = maxDelay < base ? maxDelay : base;
    const double delay = capped + jitterFraction * capped * jitter;
    if (std::isnan(delay) || delay < 0) return 0;
    return delay;
}

double RetryPolicy::nextDelay(int attempt) const {
    constexpr quint64 kTop = quint64(1) << 53;
    // bounded() excludes its argument, so the + 1 makes both ends reachable: 0 gives -1 and 2^53
    // gives 1. A double holds integers up to 2^53 exactly.
    const quint64 draw = QRandomGenerator::system()->bounded(kTop + 1);
    const double jitter = -1.0 + 2.0 * (static_cast<double>(draw) / static_cast<double>(kTop));
    return nextDelay(attempt, jitter);
}

const RetryPolicy& RetryPolicy::rateLimit() {
    static const RetryPolicy policy{
        QStringLiteral("rate_limit"), 1.0, 2.0, 60.0, 5, 0.2, [](const std::exception_ptr& error) {
            return isApiStatus(error, [](const AppError& e) {
                // A 403 without a rate-limit marker matches none of the default policies and is
                // not retried by them.
                return e.statusCode() == 429 ||
                       (e.statusCode() == 403 && isGoogleRateLimitMessage(e.message()));
            });
        }};
    return policy;
}

const RetryPolicy& RetryPolicy::serverError() {
    static const RetryPolicy policy{
        QStringLiteral("server_error"), 0.5, 2.0, 30.0, 3, 0.2, [](const std::exception_ptr& error) {
            return isApiStatus(
                error, [](const AppError& e) { return e.statusCode() >= 500 && e.statusCode() <= 599; });
        }};
    return policy;
}

const RetryPolicy& RetryPolicy::networkError() {
    static const RetryPolicy policy{QStringLiteral("network_error"), 1.0, 2.0, 15.0, 3, 0.2,
                                    &isRetryableNetworkFailure};
    return policy;
}

const std::vector<RetryPolicy>& RetryPolicy::defaultPolicies() {
    static const std::vector<RetryPolicy> policies{rateLimit(), serverError(), networkError()};
    return policies;
}

AppError googleTimedOutError() {
    // Uses a code that networkError matches, so an attempt ended by withHardDeadline inside
    // withRetry can be retried. The loop's own total deadline is thrown outside its try block and
    // ends it.
    return AppError::network(
        AppError::NetworkFailure{kTimedOutCode, QStringLiteral("The request timed out.")});
}

bool isGoogleRateLimitMessage(const QString& message) {
    // The match is case-sensitive, so this does not cover "userRateLimitExceeded" with its capital
    // R.
    return message.contains(QLatin1String("rateLimitExceeded")) ||
           message.contains(QLatin1String("userRateLimitExceeded")) ||
           message.contains(QLatin1String("quotaExceeded")) ||
           message.contains(QLatin1String("Quota exceeded"));
}

}  // namespace orvu
