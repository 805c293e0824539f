#pragma once

#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuUI/Grid/GridAllDayInputs.h"
#include "OrvuUI/Grid/GridMetrics.h"
#include "OrvuUI/Grid/GridScene.h"

namespace orvu {

class GridStyle;

// The all-day row above the timed columns of the day and week grids. Every
// day column stacks on its own: out-of-office events first, then the others
// (each kind in the caller's order), at most the metrics' visible limit of
// them, a "+n more" label for the hidden ones, every task pill and the draft
// pill of an event being drawn. Weekend columns and columns showing an
// out-of-office event are tinted; a hairline rule starts every day column.
// Pure: days are read in the calendar given, pills as GridRowBuilder builds
// them. Any thread.
//
//   const double height = GridAllDayBuilder::rowHeight(inputs, style->metrics());
//   GridScene row = GridAllDayBuilder::build(inputs, *style, calendar);
namespace GridAllDayBuilder {

// Tints leave this many points at the top of a column untinted.
inline constexpr double kOutOfOfficeTintTop = 22;
inline constexpr double kOutOfOfficeTintLightOpacity = 0.12;
inline constexpr double kOutOfOfficeTintDarkOpacity = 0.2;

// Room for the fullest day by rows of `allDayPillHeight` (visible events,
// tasks and a draft pill; at least one row), plus `allDayOverflowHeight` when
// any day hides events, plus 8; at least `allDayMinHeight`.
double rowHeight(const GridAllDayInputs& inputs, const GridMetrics& metrics);

// Elements: "all-day-label"; per day i its "tint-weekend-i", "tint-ooo-i",
// event pills, "more-i", task pills and draft pill (each when present);
// then "rule-j" for every day column. Size (width, rowHeight).
GridScene build(const GridAllDayInputs& inputs, const GridStyle& style, const GregorianCalendar& calendar);

}  // namespace GridAllDayBuilder

}  // namespace orvu
