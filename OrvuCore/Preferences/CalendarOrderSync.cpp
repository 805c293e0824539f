#include "OrvuCore/Preferences/CalendarOrderSync.h"

#include "OrvuCore/Preferences/CalendarSidebarOrder.h"
#include "OrvuCore/Preferences/CharacterCount.h"
#include "OrvuCore/Preferences/SyncedSettingsStore.h"
#include "OrvuFoundation/Text/TextTransforms.h"

#include <algorithm>
#include <set>

namespace orvu {

namespace {

QString syncPrefix() {
    return QString::fromLatin1(CalendarOrderSync::kKeyPrefix);
}

QString orderKey(const QString& group) {
    return QString::fromLatin1(CalendarSidebarOrder::kOrderKeyPrefix) + group;
}

QString seedKey(const QString& group) {
    return QString::fromLatin1(CalendarSidebarOrder::kSeedKeyPrefix) + group;
}

QStringList firstSynced(const QStringList& ids) {
    return ids.mid(0, CalendarOrderSync::kMaxSyncedIDs);
}

// Group -> text of every user-default key with the prefix whose value is text.
std::map<QString, QString> textsWithPrefix(const UserDefaults& defaults, const QString& prefix) {
    std::map<QString, QString> result;
    const QVariantMap all = defaults.snapshot();
    for (auto it = all.constBegin(); it != all.constEnd(); ++it) {
        if (it.key().startsWith(prefix) && it.value().typeId() == QMetaType::QString)
            result.emplace(it.key().mid(prefix.size()), it.value().toString());
    }
    return result;
}

}  // namespace

bool CalendarOrderSync::isSyncableGroup(const QString& group) {
    if (characterCount(group) > 200)
        return false;
    const qsizetype bar = group.lastIndexOf(QLatin1Char('|'));
    if (bar <= 0)
        return false;
    const QString section = group.mid(bar + 1);
    return section == QLatin1String("owned") || section == QLatin1String("other") || section == QLatin1String("all");
}

CalendarOrderSync::CalendarOrderSync(std::shared_ptr<UserDefaults> defaults) : m_defaults(std::move(defaults)) {}

bool CalendarOrderSync::owns(const QString& syncedKey) const {
    return syncedKey.startsWith(syncPrefix()) && isSyncableGroup(syncedKey.mid(syncPrefix().size()));
}

SyncedEntryMap CalendarOrderSync::localEntries(const SyncedEntryMap& mirror, double now) const {
    SyncedValueMap current;
    for (const auto& [group, text] :
         textsWithPrefix(*m_defaults, QString::fromLatin1(CalendarSidebarOrder::kOrderKeyPrefix))) {
        if (!isSyncableGroup(group))
            continue;
        const QStringList ids = CalendarSidebarOrder::readList(text);
        if (!ids.isEmpty())
            current[syncPrefix() + group] = firstSynced(ids).join(QLatin1Char('\n'));
    }
    std::set<QString> seeded;
    for (const auto& [group, text] :
         textsWithPrefix(*m_defaults, QString::fromLatin1(CalendarSidebarOrder::kSeedKeyPrefix))) {
        const QString key = syncPrefix() + group;
        if (!isSyncableGroup(group) || current.contains(key))
            continue;
        const QStringList ids = CalendarSidebarOrder::readList(text);
        if (ids.isEmpty())
            continue;
        current[key] = firstSynced(ids).join(QLatin1Char('\n'));
        seeded.insert(key);
    }
    SyncedEntryMap entries = SyncedSettingsStore::localEntries(current, mirror, now,
                                                               [this](const QString& key) { return owns(key); });
    for (const QString& key : seeded) {
        const auto inMirror = mirror.find(key);
        auto entry = entries.find(key);
        if (entry == entries.end())
            continue;
        if (inMirror == mirror.end() || inMirror->second.value != entry->second.value)
            entry->second.updatedAt = 0;
    }
    return entries;
}

bool CalendarOrderSync::apply(const SyncedEntryMap& merged) {
    std::map<QString, QStringList> incoming;
    QStringList cleared;
    for (const auto& [key, entry] : merged) {
        if (!owns(key))
            continue;
        const QString group = key.mid(syncPrefix().size());
        const QStringList ids = firstSynced(CalendarSidebarOrder::readList(entry.value));
        if (ids.isEmpty())
            cleared.append(group);
        else
            incoming.emplace(group, ids);
    }
    std::sort(cleared.begin(), cleared.end(), text::codePointLess);

    bool changed = false;
    for (const auto& [group, ids] : incoming) {
        m_defaults->remove(seedKey(group));
        if (firstSynced(CalendarSidebarOrder::storedIDs(group, *m_defaults)) != ids) {
            CalendarSidebarOrder::store(ids, group, *m_defaults);
            m_defaults->set(CalendarSidebarOrder::manualKey(group), true);
            changed = true;
        }
    }
    for (const QString& group : cleared) {
        if (m_defaults->object(orderKey(group)).isValid()) {
            m_defaults->remove(orderKey(group));
            changed = true;
        }
    }
    if (changed) {
        const QString revisionKey = QString::fromLatin1(CalendarSidebarOrder::revisionKey);
        m_defaults->set(revisionKey, m_defaults->integerValue(revisionKey) + 1);
    }
    return changed;
}

}  // namespace orvu
