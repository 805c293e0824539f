#pragma once

#include <QtCore/QString>

#include <map>

namespace orvu {

// One synced setting: its value as text and when it last changed, in seconds
// since 1970. The empty value marks a removed setting (a tombstone); a time
// of 0 marks a change that no running pass saw.
struct SyncedSettingEntry {
    QString value;
    double updatedAt = 0;

    bool operator==(const SyncedSettingEntry&) const = default;
};

// Synced key -> entry. Keys no domain owns travel on untouched.
using SyncedEntryMap = std::map<QString, SyncedSettingEntry>;
// Synced key -> current local text, as a domain hands it to the merge.
using SyncedValueMap = std::map<QString, QString>;

}  // namespace orvu
