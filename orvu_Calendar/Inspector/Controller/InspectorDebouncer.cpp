#include "orvu_Calendar/Inspector/Controller/InspectorDebouncer.h"

#include <optional>

namespace orvu {

struct InspectorDebouncer::State {
    quint64 generation = 0;
    std::optional<Clock::TimerId> timer;
};

InspectorDebouncer::InspectorDebouncer(std::shared_ptr<Clock> clock, Clock::Duration delay)
    : m_clock(std::move(clock)), m_delay(delay), m_state(std::make_shared<State>()) {}

// The pending timer stays with the clock: its action runs after the delay
// and finds the state gone.
InspectorDebouncer::~InspectorDebouncer() = default;

void InspectorDebouncer::schedule(std::function<void()> action) {
    if (m_state->timer) m_clock->cancelTimer(*m_state->timer);
    const quint64 generation = ++m_state->generation;
    std::weak_ptr<State> weakState = m_state;
    m_state->timer = m_clock->startTimer(m_delay, false, [weakState, generation, action = std::move(action)] {
        if (const auto state = weakState.lock()) {
            // A newer request or a cancel came after this one.
            if (state->generation != generation) return;
            state->timer.reset();
        }
        action();
    });
}

void InspectorDebouncer::cancel() {
    ++m_state->generation;
    if (const auto timer = std::exchange(m_state->timer, std::nullopt)) m_clock->cancelTimer(*timer);
}

bool InspectorDebouncer::isPending() const {
    return m_state->timer.has_value();
}

}  // namespace orvu
