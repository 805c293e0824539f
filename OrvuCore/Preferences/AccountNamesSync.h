#pragma once

#include "OrvuCore/Preferences/SyncedSettingsDomain.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"

#include <memory>

namespace orvu {

// Carries the display names the user gives to accounts between machines.
// The local map is JSON data under `defaultsKey` (address -> name); each
// name travels as "accountDisplayName." + address.
class AccountNamesSync : public SyncedSettingsDomain {
public:
    static constexpr const char* kKeyPrefix = "accountDisplayName.";

    AccountNamesSync(QString defaultsKey, std::shared_ptr<UserDefaults> defaults);

    const QString& defaultsKey() const { return m_defaultsKey; }

    bool owns(const QString& syncedKey) const override;
    SyncedEntryMap localEntries(const SyncedEntryMap& mirror, double now) const override;
    bool apply(const SyncedEntryMap& merged) override;

    // The stored names; empty when missing or unreadable.
    std::map<QString, QString> localNames() const;

private:
    QString m_defaultsKey;
    std::shared_ptr<UserDefaults> m_defaults;
};

}  // namespace orvu
