/*
 * Tests the scrolling month grid: which week rows exist as widgets, which week counts as the top
 * one, and how scrolls, resizes and the opening position land. A test builds its grid through the
 * fixture and moves it through the scroll bar or the grid's own scroll calls. It then compares the
 * result with week numbers from a separate index over the same calendar. A week number times the
 * row height gives the scroll position, so most checks are plain arithmetic. Animations run on the
 * fixture's manual clock and move when a test advances it.
 */
#include <gtest/gtest.h>

#include <QtTest/QSignalSpy>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "orvu_Calendar/Grids/MonthOutlineView.h"
#include "orvu_Calendar/Grids/MonthWeekRowView.h"
#include "orvu_Calendar/MainWindow/ContinuousMonthGrid.h"

namespace orvu {
namespace {

using namespace std::chrono_literals;

// The date helper, the grid and the fixture's own index all use this one calendar, so they count
// the same weeks.
const GregorianCalendar kWarsaw(*TimeZone::named(QStringLiteral("Europe/Warsaw")), QStringLiteral("en_GB"));

Date day(int year, int month, int dayOfMonth) {
    DateComponents parts;
    parts.year = year;
    parts.month = month;
    parts.day = dayOfMonth;
    // Noon, not midnight: a comparison with a month start has to go through startOfDay first, as
    // the headerMonth check does.
    parts.hour = 12;
    return *kWarsaw.date(parts);
}

// A strip of Monday weeks 600 points high (rows of 100) that counts how
// often each row is filled.
class ContinuousMonthGridTest : public ::testing::Test {
protected:
    // The fill callback captures the fixture, so a grid must not outlive it; the tests hold theirs
    // in locals. With show set to false the grid comes back before its first layout.
    std::unique_ptr<ContinuousMonthGrid> make(Date initial, bool show = true) {
        auto grid = std::make_unique<ContinuousMonthGrid>(
            MonthWeekIndex(kWarsaw, 2), initial, clock,
            [this](MonthWeekRowView& row, const ContinuousMonthGrid::RowRequest& request) {
                row.setWeekIndex(request.week);
                ++fills;
            });
        // Sized before it is shown, so the first layout already has six rows of 600 / 6 = 100.
        grid->resize(700, 600);
        if (show) grid->show();
        return grid;
    }
    int value(const ContinuousMonthGrid& grid) const {
        return grid.scrollArea()->verticalScrollBar()->value();
    }

    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(day(2027, 4, 1));
    const MonthWeekIndex weeks{kWarsaw, 2};
    int fills = 0;
};

TEST_F(ContinuousMonthGridTest, OpensWithTheInitialMonthsFirstWeekOnTopAndElevenRowsAtMost) {
    const auto grid = make(day(2027, 4, 15));
    const int april = weeks.week(day(2027, 4, 1));
    EXPECT_EQ(grid->topWeek(), april);
    EXPECT_EQ(value(*grid), april * 100);
    EXPECT_EQ(grid->headerMonth(), kWarsaw.startOfDay(day(2027, 4, 1)));
    EXPECT_EQ(grid->rows().size(), 11);
    // Eleven live rows: two above the top week, the six in view (april to april + 5) and three
    // below.
    for (int week = april - 2; week <= april + 8; ++week) {
        ASSERT_TRUE(grid->rows().contains(week)) << week;
        EXPECT_EQ(grid->rows()[week]->weekIndex(), week);
        EXPECT_EQ(grid->rows()[week]->geometry(), QRect(0, week * 100, 700, 100));
    }
    // The outline of April 2027 over the live rows.
    ASSERT_TRUE(grid->outline()->shape());
    EXPECT_EQ(grid->outline()->shape()->span, weeks.span(day(2027, 4, 1)));
    // The offset is that of the first live row, two above the top week, not of the top week
    // itself.
    EXPECT_EQ(grid->outline()->shape()->rowOffset, april - 2);
    EXPECT_TRUE(grid->outline()->testAttribute(Qt::WA_TransparentForMouseEvents));
}

TEST_F(ContinuousMonthGridTest, AnOffsetOfTwoAndAHalfRowsHasFirstRowTwoAndTopRowThree) {
    const auto grid = make(day(1970, 1, 1));
    ASSERT_EQ(grid->topWeek(), 0);
    QSignalSpy tops(grid.get(), &ContinuousMonthGrid::topWeekChanged);
    // 250 / 100 = 2.5. The first row is cut down to 2 while the top week becomes 3. The live rows
    // follow the first row, from 2 - 2 = 0 to 2 + 8 = 10.
    grid->scrollArea()->verticalScrollBar()->setValue(250);
    EXPECT_EQ(grid->firstRow(), 2);
    EXPECT_EQ(grid->topWeek(), 3);
    ASSERT_EQ(tops.size(), 1);
    EXPECT_EQ(tops.front().front().toInt(), 3);
    EXPECT_EQ(grid->rows().size(), 11);
    EXPECT_TRUE(grid->rows().contains(0));
    EXPECT_TRUE(grid->rows().contains(10));
}

TEST_F(ContinuousMonthGridTest, RowsKeepTheirWidgetsWhileTheyStayInTheWindow) {
    const auto grid = make(day(2027, 4, 15));
    const int top = grid->topWeek();
    MonthWeekRowView* kept = grid->rows().value(top + 3);
    const int fillsBefore = fills;
    // One row down moves the live range from top - 2 .. top + 8 to top - 1 .. top + 9: one row
    // leaves, one enters, and the ten shared rows must not be filled again.
    grid->scrollArea()->verticalScrollBar()->setValue((top + 1) * 100);
    EXPECT_EQ(grid->rows().value(top + 3), kept);
    EXPECT_FALSE(grid->rows().contains(top - 2));
    EXPECT_TRUE(grid->rows().contains(top + 9));
    EXPECT_EQ(fills - fillsBefore, 1);  // only the row that scrolled in
}

TEST_F(ContinuousMonthGridTest, FarTargetsJumpAndNearOnesAnimateForAThirdOfASecond) {
    const auto grid = make(day(2027, 4, 15));
    const int start = grid->topWeek();
    QSignalSpy months(grid.get(), &ContinuousMonthGrid::scrollMonthChanged);

    // Twenty rows is far enough to jump: the position is final when the call returns, with no
    // clock step.
    grid->scrollToWeek(start + 20);
    EXPECT_FALSE(grid->isAnimating());
    EXPECT_EQ(grid->topWeek(), start + 20);
    EXPECT_EQ(value(*grid), (start + 20) * 100);
    ASSERT_FALSE(months.isEmpty());
    EXPECT_EQ(months.front().front().value<Date>(), weeks.month(start + 20));

    months.clear();
    grid->scrollToWeek(start + 12);  // eight rows back
    // The target month is published before the scroll lands.
    ASSERT_EQ(months.size(), 1);
    EXPECT_EQ(months.front().front().value<Date>(), weeks.month(start + 12));
    EXPECT_TRUE(grid->isAnimating());
    // The clock has not moved yet, so the grid still stands at its old top week although the new
    // month is already published.
    EXPECT_EQ(grid->topWeek(), start + 20);
    // At 150 ms the value must lie strictly between both ends; at 150 + 160 = 310 ms the scroll
    // must have landed.
    clock->advance(150ms);
    EXPECT_GT(value(*grid), (start + 12) * 100);
    EXPECT_LT(value(*grid), (start + 20) * 100);
    clock->advance(160ms);
    EXPECT_FALSE(grid->isAnimating());
    EXPECT_EQ(value(*grid), (start + 12) * 100);
    EXPECT_EQ(grid->topWeek(), start + 12);
    EXPECT_FALSE(grid->hasPending());
    for (const auto& month : months)  // no month passed on the way
        EXPECT_EQ(month.front().value<Date>(), weeks.month(start + 12));
}

TEST_F(ContinuousMonthGridTest, AResizeKeepsTheTopRowAndAFarDateStopsAtTheLastTopRow) {
    const auto grid = make(day(2027, 4, 15));
    const int top = grid->topWeek();
    QSignalSpy months(grid.get(), &ContinuousMonthGrid::scrollMonthChanged);
    // 900 / 6 = 150 per row. The week is kept and the scroll value rescaled; keeping the old value
    // would show a different week. No month is published, as none was scrolled to.
    grid->resize(700, 900);
    EXPECT_EQ(grid->topWeek(), top);
    EXPECT_EQ(value(*grid), top * 150);
    EXPECT_EQ(grid->rows()[top]->height(), 150);
    EXPECT_TRUE(months.isEmpty());

    grid->scrollToDate(day(2150, 6, 1));
    EXPECT_EQ(grid->topWeek(), ContinuousMonthGrid::kLastTopRow);
    EXPECT_EQ(ContinuousMonthGrid::kLastTopRow, 6794);
    EXPECT_LE(grid->rows().size(), 11);
}

TEST_F(ContinuousMonthGridTest, AScrollBeforeTheFirstLayoutIsDropped) {
    const auto grid = make(day(2027, 4, 15), false);
    const int april = weeks.week(day(2027, 4, 1));
    // The request is not stored for later: once shown, the grid still opens on the initial month.
    grid->scrollToWeek(april + 40);
    grid->show();
    EXPECT_EQ(grid->topWeek(), april);
    EXPECT_EQ(value(*grid), april * 100);
}

}  // namespace
}  // namespace orvu
