/*
 * Checks that a continuous month grid, numbered in week rows, converts dates to rows and columns
 * and back, and that months get the right span and outline. Each test builds its own index from
 * the shared Warsaw calendar and an explicit first weekday, where 1 is Sunday and 7 is Saturday.
 * The last test covers the date range queried around a month.
 */
#include <gtest/gtest.h>

#include "OrvuFoundation/Time/TimeZone.h"
#include "orvu_Calendar/Grids/MonthWeekIndex.h"
#include "orvu_Calendar/ViewData/QueryWindow.h"

namespace orvu {
namespace {

const GregorianCalendar kWarsaw(*TimeZone::named(QStringLiteral("Europe/Warsaw")), QStringLiteral("en_GB"));

// The noon default keeps a test date well inside its day. Expected month starts pass hour 0,
// because they are compared as exact instants.
Date day(int year, int month, int dayOfMonth, int hour = 12, int minute = 0) {
    DateComponents parts;
    parts.year = year;
    parts.month = month;
    parts.day = dayOfMonth;
    parts.hour = hour;
    parts.minute = minute;
    return *kWarsaw.date(parts);
}

TEST(MonthWeekIndex, EveryInstantOfARowGivesThatRowAndFarDatesClampToTheEnds) {
    for (const int firstWeekday : {1, 2, 7}) {
        const MonthWeekIndex weeks(kWarsaw, firstWeekday);
        for (const int row : {0, 1, 2000, 3000, 6798}) {
            const auto days = weeks.days(row);
            EXPECT_EQ(kWarsaw.component(CalendarComponent::Weekday, days[0]), firstWeekday);
            EXPECT_EQ(weeks.week(days[0]), row) << firstWeekday << " " << row;  // first day 00:00
            EXPECT_EQ(weeks.week(days[3].addingSeconds(5 * 3600)), row);
            // addingSeconds counts elapsed time, so this offset reaches 23:59 only if the row's
            // last day has 24 hours. On a 23-hour day, when the clocks go forward, it would land
            // in the next row; keep that in mind when adding rows.
            EXPECT_EQ(weeks.week(days[6].addingSeconds(23 * 3600 + 59 * 60)), row);  // last day 23:59
            EXPECT_EQ(weeks.column(days[4], row), 4);
        }
        EXPECT_EQ(weeks.week(day(1960, 6, 1)), 0);
        EXPECT_EQ(weeks.week(day(2150, 6, 1)), MonthWeekIndex::kLastRow);
        EXPECT_EQ(weeks.week(Date::distantFuture()), MonthWeekIndex::kLastRow);
    }
    // With Sunday weeks the last row covers 18 to 24 April 2100.
    const auto last = MonthWeekIndex(kWarsaw, 1).days(MonthWeekIndex::kLastRow);
    EXPECT_EQ(kWarsaw.component(CalendarComponent::Day, last[0]), 18);
    EXPECT_EQ(kWarsaw.component(CalendarComponent::Month, last[6]), 4);
    EXPECT_EQ(kWarsaw.component(CalendarComponent::Year, last[6]), 2100);
}

TEST(MonthWeekIndex, ARowStraddlingTwoMonthsBelongsToTheLaterOne) {
    const MonthWeekIndex weeks(kWarsaw, 5);  // Thursday weeks: 29 January to 4 February 2026
    const int row = weeks.week(day(2026, 1, 29));
    EXPECT_EQ(weeks.week(day(2026, 2, 4)), row);
    // Four of the seven days are in February, and the row maps to midnight on 1 February.
    EXPECT_EQ(weeks.month(row), day(2026, 2, 1, 0));
}

TEST(MonthWeekIndex, SpansAndOutlinesFollowWhereTheMonthStartsAndEnds) {
    struct Case {
        int firstWeekday;
        Date month;
        int firstColumn;
        int lastColumn;
        qsizetype vertices;
    };
    // A full rectangle has 4 corners. A first column above 0 adds a two-vertex step at the top,
    // and a last column below 6 adds one at the bottom, so July 2026 has 4 + 2 + 2 = 8.
    const Case cases[] = {
        {2, day(2027, 2, 10), 0, 6, 4},   // February 2027: Monday 1 to Sunday 28
        {2, day(2026, 6, 10), 0, 1, 6},   // June 2026 starts on a Monday, ends on a Tuesday
        {2, day(2027, 3, 10), 0, 2, 6},   // March 2027: Monday 1 to Wednesday 31
        {2, day(2026, 7, 10), 2, 4, 8},   // July 2026: Wednesday 1 to Friday 31
        {1, day(2026, 10, 10), 4, 6, 6},  // October 2026, Sunday weeks: Thursday 1 to Saturday 31
    };
    for (const Case& c : cases) {
        const MonthWeekIndex weeks(kWarsaw, c.firstWeekday);
        const MonthSpan span = weeks.span(c.month);
        EXPECT_EQ(span.firstColumn, c.firstColumn);
        EXPECT_EQ(span.lastColumn, c.lastColumn);
        const QList<QPointF> points = span.outlinePoints(span.firstRow, 100, 10);
        EXPECT_EQ(points.size(), c.vertices);
        EXPECT_EQ(points.front(), QPointF(c.firstColumn * 10, 0));
        // Both row numbers are inclusive, hence the + 1. July 2026 fills 5 rows, which puts its
        // bottom left corner at y = 500.
        const int rows = span.lastRow - span.firstRow + 1;
        EXPECT_TRUE(points.contains(QPointF(0, rows * 100)));
    }
    // A row offset past the month's first row moves the outline up.
    const MonthSpan july = MonthWeekIndex(kWarsaw, 2).span(day(2026, 7, 10));
    EXPECT_EQ(july.outlinePoints(july.firstRow + 2, 100, 10).front(), QPointF(20, -200));
    const QList<QPointF> stepped = july.outlinePoints(july.firstRow, 100, 10);
    // The bottom step sits at the top of the last row, y = 4 * 100. It runs from the grid's right
    // edge, 7 * 10, back to the right edge of column 4, (4 + 1) * 10.
    EXPECT_EQ(stepped[2], QPointF(70, (july.lastRow - july.firstRow) * 100));
    EXPECT_EQ(stepped[3], QPointF(50, (july.lastRow - july.firstRow) * 100));
}

TEST(MonthWeekIndex, TheMonthQueryWindowRunsFromAMonthBeforeToThreeAfter) {
    // Both bounds count from the start of March, not from the 15th, so they fall on month starts.
    const auto window = QueryWindow::continuousMonthWindow(kWarsaw, day(2027, 3, 15));
    EXPECT_EQ(window.lower, day(2027, 2, 1, 0));
    EXPECT_EQ(window.upper, day(2027, 6, 1, 0));
}

}  // namespace
}  // namespace orvu
