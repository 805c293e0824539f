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
// Callbacks and resumed coroutines run on the thread that owns the clock
// (the thread it was created on, which runs a Qt event loop).
class Clock {
public:
    using Duration = std::chrono::nanoseconds;
    using TimerId = quint64;

    virtual ~Clock() = default;

    virtual Date now() const = 0;               // wall time
    virtual Duration monotonicNow() const = 0;  // never goes back, unrelated to wall time

    // Resumes after `duration` of monotonic time. Throws CancelledError when
    // `cancellation` fires first (the wait ends at once).
    virtual QCoro::Task<void> sleep(Duration duration, CancellationToken cancellation = {}) = 0;

    // Timers run `callback` on the clock's thread; cancelTimer is idempotent.
    virtual TimerId startTimer(Duration interval, bool repeating, std::function<void()> callback) = 0;
    virtual void cancelTimer(TimerId id) = 0;
};

// Real time: QDateTime for wall time, std::chrono::steady_clock for monotonic
// time and QTimer for sleeps and timers.
std::shared_ptr<Clock> makeSystemClock();

}  // namespace orvu
