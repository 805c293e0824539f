#pragma once

#include <QtCore/QList>
#include <QtCore/QRectF>

#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuUI/Grid/GridElement.h"

namespace orvu {

class GridStyle;

// The red line across a timed grid at the current minute, with the time in
// a red capsule over the local hour labels. When a shown day is today the
// line is thick across its column, thin elsewhere, with a short upright bar
// at the column's left edge; otherwise one thin line spans the whole width.
// The element "now" (kind nowLine) has the frame (0, 0, width, 24 x hour
// height), so its parts are in scene coordinates. Pure; any thread.
namespace NowLine {

struct Inputs {
    QList<Date> days;       // the shown days, in column order
    QList<QRectF> columns;  // the frame of each day's column, in the same order
    double width = 0;       // the whole grid, gutter included
    double hourHeight = 0;
    Date now;
    int zoneCount = 0;  // extra time zones in the gutter; the pill starts after them
};

// The one "now" element. A day without a column frame is never today's
// column. `calendar` reads the day, hour and minute of `now`.
QList<GridElement> elements(const Inputs& inputs, const GridStyle& style, const GregorianCalendar& calendar);

}  // namespace NowLine

}  // namespace orvu
