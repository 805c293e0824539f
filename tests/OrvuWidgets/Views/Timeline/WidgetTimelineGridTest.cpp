/*
 * Checks the hour grid by itself, without the headers and the all-day strip around it. grid() lays
 * events out in a small frame with round numbers, and the tests find blocks, hour lines, labels
 * and the now marker by id. Event times are cut to the window and scaled to points, overlapping
 * events then share or stack within the column, and the now marker goes on top. The last test
 * covers frames and windows for which nothing may be drawn.
 */
#include "OrvuWidgets/Views/WidgetDrawing.h"
#include "OrvuWidgets/Views/WidgetTimelineGrid.h"
#include "TimelineTestSupport.h"

namespace orvu {
namespace {

using test::TimelineTest;

// A one-day grid 161 points wide (column 133 after the 28-point gutter) and
// 212 high, so 200 points of usable height.
class WidgetTimelineGridTest : public TimelineTest {
public:
    static constexpr double kUsable = 200;
    static constexpr double kColumnWidth = 161 - WidgetTimelineGrid::kGutterWidth;

    // By default the window runs from 14:00 to 18:00 on 10 June, which makes 50 points an hour.
    WidgetScene grid(const std::vector<WidgetEvent>& events, int startHour = 14, int visibleHours = 4,
                     Date reference = {}, QRectF frame = QRectF(0, 0, 161, 212)) const {
        // The last field asks for the now marker; whether it appears still depends on the
        // reference time.
        const WidgetTimelineGrid grid{{at(6, 10, 0)}, reference, startHour, visibleHours, true};
        WidgetAppearanceSnapshot appearance;
        appearance.timeFormatRaw = QStringLiteral("24h");
        WidgetScene scene;
        grid.add(events, appearance, frame, QStringLiteral("g"), m_context, scene);
        return scene;
    }
};

// A block is its visible time in points less 1, so an hour gives 50 - 1 = 49. Below 18 it is
// raised to 18, unless that would pass the bottom: at 17:48 the top is 228 x 5/6 = 190, and 190 +
// 18 exceeds 200, so the height is 200 - 190 - 1 = 9.
TEST_F(WidgetTimelineGridTest, BlocksAreCutToTheWindowAtLeast18HighAndNeverBelowTheUsableArea) {
    struct Row {
        const char* name;
        Date start;
        Date end;
        double top;  // from the first hour line
        double height;
    };
    // 200 points for 240 minutes: 5/6 point a minute.
    const Row rows[] = {
        {"an hour", at(6, 10, 15), at(6, 10, 16), 50, 49},
        {"10 minutes computes 8.3 - 1 and is drawn 18 high", at(6, 10, 15), at(6, 10, 15, 10), 50, 18},
        {"10 points above the bottom: usable - top - 1", at(6, 10, 17, 48), at(6, 10, 17, 58), 190, 9},
        {"cut at the window's end", at(6, 10, 17, 30), at(6, 10, 19), 175, 24},
        {"starts before the window: its visible half hour", at(6, 10, 12), at(6, 10, 14, 30), 0, 24},
        {"longer than the window", at(6, 10, 8), at(6, 10, 23), 0, 199},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const WidgetScene scene = grid({event(QStringLiteral("e"), row.start, row.end)});
        const GridElement& block = element(scene, QStringLiteral("g.block.e"));
        EXPECT_NEAR(block.frame.top(), WidgetTimelineGrid::kVerticalInset + row.top, 1e-9);
        EXPECT_NEAR(block.frame.height(), row.height, 1e-9);
        EXPECT_NEAR(block.frame.left(), WidgetTimelineGrid::kGutterWidth + 2, 1e-9);
        // The column of 133 loses 2 points on each side and 1 more after the block, which leaves
        // 128.
        EXPECT_NEAR(block.frame.width(), kColumnWidth - 4 - 1, 1e-9);
        ASSERT_EQ(scene.links.size(), 1);
        EXPECT_EQ(scene.links.front().rect, block.frame);
        // The link carries the event's real start even when the block is cut: the event from 12:00
        // is drawn from 14:00 but still links to 12:00.
        EXPECT_EQ(scene.links.front().url,
                  OrvuDeepLink::eventURL(OrvuDeepLink::directScheme, QStringLiteral("e"), row.start));
    }
}

// The window excludes events that merely touch it: one ending at 14:00 or starting at 18:00 stays
// out, while two minutes around 15:00 are enough to get in.
TEST_F(WidgetTimelineGridTest, OnlyTimedEventsOverlappingTheWindowEnter) {
    const WidgetScene scene = grid({
        event(QStringLiteral("endsAtStart"), at(6, 10, 13), at(6, 10, 14)),
        event(QStringLiteral("startsAtEnd"), at(6, 10, 18), at(6, 10, 19)),
        event(QStringLiteral("allDay"), at(6, 10, 0), at(6, 11, 0), true),
        event(QStringLiteral("otherDay"), at(6, 11, 15), at(6, 11, 16)),
        event(QStringLiteral("inside"), at(6, 10, 14, 59), at(6, 10, 15, 1)),
    });
    EXPECT_EQ(ids(scene, QStringLiteral("g.block.")), QStringList{QStringLiteral("g.block.inside")});
}

TEST_F(WidgetTimelineGridTest, OverlapsSplitTheColumnAndStackEightPointsInPerLevel) {
    const WidgetScene scene = grid({
        event(QStringLiteral("long"), at(6, 10, 14), at(6, 10, 17)),
        event(QStringLiteral("beside"), at(6, 10, 14, 10), at(6, 10, 15)),
        event(QStringLiteral("nested"), at(6, 10, 15, 30), at(6, 10, 16, 30)),
    });
    // 133 - 4 = 129, so each half is 64.5: "long" starts at 30 and is 63.5 wide, "beside" starts
    // at 94.5.
    const double inner = kColumnWidth - 4;
    const QRectF longBlock = element(scene, QStringLiteral("g.block.long")).frame;
    const QRectF beside = element(scene, QStringLiteral("g.block.beside")).frame;
    const QRectF nested = element(scene, QStringLiteral("g.block.nested")).frame;
    // Two starting within half an hour share the width.
    EXPECT_NEAR(longBlock.left(), 28 + 2, 1e-9);
    EXPECT_NEAR(longBlock.width(), inner / 2 - 1, 1e-9);
    EXPECT_NEAR(beside.left(), 28 + 2 + inner / 2, 1e-9);
    // A later one stacks on the running one, 8 points in and 8 narrower.
    EXPECT_NEAR(nested.left(), longBlock.left() + 8, 1e-9);
    // "beside" is over at 15:00, so at 15:30 only "long" is running and "nested" goes on top of
    // it, from 38 and 55.5 wide. The strip left free keeps the lower block visible.
    EXPECT_NEAR(nested.width(), longBlock.width() - 8, 1e-9);
}

TEST_F(WidgetTimelineGridTest, HourLabelsFollowTheClockModeWithoutDayPeriods) {
    struct Row {
        int hour;
        const char* twentyFour;
        const char* twelve;
    };
    // In 12-hour mode both midnight and noon read 12, not 0. Hour 24 is the closing line of a
    // window that ends at midnight and is labelled like hour 0.
    const Row rows[] = {{0, "00", "12"}, {7, "07", "7"},   {12, "12", "12"},
                        {13, "13", "1"}, {23, "23", "11"}, {24, "00", "12"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.hour);
        EXPECT_EQ(WidgetTimelineGrid::hourLabel(row.hour, QStringLiteral("24h")),
                  QString::fromLatin1(row.twentyFour));
        EXPECT_EQ(WidgetTimelineGrid::hourLabel(row.hour, QStringLiteral("12h")),
                  QString::fromLatin1(row.twelve));
    }
}

TEST_F(WidgetTimelineGridTest, HourRowsSpanTheWindowWithTheirLabelsRaisedFivePoints) {
    const WidgetScene scene = grid({});
    EXPECT_EQ(
        ids(scene, QStringLiteral("g.line.")),
        (QStringList{QStringLiteral("g.line.14"), QStringLiteral("g.line.15"), QStringLiteral("g.line.16"),
                     QStringLiteral("g.line.17"), QStringLiteral("g.line.18")}));
    // Four hours have five lines, since the end of the window gets one as well.
    for (int i = 0; i <= 4; ++i) {
        SCOPED_TRACE(i);
        const QString key = QString::number(14 + i);
        const GridElement& line = element(scene, QStringLiteral("g.line.") + key);
        const double y = 6 + 50.0 * i;
        EXPECT_NEAR(line.frame.top(), y, 1e-9);
        const auto segments = partsOf<GridLines>(line);
        ASSERT_EQ(segments.size(), 1);
        EXPECT_EQ(segments.front().width, 0.5);
        // Segment points are relative to the line's frame; adding its left shows that the line
        // reaches the right edge of the grid.
        EXPECT_EQ(line.frame.left() + segments.front().segments.at(1).x(), 161);
        // Raising the label by 5 puts it beside its line and not under it; the first one lands at
        // 6 - 5 = 1, still inside the frame.
        EXPECT_NEAR(element(scene, QStringLiteral("g.hour.") + key).frame.top(), std::max(y - 5, 0.0), 1e-9);
    }
}

TEST_F(WidgetTimelineGridTest, TheNowMarkerIsThreeRedRectanglesAtTheMinute) {
    const WidgetScene scene = grid({event(QStringLiteral("e"), at(6, 10, 15), at(6, 10, 16))}, 14, 4,
                                   at(6, 10, 15, 12).addingSeconds(40));
    const GridElement& marker = element(scene, QStringLiteral("g.now"));
    // Drawn over the blocks.
    EXPECT_EQ(scene.scene.elements.back().id, QStringLiteral("g.now"));
    // 15:12:40 counts as 15:12, which gives 6 + 60 = 66.
    const double y = 6 + 72 * 5.0 / 6;  // 72 minutes in, the seconds dropped
    const auto shapes = partsOf<GridShape>(marker);
    ASSERT_EQ(shapes.size(), 3);
    // Shape rectangles are relative to the marker's frame and are moved into scene coordinates for
    // comparison.
    const auto placed = [&](int i) { return shapes.at(i).rect.translated(marker.frame.topLeft()); };
    const double x0 = WidgetTimelineGrid::kGutterWidth;
    // A thin line of 1 point crosses the gutter, a 2-point line crosses the column, and an upright
    // tick 10 high marks where they meet. The three are centred on the same y.
    EXPECT_EQ(placed(0), QRectF(0, y - 0.5, x0, 1));
    EXPECT_EQ(placed(1), QRectF(x0, y - 1, kColumnWidth, 2));
    EXPECT_EQ(placed(2), QRectF(x0 - 0.75, y - 5, 2, 10));
    for (const GridShape& shape : shapes) EXPECT_EQ(shape.fill->qt, WidgetDrawing::todayAccentColor());
}

TEST_F(WidgetTimelineGridTest, TheNowMarkerIsOnlyInsideTodaysWindowEndsIncluded) {
    struct Row {
        const char* name;
        Date reference;
        bool shown;
    };
    // Unlike the events' window, this one includes its end: 18:00 is shown on the last line and
    // 18:01 is not. The day counts too, so 15:00 on 11 June gives no marker in a grid of 10 June.
    const Row rows[] = {
        {"at the first line", at(6, 10, 14), true},
        {"at the last line", at(6, 10, 18), true},
        {"a minute after", at(6, 10, 18, 1), false},
        {"before the window", at(6, 10, 13, 59), false},
        {"another day at the same time", at(6, 11, 15), false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(has(grid({}, 14, 4, row.reference), QStringLiteral("g.now")), row.shown);
    }
    WidgetScene notAsked;
    // 15:00 lies inside the window, so it is the false in the last field that keeps the marker
    // away.
    WidgetTimelineGrid{{at(6, 10, 0)}, at(6, 10, 15), 14, 4, false}.add(
        {}, {}, QRectF(0, 0, 161, 212), QStringLiteral("g"), m_context, notAsked);
    EXPECT_FALSE(has(notAsked, QStringLiteral("g.now")));
}

TEST_F(WidgetTimelineGridTest, AnEmptyFrameOrWindowDrawsNothing) {
    const std::vector<WidgetEvent> events = {event(QStringLiteral("e"), at(6, 10, 15), at(6, 10, 16))};
    struct Row {
        const char* name;
        int startHour;
        int visibleHours;
        QRectF frame;
    };
    // Event and reference time both lie in the usual window, so with valid values a block and a
    // marker would be drawn. Start hours are valid from 0 to 23; 24 is refused as a start although
    // it may be the closing line.
    const Row rows[] = {
        {"zero height", 14, 4, QRectF(0, 0, 161, 0)},
        {"negative height", 14, 4, QRectF(0, 0, 161, -20)},
        {"zero width", 14, 4, QRectF(0, 0, 0, 212)},
        {"zero hours", 14, 0, QRectF(0, 0, 161, 212)},
        {"negative hours", 14, -3, QRectF(0, 0, 161, 212)},
        {"an hour past the day", 24, 4, QRectF(0, 0, 161, 212)},
        {"a negative hour", -1, 4, QRectF(0, 0, 161, 212)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const WidgetScene scene = grid(events, row.startHour, row.visibleHours, at(6, 10, 15), row.frame);
        EXPECT_TRUE(scene.scene.elements.isEmpty());
        EXPECT_TRUE(scene.links.isEmpty());
    }
    // A window running past midnight ends there.
    const WidgetScene late = grid({}, 22, 4);
    // The closing line is labelled 00, but its id keeps the hour 24 and so cannot be mistaken for
    // the day's first line.
    EXPECT_EQ(hourLabels(late, QStringLiteral("g")),
              (QStringList{QStringLiteral("22"), QStringLiteral("23"), QStringLiteral("00")}));
    // The scale uses the two hours that remain, 100 points each, so the last line still lies at
    // the bottom of the usable area, at 206.
    EXPECT_NEAR(element(late, QStringLiteral("g.line.24")).frame.top(), 6 + kUsable, 1e-9);
}

}  // namespace
}  // namespace orvu
