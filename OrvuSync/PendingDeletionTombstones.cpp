#include "OrvuSync/PendingDeletionTombstones.h"

#include <QtCore/QVariantMap>
#include <mutex>

#include "OrvuCore/Event/Event.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"

namespace orvu {
namespace {

// Serialises every read-change-write of the dictionary in the process.
std::mutex& tombstoneMutex() {
    static std::mutex mutex;
    return mutex;
}

bool isNumber(const QVariant& value) {
    const auto type = value.metaType().id();
    return type == QMetaType::Double || type == QMetaType::LongLong;
}

PendingDeletionTombstones::Entries read(const UserDefaults& defaults) {
    PendingDeletionTombstones::Entries entries;
    const auto dictionary = defaults.dictionary(PendingDeletionTombstones::kDefaultsKey);
    if (!dictionary) return entries;
    for (auto it = dictionary->cbegin(); it != dictionary->cend(); ++it) {
        if (!isNumber(it.value())) return {};
        entries.insert(it.key(), it.value().toDouble());
    }
    return entries;
}

void write(UserDefaults& defaults, const PendingDeletionTombstones::Entries& entries) {
    QVariantMap dictionary;
    for (auto it = entries.cbegin(); it != entries.cend(); ++it) dictionary.insert(it.key(), it.value());
    defaults.set(PendingDeletionTombstones::kDefaultsKey, dictionary);
}

// Reads and prunes; the caller holds the lock. `pruned` tells whether
// anything expired.
PendingDeletionTombstones::Entries loadLocked(UserDefaults& defaults, Date now, bool& pruned) {
    auto entries = read(defaults);
    const double oldest = now.unixSeconds() - PendingDeletionTombstones::kLifetimeSeconds;
    pruned = false;
    for (auto it = entries.begin(); it != entries.end();) {
        if (it.value() >= oldest) {
            ++it;
        } else {
            it = entries.erase(it);
            pruned = true;
        }
    }
    return entries;
}

}  // namespace

PendingDeletionTombstones::PendingDeletionTombstones(std::shared_ptr<UserDefaults> defaults,
                                                     std::shared_ptr<Clock> clock)
    : m_defaults(std::move(defaults)), m_clock(std::move(clock)) {}

PendingDeletionTombstones::Entries PendingDeletionTombstones::loadPendingDeletionTombstones(Date now) const {
    const std::lock_guard lock(tombstoneMutex());
    bool pruned = false;
    auto entries = loadLocked(*m_defaults, now, pruned);
    if (pruned) write(*m_defaults, entries);
    return entries;
}

bool PendingDeletionTombstones::hasPendingDeletionTombstone(const QString& eventID,
                                                            const QString& calendarID) const {
    if (eventID.isEmpty() || calendarID.isEmpty()) return false;
    return contains(loadPendingDeletionTombstones(m_clock->now()), eventID, calendarID);
}

void PendingDeletionTombstones::recordPendingDeletionTombstone(const QString& eventID,
                                                               const QString& calendarID) {
    if (eventID.isEmpty()) return;
    change({eventID}, calendarID, Change::record);
}

void PendingDeletionTombstones::removePendingDeletionTombstone(const QString& eventID,
                                                               const QString& calendarID) {
    if (eventID.isEmpty()) return;
    change({eventID}, calendarID, Change::remove);
}

void PendingDeletionTombstones::recordPendingDeletionTombstones(const QStringList& eventIDs,
                                                                const QString& calendarID) {
    change(eventIDs, calendarID, Change::record);
}

void PendingDeletionTombstones::removePendingDeletionTombstones(const QStringList& eventIDs,
                                                                const QString& calendarID) {
    change(eventIDs, calendarID, Change::remove);
}

bool PendingDeletionTombstones::contains(const Entries& entries, const QString& eventID,
                                         const QString& calendarID) {
    if (eventID.isEmpty() || calendarID.isEmpty()) return false;
    return entries.contains(Event::compoundID(calendarID, eventID));
}

void PendingDeletionTombstones::change(const QStringList& eventIDs, const QString& calendarID,
                                       Change change) {
    if (calendarID.isEmpty()) return;
    const std::lock_guard lock(tombstoneMutex());
    bool pruned = false;
    auto entries = loadLocked(*m_defaults, m_clock->now(), pruned);
    const double recordedAt = m_clock->now().unixSeconds();
    for (const auto& eventID : eventIDs) {
        if (eventID.isEmpty()) continue;
        const auto key = Event::compoundID(calendarID, eventID);
        if (change == Change::record)
            entries.insert(key, recordedAt);
        else
            entries.remove(key);
    }
    write(*m_defaults, entries);
}

}  // namespace orvu
