#include "OrvuFoundation/Async/WallClockTimer.h"

#include <cmath>

namespace orvu {

namespace {

constexpr double kMinute = 60;

}  // namespace

WallClockTimer::WallClockTimer(std::shared_ptr<Clock> clock, NotificationCenter* center,
                               std::function<void()> onTick)
    : m_clock(std::move(clock)), m_onTick(std::move(onTick)) {
    if (!center) return;
    const auto tickNow = [this](const Notification&) {
        if (m_running) tick();
    };
    m_wake = center->addObserver(QString::fromLatin1(kSystemDidWake), tickNow);
    m_clockSet = center->addObserver(QString::fromLatin1(kSystemClockDidChange), tickNow);
}

WallClockTimer::~WallClockTimer() {
    stop();
}

void WallClockTimer::start() {
    if (m_running) return;
    m_running = true;
    arm();
}

void WallClockTimer::stop() {
    m_running = false;
    if (m_timer) m_clock->cancelTimer(m_timer);
    m_timer = 0;
}

Clock::Duration WallClockTimer::untilNextMinute(Date now) {
    const double seconds = now.secondsSinceReferenceDate();
    if (!std::isfinite(seconds)) return std::chrono::minutes(1);
    double intoMinute = std::fmod(seconds, kMinute);
    if (intoMinute < 0) intoMinute += kMinute;
    const auto wait =
        std::chrono::duration_cast<Clock::Duration>(std::chrono::duration<double>(kMinute - intoMinute));
    return wait + kPastTheMinute;
}

Date WallClockTimer::startOfMinute(Date now) {
    const double seconds = now.secondsSinceReferenceDate();
    if (!std::isfinite(seconds)) return now;
    return Date(std::floor(seconds / kMinute) * kMinute);
}

void WallClockTimer::arm() {
    if (m_timer) m_clock->cancelTimer(m_timer);
    m_timer = m_clock->startTimer(untilNextMinute(m_clock->now()), false, [this] {
        m_timer = 0;
        tick();
    });
}

void WallClockTimer::tick() {
    arm();
    // Armed first, so the callback may stop or restart the timer.
    if (m_onTick) m_onTick();
}

}  // namespace orvu
