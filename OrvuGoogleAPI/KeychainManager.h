#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <memory>
#include <optional>

#include "OrvuFoundation/Security/Keychain.h"

namespace orvu {

// One secret text per account name in the user's keyring: the per-account
// token texts of the Google sign-in, and the session texts of the meeting
// providers under prefixed account names. Items live under the service
// kService. Items that earlier versions kept under kLegacyService are still
// read, and copied under kService on first read (the old item stays).
//
// Account names reach the keyring unchanged (no trimming, no lower-casing):
// callers must write an account name the same way every time. Secrets are
// never logged and never written anywhere but the keyring; log lines carry
// only keychain statuses and, for a failed legacy copy, the error as a
// private value.
//
// Writing calls fail with AppError::authentication naming the operation and
// a keychain status; reading calls never fail: they log an unexpected status
// and answer as if there were no token. Calls run on the keychain's thread;
// the manager must outlive the calls it started.
//
//   co_await KeychainManager::shared().saveToken(tokenJson, "ada@example.com");
//   const std::optional<QString> token = co_await KeychainManager::shared().loadToken("ada@example.com");
class KeychainManager {
public:
    static constexpr const char* kService = "com.kestroan.orvu";
    static constexpr const char* kLegacyService = "com.kestroan.orvu.local";

    explicit KeychainManager(std::shared_ptr<Keychain> keychain);

    // The process's manager over the system keyring, made on first use.
    static KeychainManager& shared();

    // Stores `token` as the account's current item, replacing its value when
    // it exists. Failures: "Failed to encode token", "Failed to update token
    // in Keychain (status: N)", "Failed to save token to Keychain (status: N)".
    QCoro::Task<void> saveToken(QString token, QString account) const;
    // The current item's text, else the legacy item's (which is then copied to
    // a current item; a failed copy is logged and does not fail the load).
    // nullopt when neither exists or holds valid UTF-8.
    QCoro::Task<std::optional<QString>> loadToken(QString account) const;
    // Removes both the current and the legacy item; a missing item is no
    // failure. Both removals are always tried; the first failure is reported
    // as "Failed to delete token from Keychain (status: N)".
    QCoro::Task<void> deleteToken(QString account) const;
    // Whether a current or a legacy item exists.
    QCoro::Task<bool> hasToken(QString account) const;
    // The Google accounts that have an item: names holding "@" that are not
    // the application's own prefixed items, without duplicates, sorted.
    QCoro::Task<QStringList> discoverGoogleAccounts() const;

    // The keychain status number reported for a failure of this kind
    // (-25300 not found, -25299 duplicate item, -25293 access denied,
    // -25291 keychain unavailable, -2070 any other failure).
    static int status(KeychainError::Kind kind);

private:
    enum class ItemRead { Found, Missing, Failed };
    struct ReadResult {
        ItemRead outcome = ItemRead::Missing;
        std::optional<QString> token;
    };
    static QCoro::Task<ReadResult> readItem(std::shared_ptr<Keychain> keychain, QString service,
                                            QString account, const char* failureMessage);

    std::shared_ptr<Keychain> m_keychain;
};

}  // namespace orvu
