#pragma once

#include <QtCore/QHash>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <memory>

#include "OrvuFoundation/Time/Date.h"

namespace orvu {

class Clock;
class UserDefaults;

// The short-lived marks that keep an event the user deleted from coming back
// while its deletion is still on its way to Google. A merge skips every
// fetched event with a live tombstone.
//
// Stored as one dictionary under kDefaultsKey: the event's compound id
// (calendar id, "__", Google event id) to the time of the tombstone's last
// write in seconds since 1970. A tombstone is live while its time is at or
// after now minus kLifetimeSeconds; an expired one is dropped (and the pruned
// dictionary written back) by the next load that sees it. An absent value, a
// value that is not a dictionary, or a dictionary holding anything but
// numbers reads as no tombstones, and stays until the next write replaces it.
//
// Thread rules: the main thread (delete, undo, failed deletion) and the sync
// actor (merges) both rewrite the dictionary. Every read-change-write runs
// under one process-wide lock, so a pruning write-back never drops a
// tombstone recorded meanwhile, and two records never lose one another; any
// number of objects over the same defaults may be used from any threads.
// A merge loads once per calendar and tests the returned value:
//
//   PendingDeletionTombstones tombstones(defaults, clock);
//   const auto live = tombstones.loadPendingDeletionTombstones(clock->now());
//   if (PendingDeletionTombstones::contains(live, googleEventID, calendarID)) continue;
class PendingDeletionTombstones {
public:
    static constexpr const char* kDefaultsKey = "OrvuSync.pendingEventDeletionTombstones";
    static constexpr double kLifetimeSeconds = 900.0;

    // Compound id to seconds since 1970.
    using Entries = QHash<QString, double>;

    PendingDeletionTombstones(std::shared_ptr<UserDefaults> defaults, std::shared_ptr<Clock> clock);

    // The live tombstones at `now`; writes the dictionary back only when it
    // dropped expired entries.
    Entries loadPendingDeletionTombstones(Date now) const;

    // Loads (and prunes) at the clock's time; false without reading when
    // either id is empty.
    bool hasPendingDeletionTombstone(const QString& eventID, const QString& calendarID) const;

    // Adds or refreshes the tombstone with the clock's time; nothing when
    // either id is empty.
    void recordPendingDeletionTombstone(const QString& eventID, const QString& calendarID);

    // Removes the tombstone and rewrites the pruned dictionary, also when the
    // key was absent; nothing when either id is empty.
    void removePendingDeletionTombstone(const QString& eventID, const QString& calendarID);

    // The series forms: one load, one common time, one write. Nothing when
    // `calendarID` is empty; empty event ids are skipped.
    void recordPendingDeletionTombstones(const QStringList& eventIDs, const QString& calendarID);
    void removePendingDeletionTombstones(const QStringList& eventIDs, const QString& calendarID);

    // Whether `entries` (a loaded value) holds the tombstone of the event;
    // false when either id is empty.
    static bool contains(const Entries& entries, const QString& eventID, const QString& calendarID);

private:
    enum class Change { record, remove };
    void change(const QStringList& eventIDs, const QString& calendarID, Change change);

    std::shared_ptr<UserDefaults> m_defaults;
    std::shared_ptr<Clock> m_clock;
};

}  // namespace orvu
