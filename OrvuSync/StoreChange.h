#pragma once

#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QtGlobal>
#include <optional>

#include "OrvuFoundation/Time/GregorianCalendar.h"

namespace orvu {

// One announced change of a store, numbered with the store-wide revision
// after it (1 for a store's first change). Equal only when all four fields
// are equal; an absent interval differs from any present one.
struct StoreChange {
    enum class Reason {
        localMutation,  // a save of locally made changes
        sync,           // changes applied by a sync
        historySync,    // changes applied by a history sync
    };

    qint64 revision = 0;
    Reason reason = Reason::localMutation;
    QSet<QString> affectedCalendarSourceKeys;
    std::optional<GregorianCalendar::DateInterval> affectedInterval;

    bool operator==(const StoreChange&) const = default;
};

}  // namespace orvu
