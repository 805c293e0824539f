#pragma once

#include "OrvuFoundation/Async/Clock.h"

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

class QObject;

namespace orvu {

// A clock that moves only when told to, for tests and the demo mode.
//
//   auto clock = std::make_shared<ManualClock>();
//   auto waiting = retryLater(clock);       // suspends in clock->sleep(30s)
//   clock->advance(std::chrono::seconds(30)); // the sleep resumes in here
//
// advance(d) moves monotonic and wall time forward together and fires every
// sleep and timer that falls due within the window, in deadline order (ties
// in the order they were scheduled), with the clock reading each deadline as
// it fires. Work scheduled by a callback or resumed coroutine that falls due
// inside the same window fires too. Sleeps and timers run synchronously inside
// advance(), on the calling thread, so a test needs no event-loop spinning.
//
// Cancelling a sleep's token on the clock's thread ends that sleep at once,
// inside cancel(); a cancel from another thread is delivered through the
// clock thread's event loop. A zero or negative sleep returns without
// suspending. Destroying the clock ends every pending sleep with
// CancelledError and drops every timer.
//
// Use it from one thread (the one that created it); now() and monotonicNow()
// may be read from any thread.
class ManualClock : public Clock {
public:
    // 2026-01-05 09:00:00 UTC, a Monday: an arbitrary but fixed start.
    static constexpr Date kDefaultStart = Date(789296400.0);

    explicit ManualClock(Date start = kDefaultStart);
    ~ManualClock() override;
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;

    Date now() const override;
    Duration monotonicNow() const override;
    QCoro::Task<void> sleep(Duration duration, CancellationToken cancellation = {}) override;
    TimerId startTimer(Duration interval, bool repeating, std::function<void()> callback) override;
    void cancelTimer(TimerId id) override;

    // Moves time forward by `duration` (negative counts as zero), firing
    // everything due on the way. Must not be called from inside a callback.
    void advance(Duration duration);
    // Moves time to the next pending deadline and fires what is due there.
    // Returns false (and does nothing) when nothing is pending.
    bool advanceToNextDeadline();
    // Sets wall time; monotonic time does not move and nothing fires.
    void setNow(Date wallTime);

    std::size_t pendingSleepCount() const;
    std::size_t pendingTimerCount() const;
    // Time left until the earliest pending sleep or timer.
    std::optional<Duration> timeUntilNextDeadline() const;

    struct Waiter;  // a suspended sleep; internal

private:
    struct Timer {
        Duration deadline;
        quint64 order;
        Duration interval;
        bool repeating;
        std::function<void()> callback;
    };

    void schedule(const std::shared_ptr<Waiter>& waiter);
    void cancelWaiter(const std::shared_ptr<Waiter>& waiter);
    void resumeWaiter(const std::shared_ptr<Waiter>& waiter);
    bool fireNextDue(Duration limit);
    void moveTo(Duration monotonic);

    mutable std::mutex m_timeMutex;  // guards the two readings only
    Date m_wall;                     // wall time at m_monotonicAtWall
    Duration m_monotonicAtWall{0};
    Duration m_monotonic{0};

    quint64 m_nextOrder = 1;
    TimerId m_nextTimerId = 1;
    std::vector<std::shared_ptr<Waiter>> m_waiters;
    std::map<TimerId, Timer> m_timers;
    bool m_advancing = false;
    bool m_closing = false;
    std::unique_ptr<QObject> m_context;  // lives on the clock's thread; receives cross-thread cancels
};

}  // namespace orvu
