/*
 * Checks the date arithmetic behind month grids, week starts and weekday labels against known
 * dates, mostly in 2026. The fixture fixes both a calendar of its own and the process-wide time
 * zone and locale, since some of the functions take a calendar and others use the current one.
 * Expected values are built with the same New York calendar, so a result that is off by an hour
 * fails just as one off by a day does.
 */
#include "OrvuCore/Preferences/CalendarDates.h"

#include <gtest/gtest.h>

namespace orvu {
namespace {

// The zone and locale overrides are global and would outlive a test, so the destructor clears
// both. A test may switch the locale midway and rely on this to undo it.
class CalendarDatesTest : public ::testing::Test {
protected:
    CalendarDatesTest() {
        TimeZone::setCurrentForTesting(TimeZone::named(QStringLiteral("America/New_York")));
        setCurrentLocaleForTesting(QStringLiteral("en_US"));
    }
    ~CalendarDatesTest() override {
        TimeZone::setCurrentForTesting(std::nullopt);
        setCurrentLocaleForTesting(std::nullopt);
    }

    // The result is dereferenced without a check, so the parts must name a date and time the
    // calendar can resolve.
    Date at(int year, int month, int day, int hour = 0, int minute = 0) const {
        DateComponents parts;
        parts.year = year;
        parts.month = month;
        parts.day = day;
        parts.hour = hour;
        parts.minute = minute;
        return *m_calendar.date(parts);
    }

