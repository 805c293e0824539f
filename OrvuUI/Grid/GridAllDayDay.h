#pragma once

#include <QtCore/QList>
#include <QtGui/QColor>
#include <optional>

#include "OrvuFoundation/Time/Date.h"
#include "OrvuUI/Grid/GridPillInput.h"
#include "OrvuUI/Grid/GridTaskPillInput.h"

namespace orvu {

// One day column of the all-day row: the day's all-day events in display
// order, its task pills, and the colour of the all-day event the user is
// drawing on it, if any. Equality is memberwise. A plain value: any thread.
struct GridAllDayDay {
    Date day;
    QList<GridPillInput> events;
    QList<GridTaskPillInput> tasks;
    std::optional<QColor> ghostColor;

    bool operator==(const GridAllDayDay&) const = default;
};

}  // namespace orvu
