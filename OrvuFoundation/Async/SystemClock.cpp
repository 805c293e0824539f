/*
 * Implements the clock on real time: wall time comes from the system clock, while sleeps measure
 * their deadlines on the steady clock, so setting the wall time does not shift them. A sleep
 * suspends its coroutine on a QTimer of its own and is ended by the timeout or by its token,
 * whichever comes first. Callback timers are kept in a map by id, without a lock, so starting,
 * firing and cancelling them belongs on one thread, which needs a running Qt event loop.
 */
#include "OrvuFoundation/Async/Clock.h"

#include <QtCore/QMetaObject>
#include <QtCore/QObject>
#include <QtCore/QThread>
#include <QtCore/QTimer>

#include <algorithm>
#include <chrono>
#include <climits>
#include <coroutine>
#include <map>
#include <mutex>
#include <set>
#include <stdexcept>

namespace orvu {

namespace {

using Duration = Clock::Duration;

Duration steadyNow() {
    return std::chrono::steady_clock::now().time_since_epoch();
}

// QTimer takes an int of milliseconds: longer waits are re-armed in steps.
std::chrono::milliseconds timerStep(Duration remaining) {
    // Rounds up so that the timer does not aim short of the deadline: 0.2 ms left becomes 1 ms,
    // where rounding down would give 0 and re-arm again and again. A negative rest counts as 0.
    const auto ms = std::chrono::ceil<std::chrono::milliseconds>(std::max(remaining, Duration::zero()));
    return std::min(ms, std::chrono::milliseconds(INT_MAX));
}

// One suspended sleep. The timer lives on the awaiting thread; a cancel from
// any thread is posted to it, and `mutex` keeps the timer alive until the
// post is made.
struct SleepWaiter {
    std::mutex mutex;
    std::coroutine_handle<> handle;
    QTimer* timer = nullptr;
    Duration deadline{0};
    CancellationToken token;
    quint64 handlerId = 0;
    // True while await_suspend is still setting up. A cancel in that time only sets `cancelled`,
    // because resuming the coroutine there could destroy the awaiter under the running function.
    bool registering = false;
    bool cancelled = false;
    bool finished = false;

    // Runs on the timer's thread.
    static void finish(const std::shared_ptr<SleepWaiter>& waiter, bool cancelled) {
        {
            std::lock_guard lock(waiter->mutex);
            // A timeout and a cancel can both get here; the first one wins, so the handle is
            // resumed once.
            if (waiter->finished) return;
            waiter->finished = true;
            waiter->cancelled = cancelled;
        }
        waiter->token.removeHandler(waiter->handlerId);
        if (waiter->timer) {
            waiter->timer->stop();
            // This may be running inside an event delivered to the timer, so the timer cannot be
            // deleted in place.
            waiter->timer->deleteLater();
        }
        // Comes last and without the lock: the resumed coroutine runs on from here and may do
        // anything, including cancelling the same token, whose handler takes this mutex.
        waiter->handle.resume();
    }
};

struct SleepAwaiter {
    std::shared_ptr<SleepWaiter> waiter;

    bool await_ready() const noexcept { return false; }

    bool await_suspend(std::coroutine_handle<> handle) {
        waiter->handle = handle;
        auto* timer = new QTimer;
        timer->setSingleShot(true);
        timer->setTimerType(Qt::PreciseTimer);
        waiter->timer = timer;
        // The timer and the cancel handler hold the waiter weakly, so neither keeps it alive once
        // the sleep is gone.
        std::weak_ptr<SleepWaiter> weak = waiter;
        QObject::connect(timer, &QTimer::timeout, timer, [weak] {
            auto strong = weak.lock();
            if (!strong) return;
            // A timeout may be just one step of a long wait. INT_MAX ms is about 24.8 days, so a
            // 30-day sleep wakes after the first step, finds about 5.2 days left and starts again.
            const Duration remaining = strong->deadline - steadyNow();
            if (remaining > Duration::zero()) {
                strong->timer->start(timerStep(remaining));
                return;
            }
            SleepWaiter::finish(strong, false);
        });

        waiter->registering = true;
        waiter->handlerId = waiter->token.onCancel([weak] {
            auto strong = weak.lock();
            if (!strong) return;
            std::unique_lock lock(strong->mutex);
            if (strong->finished) return;
            if (strong->registering) {
                strong->cancelled = true;
                return;
            }
            if (strong->timer->thread() == QThread::currentThread()) {
                // finish() locks the same mutex, which is not recursive.
                lock.unlock();
                SleepWaiter::finish(strong, true);
                return;
            }
            QMetaObject::invokeMethod(
                strong->timer,
                [weak] {
                    if (auto again = weak.lock()) SleepWaiter::finish(again, true);
                },
                Qt::QueuedConnection);
        });
        bool cancelledEarly = false;
        {
            // Clearing the flag and reading `cancelled` under one lock leaves no gap: a cancel
            // came before and is seen here, or comes later and ends the sleep through its handler.
            std::lock_guard lock(waiter->mutex);
            waiter->registering = false;
            cancelledEarly = waiter->cancelled;
            // Makes a later cancel return before it touches the timer deleted below.
            if (cancelledEarly) waiter->finished = true;
        }
        if (cancelledEarly) {
            waiter->token.removeHandler(waiter->handlerId);
            delete timer;
            waiter->timer = nullptr;
            // False lets the coroutine go on at once, and await_resume() then throws
            // CancelledError.
            return false;
        }
        timer->start(timerStep(waiter->deadline - steadyNow()));
        return true;
    }

