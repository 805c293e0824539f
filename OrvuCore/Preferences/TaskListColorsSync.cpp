#include "OrvuCore/Preferences/TaskListColorsSync.h"

#include "OrvuCore/Preferences/SyncedSettingsStore.h"
#include "OrvuCore/Preferences/TaskListColors.h"

namespace orvu {

namespace {

QString listPrefix() {
    return QString::fromLatin1(TaskListColorsSync::kListKeyPrefix);
}

QString defaultColorKey() {
    return QString::fromLatin1(TaskListColors::defaultColorKey);
}

QString listColorsKey() {
    return QString::fromLatin1(TaskListColors::listColorsKey);
}

}  // namespace

TaskListColorsSync::TaskListColorsSync(std::shared_ptr<UserDefaults> defaults) : m_defaults(std::move(defaults)) {}

bool TaskListColorsSync::owns(const QString& syncedKey) const {
    return syncedKey == defaultColorKey() || syncedKey.startsWith(listPrefix());
}

SyncedEntryMap TaskListColorsSync::localEntries(const SyncedEntryMap& mirror, double now) const {
    SyncedValueMap current;
    if (const auto defaultColor = m_defaults->string(defaultColorKey()))
        current.emplace(defaultColorKey(), *defaultColor);
    const QString overrides = m_defaults->string(listColorsKey()).value_or(QString());
    for (const auto& [listID, hex] : TaskListColors::overrideHexes(overrides))
        current.emplace(listPrefix() + listID, hex);
    return SyncedSettingsStore::localEntries(current, mirror, now,
                                             [this](const QString& key) { return owns(key); });
}

bool TaskListColorsSync::apply(const SyncedEntryMap& merged) {
    bool changed = false;
    const auto defaultEntry = merged.find(defaultColorKey());
    if (defaultEntry != merged.end() && !defaultEntry->second.value.isEmpty() &&
        m_defaults->string(defaultColorKey()) != defaultEntry->second.value) {
        m_defaults->set(defaultColorKey(), defaultEntry->second.value);
        changed = true;
    }

    QString rebuilt;
    for (const auto& [key, entry] : merged) {
        if (key.startsWith(listPrefix()) && !entry.value.isEmpty())
            rebuilt = TaskListColors::setting(entry.value, key.mid(listPrefix().size()), rebuilt);
    }
    if (rebuilt != m_defaults->string(listColorsKey()).value_or(QString())) {
        m_defaults->set(listColorsKey(), rebuilt);
        changed = true;
    }
    return changed;
}

}  // namespace orvu
