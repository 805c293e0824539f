/*
 * Checks how RRuleHelpers edits the text lines of a recurring event: it sets, removes and reads
 * the end of a rule, adds the rule prefix, reads whole numbers, and splits one series into a
 * previous and a following part. The expected values are mostly exact strings, so part order,
 * separators and letter case matter as much as meaning. Instants are written in UTC while the
 * calendar is set to Warsaw, because dates without a zone are read on that calendar and its clock
 * changes supply the hard cases. The tests share no state, and those that need a calendar build
 * their own.
 */
#include <gtest/gtest.h>

#include <limits>

#include "OrvuCore/EventHelpers/RRuleHelpers.h"

namespace orvu {
namespace {

using End = RRuleHelpers::End;

// The lookup result is dereferenced without a check, so the machine that runs the tests must have
// zone data for Europe/Warsaw.
GregorianCalendar warsaw() {
    return GregorianCalendar(*TimeZone::named(QStringLiteral("Europe/Warsaw")), "en_US");
}

// The text must parse, since the result is dereferenced at once. The callers end it in Z, which
// makes the instant independent of the zone of the machine.
Date utc(const char* iso) {
    return *Date::fromIso8601(QString::fromLatin1(iso));
}

// Only the date fields are set, so the calendar picks the start of that day in Warsaw. For 10
// March 2025 that is 23:00 UTC on 9 March, which is why an all-day date must not be compared with
// a UTC midnight.
Date localMidnight(int year, int month, int day) {
    DateComponents c;
    c.year = year;
    c.month = month;
    c.day = day;
    return *warsaw().date(c);
}

TEST(RRuleHelpers, SetAndRemoveEndKeepPrefixAndOtherParts) {
    const auto calendar = warsaw();
    const Date end = utc("2025-03-01T22:59:59Z");  // 23:59:59 on 1 March in Warsaw
    // The rows hold finished results: all the helper calls run while the table is built, before
    // the first comparison.
    struct Case {
        const char* rule;
        QString actual;
        QString expected;
    };
    // A part with the same key is replaced where it stands, matched without regard to case, so
    // until=1 becomes UNTIL=... ahead of BYDAY. The other kind of end is dropped and the new one
    // goes last. Text before a colon is a prefix only if it is the bare rule name; with parameters
    // in it, the text still comes through unchanged.
    const Case cases[] = {
        {"count replaces until", RRuleHelpers::setCount("RRULE:FREQ=WEEKLY;UNTIL=20250301T000000Z", 5),
         "RRULE:FREQ=WEEKLY;COUNT=5"},
        {"count replaces first count in place", RRuleHelpers::setCount("FREQ=DAILY;COUNT=3;INTERVAL=2", 7),
         "FREQ=DAILY;COUNT=7;INTERVAL=2"},
        {"timed until in UTC", RRuleHelpers::setUntil("FREQ=DAILY;COUNT=3", end, false, calendar),
         "FREQ=DAILY;UNTIL=20250301T225959Z"},
        {"all-day until as a local date", RRuleHelpers::setUntil("FREQ=DAILY;COUNT=3", end, true, calendar),
         "FREQ=DAILY;UNTIL=20250301"},
        {"until replaced in place",
         RRuleHelpers::setUntil("RRULE:FREQ=DAILY;until=1;BYDAY=MO", end, false, calendar),
         "RRULE:FREQ=DAILY;UNTIL=20250301T225959Z;BYDAY=MO"},
        {"lower-case prefix kept", RRuleHelpers::setCount("rrule:FREQ=DAILY", 2), "rrule:FREQ=DAILY;COUNT=2"},
        {"parameters before the colon: no prefix", RRuleHelpers::setCount("RRULE;X=1:FREQ=DAILY", 2),
         "RRULE;X=1:FREQ=DAILY;COUNT=2"},
        {"remove end", RRuleHelpers::removeEnd("RRULE:FREQ=DAILY;COUNT=4;UNTIL=20250301;count=2"),
         "RRULE:FREQ=DAILY"},
        {"remove end collapses empty parts", RRuleHelpers::removeEnd("FREQ=DAILY;;INTERVAL=2;"),
         "FREQ=DAILY;INTERVAL=2"},
    };
    // The row label is streamed into the message because the loop reports the same source line for
    // each failing row.
    for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected) << c.rule;
}

TEST(RRuleHelpers, ParseEndTakesFirstReadablePart) {
    const auto calendar = warsaw();
    struct Case {
        QString rule;
        End expected;
    };
    // The parts are tried from left to right and an unreadable one is passed over, not treated as
    // the end. COUNT=0 gives way to the UNTIL behind it, while COUNT=x and the dashed date both
    // give way to COUNT=4. A time without Z is not read as an end, and 31 February gives no end
    // instead of rolling over into March.
    const Case cases[] = {
        {"RRULE:FREQ=DAILY;COUNT=5", End::afterCount(5)},
        {"FREQ=DAILY;COUNT=+3", End::afterCount(3)},
        {"FREQ=DAILY;COUNT=0;UNTIL=20250310", End::onDate(localMidnight(2025, 3, 10))},
        {"FREQ=DAILY;COUNT=0;UNTIL=20250310T120000", End::never()},
        {"FREQ=DAILY;UNTIL=20250310T120000Z;COUNT=2", End::onDate(utc("2025-03-10T12:00:00Z"))},
        {"FREQ=DAILY;COUNT=x;UNTIL=2025-03-10;COUNT=4", End::afterCount(4)},
        {"FREQ=DAILY;UNTIL=20250231", End::never()},
        {"FREQ=WEEKLY", End::never()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RRuleHelpers::parseEnd(c.rule, calendar), c.expected) << c.rule.toStdString();
}

TEST(RRuleHelpers, EnsuringPrefixOnlyForBareRules) {
    struct Case {
        QString line, expected;
    };
    // The line is trimmed first, then the prefix is added only where a rule starts without one.
    // Lines that already carry a property name keep it as written, lower case included, and a
    // blank line becomes empty and does not turn into a prefix with no rule.
    const Case cases[] = {
        {"  FREQ=DAILY \n", "RRULE:FREQ=DAILY"},
        {"freq=weekly;BYDAY=MO", "RRULE:freq=weekly;BYDAY=MO"},
        {"rrule:FREQ=DAILY", "rrule:FREQ=DAILY"},
        {"EXDATE;TZID=Europe/Warsaw:20250301T090000", "EXDATE;TZID=Europe/Warsaw:20250301T090000"},
        {"RDATE:20250301", "RDATE:20250301"},
        {"DTSTART:20250301T090000Z", "DTSTART:20250301T090000Z"},
        {"   ", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RRuleHelpers::ensuringRRulePrefix(c.line), c.expected) << c.line.toStdString();
}

TEST(RRuleHelpers, SplitCarriesCountAcrossExceptionsAndExtraDates) {
    const auto calendar = warsaw();
    const Date split = utc("2025-03-10T08:00:00Z");  // 09:00 in Warsaw
    struct Case {
        const char* rule;
        QStringList lines;
        // The number of occurrences the caller found before the cut. Excluded dates are missing
        // from it although they used up COUNT, and extra dates are in it although they did not, so
        // the split has to correct for both.
        qint64 prior;
        RRuleHelpers::SeriesSplit expected;
    };
    // The remaining count is COUNT - (prior + exceptions before the cut - extra dates before the
    // cut), but at least 1: 10 - (4 + 1) = 5, 10 - (12 + 1) gives 1, and 10 - (4 - 2) = 8. The
    // previous rule ends one second before the split, at 07:59:59 UTC. A date exactly on the split
    // belongs to the following series, an unreadable entry stays in the previous one, and a date
    // line left with no entries is omitted. A date-only entry counts from its local midnight, so
    // 10 March falls before 09:00.
    const Case cases[] = {
        {"one exception before the cut",
         {"RRULE:FREQ=DAILY;COUNT=10", "EXDATE:20250308T080000Z"},
         4,
         {{"RRULE:FREQ=DAILY;UNTIL=20250310T075959Z", "EXDATE:20250308T080000Z"},
          {"RRULE:FREQ=DAILY;COUNT=5"}}},
        {"count never drops below one",
         {"RRULE:FREQ=DAILY;COUNT=10", "EXDATE:20250308T080000Z"},
         12,
         {{"RRULE:FREQ=DAILY;UNTIL=20250310T075959Z", "EXDATE:20250308T080000Z"},
          {"RRULE:FREQ=DAILY;COUNT=1"}}},
        {"extra dates before the cut lower the count",
         {"FREQ=DAILY;COUNT=10", "RDATE:20250301T080000Z,20250302T080000Z"},
         4,
         {{"FREQ=DAILY;UNTIL=20250310T075959Z", "RDATE:20250301T080000Z,20250302T080000Z"},
          {"FREQ=DAILY;COUNT=8"}}},
        {"exceptions split by the cut; other lines on both sides",
         {"X-OTHER:1", "EXDATE:20250309T080000Z,20250310T080000Z,bogus,20250312T080000Z", "RRULE:FREQ=DAILY"},
         0,
         {{"X-OTHER:1", "EXDATE:20250309T080000Z,bogus", "RRULE:FREQ=DAILY;UNTIL=20250310T075959Z"},
          {"X-OTHER:1", "EXDATE:20250310T080000Z,20250312T080000Z", "RRULE:FREQ=DAILY"}}},
        {"a date line without a colon is an ordinary line",
         {"EXDATE", "RRULE:FREQ=DAILY"},
         0,
         {{"EXDATE", "RRULE:FREQ=DAILY;UNTIL=20250310T075959Z"}, {"EXDATE", "RRULE:FREQ=DAILY"}}},
        {"date-only exception on the split day stays before a timed cut",
         {"RRULE:FREQ=DAILY", "EXDATE;VALUE=DATE:20250310"},
         0,
         {{"RRULE:FREQ=DAILY;UNTIL=20250310T075959Z", "EXDATE;VALUE=DATE:20250310"}, {"RRULE:FREQ=DAILY"}}},
        {"exceptions all after the cut stand only in the following series",
         {"RRULE:FREQ=DAILY", "EXDATE;TZID=Europe/Warsaw:20250311T090000,20250312T090000"},
         0,
         {{"RRULE:FREQ=DAILY;UNTIL=20250310T075959Z"},
          {"RRULE:FREQ=DAILY", "EXDATE;TZID=Europe/Warsaw:20250311T090000,20250312T090000"}}},
    };
    for (const auto& c : cases) {
        // With no new start nothing is shifted, so these rows show only how the lines are divided
        // and counted.
        EXPECT_EQ(RRuleHelpers::splitRecurrence(c.lines, split, std::nullopt, c.prior, false, calendar),
                  c.expected)
            << c.rule;
    }
}

TEST(RRuleHelpers, SplitWithoutNewStartKeepsRuleShape) {
    const auto calendar = warsaw();
    const Date split = utc("2025-03-10T08:00:00Z");
    // The 3 prior occurrences change nothing here, as the rule has no COUNT to lower. The
    // exception lies exactly on the split.
    const auto result = RRuleHelpers::splitRecurrence(
        {"RRULE:FREQ=WEEKLY;BYDAY=MO,WE;BYMONTHDAY=10;UNTIL=20250601T080000Z", "EXDATE:20250310T080000Z"},
        split, std::nullopt, 3, false, calendar);
    EXPECT_EQ(result.following,
              (QStringList{"RRULE:FREQ=WEEKLY;BYDAY=MO,WE;BYMONTHDAY=10;UNTIL=20250601T080000Z",
                           "EXDATE:20250310T080000Z"}));
    // The old UNTIL is overwritten in place. The exception line is gone because its single date
    // went to the following series.
    EXPECT_EQ(result.previous,
              (QStringList{"RRULE:FREQ=WEEKLY;BYDAY=MO,WE;BYMONTHDAY=10;UNTIL=20250310T075959Z"}));
}

TEST(RRuleHelpers, SplitShiftsWeekdaysMonthDaysAndDates) {
    const auto calendar = warsaw();
    const Date split = utc("2025-03-10T08:00:00Z");  // Monday 09:00
    struct Case {
        const char* rule;
        QString line;
        // The shift is the step from the split to this start, taken as calendar days plus a change
        // in the time of day.
        std::optional<Date> newStart;
        QString expectedFollowing;
    };
    // Weekdays move by whole days and wrap round the week, keeping their ordinal: 1FR becomes 1SA.
    // A month day moves only if the result is still a month day: 29 + 2 gives 31, but 31 + 1 = 32
    // and -1 + 1 = 0 leave the entry as it was. Unreadable entries such as XX pass through. A
    // timed UNTIL takes both steps, 1 June 08:00 to 2 June 09:30, while a date-only one takes just
    // the days.
    const Case cases[] = {
        {"one day later", "RRULE:FREQ=WEEKLY;BYDAY=MO,1FR;BYMONTHDAY=31,-1,x", utc("2025-03-11T08:00:00Z"),
         "RRULE:FREQ=WEEKLY;BYDAY=TU,1SA;BYMONTHDAY=31,-1,x"},
        {"sunday wraps to monday", "FREQ=WEEKLY;BYDAY=SU,-1su,XX,M", utc("2025-03-11T08:00:00Z"),
         "FREQ=WEEKLY;BYDAY=MO,-1MO,XX,M"},
        {"one day earlier", "FREQ=WEEKLY;BYDAY=MO", utc("2025-03-09T08:00:00Z"), "FREQ=WEEKLY;BYDAY=SU"},
        {"two days later", "FREQ=MONTHLY;BYMONTHDAY=-1,29", utc("2025-03-12T08:00:00Z"),
         "FREQ=MONTHLY;BYMONTHDAY=1,31"},
        {"until moves by days and time", "FREQ=DAILY;UNTIL=20250601T080000Z;COUNT=x",
         utc("2025-03-11T09:30:00Z"), "FREQ=DAILY;UNTIL=20250602T093000Z;COUNT=x"},
        {"date-only until moves by days only", "FREQ=DAILY;UNTIL=20250601", utc("2025-03-12T10:00:00Z"),
         "FREQ=DAILY;UNTIL=20250603"},
        {"same day, other time: weekdays stay", "FREQ=WEEKLY;BYDAY=MO", utc("2025-03-10T12:00:00Z"),
         "FREQ=WEEKLY;BYDAY=MO"},
    };
    for (const auto& c : cases) {
        const auto result = RRuleHelpers::splitRecurrence({c.line}, split, c.newStart, 0, false, calendar);
        // The whole list is compared, so a stray extra line in the following series would fail the
        // row too.
        EXPECT_EQ(result.following, QStringList{c.expectedFollowing}) << c.rule;
    }
}

// A new time of day moves the following dates on the wall clock of their
// own days, also on a day whose clock changes.
TEST(RRuleHelpers, SplitMovesLaterDatesToTheNewWallTimeAcrossAClockChange) {
    const auto calendar = warsaw();
    // A daily series at 10:00 from Monday 23 March 2026 now starts at 01:00.
    const Date split = utc("2026-03-23T09:00:00Z");
    // The start moves by zero days and nine hours back on the clock. Taking nine elapsed hours
    // from 10:00 on 29 March would cross the gap and give 00:00, not 01:00, so the step has to be
    // made on local clock fields.
    const auto result = RRuleHelpers::splitRecurrence(
        {"RRULE:FREQ=DAILY", "EXDATE;TZID=Europe/Warsaw:20260329T100000,20260325T100000",
         "RDATE:20261025T090000Z"},
        split, utc("2026-03-23T00:00:00Z"), 0, false, calendar);
    // Sunday 29 March, 10:00 CEST: 01:00 CET; 25 March stays CET; Sunday
    // 25 October 10:00 CET: 01:00 CEST, the instant 23:00 UTC of the 24th.
    EXPECT_TRUE(result.following.contains(
        QStringLiteral("EXDATE;TZID=Europe/Warsaw:20260329T010000,20260325T010000")))
        << result.following.join(u'|').toStdString();
    EXPECT_TRUE(result.following.contains(QStringLiteral("RDATE:20261024T230000Z")))
        << result.following.join(u'|').toStdString();
}

TEST(RRuleHelpers, NumbersAtThe64BitLimitsSplitTrimAndShiftWithoutOverflow) {
    const auto calendar = warsaw();
    const Date split = utc("2025-03-10T08:00:00Z");
    const Date nextDay = utc("2025-03-11T08:00:00Z");
    constexpr qint64 kMax = std::numeric_limits<qint64>::max();
    constexpr qint64 kMin = std::numeric_limits<qint64>::min();
    struct Case {
        const char* rule;
        QString line;
        std::optional<Date> newStart;
        // Also run at both ends of the 64-bit range, because it is subtracted from COUNT and a
        // plain subtraction could overflow.
        qint64 priorCount;
        QString expectedFollowing;
    };
    // The loop adds one exception and one extra date before the split. They cancel out, so the
    // highest count less 7 ends in 800. A prior count at the top leaves 0, raised to 1, and a
    // negative prior count takes nothing away from COUNT=5. A COUNT too large to read is left as
    // written. The extreme month days stay because adding a day gives no valid month day, while 15
    // becomes 16.
    const Case cases[] = {
        {"lowest count leaves at least one", "RRULE:FREQ=DAILY;COUNT=-9223372036854775808", std::nullopt, 4,
         "RRULE:FREQ=DAILY;COUNT=1"},
        {"highest count less the prior ones", "FREQ=DAILY;COUNT=9223372036854775807", std::nullopt, 7,
         "FREQ=DAILY;COUNT=9223372036854775800"},
        {"prior count at the top", "FREQ=DAILY;COUNT=9223372036854775807", std::nullopt, kMax,
         "FREQ=DAILY;COUNT=1"},
        {"prior count at the bottom", "FREQ=DAILY;COUNT=5", std::nullopt, kMin, "FREQ=DAILY;COUNT=5"},
        {"count past the 64-bit range stays as written", "FREQ=DAILY;COUNT=9223372036854775808", std::nullopt,
         3, "FREQ=DAILY;COUNT=9223372036854775808"},
        {"month days at the limits stay as written",
         "FREQ=MONTHLY;BYMONTHDAY=9223372036854775807,-9223372036854775808,15,-1", nextDay, 0,
         "FREQ=MONTHLY;BYMONTHDAY=9223372036854775807,-9223372036854775808,16,-1"},
        {"interval and ordinals pass through",
         "FREQ=WEEKLY;INTERVAL=9223372036854775807;BYDAY=-9223372036854775808MO;BYSETPOS=9223372036854775807",
         nextDay, 0,
         "FREQ=WEEKLY;INTERVAL=9223372036854775807;BYDAY=-9223372036854775808TU;BYSETPOS="
         "9223372036854775807"},
    };
    for (const auto& c : cases) {
        // An exception and an extra date before the split feed the occurrence count.
        const auto result =
            RRuleHelpers::splitRecurrence({c.line, "EXDATE:20250301T080000Z", "RDATE:20250302T080000Z"},
                                          split, c.newStart, c.priorCount, false, calendar);
        // ASSERT leaves the test here, since calling front() on an empty list is undefined.
        ASSERT_FALSE(result.following.isEmpty()) << c.rule;
        EXPECT_EQ(result.following.front(), c.expectedFollowing) << c.rule;
        // The previous rule ends by UNTIL, so its COUNT has to go even when the number could not
        // be read.
        EXPECT_FALSE(result.previous.front().contains(QStringLiteral("COUNT"))) << c.rule;
    }

    // Ending and reading the end of such rules.
    EXPECT_EQ(RRuleHelpers::parseEnd("FREQ=DAILY;COUNT=9223372036854775807", calendar),
              End::afterCount(kMax));
    // A negative count and one beyond 64 bits are both treated as unreadable, so no end is found.
    EXPECT_EQ(RRuleHelpers::parseEnd("FREQ=DAILY;COUNT=-9223372036854775808", calendar), End::never());
    EXPECT_EQ(RRuleHelpers::parseEnd("FREQ=DAILY;COUNT=99999999999999999999", calendar), End::never());
    // The old value is replaced as text, so it does not matter whether it was a usable count.
    EXPECT_EQ(RRuleHelpers::setCount("FREQ=DAILY;COUNT=-9223372036854775808", kMax),
              "FREQ=DAILY;COUNT=9223372036854775807");
    // COUNT is removed and UNTIL is put at the end, not in the place COUNT had.
    EXPECT_EQ(RRuleHelpers::setUntil("FREQ=DAILY;COUNT=9223372036854775807;INTERVAL=-9223372036854775808",
                                     split, false, calendar),
              "FREQ=DAILY;INTERVAL=-9223372036854775808;UNTIL=20250310T080000Z");
    EXPECT_EQ(RRuleHelpers::removeEnd("FREQ=DAILY;COUNT=-9223372036854775808;BYMONTHDAY=9223372036854775807"),
              "FREQ=DAILY;BYMONTHDAY=9223372036854775807");
}

TEST(RRuleHelpers, AllDaySplitEndsOnThePreviousDate) {
    const auto calendar = warsaw();
    // An all-day series ends on a date, so the cut is the day before the split and not one second
    // before it. The count left is 30 - 9 = 21.
    const auto result = RRuleHelpers::splitRecurrence(
        {"RRULE:FREQ=DAILY;COUNT=30"}, localMidnight(2025, 3, 10), std::nullopt, 9, true, calendar);
    EXPECT_EQ(result.previous, QStringList{"RRULE:FREQ=DAILY;UNTIL=20250309"});
    EXPECT_EQ(result.following, QStringList{"RRULE:FREQ=DAILY;COUNT=21"});
}

TEST(RRuleHelpers, UnknownZoneIsReadInTheCalendarZoneButKeptInTheHead) {
    const auto calendar = warsaw();
    const Date split = utc("2025-03-10T08:00:00Z");
    // The unknown zone falls back to Warsaw: 09:00 on 9 March is 08:00 UTC, before the split, and
    // 11 March falls after it and moves one day to the 12th. The TZID text is written back
    // unchanged in both parts.
    const auto result = RRuleHelpers::splitRecurrence(
        {"RRULE:FREQ=DAILY", "EXDATE;TZID=Mars/Olympus:20250309T090000,20250311T090000"}, split,
        utc("2025-03-11T08:00:00Z"), 0, false, calendar);
    EXPECT_EQ(result.previous, (QStringList{"RRULE:FREQ=DAILY;UNTIL=20250310T075959Z",
                                            "EXDATE;TZID=Mars/Olympus:20250309T090000"}));
    EXPECT_EQ(result.following,
              (QStringList{"RRULE:FREQ=DAILY", "EXDATE;TZID=Mars/Olympus:20250312T090000"}));
}

TEST(RRuleHelpers, SplitAcrossDaylightSavingGapKeepsWallClockTimes) {
    // Saturday 28 March 2026 09:00 CET moved to Sunday 29 March 09:00 CEST (the
    // night of the gap): one calendar day, although only 23 hours later.
    const auto calendar = warsaw();
    const Date split = utc("2026-03-28T08:00:00Z");
    const Date newStart = utc("2026-03-29T07:00:00Z");
    // The step must be one calendar day. Adding the 23 elapsed hours would put UNTIL at 06:00 UTC
    // on 26 April, an hour before the 09:00 occurrence it should include. The RDATE has neither
    // zone nor Z, so it is read as 09:00 in Warsaw, which is exactly the split.
    const auto result = RRuleHelpers::splitRecurrence(
        {"RRULE:FREQ=WEEKLY;BYDAY=SA;UNTIL=20260425T070000Z", "EXDATE:20260328T080000Z,20260404T070000Z",
         "EXDATE;TZID=Europe/Warsaw:20260411T090000", "RDATE:20260328T090000"},
        split, newStart, 0, false, calendar);
    EXPECT_EQ(result.following,
              (QStringList{"RRULE:FREQ=WEEKLY;BYDAY=SU;UNTIL=20260426T070000Z",
                           "EXDATE:20260329T070000Z,20260405T070000Z",
                           "EXDATE;TZID=Europe/Warsaw:20260412T090000", "RDATE:20260329T090000"}));
    // Only the rule is left, because none of the dates lies before the split.
    EXPECT_EQ(result.previous, QStringList{"RRULE:FREQ=WEEKLY;BYDAY=SA;UNTIL=20260328T075959Z"});
}

TEST(RRuleHelpers, SplitAcrossDaylightSavingRepeatKeepsWallClockTimes) {
    // Saturday 24 October 2026 09:00 CEST moved to Sunday 25 October 09:00 CET
    // (the night with the repeated hour): one calendar day, 25 hours later.
    const auto calendar = warsaw();
    const Date split = utc("2026-10-24T07:00:00Z");
    const Date newStart = utc("2026-10-25T08:00:00Z");
    // 02:30 happens twice on 25 October. Moving the local fields gives 02:30 on the 26th, whereas
    // 25 hours added to the second 02:30 would give 03:30. COUNT drops from 6 to 4 for the two
    // prior occurrences.
    const auto result =
        RRuleHelpers::splitRecurrence({"RRULE:FREQ=WEEKLY;BYDAY=SA;COUNT=6", "EXDATE:20261024T070000Z",
                                       "EXDATE;TZID=Europe/Warsaw:20261025T023000"},
                                      split, newStart, 2, false, calendar);
    EXPECT_EQ(result.following, (QStringList{"RRULE:FREQ=WEEKLY;BYDAY=SU;COUNT=4", "EXDATE:20261025T080000Z",
                                             "EXDATE;TZID=Europe/Warsaw:20261026T023000"}));
}

TEST(RRuleHelpers, WholeNumberReadsSignAndAsciiDigitsWithinSixtyFourBits) {
    struct Case {
        QString text;
        std::optional<qint64> expected;
    };
    // The whole text must be one optional sign and at least one digit: spaces, exponents and hex
    // prefixes fail, while leading zeros are accepted. Qt's own digit test accepts digits of other
    // scripts, so a check built on it would let the last row through. The lowest value needs its
    // own row because its magnitude does not fit in a positive qint64.
    const Case cases[] = {
        {"2", 2},
        {"+7", 7},
        {"-3", -3},
        {"0010", 10},
        {"9223372036854775807", std::numeric_limits<qint64>::max()},
        {"-9223372036854775808", std::numeric_limits<qint64>::min()},
        {"9223372036854775808", std::nullopt},
        {"", std::nullopt},
        {"+", std::nullopt},
        {"-", std::nullopt},
        {" 2", std::nullopt},
        {"2 ", std::nullopt},
        {"1e3", std::nullopt},
        {"0x10", std::nullopt},
        {QStringLiteral("\u0663"), std::nullopt},  // an Arabic-Indic three
    };
    for (const auto& c : cases)
        EXPECT_EQ(RRuleHelpers::wholeNumber(c.text), c.expected) << c.text.toStdString();
}

}  // namespace
}  // namespace orvu
