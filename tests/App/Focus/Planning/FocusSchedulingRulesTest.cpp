// Block lengths, default windows, suggested positions and day labels of
// booking one focus block.
#include <gtest/gtest.h>

#include "App/Focus/Planning/PlanningTestSupport.h"
#include "App/ViewData/CalendarRenderTestSupport.h"
#include "OrvuCore/Event/Event.h"
#include "orvu_Calendar/Focus/Planning/FocusBlockLengths.h"
#include "orvu_Calendar/Focus/Planning/FocusSuggestions.h"

namespace orvu {
namespace {

using namespace test::planning;
using namespace FocusScheduling;

// The one visible calendar in these tests; an event filed under another one must not affect
// suggestions.
const QSet<QString> kWork{QStringLiteral("work")};

// Takes a fraction, so 14.9 gives a window of 894 seconds. The optional return type lets rows mix
// such windows with std::nullopt, which means no limit.
std::optional<FocusTimeRange> minutesLong(double minutes) {
    return FocusTimeRange{warsaw("09:00"), warsaw("09:00").addingSeconds(60 * minutes)};
}

TEST(FocusBlockLengths, OptionsFitTheWindowAndTheDefaultIsTheLongestNotAboveTheCurrent) {
    struct Case {
        const char* name;
        std::optional<FocusTimeRange> window;
        std::optional<int> current;
        // The standard lengths 15, 30, 60 and 120 are cut to those that fit, and the current
        // length joins in ascending order without a duplicate. If nothing fits, one option
        // remains: the window in whole minutes, at least 1. So 14.9 minutes gives 14 and half a
        // minute gives 1.
        std::vector<int> options;
        // Without a current length 60 serves as the ceiling: it is chosen although 120 is offered,
        // and a 50-minute window falls back to 30.
        int defaultMinutes;
    };
    const Case cases[] = {
        {"the current length joins in order", std::nullopt, 45, {15, 30, 45, 60, 120}, 45},
        {"a current length already offered", std::nullopt, 60, {15, 30, 60, 120}, 60},
        {"no current length", std::nullopt, std::nullopt, {15, 30, 60, 120}, 60},
        {"a 50-minute window", minutesLong(50), 45, {15, 30, 45}, 45},
        {"a 50-minute window, no current length", minutesLong(50), std::nullopt, {15, 30}, 30},
        {"a 10-minute window", minutesLong(10), std::nullopt, {10}, 10},
        {"a window's part minute is cut off", minutesLong(14.9), std::nullopt, {14}, 14},
        {"a window of under a minute", minutesLong(0.5), std::nullopt, {1}, 1},
        {"a current length shorter than every option", std::nullopt, 5, {5, 15, 30, 60, 120}, 5},
        {"every fitting option above the current length", minutesLong(40), 10, {10, 15, 30}, 10},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(durationOptions(c.window, c.current), c.options) << c.name;
        EXPECT_EQ(defaultMinutes(c.window, c.current), c.defaultMinutes) << c.name;
    }
}

TEST(FocusBlockLengths, APlacementGivesABlockOfAtLeastTenMinutes) {
    const Date start = warsaw("09:00");
    // Also checks that the start stays put, so a placement that is too short grows at its end: 5
    // minutes from 09:00 becomes 09:00 to 09:10.
    const auto length = [&](double minutes) {
        const FocusTimeRange range = blockRange({start, start.addingSeconds(60 * minutes)});
        EXPECT_EQ(range.lower, start) << minutes;
        return range.upper.secondsSince(range.lower) / 60;
    };
    EXPECT_EQ(length(5), 10);
    EXPECT_EQ(length(10), 10);
    EXPECT_EQ(length(45), 45);
}

TEST(FocusSuggestions, DefaultWindowsRunFromEightToEightOnSevenDaysOfTheWallClock) {
    const GregorianCalendar calendar = test::warsawCalendar();
    const auto windows = [&](const char* from) { return spans(defaultWindows(warsaw(from), calendar)); };
    // Builds the expected windows with explicit offsets. The index names the first day on the
    // second offset: 2 for 29 March and 1 for 25 October, since both clocks have changed before
    // 08:00 on those days.
    const auto week = [](std::vector<const char*> days, const char* firstOffset, const char* secondOffset,
                         int changeIndex) {
        std::vector<std::string> out;
        for (int i = 0; i < static_cast<int>(days.size()); ++i) {
            const char* offset = i < changeIndex ? firstOffset : secondOffset;
            const std::string day = days[i];
            out.push_back(wallTime(warsaw((day + "T08:00").c_str(), offset)) + " - " +
                          wallTime(warsaw((day + "T20:00").c_str(), offset)));
        }
        return out;
    };
    // From late evening: today's window still comes first.
    EXPECT_EQ(windows("2026-03-27T22:30"), week({"2026-03-27", "2026-03-28", "2026-03-29", "2026-03-30",
                                                 "2026-03-31", "2026-04-01", "2026-04-02"},
                                                "+01:00", "+02:00", 2));
    // This week contains a day of 25 hours. Stepping 24 hours on from 08:00 on the 24th would land
    // at 07:00 on the 25th, so days have to be counted on the calendar.
    EXPECT_EQ(windows("2026-10-24T00:00"), week({"2026-10-24", "2026-10-25", "2026-10-26", "2026-10-27",
                                                 "2026-10-28", "2026-10-29", "2026-10-30"},
                                                "+02:00", "+01:00", 1));
    // Inside the repeated hour of the autumn change, the day is still the 25th.
    const auto repeated = defaultWindows(warsaw("2026-10-25T02:30", kSecond), calendar);
    // Guards the call to front() below.
    ASSERT_EQ(repeated.size(), 7u);
    EXPECT_EQ(wallTime(repeated.front().lower), wallTime(warsaw("2026-10-25T08:00")));
    // Both changes happen at night, outside 08:00 to 20:00, so even on 29 March the window lasts a
    // full twelve hours.
    for (const auto& window : defaultWindows(warsaw("2026-03-27T12:00"), calendar))
        EXPECT_EQ(window.upper.secondsSince(window.lower), 12 * 3600.0) << wallTime(window.lower);
}

TEST(FocusSuggestions, SuggestedSlotsPlaceUpToThreeBlocksBackToBackInTheFreeGaps) {
    const GregorianCalendar calendar = test::warsawCalendar();
    // Lies across the next morning but in a calendar that is not visible. If it counted, the
    // suggestions at 08:00, 09:00 and 10:00 could not appear.
    FocusTimeCandidate hidden = candidate("2027-03-17T08:00", "2027-03-17T12:00");
    hidden.calendarID = QStringLiteral("home");
    struct Case {
        const char* name;
        int minutes;
        // Without a window the search falls back to the default days. At 19:50 the current time
        // rounds up to 20:00, which uses up today's window, so the first block is at 08:00
        // tomorrow.
        std::optional<FocusTimeRange> window;
        std::vector<FocusTimeCandidate> events;
        const char* now;
        // Starts only, at most three; the ends follow from the length. From 09:07 a 60-minute
        // block fits at 09:15 and 10:15, but a third would run from 11:15 past noon.
        std::vector<const char*> starts;
    };
    const FocusTimeRange morning{warsaw("09:00"), warsaw("12:00")};
    // Blocks do not span busy time. The gap from 09:00 to 10:30 takes one hour-long block and its
    // last 30 minutes go unused. In the row that is busy early the next day, 08:20 widens to 08:30
    // and 10:40 to 10:30, which leaves room for exactly two blocks before the third at 11:00.
    const Case cases[] = {
        {"a free morning", 60, morning, {}, "08:00", {"09:00", "10:00", "11:00"}},
        {"a gap of 90 minutes, then one of 120",
         60,
         FocusTimeRange{warsaw("09:00"), warsaw("13:30")},
         {candidate("10:30", "11:30")},
         "08:00",
         {"09:00", "11:30", "12:30"}},
        {"counting from now on the quarter", 60, morning, {}, "09:07", {"09:15", "10:15"}},
        {"a 0-minute request", 0, morning, {}, "08:00", {}},
        {"a negative request", -15, morning, {}, "08:00", {}},
        {"a window shorter than the block",
         60,
         FocusTimeRange{warsaw("09:00"), warsaw("09:50")},
         {},
         "08:00",
         {}},
        {"an empty window", 15, FocusTimeRange{warsaw("09:00"), warsaw("09:00")}, {}, "08:00", {}},
        {"at 19:50 without a window: the next day from 08:00",
         60,
         std::nullopt,
         {hidden},
         "19:50",
         {"2027-03-17T08:00", "2027-03-17T09:00", "2027-03-17T10:00"}},
        {"at 19:50 without a window, busy early the next day",
         60,
         std::nullopt,
         {candidate("2027-03-17T08:00", "2027-03-17T08:20"),
          candidate("2027-03-17T10:40", "2027-03-17T11:00")},
         "19:50",
         {"2027-03-17T08:30", "2027-03-17T09:30", "2027-03-17T11:00"}},
        {"across the spring gap blocks are whole hours of time",
         60,
         FocusTimeRange{warsaw("2026-03-29T00:00"), warsaw("2026-03-29T06:00")},
         {},
         "2026-03-28T12:00",
         {"2026-03-29T00:00", "2026-03-29T01:00", "2026-03-29T03:00"}},
    };
    for (const Case& c : cases) {
        std::vector<FocusTimeRange> expected;
        // Ends are added as elapsed time, so in the spring night the block from 01:00 ends at
        // 03:00 on the clock after a single hour.
        for (const char* start : c.starts)
            expected.push_back({warsaw(start), warsaw(start).addingSeconds(60.0 * c.minutes)});
        EXPECT_EQ(spans(suggestedSlots(c.minutes, c.window, c.events, kWork, warsaw(c.now), calendar)),
                  spans(expected))
            << c.name;
    }
}

TEST(FocusSuggestions, DayLabelsNameTodayTomorrowOrTheWeekday) {
    const GregorianCalendar calendar = test::warsawCalendar();  // en_GB
    struct Case {
        const char* date;
        const char* now;
        const char* label;
    };
    // Labels follow calendar dates and not elapsed hours. One minute can lead to "Tomorrow", and
    // 23:59:59 seen from midnight is still "Today". Across the spring change, 23:30 on the 28th to
    // midnight on the 30th is only 23.5 hours, yet it is two dates on and gives "Mon". A past day
    // gets its weekday too.
    const Case cases[] = {
        {"2027-03-17T00:00", "23:59", "Tomorrow"},
        {"23:59:59", "00:00", "Today"},
        {"2027-03-17T23:59", "00:00", "Tomorrow"},
        {"2027-03-18T00:00", "23:59", "Thu"},
        {"2027-03-15T12:00", "12:00", "Mon"},
        // The spring change's day has 23 hours: its last hour is still tomorrow.
        {"2026-03-29T23:30", "2026-03-28T00:30", "Tomorrow"},
        {"2026-03-30T00:00", "2026-03-28T23:30", "Mon"},
        {"2026-10-25T02:30", "2026-10-24T23:59", "Tomorrow"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dayLabel(warsaw(c.date), warsaw(c.now), calendar).toStdString(), c.label)
            << c.date << " seen at " << c.now;
}

TEST(FocusSuggestions, FutureEventsStartAfterTheMomentInTheGivenOrder) {
    const Date now = warsaw("10:00");
    std::vector<std::shared_ptr<Event>> events;
    // Listed out of time order, so sorting would show up as a failure. "running" lasts until 10:30
    // but has already begun, and "now" starts at the very moment; both must drop out because the
    // comparison is strict.
    for (const auto& [id, start] : std::vector<std::pair<const char*, const char*>>{
             {"later", "12:00"}, {"running", "09:30"}, {"now", "10:00"}, {"soon", "10:00:01"}})
        events.push_back(std::make_shared<Event>(
            test::eventInit(QString::fromLatin1(id), QStringLiteral("work"), QStringLiteral("Busy"),
                            warsaw(start), warsaw(start).addingSeconds(3600))));
    std::vector<std::string> ids;
    for (const auto& event : futureEvents(events, now)) ids.push_back(event->id().toStdString());
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(ids, (std::vector<std::string>{"later", "soon"}));
}

}  // namespace
}  // namespace orvu
