#pragma once

#include "OrvuFoundation/Security/Keychain.h"

#include <QtCore/QHash>
#include <QtCore/QMap>

#include <deque>
#include <mutex>
#include <vector>

namespace orvu {

// A keychain held in memory with the system keychain's rules, for tests and
// the demo mode. Calls finish without suspending. A test scripts failures
// with failNext() and checks what was asked of the keychain with calls()
// (secrets are not recorded). Thread-safe.
class InMemoryKeychain : public Keychain {
public:
    enum class Operation { Read, Add, Update, Remove, Accounts };

    struct Call {
        Operation operation;
        QString service;
        QString account;  // empty for Accounts
        bool operator==(const Call&) const = default;
    };

    QCoro::Task<std::optional<QByteArray>> read(QString service, QString account) override;
    QCoro::Task<void> add(QString service, QString account, QByteArray secret) override;
    QCoro::Task<void> update(QString service, QString account, QByteArray secret) override;
    QCoro::Task<bool> remove(QString service, QString account) override;
    QCoro::Task<QStringList> accounts(QString service) override;

    // The next call of `operation` throws KeychainError(kind) and changes
    // nothing; several scripted failures of one operation apply in order.
    void failNext(Operation operation, KeychainError::Kind kind);

    std::vector<Call> calls() const;
    void clearCalls();

    // The stored secret, read without being recorded as a call.
    std::optional<QByteArray> peek(const QString& service, const QString& account) const;
    std::size_t itemCount() const;

private:
    // Records the call and throws a scripted failure, if any.
    void begin(Operation operation, const QString& service, const QString& account);

    mutable std::mutex m_mutex;
    QMap<QString, QMap<QString, QByteArray>> m_items;  // service -> account -> secret
    std::vector<Call> m_calls;
    std::vector<std::pair<Operation, KeychainError::Kind>> m_failures;
};

}  // namespace orvu
