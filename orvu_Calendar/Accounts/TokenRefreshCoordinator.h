#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QHash>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <chrono>
#include <functional>
#include <memory>

#include "OrvuFoundation/Time/Date.h"

namespace orvu {

class Clock;

// An access token with the moment it stops being valid.
struct AccessTokenGrant {
    QString token;
    Date expiresAt;
};

// Hands out one Google account's access token: a cached token while more
// than the leeway (120 s) of its life is left, else the result of one
// refresh per account that every concurrent caller shares. invalidate()
// forces the next refresh and makes every token obtained before it unusable:
// a refresh overtaken by an invalidation is neither cached nor returned, its
// callers ask again.
//
// Confined to the thread that created it (the main thread); callers and the
// refresh operation run there. No lock is held while anything is awaited.
// The refresh runs in a task of its own: a caller dropped while waiting does
// not cancel it. The coordinator may be destroyed while refreshes run.
//
//   const QString token = co_await coordinator.accessToken(account, refresh);
class TokenRefreshCoordinator {
public:
    // Takes the force flag; returns the new token with its expiry.
    using RefreshOperation = std::function<QCoro::Task<AccessTokenGrant>(bool forced)>;

    explicit TokenRefreshCoordinator(std::shared_ptr<Clock> clock,
                                     std::chrono::seconds refreshLeeway = std::chrono::seconds(120));
    ~TokenRefreshCoordinator();

    QCoro::Task<QString> accessToken(QString account, RefreshOperation refresh);
    void invalidate(const QString& account);

    // Introspection for tests and diagnostics.
    bool isForcedRefreshPending(const QString& account) const;
    bool hasCachedToken(const QString& account) const;
    quint64 generation(const QString& account) const;

    struct State;

private:
    std::shared_ptr<State> m_state;
};

}  // namespace orvu
