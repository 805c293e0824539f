#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "OrvuFoundation/Time/GregorianCalendar.h"

namespace orvu {
namespace {

using C = CalendarComponent;

Date at(const char* iso) {
    return *Date::fromIso8601(QString::fromLatin1(iso));
}

GregorianCalendar calendarIn(const char* zone, const char* locale = "en_US") {
    return GregorianCalendar(*TimeZone::named(QString::fromLatin1(zone)), QString::fromLatin1(locale));
}

std::string iso(std::optional<Date> date) {
    return date ? date->iso8601(true).toStdString() : std::string("none");
}

TEST(GregorianCalendar, SplitsAnInstantInItsOwnZone) {
    const Date instant = at("2026-02-01T00:00:00.25+05:30");
    const auto all = C::Era | C::Year | C::Month | C::Day | C::Hour | C::Minute | C::Second | C::Nanosecond |
                     C::Weekday | C::DayOfYear;

    const DateComponents kolkata = calendarIn("Asia/Kolkata").components(all, instant);
    EXPECT_EQ(kolkata.era, 1);
    EXPECT_EQ(kolkata.year, 2026);
    EXPECT_EQ(kolkata.month, 2);
    EXPECT_EQ(kolkata.day, 1);
    EXPECT_EQ(kolkata.hour, 0);
    EXPECT_EQ(kolkata.minute, 0);
    EXPECT_EQ(kolkata.nanosecond, 250000000);
    EXPECT_EQ(kolkata.weekday, 1);  // Sunday
    EXPECT_EQ(kolkata.dayOfYear, 32);

    const DateComponents warsaw =
        calendarIn("Europe/Warsaw").components(C::Day | C::Hour | C::Minute, instant);
    EXPECT_EQ(warsaw.day, 31);
    EXPECT_EQ(warsaw.hour, 19);
    EXPECT_EQ(warsaw.minute, 30);
    EXPECT_FALSE(warsaw.year.has_value());                                        // only what was asked for
    EXPECT_EQ(calendarIn("America/New_York").component(C::Weekday, instant), 7);  // still Saturday there
}

TEST(GregorianCalendar, BuildsDatesFromComponentsResolvingDaylightSavingChanges) {
    struct Case {
        const char* zone;
        DateComponents components;
        const char* expected;  // nullptr: no date
    };
    const Case cases[] = {
        {"Europe/Warsaw",
         {.year = 2026, .month = 2, .day = 1, .hour = 9, .minute = 30},
         "2026-02-01T09:30:00+01:00"},
        // Skipped by the spring change: moved forward by the length of the gap.
        {"Europe/Warsaw",
         {.year = 2026, .month = 3, .day = 29, .hour = 2, .minute = 30},
         "2026-03-29T03:30:00+02:00"},
        // Repeated by the autumn change: the first occurrence.
        {"Europe/Warsaw",
         {.year = 2026, .month = 10, .day = 25, .hour = 2, .minute = 30},
         "2026-10-25T02:30:00+02:00"},
        {"America/New_York",
         {.year = 2026, .month = 11, .day = 1, .hour = 1, .minute = 30},
         "2026-11-01T01:30:00-04:00"},
        {"Asia/Kolkata", {.year = 2026, .month = 7, .day = 1, .hour = 8}, "2026-07-01T08:00:00+05:30"},
        // Out-of-range fields roll over.
        {"Europe/Warsaw", {.year = 2026, .month = 13, .day = 1}, "2027-01-01T00:00:00+01:00"},
        {"Europe/Warsaw", {.year = 2026, .month = 2, .day = 29}, "2026-03-01T00:00:00+01:00"},
        {"Europe/Warsaw",
         {.year = 2026, .month = 2, .day = 1, .nanosecond = 500000000},
         "2026-02-01T00:00:00.5+01:00"},
        {"Europe/Warsaw", {}, nullptr},
    };
    for (const auto& c : cases) {
        const auto date = calendarIn(c.zone).date(c.components);
        if (!c.expected) {
            EXPECT_FALSE(date.has_value()) << c.zone;
            continue;
        }
        EXPECT_EQ(iso(date), iso(at(c.expected))) << c.zone << " " << c.expected;
    }
}

TEST(GregorianCalendar, SettingTheHourTakesTheNextValidTimeInGapsAndTheFirstInRepeats) {
    struct Case {
        const char* zone;
        const char* day;
        int hour, minute, second;
        const char* expected;  // nullptr: no date
    };
    const Case cases[] = {
        {"Europe/Warsaw", "2026-03-29T12:00:00+02:00", 2, 30, 0, "2026-03-29T03:00:00+02:00"},
        {"Europe/Warsaw", "2026-03-29T00:10:00+01:00", 2, 0, 0, "2026-03-29T03:00:00+02:00"},
        {"Europe/Warsaw", "2026-03-29T12:00:00+02:00", 3, 0, 0, "2026-03-29T03:00:00+02:00"},
        {"Europe/Warsaw", "2026-10-25T12:00:00+01:00", 2, 30, 0, "2026-10-25T02:30:00+02:00"},
        {"Europe/Warsaw", "2026-10-25T12:00:00+01:00", 3, 0, 0, "2026-10-25T03:00:00+01:00"},
        {"America/New_York", "2026-03-08T12:00:00-04:00", 2, 30, 0, "2026-03-08T03:00:00-04:00"},
        {"America/New_York", "2026-11-01T12:00:00-05:00", 1, 30, 0, "2026-11-01T01:30:00-04:00"},
        {"Asia/Kolkata", "2026-03-29T23:59:00+05:30", 9, 15, 30, "2026-03-29T09:15:30+05:30"},
        // The day is the day in the calendar's zone, not in UTC.
        {"Asia/Kolkata", "2026-03-29T20:00:00Z", 9, 0, 0, "2026-03-30T09:00:00+05:30"},
        {"Europe/Warsaw", "2026-03-29T12:00:00+02:00", 24, 0, 0, nullptr},
        {"Europe/Warsaw", "2026-03-29T12:00:00+02:00", 9, 60, 0, nullptr},
        {"Europe/Warsaw", "2026-03-29T12:00:00+02:00", -1, 0, 0, nullptr},
    };
    for (const auto& c : cases) {
        const auto date = calendarIn(c.zone).dateBySettingHour(c.hour, c.minute, c.second, at(c.day));
        EXPECT_EQ(iso(date), c.expected ? iso(at(c.expected)) : "none")
            << c.zone << " " << c.day << " " << c.hour;
    }
}

TEST(GregorianCalendar, DaysFollowTheWallClockAcrossDaylightSavingChanges) {
    const auto warsaw = calendarIn("Europe/Warsaw");
    EXPECT_EQ(iso(warsaw.startOfDay(at("2026-03-29T12:00:00+02:00"))), iso(at("2026-03-29T00:00:00+01:00")));
    EXPECT_EQ(warsaw.dateInterval(C::Day, at("2026-03-29T12:00:00+02:00"))->durationSeconds, 23 * 3600.0);
    EXPECT_EQ(warsaw.dateInterval(C::Day, at("2026-10-25T12:00:00+01:00"))->durationSeconds, 25 * 3600.0);
    EXPECT_EQ(warsaw.dateInterval(C::Day, at("2026-06-01T12:00:00+02:00"))->durationSeconds, 24 * 3600.0);

    // Where the change skips midnight, the day starts at 01:00.
    const auto santiago = calendarIn("America/Santiago", "es_CL");
    EXPECT_EQ(iso(santiago.startOfDay(at("2026-09-06T12:00:00-03:00"))),
              iso(at("2026-09-06T01:00:00-03:00")));

    // One calendar day later keeps 12:00, though only 23 hours pass.
    EXPECT_EQ(iso(warsaw.adding(C::Day, 1, at("2026-03-28T12:00:00+01:00"))),
              iso(at("2026-03-29T12:00:00+02:00")));
    EXPECT_EQ(iso(warsaw.adding(C::Hour, 1, at("2026-03-29T01:30:00+01:00"))),
              iso(at("2026-03-29T03:30:00+02:00")));
    EXPECT_EQ(warsaw.dayDifference(at("2026-03-28T23:00:00+01:00"), at("2026-03-30T01:00:00+02:00")), 2);
    EXPECT_EQ(warsaw.dayDifference(at("2026-03-30T01:00:00+02:00"), at("2026-03-28T23:00:00+01:00")), -2);
    EXPECT_EQ(warsaw.dayDifference(at("2026-03-29T00:00:00+01:00"), at("2026-03-29T23:59:00+02:00")), 0);
}

TEST(GregorianCalendar, AddingClampsToTheEndOfShorterMonths) {
    const auto calendar = calendarIn("Europe/Warsaw");
    const Date january31 = at("2026-01-31T10:00:00.5+01:00");
    EXPECT_EQ(iso(calendar.adding(C::Month, 1, january31)), iso(at("2026-02-28T10:00:00.5+01:00")));
    EXPECT_EQ(iso(calendar.adding(C::Year, -2, at("2024-02-29T10:00:00+01:00"))),
              iso(at("2022-02-28T10:00:00+01:00")));
    EXPECT_EQ(iso(calendar.adding(C::WeekOfYear, 1, january31)), iso(at("2026-02-07T10:00:00.5+01:00")));
    EXPECT_EQ(iso(calendar.adding(DateComponents{.month = 1, .day = 1}, january31)),
              iso(at("2026-03-01T10:00:00.5+01:00")));
    EXPECT_FALSE(calendar.adding(C::Era, 1, january31).has_value());
}

TEST(GregorianCalendar, WeeksFollowTheLocaleOrTheChosenFirstWeekday) {
    const auto us = calendarIn("Europe/Warsaw", "en_US");
    const auto poland = calendarIn("Europe/Warsaw", "pl_PL");
    EXPECT_EQ(us.firstWeekday(), 1);
    EXPECT_EQ(us.minimumDaysInFirstWeek(), 1);
    EXPECT_EQ(poland.firstWeekday(), 2);
    EXPECT_EQ(poland.minimumDaysInFirstWeek(), 4);

    struct Case {
        const GregorianCalendar* calendar;
        const char* instant;
        int weekOfYear, yearForWeekOfYear;
    };
    const Case cases[] = {
        {&poland, "2026-01-01T12:00:00+01:00", 1, 2026},   // a Thursday: ISO week 1
        {&poland, "2027-01-01T12:00:00+01:00", 53, 2026},  // a Friday: last week of 2026
        {&us, "2026-12-31T12:00:00+01:00", 1, 2027},       // the week that holds 1 January
        {&us, "2026-02-01T12:00:00+01:00", 6, 2026},
    };
    for (const auto& c : cases) {
        const auto parts = c.calendar->components(C::WeekOfYear | C::YearForWeekOfYear, at(c.instant));
        EXPECT_EQ(parts.weekOfYear, c.weekOfYear) << c.instant;
        EXPECT_EQ(parts.yearForWeekOfYear, c.yearForWeekOfYear) << c.instant;
    }

    // The start of a week from its week-based year and number alone.
    GregorianCalendar mondayFirst = us;
    mondayFirst.setFirstWeekday(2);
    const Date wednesday = at("2026-02-04T15:00:00+01:00");
    const auto week = mondayFirst.components(C::WeekOfYear | C::YearForWeekOfYear, wednesday);
    EXPECT_EQ(
        iso(mondayFirst.date({.weekOfYear = week.weekOfYear, .yearForWeekOfYear = week.yearForWeekOfYear})),
        iso(at("2026-02-02T00:00:00+01:00")));
    const auto interval = mondayFirst.dateInterval(C::WeekOfYear, wednesday);
    ASSERT_TRUE(interval.has_value());
    EXPECT_EQ(iso(interval->start), iso(at("2026-02-02T00:00:00+01:00")));
    EXPECT_EQ(interval->durationSeconds, 7 * 86400.0);
    // The week that holds the spring change is an hour short.
    EXPECT_EQ(mondayFirst.dateInterval(C::WeekOfYear, at("2026-03-29T12:00:00+02:00"))->durationSeconds,
              7 * 86400.0 - 3600.0);

    EXPECT_EQ(mondayFirst.ordinality(C::Day, C::WeekOfYear, at("2026-02-01T12:00:00+01:00")), 7);  // Sunday
    EXPECT_EQ(us.ordinality(C::Day, C::WeekOfYear, at("2026-02-01T12:00:00+01:00")), 1);
    mondayFirst.setFirstWeekday(9);
    EXPECT_EQ(mondayFirst.firstWeekday(), 7);
}

TEST(GregorianCalendar, RangesAndIntervalsOfMonthsAndYears) {
    const auto calendar = calendarIn("Europe/Warsaw");
    const Date leapFebruary = at("2024-02-10T12:00:00+01:00");
    EXPECT_EQ(calendar.range(C::Day, C::Month, leapFebruary), (GregorianCalendar::Range{1, 30}));
    EXPECT_EQ(calendar.range(C::Day, C::Month, at("2026-02-10T12:00:00+01:00"))->count(), 28);
    EXPECT_EQ(calendar.range(C::Day, C::Year, leapFebruary)->count(), 366);
    EXPECT_EQ(calendar.range(C::Hour, C::Day, leapFebruary), (GregorianCalendar::Range{0, 24}));
    EXPECT_FALSE(calendar.range(C::Year, C::Day, leapFebruary).has_value());

    const auto month = calendar.dateInterval(C::Month, at("2026-03-31T23:30:00+02:00"));
    ASSERT_TRUE(month.has_value());
    EXPECT_EQ(iso(month->start), iso(at("2026-03-01T00:00:00+01:00")));
    EXPECT_EQ(iso(month->end()), iso(at("2026-04-01T00:00:00+02:00")));
    const auto year = calendar.dateInterval(C::Year, leapFebruary);
    EXPECT_EQ(iso(year->start), iso(at("2024-01-01T00:00:00+01:00")));
    EXPECT_EQ(year->durationSeconds, 366 * 86400.0);
    const auto hour = calendarIn("Asia/Kolkata").dateInterval(C::Hour, at("2026-02-01T10:45:10Z"));
    EXPECT_EQ(iso(hour->start), iso(at("2026-02-01T10:30:00Z")));  // 16:00 in Kolkata
    EXPECT_EQ(calendar.ordinality(C::Day, C::Year, leapFebruary), 41);
}

TEST(GregorianCalendar, SameDayAndWeekendAreJudgedInTheCalendarsZone) {
    const auto warsaw = calendarIn("Europe/Warsaw");
    const auto newYork = calendarIn("America/New_York");
    const Date lateEvening = at("2026-02-06T23:30:00+01:00");   // Friday in Warsaw
    const Date pastMidnight = at("2026-02-07T00:30:00+01:00");  // Saturday in Warsaw
    EXPECT_FALSE(warsaw.isDateInSameDay(lateEvening, pastMidnight));
    EXPECT_TRUE(newYork.isDateInSameDay(lateEvening, pastMidnight));  // both Friday evening there
    EXPECT_FALSE(warsaw.isDateInWeekend(lateEvening));
    EXPECT_TRUE(warsaw.isDateInWeekend(pastMidnight));
    EXPECT_FALSE(newYork.isDateInWeekend(pastMidnight));
    EXPECT_EQ(warsaw.difference(C::Month, at("2026-01-31T00:00:00Z"), at("2026-03-30T00:00:00Z")), 1);
    EXPECT_EQ(warsaw.difference(C::Hour, at("2026-03-29T00:00:00+01:00"), at("2026-03-30T00:00:00+02:00")),
              23);
}

TEST(GregorianCalendar, WeekdayAndMonthSymbolsComeFromTheLocaleSundayFirst) {
    const auto us = calendarIn("Europe/Warsaw", "en_US");
    using W = GregorianCalendar::SymbolWidth;
    using S = GregorianCalendar::SymbolContext;
    EXPECT_EQ(us.weekdaySymbols(W::Full),
              (QStringList{"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"}));
    EXPECT_EQ(us.weekdaySymbols(W::Short), (QStringList{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"}));
    EXPECT_EQ(us.weekdaySymbols(W::VeryShort, S::Standalone),
              (QStringList{"S", "M", "T", "W", "T", "F", "S"}));
    EXPECT_EQ(us.monthSymbols(W::Short).size(), 12);
    EXPECT_EQ(us.monthSymbols(W::Short).first().toStdString(), "Jan");

    const auto poland = calendarIn("Europe/Warsaw", "pl_PL");
    EXPECT_EQ(poland.weekdaySymbols(W::Full).first().toStdString(), "niedziela");
    EXPECT_EQ(poland.monthSymbols(W::Full, S::Format).first().toStdString(), "stycznia");
    EXPECT_EQ(poland.monthSymbols(W::Full, S::Standalone).first().toStdString(), "styczeń");
}

TEST(GregorianCalendar, CopiesAreIndependentAndSafeToShareAcrossThreads) {
    const auto calendar = calendarIn("Europe/Warsaw");
    GregorianCalendar changed = calendar;
    changed.setTimeZone(*TimeZone::named("Asia/Kolkata"));
    EXPECT_FALSE(changed == calendar);
    EXPECT_EQ(calendar.timeZone().identifier().toStdString(), "Europe/Warsaw");

    std::vector<std::thread> threads;
    std::vector<int> failures(8, 0);
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 200; ++i) {
                const auto date = calendar.dateBySettingHour(2, 30, 0, at("2026-03-29T12:00:00+02:00"));
                if (!date || *date != at("2026-03-29T03:00:00+02:00")) ++failures[t];
            }
        });
    }
    for (auto& thread : threads) thread.join();
    for (int count : failures) EXPECT_EQ(count, 0);
}

// Calendars of one configuration share what they are built from; one made
// after the current zone changes still follows the new zone, and calendars of
// several zones made on many threads at once each keep their own.
TEST(GregorianCalendar, CalendarsMadeAgainFollowTheirZoneOnAnyThread) {
    const Date instant = at("2026-03-29T00:30:00Z");  // 01:30 in Warsaw, 06:00 in Kolkata
    const auto warsaw = calendarIn("Europe/Warsaw");
    EXPECT_EQ(warsaw.component(C::Hour, instant), 1);
    TimeZone::setCurrentForTesting(*TimeZone::named("Asia/Kolkata"));
    EXPECT_EQ(GregorianCalendar(TimeZone::current(), "en_US").component(C::Hour, instant), 6);
    TimeZone::setCurrentForTesting(*TimeZone::named("Europe/Warsaw"));
    EXPECT_EQ(GregorianCalendar(TimeZone::current(), "en_US").component(C::Hour, instant), 1);
    TimeZone::setCurrentForTesting(std::nullopt);

    struct Case {
        const char* zone;
        const char* locale;
        int hour, firstWeekday;
    };
    static constexpr Case kCases[] = {
        {"Europe/Warsaw", "pl_PL", 1, 2},
        {"Asia/Kolkata", "en_US", 6, 1},
        {"America/New_York", "en_US", 20, 1},
        {"GMT+0530", "pl_PL", 6, 2},
    };
    std::vector<std::thread> threads;
    std::vector<int> failures(8, 0);
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 50; ++i) {
                const Case& c = kCases[(t + i) % std::size(kCases)];
                const auto zone = TimeZone::named(QString::fromLatin1(c.zone));
                if (!zone) {
                    ++failures[t];
                    continue;
                }
                const GregorianCalendar calendar(*zone, QString::fromLatin1(c.locale));
                if (calendar.component(C::Hour, instant) != c.hour ||
                    calendar.firstWeekday() != c.firstWeekday ||
                    calendar.timeZone().identifier() != QString::fromLatin1(c.zone))
                    ++failures[t];
            }
        });
    }
    for (auto& thread : threads) thread.join();
    for (int count : failures) EXPECT_EQ(count, 0);
}

}  // namespace
}  // namespace orvu
