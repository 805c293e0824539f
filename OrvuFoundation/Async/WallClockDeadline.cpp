#include "OrvuFoundation/Async/WallClockDeadline.h"

#include <cmath>

#include "OrvuFoundation/Async/WallClockTimer.h"

namespace orvu {

WallClockDeadline::WallClockDeadline(std::shared_ptr<Clock> clock, NotificationCenter* center,
                                     Callback onFire)
    : m_clock(std::move(clock)), m_onFire(std::move(onFire)) {
    if (!center) return;
    const auto readAgain = [this](const Notification&) { resync(m_clock->now()); };
    m_wake = center->addObserver(QString::fromLatin1(WallClockTimer::kSystemDidWake), readAgain);
    m_clockSet = center->addObserver(QString::fromLatin1(WallClockTimer::kSystemClockDidChange), readAgain);
}

WallClockDeadline::~WallClockDeadline() {
    disarm();
}

bool WallClockDeadline::schedule(Date at) {
    disarm();
    m_at.reset();
    if (!std::isfinite(at.secondsSinceReferenceDate())) return false;
    m_at = at;
    arm(m_clock->now());
    return true;
}

void WallClockDeadline::cancel() {
    disarm();
    m_at.reset();
}

void WallClockDeadline::resync(Date now) {
    if (!m_at) return;
    if (now >= *m_at) {
        fire();
        return;
    }
    arm(now);
}

Clock::Duration WallClockDeadline::waitUntil(Date now, Date at) {
    const double seconds = at.secondsSince(now);
    if (!(seconds > 0)) return Clock::Duration::zero();
    const double cap = std::chrono::duration<double>(kLongestWait).count();
    if (seconds >= cap) return kLongestWait;
    return Clock::Duration(static_cast<Clock::Duration::rep>(std::ceil(seconds * 1e9)));
}

void WallClockDeadline::arm(Date now) {
    disarm();
    m_timer = m_clock->startTimer(waitUntil(now, *m_at), false, [this] {
        m_timer = 0;
        timerFired();
    });
}

void WallClockDeadline::disarm() {
    if (m_timer) m_clock->cancelTimer(m_timer);
    m_timer = 0;
}

void WallClockDeadline::timerFired() {
    resync(m_clock->now());
}

void WallClockDeadline::fire() {
    disarm();
    const Date at = *m_at;
    m_at.reset();
    // A copy: the callback may destroy this deadline, and with it m_onFire.
    if (const Callback onFire = m_onFire) onFire(at);
}

}  // namespace orvu
