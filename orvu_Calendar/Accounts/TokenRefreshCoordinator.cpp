/*
 * Serves access tokens from a per-account cache and merges concurrent refreshes into one flight.
 * requestToken loops: it returns a cached token with enough life left, or else joins or starts a
 * flight, waits, and then compares the account's generation with the one it saw before waiting.
 * The caller that started the flight is its owner and does the bookkeeping for it. State is shared
 * with each running request, so it can outlive the coordinator.
 */
#include "orvu_Calendar/Accounts/TokenRefreshCoordinator.h"

#include "OrvuFoundation/Async/Clock.h"
#include "orvu_Calendar/Accounts/TokenRefreshCoordinatorFlight.h"

namespace orvu {

using Flight = detail::Flight<AccessTokenGrant>;

struct TokenRefreshCoordinator::State {
    std::shared_ptr<Clock> clock;
    double leewaySeconds = 120;
    QHash<QString, AccessTokenGrant> cache;
    QHash<QString, std::shared_ptr<Flight>> inflight;
    // An account stays here from invalidate until a refresh of the current generation succeeds, so
    // after a failed attempt the next one is forced as well.
    QSet<QString> forcedRefreshAccounts;
    QHash<QString, quint64> generations;
};

namespace {

// Only reports to the flight and leaves the cache alone, because whether the grant may still be
// used depends on the generation check in requestToken.
QCoro::Task<void> runRefresh(std::shared_ptr<Flight> flight,
                             TokenRefreshCoordinator::RefreshOperation refresh, bool forced) {
    std::exception_ptr error;
    std::optional<AccessTokenGrant> grant;
    try {
        auto task = refresh(forced);
        grant.emplace(co_await std::move(task));
    } catch (...) {
        error = std::current_exception();
    }
    if (grant)
        flight->succeed(std::move(*grant));
    else
        flight->fail(error);
}

QCoro::Task<QString> requestToken(std::shared_ptr<TokenRefreshCoordinator::State> state, QString account,
                                  TokenRefreshCoordinator::RefreshOperation refresh) {
    for (;;) {
        const auto cached = state->cache.constFind(account);
        // The comparison is strict: with a leeway of 120 s, a token with 121 s left is returned
        // and one with exactly 120 s left is refreshed.
        if (cached != state->cache.constEnd() &&
            cached->expiresAt.secondsSince(state->clock->now()) > state->leewaySeconds)
            co_return cached->token;

        // Taken before the wait, so that an invalidation during it shows up as a changed number.
        const quint64 generation = state->generations.value(account, 0);
        std::shared_ptr<Flight> flight = state->inflight.value(account);
        const bool owner = !flight;
        if (owner) {
            flight = std::make_shared<Flight>();
            state->inflight.insert(account, flight);
            // Started after registration: a refresh that finishes at once
            // still finds its flight registered.
            auto started = runRefresh(flight, refresh, state->forcedRefreshAccounts.contains(account));
        }

        std::exception_ptr error;
        std::optional<AccessTokenGrant> grant;
        // A named awaiter: g++ 12 may destroy a temporary of a co_await expression twice.
        Flight::Awaiter awaiter{flight};
        try {
            grant.emplace(co_await awaiter);
        } catch (...) {
            error = std::current_exception();
        }
        const bool current = state->generations.value(account, 0) == generation;
        if (error) {
            // The comparison with flight keeps the owner from removing a newer flight that was
            // registered after an invalidation. The error is rethrown to the caller even when the
            // generation has moved on.
            if (owner && current && state->inflight.value(account) == flight) state->inflight.remove(account);
            std::rethrow_exception(error);
        }
        if (!current) continue;  // overtaken by an invalidation: ask again
        if (owner) {
            if (state->inflight.value(account) == flight) state->inflight.remove(account);
            state->forcedRefreshAccounts.remove(account);
            // A new grant is returned without testing the leeway, so a short-lived token does not
            // make the loop refresh again within the same call.
            state->cache.insert(account, *grant);
        }
        co_return grant->token;
    }
}

}  // namespace

TokenRefreshCoordinator::TokenRefreshCoordinator(std::shared_ptr<Clock> clock,
                                                 std::chrono::seconds refreshLeeway)
    : m_state(std::make_shared<State>()) {
    m_state->clock = std::move(clock);
    m_state->leewaySeconds = static_cast<double>(refreshLeeway.count());
}

TokenRefreshCoordinator::~TokenRefreshCoordinator() = default;

QCoro::Task<QString> TokenRefreshCoordinator::accessToken(QString account, RefreshOperation refresh) {
    return requestToken(m_state, std::move(account), std::move(refresh));
}

void TokenRefreshCoordinator::invalidate(const QString& account) {
    // Repeated calls before the forced refresh succeeds change nothing; otherwise each would raise
    // the generation and discard the refresh already answering the first.
    if (m_state->forcedRefreshAccounts.contains(account)) return;
    m_state->forcedRefreshAccounts.insert(account);
    m_state->cache.remove(account);
    // The next caller then starts a forced refresh of its own. Those waiting on the old flight
    // still hold it, and the raised generation, say from 0 to 1, sends them round the loop if it
    // succeeds.
    m_state->inflight.remove(account);
    m_state->generations[account] += 1;
}

bool TokenRefreshCoordinator::isForcedRefreshPending(const QString& account) const {
    return m_state->forcedRefreshAccounts.contains(account);
}

// Expiry is not considered: a token too old to be handed out still counts.
bool TokenRefreshCoordinator::hasCachedToken(const QString& account) const {
    return m_state->cache.contains(account);
}

quint64 TokenRefreshCoordinator::generation(const QString& account) const {
    return m_state->generations.value(account, 0);
}

}  // namespace orvu
