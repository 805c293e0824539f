#pragma once

#include <QtCore/QList>

#include "OrvuUI/Grid/GridLocationDay.h"

namespace orvu {

// What the host of the working-location row hands it on every update: one
// location day per column, the width of the time gutter at the left,
// whether the row is collapsed (day tints and column rules only), and
// whether a day without a location may offer to add one. A plain value.
struct WeekLocationData {
    QList<GridLocationDay> inputs;
    double timeColumnWidth = 0;
    bool isCollapsed = false;
    bool canAdd = false;

    bool operator==(const WeekLocationData&) const = default;
};

}  // namespace orvu
