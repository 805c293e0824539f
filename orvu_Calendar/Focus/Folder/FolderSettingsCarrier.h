#pragma once

#include <QtCore/QString>
#include <functional>
#include <memory>

#include "OrvuCore/Preferences/SyncedSettingsCarrier.h"

namespace orvu {

class Keychain;

// The synced settings in the user's synced focus folder (the one the focus
// sync uses, set up in Settings › Focus), encrypted under the folder's key.
// Each computer writes only its own copy,
//   orvu-focus/devices/<device>/settings/synced-settings.rec
// sealed with FolderRecordFile under the key and the folder's epoch; a read
// merges every computer's copy of the current epoch key by key
// (SyncedSettingsStore::merge, the later change winning), so no two computers
// ever write one file and each reads the same map. A copy that does not
// open under the key, names another writer than its place, belongs to
// another epoch or does not decode is left out; only how many is logged.
//
// read() fails (nullopt) and write() refuses while no folder is set up, the
// folder or its account file is missing, or this computer has no key the
// folder's check accepts. Nothing here logs the key, a value or a name.
// GUI thread; calls keep what they use in shared ownership.
class FolderSettingsCarrier final : public SyncedSettingsCarrier {
public:
    static constexpr const char* kType = "settings";
    static constexpr const char* kName = "synced-settings";

    struct Environment {
        // Where the folder key is kept (FocusFolderSetup's keyring items).
        std::shared_ptr<Keychain> keychain;
        // The synced folder of the moment (empty: none set up).
        std::function<QString()> folder;
        // This device's folder name.
        QString deviceID;
    };

    explicit FolderSettingsCarrier(Environment environment);

    QCoro::Task<std::optional<SyncedEntryMap>> read() const override;
    QCoro::Task<bool> write(SyncedEntryMap map) const override;

private:
    std::shared_ptr<const Environment> m_environment;
};

}  // namespace orvu
