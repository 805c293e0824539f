#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <exception>
#include <memory>
#include <optional>

namespace orvu {

class KeychainError : public std::exception {
public:
    enum class Kind { NotFound, DuplicateItem, AccessDenied, Unavailable, Other };
    KeychainError(Kind kind, QString detail);
    Kind kind() const { return m_kind; }
    const QString& detail() const { return m_detail; }
    const char* what() const noexcept override { return m_what.constData(); }

private:
    Kind m_kind;
    QString m_detail;
    QByteArray m_what;
};

// Generic secret items addressed by (service, account). There is never a
// plaintext fallback: when no secret service is reachable, calls throw
// KeychainError::Unavailable. Secrets are never logged. Implementations run
// on the caller's thread (which runs a Qt event loop); calls on one keychain
// object take effect one after another, in call order.
//
// The account name kIndexAccount is reserved (the system keychain keeps its
// list of a service's accounts there); it, an empty account or an empty
// service throws KeychainError::Other.
class Keychain {
public:
    static constexpr const char* kIndexAccount = "__orvu_index__";

    virtual ~Keychain() = default;

    // nullopt when there is no such item.
    virtual QCoro::Task<std::optional<QByteArray>> read(QString service, QString account) = 0;
    // Throws DuplicateItem when the item exists.
    virtual QCoro::Task<void> add(QString service, QString account, QByteArray secret) = 0;
    // Throws NotFound when the item does not exist.
    virtual QCoro::Task<void> update(QString service, QString account, QByteArray secret) = 0;
    // Deleting a missing item is not an error; returns whether one was removed.
    virtual QCoro::Task<bool> remove(QString service, QString account) = 0;
    // Accounts of every item of `service`, sorted.
    virtual QCoro::Task<QStringList> accounts(QString service) = 0;
};

const char* toString(KeychainError::Kind kind);

// The user's keyring through QtKeychain (Secret Service). The keyring cannot
// list items, so each service keeps an index item (account kIndexAccount)
// naming its accounts; add and remove keep it current. The keychain object
// must outlive its calls in flight.
std::shared_ptr<Keychain> makeSystemKeychain();
// A keychain in memory, for tests and demo mode (InMemoryKeychain.h).
class InMemoryKeychain;
std::shared_ptr<InMemoryKeychain> makeInMemoryKeychain();

}  // namespace orvu
