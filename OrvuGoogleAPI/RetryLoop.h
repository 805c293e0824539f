#pragma once

#include <QCoro/QCoroTask>
#include <chrono>
#include <cmath>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "OrvuFoundation/Async/CancellationToken.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuGoogleAPI/RetryPolicy.h"

namespace orvu {

// Runs `operation` until it succeeds, retrying the failures that one of
// `policies` matches (the first matching policy decides) with its back-off.
// One retry counter is shared by all policies: it is compared with the
// deciding policy's maxRetries and feeds its nextDelay.
//
// `totalDeadline` (seconds, measured on the clock's monotonic time) is
// checked before every attempt and before every wait: when it has passed, or
// the wait would reach it, the loop throws googleTimedOutError() at once. An
// attempt that has begun is not interrupted by it (wrap the attempt in
// withHardDeadline for that). A failure no policy matches, or one whose
// policy has used up its retries, is rethrown unchanged. A cancelled token
// ends the loop with CancelledError before an attempt, after a failure and
// during or after a wait. `onRetry` sees each wait before it starts.
//
//   auto page = co_await withRetry<Page>(clock, RetryPolicy::defaultPolicies(), 45.0, {},
//                                        [=] { return fetchPage(request); }, cancellation);
//
// Runs on the clock's thread.
template <typename T>
QCoro::Task<T> withRetry(std::shared_ptr<Clock> clock, std::vector<RetryPolicy> policies,
                         std::optional<double> totalDeadline,
                         std::function<void(const RetryAttemptInfo&)> onRetry,
                         std::function<QCoro::Task<T>()> operation, CancellationToken cancellation = {}) {
    const auto start = clock->monotonicNow();
    const auto elapsedSeconds = [&clock, start] {
        return std::chrono::duration<double>(clock->monotonicNow() - start).count();
    };
    cancellation.throwIfCancelled();
    int retries = 0;
    for (;;) {
        if (totalDeadline && elapsedSeconds() >= *totalDeadline) throw googleTimedOutError();

        std::exception_ptr failure;
        try {
            co_return co_await operation();
        } catch (...) {
            failure = std::current_exception();
        }
        cancellation.throwIfCancelled();

        const RetryPolicy* deciding = nullptr;
        for (const RetryPolicy& policy : policies) {
            if (policy.matches && policy.matches(failure)) {
                deciding = &policy;
                break;
            }
        }
        if (!deciding || retries >= deciding->maxRetries) std::rethrow_exception(failure);

        const double delay = deciding->nextDelay(retries);
        if (totalDeadline && elapsedSeconds() + delay >= *totalDeadline) throw googleTimedOutError();
        if (onRetry)
            onRetry(
                RetryAttemptInfo{deciding->name, retries + 1, deciding->maxRetries, delay, elapsedSeconds()});

        const auto wait = std::chrono::nanoseconds(static_cast<qint64>(std::ceil(delay * 1e9)));
        co_await clock->sleep(wait, cancellation);
        cancellation.throwIfCancelled();
        ++retries;
    }
}

}  // namespace orvu
