#pragma once

#include "OrvuCore/Preferences/SyncedSettingsDomain.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"

#include <memory>

namespace orvu {

// Carries the task-list colours between machines: "taskDefaultColorHex" and
// one "taskListColor." + list identifier per coloured list.
class TaskListColorsSync : public SyncedSettingsDomain {
public:
    static constexpr const char* kListKeyPrefix = "taskListColor.";

    explicit TaskListColorsSync(std::shared_ptr<UserDefaults> defaults);

    bool owns(const QString& syncedKey) const override;
    SyncedEntryMap localEntries(const SyncedEntryMap& mirror, double now) const override;
    bool apply(const SyncedEntryMap& merged) override;

private:
    std::shared_ptr<UserDefaults> m_defaults;
};

}  // namespace orvu
