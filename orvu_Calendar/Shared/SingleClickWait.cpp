/*
 * Delays a click's action on a timer of the given clock. start puts the action in a shared slot,
 * the timer's callback reaches that slot through a weak pointer, and withdraw cancels the timer
 * and empties the slot. A new start, a change of clock and destruction all withdraw first, so at
 * most one action is held.
 */
#include "orvu_Calendar/Shared/SingleClickWait.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QStyleHints>
#include <algorithm>
#include <chrono>

#include "OrvuFoundation/Async/Clock.h"

namespace orvu {

SingleClickWait::SingleClickWait(std::shared_ptr<Clock> clock) : m_clock(std::move(clock)) {}

SingleClickWait::~SingleClickWait() {
    withdraw();
}

void SingleClickWait::setClock(std::shared_ptr<Clock> clock) {
    // The old clock has to cancel its own timer, so this comes before the swap.
    withdraw();
    m_clock = std::move(clock);
}

quint64 SingleClickWait::interval() {
    return quint64(std::max(QGuiApplication::styleHints()->mouseDoubleClickInterval(), 0));
}

bool SingleClickWait::isWithinInterval(quint64 firstPress, quint64 timestamp) {
    // The first test keeps the unsigned subtraction from wrapping when timestamp is the earlier
    // one.
    return timestamp >= firstPress && timestamp - firstPress <= interval();
}

void SingleClickWait::start(quint64 pressTimestamp, quint64 nowTimestamp, std::function<void()> action) {
    withdraw();
    if (!action) return;
    if (!m_clock) {
        action();
        return;
    }
    // With an interval of 400 ms, a press at 1000 and a release at 1120 leave 280 ms to wait.
    const quint64 passed = nowTimestamp >= pressTimestamp ? nowTimestamp - pressTimestamp : 0;
    const quint64 whole = interval();
    const auto left = std::chrono::milliseconds(whole - std::min(passed, whole));
    auto held = std::make_shared<std::function<void()>>(std::move(action));
    m_action = held;
    m_timer = m_clock->startTimer(left, false, [this, weak = std::weak_ptr(held)] {
        const std::shared_ptr<std::function<void()>> run = weak.lock();
        if (!run || !*run) return;  // withdrawn, or the wait is gone
        // Taken before it runs: the action may start another wait.
        const std::function<void()> action = std::move(*run);
        m_timer.reset();
        m_action.reset();
        action();
    });
}

void SingleClickWait::withdraw() {
    if (m_timer && m_clock) m_clock->cancelTimer(*m_timer);
    m_timer.reset();
    if (m_action) *m_action = nullptr;
    m_action.reset();
}

}  // namespace orvu
