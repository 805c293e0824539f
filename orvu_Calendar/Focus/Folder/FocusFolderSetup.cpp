#include "orvu_Calendar/Focus/Folder/FocusFolderSetup.h"

#include <QtCore/QFileInfo>
#include <QtCore/QUuid>

#include "OrvuFoundation/Logging/Log.h"
#include "OrvuFoundation/Security/Keychain.h"
#include "orvu_Calendar/Focus/Folder/FocusSetupCode.h"
#include "orvu_Calendar/Focus/Folder/FolderCipher.h"

namespace orvu {

namespace {

QString newIdentifier() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

void logFailure(const QString& what, const QString& reason) {
    qCWarning(log::category("FocusFolder")).noquote() << what << log::privateValue(reason);
}

}  // namespace

FocusFolderSetup::FocusFolderSetup(std::shared_ptr<Keychain> keychain) : m_keychain(std::move(keychain)) {}

QString FocusFolderSetup::rootOf(const QString& folder) {
    return folder + u'/' + QLatin1String(kRootName);
}

QCoro::Task<bool> FocusFolderSetup::storeKey(QString accountID, QByteArray key) {
    try {
        if (co_await m_keychain->read(QString::fromLatin1(kKeychainService), accountID))
            co_await m_keychain->update(QString::fromLatin1(kKeychainService), accountID, key);
        else
            co_await m_keychain->add(QString::fromLatin1(kKeychainService), accountID, key);
        co_return true;
    } catch (const KeychainError& error) {
        logFailure(QStringLiteral("focus folder key not stored:"), QString::fromUtf8(error.what()));
        co_return false;
    }
}

QCoro::Task<std::optional<FocusFolderSetup::Created>> FocusFolderSetup::create(QString folder) {
    const QFileInfo chosen(folder);
    if (folder.isEmpty() || !chosen.isDir()) co_return std::nullopt;
    const FolderAccountFiles files(rootOf(folder));
    const std::optional<FolderAccountFiles::Account> existing = files.account();
    const std::optional<QByteArray> key = FolderCipher::randomBytes(FolderCipher::kKeyBytes);
    if (!key) co_return std::nullopt;
    const QString accountID = existing ? existing->accountID : newIdentifier();
    const std::optional<QByteArray> previous = co_await storedKey(accountID);
    if (!co_await storeKey(accountID, *key)) co_return std::nullopt;

    QString reason;
    const FolderAccountFiles::Epoch epoch{
        newIdentifier(),
        QLatin1String(existing ? FolderAccountFiles::kEncryptedDataReset : FolderAccountFiles::kCreated)};
    if (!files.writeEpoch(epoch, &reason) ||
        !files.writeAccount({accountID, FolderCipher::keyCheck(*key)}, &reason)) {
        logFailure(QStringLiteral("focus folder not set up:"), reason);
        // The keyring keeps what it held before.
        if (previous) {
            co_await storeKey(accountID, *previous);
        } else {
            try {
                co_await m_keychain->remove(QString::fromLatin1(kKeychainService), accountID);
            } catch (const KeychainError& error) {
                logFailure(QStringLiteral("focus folder key not removed:"), QString::fromUtf8(error.what()));
            }
        }
        co_return std::nullopt;
    }
    co_return Created{FocusSetupCode::encode(*key), accountID};
}

QCoro::Task<FocusFolderSetup::JoinResult> FocusFolderSetup::join(QString folder, QString setupCode) {
    const std::optional<QByteArray> key = FocusSetupCode::decode(setupCode);
    if (!key) co_return JoinResult::wrongCode;
    const std::optional<FolderAccountFiles::Account> account = FolderAccountFiles(rootOf(folder)).account();
    if (!account) co_return JoinResult::notSetUp;
    if (!FolderCipher::checksEqual(FolderCipher::keyCheck(*key), account->keyCheck))
        co_return JoinResult::wrongCode;
    co_return co_await storeKey(account->accountID, *key) ? JoinResult::joined : JoinResult::keyringFailed;
}

QCoro::Task<void> FocusFolderSetup::leave(QString folder) {
    const std::optional<FolderAccountFiles::Account> account = FolderAccountFiles(rootOf(folder)).account();
    try {
        if (account) {
            co_await m_keychain->remove(QString::fromLatin1(kKeychainService), account->accountID);
            co_return;
        }
        // The folder is gone: forget every folder key this computer holds.
        for (const QString& stored : co_await m_keychain->accounts(QString::fromLatin1(kKeychainService)))
            co_await m_keychain->remove(QString::fromLatin1(kKeychainService), stored);
    } catch (const KeychainError& error) {
        logFailure(QStringLiteral("focus folder key not removed:"), QString::fromUtf8(error.what()));
    }
}

QCoro::Task<std::optional<QByteArray>> FocusFolderSetup::storedKey(QString accountID) {
    // The keyring outlives its read, whoever holds this object.
    const std::shared_ptr<Keychain> keychain = m_keychain;
    try {
        auto reading = keychain->read(QString::fromLatin1(kKeychainService), accountID);
        co_return co_await std::move(reading);
    } catch (const KeychainError& error) {
        logFailure(QStringLiteral("focus folder key not read:"), QString::fromUtf8(error.what()));
        co_return std::nullopt;
    }
}

FocusFolderSetup::Status FocusFolderSetup::status(const QString& folder,
                                                  const std::optional<QByteArray>& key) {
    Status status;
    const FolderAccountFiles files(rootOf(folder));
    status.account = files.account();
    if (!status.account) return status;
    if (!key) {
        status.availability = Availability::unavailable;
        status.reason = QStringLiteral("noKey");
        return status;
    }
    if (!FolderCipher::checksEqual(FolderCipher::keyCheck(*key), status.account->keyCheck)) {
        status.availability = Availability::unavailable;
        status.reason = QStringLiteral("keyMismatch");
        return status;
    }
    status.epoch = files.epoch();
    status.availability = status.epoch ? Availability::available : Availability::temporarilyUnavailable;
    return status;
}

}  // namespace orvu
