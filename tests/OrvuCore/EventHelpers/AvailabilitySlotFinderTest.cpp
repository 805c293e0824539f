/*
 * Tests the search for meeting slots, which walks the days of a window, steps through the working
 * hours on a fixed grid, drops slots that collide with required participants and ranks the rest by
 * optional conflicts and then by time. The search tests start from workday() and change just the
 * options they are about, passing participants separately. Dates are built in a named zone, so the
 * results do not depend on the machine's own. Later tests cover clock changes and the limits that
 * keep an endless window or a tiny step finite.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "OrvuCore/EventHelpers/AvailabilitySlotFinder.h"

namespace orvu {
namespace {

using Finder = AvailabilitySlotFinder;

GregorianCalendar warsaw() {
    return GregorianCalendar(*TimeZone::named(QStringLiteral("Europe/Warsaw")), "en_US");
}

// The fields must form a valid date, because the result is dereferenced unchecked.
Date local(int year, int month, int day, int hour, int minute = 0) {
    DateComponents components;
    components.year = year;
    components.month = month;
    components.day = day;
    components.hour = hour;
    components.minute = minute;
    return *warsaw().date(components);
}

// Monday 2 March 2026, Warsaw (UTC+1).
Date monday(int hour, int minute = 0) {
    return local(2026, 3, 2, hour, minute);
}

// One-hour slots every half hour from 9:00 to 17:00. The last start is 16:00, so a free day gives
// 15 starts, and the limit of 100 stays out of the way unless a test lowers it.
Finder::Options workday(Date searchStart, Date searchEnd) {
    Finder::Options options;
    options.duration = 3600;
    options.searchStart = searchStart;
    options.searchEnd = searchEnd;
    options.workingHourStart = 9;
    options.workingHourEnd = 17;
    options.includesWeekends = false;
    options.granularity = 1800;
    options.maxSuggestions = 100;
    options.calendar = warsaw();
    return options;
}

std::vector<Date> startsOf(const std::vector<Finder::Suggestion>& suggestions) {
    std::vector<Date> starts;
    for (const auto& s : suggestions) starts.push_back(s.start);
    return starts;
}

// Both ends are included: 10:30 to 16:00 in steps of 1800 gives 12 dates. The step must be large
// enough to move the date, or the loop would not end.
std::vector<Date> grid(Date first, Date last, double step) {
    std::vector<Date> dates;
    for (Date d = first; d <= last; d = d.addingSeconds(step)) dates.push_back(d);
    return dates;
}

TEST(AvailabilitySlotFinder, GridIsAnchoredAtWorkingHourStart) {
    const auto suggestions = Finder::suggestions({}, workday(monday(10, 10), local(2026, 3, 3, 0)));
    // The search opens at 10:10, but the grid counts from 9:00, so the first start is 10:30 and
    // not 10:10 or 10:40.
    EXPECT_EQ(startsOf(suggestions), grid(monday(10, 30), monday(16, 0), 1800));
    ASSERT_FALSE(suggestions.empty());
    // A slot may end exactly when working hours do.
    EXPECT_EQ(suggestions.back().end, monday(17, 0));
    EXPECT_TRUE(suggestions.front().isConflictFree());
}

TEST(AvailabilitySlotFinder, UnusableOptionsGiveNothing) {
    const auto base = workday(monday(9), monday(17));
    struct Case {
        const char* rule;
        Finder::Options options;
    };
    std::vector<Case> cases;
    // Works on a copy of the base options, so each row breaks its own rule and an empty result can
    // be put down to that rule.
    auto with = [&](const char* rule, auto change) {
        auto options = base;
        change(options);
        cases.push_back({rule, options});
    };
    with("zero duration", [](auto& o) { o.duration = 0; });
    with("negative duration", [](auto& o) { o.duration = -60; });
    // NaN compares false with everything, so a plain "less than or equal to zero" test would not
    // catch it.
    with("NaN duration", [](auto& o) { o.duration = std::numeric_limits<double>::quiet_NaN(); });
    with("zero granularity", [](auto& o) { o.granularity = 0; });
    with("NaN granularity", [](auto& o) { o.granularity = std::numeric_limits<double>::quiet_NaN(); });
    with("zero suggestions", [](auto& o) { o.maxSuggestions = 0; });
    with("empty window", [&](auto& o) { o.searchEnd = o.searchStart; });
    with("reversed window", [&](auto& o) { std::swap(o.searchStart, o.searchEnd); });
    with("working hours empty", [](auto& o) { o.workingHourEnd = o.workingHourStart; });
    with("working hours reversed", [](auto& o) { std::swap(o.workingHourStart, o.workingHourEnd); });
    with("working hour outside the day", [](auto& o) { o.workingHourEnd = 25; });
    // 7 and 8 March 2026 are a Saturday and a Sunday, and the window closes as Monday begins.
    with("weekend only", [](auto& o) {
        o.searchStart = local(2026, 3, 7, 0);
        o.searchEnd = local(2026, 3, 9, 0);
    });
    for (const auto& c : cases) EXPECT_TRUE(Finder::suggestions({}, c.options).empty()) << c.rule;

    auto weekend = base;
    weekend.searchStart = local(2026, 3, 7, 0);
    weekend.searchEnd = local(2026, 3, 9, 0);
    weekend.includesWeekends = true;
    // The counterpart of the weekend row: with weekends allowed the same window gives 15 starts on
    // each of its two days, so it was the weekend rule that emptied it.
    EXPECT_EQ(Finder::suggestions({}, weekend).size(), 2u * 15u);
}

TEST(AvailabilitySlotFinder, RequiredBusyDropsCollidingSlotsOnly) {
    const std::vector<Finder::Participant> people = {
        {"boss", true, {{monday(12), monday(13)}}},
        // Touching intervals do not collide.
        {"peer", true, {{monday(9), monday(10)}, {monday(17), monday(18)}}},
    };
    auto options = workday(monday(9), monday(17));
    const auto starts = startsOf(Finder::suggestions(people, options));
    // The boss's hour from 12:00 removes the starts 11:30, 12:00 and 12:30, but 11:00 stays
    // because it ends as the meeting begins. The peer removes 9:00 and 9:30, and the interval from
    // 17:00 only touches the 16:00 slot.
    std::vector<Date> expected = {monday(10), monday(10, 30), monday(11), monday(13),     monday(13, 30),
                                  monday(14), monday(14, 30), monday(15), monday(15, 30), monday(16)};
    EXPECT_EQ(starts, expected);
}

TEST(AvailabilitySlotFinder, RanksByOptionalConflictsThenTime) {
    const std::vector<Finder::Participant> people = {
        {"a", false, {{monday(9), monday(10)}}},
        {"b", false, {{monday(9), monday(9, 30)}, {monday(11), monday(11, 30)}}},
        {"a", false, {{monday(9, 30), monday(9, 45)}}},  // the same person listed twice
    };
    auto options = workday(monday(9), monday(12));
    const auto suggestions = Finder::suggestions(people, options);
    // searchEnd 12:00 caps the window: starts 9:00 ... 11:00.
    const std::vector<Finder::Suggestion> all = {
        {monday(9), monday(10), {"a", "b", "a"}},     // number 0
        {monday(9, 30), monday(10, 30), {"a", "a"}},  // number 1
        {monday(10), monday(11), {}},                 // number 2
        {monday(10, 30), monday(11, 30), {"b"}},      // number 3
        {monday(11), monday(12), {"b"}},              // number 4
    };
    // Repeated ids count each time. Slot 1 has two conflicts, both "a", and so falls behind slots
    // 3 and 4 with one each; counted once, "a" would tie with them and slot 1 would come first by
    // its earlier start. Slots 3 and 4 do tie, and time decides.
    EXPECT_EQ(suggestions, (std::vector<Finder::Suggestion>{all[2], all[3], all[4], all[1], all[0]}));

    options.maxSuggestions = 2;
    // The limit applies to the ranked order: the two kept slots start at 10:00 and 10:30, although
    // 9:00 and 9:30 come first in time.
    EXPECT_EQ(Finder::suggestions(people, options), (std::vector<Finder::Suggestion>{all[2], all[3]}));
}

TEST(AvailabilitySlotFinder, DaylightSavingGapOpensWindowAtNextExistingTime) {
    // Sunday 29 March 2026: Warsaw skips 02:00 to 03:00.
    auto options = workday(local(2026, 3, 29, 0), local(2026, 3, 30, 0));
    // Clock changes fall on a Sunday here, which the default options would skip.
    options.includesWeekends = true;
    options.workingHourStart = 2;
    options.workingHourEnd = 5;
    options.granularity = 3600;
    const auto suggestions = Finder::suggestions({}, options);
    const Date three = local(2026, 3, 29, 3);
    // 03:00 is already summer time, UTC+2, and so equals 01:00 UTC.
    EXPECT_EQ(three.unixSeconds(), Date::fromIso8601("2026-03-29T01:00:00Z")->unixSeconds());
    // The opening hour 02:00 does not exist on this day, so the window runs from 03:00 to 05:00
    // and holds two one-hour slots.
    EXPECT_EQ(startsOf(suggestions), (std::vector<Date>{three, three.addingSeconds(3600)}));
}

TEST(AvailabilitySlotFinder, DaylightSavingRepeatUsesFirstOccurrence) {
    // Sunday 25 October 2026: Warsaw repeats 02:00 to 03:00.
    auto options = workday(local(2026, 10, 25, 0), local(2026, 10, 26, 0));
    options.includesWeekends = true;
    options.workingHourStart = 2;
    options.workingHourEnd = 4;
    options.granularity = 3600;
    const auto suggestions = Finder::suggestions({}, options);
    // The window opens at the first 02:00, which is 00:00 UTC, and closes at 04:00 winter time,
    // 03:00 UTC. Opening at the second 02:00 would lose one of the three starts.
    const Date firstTwo = *Date::fromIso8601("2026-10-25T00:00:00Z");  // 02:00 summer time
    // 02:00 CEST, 02:00 CET and 03:00 CET: three hours of wall time two hours long.
    EXPECT_EQ(startsOf(suggestions), grid(firstTwo, firstTwo.addingSeconds(2 * 3600), 3600));
}

TEST(AvailabilitySlotFinder, StepTooSmallToAdvanceEndsTheDay) {
    auto options = workday(monday(9), monday(17));
    // Added to a date of this size, the step is lost in rounding and the next start equals the
    // last one. The scan has to notice this, or it would repeat 9:00 without end.
    options.granularity = 1e-300;
    EXPECT_EQ(startsOf(Finder::suggestions({}, options)), std::vector<Date>{monday(9)});
}

TEST(AvailabilitySlotFinder, DaysThatBeginAfterMidnightAreEachVisited) {
    // Havana and Beirut skip from 00:00 to 01:00, so those days begin at 01:00.
    struct Case {
        const char* zone;
        int month;
        int gapDay;
    };
    for (const Case c : {Case{"America/Havana", 3, 8}, Case{"Asia/Beirut", 3, 29}}) {
        SCOPED_TRACE(c.zone);
        const GregorianCalendar calendar(*TimeZone::named(QString::fromLatin1(c.zone)), "en_US");
        const auto at = [&](int day, int hour, int minute = 0) {
            DateComponents components;
            components.year = 2026;
            components.month = c.month;
            components.day = day;
            components.hour = hour;
            components.minute = minute;
            return *calendar.date(components);
        };
        // Covers the day before the gap, the gap day and the day after. Stepping from one midnight
        // to the next must neither stall on the day without a midnight nor jump over one.
        auto options = workday(at(c.gapDay - 1, 0), at(c.gapDay + 1, 23, 59));
        options.calendar = calendar;
        // Both gap days are Sundays.
        options.includesWeekends = true;
        options.granularity = 3600;
        const auto starts = startsOf(Finder::suggestions({}, options));
        // Three days with eight hourly starts each, 9:00 to 16:00. A skipped day would give 16 and
        // a day visited twice 32.
        ASSERT_EQ(starts.size(), 24u);
        EXPECT_EQ(starts.front(), at(c.gapDay - 1, 9));
        EXPECT_EQ(starts.back(), at(c.gapDay + 1, 16));
    }
}

TEST(AvailabilitySlotFinder, AnInfiniteEndSearchesAtMostAYear) {
    auto options = workday(monday(9), Date(std::numeric_limits<double>::infinity()));
    options.maxSuggestions = 3;
    EXPECT_EQ(startsOf(Finder::suggestions({}, options)), grid(monday(9), monday(10), 1800));

    // Busy for two years: the search stops after a year and finds nothing.
    const std::vector<Finder::Participant> busy = {
        {"away", true, {{monday(0), monday(0).addingSeconds(2 * 366 * 86400.0)}}}};
    // With weekends searched too, an empty result cannot come from skipped days.
    options.includesWeekends = true;
    EXPECT_TRUE(Finder::suggestions(busy, options).empty());

    // The year is counted from the search start; a slot just inside it is found.
    const Date lastDay = local(2027, 3, 2, 0);
    const std::vector<Finder::Participant> busyUntilLastDay = {{"away", true, {{monday(0), lastDay}}}};
    // 9:00 on 2 March 2027 is exactly 365 days after the search start, so a limit of 365 days to
    // the second would leave no room for the hour that follows.
    EXPECT_EQ(startsOf(Finder::suggestions(busyUntilLastDay, options)).front(), local(2027, 3, 2, 9));
}

TEST(AvailabilitySlotFinder, ATinyStepExaminesABoundedNumberOfStarts) {
    auto options = workday(monday(9), monday(17));
    options.granularity = 0.001;
    options.maxSuggestions = 3;
    // Free at once: the first three starts, a millisecond apart.
    EXPECT_EQ(startsOf(Finder::suggestions({}, options)),
              grid(monday(9), monday(9).addingSeconds(0.0025), 0.001));

    // Busy for the first half hour: the bounded starts all lie inside it.
    const std::vector<Finder::Participant> busy = {{"boss", true, {{monday(9), monday(9, 30)}}}};
    // At a millisecond a step, the busy half hour holds 1,800,000 starts. The bound is reached
    // before 9:30, so nothing is returned although the rest of the day is free.
    EXPECT_TRUE(Finder::suggestions(busy, options).empty());
    options.granularity = 900;
    // With a step of 900 seconds, 9:30 is the third start, well within the bound.
    EXPECT_EQ(startsOf(Finder::suggestions(busy, options)).front(), monday(9, 30));
}

TEST(AvailabilitySlotFinder, RankingKeepsOnlyTheBestWhileScanning) {
    // An optional participant busy every morning: the afternoons of later days
    // outrank the earlier mornings, and the kept list stays in rank order.
    std::vector<Finder::Interval> mornings;
    // Monday 2 to Friday 6 March. With hourly steps each day has four starts in conflict, 9:00 to
    // 12:00, and four free ones, 13:00 to 16:00.
    for (int day = 2; day <= 6; ++day) mornings.push_back({local(2026, 3, day, 9), local(2026, 3, day, 13)});
    const std::vector<Finder::Participant> people = {{"early", false, mornings}};
    auto options = workday(monday(9), local(2026, 3, 7, 0));
    options.granularity = 3600;
    // Six is more than Monday's four free starts, so Monday's mornings, scanned first, must give
    // up their places to Tuesday's 13:00 and 14:00.
    options.maxSuggestions = 6;
    const auto suggestions = Finder::suggestions(people, options);
    EXPECT_EQ(startsOf(suggestions), (std::vector<Date>{monday(13), monday(14), monday(15), monday(16),
                                                        local(2026, 3, 3, 13), local(2026, 3, 3, 14)}));
    options.maxSuggestions = 100;
    const auto all = Finder::suggestions(people, options);
    ASSERT_EQ(all.size(), 5u * 8u);
    // Five days with four free afternoons fill places 0 to 19, so place 20 holds the earliest slot
    // with a conflict.
    EXPECT_EQ(all[20].start, monday(9));
    EXPECT_EQ(all[20].conflictingParticipantIDs, QStringList{"early"});
}

TEST(AvailabilitySlotFinder, ConflictsListEveryBusyParticipantOnce) {
    const std::vector<Finder::Participant> people = {
        {"req", true, {{monday(10), monday(11)}, {monday(10, 30), monday(12)}}},
        {"opt", false, {{monday(10, 15), monday(10, 20)}}},
        {"touching", false, {{monday(11), monday(12)}}},
        {"empty inside", false, {{monday(10, 40), monday(10, 40)}}},
    };
    // Required and optional participants are reported alike, in the order given, and "req" appears
    // once although two of its intervals overlap the slot. An interval of no length at 10:40
    // counts because it lies inside the slot, while one that begins at 11:00 only touches the end.
    EXPECT_EQ(Finder::conflicts(people, monday(10), monday(11)), (QStringList{"req", "opt", "empty inside"}));
    // An empty or reversed slot conflicts with nobody, even though "req" is busy from 10:00.
    EXPECT_TRUE(Finder::conflicts(people, monday(10), monday(10)).isEmpty());
    EXPECT_TRUE(Finder::conflicts(people, monday(11), monday(10)).isEmpty());
}

}  // namespace
}  // namespace orvu
