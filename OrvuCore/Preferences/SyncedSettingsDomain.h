#pragma once

#include "OrvuCore/Preferences/SyncedSettingEntry.h"

namespace orvu {

// One family of preferences carried by the synced settings. A domain owns a
// namespace of synced keys, reports its local values as entries and writes
// merged entries back. Called only from the synced settings' passes, one at a
// time.
class SyncedSettingsDomain {
public:
    virtual ~SyncedSettingsDomain() = default;

    virtual bool owns(const QString& syncedKey) const = 0;
    // The domain's current entries; built with SyncedSettingsStore::localEntries
    // so unchanged values keep the mirror's time and vanished ones become
    // tombstones stamped `now`.
    virtual SyncedEntryMap localEntries(const SyncedEntryMap& mirror, double now) const = 0;
    // Writes the owned entries into local preferences (an empty value removes
    // one); true when anything local changed. Writes nothing that is already so.
    virtual bool apply(const SyncedEntryMap& merged) = 0;
};

}  // namespace orvu
