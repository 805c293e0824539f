/*
 * Checks the report summaries of FocusStats in two ways. Hand-built records around local
 * midnights, hour edges and clock changes have their figures written out, and a seeded generator
 * compares the summary with the plain rescanning version and sends it through JSON and back.
 * Records, calendars and wall-clock dates come from small helpers, so a case states just what
 * matters to it. Two counting rules recur: seconds are prorated over the ranges a session
 * overlaps, while sessions, interruptions and calendar shares go to the period holding its start.
 */
#include <gtest/gtest.h>

#include <random>

#include "OrvuCore/Focus/FocusCalendarKey.h"
#include "OrvuCore/Focus/FocusStats.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "tests/OrvuCore/Focus/Stats/FocusStatsRescan.h"

namespace orvu {
namespace {

using Scope = FocusReportSummary::Scope;
using Share = FocusReportSummary::CalendarShare;

// Weekday numbers as GregorianCalendar uses them, with 1 for Sunday; randomCase draws from the
// same numbering with 1 + pick(7).
constexpr int kSunday = 1;
constexpr int kMonday = 2;

// The zone is looked up by name and dereferenced at once, so it must be one the lookup can
// resolve. The first weekday is set explicitly, so week bounds follow the argument and not the
// locale.
GregorianCalendar calendarIn(const char* zone, int firstWeekday) {
    GregorianCalendar calendar(*TimeZone::named(QString::fromUtf8(zone)), QStringLiteral("en_US"));
    calendar.setFirstWeekday(firstWeekday);
    return calendar;
}

// A wall-clock time of the calendar's zone.
Date wall(const GregorianCalendar& calendar, int year, int month, int day, int hour = 0, int minute = 0,
          int second = 0) {
    // Goes through calendar components instead of adding seconds to midnight, so 09:00 stays 09:00
    // on a 23- or 25-hour day.
    DateComponents parts;
    parts.year = year;
    parts.month = month;
    parts.day = day;
    parts.hour = hour;
    parts.minute = minute;
    parts.second = second;
    return *calendar.date(parts);
}

// The seconds are stored as given and needn't fit between start and end. The name comes from the
// start, so two sessions with one start share it, as in the midnight test below, where both still
// count.
FocusSessionRecord session(Date start, Date end, qint64 focusSeconds, qint64 breakSeconds = 0,
                           std::optional<QString> calendarID = std::nullopt) {
    FocusSessionRecord record;
    record.recordName = QStringLiteral("S-%1").arg(start.secondsSinceReferenceDate());
    record.startDate = start;
    record.endDate = end;
    record.focusSeconds = focusSeconds;
    record.breakSeconds = breakSeconds;
    record.calendarID = std::move(calendarID);
    record.deviceID = QStringLiteral("D1");
    record.devicePlatform = QStringLiteral("linux");
    record.modifiedAt = end;
    return record;
}

// Puts the calendar table last with an empty default. Without a table, shares carry no name or
// colour, and non-empty ids appear as opaque keys.
FocusReportSummary summarize(Scope scope, Date instant, const std::vector<FocusSessionRecord>& records,
                             const GregorianCalendar& calendar,
                             const FocusStats::CalendarInfos& calendars = {}) {
    return FocusStats::summary(scope, instant, records, calendars, calendar);
}

struct ZoneWeek {
    const char* zone;
    int firstWeekday;
};
// The zones change their clocks on different dates in spring 2026, 29 March and 8 March, and each
// is paired with both week starts.
constexpr ZoneWeek kZoneWeeks[] = {
    {"Europe/Warsaw", kMonday},
    {"Europe/Warsaw", kSunday},
    {"America/New_York", kMonday},
    {"America/New_York", kSunday},
};

std::string describe(const ZoneWeek& zoneWeek) {
    return std::string(zoneWeek.zone) +
           (zoneWeek.firstWeekday == kMonday ? " Monday-first" : " Sunday-first");
}

// Takes a short, a long and a plain day in each zone with no records, so just the layout of the
// periods and buckets is tested. The expected hours are elapsed ones: 29 March in Warsaw lasts 23
// * 3600 = 82800 seconds.
TEST(FocusStats, DaysHaveOneBucketPerClockHourAndWeeksSevenDaysFromTheFirstWeekday) {
    const struct {
        const char* zone;
        int year, month, day;
        int hours;
    } days[] = {
        {"Europe/Warsaw", 2026, 3, 29, 23},    {"Europe/Warsaw", 2026, 10, 25, 25},
        {"Europe/Warsaw", 2026, 6, 10, 24},    {"America/New_York", 2026, 3, 8, 23},
        {"America/New_York", 2026, 11, 1, 25}, {"America/New_York", 2026, 6, 10, 24},
    };
    for (const auto& d : days) {
        for (const int firstWeekday : {kMonday, kSunday}) {
            const GregorianCalendar calendar = calendarIn(d.zone, firstWeekday);
            SCOPED_TRACE(describe({d.zone, firstWeekday}) + " " + std::to_string(d.month) + "/" +
                         std::to_string(d.day));
            const Date noon = wall(calendar, d.year, d.month, d.day, 12);

            const FocusReportSummary day = summarize(Scope::day, noon, {}, calendar);
            EXPECT_EQ(day.start, wall(calendar, d.year, d.month, d.day));
            EXPECT_EQ(day.end.secondsSince(day.start), d.hours * 3600.0);
            ASSERT_EQ(day.buckets.size(), static_cast<std::size_t>(d.hours));
            for (std::size_t i = 0; i < day.buckets.size(); ++i) {
                // Hour buckets are spaced by elapsed time, so on a 25-hour day the repeated clock
                // hour gets a bucket of its own.
                EXPECT_EQ(day.buckets[i].start, day.start.addingSeconds(3600.0 * static_cast<double>(i)));
                EXPECT_EQ(day.buckets[i].focusSeconds, 0);
            }
            EXPECT_EQ(day.sessions, 0);
            EXPECT_TRUE(day.calendars.empty());
            // No records means a baseline of zero, against which no relative change can be given.
            EXPECT_FALSE(day.changeFromAverage().has_value());

            const FocusReportSummary week = summarize(Scope::week, noon, {}, calendar);
            EXPECT_EQ(calendar.component(CalendarComponent::Weekday, week.start), firstWeekday);
            EXPECT_LE(week.start, day.start);
            EXPECT_GE(week.end, day.end);
            ASSERT_EQ(week.buckets.size(), 7u);
            // Week buckets start at local midnight after a clock change too, which steps of 86400
            // seconds would miss.
            for (const auto& bucket : week.buckets) {
                EXPECT_EQ(calendar.component(CalendarComponent::Hour, bucket.start), 0);
                EXPECT_EQ(calendar.component(CalendarComponent::Minute, bucket.start), 0);
            }
            // Counts calendar days, so a week of 167 or 169 hours is still 7 and a day of 23 hours
            // still 1.
            EXPECT_EQ(FocusStats::dayCount({week.start, week.end}, calendar), 7);
            EXPECT_EQ(FocusStats::dayCount({day.start, day.end}, calendar), 1);
        }
    }
}

// The hour from 23:30 to 00:30 lies half on each side of midnight, so 3600 focus and 600 break
// seconds split into 1800 and 300 a day. The next day is a Sunday, so the first weekday decides
// whether that midnight also splits the week.
TEST(FocusStats, ASessionAcrossMidnightSplitsItsSecondsAndCountsOnlyWhereItStarted) {
    // The night before the spring change in each zone.
    const struct {
        ZoneWeek zoneWeek;
        int month, day;
        bool weekEndsAtMidnight;  // the next day is the first weekday
    } cases[] = {
        {{"Europe/Warsaw", kMonday}, 3, 28, false},
        {{"Europe/Warsaw", kSunday}, 3, 28, true},
        {{"America/New_York", kMonday}, 3, 7, false},
        {{"America/New_York", kSunday}, 3, 7, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(describe(c.zoneWeek));
        const GregorianCalendar calendar = calendarIn(c.zoneWeek.zone, c.zoneWeek.firstWeekday);
        FocusSessionRecord night = session(wall(calendar, 2026, c.month, c.day, 23, 30),
                                           wall(calendar, 2026, c.month, c.day + 1, 0, 30), 3600, 600,
                                           QStringLiteral("team@example.com"));
        // Interruptions aren't prorated: the first day gets both, the second none.
        night.pauseCount = 2;
        const std::vector<FocusSessionRecord> records = {night};

        const FocusReportSummary first = summarize(Scope::day, night.startDate, records, calendar);
        EXPECT_EQ(first.focusSeconds, 1800);
        EXPECT_EQ(first.breakSeconds, 300);
        EXPECT_EQ(first.buckets.back().focusSeconds, 1800);  // 23:00
        EXPECT_EQ(first.sessions, 1);
        EXPECT_EQ(first.interruptions, 2);
        ASSERT_EQ(first.calendars.size(), 1u);
        EXPECT_EQ(first.calendars[0].focusSeconds, 1800);

        // endDate is 00:30, which selects the next day. Its focus is 1800 although sessions and
        // calendars are empty, because those two take just sessions that start in the period.
        const FocusReportSummary second = summarize(Scope::day, night.endDate, records, calendar);
        EXPECT_EQ(second.buckets.size(), 23u);
        EXPECT_EQ(second.focusSeconds, 1800);
        EXPECT_EQ(second.buckets.front().focusSeconds, 1800);  // 00:00
        EXPECT_EQ(second.sessions, 0);
        EXPECT_EQ(second.interruptions, 0);
        EXPECT_TRUE(second.calendars.empty());

        const FocusReportSummary week = summarize(Scope::week, night.startDate, records, calendar);
        const FocusReportSummary nextWeek = summarize(Scope::week, night.endDate, records, calendar);
        EXPECT_EQ(week.sessions, 1);
        // With Sunday first, the halves land in the last bucket of one week and the first of the
        // next. With Monday first, both instants pick the same week, so the two summaries must be
        // equal.
        if (c.weekEndsAtMidnight) {
            EXPECT_EQ(week.focusSeconds, 1800);
            EXPECT_EQ(nextWeek.focusSeconds, 1800);
            EXPECT_EQ(nextWeek.sessions, 0);
            EXPECT_EQ(week.buckets.back().focusSeconds, 1800);
            EXPECT_EQ(nextWeek.buckets.front().focusSeconds, 1800);
        } else {
            EXPECT_EQ(week, nextWeek);
            EXPECT_EQ(week.focusSeconds, 3600);
            EXPECT_EQ(week.calendars[0].focusSeconds, 3600);
        }
    }
}

// Holds the boundary rule from both sides: for counting sessions, a period includes its start and
// excludes its end. The day before, the new day and the weeks of both are summarized from the same
// two records.
TEST(FocusStats, ASessionStartingAtMidnightCountsOnTheNewDayAndWeekOnly) {
    // 25 October 2026 is a Sunday and the day the clocks go back in Warsaw.
    for (const int firstWeekday : {kMonday, kSunday}) {
        SCOPED_TRACE(firstWeekday);
        const GregorianCalendar calendar = calendarIn("Europe/Warsaw", firstWeekday);
        const Date midnight = wall(calendar, 2026, 10, 25);
        FocusSessionRecord atMidnight =
            session(midnight, midnight.addingSeconds(1800), 1800, 0, QStringLiteral("team@example.com"));
        // One pause, one manual interruption and an early end make up the 3 interruptions expected
        // below; cameBack is expected to be 2.
        atMidnight.pauseCount = 1;
        atMidnight.manualInterruptions = 1;
        atMidnight.endedEarly = true;
        atMidnight.tasksCompleted = 2;
        atMidnight.breakCount = 1;
        // With no positive span its seconds fall on both days, but it counts once.
        const FocusSessionRecord instant = session(midnight, midnight, 120);
        const std::vector<FocusSessionRecord> records = {atMidnight, instant};

        const FocusReportSummary before =
            summarize(Scope::day, midnight.addingSeconds(-1), records, calendar);
        EXPECT_EQ(before.end, midnight);
        // All 120 come from the zero-length record, which touches this day's end. The other
        // session starts at that same instant but has a real span, none of it on this day, so it
        // adds nothing.
        EXPECT_EQ(before.focusSeconds, 120);
        EXPECT_EQ(before.buckets.back().focusSeconds, 120);
        EXPECT_EQ(before.sessions, 0);
        EXPECT_EQ(before.interruptions, 0);
        EXPECT_EQ(before.tasksDone, 0);
        EXPECT_EQ(before.breaks, 0);
        EXPECT_TRUE(before.calendars.empty());

        const FocusReportSummary day = summarize(Scope::day, midnight, records, calendar);
        EXPECT_EQ(day.buckets.size(), 25u);
        // Both records count here, 1800 + 120, all in the first hour.
        EXPECT_EQ(day.focusSeconds, 1920);
        EXPECT_EQ(day.buckets.front().focusSeconds, 1920);
        EXPECT_EQ(day.sessions, 2);
        EXPECT_EQ(day.interruptions, 3);
        EXPECT_EQ(day.cameBack, 2);
        EXPECT_EQ(day.tasksDone, 2);
        EXPECT_EQ(day.breaks, 1);

        const FocusReportSummary lastWeek =
            summarize(Scope::week, midnight.addingSeconds(-1), records, calendar);
        const FocusReportSummary week = summarize(Scope::week, midnight, records, calendar);
        EXPECT_EQ(week.sessions, 2);
        // One second before Sunday's midnight is Saturday. A Sunday-first week ends there and
        // holds neither start; a Monday-first week contains both days and so both sessions.
        EXPECT_EQ(lastWeek.sessions, firstWeekday == kSunday ? 0 : 2);
    }
}

// A session with no positive span can't be prorated, so its start alone decides: a range touching
// that instant, at either end, takes all the seconds. At 10:00 that is the bucket before and the
// bucket after, 600 each, while the day total is 600 and not 1200. The last two cases have
// ordinary spans: 09:45 to 10:45 puts a quarter of 600, 150, before the edge and 450 after it.
TEST(FocusStats, ASessionWithoutPositiveSpanAddsAllItsSecondsToEveryRangeHoldingItsStart) {
    const GregorianCalendar calendar = calendarIn("America/New_York", kSunday);
    const Date ten = wall(calendar, 2026, 11, 1, 10);  // the day the clocks go back
    const struct {
        const char* name;
        FocusSessionRecord record;
        std::vector<std::pair<int, qint64>> focusByHour;  // bucket index (hour + 1 after 01:00) and seconds
        qint64 total;
    } cases[] = {
        {"zero length on an edge", session(ten, ten, 600, 60), {{10, 600}, {11, 600}}, 600},
        {"ending before it starts",
         session(ten, ten.addingSeconds(-300), 600, 60),
         {{10, 600}, {11, 600}},
         600},
        {"zero length inside an hour",
         session(ten.addingSeconds(900), ten.addingSeconds(900), 600),
         {{11, 600}},
         600},
        {"ending on an edge", session(ten.addingSeconds(-1800), ten, 600), {{10, 600}}, 600},
        {"over an edge",
         session(ten.addingSeconds(-900), ten.addingSeconds(2700), 600),
         {{10, 150}, {11, 450}},
         600},
    };
    for (const auto& c : cases) {
        const FocusReportSummary day = summarize(Scope::day, ten, {c.record}, calendar);
        ASSERT_EQ(day.buckets.size(), 25u) << c.name;
        // Starts from 25 zeros, so seconds landing in a bucket the case doesn't list also fail the
        // comparison.
        std::vector<qint64> expected(25, 0);
        for (const auto& [bucket, seconds] : c.focusByHour)
            expected[static_cast<std::size_t>(bucket)] = seconds;
        std::vector<qint64> actual;
        for (const auto& bucket : day.buckets) actual.push_back(bucket.focusSeconds);
        EXPECT_EQ(actual, expected) << c.name;
        EXPECT_EQ(day.focusSeconds, c.total) << c.name;
        EXPECT_EQ(day.sessions, 1) << c.name;
    }
    // Break seconds follow the same rule as focus seconds: in full in both buckets, once in the
    // day.
    const FocusReportSummary day = summarize(Scope::day, ten, {session(ten, ten, 600, 60)}, calendar);
    EXPECT_EQ(day.buckets[10].breakSeconds, 60);
    EXPECT_EQ(day.buckets[11].breakSeconds, 60);
    EXPECT_EQ(day.breakSeconds, 60);
}

// A record may carry a calendar's raw id or its opaque key, and both must end in one share. Ids
// the table knows come back raw with name and colour, others stay as the key, and a missing id and
// an empty id go to one unnamed share.
TEST(FocusStats, CalendarSharesJoinRawIdsWithTheirKeysAndOrderBySecondsThenId) {
    const GregorianCalendar calendar = calendarIn("Europe/Warsaw", kMonday);
    const Date nine = wall(calendar, 2026, 3, 29, 9);  // the day the clocks go forward
    // Each session lasts exactly as long as its focus, and the minute offsets used below keep the
    // sessions apart and inside the day.
    const auto at = [&](double minutes, qint64 focus, std::optional<QString> calendarID) {
        return session(nine.addingSeconds(minutes * 60), nine.addingSeconds(minutes * 60 + focus), focus, 0,
                       std::move(calendarID));
    };
    const QString team = QStringLiteral("team@example.com");
    // These two ids sort differently by code point and by UTF-16 unit: U+FF21 is below U+1F600,
    // but the emoji's first surrogate, D83D, is below FF21. The shares expected further down are
    // in code point order.
    const QString fullWidth = QStringLiteral("\uFF21@example.com");
    const QString emoji = QStringLiteral("\U0001F600@example.com");
    const FocusStats::CalendarInfos calendars = {
        {team, {QStringLiteral("Team"), QStringLiteral("#8839ef")}},
        {QStringLiteral("a@example.com"), {QStringLiteral("A"), std::nullopt}},
        {QStringLiteral("b@example.com"), {QStringLiteral("B"), std::nullopt}},
        {fullWidth, {QStringLiteral("Wide"), std::nullopt}},
        {emoji, {QStringLiteral("Smile"), std::nullopt}},
        {QStringLiteral("unused@example.com"), {QStringLiteral("Unused"), std::nullopt}},
    };
    // Not in the table, so its share has this key as the id and neither name nor colour.
    const QString goneKey = FocusCalendarKey::opaque(QStringLiteral("gone@example.com"));
    // The team calendar gets 1200 under its raw id and 600 under its key, 1800 in one share. The
    // null and the empty id add 300 each to the unnamed share. The pairs of 450 and of 200 are
    // ties that the id order settles.
    std::vector<FocusSessionRecord> records = {
        at(0, 1200, team),
        at(30, 600, FocusCalendarKey::opaque(team)),
        at(60, 900, goneKey),
        at(90, 300, std::nullopt),
        at(100, 300, QString()),
        at(120, 450, QStringLiteral("b@example.com")),
        at(150, 450, QStringLiteral("a@example.com")),
        at(180, 200, emoji),
        at(200, 200, fullWidth),
    };
    // 2 seconds over five minutes, four of them after this day: 0.4 s here.
    const Date dayEnd = wall(calendar, 2026, 3, 30);
    // The share rounds to zero and is left out of the list, yet the session still counts.
    records.push_back(session(dayEnd.addingSeconds(-60), dayEnd.addingSeconds(240), 2, 0,
                              QStringLiteral("tiny@example.com")));
    // Begun the evening before: none of its seconds count for a share here.
    records.push_back(
        session(nine.addingSeconds(-3600 * 10), nine, 7200, 0, QStringLiteral("a@example.com")));
    // Its two seconds lie wholly inside the day, so even a share this small is kept.
    records.push_back(session(wall(calendar, 2026, 3, 29), wall(calendar, 2026, 3, 29, 0, 5), 2, 0,
                              QStringLiteral("small@example.com")));
    // A tombstone of the team calendar adds nothing.
    FocusSessionRecord deleted = at(240, 5000, team);
    deleted.isTombstone = true;
    records.push_back(deleted);

    const FocusReportSummary day = summarize(Scope::day, nine, records, calendar, calendars);
    // Largest share first, ties by id. The unused calendar is absent because shares arise from
    // sessions, not from the table.
    const std::vector<Share> expected = {
        {team, QStringLiteral("Team"), QStringLiteral("#8839ef"), 1800},
        {goneKey, std::nullopt, std::nullopt, 900},
        {std::nullopt, std::nullopt, std::nullopt, 600},
        {QStringLiteral("a@example.com"), QStringLiteral("A"), std::nullopt, 450},
        {QStringLiteral("b@example.com"), QStringLiteral("B"), std::nullopt, 450},
        {fullWidth, QStringLiteral("Wide"), std::nullopt, 200},
        {emoji, QStringLiteral("Smile"), std::nullopt, 200},
        {FocusCalendarKey::opaque(QStringLiteral("small@example.com")), std::nullopt, std::nullopt, 2},
    };
    EXPECT_EQ(day.calendars, expected);
    // Nine sessions from the first list plus the tiny and the small one; the tombstone isn't
    // counted.
    EXPECT_EQ(day.sessions, 11);  // nor is the one begun the evening before
}

// The window for 2 April is 26 March through 1 April. The 9999 seconds on 25 March would show in
// the average if the window reached a day too far back.
TEST(FocusStats, ADaysBaselineIsTheFocusOfTheSevenDaysBeforeItOverSeven) {
    for (const ZoneWeek& zoneWeek : kZoneWeeks) {
        SCOPED_TRACE(describe(zoneWeek));
        const GregorianCalendar calendar = calendarIn(zoneWeek.zone, zoneWeek.firstWeekday);
        // 2 April 2026: the seven days before hold Warsaw's spring change.
        std::vector<FocusSessionRecord> records = {
            session(wall(calendar, 2026, 4, 2, 9), wall(calendar, 2026, 4, 2, 10), 3600),
            session(wall(calendar, 2026, 4, 2, 14), wall(calendar, 2026, 4, 2, 14, 30), 1800),
            session(wall(calendar, 2026, 3, 25, 9), wall(calendar, 2026, 3, 25, 10),
                    9999),  // eight days back
        };
        // Six days, 26 to 31 March; the seventh, 1 April, gets its 3600 from the night session
        // added next.
        for (int day = 26; day <= 31; ++day)
            records.push_back(
                session(wall(calendar, 2026, 3, day, 9), wall(calendar, 2026, 3, day, 10), 3600));
        records.push_back(session(wall(calendar, 2026, 4, 1, 23), wall(calendar, 2026, 4, 2, 1), 7200));
        // No span and no seconds, right on the midnight between window and day: it must change
        // neither sum.
        records.push_back(session(wall(calendar, 2026, 4, 2, 0), wall(calendar, 2026, 4, 2, 0), 0));

        // Today 5400 + 3600 of the night; the night's other 3600 and six
        // days of 3600 make the 25200 of the baseline.
        const FocusReportSummary day =
            summarize(Scope::day, wall(calendar, 2026, 4, 2, 12), records, calendar);
        EXPECT_EQ(day.focusSeconds, 9000);
        EXPECT_EQ(day.dailyFocusSeconds, 9000);
        EXPECT_EQ(day.baselineAverageSeconds, 3600);
        ASSERT_TRUE(day.changeFromAverage().has_value());
        // 9000 is 5400 above the average of 3600, and 5400 / 3600 is 1.5.
        EXPECT_DOUBLE_EQ(*day.changeFromAverage(), 1.5);

        // Relies on the order of insertion above: the night is second to last, before the empty
        // midnight record.
        records.erase(records.end() - 2);  // without the night: 5400 against 25200 - 3600
        // Puts back the 3600 the baseline lost with the night, so the average stays 3600 and just
        // the day's own figure drops: 5400 is 0.5 above it.
        records.push_back(session(wall(calendar, 2026, 3, 26, 18), wall(calendar, 2026, 3, 26, 19), 3600));
        const FocusReportSummary plain =
            summarize(Scope::day, wall(calendar, 2026, 4, 2, 12), records, calendar);
        EXPECT_EQ(plain.focusSeconds, 5400);
        EXPECT_EQ(plain.baselineAverageSeconds, 3600);
        EXPECT_DOUBLE_EQ(*plain.changeFromAverage(), 0.5);
    }
}

// The average is over calendar days, not elapsed time: the week has 167 hours, yet 21000 is
// divided by 7 to give 3000. Dividing by 167 / 24 would give about 3018.
TEST(FocusStats, AWeekReportsItsDailyAverageAgainstTheWeekBefore) {
    for (const ZoneWeek& zoneWeek : kZoneWeeks) {
        SCOPED_TRACE(describe(zoneWeek));
        const GregorianCalendar calendar = calendarIn(zoneWeek.zone, zoneWeek.firstWeekday);
        // The weeks around 29 March 2026 (the Warsaw change) and 8 March (New York's).
        const Date inWeek =
            wall(calendar, 2026, 3, std::string(zoneWeek.zone) == "Europe/Warsaw" ? 29 : 8, 12);
        const FocusStats::Period week = FocusStats::interval(Scope::week, inWeek, calendar);
        // Makes sure the clock change lies in the chosen week under both week starts; without it
        // the case would say nothing about short weeks.
        ASSERT_EQ(week.end.secondsSince(week.start), (7 * 24 - 1) * 3600.0);
        std::vector<FocusSessionRecord> records;
        for (int i = 0; i < 7; ++i) {
            // Steps by calendar day, so the result is a local midnight after the change too.
            const Date day = *calendar.adding(CalendarComponent::Day, i, week.start);
            // The span is 1000 seconds for 3000 of focus: proration scales the stored value and
            // doesn't cap it at the span. Running from 01:00 to 01:16:40, it stays inside one day
            // bucket and ends before the clocks change.
            records.push_back(session(day.addingSeconds(3600), day.addingSeconds(4600), 3000));
            const Date dayBefore = *calendar.adding(CalendarComponent::Day, i - 7, week.start);
            // Two sessions of 1800 a day make 25200 for the week before, an average of 3600.
            records.push_back(session(dayBefore.addingSeconds(36000), dayBefore.addingSeconds(37800), 1800));
            records.push_back(session(dayBefore.addingSeconds(50000), dayBefore.addingSeconds(51800), 1800));
        }
        const FocusReportSummary summary = summarize(Scope::week, inWeek, records, calendar);
        EXPECT_EQ(summary.focusSeconds, 21000);
        EXPECT_EQ(summary.dailyFocusSeconds, 3000);
        EXPECT_EQ(summary.baselineAverageSeconds, 3600);
        EXPECT_EQ(summary.sessions, 7);
        for (const auto& bucket : summary.buckets) EXPECT_EQ(bucket.focusSeconds, 3000);
        EXPECT_DOUBLE_EQ(*summary.changeFromAverage(), (3000.0 - 3600.0) / 3600.0);
    }
}

// The first record lies in the reported day and week, the second three days earlier in both
// baselines, so a tombstone counted in either place would make the summaries differ.
TEST(FocusStats, TombstonesCountAsNoRecords) {
    const GregorianCalendar calendar = calendarIn("Europe/Warsaw", kMonday);
    const Date noon = wall(calendar, 2026, 6, 10, 12);
    std::vector<FocusSessionRecord> records = {
        session(noon, noon.addingSeconds(1500), 1500, 300, QStringLiteral("team@example.com")),
        session(noon.addingSeconds(-86400 * 3), noon.addingSeconds(-86400 * 3 + 600), 600)};
    for (auto& record : records) record.isTombstone = true;
    for (const Scope scope : {Scope::day, Scope::week})
        EXPECT_EQ(summarize(scope, noon, records, calendar), summarize(scope, noon, {}, calendar));
}

// Random rows around a report period in a random zone and week setting,
// starts often on bucket edges, some without positive span.
struct RandomCase {
    Scope scope;
    Date instant;
    GregorianCalendar calendar;
    std::vector<FocusSessionRecord> records;
};

// Draws everything from the caller's engine, so successive calls continue one sequence. Adding,
// removing or reordering a draw changes the cases that follow.
RandomCase randomCase(std::mt19937& random) {
    const auto uniform = [&](double low, double high) {
        return std::uniform_real_distribution<>(low, high)(random);
    };
    // Gives 0 to count - 1, so pick(61) means at most 60 records and pick(7201) at most two hours
    // of focus.
    const auto pick = [&](int count) { return std::uniform_int_distribution<>(0, count - 1)(random); };
    const auto chance = [&](double p) { return uniform(0, 1) < p; };

    static const char* const kZones[] = {"Europe/Warsaw", "America/New_York"};
    // Any of the seven weekdays may start the week, not just the two used in the tests above.
    GregorianCalendar calendar = calendarIn(kZones[pick(2)], 1 + pick(7));
    // Near a clock change half the time.
    static const int kDays[][2] = {{3, 29}, {10, 25}, {3, 8}, {11, 1}};
    const auto& near = kDays[pick(4)];
    Date instant = wall(calendar, 2026, near[0], near[1], pick(24), pick(60));
    if (chance(0.5))
        instant = instant.addingSeconds(uniform(-86400.0 * 200, 86400.0 * 200));
    else
        instant = instant.addingSeconds(uniform(-86400.0 * 3, 86400.0 * 3));
    const Scope scope = chance(0.5) ? Scope::day : Scope::week;

    const FocusStats::Period period = FocusStats::interval(scope, instant, calendar);
    const FocusStats::Period before = FocusStats::baseline(period, calendar);
    // Bucket starts, the period's end and the baseline's start are the instants where a wrong < or
    // <= would show. Record starts and ends are drawn from them below.
    std::vector<Date> edges = FocusStats::bucketStarts(scope, period, calendar);
    edges.push_back(period.end);
    edges.push_back(before.start);

    // Absent, empty, raw and hashed ids, among them one the comparing test leaves out of its
    // table. The pick(8) below depends on there being eight entries.
    const std::vector<std::optional<QString>> calendarIDs = {
        std::nullopt,
        QString(),
        QStringLiteral("team@example.com"),
        FocusCalendarKey::opaque(QStringLiteral("team@example.com")),
        QStringLiteral("a@example.com"),
        QStringLiteral("b@example.com"),
        QStringLiteral("gone@example.com"),
        FocusCalendarKey::opaque(QStringLiteral("gone@example.com")),
    };
    RandomCase made{scope, instant, calendar, {}};
    const int count = pick(61);
    // Random starts range from a day before the baseline to a day after the period, so some
    // records can fall outside both.
    const double from = before.start.secondsSinceReferenceDate() - 86400;
    const double to = period.end.secondsSinceReferenceDate() + 86400;
    for (int i = 0; i < count; ++i) {
        Date start = chance(0.3) ? edges[static_cast<std::size_t>(pick(static_cast<int>(edges.size())))]
                                 : Date(uniform(from, to));
        if (chance(0.3)) start = Date(std::floor(start.secondsSinceReferenceDate()));
        // The chances are tried in turn, so each applies to what the earlier ones left: 10% zero,
        // 4.5% negative, about 8.6% up to three days, and the remaining 77% from one second to two
        // hours.
        double span = 0;
        if (chance(0.1))
            span = 0;
        else if (chance(0.05))
            span = -uniform(1, 3600);
        else if (chance(0.1))
            span = uniform(0, 3 * 86400.0);
        else
            span = uniform(1, 7200);
        Date end = start.addingSeconds(span);
        // An edge as the end may lie at or before the start, giving more spans that aren't
        // positive, or days after it.
        if (chance(0.2)) end = edges[static_cast<std::size_t>(pick(static_cast<int>(edges.size())))];
        // One record in five has 0 to 4 focus seconds, so shares that round to zero come up as
        // well.
        const qint64 focus = chance(0.2) ? pick(5) : pick(7201);
        FocusSessionRecord record = session(start, end, focus, chance(0.5) ? 0 : pick(1801),
                                            calendarIDs[static_cast<std::size_t>(pick(8))]);
        record.recordName = QStringLiteral("R%1").arg(i);
        record.pauseCount = pick(3);
        record.manualInterruptions = pick(2);
        record.endedEarly = chance(0.3);
        record.tasksCompleted = pick(3);
        record.breakCount = pick(3);
        record.isTombstone = chance(0.1);
        made.records.push_back(std::move(record));
    }
    return made;
}

// Compares whole summaries for equality with no tolerance, so the rescanning version must round at
// the same points as the one-pass code.
TEST(FocusStats, TheOnePassSummaryAgreesWithRescanningEveryRange) {
    const FocusStats::CalendarInfos calendars = {
        {QStringLiteral("team@example.com"), {QStringLiteral("Team"), QStringLiteral("#8839ef")}},
        {QStringLiteral("a@example.com"), {QStringLiteral("A"), std::nullopt}},
        {QStringLiteral("b@example.com"), {QStringLiteral("B"), QStringLiteral("#000000")}},
    };
    // A fixed sample every run; ORVU_SOAK=1 runs a hundred times as many.
    const int cases = qgetenv("ORVU_SOAK") == "1" ? 30000 : 300;
    std::mt19937 random(7070);
    for (int i = 0; i < cases; ++i) {
        const RandomCase c = randomCase(random);
        const FocusReportSummary summary =
            FocusStats::summary(c.scope, c.instant, c.records, calendars, c.calendar);
        const FocusReportSummary rescanned =
            test::rescanSummary(c.scope, c.instant, c.records, calendars, c.calendar);
        // A case depends on the engine state left by those before it, so repeating case i means
        // running from the first one with the same seed.
        ASSERT_EQ(summary, rescanned)
            << "case " << i << " in " << c.calendar.timeZone().identifier().toStdString() << " at "
            << c.instant.iso8601().toStdString() << "\n"
            << json::encode(summary.toJson()).toStdString() << "\n"
            << json::encode(rescanned.toJson()).toStdString();
        // Each generated summary must also survive JSON unchanged, including its optional names
        // and colours.
        ASSERT_EQ(FocusReportSummary::fromJson(json::parse(json::encode(summary.toJson()))), summary) << i;
    }
}

TEST(FocusStats, AComputedSummaryWithAnUnknownScopeFailsToDecode) {
    const GregorianCalendar calendar = calendarIn("Europe/Warsaw", kMonday);
    const Date noon = wall(calendar, 2026, 3, 29, 12);
    json::Value encoded =
        summarize(Scope::week, noon, {session(noon, noon.addingSeconds(60), 60)}, calendar).toJson();
    // An unlisted word, a wrong capital and a number must all be refused. Just the scope is
    // replaced in an otherwise real encoding, so the error comes from that field.
    for (const json::Value& scope : {json::Value("month"), json::Value("Day"), json::Value(1)}) {
        encoded["scope"] = scope;
        EXPECT_THROW(FocusReportSummary::fromJson(encoded), json::DecodeError) << scope.dump();
    }
}

}  // namespace
}  // namespace orvu
