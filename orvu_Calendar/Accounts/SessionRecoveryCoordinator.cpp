/*
 * Shares one running recovery among an account's concurrent callers and replays its recorded
 * outcome for a limited time. A call to recover first consults the last outcome, then joins the
 * running flight or starts one; runRecovery carries the operation to its end, records the outcome
 * and completes the flight. Both coroutines hold the shared State themselves, so it outlives the
 * coordinator while either still runs.
 */
#include "orvu_Calendar/Accounts/SessionRecoveryCoordinator.h"

#include <optional>

#include "OrvuFoundation/Async/Clock.h"
#include "orvu_Calendar/Accounts/TokenRefreshCoordinatorFlight.h"

namespace orvu {

using Flight = detail::Flight<QString>;

struct SessionRecoveryCoordinator::State {
    // One of token and error is set, never both: runRecovery stores the result of an operation
    // that either returned or threw.
    struct Outcome {
        std::optional<QString> token;  // recovered
        std::exception_ptr error;      // failed
        Date reachedAt;
    };
    std::shared_ptr<Clock> clock;
    double successReuseSeconds = 10;
    double failureCooldownSeconds = 120;
    QHash<QString, std::shared_ptr<Flight>> inflight;
    QHash<QString, Outcome> lastOutcome;
};

namespace {

QCoro::Task<void> runRecovery(std::shared_ptr<SessionRecoveryCoordinator::State> state, QString account,
                              std::shared_ptr<Flight> flight,
                              SessionRecoveryCoordinator::Operation operation) {
    std::exception_ptr error;
    std::optional<QString> token;
    try {
        auto task = operation();
        token.emplace(co_await std::move(task));
    } catch (...) {
        error = std::current_exception();
    }
    // The flight leaves the table and the outcome is recorded before the flight completes, so a
    // waiter that calls recover again meets the outcome and not a finished flight.
    if (state->inflight.value(account) == flight) state->inflight.remove(account);
    state->lastOutcome.insert(account, {token, error, state->clock->now()});
    if (token)
        flight->succeed(*token);
    else
        flight->fail(error);
}

QCoro::Task<QString> recoverAccount(std::shared_ptr<SessionRecoveryCoordinator::State> state, QString account,
                                    SessionRecoveryCoordinator::Operation operation) {
    const auto recorded = state->lastOutcome.constFind(account);
    if (recorded != state->lastOutcome.constEnd()) {
        const double elapsed = state->clock->now().secondsSince(recorded->reachedAt);
        // With the default 120 s, a failure 119 s old is rethrown without calling the operation;
        // at 120 s the entry is dropped below and the recovery can run again.
        if (recorded->error && elapsed < state->failureCooldownSeconds)
            std::rethrow_exception(recorded->error);
        if (recorded->token && elapsed < state->successReuseSeconds) co_return *recorded->token;
        state->lastOutcome.remove(account);
    }
    std::shared_ptr<Flight> flight = state->inflight.value(account);
    if (!flight) {
        flight = std::make_shared<Flight>();
        // Registered before the start because a QCoro task runs at once: an operation that
        // finishes without suspending removes its flight inside runRecovery, and a later insert
        // would leave a finished flight behind.
        state->inflight.insert(account, flight);
        auto started = runRecovery(state, account, flight, std::move(operation));
    }
    Flight::Awaiter awaiter{flight};  // named: see TokenRefreshCoordinator.cpp
    co_return co_await awaiter;
}

}  // namespace

SessionRecoveryCoordinator::SessionRecoveryCoordinator(std::shared_ptr<Clock> clock,
                                                       std::chrono::seconds successReuseWindow,
                                                       std::chrono::seconds failureCooldown)
    : m_state(std::make_shared<State>()) {
    m_state->clock = std::move(clock);
    m_state->successReuseSeconds = static_cast<double>(successReuseWindow.count());
    m_state->failureCooldownSeconds = static_cast<double>(failureCooldown.count());
}

SessionRecoveryCoordinator::~SessionRecoveryCoordinator() = default;

QCoro::Task<QString> SessionRecoveryCoordinator::recover(QString account, Operation operation) {
    return recoverAccount(m_state, std::move(account), std::move(operation));
}

// A recovery still running is left alone and records its outcome when it ends.
void SessionRecoveryCoordinator::forgetOutcome(const QString& account) {
    m_state->lastOutcome.remove(account);
}

// Age is not checked: an expired outcome counts until the next recover drops it.
bool SessionRecoveryCoordinator::hasOutcome(const QString& account) const {
    return m_state->lastOutcome.contains(account);
}

}  // namespace orvu
