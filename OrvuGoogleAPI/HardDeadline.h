#pragma once

#include <QCoro/QCoroTask>
#include <chrono>
#include <cmath>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "OrvuFoundation/Async/CancellationToken.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Async/TimeLimits.h"
#include "OrvuGoogleAPI/RetryPolicy.h"

namespace orvu {

// Runs one attempt with a fixed time limit, even when the operation does not
// react to it: after `seconds` of the clock's monotonic time the call throws
// googleTimedOutError(); the operation's own result or error is passed on
// when it comes first. A limit of 0 or less (or NaN) throws timed-out without
// running the operation. The operation receives a token that is cancelled
// when the call ends (by its result, the timer or the caller), so a transfer
// in flight is aborted; an outcome that arrives later is dropped. Cancelling
// `cancellation` ends the call at once with CancelledError.
//
//   auto response = co_await withHardDeadline<HttpResponse>(clock, 20.0,
//       [=](CancellationToken token) { return transport->send(request, token); }, cancellation);
//
// Runs on the clock's thread; `cancellation` must be cancelled on that thread
// too (the call resumes inside cancel()).
template <typename T>
QCoro::Task<T> withHardDeadline(std::shared_ptr<Clock> clock, double seconds,
                                std::function<QCoro::Task<T>(CancellationToken)> operation,
                                CancellationToken cancellation = {}) {
    cancellation.throwIfCancelled();
    if (!(seconds > 0)) throw googleTimedOutError();

    auto race = std::make_shared<detail::DeadlineRace<T>>();
    const CancellationToken attemptToken = CancellationToken::create();
    const auto limit = std::chrono::nanoseconds(static_cast<qint64>(std::ceil(seconds * 1e9)));
    const Clock::TimerId timer = clock->startTimer(limit, false, [weak = std::weak_ptr(race)] {
        if (auto strong = weak.lock()) {
            strong->settle(std::nullopt, std::make_exception_ptr(googleTimedOutError()));
            strong->wake();
        }
    });
    const quint64 cancelHandler = cancellation.onCancel([weak = std::weak_ptr(race)] {
        if (auto strong = weak.lock()) {
            strong->settle(std::nullopt, std::make_exception_ptr(CancelledError()));
            strong->wake();
        }
    });
    // Eagerly started. When this call ends first, dropping the task lets the
    // attempt run on by itself until the operation notices its cancellation.
    QCoro::Task<void> attempt = detail::runDeadlineAttempt<T>(new detail::DeadlineAttempt<T>{
        race, std::move(operation), attemptToken,
        [](std::shared_ptr<detail::DeadlineRace<T>> r, std::optional<T> result, std::exception_ptr failure) {
            r->settle(std::move(result), std::move(failure));
            r->wake();
        }});

    co_await detail::DeadlineRaceAwaiter<T>{race.get()};

    cancellation.removeHandler(cancelHandler);
    clock->cancelTimer(timer);
    attemptToken.cancel();
    if (race->error) std::rethrow_exception(race->error);
    cancellation.throwIfCancelled();
    co_return std::move(*race->value);
}

}  // namespace orvu
