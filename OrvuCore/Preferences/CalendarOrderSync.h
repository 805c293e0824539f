#pragma once

#include "OrvuCore/Preferences/SyncedSettingsDomain.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"

#include <memory>

namespace orvu {

// Carries the hand-made calendar orders between machines as "calOrder." +
// group, the first 40 identifiers of each. A seed travels stamped 0 so any
// real arrangement wins over it.
class CalendarOrderSync : public SyncedSettingsDomain {
public:
    static constexpr const char* kKeyPrefix = "calOrder.";
    static constexpr qsizetype kMaxSyncedIDs = 40;

    // A group key that may travel: at most 200 characters, a "|" that is not
    // the first character, and "owned", "other" or "all" after the last one.
    static bool isSyncableGroup(const QString& group);

    explicit CalendarOrderSync(std::shared_ptr<UserDefaults> defaults);

    bool owns(const QString& syncedKey) const override;
    SyncedEntryMap localEntries(const SyncedEntryMap& mirror, double now) const override;
    bool apply(const SyncedEntryMap& merged) override;

private:
    std::shared_ptr<UserDefaults> m_defaults;
};

}  // namespace orvu
