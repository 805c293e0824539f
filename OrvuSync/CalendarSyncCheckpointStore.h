#pragma once

#include <QtCore/QString>
#include <memory>

#include "OrvuSync/CalendarSyncCheckpointSnapshot.h"

namespace orvu {

class CalendarSyncCheckpoint;
class ModelContext;
class UserDefaults;

// The store-side operations on calendar sync checkpoints: find or create one
// (seeded once from the older preference-kept token, range and full-history
// date), hand out a plain snapshot of it, and reset one or many.
//
// Every operation works in the context it is given, on that context's thread
// (the sync actor's worker); only checkpoint() hands out a record, and that
// record stays in that context. Calendar ids and accounts reach the store only
// as bound predicate values. The legacy preferences are only read.
//
// Failure: a fetch or save error is thrown unchanged, and an operation that
// saves rolls the context back first, so nothing it did (nor anything else
// unsaved in the context) is written later by accident.
//
// Generation: a new checkpoint starts at 0; every reset adds exactly one.
class CalendarSyncCheckpointStore {
public:
    CalendarSyncCheckpointStore() = delete;

    // The checkpoint of the calendar under the account; when there is none, a
    // new one seeded from the legacy preferences (token, both range ends or
    // neither, full-history date; no success date) is inserted and not saved.
    static std::shared_ptr<CalendarSyncCheckpoint> checkpoint(ModelContext& context,
                                                              const QString& calendarID,
                                                              const QString& accountEmail,
                                                              const UserDefaults& legacyDefaults);

    // A copy of the checkpoint (created and saved when missing) with the
    // number of stored events of the calendar id under any account, counted
    // without loading them.
    static CalendarSyncCheckpointSnapshot snapshot(ModelContext& context, const QString& calendarID,
                                                   const QString& accountEmail,
                                                   const UserDefaults& legacyDefaults);

    // Clears token, range, full-history and success dates and adds one to the
    // generation; a missing checkpoint is created first, so one is left behind.
    static void reset(ModelContext& context, const QString& calendarID, const QString& accountEmail,
                      const UserDefaults& legacyDefaults);

    // The same reset on every existing checkpoint of the calendar id (every
    // account) or of the account (every calendar); none is created, and
    // nothing is saved when none matches.
    static void resetAllOfCalendar(ModelContext& context, const QString& calendarID);
    static void resetAllOfAccount(ModelContext& context, const QString& accountEmail);
};

}  // namespace orvu
