#include "OrvuSync/CalendarSyncCheckpointStore.h"

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/CalendarSyncCheckpoint.h"
#include "OrvuCore/Store/SyncRangeStore.h"
#include "OrvuCore/Store/SyncTokenStore.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuPersistence/Predicate.h"
#include "OrvuSync/RollingBack.h"

namespace orvu {

namespace {

using P = Predicate;

void clearCursor(CalendarSyncCheckpoint& checkpoint) {
    checkpoint.setCommittedSyncToken(std::nullopt);
    checkpoint.setRangeStart(std::nullopt);
    checkpoint.setRangeEnd(std::nullopt);
    checkpoint.setFullHistoryLoadedAt(std::nullopt);
    checkpoint.setLastSuccessfulSyncAt(std::nullopt);
    checkpoint.setGeneration(checkpoint.generation() + 1);
}

void resetSelected(ModelContext& context, const Predicate& selection) {
    rollingBackOnFailure(context, [&] {
        for (const auto& checkpoint : context.fetch<CalendarSyncCheckpoint>(FetchDescriptor{selection}))
            clearCursor(*checkpoint);
        if (context.hasChanges()) context.save();
    });
}

}  // namespace

std::shared_ptr<CalendarSyncCheckpoint> CalendarSyncCheckpointStore::checkpoint(
    ModelContext& context, const QString& calendarID, const QString& accountEmail,
    const UserDefaults& legacyDefaults) {
    const QString id = CalendarSyncCheckpoint::makeID(calendarID, accountEmail);
    auto found = context.fetch<CalendarSyncCheckpoint>(FetchDescriptor{P::field("id") == id});
    if (!found.empty()) return found.front();

    const auto range = SyncRangeStore::range(calendarID, accountEmail, legacyDefaults);
    auto created = std::make_shared<CalendarSyncCheckpoint>(
        calendarID, accountEmail, SyncTokenStore::token(calendarID, accountEmail, legacyDefaults),
        range ? std::optional<Date>(range->first) : std::nullopt,
        range ? std::optional<Date>(range->second) : std::nullopt,
        SyncRangeStore::fullHistoryLoadedAt(calendarID, accountEmail, legacyDefaults), std::nullopt, 0);
    context.insert(created);
    return created;
}

CalendarSyncCheckpointSnapshot CalendarSyncCheckpointStore::snapshot(ModelContext& context,
                                                                     const QString& calendarID,
                                                                     const QString& accountEmail,
                                                                     const UserDefaults& legacyDefaults) {
    return rollingBackOnFailure(context, [&] {
        auto record = checkpoint(context, calendarID, accountEmail, legacyDefaults);
        if (context.hasChanges()) context.save();
        const qint64 stored = context.fetchCount<Event>(P::field("calendarID") == calendarID);
        return CalendarSyncCheckpointSnapshot::of(*record, stored);
    });
}

void CalendarSyncCheckpointStore::reset(ModelContext& context, const QString& calendarID,
                                        const QString& accountEmail, const UserDefaults& legacyDefaults) {
    rollingBackOnFailure(context, [&] {
        clearCursor(*checkpoint(context, calendarID, accountEmail, legacyDefaults));
        if (context.hasChanges()) context.save();
    });
}

void CalendarSyncCheckpointStore::resetAllOfCalendar(ModelContext& context, const QString& calendarID) {
    resetSelected(context, P::field("calendarID") == calendarID);
}

void CalendarSyncCheckpointStore::resetAllOfAccount(ModelContext& context, const QString& accountEmail) {
    resetSelected(context, P::field("accountEmail") == accountEmail);
}

}  // namespace orvu
