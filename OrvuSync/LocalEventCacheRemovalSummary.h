#pragma once

#include <QtCore/QtGlobal>

namespace orvu {

// What throwing away the local event cache did, built by the sync actor and
// fixed at creation. Compared field by field.
struct LocalEventCacheRemovalSummary {
    // Stored events before the removal minus those after it.
    qint64 eventCount = 0;
    // Older per-calendar sync-state records that existed and were deleted.
    qint64 legacySyncStateCount = 0;

    bool operator==(const LocalEventCacheRemovalSummary&) const = default;
};

}  // namespace orvu
