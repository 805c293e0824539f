#pragma once

#include <QtCore/QList>

#include "OrvuUI/Grid/GridMonthDay.h"

namespace orvu {

// One week row of the month grid: its cells left to right, its size (every
// cell is `rowHeight` high) and how many item rows (events, tasks and the
// new-event pill together) a cell may use before its "+N more" label.
// Equality is memberwise.
struct GridMonthWeekInputs {
    QList<GridMonthDay> days;
    double width = 0;
    double rowHeight = 0;
    int maxVisibleEvents = 0;

    // `width` shared by the days; 0 without days.
    double cellWidth() const { return days.isEmpty() ? 0.0 : width / static_cast<double>(days.size()); }

    bool operator==(const GridMonthWeekInputs&) const = default;
};

}  // namespace orvu
