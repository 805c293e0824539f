#pragma once

#include <qcoro/qcorotask.h>

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <memory>
#include <optional>

#include "orvu_Calendar/Focus/Folder/FolderAccountFiles.h"

namespace orvu {

class Keychain;

// Setting up a synced folder (one the user's sync program keeps alike on
// every computer) to carry focus sessions, encrypted:
//   create  a new random 256-bit key, kept only in this computer's keyring
//           and shown once as a setup code; a folder already set up keeps
//           its account and starts a new epoch (its old data is reset);
//   join    another computer types the code: checked against the folder's
//           key check first, a wrong code stores nothing;
//   leave   forgets the key here.
// A lost key cannot be recovered: the folder is created again.
// The key and the code never reach a log, a file or the defaults.
class FocusFolderSetup {
public:
    static constexpr const char* kKeychainService = "app.quillet.orvu.focus-folder";
    static constexpr const char* kRootName = "orvu-focus";
    // The defaults key naming the folder the focus sync uses (absent: none).
    // Whoever runs create or join writes it once that succeeds, and removes
    // it with leave; the key itself never goes there.
    static constexpr const char* kFolderDefaultsKey = "orvu.focus.syncFolder";

    enum class JoinResult { joined, wrongCode, notSetUp, keyringFailed };
    enum class Availability { available, temporarilyUnavailable, unavailable };

    struct Created {
        QString setupCode;
        QString accountID;
    };
    struct Status {
        Availability availability = Availability::temporarilyUnavailable;
        // Why it is unavailable: "noKey" or "keyMismatch".
        QString reason;
        std::optional<FolderAccountFiles::Account> account;
        std::optional<FolderAccountFiles::Epoch> epoch;
    };

    explicit FocusFolderSetup(std::shared_ptr<Keychain> keychain);

    // The folder's "orvu-focus" root.
    static QString rootOf(const QString& folder);

    // nullopt (nothing kept in the keyring) when the folder is missing or a
    // file or the keyring cannot be written.
    QCoro::Task<std::optional<Created>> create(QString folder);
    QCoro::Task<JoinResult> join(QString folder, QString setupCode);
    QCoro::Task<void> leave(QString folder);
    // This computer's key of a folder account, when it has one.
    QCoro::Task<std::optional<QByteArray>> storedKey(QString accountID);

    // What the folder's files say with `key`: temporarily unavailable while
    // the folder, its account file or its epoch is missing (a sync program
    // may still be bringing them); unavailable without a key or with a key
    // the folder's check refuses; else available.
    static Status status(const QString& folder, const std::optional<QByteArray>& key);

private:
    QCoro::Task<bool> storeKey(QString accountID, QByteArray key);

    std::shared_ptr<Keychain> m_keychain;
};

}  // namespace orvu
