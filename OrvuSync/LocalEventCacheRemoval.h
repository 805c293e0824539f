#pragma once

#include <QtCore/QStringList>

#include "OrvuSync/LocalEventCacheRemovalSummary.h"

namespace orvu {

class ModelContext;

// Throws the locally cached Google events away so that the next sync fetches
// every calendar again, without touching the calendars and their local
// settings, tasks, rooms or focus sessions.
//
// Removes every stored event and focus link, every older per-calendar sync
// state and every checkpoint. With `PendingChanges::keep` the pending changes
// stay, and so do the events named in `keptEventIDs` (normally those the
// pending changes refer to) with their focus links; the kept events are
// marked pending. With `PendingChanges::discard` the pending changes go too
// and `keptEventIDs` is ignored.
//
// Works in the context it is given, on that context's thread (the sync actor's
// worker). The removal is saved first, then the pending marks in a second
// save. Ids reach the store only as bound predicate values. A fetch or save
// error is thrown unchanged after the context is rolled back; what the first
// save wrote stays written, and nothing unsaved is written by a later save.
class LocalEventCacheRemoval {
public:
    LocalEventCacheRemoval() = delete;

    enum class PendingChanges { discard, keep };

    static LocalEventCacheRemovalSummary removeLocalEventCache(ModelContext& context,
                                                               PendingChanges pendingChanges,
                                                               const QStringList& keptEventIDs);
};

}  // namespace orvu
