#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QString>
#include <memory>

#include "orvu_Calendar/Accounts/OAuthSession.h"

namespace orvu {

class Keychain;

// The keychain session store: one OAuthSession per account in the keyring,
// under the keyring service of KeychainManager with the item (account)
// names currentItemName(key) and legacyItemName(key). Every failure is a
// typed KeychainSessionError; nothing is ever kept outside the keyring.
// Runs on the keychain's thread; the store may be dropped while calls run.
class OAuthSessionStore {
public:
    static constexpr const char* kCurrentPrefix = "com.kestrowan.orvu.oauth-session.";
    static constexpr const char* kLegacyPrefix = "com.kestroan.orvu.oauth-session.";

    explicit OAuthSessionStore(std::shared_ptr<Keychain> keychain);

    static QString currentItemName(const QString& account);
    static QString legacyItemName(const QString& account);

    // Throws KeychainSessionError: notFound, unreadable or malformed.
    QCoro::Task<OAuthSession> read(QString itemName) const;
    // Adds or replaces the item; throws KeychainSessionError(writeFailed).
    QCoro::Task<void> write(QString itemName, OAuthSession session) const;
    // A missing item is no failure; throws KeychainSessionError(removeFailed).
    QCoro::Task<void> remove(QString itemName) const;

private:
    std::shared_ptr<Keychain> m_keychain;
};

}  // namespace orvu
