#pragma once

#include <QCoro/QCoroTask>
#include <optional>

#include "OrvuCore/Preferences/SyncedSettingEntry.h"

namespace orvu {

// Where the synced settings travel between the user's computers: one entry
// map that every computer reads and writes whole (SyncedSettingsStore's
// keyring item, or FolderSettingsCarrier's copies in the user's synced
// folder). Calls are awaited on the thread that owns the carrier, one at a
// time; the carrier must outlive them.
class SyncedSettingsCarrier {
public:
    virtual ~SyncedSettingsCarrier() = default;

    // The stored map (empty when nothing is stored yet or it is unreadable);
    // nullopt when the place could not be read at all.
    virtual QCoro::Task<std::optional<SyncedEntryMap>> read() const = 0;
    // True when the place now holds `map`; false leaves it as it was.
    virtual QCoro::Task<bool> write(SyncedEntryMap map) const = 0;
};

}  // namespace orvu
