// The longest stall of the GUI thread while a benchmark's work runs: a 1 ms
// tick of the thread's event loop, and the longest gap between two ticks
// (the tick's own millisecond included), also across the synchronous part
// the work does before the loop runs again (mark() after it).
//   GuiStallMeter meter(longest);
//   meter.start(); doSynchronousPart(); meter.mark(); loop.exec(); meter.stop();
#pragma once

#include <QtCore/QElapsedTimer>
#include <QtCore/QObject>
#include <QtCore/QTimer>
#include <algorithm>

namespace orvu::bench {

class GuiStallMeter {
public:
    // `longest` keeps the longest gap in milliseconds over every meter given it.
    explicit GuiStallMeter(double& longest) : m_longest(longest) {
        m_turns.setTimerType(Qt::PreciseTimer);
        m_turns.setInterval(1);
        QObject::connect(&m_turns, &QTimer::timeout, [this] { mark(); });
    }

    void start() {
        m_sinceTurn.start();
        m_turns.start();
    }
    // Counts the gap up to now and starts the next one.
    void mark() {
        m_longest = std::max(m_longest, m_sinceTurn.nsecsElapsed() / 1e6);
        m_sinceTurn.restart();
    }
    void stop() {
        mark();
        m_turns.stop();
    }

private:
    double& m_longest;
    QElapsedTimer m_sinceTurn;
    QTimer m_turns;
};

}  // namespace orvu::bench
