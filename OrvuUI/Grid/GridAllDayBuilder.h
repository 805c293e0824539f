#pragma once

#include <QtCore/QList>
#include <QtCore/QRectF>
#include <QtGui/QColor>
#include <optional>

#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuUI/Grid/GridMetrics.h"
#include "OrvuUI/Grid/GridPillInput.h"
#include "OrvuUI/Grid/GridScene.h"
#include "OrvuUI/Grid/GridTaskPillInput.h"

namespace orvu {

class GridStyle;

// One day column of the all-day row: the day's all-day events in display
// order, its task pills, and the colour of the all-day event the user is
// drawing on it, if any. Equality is memberwise. A plain value: any thread.
struct GridAllDayDay {
    Date day;
    QList<GridPillInput> events;
    QList<GridTaskPillInput> tasks;
    std::optional<QColor> ghostColor;

    bool operator==(const GridAllDayDay&) const = default;
};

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
