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

// Bounded waits on the injected clock:
//
//   withDeadline: the caller is freed at the deadline, whatever the work
//     does; the work is told to stop (its token) and its late value dropped.
//   withTimeout / withThrowingTimeout: the work races a timer and the first
//     to finish decides the value; the call still waits for the work to end.
//
// All run on the clock's thread (the main thread); the work's coroutines
// run there too and move elsewhere themselves when they must.

namespace orvu {

namespace detail {

// One race: the first settle decides; the awaiting call resumes once
// `pending` reaches zero (a deadline waits for no one but the first).
template <typename T>
struct DeadlineRace {
    std::optional<T> value;
    std::exception_ptr error;
    bool settled = false;
    int pending = 0;  // the runners the call still waits for after the first
    std::coroutine_handle<> waiter;

    // Decides the race when still open; returns whether it did.
    bool settle(std::optional<T> result, std::exception_ptr failure) {
        if (settled) return false;
        settled = true;
        value = std::move(result);
        error = std::move(failure);
        return true;
    }
    bool ready() const { return settled && pending == 0; }
    void wake() {
        if (!ready()) return;
        if (auto handle = std::exchange(waiter, nullptr)) handle.resume();
    }
};

// Holds a plain pointer: the awaiting call keeps the race alive, and an
// awaiter with a non-trivial destructor is not safe across a suspension with
// the compilers we build with.
template <typename T>
struct DeadlineRaceAwaiter {
    DeadlineRace<T>* race;
    bool await_ready() const noexcept { return race->ready(); }
    void await_suspend(std::coroutine_handle<> handle) noexcept { race->waiter = handle; }
    void await_resume() const noexcept {}
};

template <typename T>
struct DeadlineAttempt {
    std::shared_ptr<DeadlineRace<T>> race;
    std::function<QCoro::Task<T>(CancellationToken)> operation;
    CancellationToken token;
    // Called with the attempt's outcome on the clock's thread, as the
    // attempt's very last step.
    std::function<void(std::shared_ptr<DeadlineRace<T>>, std::optional<T>, std::exception_ptr)> finish;
};

// Takes ownership of `attempt`. The attempt outlives the call that started it
// when the timer or the caller wins, so it owns everything it touches; the
// parameter is a plain pointer because the coroutine frame may be destroyed
// from inside its own final suspension.
template <typename T>
QCoro::Task<void> runDeadlineAttempt(DeadlineAttempt<T>* attempt) {
    std::shared_ptr<DeadlineRace<T>> race;
    std::function<void(std::shared_ptr<DeadlineRace<T>>, std::optional<T>, std::exception_ptr)> finish;
    std::optional<T> result;
    std::exception_ptr failure;
    {
        std::unique_ptr<DeadlineAttempt<T>> owned(attempt);
        race = owned->race;
        finish = std::move(owned->finish);
        try {
            owned->token.throwIfCancelled();
            result.emplace(co_await owned->operation(owned->token));
        } catch (...) {
            failure = std::current_exception();
        }
    }
    // The finish may resume the caller and end this frame's owner; the frame
    // keeps nothing that needs destroying across it.
    const auto done = std::move(finish);
    done(std::move(race), std::exchange(result, std::nullopt), std::exchange(failure, nullptr));
}

inline Clock::Duration secondsToDuration(double seconds) {
    if (!(seconds > 0)) return Clock::Duration(0);
    return Clock::Duration(static_cast<qint64>(std::ceil(std::min(seconds, 1e9) * 1e9)));
}

// A started time box: the race the call awaits, the runner of the work (its
// frame lives on by itself once dropped) and the caller's cancel handler.
template <typename T>
struct StartedTimeBox {
    std::shared_ptr<DeadlineRace<std::optional<T>>> race;
    QCoro::Task<void> work;
    quint64 cancelHandler = 0;
};

// Starts the time box of withTimeout and withThrowingTimeout: the work and
// its timer. `cancelledTimerThrows`: a timer ended by cancellation gives
// CancelledError instead of nothing. A plain function, so that no lambda or
// token lives in a coroutine frame.
template <typename T>
StartedTimeBox<T> startTimeBox(const std::shared_ptr<Clock>& clock, double seconds,
                               std::function<QCoro::Task<std::optional<T>>(CancellationToken)> operation,
                               const CancellationToken& cancellation, bool cancelledTimerThrows) {
    using Race = DeadlineRace<std::optional<T>>;
    auto race = std::make_shared<Race>();
    race->pending = 2;  // the work and the timer
    const CancellationToken workToken = CancellationToken::create();
    // The timer's side: done once it fired or was stopped. It holds the
    // clock weakly, as the clock holds the timer's callback.
    struct Timer {
        std::weak_ptr<Clock> clock;
        Clock::TimerId id = 0;
        bool done = false;
        void stop() {
            done = true;
            if (auto strong = clock.lock()) strong->cancelTimer(id);
        }
    };
    auto timer = std::make_shared<Timer>();
    timer->clock = clock;

    // Both runners end through here; the first decides and stops the other.
    auto stopOthers = [workToken, timer, cancelledTimerThrows](const std::shared_ptr<Race>& r) {
        workToken.cancel();
        if (!timer->done) {
            // A cancelled sleep ends at once.
            timer->stop();
            r->settle(std::nullopt, cancelledTimerThrows ? std::make_exception_ptr(CancelledError()) : nullptr);
            --r->pending;
        }
    };
    auto endTimer = [stopOthers, timer](const std::shared_ptr<Race>& r, std::exception_ptr failure) {
        if (timer->done) return;
        timer->stop();
        --r->pending;
        if (r->settle(std::nullopt, std::move(failure))) stopOthers(r);
        r->wake();
    };

    StartedTimeBox<T> started;
    started.race = race;
    const Clock::Duration limit = secondsToDuration(seconds);
    if (limit.count() > 0) {
        timer->id = clock->startTimer(limit, false, [weak = std::weak_ptr<Race>(race), endTimer] {
            if (auto strong = weak.lock()) endTimer(strong, nullptr);
        });
    }
    started.cancelHandler =
        cancellation.onCancel([weak = std::weak_ptr<Race>(race), endTimer, cancelledTimerThrows] {
            if (auto strong = weak.lock())
                endTimer(strong, cancelledTimerThrows ? std::make_exception_ptr(CancelledError()) : nullptr);
        });
    if (limit.count() <= 0) endTimer(race, nullptr);  // the time is up before the work starts

    started.work = runDeadlineAttempt<std::optional<T>>(new DeadlineAttempt<std::optional<T>>{
        race, std::move(operation), workToken,
        [stopOthers](std::shared_ptr<Race> r, std::optional<std::optional<T>> result, std::exception_ptr failure) {
            --r->pending;
            if (r->settle(result ? std::move(*result) : std::nullopt, std::move(failure))) stopOthers(r);
            r->wake();
        }});
    return started;
}

template <typename T>
QCoro::Task<std::optional<T>> runTimeBox(std::shared_ptr<Clock> clock, double seconds,
                                         std::function<QCoro::Task<std::optional<T>>(CancellationToken)> operation,
                                         CancellationToken cancellation, bool cancelledTimerThrows) {
    StartedTimeBox<T> started =
        startTimeBox<T>(clock, seconds, std::move(operation), cancellation, cancelledTimerThrows);
    co_await DeadlineRaceAwaiter<std::optional<T>>{started.race.get()};
    cancellation.removeHandler(started.cancelHandler);
    if (started.race->error) std::rethrow_exception(started.race->error);
    co_return started.race->value ? std::move(*started.race->value) : std::nullopt;
}

template <typename T>
QCoro::Task<std::optional<T>> awaitIgnoringFailure(
    std::shared_ptr<std::function<QCoro::Task<std::optional<T>>(CancellationToken)>> operation,
    CancellationToken token) {
    try {
        co_return co_await (*operation)(token);
    } catch (...) {
        co_return std::nullopt;
    }
}

// The operation, with a failure read as nothing.
template <typename T>
std::function<QCoro::Task<std::optional<T>>(CancellationToken)> ignoringFailure(
    std::function<QCoro::Task<std::optional<T>>(CancellationToken)> operation) {
    auto shared = std::make_shared<std::function<QCoro::Task<std::optional<T>>(CancellationToken)>>(
        std::move(operation));
    return [shared](CancellationToken token) { return awaitIgnoringFailure<T>(shared, std::move(token)); };
}

// Starts the work and the timer of withDeadline (a plain function, as above).
template <typename T>
std::pair<std::shared_ptr<DeadlineRace<T>>, QCoro::Task<void>> startDeadline(
    const std::shared_ptr<Clock>& clock, double seconds, std::function<QCoro::Task<T>(CancellationToken)> operation) {
    auto race = std::make_shared<DeadlineRace<T>>();
    const CancellationToken workToken = CancellationToken::create();
    // Holds the race until its time is up, whoever answered first.
    clock->startTimer(secondsToDuration(seconds), false, [race, workToken] {
        race->settle(std::nullopt, nullptr);
        race->wake();
        workToken.cancel();
    });
    QCoro::Task<void> work = runDeadlineAttempt<T>(new DeadlineAttempt<T>{
        race, std::move(operation), workToken,
        [](std::shared_ptr<DeadlineRace<T>> r, std::optional<T> result, std::exception_ptr) {
            r->settle(std::move(result), nullptr);
            r->wake();
        }});
    return {std::move(race), std::move(work)};
}

}  // namespace detail

// Runs `operation` on the clock's thread and returns its value when it ends
// within `seconds` of the clock's monotonic time, else nothing at the
// deadline. At the deadline the operation's token is cancelled; the
// operation runs on until it notices, its late value is dropped and what it
// did meanwhile stays done. The caller's own cancellation does not shorten
// the wait: there is none to pass. The timer always runs its full time (and
// does nothing once the work has answered). An operation that throws ends
// the wait with nothing.
//
//   auto outcome = co_await withDeadline<Estimate>(clock, 8.0,
//       [=](CancellationToken stop) { return estimate(request, stop); });
template <typename T>
QCoro::Task<std::optional<T>> withDeadline(std::shared_ptr<Clock> clock, double seconds,
                                           std::function<QCoro::Task<T>(CancellationToken)> operation) {
    auto started = detail::startDeadline<T>(clock, seconds, std::move(operation));
    co_await detail::DeadlineRaceAwaiter<T>{started.first.get()};
    co_return std::exchange(started.first->value, std::nullopt);
}

// Races `operation` against a timer of `seconds`: the work's value when it
// ends first (nothing stays nothing), nothing when the timer ends first. The
// loser is cancelled, and the call returns only once the work has ended: an
// operation that ignores its token still runs to its end, only its value is
// dropped. Cancelling `cancellation` ends the timer at once (with nothing).
// Never throws: an operation that throws counts as nothing.
template <typename T>
QCoro::Task<std::optional<T>> withTimeout(std::shared_ptr<Clock> clock, double seconds,
                                          std::function<QCoro::Task<std::optional<T>>(CancellationToken)> operation,
                                          CancellationToken cancellation = {}) {
    return detail::runTimeBox<T>(std::move(clock), seconds, detail::ignoringFailure<T>(std::move(operation)),
                                 std::move(cancellation), false);
}

// withTimeout for work that may fail: the error of whichever finishes first
// is thrown once the other has ended (a later error is dropped). A timer
// ended by `cancellation` gives CancelledError when it comes first.
template <typename T>
QCoro::Task<std::optional<T>> withThrowingTimeout(
    std::shared_ptr<Clock> clock, double seconds,
    std::function<QCoro::Task<std::optional<T>>(CancellationToken)> operation, CancellationToken cancellation = {}) {
    return detail::runTimeBox<T>(std::move(clock), seconds, std::move(operation), std::move(cancellation), true);
}

}  // namespace orvu
