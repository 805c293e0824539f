/*
 * Checks how the events and tasks of one column become tiles: how much width they may use, where
 * they stand, in which order they are listed, and which are selected, stacked or dimmed. The local
 * `tiles` runs GridColumnTiles::build for a column. Its result holds the elements in drawing
 * order, a map from event id to tile input, the width of the tile area and the ghost's placement.
 * Expected positions are not written out where they depend on the layout: the tests run
 * GridDayLayout again and turn its placements into points with `span`.
 */
#include <gtest/gtest.h>

#include "OrvuUI/Grid/GridColumnTiles.h"
#include "OrvuUI/Grid/GridDayLayout.h"
#include "TimedGridFixture.h"

namespace orvu {
namespace {

using test::december;
using test::timedEvent;
using test::timedStyle;
using test::timedTask;
using test::timedWeek;
using test::utcCalendar;

// Builds column `i` of the inputs with a context made as the timed builder
// makes it.
GridColumnTiles::Result tiles(const GridTimedInputs& inputs, qsizetype i, const GridStyle& style) {
    // The calendar is made once and given to both the context and the build, so the two agree on
    // where the day begins and ends.
    const GregorianCalendar calendar = utcCalendar();
    const GridTimedContext context(inputs.days[i].day, inputs.hourHeight, inputs.accountEmails,
                                   QSet<QString>{QStringLiteral("me@example.com")}, inputs.now, calendar);
    return GridColumnTiles::build(inputs.days[i], inputs.columns()[i], inputs, context, style, calendar);
}

// The element ids joined by spaces, in order.
std::string ids(const QList<GridElement>& elements) {
    // Gives one string instead of a list, so that an expected order reads as "a c task:t b" and a
    // failure prints both orders in full.
    QStringList result;
    for (const GridElement& e : elements) result.append(e.id);
    return result.join(u' ').toStdString();
}

TEST(GridColumnTiles, TileAreaLeavesTheCreateGutterFreeOnlyWhenTheColumnHoldsAnEventOrATask) {
    const auto style = timedStyle();
    struct Case {
        const char* name;
        bool event, task;
        double area;
    };
    // An event or a task takes 3 points off the column for the create gutter, 92 - 3 = 89. A ghost
    // does not count towards this, so alone it keeps all 92.
    const Case cases[] = {
        {"ghost alone: the full column", false, false, 92},
        {"one event", true, false, 89},
        {"one task", false, true, 89},
    };
    for (const auto& c : cases) {
        GridTimedInputs inputs = timedWeek();
        GridTimedDay& day = inputs.days[1];
        // The ghost is there in all cases, an hour in the morning, while the event and the task
        // lie in the afternoon and do not overlap it. What changes between the cases is thus the
        // width of the area and not the number of columns.
        day.ghost = GridGhostInput{december(15, 9), december(15, 10), QColor(Qt::red)};
        if (c.event) day.events.append(timedEvent("a", december(15, 14), december(15, 15)));
        if (c.task) day.tasks.append(timedTask("t", december(15, 14), december(15, 15)));
        const auto result = tiles(inputs, 1, *style);
        EXPECT_EQ(result.tileAreaWidth, c.area) << c.name;
        ASSERT_TRUE(result.ghostLayout) << c.name;
        EXPECT_EQ(result.ghostLayout->item, GridDayLayout::ghostID) << c.name;
    }
}

TEST(GridColumnTiles, TilesArePlacedInTheTileAreaFromTheColumnsLeftEdge) {
    const auto style = timedStyle();
    GridTimedInputs inputs = timedWeek();
    inputs.days[2].events = {timedEvent("a", december(16, 9), december(16, 10)),
                             timedEvent("b", december(16, 9), december(16, 11))};
    const auto result = tiles(inputs, 2, *style);
    ASSERT_EQ(result.elements.size(), 2);
    // The same layout is computed a second time to get the placements. It must be given the same
    // events and day as the build, or the comparison below would mean nothing.
    const GridDayLayout::Result layout =
        GridDayLayout::layout(inputs.days[2].events, {}, std::nullopt, inputs.days[2].day, {}, utcCalendar());
    for (const auto& placed : layout.events) {
        const QString id = placed.item.presentation.id;
        const auto [x, width] = GridDayLayout::span(placed.layout, 89, style->metrics());
        ASSERT_TRUE(result.tiles.contains(id));
        const GridTileInput& tile = result.tiles.at(id);
        // `span` counts from the left edge of the column, so the edge of column 2, 56 + 2 * 92 =
        // 240, is added.
        EXPECT_EQ(tile.x, 240 + x) << id.toStdString();
        EXPECT_EQ(tile.width, width) << id.toStdString();
        // Depth is above 0 for an event nested on another one; two events that start together, as
        // here, share columns instead.
        EXPECT_EQ(tile.isStacked, placed.layout.depth > 0) << id.toStdString();
        EXPECT_FALSE(tile.isTaskBlock);
        EXPECT_FALSE(tile.previewStart);
    }
}

TEST(GridColumnTiles, SelectedTileComesAfterTheRestAndTheMovingTileLast) {
    const auto style = timedStyle();
    struct Case {
        const char* name;
        std::optional<QString> selected, moving;
        std::string order;
        // Event tiles expected to have `isSelected` set. Task ids are skipped when this is
        // compared.
        QStringList selectedTiles;
    };
    // a, b and c overlap and are laid out in that order; the task lies apart.
    const Case cases[] = {
        {"nothing selected", std::nullopt, std::nullopt, "a b c task:t", {}},
        {"b selected", "b", std::nullopt, "a c task:t b", {"b"}},
        {"selected through its other id", "other-b", std::nullopt, "a c task:t b", {"b"}},
        {"a selected, b moving", "a", "b", "c task:t a b", {"a"}},
        {"task selected by its prefixed id", "task:t", std::nullopt, "a b c task:t", {"task:t"}},
        {"a bare task id selects nothing", "t", std::nullopt, "a b c task:t", {}},
        {"a moving id does not lift a task", std::nullopt, "task:t", "a b c task:t", {}},
    };
    // Selection and moving act as a priority over the layout order: first the plain tiles, then
    // the selected ones, last the moving one. With a selected and b moving, "a b c task:t" becomes
    // "c task:t a b".
    for (const auto& c : cases) {
        GridTimedInputs inputs = timedWeek();
        GridTimedDay& day = inputs.days[0];
        day.events = {timedEvent("a", december(14, 9), december(14, 10)),
                      timedEvent("b", december(14, 9, 15), december(14, 10)),
                      timedEvent("c", december(14, 9, 30), december(14, 10))};
        day.events[1].alsoSelectedAs = QStringLiteral("other-b");
        day.tasks = {timedTask("t", december(14, 14), december(14, 15))};
        inputs.selectedEventID = c.selected;
        inputs.movingEventID = c.moving;
        const auto result = tiles(inputs, 0, *style);
        EXPECT_EQ(ids(result.elements), c.order) << c.name;
        for (const GridElement& e : result.elements) {
            // Task blocks have no entry in `result.tiles`, so there is nothing to look up for
            // them.
            if (e.id.startsWith("task:")) continue;
            EXPECT_EQ(result.tiles.at(e.id).isSelected, c.selectedTiles.contains(e.id)) << c.name;
        }
        EXPECT_FALSE(result.tiles.contains(QStringLiteral("task:t"))) << c.name << ": tasks are not mapped";
    }
}

TEST(GridColumnTiles, TilesOfEqualPriorityKeepTheirLayoutOrder) {
    const auto style = timedStyle();
    GridTimedInputs inputs = timedWeek();
    GridTimedDay& day = inputs.days[0];
    // Both selected (one by its other id): equal priority, layout order kept.
    day.events = {timedEvent("a", december(14, 9), december(14, 10)),
                  timedEvent("b", december(14, 9, 30), december(14, 11)),
                  timedEvent("c", december(14, 9, 45), december(14, 11))};
    // With "a" selected, both a and c count as selected. Only b has the lower priority and moves
    // to the front, and a stays ahead of c, which calls for a stable sort by priority.
    day.events[2].alsoSelectedAs = QStringLiteral("a");
    inputs.selectedEventID = QStringLiteral("a");
    EXPECT_EQ(ids(tiles(inputs, 0, *style).elements), "b a c");
}

TEST(GridColumnTiles, ATaskBlockIsSelectedByItsPrefixedIdAndNotByTheBareId) {
    const auto style = timedStyle();
    GridTimedInputs inputs = timedWeek();
    inputs.days[0].tasks = {timedTask("t", december(14, 9), december(14, 10))};
    // Sets the selection on the shared inputs and builds again, so each call replaces the
    // selection of the one before.
    const auto taskElement = [&](std::optional<QString> selected) {
        inputs.selectedEventID = std::move(selected);
        const auto result = tiles(inputs, 0, *style);
        // Not a fatal assertion, because those return without a value and cannot be used in a
        // lambda that returns one. If the list is empty, `value(0)` gives a default element
        // instead of reading out of bounds.
        EXPECT_EQ(result.elements.size(), 1);
        return result.elements.value(0);
    };
    const GridElement unselected = taskElement(std::nullopt);
    const GridTaskInput& task = inputs.days[0].tasks[0];
    const GridTimedContext context(inputs.days[0].day, 60, inputs.accountEmails,
                                   QSet<QString>{QStringLiteral("me@example.com")}, inputs.now,
                                   utcCalendar());
    // The x of 0 and width of 1 are placeholders, replaced on the next lines.
    GridTileInput selected = GridTileInput::task(task, 0, 1, true, 1, 0);
    selected.x = 56 + 2;  // the inset of a lone slot in the tile area
    // The area of 89 loses 2 points on each side and 2 more between slots, which leaves 83.
    selected.width = 89 - 2 * 2 - 2;
    EXPECT_EQ(taskElement(QStringLiteral("task:t")), GridTileBuilder::tile(selected, context, *style));
    EXPECT_EQ(taskElement(QStringLiteral("t")), unselected);
    // Selection must change the look of the tile at all, otherwise the comparison with
    // `unselected` would prove nothing.
    EXPECT_NE(unselected, GridTileBuilder::tile(selected, context, *style));
}

TEST(GridColumnTiles, EndedEventsAreDimmedInTodaysColumnOnly) {
    const auto style = timedStyle();
    struct Case {
        const char* name;
        qsizetype column;  // today (the 17th, now 12:00) is column 3
        Date start, end;
        double opacity;
    };
    // An event counts as ended when its end is not later than now: 12:00 is dimmed at 12:00,
    // 12:00:01 is not. Yesterday's event is long over but keeps full opacity, as its column is not
    // today's.
    const Case cases[] = {
        {"today, ends at now", 3, december(17, 11), december(17, 12), 0.55},
        {"today, ends a second after now", 3, december(17, 11), december(17, 12, 0, 1), 1},
        {"yesterday, long ended", 2, december(16, 11), december(16, 12), 1},
    };
    for (const auto& c : cases) {
        GridTimedInputs inputs = timedWeek();
        inputs.days[c.column].events = {timedEvent("e", c.start, c.end)};
        inputs.days[c.column].tasks = {timedTask("t", c.start, c.end)};
        const auto result = tiles(inputs, c.column, *style);
        EXPECT_EQ(result.tiles.at("e").opacity, c.opacity) << c.name;
        // Task blocks are not in the map, so the opacity is read from a task input made here.
        const GridTileInput task = GridTileInput::task(inputs.days[c.column].tasks[0], 0, 1, false, 1, 0);
        EXPECT_EQ(task.opacity, 1) << c.name;
    }
}

TEST(GridColumnTiles, EventsAreTiledWithTheirOwnTimesEvenWhenTheyLeaveTheDay) {
    const auto style = timedStyle();
    GridTimedInputs inputs = timedWeek();
    inputs.days[1].events = {timedEvent("night", december(14, 22), december(15, 2))};
    const auto result = tiles(inputs, 1, *style);
    ASSERT_EQ(result.elements.size(), 1);
    // The stored start stays at 22:00 of the day before; only the frame is cut at midnight.
    EXPECT_EQ(result.tiles.at("night").presentation.startDate, december(14, 22));
    EXPECT_EQ(result.elements[0].frame.y(), 0);
    // Two hours of this day remain, 2 * 60 = 120 points, and the tile is drawn 2 points shorter.
    EXPECT_EQ(result.elements[0].frame.height(), 118);
}

TEST(GridColumnTiles, TasksAreNeverMarkedStackedYetIndentByDepth) {
    const auto style = timedStyle();
    GridTimedInputs inputs = timedWeek();
    // t2 starts an hour into t1 and ends before it, so the two overlap and the layout has to set
    // them apart.
    inputs.days[0].tasks = {timedTask("t1", december(14, 9), december(14, 12)),
                            timedTask("t2", december(14, 10), december(14, 11))};
    const auto result = tiles(inputs, 0, *style);
    const GridDayLayout::Result layout =
        GridDayLayout::layout({}, inputs.days[0].tasks, std::nullopt, inputs.days[0].day, {}, utcCalendar());
    ASSERT_EQ(result.elements.size(), 2);
    for (qsizetype i = 0; i < 2; ++i) {
        const auto& placed = layout.tasks[i];
        // The depth of a task is seen only in the x and width that `span` returns, not in
        // `isStacked`. The left edge of column 0, 56, is added to x.
        const GridTileInput expected = GridTileInput::task(
            placed.item, 56 + GridDayLayout::span(placed.layout, 89, style->metrics()).first,
            GridDayLayout::span(placed.layout, 89, style->metrics()).second, false, 1, 0);
        EXPECT_FALSE(expected.isStacked);
        // Comparing whole elements works by index because the elements of unselected tasks keep
        // the order of `layout.tasks`.
        EXPECT_EQ(result.elements[i],
                  GridTileBuilder::tile(expected,
                                        GridTimedContext(inputs.days[0].day, 60, inputs.accountEmails,
                                                         QSet<QString>{QStringLiteral("me@example.com")},
                                                         inputs.now, utcCalendar()),
                                        *style));
    }
}

}  // namespace
}  // namespace orvu
