// Day sections of tasks, day offsets and the overdue label, across a change
// to summer time in Warsaw and in a zone west of UTC.
#include <gtest/gtest.h>

#include "OrvuFoundation/Time/TimeZone.h"
#include "orvu_Calendar/Services/TaskSections.h"

namespace orvu {
namespace {

// taskSections takes rows of this local type and hands them back in its sections, so it is generic
// over the row and needs no stored task. The rows are filled by position, so the field order
// matters; a row that leaves out the last value is open.
struct Row {
    QString name;
    std::optional<Date> due;
    bool isCompleted = false;
};

// Midnight UTC stands for the whole due day. The parsed optional is dereferenced unchecked, so the
// text must be a valid day such as 2026-03-30.
Date utcDay(const char* day) {
    return *Date::fromIso8601(QString::fromLatin1(day) + QStringLiteral("T00:00:00Z"));
}

Date at(const char* instant) {
    return *Date::fromIso8601(QString::fromLatin1(instant));
}

GregorianCalendar zoned(const char* zone) {
    return GregorianCalendar(*TimeZone::named(QString::fromLatin1(zone)), QStringLiteral("en_GB"));
}

// The offset is the due date's UTC day minus the local day of now. At 22:00 on 8 March in New York
// it is already 02:00 on 9 March in UTC, yet a task due 8 March gives 0, where comparing UTC days
// would give -1. Elapsed time would not do either: from midnight on 28 March to midnight on 30
// March Warsaw counts 47 hours, one whole day and not 2.
TEST(TaskDayOffset, CountsCalendarDaysAcrossADaylightSavingChange) {
    struct Case {
        const char* zone;
        const char* now;
        const char* due;
        int expected;
    };
    const Case cases[] = {
        // Summer time starts on 29 March 2026 in Warsaw: that day has 23 hours.
        {"Europe/Warsaw", "2026-03-28T12:00:00+01:00", "2026-03-30", 2},
        {"Europe/Warsaw", "2026-03-28T00:00:00+01:00", "2026-03-29", 1},
        {"Europe/Warsaw", "2026-03-29T23:30:00+02:00", "2026-03-30", 1},
        {"Europe/Warsaw", "2026-03-30T00:30:00+02:00", "2026-03-28", -2},
        {"Europe/Warsaw", "2026-03-29T00:30:00+01:00", "2026-03-29", 0},
        // Summer time ends on 25 October 2026: a day of 25 hours.
        {"Europe/Warsaw", "2026-10-25T23:59:00+01:00", "2026-10-24", -1},
        // West of UTC the due date's UTC day is still the day meant.
        {"America/New_York", "2026-03-08T22:00:00-04:00", "2026-03-08", 0},
        {"America/New_York", "2026-03-07T19:30:00-05:00", "2026-03-09", 2},
        {"Pacific/Kiritimati", "2026-03-02T00:10:00+14:00", "2026-03-01", -1},
        // Due today at either end of the local day, west and east of UTC.
        {"America/Los_Angeles", "2026-05-14T00:05:00-07:00", "2026-05-14", 0},
        {"America/Los_Angeles", "2026-05-14T23:55:00-07:00", "2026-05-14", 0},
        {"Europe/Warsaw", "2026-05-14T00:05:00+02:00", "2026-05-14", 0},
        {"Europe/Warsaw", "2026-05-14T23:55:00+02:00", "2026-05-14", 0},
        {"Asia/Tokyo", "2026-05-14T00:05:00+09:00", "2026-05-14", 0},
        {"Asia/Tokyo", "2026-05-14T23:55:00+09:00", "2026-05-14", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(taskDayOffset(utcDay(c.due), at(c.now), zoned(c.zone)), c.expected)
            << c.zone << " " << c.now << " " << c.due;
}

TEST(TaskDayOffset, MatchesTheCalendarsDayDifferenceOverAYear) {
    const GregorianCalendar warsaw = zoned("Europe/Warsaw");
    const Date now = at("2026-03-29T12:00:00+02:00");
    const Date today = warsaw.startOfDay(now);
    // Steps of 7 from -200 to 199 take the due day from 10 September 2025 to 14 October 2026,
    // across the clock changes of October 2025 and March 2026.
    for (int day = -200; day <= 200; day += 7) {
        const Date due = utcDay("2026-03-29").addingSeconds(86400.0 * day);
        // Noon UTC is 13:00 or 14:00 in Warsaw, so the local year, month and day equal those of
        // the UTC due day. A date built from these three is a local midnight, as today is.
        const Date localDay = *warsaw.date(
            warsaw.components(CalendarComponent::Year | CalendarComponent::Month | CalendarComponent::Day,
                              due.addingSeconds(43200)));
        EXPECT_EQ(taskDayOffset(due, now, warsaw),
                  *warsaw.difference(CalendarComponent::Day, today, localDay))
            << day;
    }
}

// From Tuesday 31 March, 25 March is 6 days back and reads as a weekday. 24 March is 7 days back,
// a Tuesday like today, so it gets its date. A due day still to come, 2 April, reads as today.
TEST(OverdueSinceLabel, ReadsTodayYesterdayWeekdayOrDayAndMonth) {
    const GregorianCalendar warsaw = zoned("Europe/Warsaw");
    const Date now = at("2026-03-31T09:00:00+02:00");  // a Tuesday, after the change to summer time
    struct Case {
        const char* due;
        const char* expected;
    };
    const Case cases[] = {
        {"2026-04-02", "since today"},  {"2026-03-31", "since today"},  {"2026-03-30", "since yesterday"},
        {"2026-03-29", "since Sun"},    {"2026-03-28", "since Sat"},    {"2026-03-25", "since Wed"},
        {"2026-03-24", "since 24 Mar"}, {"2026-03-21", "since 21 Mar"}, {"2026-02-28", "since 28 Feb"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(overdueSinceLabel(utcDay(c.due), now, warsaw, QStringLiteral("en_GB")),
                  QString::fromLatin1(c.expected))
            << c.due;
}

// "old done" has the earliest due day of its section but comes last, because open rows precede
// completed ones before due days are compared. "today a" and "today b" tie on both and keep their
// input order.
TEST(TaskSections, GroupsByDayAndOrdersOpenThenDueThenInput) {
    const GregorianCalendar warsaw = zoned("Europe/Warsaw");
    const Date now = at("2026-03-28T22:30:00+01:00");
    const std::vector<Row> rows = {
        {"undated 1", std::nullopt},
        {"later done", utcDay("2026-04-02"), true},
        {"old done", utcDay("2026-03-01"), true},
        {"today a", utcDay("2026-03-28")},
        {"overdue late", utcDay("2026-03-27")},
        {"tomorrow", utcDay("2026-03-29")},
        {"today b", utcDay("2026-03-28")},
        {"overdue early", utcDay("2026-03-20")},
        {"later", utcDay("2026-03-30")},
        {"undated 2", std::nullopt, true},
        {"undated 3", std::nullopt},
    };
    const auto sections = taskSections(rows, now, warsaw);
    struct Expected {
        TaskGroup group;
        QStringList names;
    };
    const Expected expected[] = {
        {TaskGroup::catchUp, {"overdue early", "overdue late", "old done"}},
        {TaskGroup::today, {"today a", "today b"}},
        {TaskGroup::tomorrow, {"tomorrow"}},
        {TaskGroup::later, {"later", "later done"}},
        {TaskGroup::noDate, {"undated 1", "undated 3", "undated 2"}},
    };
    // The loop indexes expected by the size of sections, so a mismatch has to end the test here.
    ASSERT_EQ(sections.size(), std::size(expected));
    for (std::size_t i = 0; i < sections.size(); ++i) {
        EXPECT_EQ(sections[i].group, expected[i].group) << i;
        QStringList names;
        for (const Row& row : sections[i].rows) names.append(row.name);
        EXPECT_EQ(names, expected[i].names) << i;
    }
    EXPECT_TRUE(taskSections(std::vector<Row>{}, now, warsaw).empty());
}

// The loop goes one value past each end, so -1 and 5 must give no group while 0 to 4 convert there
// and back.
TEST(TaskGroup, RawValuesRunFromCatchUpToNoDate) {
    for (int raw = -1; raw <= 5; ++raw) {
        const auto group = taskGroup(raw);
        EXPECT_EQ(group.has_value(), raw >= 0 && raw <= 4) << raw;
        if (group) {
            EXPECT_EQ(static_cast<int>(*group), raw);
        }
    }
    EXPECT_LT(TaskGroup::catchUp, TaskGroup::today);
    EXPECT_LT(TaskGroup::later, TaskGroup::noDate);
}

}  // namespace
}  // namespace orvu
