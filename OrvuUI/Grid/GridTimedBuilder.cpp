/*
 * Turns the timed grid's inputs into a flat scene of elements. Each day becomes a column holding
 * its background, tiles and drafts, and the assembly step joins the columns in order and adds the
 * hour gutter, the column rules and, if wanted, the now line. Columns can be built in sequence, on
 * a pool, or ahead of time by the caller, and all three ways end in the same assembly. Building
 * one column does not depend on another, which is what allows the parallel path.
 */
#include "OrvuUI/Grid/GridTimedBuilder.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "OrvuFoundation/Async/PoolJobs.h"
#include "OrvuUI/Grid/GridColumnBackground.h"
#include "OrvuUI/Grid/GridColumnTiles.h"
#include "OrvuUI/Grid/GridDraftBuilder.h"
#include "OrvuUI/Grid/GridStyle.h"
#include "OrvuUI/Grid/HourGutter.h"
#include "OrvuUI/Grid/NowLine.h"
#include "OrvuUI/Tiles/EventTemporalAppearance.h"
#include "OrvuUI/Tiles/OrvuTileStateResolver.h"

namespace orvu {

namespace {

constexpr double kPhoneRuleWidth = 0.5;
constexpr double kPhoneRuleOpacity = 0.08;

// Both sides are reduced to the start of their day, so today is not past at any hour. With now at
// Tuesday 09:00, Monday is past and Tuesday is not.
bool isPast(const GridTimedDay& day, const GridTimedInputs& inputs, const GregorianCalendar& calendar) {
    return calendar.startOfDay(day.day) < calendar.startOfDay(inputs.now);
}

// The opacity multiplies what an element already has, so differences within the column survive: at
// an opacity of 0.6, an alpha of 0.5 becomes 0.3. Only the elements change, not the column's tile
// inputs.
void fade(GridColumnScene& column, const GridStyle& style) {
    const double opacity = EventTemporalAppearance::pastDayOpacity(style.inputs().theme.scheme);
    for (GridElement& element : column.elements) element.alpha *= opacity;
}

}  // namespace

GridColumnScene GridTimedBuilder::columnScene(const GridTimedDay& day, qsizetype index, bool isToday,
                                              const QRectF& frame, const GridTimedInputs& inputs,
                                              const QSet<QString>& ownAddresses, const GridStyle& style,
                                              const GregorianCalendar& calendar) {
    // The column starts with its background elements, no tiles yet, and the one context that the
    // tile and draft steps below both use.
    GridColumnScene column{
        GridColumnBackground::elements(day, index, isToday, frame, inputs, style, calendar),
        {},
        GridTimedContext(day.day, inputs.hourHeight, inputs.accountEmails, ownAddresses, inputs.now,
                         calendar)};
    GridColumnTiles::Result tiles =
        GridColumnTiles::build(day, frame, inputs, column.context, style, calendar);
    // Only the elements and tiles are moved out of the result; its area width and ghost layout are
    // still needed for the drafts.
    column.elements.append(std::move(tiles.elements));
    column.tiles = std::move(tiles.tiles);
    // Drafts come after the tiles because they take the tile area width and ghost layout from that
    // step. They also end up behind the tiles in the element list.
    column.elements.append(GridDraftBuilder::elements(
        day, index, frame, inputs, column.context, tiles.tileAreaWidth, tiles.ghostLayout, style, calendar));
    return column;
}

// Works out the user's own addresses for this one column. Callers with several columns derive the
// set once and use the other overload.
GridColumnScene GridTimedBuilder::column(const GridTimedDay& day, qsizetype index,
                                         const GridTimedInputs& inputs, const GridStyle& style,
                                         const GregorianCalendar& calendar) {
    return column(day, index, inputs, OrvuTileStateResolver::ownAddresses(inputs.accountEmails), style,
                  calendar);
}

GridColumnScene GridTimedBuilder::column(const GridTimedDay& day, qsizetype index,
                                         const GridTimedInputs& inputs, const QSet<QString>& ownAddresses,
                                         const GridStyle& style, const GregorianCalendar& calendar) {
    // An index outside the days gives a column with no elements or tiles but a usable context. The
    // test must come before the frame lookup, since QList::at requires a valid index.
    if (index < 0 || index >= inputs.days.size())
        return GridColumnScene{{},
                               {},
                               GridTimedContext(day.day, inputs.hourHeight, inputs.accountEmails,
                                                ownAddresses, inputs.now, calendar)};
    const QRectF frame = inputs.columns().at(index);
    GridColumnScene result = columnScene(day, index, calendar.isDateInSameDay(day.day, inputs.now), frame,
                                         inputs, ownAddresses, style, calendar);
    // Fading waits until the column is complete so that background, tiles and drafts dim alike. A
    // single day is left at full strength even when it is past; in a week seen on Wednesday,
    // Monday and Tuesday fade.
    if (inputs.days.size() > 1 && isPast(day, inputs, calendar)) fade(result, style);
    return result;
}

// Builds the columns one after another on the calling thread, keeping just their elements.
GridScene GridTimedBuilder::build(const GridTimedInputs& inputs, const GridStyle& style,
                                  const GregorianCalendar& calendar) {
    const QSet<QString> ownAddresses = OrvuTileStateResolver::ownAddresses(inputs.accountEmails);
    std::vector<QList<GridElement>> columns(static_cast<std::size_t>(inputs.days.size()));
    for (qsizetype i = 0; i < inputs.days.size(); ++i)
        columns[static_cast<std::size_t>(i)] =
            std::move(column(inputs.days[i], i, inputs, ownAddresses, style, calendar).elements);
    return assembled(inputs, std::move(columns), style, calendar);
}

// Spreads the columns over pool workers and assembles them afterwards on the calling thread. The
// workers share the inputs, addresses, style and calendar by reference, so none of these may
// change during the call.
GridScene GridTimedBuilder::buildOnPool(const GridTimedInputs& inputs, const GridStyle& style,
                                        const GregorianCalendar& calendar) {
    // One column leaves the workers nothing to share.
    if (inputs.days.size() < 2) return build(inputs, style, calendar);
    const QSet<QString> own = OrvuTileStateResolver::ownAddresses(inputs.accountEmails);
    // Each worker keeps its column's elements only: the rest (the tiles'
    // inputs) goes on the worker.
    std::vector<QList<GridElement>> columns(static_cast<std::size_t>(inputs.days.size()));
    // A column's work grows with what it shows.
    std::vector<double> costs;
    // A day with 12 events and 3 tasks costs 15. Costs are added in day order, so a job's number
    // is also its day's index.
    for (const GridTimedDay& day : inputs.days)
        costs.push_back(static_cast<double>(day.events.size() + day.tasks.size()));
    PoolJobs::runLargestFirst(costs, [&](std::size_t i) {
        const auto index = static_cast<qsizetype>(i);
        // Each job writes only its own slot in a vector that already has its full size, so the
        // slots need no lock and the order of finishing does not matter. The move into the
        // assembly below relies on the jobs having ended when the pool call returns.
        columns[i] = std::move(column(inputs.days[index], index, inputs, own, style, calendar).elements);
    });
    return assembled(inputs, std::move(columns), style, calendar);
}

// Makes a scene from columns built earlier, without building them again. The columns should come
// from the same inputs, because the gutter, rules and now line are placed from `inputs`. Their
// elements are copied, so the caller can keep the columns for another scene.
GridScene GridTimedBuilder::assemble(const GridTimedInputs& inputs, const QList<GridColumnScene>& columns,
                                     const GridStyle& style, const GregorianCalendar& calendar) {
    std::vector<QList<GridElement>> elements;
    elements.reserve(static_cast<std::size_t>(columns.size()));
    for (const GridColumnScene& column : columns) elements.push_back(column.elements);
    return assembled(inputs, std::move(elements), style, calendar);
}

// The common last step of the build paths. The gutter, rules and now line are added here, after
// any fading, so past days do not dim them.
GridScene GridTimedBuilder::assembled(const GridTimedInputs& inputs,
                                      std::vector<QList<GridElement>>&& columns, const GridStyle& style,
                                      const GregorianCalendar& calendar) {
    // The frames are computed once and shared by the rules and the now line, which keeps the two
    // aligned.
    const QList<QRectF> frames = inputs.columns();
    GridScene scene;
    scene.size = QSizeF(inputs.width, inputs.height());
    // The total is counted first so that the list grows once for the columns' elements.
    qsizetype count = 0;
    for (const QList<GridElement>& column : columns) count += column.size();
    scene.elements.reserve(count);
    for (QList<GridElement>& column : columns) scene.elements.append(std::move(column));
    scene.elements.append(hourGutter(inputs, style));
    scene.elements.append(columnRules(inputs, frames, style));
    // The now line comes last in the list, after the columns, gutter and rules.
    if (inputs.showsNowIndicator) scene.elements.append(nowLine(inputs, frames, style, calendar));
    return scene;
}

QList<GridElement> GridTimedBuilder::hourGutter(const GridTimedInputs& inputs, const GridStyle& style) {
    HourGutter::Inputs gutter;
    gutter.gutterWidth = inputs.gutterWidth;
    gutter.hourHeight = inputs.hourHeight;
    gutter.now = inputs.now;
    gutter.showsNowIndicator = inputs.showsNowIndicator;
    gutter.zoneLabels = inputs.zoneLabels;
    return HourGutter::elements(gutter, style, GregorianCalendar::current());
}

// Days and frames are passed as two lists in the same order, so an entry in one belongs to the
// entry at the same index in the other.
QList<GridElement> GridTimedBuilder::nowLine(const GridTimedInputs& inputs, const QList<QRectF>& columns,
                                             const GridStyle& style, const GregorianCalendar& calendar) {
    NowLine::Inputs line;
    line.days.reserve(inputs.days.size());
    for (const GridTimedDay& day : inputs.days) line.days.append(day.day);
    line.columns = columns;
    line.width = inputs.width;
    line.hourHeight = inputs.hourHeight;
    line.now = inputs.now;
    line.zoneCount = static_cast<int>(inputs.zoneLabels.size());
    return NowLine::elements(line, style, calendar);
}

// Gives one vertical rule per column frame, running the full height of the grid. On the phone
// idiom it lies inside the column's right edge; otherwise it starts at the left edge.
QList<GridElement> GridTimedBuilder::columnRules(const GridTimedInputs& inputs, const QList<QRectF>& columns,
                                                 const GridStyle& style) {
    const bool phone = style.inputs().idiom == GridIdiom::phone;
    const double height = inputs.height();
    // Outside the phone idiom the rule thins as the scale grows: 1 point at scale 1 and 0.5 at
    // scale 2.
    const double width = phone ? kPhoneRuleWidth : 1 / style.scale();
    const GridColor fill = phone ? style.colors().label.opacity(kPhoneRuleOpacity) : style.colors().border;
    QList<GridElement> rules;
    rules.reserve(columns.size());
    for (qsizetype i = 0; i < columns.size(); ++i) {
        const QRectF& c = columns[i];
        GridElement rule;
        rule.id = QStringLiteral("rule-") + QString::number(i);
        rule.kind = GridElementKind::columnRule;
        // A phone column ending at 200 has its rule from 199.5 to 200, so it does not reach into
        // the next column.
        rule.frame = QRectF(phone ? c.right() - kPhoneRuleWidth : c.left(), 0, width, height);
        GridShape shape;
        // A part's rectangle is relative to its element, so it starts at 0, 0 and not at the
        // column's position.
        shape.rect = QRectF(0, 0, width, height);
        shape.fill = fill;
        rule.parts.append(shape);
        rules.append(std::move(rule));
    }
    return rules;
}

}  // namespace orvu
