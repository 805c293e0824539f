#pragma once

#include <QtCore/QList>

#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuUI/Grid/GridLocationDay.h"
#include "OrvuUI/Grid/GridScene.h"

namespace orvu {

class GridStyle;

// The working-location row of the week grid: where the user works on each
// day. A day whose location starts there shows a chip (optional symbol and
// the title, cut to the column) followed by a thin line in the location's
// colour to the end of the column; a day that continues the previous day's
// location shows the line alone across the column, so that a run of equal
// days reads as one bar. Weekend columns are tinted, a hairline rule starts
// every day column and a 1-point rule closes the row. Pure: days are read
// in the calendar given. Any thread.
//
//   GridScene row = GridLocationBuilder::build(days, width, gutterWidth, *style, calendar);
namespace GridLocationBuilder {

inline constexpr double kLineOpacity = 0.65;
inline constexpr double kElementOpacity = 0.92;

// Elements: "location-label"; per day i its "tint-i" and its location
// element (each when present); "rule-j" per day column; "bottom-rule".
// Size (width, the metrics' locationRowHeight).
GridScene build(const QList<GridLocationDay>& days, double width, double timeColumnWidth,
                const GridStyle& style, const GregorianCalendar& calendar);

}  // namespace GridLocationBuilder

}  // namespace orvu
