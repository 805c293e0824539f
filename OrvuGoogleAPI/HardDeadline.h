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
#include "OrvuGoogleAPI/RetryPolicy.h"

namespace orvu {

namespace detail {

// The race between one attempt, its timer and the caller's cancellation:
// whichever settles it first decides; later outcomes are dropped.
template <typename T>
struct DeadlineRace {
    std::optional<T> value;
    std::exception_ptr error;
    bool settled = false;
    std::coroutine_handle<> waiter;

    void settle(std::optional<T> result, std::exception_ptr failure) {
        if (settled) return;
        settled = true;
        value = std::move(result);
        error = std::move(failure);
        if (auto handle = std::exchange(waiter, nullptr)) handle.resume();
    }
};

// Holds a plain pointer: the awaiting call keeps the race alive, and an
// awaiter with a non-trivial destructor is not safe across a suspension with
// the compilers we build with.
template <typename T>
struct DeadlineRaceAwaiter {
    DeadlineRace<T>* race;
    bool await_ready() const noexcept { return race->settled; }
    void await_suspend(std::coroutine_handle<> handle) noexcept { race->waiter = handle; }
    void await_resume() const noexcept {}
};

template <typename T>
void settleDeadlineRace(std::shared_ptr<DeadlineRace<T>> race, std::optional<T> result,
                        std::exception_ptr failure) {
    race->settle(std::move(result), std::move(failure));
}

template <typename T>
struct DeadlineAttempt {
    std::shared_ptr<DeadlineRace<T>> race;
    std::function<QCoro::Task<T>(CancellationToken)> operation;
    CancellationToken token;
};

// Takes ownership of `attempt`. The attempt outlives the call that started it
// when the timer or the caller wins, so it owns everything it touches; the
// parameter is a plain pointer because the coroutine frame may be destroyed
// from inside its own final suspension.
template <typename T>
QCoro::Task<void> runDeadlineAttempt(DeadlineAttempt<T>* attempt) {
    std::shared_ptr<DeadlineRace<T>> race;
    std::optional<T> result;
    std::exception_ptr failure;
    {
        std::unique_ptr<DeadlineAttempt<T>> owned(attempt);
        race = owned->race;
        try {
            owned->token.throwIfCancelled();
            result.emplace(co_await owned->operation(owned->token));
        } catch (...) {
            failure = std::current_exception();
        }
    }
    // The settle may resume the caller and end this frame's owner; the frame
    // keeps nothing that needs destroying across it.
    settleDeadlineRace<T>(std::move(race), std::exchange(result, std::nullopt),
                          std::exchange(failure, nullptr));
}

}  // namespace detail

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
        if (auto strong = weak.lock())
            strong->settle(std::nullopt, std::make_exception_ptr(googleTimedOutError()));
    });
    const quint64 cancelHandler = cancellation.onCancel([weak = std::weak_ptr(race)] {
        if (auto strong = weak.lock())
            strong->settle(std::nullopt, std::make_exception_ptr(CancelledError()));
    });
    // Eagerly started. When this call ends first, dropping the task lets the
    // attempt run on by itself until the operation notices its cancellation.
    QCoro::Task<void> attempt = detail::runDeadlineAttempt<T>(
        new detail::DeadlineAttempt<T>{race, std::move(operation), attemptToken});

    co_await detail::DeadlineRaceAwaiter<T>{race.get()};

    cancellation.removeHandler(cancelHandler);
    clock->cancelTimer(timer);
    attemptToken.cancel();
    if (race->error) std::rethrow_exception(race->error);
    cancellation.throwIfCancelled();
    co_return std::move(*race->value);
}

}  // namespace orvu
