#pragma once

#include <optional>

#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuUI/Grid/GridMetrics.h"
#include "OrvuUI/Grid/GridMonthWeekInputs.h"
#include "OrvuUI/Grid/GridScene.h"

namespace orvu {

class GridStyle;

// The scene of one month week row and the item-row arithmetic of its
// cells. Each cell i, in order: "cell-<i>-bg" (the canvas or selection fill
// and a drop-target outline), "cell-<i>-number" (the day number with
// today's marker, the week number and the working-location symbol), the
// event rows, the task pills, the new-event pill and "cell-<i>-more" (what
// the row budget leaves out), and "cell-<i>-border" painted last. A day
// with tasks always shows one task row; the new-event pill takes a row of
// its own. Past days dim their contents to 0.55, never their background or
// the new-event pill. Pure; any thread.
//
//   GridScene week = GridMonthBuilder::build(inputs, *style, calendar);
namespace GridMonthBuilder {

inline constexpr double kPastOpacity = 0.55;

// How many item rows fit a cell of that height: at least 1. A height that
// gives no finite number of rows gives 1.
int maxVisibleEvents(double rowHeight, const GridMetrics& metrics);
// The top of item row `index` relative to the cell's top.
double rowOriginY(int index, const GridMetrics& metrics);
// The item row under `y` (relative to the cell's top) among `count` rows;
// the spacing below a row counts to it. None above the first row, below the
// last, for a count of 0 or less, or for a y that is not finite.
std::optional<int> rowIndex(double y, int count, const GridMetrics& metrics);

// The week row's scene, of size (width, rowHeight).
GridScene build(const GridMonthWeekInputs& inputs, const GridStyle& style, const GregorianCalendar& calendar);

}  // namespace GridMonthBuilder

}  // namespace orvu