    // Built before the constructor body runs, so it names its zone and locale itself instead of
    // picking up the overrides.
    GregorianCalendar m_calendar{*TimeZone::named(QStringLiteral("America/New_York")), QStringLiteral("en_US")};
};

TEST_F(CalendarDatesTest, FebruaryTwentyTwentySixGridRunsFromTheTwentySixthOfJanuaryToTheEighthOfMarch) {
    // 1 February 2026 is a Sunday, so a grid starting on Monday needs 6 days of January, then 28
    // of February and 8 of March: 42 cells.
    const std::vector<Date> monday = CalendarDates::monthGridDates(m_calendar, at(2026, 2, 15, 13, 30), 2);
    ASSERT_EQ(monday.size(), 42u);
    EXPECT_EQ(monday.front(), at(2026, 1, 26));
    EXPECT_EQ(monday.back(), at(2026, 3, 8));  // the day clocks go forward, still at midnight
    for (size_t i = 1; i < monday.size(); ++i)
        EXPECT_EQ(m_calendar.dayDifference(monday[i - 1], monday[i]), 1) << i;

    // Starting on Sunday, the same month needs no leading days and ends with 14 days of March.
    const std::vector<Date> sunday = CalendarDates::monthGridDates(m_calendar, at(2026, 2, 1), 1);
    ASSERT_EQ(sunday.size(), 42u);
    EXPECT_EQ(sunday.front(), at(2026, 2, 1));
    // This grid continues past the 23-hour day of 8 March. Stepping by a fixed 24 hours would put
    // the later cells at 01:00 and miss this midnight.
    EXPECT_EQ(sunday.back(), at(2026, 3, 14));
    // Without a weekday argument the grid starts on Monday, and the time of day in the input has
    // no effect.
    EXPECT_EQ(CalendarDates::monthGridDates(m_calendar, at(2026, 2, 28, 23, 59)), monday);
}

TEST_F(CalendarDatesTest, MonthBoundsAndDays) {
    EXPECT_EQ(CalendarDates::startOfMonth(m_calendar, at(2026, 1, 31, 15)), at(2026, 1, 1));
    // The end is exclusive: it is the first instant of the next month, not the last one of this
    // month.
    EXPECT_EQ(CalendarDates::endOfMonth(m_calendar, at(2026, 1, 31, 23, 59)), at(2026, 2, 1));
    const std::vector<Date> leap = CalendarDates::daysInMonth(m_calendar, at(2024, 2, 10, 8));
    ASSERT_EQ(leap.size(), 29u);
    EXPECT_EQ(leap.front(), at(2024, 2, 1));
    EXPECT_EQ(leap.back(), at(2024, 2, 29));
    // These counts follow the calendar's own Sunday start. February 2026 fills exactly 4 rows,
    // whereas August begins on a Saturday, so its first row holds one day and its 31 days spread
    // over 6.
    const std::pair<Date, int> weeks[] = {{at(2026, 2, 10), 4}, {at(2026, 8, 10), 6}, {at(2026, 3, 10), 5}};
    for (const auto& [date, count] : weeks)
        EXPECT_EQ(CalendarDates::numberOfWeeksInMonth(m_calendar, date), count);
}

TEST_F(CalendarDatesTest, WeeksBeginOnTheGivenWeekday) {
    const Date wednesday = at(2026, 2, 18, 10);
    EXPECT_EQ(CalendarDates::startOfWeek(m_calendar, wednesday), at(2026, 2, 16));
    EXPECT_EQ(CalendarDates::startOfWeek(m_calendar, wednesday, 1), at(2026, 2, 15));
    EXPECT_EQ(CalendarDates::startOfWeek(m_calendar, wednesday, 7), at(2026, 2, 14));
    // The weekday passed above must not leak into the calendar, which still starts its week on
    // Sunday.
    EXPECT_EQ(m_calendar.firstWeekday(), 1);
}

TEST_F(CalendarDatesTest, WeekdaySymbolsRotateToTheFirstWeekday) {
    const QStringList week = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    EXPECT_EQ(CalendarDates::rotatedWeekdaySymbols(week, 2), (QStringList{"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"}));
    EXPECT_EQ(CalendarDates::rotatedWeekdaySymbols(week, 7).first(), QStringLiteral("Sat"));
    // Out-of-range weekdays are pulled to the nearest end: 8 acts as 7 and 0 as 1. A list that
    // doesn't hold seven symbols comes back unrotated.
    EXPECT_EQ(CalendarDates::rotatedWeekdaySymbols(week, 8).first(), QStringLiteral("Sat"));
    EXPECT_EQ(CalendarDates::rotatedWeekdaySymbols(week, 0), week);
    EXPECT_EQ(CalendarDates::rotatedWeekdaySymbols({"A", "B", "C"}, 2), (QStringList{"A", "B", "C"}));
    EXPECT_EQ(CalendarDates::shortWeekdaySymbols(m_calendar, 2), (QStringList{"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"}));
    EXPECT_EQ(CalendarDates::veryShortWeekdaySymbols(m_calendar, 2).first(), QStringLiteral("M"));
}

TEST_F(CalendarDatesTest, StoredWeekStartResolvesToAWeekdayNumber) {
    // A stored 0 means no choice, so the locale decides: Sunday (1) for en_US here, Monday (2) for
    // pl_PL below. 9 is limited to 7.
    const std::pair<qint64, int> cases[] = {{0, 1}, {1, 1}, {2, 2}, {9, 7}, {-3, 1}};
    for (const auto& [stored, weekday] : cases)
        EXPECT_EQ(CalendarDates::resolvedFirstWeekday(stored), weekday) << stored;
    setCurrentLocaleForTesting(QStringLiteral("pl_PL"));
    EXPECT_EQ(CalendarDates::resolvedFirstWeekday(0), 2);
    EXPECT_EQ(CalendarDates::weekStartDay(2), WeekStartDay::monday);
    EXPECT_EQ(CalendarDates::weekStartDay(3), std::nullopt);
}

TEST_F(CalendarDatesTest, SameDayAndSameMonthUseTheCurrentCalendar) {
    EXPECT_FALSE(CalendarDates::isSameMonth(at(2025, 3, 15), at(2026, 3, 15)));
    EXPECT_TRUE(CalendarDates::isSameMonth(at(2026, 3, 1), at(2026, 3, 31, 23)));
    // 23:30 in New York is already the next day in UTC.
    EXPECT_TRUE(CalendarDates::isSameDay(at(2026, 3, 10, 0, 10), at(2026, 3, 10, 23, 30)));
    EXPECT_TRUE(CalendarDates::isToday(at(2026, 3, 10, 8), at(2026, 3, 10, 23, 59)));
    // Two minutes apart but on different dates, so this is not today. The comparison is by
    // calendar day, not by elapsed time.
    EXPECT_FALSE(CalendarDates::isToday(at(2026, 3, 9, 23, 59), at(2026, 3, 10, 0, 1)));
}

}  // namespace
}  // namespace orvu
