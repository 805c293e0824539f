#pragma once

#include <QtCore/QStringList>

namespace orvu {

// What removing one account's local data did, built by the sync actor and
// fixed at creation. Compared field by field.
struct AccountLocalDataRemovalSummary {
    QStringList calendarIDs;  // Google ids of the removed calendars, ascending
    qint64 calendarCount = 0;
    qint64 deletedEventCount = 0;
    // Events kept because a calendar of another account still holds them.
    qint64 preservedSharedEventCount = 0;
    qint64 deletedSyncStateCount = 0;
    qint64 deletedTaskCount = 0;

    bool operator==(const AccountLocalDataRemovalSummary&) const = default;
};

}  // namespace orvu
