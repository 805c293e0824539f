#pragma once

#include <QtCore/QRectF>
#include <QtCore/QString>

#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuUI/Grid/GridElement.h"
#include "OrvuUI/Grid/GridFont.h"
#include "OrvuUI/Grid/GridMonthRowInput.h"
#include "OrvuUI/Grid/GridRowBuilder.h"

namespace orvu {

class GridStyle;
class TextMeasurer;

// One-line event rows of a month cell and two-line rows of an agenda, each
// one element of kind `monthRow` in exactly the caller's frame (not
// snapped). Both take the state from the user's reply (never selected,
// never free by the event's own flag; a read-only accepted event is free),
// a plain palette of the brand colour, and the past opacity in today's cell
// for an event that is over. Symbols the style cannot provide are left out
// and take no room. Pure; any thread.
namespace GridRowBuilder {

using MonthRowInput = GridMonthRowInput;

// All-day events as a capsule pill with glyph, title and a badge right
// behind the title; timed events as an accent bar, glyph or task check,
// title, badge and the month-cell clock time at the right end (or its
// column kept free).
// `calendar` decides day boundaries (the clock time shown, today's cell);
// the clock time is written in the hour and minute of the system's current
// calendar, or of `clockCalendar` when a caller building many rows passes
// that calendar once.
GridElement monthRow(const MonthRowInput& input, const QRectF& frame, const GridStyle& style,
                     const GregorianCalendar& calendar);
GridElement monthRow(const MonthRowInput& input, const QRectF& frame, const GridStyle& style,
                     const GregorianCalendar& calendar, const GregorianCalendar& clockCalendar);

// The width a single-line title takes when drawn within `within`: its
// whole width when it fits, else the width of its truncated line; rounded
// up to the next half point. 0 for an empty title.
double shownTitleWidth(const TextMeasurer& measurer, const QString& title, const GridFont& font,
                       double within);

// The height agenda rows are laid out with: room for two title lines and
// 20 points, at least 56.
double agendaRowHeight(const GridStyle& style);

// The time column (start over end, or "All day") from x 16, the accent bar,
// badge, leading symbol, a title of up to two lines and a faint separator
// along the bottom. Clock times as in monthRow.
GridElement agendaRow(const MonthRowInput& input, const QRectF& frame, double timeColumn,
                      const GridStyle& style, const GregorianCalendar& calendar);
GridElement agendaRow(const MonthRowInput& input, const QRectF& frame, double timeColumn,
                      const GridStyle& style, const GregorianCalendar& calendar,
                      const GregorianCalendar& clockCalendar);

}  // namespace GridRowBuilder

}  // namespace orvu
