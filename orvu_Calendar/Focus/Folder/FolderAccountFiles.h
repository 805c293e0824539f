#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <optional>

namespace orvu {

// The two shared files at a synced focus folder's "orvu-focus" root:
//   account.json  the folder's account id and the check of its key
//                 (FolderCipher::keyCheck), so a device sees a wrong key
//                 before it decrypts anything;
//   epoch.json    the folder's epoch, changed only when the synced focus
//                 data is deleted or the key is replaced: records of
//                 another epoch are not the folder's.
// Written privately by atomic rename; read as files others can write (no
// links, plain files, at most kMaxFileBytes). Safe on any thread.
class FolderAccountFiles {
public:
    static constexpr qint64 kMaxFileBytes = 64 * 1024;
    static constexpr const char* kAccountFile = "account.json";
    static constexpr const char* kEpochFile = "epoch.json";
    // The epoch reasons: a new folder, and a reset (deleted data or a new key).
    static constexpr const char* kCreated = "created";
    static constexpr const char* kEncryptedDataReset = "encryptedDataReset";

    struct Account {
        QString accountID;
        QByteArray keyCheck;
        bool operator==(const Account&) const = default;
    };
    struct Epoch {
        QString epoch;
        QString reason;
        bool operator==(const Epoch&) const = default;
    };

    explicit FolderAccountFiles(QString root);

    // nullopt when the file is missing, not a plain file or malformed (an id
    // or epoch outside FolderNames, a check that is not 64 hex digits).
    std::optional<Account> account() const;
    std::optional<Epoch> epoch() const;
    // False, with the reason in `error`, when the value is malformed or the
    // file cannot be written; the old file then stays.
    bool writeAccount(const Account& account, QString* error = nullptr) const;
    bool writeEpoch(const Epoch& epoch, QString* error = nullptr) const;

private:
    QString m_root;
};

}  // namespace orvu
