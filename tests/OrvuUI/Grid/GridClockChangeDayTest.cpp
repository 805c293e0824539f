/*
 * Runs tile building, hit testing, dragging and resizing on days when the clock changes, and
 * checks that a y stands for the wall time the hour labels show, not for the time elapsed since
 * midnight. wall() makes dates from shown hours, and these go through the builder, GridGeometry,
 * the drag and resize targets and the day layout, which have to agree with each other. Two tests
 * repeat over the days of forEachChangeDay; the last picks a day on which one hour comes twice.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "ClockChangeDays.h"
#include "GridTestSupport.h"
#include "OrvuUI/Geometry/DayClock.h"
#include "OrvuUI/Geometry/TimedEventTileGeometry.h"
#include "OrvuUI/Grid/GridDayLayout.h"
#include "OrvuUI/Grid/GridDragTarget.h"
#include "OrvuUI/Grid/GridGeometry.h"
#include "OrvuUI/Grid/GridResizeTarget.h"
#include "OrvuUI/Grid/GridTimedBuilder.h"
#include "TimedGridFixture.h"

namespace orvu {
namespace {

using test::calendarOf;
using test::kChangeDays;
using test::noonOf;
using test::timedEvent;
using test::wall;

// At 60 points an hour one point is one minute, so 9:30 lies at y 570.
constexpr double kHourHeight = 60;

// The y of the hour label's line for the hour and minute the clock shows
// at `date`.
double labelY(Date date, const GregorianCalendar& calendar) {
    // Reads the clock's components instead of subtracting the start of the day: after a change the
    // elapsed time differs from the shown time by the size of the shift, and the result would miss
    // the label.
    const int hour = calendar.component(CalendarComponent::Hour, date);
    const int minute = calendar.component(CalendarComponent::Minute, date);
    return (hour + minute / 60.0) * kHourHeight;
}

// The pointer leads into the scene's own list, so it holds only while the scene lives unchanged.
// Null means that no element has the id.
const GridElement* findElement(const GridScene& scene, const QString& id) {
    const auto found = std::find_if(scene.elements.begin(), scene.elements.end(),
                                    [&](const GridElement& element) { return element.id == id; });
    return found == scene.elements.end() ? nullptr : &*found;
}

TEST(GridClockChangeDay, TilesSitBesideTheirHourLabelsAndTheNowLineCrossesTheRunningTile) {
    const auto style = test::timedStyle();
    test::forEachChangeDay([&](const GregorianCalendar& calendar, Date noon) {
        struct Tile {
            const char* id;
            Date start;
            Date end;
        };
        // The expected places are read back from these dates through labelY, so they follow
        // whatever time wall() gives for 2:30, even where the clock skips or repeats it.
        const Tile tiles[] = {
            {"nine", wall(9, 0, noon, calendar), wall(10, 0, noon, calendar)},
            {"half-past-two", wall(2, 30, noon, calendar), wall(3, 30, noon, calendar)},
            {"eleven", wall(23, 0, noon, calendar), wall(23, 45, noon, calendar)},
        };
        GridTimedInputs inputs;
        inputs.days.append(GridTimedDay{noon, {}, {}, {}, {}, {}});
        for (const Tile& tile : tiles)
            inputs.days[0].events.append(timedEvent(QString::fromLatin1(tile.id), tile.start, tile.end));
        inputs.width = 300;
        inputs.gutterWidth = 56;
        inputs.hourHeight = kHourHeight;
        inputs.now = wall(9, 30, noon, calendar);
        inputs.selectedDate = noon;
        inputs.showsNowIndicator = true;
        inputs.focusElapsedWash = true;
        const Date sixteen = wall(16, 0, noon, calendar);
        const Date seventeen = wall(17, 0, noon, calendar);
        inputs.days[0].ghost = GridGhostInput{sixteen, seventeen, QColor(200, 60, 60)};
        inputs.days[0].focusDrafts = {{sixteen, seventeen}};
        inputs.draftBlock = GridTimedInputs::DraftBlock{noon, QStringLiteral("Plan"), QColor(60, 60, 200),
                                                        sixteen, seventeen};
        const GridScene scene = GridTimedBuilder::build(inputs, *style, calendar);

        for (const Tile& tile : tiles) {
            SCOPED_TRACE(tile.id);
            const GridElement* element = findElement(scene, QString::fromLatin1(tile.id));
            ASSERT_NE(element, nullptr);
            const double top = labelY(tile.start, calendar);
            EXPECT_EQ(element->frame.top(), top);
            // Tiles end 2 points above the line of their end time: 9:00 to 10:00 covers 540 to
            // 598.
            EXPECT_EQ(element->frame.bottom(), labelY(tile.end, calendar) - 2);
            EXPECT_LE(element->frame.bottom(), scene.size.height());
            // TimedEventTileGeometry is a second way to the same position and has to agree with
            // the built tile.
            const TimedEventTileGeometry geometry(tile.start, tile.end, noon, kHourHeight, calendar);
            EXPECT_EQ(geometry.y, top);
        }

        // What is drawn over the tiles, and the wash up to now.
        for (const char* id : {"draft-ghost", "focus-draft-0-0", "draft-block"}) {
            SCOPED_TRACE(id);
            const GridElement* element = findElement(scene, QString::fromLatin1(id));
            ASSERT_NE(element, nullptr);
            EXPECT_EQ(element->frame.top(), 16 * kHourHeight);
        }
        const GridElement* wash = findElement(scene, QStringLiteral("focus-elapsed-0"));
        ASSERT_NE(wash, nullptr);
        EXPECT_EQ(wash->frame.height(), 9.5 * kHourHeight);

        const GridElement* now = findElement(scene, QStringLiteral("now"));
        const GridElement* nine = findElement(scene, QStringLiteral("nine"));
        ASSERT_NE(now, nullptr);
        ASSERT_NE(nine, nullptr);
        const auto lines = test::partsOf<GridShape>(*now);
        ASSERT_FALSE(lines.isEmpty());
        // The centre is taken because the line has a thickness; at 570 it lies between the nine
        // o'clock tile's 540 and 598.
        const double nowY = lines.first().rect.center().y();
        EXPECT_EQ(nowY, 9.5 * kHourHeight);
        EXPECT_GT(nowY, nine->frame.top());
        EXPECT_LT(nowY, nine->frame.bottom());
    });
}

TEST(GridClockChangeDay, ClicksDropsMovesAndResizesLandOnTheWallTimeShown) {
    test::forEachChangeDay([&](const GregorianCalendar& calendar, Date noon) {
        const Date nine = wall(9, 0, noon, calendar);
        const Date ten = wall(10, 0, noon, calendar);
        const Date eleven = wall(23, 0, noon, calendar);
        // Goes one calendar day on and then back to the start of that day. Adding 24 hours to this
        // day's start would miss midnight, as a day with a clock change is shorter or longer than
        // that.
        const Date midnight = calendar.startOfDay(*calendar.adding(CalendarComponent::Day, 1, noon));

        // A click or a drop on the "9" row.
        EXPECT_EQ(GridGeometry::hourForY(9.2 * kHourHeight, kHourHeight), 9);
        EXPECT_EQ(GridGeometry::dateForY(9 * kHourHeight, noon, kHourHeight, calendar), nine);
        EXPECT_EQ(GridGeometry::dateForY(2.5 * kHourHeight, noon, kHourHeight, calendar),
                  wall(2, 30, noon, calendar));
        // The lower edge of the grid, 24 rows down, gives the next midnight; dateForY does not
        // hold it back inside the day.
        EXPECT_EQ(GridGeometry::dateForY(24 * kHourHeight, noon, kHourHeight, calendar), midnight);
        // A drop at 9.2 rows, which is 9:12, snaps to 9:00. One at 30 rows, below the grid, is
        // held at 23:45, the last quarter hour of the day.
        EXPECT_EQ(GridGeometry::dropStart(9.2 * kHourHeight, kHourHeight, noon, calendar), nine);
        EXPECT_EQ(GridGeometry::dropStart(30 * kHourHeight, kHourHeight, noon, calendar),
                  wall(23, 45, noon, calendar));
        EXPECT_EQ(GridGeometry::yFor(eleven, noon, kHourHeight, calendar), 23 * kHourHeight);
        const auto range =
            GridGeometry::dragCreateRange(9 * kHourHeight, 23 * kHourHeight, noon, kHourHeight, calendar);
        ASSERT_TRUE(range.has_value());
        EXPECT_EQ(range->start, nine);
        EXPECT_EQ(range->end, eleven);

        // A move of the 01:00 tile eight rows down and of the 09:00 tile
        // eight rows up, across the change where the day has one.
        const Date one = wall(1, 0, noon, calendar);
        const Date two = wall(2, 0, noon, calendar);
        const QList<Date> week{noon};
        // Both moves end inside the day, so the limit must not alter them.
        for (const bool keepsWithinDay : {false, true}) {
            SCOPED_TRACE(keepsWithinDay ? "kept within the day" : "free");
            const auto down = GridDragTarget::resolve(one, two, noon, week, QSizeF(0, 8 * kHourHeight), 100,
                                                      kHourHeight, keepsWithinDay, calendar);
            ASSERT_TRUE(down.has_value());
            EXPECT_EQ(down->startDate, nine);
            // The tile keeps its length in elapsed seconds, so its end is worked out from the new
            // start.
            EXPECT_EQ(down->endDate, nine.addingSeconds(two.secondsSince(one)));
            // The delta counts the rows moved, 480 minutes, even where a clock change makes the
            // real time between 1:00 and 9:00 longer or shorter.
            EXPECT_EQ(down->minuteDelta, 8 * 60);
            const auto up = GridDragTarget::resolve(nine, ten, noon, week, QSizeF(0, -8 * kHourHeight), 100,
                                                    kHourHeight, keepsWithinDay, calendar);
            ASSERT_TRUE(up.has_value());
            EXPECT_EQ(up->startDate, one);
        }
        // Kept within the day, a move stops where the tile's end meets 24:00.
        const auto last = GridDragTarget::resolve(nine, ten, noon, week, QSizeF(0, 20 * kHourHeight), 100,
                                                  kHourHeight, true, calendar);
        ASSERT_TRUE(last.has_value());
        // 9:00 plus 20 rows would be 29:00; the one-hour tile is stopped at 23:00.
        EXPECT_EQ(last->startDate, eleven);

        // Resizes: the bottom edge of 01:00-01:30 eight rows down ends at
        // 09:30, and pulled far down at 24:00; the top edge of 09:00-10:00
        // eight rows up starts at 01:00.
        const auto longer =
            GridResizeTarget::resolve(GridGeometry::ResizeEdge::bottom, one, wall(1, 30, noon, calendar),
                                      8 * kHourHeight, kHourHeight, calendar);
        ASSERT_TRUE(longer.has_value());
        EXPECT_EQ(longer->endDate, wall(9, 30, noon, calendar));
        const auto stretched = GridResizeTarget::resolve(GridGeometry::ResizeEdge::bottom, nine, ten,
                                                         20 * kHourHeight, kHourHeight, calendar);
        ASSERT_TRUE(stretched.has_value());
        // 10:00 plus 20 rows would be 30:00, so the end is held at the next midnight.
        EXPECT_EQ(stretched->endDate, midnight);
        // Pulling the top edge changes the start alone: 9:00 less 8 rows is 1:00, and the end
        // stays at 10:00.
        const auto earlier = GridResizeTarget::resolve(GridGeometry::ResizeEdge::top, nine, ten,
                                                       -8 * kHourHeight, kHourHeight, calendar);
        ASSERT_TRUE(earlier.has_value());
        EXPECT_EQ(earlier->startDate, one);
        EXPECT_EQ(earlier->endDate, ten);
    });
}

TEST(GridClockChangeDay, EventsOfBothPassesOfTheRepeatedHourShareItsRowSideBySide) {
    const GregorianCalendar calendar = calendarOf(kChangeDays[1]);
    const Date noon = noonOf(kChangeDays[1], calendar);
    const Date first = wall(2, 0, noon, calendar);
    // On this day the hour from 2:00 runs twice: 3600 seconds after its first 2:00 the clock shows
    // 2:00 again.
    const Date second = first.addingSeconds(3600);
    const QList<GridEventInput> events{
        timedEvent(QStringLiteral("summer"), first, first.addingSeconds(1800)),
        timedEvent(QStringLiteral("winter"), second, second.addingSeconds(1800))};
    // The events do not overlap in time, as the second starts half an hour after the first has
    // ended, but both show 2:00 to 2:30. The layout has to judge overlap by the shown time, or the
    // tiles would cover each other.
    const auto layout = GridDayLayout::layout(events, {}, std::nullopt, noon, {}, calendar);
    ASSERT_EQ(layout.events.size(), 2);
    EXPECT_EQ(layout.events[0].layout.columnCount, 2);
    EXPECT_NE(layout.events[0].layout.column, layout.events[1].layout.column);
    const GridTimedContext context(noon, kHourHeight, {}, {}, noon, calendar);
    for (const GridEventInput& event : events) {
        const GridTileInput tile{event.presentation, event.calendarColor, 0, 100};
        // Both tiles start at 2 * 60 = 120, although the second event begins an hour later than
        // the first.
        EXPECT_EQ(GridTileBuilder::frame(tile, context).top(), 2 * kHourHeight);
    }
}

}  // namespace
}  // namespace orvu
