/*
 * Turns one day's events and task blocks into the painted tiles of its column. The day is laid out
 * and capped first, then each placement becomes a GridTileInput from which GridTileBuilder::tile
 * makes an element. Events and tasks meet in one ranked list, and its sorted order is the drawing
 * order. The ghost's placement and the tile width are handed on, so that GridDraftBuilder can line
 * its preview up with these tiles.
 */
#include "OrvuUI/Grid/GridColumnTiles.h"

#include <algorithm>
#include <utility>

#include "OrvuUI/Grid/GridDayLayout.h"
#include "OrvuUI/Grid/GridStyle.h"

namespace orvu {

namespace {

struct Ranked {
    double priority = 0;
    GridElement element;
};

}  // namespace

GridColumnTiles::Result GridColumnTiles::build(const GridTimedDay& day, const QRectF& frame,
                                               const GridTimedInputs& inputs, const GridTimedContext& context,
                                               const GridStyle& style, const GregorianCalendar& calendar) {
    const GridMetrics& metrics = style.metrics();
    const GridDayLayout::Result layout =
        GridDayLayout::layout(day.events, day.tasks, day.ghost, day.day, context.ownAddresses, calendar);
    const QList<GridDayLayout::Placed<GridEventInput>> visible =
        GridDayLayout::visible(layout.events, inputs.focusedEventID, metrics.visibleColumnLimit);

    Result result;
    result.ghostLayout = layout.ghost;
    // A ghost alone does not reserve the gutter, being in neither list. The floor covers a column
    // narrower than the gutter: 10 points with a gutter of 12 gives 1, not -2.
    result.tileAreaWidth = !visible.isEmpty() || !layout.tasks.isEmpty()
                               ? std::max(frame.width() - metrics.createGutter, 1.0)
                               : std::max(frame.width(), 1.0);
    const bool isToday = calendar.isDateInSameDay(day.day, inputs.now);

    QList<Ranked> ranked;
    ranked.reserve(visible.size() + layout.tasks.size());
    for (const auto& placed : visible) {
        const GridEventInput& event = placed.item;
        const CalendarEventTilePresentation& presentation = event.presentation;
        const auto [x, width] = GridDayLayout::span(placed.layout, result.tileAreaWidth, metrics);
        const bool selected = inputs.selectedEventID &&
                              (*inputs.selectedEventID == presentation.id ||
                               (event.alsoSelectedAs && *inputs.selectedEventID == *event.alsoSelectedAs));
        GridTileInput tile{presentation,
                           event.calendarColor,
                           frame.x() + x,
                           width,
                           placed.layout.depth > 0,
                           selected,
                           isToday && presentation.endDate <= inputs.now ? kEndedOpacity : 1.0,
                           event.accessibilityLabel};
        // The moving test comes first, so a tile both moving and selected ranks 999. Both
        // constants lift a tile over the others only while layout orders stay below 500.
        double priority = static_cast<double>(placed.layout.zOrder);
        if (inputs.movingEventID && *inputs.movingEventID == presentation.id)
            priority = kMovingPriority;
        else if (selected)
            priority = kSelectedPriority;
        GridElement element = GridTileBuilder::tile(tile, context, style);
        // Must follow the call above, since the move leaves `tile` without its contents.
        result.tiles.insert_or_assign(presentation.id, std::move(tile));
        ranked.append({priority, std::move(element)});
    }

    for (const auto& placed : layout.tasks) {
        const auto [x, width] = GridDayLayout::span(placed.layout, result.tileAreaWidth, metrics);
        const bool selected = inputs.selectedEventID && *inputs.selectedEventID == placed.item.selectionID();
        const GridTileInput tile = GridTileInput::task(placed.item, frame.x() + x, width, selected, 1, 0);
        ranked.append({selected ? kSelectedPriority : static_cast<double>(placed.layout.zOrder),
                       GridTileBuilder::tile(tile, context, style)});
    }

    // Stability settles ties: events were appended before tasks, so a task is drawn over an event
    // of equal priority.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const Ranked& a, const Ranked& b) { return a.priority < b.priority; });
    result.elements.reserve(ranked.size());
    for (Ranked& r : ranked) result.elements.append(std::move(r.element));
    return result;
}

}  // namespace orvu
