#pragma once

#include <QtCore/QList>
#include <QtGui/QColor>
#include <optional>

#include "OrvuFoundation/Time/Date.h"
#include "OrvuUI/Grid/GridInputs.h"

namespace orvu {

// One day column of a timed grid: what the host chose to show on that day.
// `day` is an instant inside the column's day; the builders compare it by
// calendar day with the current time, the selected date and the selected
// hour, and by exact equality with the new-event slot, the drag being drawn
// and the block being placed, which must therefore carry this very value.
// A plain value: any thread.
struct GridTimedDay {
    // A half-open span of time, [lowerBound, upperBound).
    struct Range {
        Date lowerBound;
        Date upperBound;
        bool operator==(const Range&) const = default;
    };

    Date day;
    QList<GridEventInput> events;
    QList<GridTaskInput> tasks;
    // Washes the whole column when present.
    std::optional<QColor> outOfOfficeTint;
    std::optional<GridGhostInput> ghost;
    // Proposed focus blocks, previewed over the tiles.
    QList<Range> focusDrafts;

    bool operator==(const GridTimedDay&) const = default;
};

}  // namespace orvu
