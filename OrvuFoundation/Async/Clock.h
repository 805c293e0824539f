#pragma once

#include "OrvuFoundation/Async/CancellationToken.h"
#include "OrvuFoundation/Time/Date.h"

#include <QCoro/QCoroTask>

#include <chrono>
#include <functional>
#include <memory>

namespace orvu {

// The one source of time. Nothing else reads the wall clock or sleeps: every
// service takes a Clock, so tests drive time with ManualClock::advance().
// now() and monotonicNow() may be called from any thread. Sleeps, timers and
// the callbacks and coroutines they resume belong to the thread that owns the
// clock (the thread it was created on, which runs a Qt event loop).
//
//   co_await clock->sleep(std::chrono::seconds(30), cancellation);
//   const auto tick = clock->startTimer(std::chrono::seconds(1), true, [this] { onTick(); });
class Clock {
public:
    using Duration = std::chrono::nanoseconds;
    using TimerId = quint64;

    virtual ~Clock() = default;

    virtual Date now() const = 0;               // wall time
    virtual Duration monotonicNow() const = 0;  // never goes back, unrelated to wall time

    // Resumes after `duration` of monotonic time; a zero or negative duration
    // returns at once. Throws CancelledError when `cancellation` is or becomes
    // cancelled first (the wait ends at once, without waiting out the time).
    virtual QCoro::Task<void> sleep(Duration duration, CancellationToken cancellation = {}) = 0;

    // Runs `callback` after `interval`, and then every `interval` when
    // repeating (a repeating interval must be positive: std::invalid_argument
    // otherwise). A callback may start and cancel timers, its own included.
    // cancelTimer is idempotent and ignores unknown ids.
    virtual TimerId startTimer(Duration interval, bool repeating, std::function<void()> callback) = 0;
    virtual void cancelTimer(TimerId id) = 0;
};

// Real time: the system clock for wall time, std::chrono::steady_clock for
// monotonic time and QTimer for sleeps and timers. A sleep's timer lives on
// the awaiting thread; a cancel from another thread reaches it through that
// thread's event loop.
std::shared_ptr<Clock> makeSystemClock();

}  // namespace orvu
