#pragma once

#include <QtCore/QSet>
#include <QtCore/QString>
#include <optional>

#include "OrvuUI/Grid/GridTimedInputs.h"

namespace orvu {

// What the host of a timed grid hands it on every update: the builder's
// inputs (their width is the view's own and is replaced by it), the events
// that may be moved or resized, the identifiers that flash once, whether the
// grid is choosing focus time, and an event the grid should bring into
// view. A plain value.
struct WeekTimedGridData {
    GridTimedInputs inputs;
    QSet<QString> editableEventIDs;
    QSet<QString> flashingIDs;
    bool isFocusSelectionMode = false;
    std::optional<QString> pendingFocusEventID;

    bool operator==(const WeekTimedGridData&) const = default;
};

}  // namespace orvu
