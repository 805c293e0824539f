#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Time/Date.h"

namespace orvu {

// Calls `onFire` once when the wall clock of `clock` reaches an instant.
// Timers run on monotonic time, which stops while the machine is suspended
// and does not follow a change of the wall clock, so the deadline never
// waits longer than kLongestWait: each time its timer fires it reads the
// wall clock again and either fires or arms once more for what is left. A
// wall-clock jump (the wall clock moved more or less than monotonic time
// while the timer waited) is caught at once when the system-clock-did-change
// post (WallClockTimer::kSystemClockDidChange) on `center` says the clock
// was set, and otherwise by that re-check at the latest after kLongestWait;
// a suspend is caught at once through the system-did-wake post
// (WallClockTimer::kSystemDidWake). Either post re-reads the wall clock and
// fires when the instant has passed. The instant is absolute: a change of
// the clock's time zone or summer time moves nothing.
//
// At most one timer of the clock is armed per deadline. `onFire` receives
// the scheduled instant (not the moment it ran) and may schedule or cancel
// this deadline, or destroy it. Main thread only (the clock's thread).
// Destroying the deadline cancels it: nothing fires afterwards.
//
//   m_checkIn = std::make_unique<WallClockDeadline>(clock, &center, [this](Date at) { expire(at); });
//   m_checkIn->schedule(endedAt.addingSeconds(1800));
class WallClockDeadline {
public:
    using Callback = std::function<void(Date at)>;

    // The longest a single timer of the clock is armed for.
    static constexpr Clock::Duration kLongestWait = std::chrono::seconds(60);

    WallClockDeadline(std::shared_ptr<Clock> clock, NotificationCenter* center, Callback onFire);
    ~WallClockDeadline();
    WallClockDeadline(const WallClockDeadline&) = delete;
    WallClockDeadline& operator=(const WallClockDeadline&) = delete;

    // Replaces any pending instant. An instant that has already passed fires
    // from the clock's next turn (a zero timer), never inside this call. A
    // non-finite instant cancels and returns false.
    bool schedule(Date at);
    // Nothing fires until the next schedule(). Idempotent.
    void cancel();
    // Evaluates the deadline at `now` (the caller's reading of the clock, on
    // activation or resume): fires inside this call when `now` has reached
    // the instant, and otherwise re-arms for what is left from `now`. Nothing
    // happens when no instant is pending.
    void resync(Date now);

    bool isScheduled() const { return m_at.has_value(); }
    std::optional<Date> instant() const { return m_at; }

    // The wait from `now` to `at`, capped at kLongestWait; zero when `at`
    // has passed. Rounded up to whole nanoseconds, so a timer of this length
    // never fires before the instant.
    static Clock::Duration waitUntil(Date now, Date at);

private:
    void arm(Date now);
    void disarm();
    void timerFired();
    void fire();

    std::shared_ptr<Clock> m_clock;
    Callback m_onFire;
    NotificationCenter::Token m_wake;
    NotificationCenter::Token m_clockSet;
    std::optional<Date> m_at;
    Clock::TimerId m_timer = 0;
};

}  // namespace orvu
