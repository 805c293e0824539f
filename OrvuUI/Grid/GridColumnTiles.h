#pragma once

#include <QtCore/QList>
#include <QtCore/QRectF>
#include <QtCore/QString>
#include <map>
#include <optional>

#include "OrvuCore/EventHelpers/TimedEventLayoutItem.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuUI/Grid/EventTileBuilder.h"
#include "OrvuUI/Grid/GridElement.h"
#include "OrvuUI/Grid/GridTimedDay.h"
#include "OrvuUI/Grid/GridTimedInputs.h"

namespace orvu {

class GridStyle;

// The tiles of one timed day column: the day laid out (events capped to the
// metrics' visible column limit, the focused event kept), one tile per
// visible event and per task block, painted in priority order: the rest by
// layout order, then the selected tile, then the moving one. Ended events of
// today are dimmed; task blocks are never dimmed nor marked stacked. While
// the column holds an event or a task, a strip of GridMetrics::createGutter
// at its right edge stays free for starting a new event. Pure; any thread.
namespace GridColumnTiles {

inline constexpr double kMovingPriority = 999;
inline constexpr double kSelectedPriority = 500;
inline constexpr double kEndedOpacity = 0.55;

struct Result {
    QList<GridElement> elements;  // in drawing order
    // The tile input of every timed event by presentation id; a later event
    // with the same id replaces an earlier one.
    std::map<QString, GridTileInput> tiles;
    // The width, from the column's left edge, in which tiles are laid out.
    double tileAreaWidth = 1;
    // Where the layout placed the day's ghost, when it did.
    std::optional<TimedEventLayoutItem<QString>> ghostLayout;
};

// `context` is the column's (its own-address set also decides the layout);
// `frame` is the column's frame from GridTimedInputs::columns.
Result build(const GridTimedDay& day, const QRectF& frame, const GridTimedInputs& inputs,
             const GridTimedContext& context, const GridStyle& style, const GregorianCalendar& calendar);

}  // namespace GridColumnTiles

}  // namespace orvu
