#pragma once

#include <QtCore/QList>
#include <QtCore/QRectF>
#include <QtCore/QString>
#include <optional>

#include "OrvuCore/EventHelpers/TimedEventLayoutItem.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuUI/Grid/EventTileBuilder.h"
#include "OrvuUI/Grid/GridElement.h"
#include "OrvuUI/Grid/GridTimedDay.h"
#include "OrvuUI/Grid/GridTimedInputs.h"

namespace orvu {

class GridStyle;

// The elements of one timed day column that preview what is not saved yet,
// drawn over its tiles in this order: the proposed focus blocks
// ("focus-draft-" + column + "-" + position), the range
// of a drag drawing a new event ("drag-create"), the one-hour slot offered
// for a new event, the outline of the event being drawn ("draft-ghost") and
// the block being placed. The drag, the slot and the block belong to the
// column whose `day` is the very same instant.
//
// A drawn range is at least a quarter hour and 2 points tall and stops at
// the end of the day; from 24 points up it shows its clock times (read in
// the user's current calendar, in the style's time mode). The context is
// the column's: its day, hour height and calendar place the ranges and the
// block. Pure; any thread.
namespace GridDraftBuilder {

// `tileAreaWidth` and `ghostLayout` come from GridColumnTiles::build.
QList<GridElement> elements(const GridTimedDay& day, qsizetype index, const QRectF& frame,
                            const GridTimedInputs& inputs, const GridTimedContext& context,
                            double tileAreaWidth,
                            const std::optional<TimedEventLayoutItem<QString>>& ghostLayout,
                            const GridStyle& style, const GregorianCalendar& calendar);

}  // namespace GridDraftBuilder

}  // namespace orvu
