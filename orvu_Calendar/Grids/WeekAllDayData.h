#pragma once

#include <QtCore/QSet>
#include <QtCore/QString>

#include "OrvuUI/Grid/GridAllDayInputs.h"

namespace orvu {

// What the host of the all-day row hands it on every update: the builder's
// inputs (their width is the view's own and is replaced by it) and the
// events whose pills may be moved to another day. A plain value.
struct WeekAllDayData {
    GridAllDayInputs inputs;
    QSet<QString> editableEventIDs;

    bool operator==(const WeekAllDayData&) const = default;
};

}  // namespace orvu
