/*
 * Keeps a virtual time that stands still until advance() moves it, resuming sleeps and firing
 * timers on the way. sleep() queues a Waiter through schedule(), startTimer() stores a timer, and
 * advance() calls fireNextDue() until nothing is due up to its target. A waiter leaves the queue
 * at its deadline, through a cancel or in the destructor. The mutex guards the times only; waiters
 * and timers belong to the thread of m_context.
 */
#include "OrvuFoundation/Async/ManualClock.h"

#include <QtCore/QMetaObject>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QThread>

#include <algorithm>
#include <coroutine>
#include <stdexcept>

namespace orvu {

struct ManualClock::Waiter {
    Duration deadline{0};
    quint64 order = 0;
    std::coroutine_handle<> handle;
    CancellationToken token;
    quint64 handlerId = 0;
    bool registering = false;  // inside await_suspend: a cancel must not resume yet
    bool cancelled = false;
    bool finished = false;
};

ManualClock::ManualClock(Date start) : m_wall(start), m_context(std::make_unique<QObject>()) {}

ManualClock::~ManualClock() {
    m_closing = true;
    m_timers.clear();
    // Takes the front anew on each round, since a resumed coroutine may change the list. Each
    // sleep ends with CancelledError, and m_closing keeps the resumed code from starting another
    // sleep or timer.
    while (!m_waiters.empty()) {
        auto waiter = m_waiters.front();
        m_waiters.erase(m_waiters.begin());
        waiter->cancelled = true;
        resumeWaiter(waiter);
    }
}

Date ManualClock::now() const {
    std::lock_guard lock(m_timeMutex);
    // Wall time is the last set time plus the monotonic time passed since: set at monotonic 10 s
    // and read at 12.5 s, it has gone on by 2.5 s.
    const auto sinceBase = std::chrono::duration<double>(m_monotonic - m_monotonicAtWall).count();
    return m_wall.addingSeconds(sinceBase);
}

Clock::Duration ManualClock::monotonicNow() const {
    std::lock_guard lock(m_timeMutex);
    return m_monotonic;
}

void ManualClock::setNow(Date wallTime) {
    std::lock_guard lock(m_timeMutex);
    m_wall = wallTime;
    // Only the wall time jumps. Deadlines are monotonic, so no sleep or timer comes due sooner or
    // later for it.
    m_monotonicAtWall = m_monotonic;
}

void ManualClock::moveTo(Duration monotonic) {
    std::lock_guard lock(m_timeMutex);
    m_monotonic = std::max(m_monotonic, monotonic);
}

QCoro::Task<void> ManualClock::sleep(Duration duration, CancellationToken cancellation) {
    // Checked before the duration, so a cancelled token throws even for a sleep of zero.
    cancellation.throwIfCancelled();
    if (m_closing) throw CancelledError();
    if (duration <= Duration::zero()) co_return;

    struct Awaiter {
        ManualClock* clock;
        std::shared_ptr<Waiter> waiter;

        bool await_ready() const noexcept { return false; }
        bool await_suspend(std::coroutine_handle<> handle) {
            waiter->handle = handle;
            clock->schedule(waiter);
            return !waiter->finished;  // cancelled while registering: go on at once
        }
        void await_resume() const {
            if (waiter->cancelled) throw CancelledError();
        }
    };

    auto waiter = std::make_shared<Waiter>();
    waiter->deadline = monotonicNow() + duration;
    waiter->token = std::move(cancellation);
    Awaiter awaiter{this, waiter};  // named: g++ 12 mishandles temporaries in co_await
    co_await awaiter;
}

void ManualClock::schedule(const std::shared_ptr<Waiter>& waiter) {
    waiter->order = m_nextOrder++;
    m_waiters.push_back(waiter);

    waiter->registering = true;
    QThread* const owner = m_context->thread();
    QPointer<QObject> context = m_context.get();
    // Weak, because the waiter holds the token and the token's state holds this handler: a strong
    // pointer would keep all of them alive in a circle.
    std::weak_ptr<Waiter> weak = waiter;
    waiter->handlerId = waiter->token.onCancel([this, owner, context, weak] {
        if (QThread::currentThread() == owner) {
            if (auto strong = weak.lock()) cancelWaiter(strong);
            return;
        }
        // The waiter list has no lock, so a cancel from another thread is handed to the owner's
        // event loop, and the sleep ends when that loop gets to it.
        QMetaObject::invokeMethod(
            context.data(),
            [this, weak] {
                if (auto strong = weak.lock()) cancelWaiter(strong);
            },
            Qt::QueuedConnection);
    });
    waiter->registering = false;

    // The token was already cancelled, so onCancel() ran the handler at once and cancelWaiter()
    // only marked the waiter. Marking it finished makes await_suspend return false, and the
    // coroutine goes on to throw without having been suspended.
    if (waiter->cancelled) {
        std::erase(m_waiters, waiter);
        waiter->finished = true;
        waiter->token.removeHandler(waiter->handlerId);
    }
}

void ManualClock::cancelWaiter(const std::shared_ptr<Waiter>& waiter) {
    // A queued cancel can arrive after the deadline has resumed the sleep; resuming the handle a
    // second time would be undefined behaviour.
    if (waiter->finished || waiter->cancelled) return;
    waiter->cancelled = true;
    if (waiter->registering) return;  // schedule() finishes the job
    std::erase(m_waiters, waiter);
    resumeWaiter(waiter);
}

void ManualClock::resumeWaiter(const std::shared_ptr<Waiter>& waiter) {
    // Settled before the resume, which may run the coroutine to its end and start other sleeps or
    // cancels in this same call.
    waiter->finished = true;
    waiter->token.removeHandler(waiter->handlerId);
    waiter->handle.resume();
}

Clock::TimerId ManualClock::startTimer(Duration interval, bool repeating, std::function<void()> callback) {
    if (repeating && interval <= Duration::zero())
        throw std::invalid_argument("ManualClock::startTimer: a repeating timer needs a positive interval");
    if (m_closing) return 0;
    const TimerId id = m_nextTimerId++;
    m_timers.emplace(id, Timer{monotonicNow() + std::max(interval, Duration::zero()), m_nextOrder++, interval,
                               repeating, std::move(callback)});
    return id;
}

void ManualClock::cancelTimer(TimerId id) {
    m_timers.erase(id);
}

bool ManualClock::fireNextDue(Duration limit) {
    std::shared_ptr<Waiter> waiter;
    TimerId timerId = 0;
    Duration deadline = limit;
    quint64 order = 0;
    // While order is 0 nothing is picked, and a deadline equal to the limit still counts. After
    // that the earlier deadline wins, and on a tie the lower order, so sleeps and timers due
    // together go in the order they were queued.
    auto earlier = [&](Duration candidate, quint64 candidateOrder) {
        return candidate < deadline || (candidate == deadline && (order == 0 || candidateOrder < order));
    };
    for (const auto& w : m_waiters) {
        if (earlier(w->deadline, w->order)) {
            waiter = w;
            deadline = w->deadline;
            order = w->order;
        }
    }
    for (const auto& [id, timer] : m_timers) {
        if (earlier(timer.deadline, timer.order)) {
            // A timer that beats the sleep picked so far replaces it, so at most one of the two is
            // fired below.
            waiter.reset();
            timerId = id;
            deadline = timer.deadline;
            order = timer.order;
        }
    }
    if (order == 0) return false;

    // Moved before the resume or callback, so code that runs there reads its own deadline as the
    // current time, not the target of advance().
    moveTo(deadline);
    if (waiter) {
        std::erase(m_waiters, waiter);
        resumeWaiter(waiter);
        return true;
    }
    auto it = m_timers.find(timerId);
    std::function<void()> callback = it->second.callback;  // the timer may be cancelled inside
    if (it->second.repeating) {
        // Counted from the last deadline, so no firing is skipped: a 1 s timer under an advance of
        // 3.5 s fires at 1, 2 and 3 s and is next due at 4 s. The new order puts it behind others
        // already waiting for that moment.
        it->second.deadline += it->second.interval;
        it->second.order = m_nextOrder++;
    } else {
        m_timers.erase(it);
    }
    if (callback) callback();
    return true;
}

void ManualClock::advance(Duration duration) {
    if (m_advancing) throw std::logic_error("ManualClock::advance called from inside a fired callback");
    m_advancing = true;
    // Clears the flag also when a callback throws, so that a later advance() is not refused.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{m_advancing};

    const Duration target = monotonicNow() + std::max(duration, Duration::zero());
    // Sleeps and timers started by what fires here are fired in this same call if they fall due by
    // the target.
    while (fireNextDue(target)) {
    }
    moveTo(target);
}

bool ManualClock::advanceToNextDeadline() {
    const auto next = timeUntilNextDeadline();
    if (!next) return false;
    // Fires everything due at that moment, not just one entry. For an overdue entry the step is
    // zero, and it still fires.
    advance(*next);
    return true;
}

std::size_t ManualClock::pendingSleepCount() const {
    return m_waiters.size();
}

std::size_t ManualClock::pendingTimerCount() const {
    return m_timers.size();
}

std::optional<Clock::Duration> ManualClock::timeUntilNextDeadline() const {
    std::optional<Duration> earliest;
    for (const auto& w : m_waiters)
        if (!earliest || w->deadline < *earliest) earliest = w->deadline;
    for (const auto& [id, timer] : m_timers)
        if (!earliest || timer.deadline < *earliest) earliest = timer.deadline;
    if (!earliest) return std::nullopt;
    return std::max(*earliest - monotonicNow(), Duration::zero());
}

}  // namespace orvu
