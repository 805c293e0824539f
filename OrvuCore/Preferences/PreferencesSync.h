#pragma once

#include "OrvuCore/Preferences/SyncedSettingsDomain.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"

#include <QtCore/QStringList>

#include <map>
#include <memory>
#include <optional>

namespace orvu {

// Carries the plain preferences of the listed keys between machines, each as
// "pref." + its key with its value written as text by its kind.
class PreferencesSync : public SyncedSettingsDomain {
public:
    enum class Kind { boolean, integer, string };

    static constexpr const char* kKeyPrefix = "pref.";

    // User-default key -> kind.
    static const std::map<QString, Kind>& kinds();

    // The synced text of a local value; nullopt when the value does not read
    // as the kind (or is empty text).
    static std::optional<QString> stringValue(const QVariant& value, Kind kind);
    // The local value of a synced text; an invalid QVariant when it does not
    // read as the kind.
    static QVariant typedValue(const QString& text, Kind kind);

    struct IncomingValues {
        std::map<QString, QVariant> toSet;
        QStringList toRemove;  // ascending
    };
    static IncomingValues incomingValues(const SyncedEntryMap& merged);

    explicit PreferencesSync(std::shared_ptr<UserDefaults> defaults);

    bool owns(const QString& syncedKey) const override;
    SyncedEntryMap localEntries(const SyncedEntryMap& mirror, double now) const override;
    bool apply(const SyncedEntryMap& merged) override;

private:
    std::shared_ptr<UserDefaults> m_defaults;
};

}  // namespace orvu
