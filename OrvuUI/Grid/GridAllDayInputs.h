#pragma once

#include <QtCore/QList>
#include <QtCore/QRectF>

#include "OrvuUI/Grid/GridAllDayDay.h"

namespace orvu {

// The whole all-day row: its day columns left to right, its full width and
// the width of the time column at its left. Equality is memberwise.
struct GridAllDayInputs {
    QList<GridAllDayDay> days;
    double width = 0;
    double timeColumnWidth = 0;

    // (width - timeColumnWidth) / the number of days; 0 without days and
    // when that is negative or not a number.
    double columnWidth() const;
    // One rectangle per day: x = timeColumnWidth + i x columnWidth, y 0,
    // columnWidth wide and 0 high (only the horizontal extent counts).
    QList<QRectF> columns() const;

    bool operator==(const GridAllDayInputs&) const = default;
};

}  // namespace orvu
