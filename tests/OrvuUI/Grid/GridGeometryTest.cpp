/*
 * Checks the arithmetic that turns points on a day grid into times, columns, elements and finished
 * drags, using tables of inputs and expected results. One column is a day: y divided by the hour
 * height gives hours from its midnight, and x picks the column. Positions floor, while drag and
 * resize distances round to the nearest quarter hour or column. Unusable measures, such as NaN or
 * a zero hour height, yield either position zero or no result, depending on the function.
 */
#include <gtest/gtest.h>

#include <limits>

#include "OrvuUI/Grid/GridDragTarget.h"
#include "OrvuUI/Grid/GridGeometry.h"
#include "OrvuUI/Grid/GridResizeTarget.h"

namespace orvu {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

const GregorianCalendar& utc() {
    static const GregorianCalendar calendar(TimeZone::utc(), QStringLiteral("en_US"));
    return calendar;
}

// 14 December 2026 (a Monday) plus days, hours and minutes, in UTC.
Date at(int dayOffset, int hour = 0, int minute = 0) {
    // The offset is added straight to the day of the month, so it stays within December between
    // -13 and 17; at(1) doubles as 24:00 of day 0.
    DateComponents parts;
    parts.year = 2026;
    parts.month = 12;
    parts.day = 14 + dayOffset;
    parts.hour = hour;
    parts.minute = minute;
    return *utc().date(parts);
}

const Date kDay = at(0, 13, 20);  // any instant of the day will do

TEST(GridGeometry, PositionsFloorToQuarterHoursWithinTheDay) {
    struct Case {
        double y;
        double hourHeight;
        int minutes;
    };
    // At 120 points an hour, y 75 is 37.5 minutes and floors to 30. The height 1e-320 is tiny yet
    // positive, so 600 / 1e-320 overflows to infinity and must land on the limit of 1440, whereas
    // an infinite y or hour height passed in counts as 0.
    const Case cases[] = {
        {0, 60, 0},    {37.5, 60, 30},     {14.9, 60, 0},       {15, 60, 15},
        {-10, 60, 0},  {1439, 60, 1425},   {1500, 60, 1440},    {75, 120, 30},
        {kNaN, 60, 0}, {kInfinity, 60, 0}, {-kInfinity, 60, 0}, {600, 0, 0},
        {600, -60, 0}, {600, kNaN, 0},     {600, 1e-320, 1440}, {600, kInfinity, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "y " << c.y << " at " << c.hourHeight);
        EXPECT_EQ(GridGeometry::minutesForY(c.y, c.hourHeight), c.minutes);
        // kDay is 13:20, so this also checks that minutes count from the day's midnight and not
        // from the instant passed in.
        EXPECT_EQ(GridGeometry::dateForY(c.y, kDay, c.hourHeight, utc()),
                  at(0).addingSeconds(c.minutes * 60.0));
    }
}

// dropStart floors like a position but has a lower ceiling, since an event dropped at 24:00 would
// start on the next day: y 1500 is held at 1425 minutes, or 23:45.
TEST(GridGeometry, DropStartsNoLaterThanQuarterToMidnight) {
    struct Case {
        double y;
        double hourHeight;
        Date start;
    };
    const Case cases[] = {
        {0, 60, at(0)},
        {37.5, 60, at(0, 0, 30)},
        {-10, 60, at(0)},
        {1424, 60, at(0, 23, 30)},
        {1425, 60, at(0, 23, 45)},
        {1500, 60, at(0, 23, 45)},
        {kNaN, 60, at(0)},
        {kInfinity, 60, at(0)},
        {600, 0, at(0)},
        {600, kNaN, at(0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "y " << c.y << " at " << c.hourHeight);
        EXPECT_EQ(GridGeometry::dropStart(c.y, c.hourHeight, kDay, utc()), c.start);
    }
    EXPECT_EQ(GridGeometry::dateForY(1500, kDay, 60, utc()), at(1)) << "the same y as a position is 24:00";
}

// yFor accepts dates outside the day: 02:00 the next day is 26 hours, and 26 * 50 = 1300, while
// 23:00 the day before lies above the column at -60.
TEST(GridGeometry, YOfADateIsUnclampedHoursFromTheStartOfTheDay) {
    EXPECT_DOUBLE_EQ(GridGeometry::yFor(at(0, 10, 30), kDay, 60, utc()), 630);
    EXPECT_DOUBLE_EQ(GridGeometry::yFor(at(-1, 23), kDay, 60, utc()), -60);
    EXPECT_DOUBLE_EQ(GridGeometry::yFor(at(1, 2), kDay, 50, utc()), 1300);
}

TEST(GridGeometry, HourUnderAPositionLiesInZeroToTwentyThree) {
    struct Case {
        double y;
        double hourHeight;
        int hour;
    };
    // 1440 / 60 is 24, which is not an hour of the day, so the bottom edge and anything below it
    // stay in hour 23.
    const Case cases[] = {{-5, 60, 0},    {0, 60, 0},     {59.9, 60, 0},   {60, 60, 1},
                          {1439, 60, 23}, {1440, 60, 23}, {99999, 60, 23}, {kInfinity, 60, 0},
                          {kNaN, 60, 0},  {600, 0, 0},    {600, kNaN, 0},  {600, 1e-320, 23}};
    for (const auto& c : cases)
        EXPECT_EQ(GridGeometry::hourForY(c.y, c.hourHeight), c.hour) << "y " << c.y << " at " << c.hourHeight;
}

TEST(GridGeometry, DragCreateCoversWholeQuarterHoursInEitherDirection) {
    using Range = GridGeometry::DateRange;
    struct Case {
        const char* name;
        double startY;
        double currentY;
        double hourHeight;
        std::optional<Range> range;
    };
    // Each end floors to a quarter hour by itself: 605 and 620 become 600 and 615, while 605 and
    // 614 both become 600 and leave an empty span, which is no range. The NaN start must be
    // refused outright: taken as 0, as minutesForY does, it would give 00:00 to 10:00.
    const Case cases[] = {
        {"down", 605, 620, 60, Range{at(0, 10), at(0, 10, 15)}},
        {"up gives the same range", 620, 605, 60, Range{at(0, 10), at(0, 10, 15)}},
        {"less than one full step", 605, 614, 60, std::nullopt},
        {"above the day starts at midnight", -100, 30, 60, Range{at(0), at(0, 0, 30)}},
        {"below the day ends at midnight", 1400, 2000, 60, Range{at(0, 23, 15), at(1)}},
        {"zero hour height", 0, 600, 0, std::nullopt},
        {"NaN hour height", 0, 600, kNaN, std::nullopt},
        {"NaN start", kNaN, 600, 60, std::nullopt},
        {"infinite end", 0, kInfinity, 60, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GridGeometry::dragCreateRange(c.startY, c.currentY, kDay, c.hourHeight, utc()), c.range)
            << c.name;
}

TEST(GridGeometry, ColumnUnderXClampsAtTheEdgesAndIsNoneInAGap) {
    const QList<QRectF> columns = {{56, 0, 90, 10}, {148, 0, 90, 10}, {238, 0, 90, 10}};
    struct Case {
        double x;
        std::optional<int> index;
    };
    // The columns cover 56-146, 148-238 and 238-328. At 238 the second ends and the third begins,
    // and the third wins, so a right edge does not belong to its column; 147 lies in the gap.
    const Case cases[] = {{0, 0},   {56, 0},    {145.9, 0}, {147, std::nullopt}, {148, 1},
                          {238, 2}, {327.9, 2}, {328, 2},   {5000, 2},           {kNaN, std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(GridGeometry::columnIndexForX(c.x, columns), c.index) << "x " << c.x;
    EXPECT_EQ(GridGeometry::columnIndexForX(100, {}), std::nullopt);
}

TEST(GridGeometry, HitFindsTheTopmostInteractiveElementEdgesIncluded) {
    GridScene scene;
    const auto element = [](const char* id, QRectF frame, bool interactive) {
        GridElement e;
        e.id = QString::fromLatin1(id);
        e.frame = frame;
        e.isInteractive = interactive;
        return e;
    };
    // Later elements lie on top, so upper wins where it overlaps lower. The cover spans both tiles
    // but is not interactive, so hits pass through it. The line has zero width, a case in which
    // QRectF::contains returns false, so the edge test cannot rest on that call alone.
    scene.elements = {element("lower", {0, 0, 100, 100}, true), element("upper", {50, 50, 100, 100}, true),
                      element("cover", {0, 0, 200, 200}, false), element("line", {10, 150, 0, 20}, true)};
    struct Case {
        QPointF point;
        std::optional<QString> id;
    };
    const Case cases[] = {
        {{75, 75}, QStringLiteral("upper")},
        {{10, 10}, QStringLiteral("lower")},
        {{100, 100}, QStringLiteral("upper")},
        {{0, 0}, QStringLiteral("lower")},
        {{150, 150}, QStringLiteral("upper")},
        {{10, 160}, QStringLiteral("line")},
        {{180, 180}, std::nullopt},
        {{kNaN, 10}, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto hit = GridGeometry::hit(scene, c.point);
        EXPECT_EQ(hit ? std::optional(hit->id) : std::nullopt, c.id) << c.point.x() << "," << c.point.y();
    }
}

TEST(GridGeometry, ResizeStripsAtTheTileEdgesWithTheTopWinning) {
    using Edge = GridGeometry::ResizeEdge;
    const QRectF tile(10, 100, 80, 60);
    const QRectF shortTile(10, 100, 80, 8);
    struct Case {
        const char* name;
        QPointF point;
        QRectF tile;
        std::optional<Edge> edge;
    };
    // With a strip of 6, the top strip runs from 100 up to but not including 106, and the bottom
    // one includes the edge at 160. The short tile spans 100 to 108, so its strips overlap from
    // 102 to 106: 105 goes to the top, and 107, past the top strip, to the bottom.
    const Case cases[] = {
        {"top edge", {50, 100}, tile, Edge::top},
        {"inside the top strip", {50, 105.9}, tile, Edge::top},
        {"below the top strip", {50, 106}, tile, std::nullopt},
        {"inside the bottom strip", {50, 154.1}, tile, Edge::bottom},
        {"bottom edge", {50, 160}, tile, Edge::bottom},
        {"below the tile", {50, 160.1}, tile, std::nullopt},
        {"above the tile", {50, 99}, tile, std::nullopt},
        {"left of the tile", {9, 100}, tile, std::nullopt},
        {"right of the tile", {90.1, 158}, tile, std::nullopt},
        {"overlapping strips", {50, 105}, shortTile, Edge::top},
        {"lower half of a short tile", {50, 107}, shortTile, Edge::bottom},
    };
    for (const auto& c : cases) EXPECT_EQ(GridGeometry::resizeEdge(c.point, c.tile, 6), c.edge) << c.name;
}

// Seven columns Monday 14 to Sunday 20 December, 100 points wide.
QList<Date> week() {
    QList<Date> days;
    // The entries are at noon while source days are given at other hours, so a match must go by
    // calendar day and not by instant.
    for (int i = 0; i < 7; ++i) days.append(at(i, 12));
    return days;
}

TEST(GridDragTarget, MovesToTheNearestColumnAndQuarterHour) {
    struct Case {
        const char* name;
        int sourceDay;
        QSizeF translation;
        std::optional<GridDragTarget> target;
    };
    // A target lists day, start, end, column shift and minute shift. Shifts are reported after
    // clamping: from the last column, 250 points right asks for 3 columns and gives 0. The day
    // stays that of the column even when 900 points, or 15 hours, carry the start to 00:00 of the
    // next day.
    const Case cases[] = {
        {"1.4 columns right move one", 2, {140, 0}, GridDragTarget{at(3, 12), at(3, 9), at(3, 10), 1, 0}},
        {"1.5 columns right move two", 2, {150, 0}, GridDragTarget{at(4, 12), at(4, 9), at(4, 10), 2, 0}},
        {"1.5 columns left move two", 2, {-150, 0}, GridDragTarget{at(0, 12), at(0, 9), at(0, 10), -2, 0}},
        {"the last column stays the last", 6, {250, 0}, GridDragTarget{at(6, 12), at(6, 9), at(6, 10), 0, 0}},
        {"left of the first column stays the first",
         1,
         {-900, 0},
         GridDragTarget{at(0, 12), at(0, 9), at(0, 10), -1, 0}},
        {"22 points down snap to 15 minutes",
         2,
         {0, 22},
         GridDragTarget{at(2, 12), at(2, 9, 15), at(2, 10, 15), 0, 15}},
        {"23 points down snap to 30 minutes",
         2,
         {0, 23},
         GridDragTarget{at(2, 12), at(2, 9, 30), at(2, 10, 30), 0, 30}},
        {"7.5 points up round away from zero",
         2,
         {0, -7.5},
         GridDragTarget{at(2, 12), at(2, 8, 45), at(2, 9, 45), 0, -15}},
        {"column and time together",
         2,
         {-95, 130},
         GridDragTarget{at(1, 12), at(1, 11, 15), at(1, 12, 15), -1, 135}},
        {"dragged into the next day", 2, {0, 900}, GridDragTarget{at(2, 12), at(3, 0), at(3, 1), 0, 900}},
        {"source day not shown", 9, {100, 0}, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto target =
            GridDragTarget::resolve(at(c.sourceDay, 9), at(c.sourceDay, 10), at(c.sourceDay, 15), week(),
                                    c.translation, 100, 60, false, utc());
        EXPECT_EQ(target, c.target) << c.name;
    }
    EXPECT_FALSE(GridDragTarget::resolve(at(2, 9), at(2, 10), at(2), week(), {30, 7}, 100, 60, false, utc())
                     ->hasChange());
}

TEST(GridDragTarget, KeepsWithinDayHoldsTheEventInsideItsStartDay) {
    struct Case {
        const char* name;
        Date start;
        Date end;
        double height;
        Date newStart;
        int minuteDelta;
    };
    // A 09:00 to 10:00 event has 1440 - 600 = 840 minutes below its end, so 1200 is cut to 840. An
    // event already ending the next day has no room below; its limit is then 0 rather than
    // negative, so dragging down does not pull it up.
    const Case cases[] = {
        {"20 hours down ends at midnight", at(2, 9), at(2, 10), 1200, at(2, 23), 840},
        {"12 hours up starts at midnight", at(2, 9), at(2, 10), -720, at(2, 0), -540},
        {"within the day: unchanged", at(2, 9), at(2, 10), 120, at(2, 11), 120},
        {"already ending the next day cannot move later", at(2, 23), at(3, 1), 60, at(2, 23), 0},
        {"already ending the next day can move earlier", at(2, 23), at(3, 1), -60, at(2, 22), -60},
    };
    for (const auto& c : cases) {
        const auto target =
            GridDragTarget::resolve(c.start, c.end, at(2), week(), {0, c.height}, 100, 60, true, utc());
        ASSERT_TRUE(target) << c.name;
        EXPECT_EQ(target->startDate, c.newStart) << c.name;
        // The length must survive the clamp: the event moves as a whole and is not cut at
        // midnight.
        EXPECT_EQ(target->endDate.secondsSince(target->startDate), c.end.secondsSince(c.start)) << c.name;
        EXPECT_EQ(target->minuteDelta, c.minuteDelta) << c.name;
    }
}

TEST(GridDragTarget, MovesByCalendarDaysBetweenColumnsThatSkipDays) {
    // Friday the 18th is followed by Monday the 21st. One column right is a dayShift of 1, yet the
    // start moves three calendar days, so dayShift counts columns and must not be added to a date.
    const QList<Date> weekdaysOnly = {at(0), at(1), at(2), at(3), at(4), at(7), at(8)};
    const auto target =
        GridDragTarget::resolve(at(4, 9), at(4, 10, 0), at(4), weekdaysOnly, {100, 0}, 100, 60, false, utc());
    ASSERT_TRUE(target);
    EXPECT_EQ(target->dayShift, 1);
    EXPECT_EQ(target->day, at(7));
    EXPECT_EQ(target->startDate, at(7, 9));
}

TEST(GridDragTarget, KeepsTheDurationToTheSecondAcrossADaylightSavingChange) {
    const GregorianCalendar warsaw(*TimeZone::named(QStringLiteral("Europe/Warsaw")),
                                   QStringLiteral("pl_PL"));
    DateComponents saturday;
    saturday.year = 2026;
    saturday.month = 3;
    saturday.day = 28;
    saturday.hour = 9;
    const Date start = *warsaw.date(saturday);
    // An hour and a half plus half a second: a duration rebuilt from whole minutes or whole
    // seconds would lose the fraction.
    const Date end = start.addingSeconds(5400.5);
    // Clocks in Warsaw go forward on 29 March 2026, so this calendar day is shorter; adding 86400
    // seconds instead would give 10:00.
    const QList<Date> days = {start, *warsaw.adding(CalendarComponent::Day, 1, start)};
    const auto target = GridDragTarget::resolve(start, end, start, days, {100, 0}, 100, 60, false, warsaw);
    ASSERT_TRUE(target);
    EXPECT_EQ(target->startDate, days.at(1)) << "09:00 on Sunday, 23 hours later";
    EXPECT_EQ(target->endDate.secondsSince(target->startDate), 5400.5);
}

TEST(GridDragTarget, UnusableMeasuresGiveNoTarget) {
    struct Case {
        const char* name;
        QSizeF translation;
        double columnWidth;
        double hourHeight;
    };
    const Case cases[] = {
        {"NaN width", {kNaN, 0}, 100, 60},       {"infinite height", {0, kInfinity}, 100, 60},
        {"zero column width", {10, 0}, 0, 60},   {"NaN column width", {10, 0}, kNaN, 60},
        {"zero hour height", {0, 10}, 100, 0},   {"negative hour height", {0, 10}, 100, -60},
        {"NaN hour height", {0, 10}, 100, kNaN},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GridDragTarget::resolve(at(2, 9), at(2, 10), at(2), week(), c.translation, c.columnWidth,
                                          c.hourHeight, false, utc()),
                  std::nullopt)
            << c.name;
    EXPECT_EQ(GridDragTarget::resolve(at(2, 9), at(2, 10), at(2), {}, {0, 0}, 100, 60, false, utc()),
              std::nullopt)
        << "no days";
}

TEST(GridDragTarget, QuotientsBeyondAnIntegerClampInsteadOfOverflowing) {
    // These inputs are finite and positive, so they pass as usable, but 1e300 / 1e-300 exceeds a
    // double and becomes infinity. Converting that to int would be undefined behaviour, so
    // clamping has to come before the conversion.
    const auto target = GridDragTarget::resolve(at(2, 9), at(2, 10), at(2), week(), {1e300, 1e300}, 1e-300,
                                                1e-300, true, utc());
    ASSERT_TRUE(target);
    EXPECT_EQ(target->dayShift, 4) << "clamped to the last column";
    EXPECT_EQ(target->startDate, at(6, 23)) << "the start day's last hour, on the last column's day";
}

TEST(GridResizeTarget, EdgesMoveByQuarterHoursWithinTheStartDay) {
    using Edge = GridGeometry::ResizeEdge;
    struct Case {
        const char* name;
        Edge edge;
        Date start;
        Date end;
        double height;
        std::optional<GridResizeTarget> target;
    };
    // The dragged edge leaves at least 15 minutes and stops at the midnights around the start day:
    // 09:00 to 09:30 loses 15 of the 60 minutes asked. Where an event already breaks a limit,
    // being 10 minutes long or ending the next day, the edge stays put in that direction instead
    // of jumping to the limit.
    const Case cases[] = {
        {"bottom up an hour leaves 15 minutes", Edge::bottom, at(0, 9), at(0, 9, 30), -60,
         GridResizeTarget{at(0, 9), at(0, 9, 15), -15}},
        {"bottom of 23:00 to 23:30 down two hours ends at midnight", Edge::bottom, at(0, 23), at(0, 23, 30),
         120, GridResizeTarget{at(0, 23), at(1), 30}},
        {"bottom down 22 points", Edge::bottom, at(0, 9), at(0, 10), 22,
         GridResizeTarget{at(0, 9), at(0, 10, 15), 15}},
        {"bottom of an event ending the next day cannot grow", Edge::bottom, at(0, 23), at(1, 1), 60,
         GridResizeTarget{at(0, 23), at(1, 1), 0}},
        {"bottom of a 10-minute event cannot shrink", Edge::bottom, at(0, 9), at(0, 9, 10), -60,
         GridResizeTarget{at(0, 9), at(0, 9, 10), 0}},
        {"top of a 10-minute event down does not move", Edge::top, at(0, 9), at(0, 9, 10), 60,
         GridResizeTarget{at(0, 9), at(0, 9, 10), 0}},
        {"top down an hour of an hour leaves 15 minutes", Edge::top, at(0, 9), at(0, 10), 60,
         GridResizeTarget{at(0, 9, 45), at(0, 10), 45}},
        {"top up past midnight stops at midnight", Edge::top, at(0, 1), at(0, 2), -300,
         GridResizeTarget{at(0), at(0, 2), -60}},
        {"top up 23 points", Edge::top, at(0, 9), at(0, 10), -23,
         GridResizeTarget{at(0, 8, 30), at(0, 10), -30}},
        {"NaN translation", Edge::top, at(0, 9), at(0, 10), kNaN, std::nullopt},
        {"infinite translation", Edge::bottom, at(0, 9), at(0, 10), kInfinity, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GridResizeTarget::resolve(c.edge, c.start, c.end, c.height, 60, utc()), c.target) << c.name;
}

TEST(GridResizeTarget, UnusableHourHeightGivesNoTargetAndHugeQuotientsClamp) {
    using Edge = GridGeometry::ResizeEdge;
    for (const double hourHeight : {0.0, -60.0, kNaN})
        EXPECT_EQ(GridResizeTarget::resolve(Edge::bottom, at(0, 9), at(0, 10), 30, hourHeight, utc()),
                  std::nullopt)
            << hourHeight;
    // The outer parentheses keep the commas inside the braces from being read as further macro
    // arguments. From 10:00 there are 840 minutes to midnight, and from 09:00 back to 00:00 there
    // are 540.
    EXPECT_EQ(GridResizeTarget::resolve(Edge::bottom, at(0, 9), at(0, 10), 1e300, 1e-300, utc()),
              (GridResizeTarget{at(0, 9), at(1), 840}));
    EXPECT_EQ(GridResizeTarget::resolve(Edge::top, at(0, 9), at(0, 10), -1e300, 1e-300, utc()),
              (GridResizeTarget{at(0), at(0, 10), -540}));
    EXPECT_FALSE(GridResizeTarget::resolve(Edge::top, at(0, 9), at(0, 10), 7, 60, utc())->hasChange());
}

}  // namespace
}  // namespace orvu