    void await_resume() const {
        if (waiter->cancelled) throw CancelledError();
    }
};

class SystemClock final : public Clock {
public:
    ~SystemClock() override {
        // Callbacks still pending are dropped without being called. Sleeps are not in this map and
        // do not use the clock once suspended.
        for (auto& [id, timer] : m_timers) delete timer;
    }

    Date now() const override {
        const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
        return Date::fromUnixSeconds(std::chrono::duration<double>(sinceEpoch).count());
    }

    Duration monotonicNow() const override { return steadyNow(); }

    QCoro::Task<void> sleep(Duration duration, CancellationToken cancellation) override {
        // Checked before the duration, so a cancelled token throws even for a zero sleep.
        cancellation.throwIfCancelled();
        if (duration <= Duration::zero()) co_return;
        auto waiter = std::make_shared<SleepWaiter>();
        waiter->deadline = steadyNow() + duration;
        waiter->token = std::move(cancellation);
        SleepAwaiter awaiter{waiter};  // named: g++ 12 mishandles temporaries in co_await
        co_await awaiter;
    }

    TimerId startTimer(Duration interval, bool repeating, std::function<void()> callback) override {
        // A one-shot timer may have a zero or negative interval; it fires on a coming pass of the
        // event loop, not inside this call.
        if (repeating && interval <= Duration::zero())
            throw std::invalid_argument("Clock::startTimer: a repeating timer needs a positive interval");
        const TimerId id = m_nextTimerId++;
        auto* timer = new QTimer;
        timer->setSingleShot(!repeating);
        timer->setTimerType(Qt::PreciseTimer);
        QObject::connect(timer, &QTimer::timeout, timer,
                         [this, id, repeating, callback = std::move(callback)] {
                             if (!repeating) {
                                 // A one-shot timer leaves the map before its callback runs, so
                                 // cancelling its own id from there finds nothing and does no
                                 // harm.
                                 auto it = m_timers.find(id);
                                 if (it == m_timers.end()) return;
                                 it->second->deleteLater();
                                 m_timers.erase(it);
                             }
                             if (!callback) return;
                             const Firing firing(m_firing, id);
                             callback();
                         });
        m_timers.emplace(id, timer);
        timer->start(timerStep(interval));
        return id;
    }

    void cancelTimer(TimerId id) override {
        auto it = m_timers.find(id);
        if (it == m_timers.end()) return;
        QTimer* const timer = it->second;
        m_timers.erase(it);
        timer->stop();
        // A timer cancelled while its timeout is delivered (a repeating one
        // from its own callback, or from an event loop that callback runs)
        // goes once the delivery has returned. Any other goes at once: a
        // deadline cancelled on every answered request posts no event.
        if (m_firing.count(id) > 0)
            timer->deleteLater();
        else
            delete timer;
    }

private:
    // Marks a timer's timeout as being delivered while it lives (a one-shot
    // timer has left m_timers by then, so only a repeating one is found).
    class Firing {
    public:
        Firing(std::multiset<TimerId>& firing, TimerId id) : m_firing(firing), m_at(firing.insert(id)) {}
        Firing(const Firing&) = delete;
        Firing& operator=(const Firing&) = delete;
        // Erases by iterator, not by id: if a callback runs an event loop in which the same timer
        // fires again, the id is in the set twice, and the inner delivery must remove only its own
        // entry.
        ~Firing() { m_firing.erase(m_at); }

    private:
        std::multiset<TimerId>& m_firing;
        std::multiset<TimerId>::iterator m_at;
    };

    TimerId m_nextTimerId = 1;
    std::map<TimerId, QTimer*> m_timers;
    std::multiset<TimerId> m_firing;
};

}  // namespace

std::shared_ptr<Clock> makeSystemClock() {
    return std::make_shared<SystemClock>();
}

}  // namespace orvu
