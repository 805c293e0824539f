#pragma once

#include <QtCore/QList>
#include <QtCore/QRectF>

#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuUI/Grid/GridElement.h"
#include "OrvuUI/Grid/GridTimedDay.h"
#include "OrvuUI/Grid/GridTimedInputs.h"

namespace orvu {

class GridStyle;

// The elements under everything else in one timed day column, in drawing
// order, each id ending in the column index: the weekend tint (Saturday and
// Sunday, weekday 1 or 7 in the calendar's numbering), the selected-day tint
// (desktop grids of several days, not on today), the hour lines, the
// selected hour, the out-of-office wash and the wash of the time before
// `now`. None is interactive. Pure; any thread.
namespace GridColumnBackground {

// `frame` is the column's frame from GridTimedInputs::columns.
QList<GridElement> elements(const GridTimedDay& day, qsizetype index, bool isToday, const QRectF& frame,
                            const GridTimedInputs& inputs, const GridStyle& style,
                            const GregorianCalendar& calendar);

}  // namespace GridColumnBackground

}  // namespace orvu
