#pragma once

#include <QtCore/QCoreApplication>
#include <QtCore/QDeadlineTimer>
#include <QtCore/QEvent>
#include <QtCore/QObject>
#include <chrono>
#include <functional>

#include "Support/WaitLimits.h"

namespace orvu::test {

// The safety net of settleEvents(), before the suite's scale.
inline constexpr std::chrono::milliseconds kSettleGuard{30000};

// Runs what the event loop has ready (the events posted to this thread's
// objects, the timers due), and what that makes ready in turn, until a round
// finds nothing: for work that goes on through the event queue (a layout
// asked for, a queued call or zero-delay timer, a message a bus thread
// handed over), which has then been done. `beforeEachRound` runs first in
// each round (a bus's round trip, which hands over what the bus has routed
// so far). Answers false when the real-time guard (scaled) passes first.
inline WaitResult settleEvents(const std::function<void()>& beforeEachRound = {},
                               std::chrono::milliseconds guard = kSettleGuard) {
    class Deliveries : public QObject {
    public:
        Deliveries() { QCoreApplication::instance()->installEventFilter(this); }
        ~Deliveries() override { QCoreApplication::instance()->removeEventFilter(this); }
        int count = 0;

    protected:
        bool eventFilter(QObject*, QEvent*) override {
            ++count;
            return false;
        }
    } deliveries;
    const QDeadlineTimer deadline(scaled(guard));
    for (;;) {
        if (beforeEachRound) beforeEachRound();
        deliveries.count = 0;
        QCoreApplication::processEvents();
        if (deliveries.count == 0) return {true, guard};
        if (deadline.hasExpired()) return {false, guard};
    }
}

}  // namespace orvu::test
