#include "OrvuSync/CalendarSyncCheckpointSnapshot.h"

#include "OrvuCore/Store/CalendarSyncCheckpoint.h"

namespace orvu {

CalendarSyncCheckpointSnapshot CalendarSyncCheckpointSnapshot::of(const CalendarSyncCheckpoint& checkpoint,
                                                                  qint64 storedEventCount) {
    return CalendarSyncCheckpointSnapshot{
        checkpoint.calendarID(),           checkpoint.accountEmail(), checkpoint.committedSyncToken(),
        checkpoint.rangeStart(),           checkpoint.rangeEnd(),     checkpoint.fullHistoryLoadedAt(),
        checkpoint.lastSuccessfulSyncAt(), storedEventCount,
    };
}

bool CalendarSyncCheckpointSnapshot::hasCommittedWindow() const {
    return committedSyncToken && rangeStart && rangeEnd;
}

std::optional<QString> CalendarSyncCheckpointSnapshot::resumableSyncToken() const {
    if (!hasCommittedWindow()) return std::nullopt;
    return committedSyncToken;
}

bool CalendarSyncCheckpointSnapshot::hasUnseededToken() const {
    return committedSyncToken && !hasCommittedWindow();
}

bool CalendarSyncCheckpointSnapshot::hasRecentFullHistory(Date now) const {
    return fullHistoryLoadedAt && now.secondsSince(*fullHistoryLoadedAt) < kFullHistoryFreshnessSeconds;
}

bool CalendarSyncCheckpointSnapshot::covers(Date date) const {
    if (!rangeStart || !rangeEnd) return false;
    return *rangeStart <= date && date <= *rangeEnd;
}

}  // namespace orvu
