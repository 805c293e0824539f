#pragma once

#include <QtCore/QList>
#include <QtCore/QRectF>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <vector>

#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuUI/Grid/GridColumnScene.h"
#include "OrvuUI/Grid/GridElement.h"
#include "OrvuUI/Grid/GridScene.h"
#include "OrvuUI/Grid/GridTimedDay.h"
#include "OrvuUI/Grid/GridTimedInputs.h"

namespace orvu {

class GridStyle;

// Builds the retained scene of a timed grid (the hour-by-hour area of the
// day and week views): one column per day, each its backgrounds, tiles and
// previews; then the hour gutter, a rule per column and, when shown, the
// now line. In grids of more than one day, every element of a column before
// today is faded to the style scheme's past-day opacity of its alpha
// (EventTemporalAppearance::pastDayOpacity: kPastOpacity in the light scheme).
//
// Pure and stateless: everything follows from the arguments, the style and,
// for the gutter and the clock labels of previews, the user's current
// calendar. Columns depend on nothing but their own day and the shared
// inputs, so a host may build them on several threads at once with
// `column` (resolving the own-address set once, with
// OrvuTileStateResolver::ownAddresses) and then `assemble` them.
//
//   GridScene scene = GridTimedBuilder::build(inputs, *style, calendar);
class GridTimedBuilder {
public:
    GridTimedBuilder() = delete;

    static constexpr double kPastOpacity = 0.55;

    // The whole scene, size (width, 24 x hour height). The user's own
    // addresses are resolved once for all columns.
    static GridScene build(const GridTimedInputs& inputs, const GridStyle& style,
                           const GregorianCalendar& calendar);

    // The same scene as `build`, its day columns built by workers of the
    // global thread pool and the calling thread (each takes the next unbuilt
    // column, those with the most events and tasks first, so it finishes
    // however busy the pool is), then assembled in day order. Returns when every column is built.
    static GridScene buildOnPool(const GridTimedInputs& inputs, const GridStyle& style,
                                 const GregorianCalendar& calendar);

    // The scene of columns built with `column`, one per day in day order:
    // their elements, then the gutter, the rules and the now line.
    static GridScene assemble(const GridTimedInputs& inputs, const QList<GridColumnScene>& columns,
                              const GridStyle& style, const GregorianCalendar& calendar);

    // One column, faded when its day is past in a grid of several days. An
    // index outside `inputs.days` gives a column without elements or tiles
    // (its context still names `day`). This overload resolves the own
    // addresses from the inputs' accounts.
    static GridColumnScene column(const GridTimedDay& day, qsizetype index, const GridTimedInputs& inputs,
                                  const GridStyle& style, const GregorianCalendar& calendar);
    // The same with the own-address set the caller resolved once.
    static GridColumnScene column(const GridTimedDay& day, qsizetype index, const GridTimedInputs& inputs,
                                  const QSet<QString>& ownAddresses, const GridStyle& style,
                                  const GregorianCalendar& calendar);

    // The column assembly, without fading: backgrounds, tiles in priority
    // order, then the previews.
    static GridColumnScene columnScene(const GridTimedDay& day, qsizetype index, bool isToday,
                                       const QRectF& frame, const GridTimedInputs& inputs,
                                       const QSet<QString>& ownAddresses, const GridStyle& style,
                                       const GregorianCalendar& calendar);

    // The hour labels, read against the user's current calendar.
    static QList<GridElement> hourGutter(const GridTimedInputs& inputs, const GridStyle& style);
    // The "now" element.
    static QList<GridElement> nowLine(const GridTimedInputs& inputs, const QList<QRectF>& columns,
                                      const GridStyle& style, const GregorianCalendar& calendar);
    // "rule-" + i per column: on desktop one device pixel wide at the
    // column's left edge, on phone half a point inside its right edge.
    static QList<GridElement> columnRules(const GridTimedInputs& inputs, const QList<QRectF>& columns,
                                          const GridStyle& style);

private:
    // `assemble` of the columns' elements, which it moves into the scene.
    static GridScene assembled(const GridTimedInputs& inputs, std::vector<QList<GridElement>>&& columns,
                               const GridStyle& style, const GregorianCalendar& calendar);
};

}  // namespace orvu
