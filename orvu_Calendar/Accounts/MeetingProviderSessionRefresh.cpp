#include "orvu_Calendar/Accounts/MeetingProviderSessionRefresh.h"

#include "OrvuFoundation/Async/CancellationToken.h"

namespace orvu {

QString MeetingProviderSessionRefresh::Waiter::await_resume() const {
    if (m_state->error) std::rethrow_exception(m_state->error);
    return m_state->token;
}

MeetingProviderSessionRefresh::Flight::Flight(MeetingProviderSessionRefresh* owner, Key key,
                                              std::shared_ptr<State> state)
    : m_flights(owner->m_flights), m_slot(slot(key)), m_state(std::move(state)) {}

MeetingProviderSessionRefresh::Flight::Flight(Flight&& other) noexcept
    : m_flights(std::move(other.m_flights)),
      m_slot(std::move(other.m_slot)),
      m_state(std::move(other.m_state)) {}

MeetingProviderSessionRefresh::Flight::~Flight() {
    if (m_state && !m_state->done) fail(std::make_exception_ptr(CancelledError()));
}

void MeetingProviderSessionRefresh::Flight::succeed(QString token) {
    if (!m_state || m_state->done) return;
    m_state->token = std::move(token);
    finish();
}

void MeetingProviderSessionRefresh::Flight::fail(std::exception_ptr error) {
    if (!m_state || m_state->done) return;
    m_state->error = std::move(error);
    finish();
}

void MeetingProviderSessionRefresh::Flight::finish() {
    m_state->done = true;
    if (const auto flights = m_flights.lock()) {
        const auto found = flights->constFind(m_slot);
        if (found != flights->constEnd() && found.value() == m_state) flights->erase(found);
    }
    // Waiters resume after the flight left the map, so one that asks again
    // finds the stored result instead of this finished flight.
    const std::shared_ptr<State> state = m_state;
    const std::vector<std::coroutine_handle<>> waiters = std::exchange(state->waiters, {});
    for (const std::coroutine_handle<> waiter : waiters) waiter.resume();
}

MeetingProviderSessionRefresh::MeetingProviderSessionRefresh()
    : m_flights(std::make_shared<QHash<QString, std::shared_ptr<State>>>()) {}

std::optional<MeetingProviderSessionRefresh::Waiter> MeetingProviderSessionRefresh::join(
    const Key& key) const {
    const auto found = m_flights->constFind(slot(key));
    if (found == m_flights->constEnd()) return std::nullopt;
    return Waiter(found.value());
}

MeetingProviderSessionRefresh::Flight MeetingProviderSessionRefresh::begin(const Key& key) {
    auto state = std::make_shared<State>();
    m_flights->insert(slot(key), state);
    return Flight(this, key, state);
}

QString MeetingProviderSessionRefresh::slot(const Key& key) {
    return (key.provider == Provider::zoom ? QStringLiteral("zoom:") : QStringLiteral("microsoft:")) +
           key.account;
}

}  // namespace orvu
