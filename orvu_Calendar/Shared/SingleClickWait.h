#pragma once

#include <QtCore/QtGlobal>
#include <functional>
#include <memory>
#include <optional>

namespace orvu {

class Clock;

// Holds back what a pointer's single click does until the click cannot be
// the first half of a double click: the desktop's double-click interval from
// its press has run out on the clock. A double click then acts alone (the
// editor opens with no card drawn on the way). One per surface that tells a
// click from a double click; withdrawing (a second press, another click, a
// menu) drops the held action.
//
//   SingleClickWait wait(clock);
//   wait.start(pressTimestamp, releaseTimestamp, [=] { showCard(); });
//   ... second press: wait.withdraw(); openEditor();
//
// Main thread only; a held action is dropped when the wait goes.
class SingleClickWait {
public:
    explicit SingleClickWait(std::shared_ptr<Clock> clock = nullptr);
    ~SingleClickWait();
    SingleClickWait(const SingleClickWait&) = delete;
    SingleClickWait& operator=(const SingleClickWait&) = delete;

    void setClock(std::shared_ptr<Clock> clock);
    bool hasClock() const { return static_cast<bool>(m_clock); }

    // Runs `action` once the interval from `pressTimestamp` has run out;
    // `nowTimestamp` is the input time of the event that starts the wait (the
    // release, or the press itself), so the time already passed counts.
    // Withdraws a held action first. Without a clock `action` runs at once.
    void start(quint64 pressTimestamp, quint64 nowTimestamp, std::function<void()> action);
    void withdraw();
    bool isPending() const { return m_timer.has_value(); }

    // The desktop's double-click interval, in milliseconds.
    static quint64 interval();
    // Whether a press at `timestamp` is within the interval of `firstPress`.
    static bool isWithinInterval(quint64 firstPress, quint64 timestamp);

private:
    std::shared_ptr<Clock> m_clock;
    std::optional<quint64> m_timer;
    // Shared with the timer's callback, which outlives nothing: a wait that
    // went first leaves it empty.
    std::shared_ptr<std::function<void()>> m_action;
};

}  // namespace orvu
