#pragma once

#include <QtCore/QtGlobal>

namespace orvu {

// What a removal of the local event cache took away: the stored events and
// the older per-calendar sync records.
struct LocalEventCacheRemovalSummary {
    qint64 eventCount = 0;
    qint64 legacySyncStateCount = 0;
    bool operator==(const LocalEventCacheRemovalSummary&) const = default;
};

}  // namespace orvu
