/*
 * Checks how FocusPlan and freeGaps turn time ranges, events and a current time into bookable
 * slots on the Warsaw wall clock. Most of the work sits in tables: a row's inputs go into the
 * constructor, describe flattens the resulting days to strings, and these are compared with the
 * row along with the flags and the total. Times given without a date fall on 2027-03-16, while
 * rows about clock changes or later days spell the date out. Smaller tests cover title order,
 * equality and the bare gap search.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "App/Focus/Planning/PlanningTestSupport.h"
#include "App/ViewData/CalendarRenderTestSupport.h"
#include "orvu_Calendar/Focus/Planning/FocusPlan.h"

namespace orvu {
namespace {

using namespace test::planning;

// One line per day: "day | slots | from clampedFrom | skipped titles".
std::vector<std::string> describe(const FocusPlan& plan) {
    std::vector<std::string> lines;
    for (const auto& day : plan.days()) {
        // A day without slots reads "day | | from - |", because the second separator is written
        // whether or not the loop adds anything. The dash means that the current time did not cut
        // into the day.
        std::string line = wallTime(day.day) + " |";
        for (const auto& slot : spans(day.slots)) line += " " + slot + ";";
        line += " | from " + (day.clampedFrom ? wallTime(*day.clampedFrom) : std::string("-")) + " |";
        for (const auto& title : day.skipped) line += " " + title.toStdString() + ";";
        lines.push_back(line);
    }
    return lines;
}

// An end may carry its own date, as in range("23:00", "2027-03-17T01:00"), which crosses midnight.
FocusTimeRange range(const char* start, const char* end) {
    return {warsaw(start), warsaw(end)};
}

const QSet<QString> kWork{QStringLiteral("work")};

TEST(FocusPlan, FreeSlotsPerDayAroundBusyTimeCountingFromNow) {
    // These three cover 09:00 to 12:00 while their row's range is 09:00 to 10:00, so counting even
    // one of them would remove the whole slot and add a title.
    FocusTimeCandidate allDay = candidate("09:00", "12:00", "All day");
    allDay.isAllDay = true;
    FocusTimeCandidate declined = candidate("09:00", "12:00", "Declined");
    declined.isDeclined = true;
    FocusTimeCandidate transparent = candidate("09:00", "12:00", "Free");
    transparent.transparency = QStringLiteral("transparent");
    struct Case {
        const char* name;
        // Range ends are trimmed inward to quarters: 10:05 to 10:25 becomes 10:15 to 10:15 and
        // holds no slot, though its day is still listed. Ranges are grouped by the date they start
        // on and taken in order of start, whatever order they are given in.
        std::vector<FocusTimeRange> ranges;
        // Events widen outward to quarters before gaps are sought. One from 10:14 to 11:00 takes
        // the time from 10:00, so the 14 minutes before it vanish, while the gap from 09:30 to
        // 09:45 remains as a 15-minute slot.
        std::vector<FocusTimeCandidate> events;
        // An event outside these calendars neither blocks nor is listed as skipped, so with an
        // empty set a meeting over the whole range leaves it free.
        QSet<QString> visible;
        const char* now;
        std::vector<std::string> days;
        // True as soon as one range ends after now, even if no slot fits. With now at 09:00, a
        // range ending at 09:00:01 counts and one ending at 09:00 does not.
        bool hasFutureTime;
        // Needs future time with no slot in it. Without ranges, or with past ones only, it stays
        // false, so "fully booked" differs from "nothing to book".
        bool hasNoFreeTime;
        // Sums the slots one by one, so 09:00 to 10:00 and 09:30 to 10:30 give 120 and not 90. It
        // counts elapsed time: in the spring night 00:00 to 01:30 and 03:00 to 04:00 give 150.
        double totalMinutes;
    };
    // Ends in a space so that a row can go on with either its first slot or, for a day without
    // slots, the next separator.
    const std::string tuesday = "2027-03-16 00:00:00 CET | ";
    // In the worked example 09:07 rounds up to 09:15 and the range's end at 12:10 down to 12:00.
    // Standup widens to 10:00 to 11:00 and the blank event to 10:45 to 11:15, so together they
    // block 10:00 to 11:15. That leaves two slots of 45 minutes, 90 in all, and the title made of
    // white space is listed as "Busy".
    const Case cases[] = {
        {"the worked example",
         {range("08:00", "12:10")},
         {candidate("10:10", "10:50", "Standup"), candidate("10:50", "11:05", "  \n")},
         kWork,
         "09:07",
         {tuesday + "2027-03-16 09:15:00 CET - 2027-03-16 10:00:00 CET; 2027-03-16 11:15:00 CET - 2027-03-16 "
                    "12:00:00 CET; | from 2027-03-16 09:15:00 CET | Standup; Busy;"},
         true,
         false,
         90},
        {"no ranges", {}, {}, kWork, "09:00", {}, false, false, 0},
        {"a range ending exactly at now is passed over",
         {range("08:00", "09:00")},
         {},
         kWork,
         "09:00",
         {},
         false,
         false,
         0},
        {"a range ending a second after now yields its day",
         {range("08:00", "09:00:01")},
         {},
         kWork,
         "09:00",
         {tuesday + "| from 2027-03-16 09:00:00 CET |"},
         true,
         true,
         0},
        {"a gap of 15 minutes gives a slot, one narrowed below 15 by widening none",
         {range("09:00", "11:00")},
         {candidate("09:00", "09:30"), candidate("09:45", "10:00"), candidate("10:14", "11:00")},
         kWork,
         "08:00",
         {tuesday + "2027-03-16 09:30:00 CET - 2027-03-16 09:45:00 CET; | from - | Busy;"},
         true,
         false,
         15},
        {"a range too short for a slot still gives its day",
         {range("10:05", "10:25")},
         {},
         kWork,
         "08:00",
         {tuesday + "| from - |"},
         true,
         true,
         0},
        {"now on a quarter starts the slots there",
         {range("13:00", "16:00")},
         {},
         kWork,
         "14:00",
         {tuesday + "2027-03-16 14:00:00 CET - 2027-03-16 16:00:00 CET; | from 2027-03-16 14:00:00 CET |"},
         true,
         false,
         120},
        {"now with seconds moves to the next quarter",
         {range("13:00", "16:00")},
         {},
         kWork,
         "14:00:30",
         {tuesday + "2027-03-16 14:15:00 CET - 2027-03-16 16:00:00 CET; | from 2027-03-16 14:15:00 CET |"},
         true,
         false,
         105},
        {"two ranges of one day join, titles once, in range order",
         {range("14:00", "16:00"), range("09:00", "10:00")},
         {candidate("09:30", "10:00", "Sync"), candidate("14:00", "15:00", "Sync"),
          candidate("15:00", "15:30", "Review")},
         kWork,
         "08:00",
         {tuesday + "2027-03-16 09:00:00 CET - 2027-03-16 09:30:00 CET; 2027-03-16 15:30:00 CET - 2027-03-16 "
                    "16:00:00 CET; | from - | Sync; Review;"},
         true,
         false,
         60},
        {"a range over midnight belongs to the day it starts on",
         {range("23:00", "2027-03-17T01:00")},
         {},
         kWork,
         "08:00",
         {tuesday + "2027-03-16 23:00:00 CET - 2027-03-17 01:00:00 CET; | from - |"},
         true,
         false,
         120},
        {"overlapping ranges are not merged",
         {range("09:00", "10:00"), range("09:30", "10:30")},
         {},
         kWork,
         "08:00",
         {tuesday + "2027-03-16 09:00:00 CET - 2027-03-16 10:00:00 CET; 2027-03-16 09:30:00 CET - 2027-03-16 "
                    "10:30:00 CET; | from - |"},
         true,
         false,
         120},
        {"no visible calendar makes nothing busy",
         {range("09:00", "10:00")},
         {candidate("09:00", "10:00", "Meeting")},
         {},
         "08:00",
         {tuesday + "2027-03-16 09:00:00 CET - 2027-03-16 10:00:00 CET; | from - |"},
         true,
         false,
         60},
        {"all-day, declined and transparent events neither block nor show",
         {range("09:00", "10:00")},
         {allDay, declined, transparent},
         kWork,
         "08:00",
         {tuesday + "2027-03-16 09:00:00 CET - 2027-03-16 10:00:00 CET; | from - |"},
         true,
         false,
         60},
        {"fully booked",
         {range("09:00", "10:00"), range("2027-03-17T09:00", "2027-03-17T10:00")},
         {candidate("08:50", "10:10", "Workshop"),
          candidate("2027-03-17T09:00", "2027-03-17T10:00", "Workshop")},
         kWork,
         "08:00",
         {tuesday + "| from - | Workshop;", "2027-03-17 00:00:00 CET | | from - | Workshop;"},
         true,
         true,
         0},
        {"a night over the spring gap has three hours of four wall-clock hours",
         {range("2026-03-29T00:00", "2026-03-29T04:00")},
         {candidate("2026-03-29T01:40", "2026-03-29T01:55")},
         kWork,
         "2026-03-28T12:00",
         {"2026-03-29 00:00:00 CET | 2026-03-29 00:00:00 CET - 2026-03-29 01:30:00 CET; 2026-03-29 03:00:00 "
          "CEST - "
          "2026-03-29 04:00:00 CEST; | from - | Busy;"},
         true,
         false,
         150},
    };
    const GregorianCalendar calendar = test::warsawCalendar();
    for (const auto& c : cases) {
        const FocusPlan plan(c.ranges, c.events, c.visible, warsaw(c.now), calendar);
        EXPECT_EQ(describe(plan), c.days) << c.name;
        EXPECT_EQ(plan.hasFutureTime(), c.hasFutureTime) << c.name;
        EXPECT_EQ(plan.hasNoFreeTime(), c.hasNoFreeTime) << c.name;
        // The table is in minutes and the plan in seconds: 90 becomes 5400.
        EXPECT_DOUBLE_EQ(plan.totalDuration(), c.totalMinutes * 60) << c.name;
        EXPECT_EQ(plan.now(), warsaw(c.now)) << c.name;
        // The flat list must hold as many slots as the days do together. The size_t start value
        // keeps the sum in the type it is compared with.
        EXPECT_EQ(plan.allSlots().size(),
                  std::accumulate(plan.days().begin(), plan.days().end(), size_t(0),
                                  [](size_t n, const FocusPlan::Day& day) { return n + day.slots.size(); }))
            << c.name;
    }
}

TEST(FocusPlan, SkippedTitlesComeOnceEachInOrderOfStartAmongManyEvents) {
    // Given in reverse; titles repeat, some padded with spaces, more of them
    // than a small table holds.
    std::vector<FocusTimeCandidate> events;
    std::vector<std::string> expected;
    const Date nine = warsaw("09:00");
    // Counting down hands over the latest event first, so the expected order can only come from
    // the plan's own ordering by start.
    for (int i = 199; i >= 0; --i) {
        // Starts lie a minute apart, from 09:00 for i = 0 to 12:19 for i = 199, and each event
        // lasts five minutes, so neighbours overlap.
        const Date start = nine.addingSeconds(60.0 * i);
        const QString title =
            i % 3 == 0 ? QStringLiteral(" Talk %1 ").arg(i % 90) : QStringLiteral("Talk %1").arg(i % 90);
        events.push_back(
            {title, start, start.addingSeconds(300), false, QStringLiteral("work"), std::nullopt, false});
    }
    // The first 90 starts bring in every title once, and the remaining 110 only repeat them.
    // Expected titles have no padding, so the plan must trim them.
    for (int i = 0; i < 90; ++i) expected.push_back(QStringLiteral("Talk %1").arg(i).toStdString());
    const FocusPlan plan({range("09:00", "13:00")}, events, kWork, warsaw("08:00"), test::warsawCalendar());
    // Stops the test here if the day is absent, since days()[0] is read below.
    ASSERT_EQ(plan.days().size(), 1u);
    std::vector<std::string> skipped;
    for (const auto& title : plan.days()[0].skipped) skipped.push_back(title.toStdString());
    EXPECT_EQ(skipped, expected);
    // The last event ends at 12:24, which widens to 12:30 and leaves the final half hour.
    EXPECT_EQ(spans(plan.days()[0].slots), spans({range("12:30", "13:00")}));
}

TEST(FocusPlan, TheEmptyPlanHasNoDaysAndIsEqualOnlyToAnEqualBuild) {
    const GregorianCalendar calendar = test::warsawCalendar();
    EXPECT_TRUE(FocusPlan::empty().days().empty());
    EXPECT_EQ(FocusPlan::empty().now(), Date::distantPast());
    EXPECT_FALSE(FocusPlan::empty().hasNoFreeTime());
    // Varies nothing but now, so a difference between two builds comes from the current time
    // alone.
    const auto build = [&](const char* now) {
        return FocusPlan({range("09:00", "12:00")}, {candidate("10:00", "10:30", "Standup")}, kWork,
                         warsaw(now), calendar);
    };
    EXPECT_EQ(build("08:00"), build("08:00"));
    EXPECT_NE(build("08:00"), build("08:01"));  // same days, another now
    // Here the slots differ as well: 09:05 rounds to 09:15, but 09:20 to 09:30.
    EXPECT_NE(build("09:05"), build("09:20"));
    EXPECT_NE(build("08:00"), FocusPlan::empty());
}

TEST(FocusPlan, FreeGapsKeepOnlyGapsOfTheMinimumInsideTheWindow) {
    const FocusTimeRange window = range("09:00", "12:00");
    struct Case {
        const char* name;
        // Listed in order of start in every row. Intervals may stick out of the window; 08:00 to
        // 09:30 then simply moves the first possible gap to 09:30.
        std::vector<FocusTimeRange> busy;
        // In seconds, and inclusive: at 1500 a gap from 10:00 to 10:25 is kept, while one ending
        // at 10:24:59 is a second short and dropped. No rounding to quarters happens at this
        // level.
        double minimum;
        std::vector<FocusTimeRange> expected;
    };
    const Case cases[] = {
        {"no busy time", {}, 900, {window}},
        {"busy at both ends",
         {range("08:00", "09:30"), range("11:30", "13:00")},
         900,
         {range("09:30", "11:30")}},
        {"a gap of 14 minutes", {range("09:00", "10:00"), range("10:14", "12:00")}, 900, {}},
        {"a gap of 15 minutes",
         {range("09:00", "10:00"), range("10:15", "12:00")},
         900,
         {range("10:00", "10:15")}},
        {"a gap one second short", {range("09:00", "10:00"), range("10:24:59", "12:00")}, 1500, {}},
        {"a gap of exactly the minimum",
         {range("09:00", "10:00"), range("10:25", "12:00")},
         1500,
         {range("10:00", "10:25")}},
        {"busy past the window ends the search",
         {range("09:30", "12:30"), range("12:40", "13:00")},
         900,
         {range("09:00", "09:30")}},
        {"the whole window busy", {window}, 900, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(spans(freeGaps(window, c.busy, c.minimum)), spans(c.expected)) << c.name;
}

}  // namespace
}  // namespace orvu
