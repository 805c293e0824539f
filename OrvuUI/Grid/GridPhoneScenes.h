#pragma once

#include <QtCore/QList>

#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuUI/Grid/GridMonthRows.h"
#include "OrvuUI/Grid/GridPhoneAllDayInputs.h"
#include "OrvuUI/Grid/GridPhoneMonthDay.h"
#include "OrvuUI/Grid/GridPhoneTaskDay.h"
#include "OrvuUI/Grid/GridScene.h"

namespace orvu {

class GridStyle;

// The phone's rows above its strip of timed columns (all-day events and
// tasks), its agenda list and its stacked month. Pills, agenda rows and
// week rows come from GridRowBuilder and GridPhoneMonthBuilder; these
// arrange them. Meant for a style of the phone idiom. Pure; any thread.
//
//   GridScene row = GridPhoneBuilder::allDay({days, 52, 2}, *style, calendar);
namespace GridPhoneBuilder {

// Per day i: "tint-weekend-i" on a weekend day, "tint-ooo-i" from the middle
// of the first pill down when a shown event is out of office, the first
// `limit` event pills, "more-i" counting the rest, and "rule-i" along the
// cell's right edge. Each cell is as tall as its pills and label with
// 7-point margins and 4 points between lines, at least 42; the row is as
// tall as its tallest cell. Size (columnWidth x days, that height).
GridScene allDay(const AllDayInputs& inputs, const GridStyle& style, const GregorianCalendar& calendar);

// The same for task pills, with the whole cell washed by its out-of-office
// tint; a cell with tasks is at least 36 tall, one without none. A row
// without any task has height 0 and no elements; otherwise the rules
// follow all cells. A `limit` below 0 counts as 0.
GridScene tasks(const QList<TaskDay>& days, double columnWidth, int limit, const GridStyle& style,
                const GregorianCalendar& calendar);

// One agenda row per input, top to bottom, each
// GridRowBuilder::agendaRowHeight tall. Size (width, that x rows).
GridScene agenda(const QList<GridRowBuilder::MonthRowInput>& rows, double width, double timeColumn,
                 const GridStyle& style, const GregorianCalendar& calendar);

// The week rows of GridPhoneMonthBuilder stacked top to bottom, each
// element's id prefixed "r<week>-". Size (width, cellHeight x weeks).
GridScene month(const QList<QList<GridPhoneMonthDay>>& weeks, double width, double cellHeight,
                double markerSize, const GridStyle& style, const GregorianCalendar& calendar);

}  // namespace GridPhoneBuilder

}  // namespace orvu
