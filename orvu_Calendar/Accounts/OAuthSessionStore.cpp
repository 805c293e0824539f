/*
 * Keeps sessions as keyring items and turns each KeychainError into a KeychainSessionError whose
 * kind names the failed step. The methods only forward to free coroutines, which do the keyring
 * calls and leave the JSON form to OAuthSession.
 */
#include "orvu_Calendar/Accounts/OAuthSessionStore.h"

#include "OrvuFoundation/Security/Keychain.h"
#include "OrvuGoogleAPI/KeychainManager.h"
#include "orvu_Calendar/Accounts/KeychainSessionError.h"

namespace orvu {

namespace {

const QString kService = QLatin1String(KeychainManager::kService);

QString statusDetail(const KeychainError& error) {
    return QStringLiteral("keychain status %1").arg(KeychainManager::status(error.kind()));
}

// The parameters are taken by value so that the coroutine frame owns the keychain pointer and the
// name while it is suspended.
QCoro::Task<OAuthSession> readItem(std::shared_ptr<Keychain> keychain, QString itemName) {
    std::optional<QByteArray> stored;
    try {
        auto reading = keychain->read(kService, itemName);
        stored = co_await std::move(reading);
    } catch (const KeychainError& error) {
        throw KeychainSessionError(KeychainSessionError::Kind::unreadable, statusDetail(error));
    }
    // An empty optional means that the read worked but found no item, which callers can tell from
    // unreadable.
    if (!stored)
        throw KeychainSessionError(KeychainSessionError::Kind::notFound, QStringLiteral("no session"));
    co_return OAuthSession::decode(*stored);
}

// Tries an update first and adds the item only when the update reports NotFound; both attempts
// store the same encoded bytes.
QCoro::Task<void> writeItem(std::shared_ptr<Keychain> keychain, QString itemName, OAuthSession session) {
    const QByteArray encoded = session.encode();
    try {
        // co_await is not allowed inside a catch handler, so the handler leaves this flag false
        // and the add runs after it.
        bool updated = false;
        try {
            auto updating = keychain->update(kService, itemName, encoded);
            co_await std::move(updating);
            updated = true;
        } catch (const KeychainError& error) {
            // Any other kind leaves the inner try and reaches the outer handler, which reports it
            // as writeFailed, just like a failed add.
            if (error.kind() != KeychainError::Kind::NotFound) throw;
        }
        if (!updated) {
            auto adding = keychain->add(kService, itemName, encoded);
            co_await std::move(adding);
        }
    } catch (const KeychainError& error) {
        throw KeychainSessionError(KeychainSessionError::Kind::writeFailed, statusDetail(error));
    }
}

QCoro::Task<void> removeItem(std::shared_ptr<Keychain> keychain, QString itemName) {
    try {
        auto removing = keychain->remove(kService, itemName);
        co_await std::move(removing);
    } catch (const KeychainError& error) {
        throw KeychainSessionError(KeychainSessionError::Kind::removeFailed, statusDetail(error));
    }
}

}  // namespace

OAuthSessionStore::OAuthSessionStore(std::shared_ptr<Keychain> keychain) : m_keychain(std::move(keychain)) {}

// The two prefixes differ, so one account can have a current and a legacy item side by side.
QString OAuthSessionStore::currentItemName(const QString& account) {
    return QLatin1String(kCurrentPrefix) + account;
}

QString OAuthSessionStore::legacyItemName(const QString& account) {
    return QLatin1String(kLegacyPrefix) + account;
}

// Not a coroutine itself: m_keychain is copied into the task during this call, so the task does
// not use `this` afterwards.
QCoro::Task<OAuthSession> OAuthSessionStore::read(QString itemName) const {
    return readItem(m_keychain, std::move(itemName));
}

QCoro::Task<void> OAuthSessionStore::write(QString itemName, OAuthSession session) const {
    return writeItem(m_keychain, std::move(itemName), std::move(session));
}

QCoro::Task<void> OAuthSessionStore::remove(QString itemName) const {
    return removeItem(m_keychain, std::move(itemName));
}

}  // namespace orvu
