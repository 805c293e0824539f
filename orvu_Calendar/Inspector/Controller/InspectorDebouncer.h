#pragma once

#include <functional>
#include <memory>

#include "OrvuFoundation/Async/Clock.h"

namespace orvu {

// Runs a save only once the user has paused: each schedule() drops the
// request before it and runs its own action `delay` after the call, on the
// injected clock (one single-shot timer; a generation number tells a
// superseded firing apart from the newest one). Immediate saves call
// cancel() first, so a pending request folds into them.
//
// A debouncer that is destroyed while a request is pending does not cancel
// it: the action still runs after the delay. Actions therefore hold what
// they save weakly (a QPointer) and do nothing once it is gone.
//
// Main thread only (the clock's thread).
//
//   InspectorDebouncer debouncer(clock);
//   debouncer.schedule([controller = QPointer(this)] { if (controller) controller->commitNow(); });
class InspectorDebouncer {
public:
    static constexpr Clock::Duration kDefaultDelay = std::chrono::seconds(5);

    explicit InspectorDebouncer(std::shared_ptr<Clock> clock, Clock::Duration delay = kDefaultDelay);
    ~InspectorDebouncer();
    InspectorDebouncer(const InspectorDebouncer&) = delete;
    InspectorDebouncer& operator=(const InspectorDebouncer&) = delete;

    Clock::Duration delay() const { return m_delay; }
    // Replaces the pending request (if any) by `action`, due `delay` from now.
    void schedule(std::function<void()> action);
    // Drops the pending request; nothing when idle.
    void cancel();
    // A request waits for its time.
    bool isPending() const;

private:
    struct State;
    std::shared_ptr<Clock> m_clock;
    Clock::Duration m_delay;
    std::shared_ptr<State> m_state;
};

}  // namespace orvu
