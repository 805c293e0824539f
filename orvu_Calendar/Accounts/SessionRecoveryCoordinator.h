#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QHash>
#include <QtCore/QString>
#include <chrono>
#include <exception>
#include <functional>
#include <memory>

namespace orvu {

class Clock;

// Runs at most one session recovery (a refresh-token grant after the stored
// session could not be read) per account, and replays a recent outcome: a
// success for `successReuseWindow` (10 s), a failure for `failureCooldown`
// (120 s), both strictly (at exactly the window's end the outcome is
// dropped and the operation runs again). Callers arriving while a recovery
// runs share its result and record nothing.
//
// Confined to the creating thread; nothing is locked across an await. The
// operation runs in a task of its own, so a dropped caller does not cancel it.
class SessionRecoveryCoordinator {
public:
    using Operation = std::function<QCoro::Task<QString>()>;

    explicit SessionRecoveryCoordinator(std::shared_ptr<Clock> clock,
                                        std::chrono::seconds successReuseWindow = std::chrono::seconds(10),
                                        std::chrono::seconds failureCooldown = std::chrono::seconds(120));
    ~SessionRecoveryCoordinator();

    QCoro::Task<QString> recover(QString account, Operation operation);
    // Drops the account's recorded outcome (a sign-in or a merge makes it moot).
    void forgetOutcome(const QString& account);
    bool hasOutcome(const QString& account) const;

    struct State;

private:
    std::shared_ptr<State> m_state;
};

}  // namespace orvu
