/*
 * Checks the arithmetic of focus time: the gaps offered between busy items, the rounding of times
 * to quarter hours, and the merging of candidates into busy intervals. The tests are tables of
 * short time strings. at() turns these into dates on one fixed UTC day, and the spans() overloads
 * turn results back into text such as "09:30-10:00", so a failing case prints readable times. Both
 * directions have to stay in UTC, as kUtc does, or the expected strings no longer match.
 */
#include <gtest/gtest.h>

#include "App/ViewData/CalendarRenderTestSupport.h"
#include "orvu_Calendar/Sidebars/Agenda/AgendaPlanner.h"

namespace orvu {
namespace {

// The length decides the form: "09:05" has five characters and gets ":00" added, "09:15:30" has
// eight and is used as it is, and anything longer is taken as a full date.
Date at(const char* time) {
    const std::string text = std::string(time);
    // "hh:mm" or "hh:mm:ss" on 16 March 2027, or a full ISO date.
    if (text.size() <= 8)
        return test::at(("2027-03-16T" + text + (text.size() == 5 ? ":00" : "") + "Z").c_str());
    return test::at(time);
}

// The id is made from the two times, so slots in one case differ as long as their times do.
AgendaSlot busy(const char* start, const char* end, bool declined = false, bool free = false) {
    AgendaSlot slot{QStringLiteral("%1-%2").arg(start, end), QStringLiteral("Busy"), at(start), at(end)};
    slot.isDeclined = declined;
    slot.isFree = free;
    return slot;
}

QStringList spans(const std::vector<FocusTimeSlot>& gaps) {
    QStringList out;
    for (const auto& gap : gaps)
        out.append(gap.startDate.toQDateTime().toString("HH:mm") + "-" + gap.endDate.toQDateTime().toString("HH:mm"));
    return out;
}

// Gives a candidate that counts as busy: on the calendar "work", timed, not declined and with no
// transparency set. Tests then change a single field to see whether it still counts.
FocusTimeCandidate candidate(const char* start, const char* end) {
    return FocusTimeCandidate{QStringLiteral("Busy"), at(start), at(end), false, QStringLiteral("work"),
                              std::nullopt, false};
}

QStringList spans(const std::vector<FocusTimeRange>& ranges) {
    QStringList out;
    for (const auto& range : ranges)
        out.append(range.lower.toQDateTime().toString("HH:mm") + "-" + range.upper.toQDateTime().toString("HH:mm"));
    return out;
}

const GregorianCalendar kUtc{TimeZone::utc(), QStringLiteral("en_US")};

// The search runs from now, rounded up to a quarter, to the end of the last busy item. With no
// busy item there is no such end and so no gap.
TEST(FocusGaps, GapsOfHalfAnHourOrMoreLieOnQuarterHoursBetweenNowAndTheLastBusyEnd) {
    struct Case {
        const char* name;
        std::vector<AgendaSlot> slots;
        const char* now;
        QStringList expected;
    };
    // In "items widened to quarters" 08:40 becomes 08:45, which leaves only 15 minutes before
    // 09:00. The item ending at 09:20 is widened to 09:30, and the 30 minutes up to 10:00 are just
    // enough. With an end at 09:31 the next quarter is 09:45, and the gap is dropped.
    const Case cases[] = {
        {"only declined or free items", {busy("10:00", "11:00", true), busy("12:00", "13:00", false, true)}, "09:05",
         {}},
        {"everything over", {busy("08:00", "09:00")}, "09:05", {}},
        {"a busy item ending at now", {busy("08:00", "09:05")}, "09:05", {}},
        {"a window under half an hour", {busy("09:00", "09:30")}, "09:05", {}},
        {"time before the only item", {busy("10:00", "11:00")}, "09:05", {"09:15-10:00"}},
        {"items widened to quarters", {busy("09:00", "09:20"), busy("10:00", "10:40")}, "08:40", {"09:30-10:00"}},
        {"exactly thirty minutes", {busy("09:00", "09:30"), busy("10:00", "11:00")}, "09:00", {"09:30-10:00"}},
        {"twenty-nine minutes", {busy("09:00", "09:31"), busy("10:00", "11:00")}, "09:00", {}},
        {"overlapping items count once", {busy("10:00", "11:00"), busy("10:30", "12:00"), busy("13:00", "14:00")},
         "09:00", {"09:00-10:00", "12:00-13:00"}},
        {"a free item leaves its time", {busy("09:00", "09:30"), busy("09:30", "10:30", false, true),
                                         busy("10:30", "11:00")}, "09:00", {"09:30-10:30"}},
        {"now with seconds rounds up", {busy("10:30", "11:00")}, "09:15:30", {"09:30-10:30"}},
        {"now on a quarter stays", {busy("10:30", "11:00")}, "09:15", {"09:15-10:30"}},
    };
    for (const auto& c : cases) {
        const auto gaps = AgendaPlanner::focusGaps(c.slots, at(c.now), kUtc);
        EXPECT_EQ(spans(gaps), c.expected) << c.name;
        for (const auto& gap : gaps) EXPECT_EQ(gap.title, QStringLiteral("Focus Time Block")) << c.name;
    }
}

TEST(FocusGaps, QuarterHourRoundingCarriesAndKeepsFractionsOfASecond) {
    struct Case {
        const char* input;
        bool up;
        const char* expected;
    };
    // A time on a quarter stays, one second past it moves up to the next. 10:52 carries into the
    // next hour and 23:50 into the next day.
    const Case cases[] = {
        {"2027-03-16T10:00:00Z", true, "2027-03-16T10:00:00Z"},
        {"2027-03-16T10:00:01Z", true, "2027-03-16T10:15:00Z"},
        {"2027-03-16T10:52:00Z", true, "2027-03-16T11:00:00Z"},
        {"2027-03-16T23:50:00Z", true, "2027-03-17T00:00:00Z"},
        {"2027-03-16T10:14:59Z", false, "2027-03-16T10:00:00Z"},
    };
    for (const auto& c : cases) {
        const Date input = test::at(c.input);
        EXPECT_EQ(c.up ? roundUpToQuarterHour(input, kUtc) : roundDownToQuarterHour(input, kUtc), test::at(c.expected))
            << c.input;
    }
    const Date quarter = test::at("2027-03-16T10:15:00Z");
    // A part of a second doesn't count as past the quarter: 10:15:00.25 rounds up to 10:15:00, not
    // to 10:30.
    EXPECT_EQ(roundUpToQuarterHour(quarter.addingSeconds(0.25), kUtc), quarter);

}

TEST(FocusGaps, BusyIntervalsWidenClipAndMerge) {
    const FocusTimeRange window{at("09:00"), at("12:00")};
    // Only candidates on the calendars in this set can be busy.
    const QSet<QString> work{QStringLiteral("work")};
    struct Case {
        const char* name;
        std::vector<FocusTimeCandidate> candidates;
        QStringList expected;
    };
    // The four excluded candidates each fill the whole window, so if one of them counted, the
    // result would be "09:00-12:00" and not empty.
    FocusTimeCandidate allDay = candidate("09:00", "12:00");
    allDay.isAllDay = true;
    FocusTimeCandidate declined = candidate("09:00", "12:00");
    declined.isDeclined = true;
    FocusTimeCandidate transparent = candidate("09:00", "12:00");
    transparent.transparency = QStringLiteral("transparent");
    FocusTimeCandidate elsewhere = candidate("09:00", "12:00");
    elsewhere.calendarID = QStringLiteral("home");
    FocusTimeCandidate opaque = candidate("10:00", "10:30");
    opaque.transparency = QStringLiteral("opaque");
    // Starts are rounded down and ends up before merging: 09:20 and 09:40 both become 09:30, so
    // the two events join. A zero-length event at 10:05 grows to 10:00-10:15, but at 10:00 both
    // ends stay put and nothing is left. The touching pair is listed backwards to show that input
    // order doesn't matter.
    const Case cases[] = {
        {"one short event", {candidate("09:05", "09:20")}, {"09:00-09:30"}},
        {"touching events", {candidate("09:30", "10:00"), candidate("09:00", "09:30")}, {"09:00-10:00"}},
        {"widening makes them touch", {candidate("09:00", "09:20"), candidate("09:40", "10:00")}, {"09:00-10:00"}},
        {"clipped at the window", {candidate("08:30", "09:10")}, {"09:00-09:15"}},
        {"ending at the window's start", {candidate("08:30", "09:00")}, {}},
        {"never busy", {allDay, declined, transparent, elsewhere}, {}},
        {"an opaque event", {opaque}, {"10:00-10:30"}},
        {"zero length inside", {candidate("10:05", "10:05")}, {"10:00-10:15"}},
        {"zero length on a quarter", {candidate("10:00", "10:00")}, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(spans(busyIntervals(window, c.candidates, work, kUtc)), c.expected) << c.name;
    // An empty set of calendars means that nothing is busy, not that every calendar counts.
    EXPECT_TRUE(busyIntervals(window, {candidate("09:00", "10:00")}, {}, kUtc).empty());
}

}  // namespace
}  // namespace orvu
