#include "OrvuSync/LocalEventCacheRemoval.h"

#include <QtCore/QSet>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Focus/FocusLink.h"
#include "OrvuCore/Store/CalendarSyncCheckpoint.h"
#include "OrvuCore/Store/CalendarSyncState.h"
#include "OrvuCore/Store/PendingSyncMutation.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuPersistence/Predicate.h"
#include "OrvuSync/PendingTaskChanges.h"
#include "OrvuSync/RollingBack.h"

namespace orvu {

namespace {

using P = Predicate;

LocalEventCacheRemovalSummary remove(ModelContext& context,
                                     LocalEventCacheRemoval::PendingChanges pendingChanges,
                                     const QStringList& keptEventIDs) {
    using PendingChanges = LocalEventCacheRemoval::PendingChanges;
    const bool keepPending = pendingChanges == PendingChanges::keep;

    QList<Value> kept;
    if (keepPending) {
        QSet<QString> seen;
        for (const QString& id : keptEventIDs)
            if (!seen.contains(id)) {
                seen.insert(id);
                kept.append(id);
            }
    }

    const qint64 eventsBefore = context.fetchCount<Event>();
    if (!kept.isEmpty()) {
        context.removeAll<Event>(!P::field("id").in(kept));
        context.removeAll<FocusLink>(!P::field("eventID").in(kept));
    } else {
        context.removeAll<Event>();
        context.removeAll<FocusLink>();
    }
    const qint64 syncStates = context.fetchCount<CalendarSyncState>();
    context.removeAll<CalendarSyncState>();
    context.removeAll<CalendarSyncCheckpoint>();
    // Task writes are no part of the event cache: they stay queued.
    if (!keepPending) context.removeAll<PendingSyncMutation>(!PendingTaskChanges::isTaskRow());
    if (context.hasChanges()) context.save();

    if (!kept.isEmpty()) {
        for (const auto& event : context.fetch<Event>({P::field("id").in(kept)}))
            if (event->syncState() != SyncState::pending) event->setSyncState(SyncState::pending);
        if (context.hasChanges()) context.save();
    }

    return {eventsBefore - context.fetchCount<Event>(), syncStates};
}

}  // namespace

LocalEventCacheRemovalSummary LocalEventCacheRemoval::removeLocalEventCache(ModelContext& context,
                                                                            PendingChanges pendingChanges,
                                                                            const QStringList& keptEventIDs) {
    context.setAutosaveEnabled(false);
    return rollingBackOnFailure(context, [&] { return remove(context, pendingChanges, keptEventIDs); });
}

}  // namespace orvu
