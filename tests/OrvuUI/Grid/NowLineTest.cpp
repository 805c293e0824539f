/*
 * Checks the line that marks the current time across the timed grid, and the pill with the time at
 * its left. The tests start from a fixture week of seven days and columns, then shorten the days,
 * the columns or the width and read the rectangles of the single element that comes back. Line
 * segments and pill are parts of that one element, whose frame covers the whole grid, so the part
 * rectangles are grid coordinates.
 */
#include <gtest/gtest.h>

#include "GridTestSupport.h"
#include "OrvuUI/Grid/NowLine.h"

namespace orvu {
namespace {

Date at(const GregorianCalendar& calendar, int day, int hour, int minute) {
    DateComponents parts;
    parts.year = 2026;
    parts.month = 12;
    parts.day = day;
    parts.hour = hour;
    parts.minute = minute;
    return *calendar.date(parts);
}

// Seven 92-point columns right of a 56-point gutter, 14 to 20 December.
NowLine::Inputs week(const GregorianCalendar& calendar, Date now) {
    NowLine::Inputs inputs;
    for (int i = 0; i < 7; ++i) {
        // The days carry 09:00 while `now` has another time, so today can only be found by
        // comparing calendar days, not instants.
        inputs.days.append(at(calendar, 14 + i, 9, 0));
        inputs.columns.append(QRectF(56 + 92 * i, 0, 92, 1440));
    }
    inputs.width = 700;
    inputs.hourHeight = 60;
    inputs.now = now;
    return inputs;
}

// Keeps the plain rectangles, which are the line segments and the bar, and skips the pill's
// capsule and text.
QList<QRectF> lineRects(const GridElement& element) {
    QList<QRectF> rects;
    for (const GridPart& part : element.parts)
        if (const auto* shape = std::get_if<GridShape>(&part);
            shape && std::holds_alternative<GridShape::Rect>(shape->form))
            rects.append(shape->rect);
    return rects;
}

// The parts come in the order before, today, after, bar. On the 16th today's column starts at 56 +
// 2 * 92 = 240: thin from 0 to 240, thick to 332, thin for the remaining 368. Both are centred on
// y 630, from 629.5 or 629. The bar is 10 high and starts 0.75 left of the column. On the 20th the
// column ends at 700, so the empty last segment is left out.
TEST(NowLine, ThickAcrossTodaysColumnThinElsewhereWithABarAtItsLeftEdge) {
    const GregorianCalendar calendar(TimeZone::utc(), QStringLiteral("en_US"));
    const GridStyle style = test::fakeStyle();
    struct Case {
        const char* name;
        int day;             // day of December of `now`, at 10:30 (y 630)
        qsizetype keepDays;  // days kept from the week (columns stay all seven)
        QList<QRectF> rects;
    };
    const Case cases[] = {
        {"today first: the thin segment before covers the gutter only",
         14,
         7,
         {{0, 629.5, 56, 1}, {56, 629, 92, 2}, {148, 629.5, 552, 1}, {55.25, 625, 2, 10}}},
        {"today in the middle",
         16,
         7,
         {{0, 629.5, 240, 1}, {240, 629, 92, 2}, {332, 629.5, 368, 1}, {239.25, 625, 2, 10}}},
        {"today last, columns fill the width: nothing after it",
         20,
         7,
         {{0, 629.5, 608, 1}, {608, 629, 92, 2}, {607.25, 625, 2, 10}}},
        {"no day is today: one thin full-width line", 21, 7, {{0, 629.5, 700, 1}}},
        {"no days", 16, 0, {{0, 629.5, 700, 1}}},
    };
    for (const auto& c : cases) {
        NowLine::Inputs inputs = week(calendar, at(calendar, c.day, 10, 30));
        // The columns stay when the days go, so column frames without days must not count as
        // today.
        inputs.days = inputs.days.first(c.keepDays);
        const auto elements = NowLine::elements(inputs, style, calendar);
        ASSERT_EQ(elements.size(), 1) << c.name;
        EXPECT_EQ(elements[0].id, QStringLiteral("now")) << c.name;
        EXPECT_EQ(elements[0].kind, GridElementKind::nowLine) << c.name;
        EXPECT_EQ(elements[0].frame, QRectF(0, 0, 700, 1440)) << c.name;
        EXPECT_EQ(lineRects(elements[0]), c.rects) << c.name;
    }
}

// Today is the seventh day but only three columns have frames. The match has no column to thicken,
// so the result is the same as when no day is today.
TEST(NowLine, ADayWithoutAColumnFrameIsNeverTodaysColumn) {
    const GregorianCalendar calendar(TimeZone::utc(), QStringLiteral("en_US"));
    NowLine::Inputs inputs = week(calendar, at(calendar, 20, 10, 30));
    inputs.columns = inputs.columns.first(3);
    const auto elements = NowLine::elements(inputs, test::fakeStyle(), calendar);
    ASSERT_EQ(elements.size(), 1);
    EXPECT_EQ(lineRects(elements[0]), QList<QRectF>{QRectF(0, 629.5, 700, 1)});
}

// The pill starts after 40 points per zone, so two zones put it at 80. Its top is 605 - 8 = 597
// and its width is the text's 30 plus 4 on each side. The text box is 31 wide, one point more than
// measured.
TEST(NowLine, PillSitsAfterTheZoneStripsEightPointsAboveTheLine) {
    const GregorianCalendar calendar(TimeZone::utc(), QStringLiteral("en_US"));
    const GridStyle style = test::fakeStyle();
    struct Case {
        int zoneCount;
        double width;
        qsizetype partCount;
        double pillX;
    };
    // "10:05" is 30 points wide in the fake measurer; y = 605.
    const Case cases[] = {{0, 700, 3, 0}, {2, 700, 3, 80}, {0, 0, 2, 0}};  // width 0: no line at all
    for (const auto& c : cases) {
        NowLine::Inputs inputs = week(calendar, at(calendar, 16, 10, 5));
        inputs.width = c.width;
        // With no days the line is a single segment, so the part count is line, capsule and text,
        // or just the last two at width 0.
        inputs.days.clear();
        inputs.zoneCount = c.zoneCount;
        const auto elements = NowLine::elements(inputs, style, calendar);
        ASSERT_EQ(elements.size(), 1);
        const auto& parts = elements[0].parts;
        ASSERT_EQ(parts.size(), c.partCount) << c.zoneCount << " " << c.width;
        // Counted from the end, because the line in front may be missing.
        const auto& capsule = std::get<GridShape>(parts[parts.size() - 2]);
        EXPECT_TRUE(std::holds_alternative<GridShape::Capsule>(capsule.form));
        EXPECT_EQ(capsule.rect, QRectF(c.pillX, 597, 38, 17));
        EXPECT_EQ(capsule.fill, style.colors().red);
        const auto& text = std::get<GridText>(parts.back());
        EXPECT_EQ(text.string, QStringLiteral("10:05"));
        EXPECT_EQ(text.rect, QRectF(c.pillX + 4, 598, 31, 15));
        EXPECT_EQ(text.color, style.colors().white);
        EXPECT_EQ(text.font, style.font(GridFontRole::nowPill));
        EXPECT_EQ(text.align, GridText::Align::leading);
    }
}

}  // namespace
}  // namespace orvu
