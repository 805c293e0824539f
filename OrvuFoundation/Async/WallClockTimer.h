#pragma once

#include <functional>
#include <memory>

#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Time/Date.h"

namespace orvu {

// Calls `onTick` at every whole minute of the wall clock, for views whose
// texts count minutes (countdowns, "in 5 min"). The timer is armed for the
// next whole minute of `clock` (a few milliseconds past it, so the tick
// reads the new minute), and armed again after each tick. Timers run on
// monotonic time, which stops while the machine is suspended and does not
// follow a wall clock that is set, so the timer also ticks at once, and
// re-arms, when the system-did-wake or the system-clock-did-change
// notification is posted on `center`: a view never shows a countdown from
// before a suspend or a clock change.
//
// Main thread only (the clock's thread); `onTick` may stop or restart the
// timer. Stopped when destroyed.
//
//   m_minutes = std::make_unique<WallClockTimer>(clock, &center, [this] { rebuild(); });
//   m_minutes->start();
class WallClockTimer {
public:
    // Posted (no user info) when the machine has come back from a suspend.
    static constexpr const char* kSystemDidWake = "NSWorkspaceDidWakeNotification";
    // Posted (no user info) when the wall clock was set: it jumped forward or
    // back by more than time passing moves it.
    static constexpr const char* kSystemClockDidChange = "NSSystemClockDidChangeNotification";
    static constexpr Clock::Duration kPastTheMinute = std::chrono::milliseconds(5);

    WallClockTimer(std::shared_ptr<Clock> clock, NotificationCenter* center, std::function<void()> onTick);
    ~WallClockTimer();
    WallClockTimer(const WallClockTimer&) = delete;
    WallClockTimer& operator=(const WallClockTimer&) = delete;

    void start();
    void stop();
    bool isRunning() const { return m_running; }

    // The wait from `now` to the next whole minute (a whole minute itself
    // waits a full minute), plus kPastTheMinute. A time that is not finite
    // waits a minute.
    static Clock::Duration untilNextMinute(Date now);
    // `now` with its seconds dropped: the start of its minute.
    static Date startOfMinute(Date now);

private:
    void arm();
    void tick();

    std::shared_ptr<Clock> m_clock;
    std::function<void()> m_onTick;
    NotificationCenter::Token m_wake;
    NotificationCenter::Token m_clockSet;
    Clock::TimerId m_timer = 0;
    bool m_running = false;
};

}  // namespace orvu
