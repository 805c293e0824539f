/*
 * Checks which days a calendar page lists, how far paging moves and which listed day is today. The
 * selected date, day count and first weekday go into the list of day starts, and paging produces a
 * new selected date for the same function. Dates are built in one fixed time zone and compared as
 * month/day labels, so the results do not depend on the machine's zone.
 */
#include <gtest/gtest.h>

#include "OrvuCore/Preferences/CalendarDates.h"
#include "orvu_Calendar/MainWindow/WeekDayList.h"

namespace orvu {
namespace {

GregorianCalendar warsaw() {
    return GregorianCalendar(*TimeZone::named("Europe/Warsaw"), "en_GB");
}

// Noon of a day of 2026 in Warsaw.
Date noon(int month, int day) {
    DateComponents parts;
    parts.year = 2026;
    parts.month = month;
    parts.day = day;
    parts.hour = 12;
    return *warsaw().date(parts);
}

// The shown days as "month/day", each checked to be the start of its day.
std::vector<QString> labels(const std::vector<Date>& days) {
    const auto calendar = warsaw();
    std::vector<QString> result;
    for (Date day : days) {
        EXPECT_EQ(calendar.startOfDay(day), day);
        result.push_back(QStringLiteral("%1/%2")
                             .arg(calendar.component(CalendarComponent::Month, day))
                             .arg(calendar.component(CalendarComponent::Day, day)));
    }
    return result;
}

// Counts up without rolling into February, so first + count - 1 must stay within 31; (3, 7) gives
// 1/3 to 1/9.
std::vector<QString> januaryRange(int first, int count) {
    std::vector<QString> result;
    for (int day = first; day < first + count; ++day) result.push_back(QStringLiteral("1/%1").arg(day));
    return result;
}

TEST(WeekDayList, DaysFollowTheCountAndTheWeekStartPreference) {
    // Wednesday 7 January 2026. The preference 0 follows the system's first
    // weekday; 9 counts as Saturday and -1 as Sunday.
    const Date wednesday = noon(1, 7);
    const int systemFirst = CalendarDates::resolvedFirstWeekday(0);
    // Steps back from the 7th to the latest first weekday. With Monday (2) it is 7 - 2 = 5, with
    // Saturday (7) it is 7 - 4 = 3. Adding 7 before the remainder keeps the step from 0 to 6, so
    // the result stays in January.
    const int systemStart = 7 - (4 - systemFirst + 7) % 7;  // Wednesday is weekday 4

    struct Case {
        int dayCount;
        qint64 weekStartDay;
        std::vector<QString> expected;
    };
    // Counts 7, 4 and 1 list a full week from the first weekday, 5 lists Monday to Friday whatever
    // the week start, and 3 starts at the selected day itself.
    const Case cases[] = {
        {7, 9, januaryRange(3, 7)}, {7, -1, januaryRange(4, 7)}, {7, 0, januaryRange(systemStart, 7)},
        {4, 9, januaryRange(3, 7)}, {4, -1, januaryRange(4, 7)}, {4, 0, januaryRange(systemStart, 7)},
        {5, 9, januaryRange(5, 5)}, {5, -1, januaryRange(5, 5)}, {5, 0, januaryRange(5, 5)},
        {3, 9, januaryRange(7, 3)}, {3, -1, januaryRange(7, 3)}, {3, 0, januaryRange(7, 3)},
        {1, 2, januaryRange(5, 7)},
    };
    for (const auto& c : cases) {
        const int firstWeekday = CalendarDates::resolvedFirstWeekday(c.weekStartDay);
        EXPECT_EQ(labels(WeekDayList::days(wednesday, c.dayCount, firstWeekday, warsaw())), c.expected)
            << c.dayCount << " days, weekStartDay " << c.weekStartDay;
    }
}

TEST(WeekDayList, DaysStartAtMidnightAcrossADaylightSavingChange) {
    // Summer time begins on Sunday 29 March 2026 in Warsaw.
    EXPECT_EQ(labels(WeekDayList::days(noon(3, 28), 3, 2, warsaw())),
              (std::vector<QString>{"3/28", "3/29", "3/30"}));
    EXPECT_EQ(labels(WeekDayList::days(noon(3, 29), 7, 2, warsaw())),
              (std::vector<QString>{"3/23", "3/24", "3/25", "3/26", "3/27", "3/28", "3/29"}));
}

TEST(WeekDayList, PagingMovesByTheSpanShown) {
    struct Case {
        const char* name;
        int dayCount;
        Date selected;
        int pages;
        int expectedSpan;
        std::vector<QString> expectedShown;
    };
    // Five days page by 7, not 5: from Monday the 5th, 5 days would reach Saturday the 10th, still
    // in the same week. Three days page by 3, so two pages back from the 7th start at the 1st.
    const Case cases[] = {
        {"full week forward", 7, noon(1, 7), 1, 7, januaryRange(12, 7)},
        {"five days from a Monday reach the next week", 5, noon(1, 5), 1, 7, januaryRange(12, 5)},
        {"five days back from a Friday reach the previous week",
         5,
         noon(1, 9),
         -1,
         7,
         {"12/29", "12/30", "12/31", "1/1", "1/2"}},
        {"three days forward", 3, noon(1, 7), 1, 3, januaryRange(10, 3)},
        {"three days back twice", 3, noon(1, 7), -2, 3, januaryRange(1, 3)},
        {"four shows a full week and pages by it", 4, noon(1, 7), 1, 7, januaryRange(12, 7)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WeekDayList::pageSpanDays(c.dayCount), c.expectedSpan) << c.name;
        const Date paged = WeekDayList::pagedDate(c.selected, c.pages, c.dayCount, warsaw());
        const auto shown = labels(WeekDayList::days(paged, c.dayCount, 2, warsaw()));
        EXPECT_EQ(shown, c.expectedShown) << c.name;
        // Guards against a page turn that changes the date but leaves the same days on screen.
        EXPECT_NE(shown, labels(WeekDayList::days(c.selected, c.dayCount, 2, warsaw()))) << c.name;
    }
}

TEST(WeekDayList, TodayIndexIsTheFirstSameDay) {
    const auto days = WeekDayList::days(noon(1, 7), 7, 2, warsaw());
    // The list runs from the 5th to the 11th, so the 7th is at index 2. Noon matches an entry at
    // midnight because days are compared, not instants.
    EXPECT_EQ(WeekDayList::todayIndex(days, noon(1, 7), warsaw()), 2);
    EXPECT_EQ(WeekDayList::todayIndex(days, noon(1, 14), warsaw()), std::nullopt);
}

}  // namespace
}  // namespace orvu
