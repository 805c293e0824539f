#include "orvu_Calendar/Focus/Folder/FolderSettingsCarrier.h"

#include "OrvuCore/Preferences/SyncedSettingsStore.h"
#include "OrvuFoundation/Logging/Log.h"
#include "orvu_Calendar/Focus/Folder/FocusFolderSetup.h"
#include "orvu_Calendar/Focus/Folder/FolderDeviceFiles.h"
#include "orvu_Calendar/Focus/Folder/FolderRecordFile.h"

namespace orvu {

namespace {

const QLoggingCategory& settingsLog() {
    return log::category("SyncedSettings");
}

// The folder, its key and its epoch, when this computer may read and write
// the folder's settings now.
struct Opened {
    QString folder;
    QByteArray key;
    QString epoch;
};

QCoro::Task<std::optional<Opened>> openFolder(
    std::shared_ptr<const FolderSettingsCarrier::Environment> environment) {
    const QString folder = environment->folder ? environment->folder() : QString();
    if (folder.isEmpty()) co_return std::nullopt;
    const FolderAccountFiles files(FocusFolderSetup::rootOf(folder));
    const std::optional<FolderAccountFiles::Account> account = files.account();
    if (!account) co_return std::nullopt;
    std::optional<QByteArray> key =
        co_await FocusFolderSetup(environment->keychain).storedKey(account->accountID);
    const FocusFolderSetup::Status status = FocusFolderSetup::status(folder, key);
    if (status.availability != FocusFolderSetup::Availability::available || !key || !status.epoch) {
        qCWarning(settingsLog()) << "The synced folder cannot carry settings now:"
                                 << (status.reason.isEmpty() ? QStringLiteral("missing") : status.reason);
        co_return std::nullopt;
    }
    co_return Opened{folder, *key, status.epoch->epoch};
}

}  // namespace

FolderSettingsCarrier::FolderSettingsCarrier(Environment environment)
    : m_environment(std::make_shared<const Environment>(std::move(environment))) {}

QCoro::Task<std::optional<SyncedEntryMap>> FolderSettingsCarrier::read() const {
    const std::shared_ptr<const Environment> environment = m_environment;
    const std::optional<Opened> opened = co_await openFolder(environment);
    if (!opened) co_return std::optional<SyncedEntryMap>{};
    const FolderDeviceFiles files(FocusFolderSetup::rootOf(opened->folder));
    SyncedEntryMap merged;
    int skipped = 0;
    for (const QString& device : files.devices()) {
        const std::optional<QByteArray> bytes = files.readSetting(device, QString::fromLatin1(kName));
        if (!bytes) continue;
        const std::optional<FolderRecordFile::Opened> copy = FolderRecordFile::open(*bytes, opened->key);
        if (!copy || copy->header.type != QLatin1String(kType) || copy->header.name != QLatin1String(kName) ||
            copy->header.writer != device) {
            ++skipped;
            continue;
        }
        // A copy of an earlier epoch is data the folder's reset left behind.
        if (copy->header.epoch != opened->epoch) continue;
        merged = SyncedSettingsStore::merge(SyncedSettingsStore::decode(copy->values), merged);
    }
    if (skipped > 0) qCWarning(settingsLog()) << "Settings copies of the synced folder skipped:" << skipped;
    co_return std::optional<SyncedEntryMap>{std::move(merged)};
}

QCoro::Task<bool> FolderSettingsCarrier::write(SyncedEntryMap map) const {
    const std::shared_ptr<const Environment> environment = m_environment;
    const std::optional<QByteArray> payload = SyncedSettingsStore::encode(map);
    if (!payload) {
        qCCritical(settingsLog()).noquote() << QStringLiteral("Synced settings exceed %1 bytes; not synced")
                                                   .arg(SyncedSettingsStore::maxBytes);
        co_return false;
    }
    const std::optional<Opened> opened = co_await openFolder(environment);
    if (!opened) co_return false;
    const std::optional<QByteArray> sealed =
        FolderRecordFile::seal(QString::fromLatin1(kType), QString::fromLatin1(kName), environment->deviceID,
                               opened->epoch, opened->key, *payload);
    QString reason;
    if (!sealed || !FolderDeviceFiles(FocusFolderSetup::rootOf(opened->folder))
                        .writeSetting(environment->deviceID, QString::fromLatin1(kName), *sealed, &reason)) {
        qCCritical(settingsLog()).noquote()
            << "Synced settings could not be written:" << log::privateValue(reason);
        co_return false;
    }
    co_return true;
}

}  // namespace orvu
