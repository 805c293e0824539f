/*
 * Tests the month calendar in three layers: geometry turns a width, a typography and the week
 * number flag into rectangles, the model turns dates and a first weekday into a grid of days, and
 * the view joins both with clicks, paging and accessibility. Cells are numbered 0 to 41 row by
 * row, seven to a row, in all three layers. Both calendars use UTC and differ only in region, so
 * differing results come from the region's week rules. Clicks are aimed at rectangles taken from
 * the view's own geometry, which is why the view is given a width first.
 */
#include <gtest/gtest.h>

#include <QtGui/QAccessible>
#include <QtTest/QTest>
#include <cmath>
#include <limits>

#include "OrvuFoundation/Time/TimeZone.h"
#include "orvu_Calendar/Sidebars/Kit/MiniCalendarView.h"

namespace orvu {
namespace {

const GregorianCalendar kGB(TimeZone::utc(), QStringLiteral("en_GB"));  // weeks begin on Monday
const GregorianCalendar kUS(TimeZone::utc(), QStringLiteral("en_US"));  // weeks begin on Sunday

// The default hour gives the start of the day, the form in which a picked day is reported; other
// hours make different instants of one day. The parts must form a real date, as the optional is
// dereferenced directly.
Date day(const GregorianCalendar& calendar, int year, int month, int dayOfMonth, int hour = 0) {
    DateComponents parts;
    parts.year = year;
    parts.month = month;
    parts.day = dayOfMonth;
    parts.hour = hour;
    return *calendar.date(parts);
}

TEST(MiniCalendarGeometry, LengthsFollowTheTextScaleAndTheWeekNumberColumn) {
    struct Case {
        AppTextScale scale;
        double height, rowHeight, firstRowTop;
    };
    const Case cases[] = {
        {AppTextScale::compact, 204, 22, 71},
        {AppTextScale::standard, 224, 24, 78},
        {AppTextScale::huge, 324, 35, 113},
    };
    for (const Case& c : cases) {
        const MiniCalendarGeometry geometry{280, AppTypography{AppFontFamily::system, c.scale}, true};
        EXPECT_EQ(geometry.height(), c.height) << static_cast<int>(c.scale);
        EXPECT_EQ(geometry.rowHeight(), c.rowHeight) << static_cast<int>(c.scale);
        EXPECT_EQ(geometry.cellFrame(0).top(), c.firstRowTop) << static_cast<int>(c.scale);
        // Cell 41 lies in the sixth row (41 / 7 = 5), five row heights below the first: 78 + 5 *
        // 24 = 198 at the standard scale.
        EXPECT_EQ(geometry.cellFrame(41).top(), c.firstRowTop + 5 * c.rowHeight) << static_cast<int>(c.scale);
    }

    // The width of 244 makes the numbers even: 20 points go to the week numbers and 224 / 7 = 32
    // to each day column.
    const MiniCalendarGeometry withNumbers{244, AppTypography::standard(), true};
    EXPECT_DOUBLE_EQ(withNumbers.columnWidth(), 32);
    // Cell 8 is the second column of the second row, so it is one column width and one row height
    // away from cell 0.
    EXPECT_EQ(withNumbers.cellFrame(8), QRectF(20 + 32, 78 + 24, 32, 24));
    // The button is 28 points wide and centred over the first day column, whose middle is at 20 +
    // 16 = 36.
    EXPECT_EQ(withNumbers.previousButton(), QRectF(20 + 16 - 14, 20, 28, 28));
    // The clickable part is only 20 of the cell's 32 points, which leaves 6 on either side where a
    // click picks nothing.
    EXPECT_EQ(withNumbers.dayButton(8), QRectF(20 + 32 + 16 - 10, 102, 20, 24));
    // The label is 14 points high and centred in its row of 24: 102 + (24 - 14) / 2 = 107.
    EXPECT_EQ(withNumbers.weekNumber(1), QRectF(0, 107, 18, 14));
    const MiniCalendarGeometry without{244, AppTypography::standard(), false};
    EXPECT_DOUBLE_EQ(without.columnWidth(), 244.0 / 7) << "the seven columns share the full width";
    EXPECT_EQ(MiniCalendarGeometry({10, AppTypography::standard(), true}).columnWidth(), 0)
        << "never below 0";
    // An infinite width gives 0 as well, so no endless rectangle can arise from it.
    EXPECT_EQ(MiniCalendarGeometry({std::numeric_limits<double>::infinity(), AppTypography::standard(), true})
                  .columnWidth(),
              0);
}

TEST(MiniCalendarModel, WeekStartDayPicksTheFirstColumnAndOutOfRangeValuesAreClamped) {
    struct Case {
        qint64 stored;
        int firstWeekday;
    };
    // Weekdays count from 1 for Sunday. A stored 0 means the calendar's own first day, here
    // Monday, 2; values from 1 to 7 are taken as they are, 9 is lowered to 7 and -3 raised to 1.
    const Case cases[] = {{0, 2}, {1, 1}, {2, 2}, {7, 7}, {9, 7}, {-3, 1}};
    for (const Case& c : cases) {
        const int first = MiniCalendarModel::firstWeekday(c.stored, kGB);
        EXPECT_EQ(first, c.firstWeekday) << c.stored;
        MiniCalendarModel model(kGB, day(kGB, 2026, 3, 10));
        model.update({day(kGB, 2026, 3, 10), day(kGB, 2026, 3, 10), first, true, AppTheme::fallback()});
        // Stops the test here if the grid is missing, because its first element is read next.
        ASSERT_EQ(model.dates().size(), 42u);
        EXPECT_EQ(kGB.component(CalendarComponent::Weekday, model.dates()[0]), c.firstWeekday) << c.stored;
        // The symbol list starts at index 0 with Sunday, hence the minus one.
        const QString expectedLetter =
            kGB.weekdaySymbols(GregorianCalendar::SymbolWidth::VeryShort).at(c.firstWeekday - 1).toUpper();
        EXPECT_EQ(model.weekdayLetters().at(0), expectedLetter) << c.stored;
    }
}

TEST(MiniCalendarModel, AThirtyOneDayMonthBeginningOnTheLastWeekdayShowsSixBeforeAndFiveAfter) {
    // March 2026 begins on a Sunday, the last day of a Monday-first week.
    MiniCalendarModel model(kGB, day(kGB, 2026, 3, 10));
    model.update({day(kGB, 2026, 3, 10), day(kGB, 2026, 3, 10), 2, true, AppTheme::fallback()});
    int before = 0, in = 0, after = 0;
    for (int k = 0; k < 42; ++k) {
        // A day outside the month counts as leading in the first row and as trailing elsewhere.
        // That is enough because at most six days can precede the 1st.
        const MiniCalendarModel::Day cell = model.day(k);
        (cell.isInMonth ? in : (k < 7 ? before : after)) += 1;
    }
    EXPECT_EQ(before, 6);
    EXPECT_EQ(in, 31);
    EXPECT_EQ(after, 5);
    // With the 1st in the seventh column, the first six cells hold 23 to 28 February; 42 - 6 - 31
    // leaves the five trailing days.
    EXPECT_EQ(model.day(0).dayOfMonth, 23) << "Monday 23 February";
    EXPECT_EQ(model.title(), QStringLiteral("March 2026"));
}

TEST(MiniCalendarModel, WeekNumbersAreTheCalendarsWeekOfEachRowsFirstDay) {
    // January 2027 with Monday-first rows: the first row begins on Monday 28
    // December 2026, in week 1 of 2027 in a Sunday-first region and in week
    // 53 of 2026 where weeks follow ISO 8601.
    const Date january = day(kUS, 2027, 1, 15);
    MiniCalendarModel us(kUS, january);
    us.update({january, january, 2, true, AppTheme::fallback()});
    MiniCalendarModel gb(kGB, january);
    gb.update({january, january, 2, true, AppTheme::fallback()});
    // The rows begin on Monday for both models, while the numbering follows each region. ISO 8601
    // gives a week to the year that holds at least four of its days, and this one has only three
    // in 2027.
    EXPECT_EQ(us.weekNumber(0), 1);
    EXPECT_EQ(gb.weekNumber(0), 53);
    EXPECT_EQ(gb.weekNumber(1), 1);
    // The sixth row begins 35 days after 28 December, on 1 February, which is in week 5.
    EXPECT_EQ(gb.weekNumber(5), 5);
    EXPECT_EQ(gb.weekNumber(6), 0) << "there is no seventh row";
}

TEST(MiniCalendarView, MovingTheSelectionWithinTheDayDoesNotRenderAndAnotherMonthPages) {
    MiniCalendarView view(kGB, day(kGB, 2026, 3, 10, 9));
    view.setWeekStartDay(2);
    view.setSelectedDate(day(kGB, 2026, 3, 10, 10));
    // Counted only after the setup calls, so the setup's own renders do not matter.
    const int renders = view.model().renderCount();
    // The calls up to the check change only the hour or repeat a value already in force. This also
    // shows that week numbers and the fallback theme are what a new view starts with.
    view.setSelectedDate(day(kGB, 2026, 3, 10, 15));
    view.setNow(day(kGB, 2026, 3, 10, 23));
    view.setWeekStartDay(2);
    view.setShowWeekNumbers(true);
    view.setTheme(AppTheme::fallback());
    EXPECT_EQ(view.model().renderCount(), renders) << "nothing visible changed";

    view.setSelectedDate(day(kGB, 2026, 3, 11));
    EXPECT_EQ(view.model().renderCount(), renders + 1);
    view.setSelectedDate(day(kGB, 2026, 5, 2));
    EXPECT_EQ(view.model().title(), QStringLiteral("May 2026"));
    // Moves only the month on show, so the title and the selected date may belong to different
    // months.
    view.moveMonth(1);
    EXPECT_EQ(view.model().title(), QStringLiteral("June 2026"));
    EXPECT_EQ(view.selectedDate(), day(kGB, 2026, 5, 2)) << "paging keeps the selection";
}

TEST(MiniCalendarView, AClickOnATrailingDaySelectsItAndPagesToItsMonth) {
    MiniCalendarView view(kGB, day(kGB, 2026, 3, 10, 9));
    view.setWeekStartDay(2);
    view.resize(244, view.height());
    view.show();
    std::vector<Date> picked;
    QObject::connect(&view, &MiniCalendarView::daySelected, [&picked](Date d) { picked.push_back(d); });

    // The last cell of March 2026 is Sunday 5 April.
    QTest::mouseClick(&view, Qt::LeftButton, {}, view.layoutGeometry().dayButton(41).center().toPoint());
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(picked[0], day(kGB, 2026, 4, 5)) << "the start of the day";
    EXPECT_EQ(view.model().title(), QStringLiteral("April 2026"));
    // The same date sits in different cells of the two grids: 5 April is cell 41 of March, but
    // cell 6 of April, whose 1st is a Wednesday.
    int marked = -1;
    for (int k = 0; k < 42; ++k)
        if (view.model().day(k).isSelected) marked = k;
    ASSERT_GE(marked, 0);
    EXPECT_TRUE(view.model().day(marked).isInMonth) << "marked in April's own grid";

    QTest::mouseClick(&view, Qt::LeftButton, {}, view.layoutGeometry().previousButton().center().toPoint());
    EXPECT_EQ(view.model().title(), QStringLiteral("March 2026"));
    EXPECT_EQ(picked.size(), 1u) << "the chevrons do not select";
    EXPECT_TRUE(view.model().day(41).isSelected) << "still marked among March's trailing days";
    // One point inside the cell's left edge is within the cell but short of the narrower day
    // button.
    const QPointF between(view.layoutGeometry().cellFrame(0).left() + 1,
                          view.layoutGeometry().cellFrame(0).center().y());
    QTest::mouseClick(&view, Qt::LeftButton, {}, between.toPoint());
    EXPECT_EQ(picked.size(), 1u) << "a click beside a day's number picks nothing";
}

TEST(MiniCalendarView, EachDayIsAnAccessibleButtonNamedByItsDate) {
    MiniCalendarView view(kGB, day(kGB, 2026, 3, 10, 9));
    view.setWeekStartDay(2);
    view.resize(244, view.height());
    view.show();
    QAccessibleInterface* calendar = QAccessible::queryAccessibleInterface(&view);
    ASSERT_NE(calendar, nullptr);
    ASSERT_EQ(calendar->childCount(), 44) << "42 days, then the two chevrons";
    // Six February days fill children 0 to 5 and 1 March is child 6, so the 10th is child 6 + 9 =
    // 15.
    QAccessibleInterface* tenth = calendar->child(15);  // Tuesday 10 March
    ASSERT_NE(tenth, nullptr);
    // The name is checked in two parts, which leaves the punctuation between weekday and date
    // open.
    EXPECT_TRUE(tenth->text(QAccessible::Name).contains(QStringLiteral("Tuesday")));
    EXPECT_TRUE(tenth->text(QAccessible::Name).contains(QStringLiteral("10 March 2026")));
    EXPECT_EQ(tenth->text(QAccessible::Value), QStringLiteral("Selected"));
    EXPECT_EQ(calendar->child(16)->text(QAccessible::Value), QString());
    // The index lookup must invert child(), so that assistive technology can find its way back
    // from a day to its position.
    EXPECT_EQ(calendar->indexOfChild(tenth), 15);
    EXPECT_EQ(calendar->child(42)->text(QAccessible::Name), QStringLiteral("Previous month"));

    // Pressing through the accessibility action has to select just as a click does, without a
    // pointer position.
    calendar->child(16)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(view.selectedDate(), day(kGB, 2026, 3, 11));
    EXPECT_EQ(calendar->child(16)->text(QAccessible::Value), QStringLiteral("Selected"));
    calendar->child(43)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(view.model().title(), QStringLiteral("April 2026"));
}

TEST(MiniCalendarView, AGridThatCannotBeComputedHidesTheDaysAndKeepsTheHeader) {
    const Date nan(std::numeric_limits<double>::quiet_NaN());
    MiniCalendarView view(kGB, nan);
    view.resize(244, view.height());
    view.show();
    EXPECT_TRUE(view.model().dates().empty());
    EXPECT_EQ(view.model().weekdayLetters().size(), 7);
    QAccessibleInterface* calendar = QAccessible::queryAccessibleInterface(&view);
    // The day children keep their indexes without a grid and are only marked invisible, so the
    // chevrons are still found at 42 and 43.
    EXPECT_TRUE(calendar->child(0)->state().invisible);
    EXPECT_FALSE(calendar->child(42)->state().invisible);
    // Neither call has a day to pick: 0 has no date behind it and -1 is outside the grid.
    view.selectDay(0);
    view.selectDay(-1);
    view.moveMonth(1);
    // grab() runs the paint code, which has to cope with an empty list of dates.
    EXPECT_FALSE(view.grab().isNull()) << "paints its header without a grid";
    // NaN is unequal even to itself, so an equality check against the starting date could not
    // succeed.
    EXPECT_TRUE(std::isnan(view.selectedDate().secondsSinceReferenceDate())) << "nothing was picked";
}

}  // namespace
}  // namespace orvu
