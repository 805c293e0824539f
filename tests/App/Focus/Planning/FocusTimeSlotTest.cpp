/*
 * Checks the steps that lie beneath slot finding: rounding to quarter hours, turning events into
 * merged busy intervals, and turning the calendar grid's event snapshots into candidates. The
 * first two are tables of Warsaw times that lean on the two clock changes, where a wall-clock time
 * can be absent or occur twice. The last test runs the chain from snapshots through candidates to
 * busyIntervals.
 */
#include <gtest/gtest.h>

#include "App/Focus/Planning/PlanningTestSupport.h"
#include "App/ViewData/CalendarRenderTestSupport.h"
#include "orvu_Calendar/Focus/Planning/FocusStartNow.h"

namespace orvu {
namespace {

using namespace test::planning;

TEST(FocusTimeSlot, QuarterHourRoundingInWarsawCarriesAcrossHoursDaysAndClockChanges) {
    const GregorianCalendar calendar = test::warsawCalendar();
    struct Case {
        const char* name;
        // An instant and not text, because in the repeated autumn hour 02:20 alone is ambiguous;
        // kFirst and kSecond pick which one is meant.
        Date input;
        bool up;
        Date expected;
    };
    // Rounding up counts seconds: 10:00:01 goes to 10:15, while 10:00 stays. In spring 01:50 would
    // reach 02:00, which does not exist that night, so it becomes 03:00. In autumn 02:50 in the
    // first pass leads to 02:00 in the second and not to 03:00, which lies over an hour away.
    const Case cases[] = {
        {"a quarter stays", warsaw("10:00"), true, warsaw("10:00")},
        {"one second past moves up", warsaw("10:00:01"), true, warsaw("10:15")},
        {"minute 60 carries into the hour", warsaw("10:52"), true, warsaw("11:00")},
        {"minute 60 carries into the next day", warsaw("23:50"), true, warsaw("2027-03-17T00:00")},
        {"the year's last minutes carry into the next year", warsaw("2026-12-31T23:59:30"), true,
         warsaw("2027-01-01T00:00")},
        {"down drops seconds", warsaw("10:14:59"), false, warsaw("10:00")},
        {"down keeps a quarter", warsaw("10:45"), false, warsaw("10:45")},
        {"up into the spring gap moves forward", warsaw("2026-03-29T01:50"), true,
         warsaw("2026-03-29T03:00")},
        {"up after the spring gap", warsaw("2026-03-29T03:05"), true, warsaw("2026-03-29T03:15")},
        {"down after the spring gap", warsaw("2026-03-29T03:10"), false, warsaw("2026-03-29T03:00")},
        {"up in the first repeated hour", warsaw("2026-10-25T02:20", kFirst), true,
         warsaw("2026-10-25T02:30", kFirst)},
        {"up from the first repeated hour into the second", warsaw("2026-10-25T02:50", kFirst), true,
         warsaw("2026-10-25T02:00", kSecond)},
        {"up in the second repeated hour", warsaw("2026-10-25T02:20", kSecond), true,
         warsaw("2026-10-25T02:30", kSecond)},
        {"down in the second repeated hour", warsaw("2026-10-25T02:20", kSecond), false,
         warsaw("2026-10-25T02:15", kSecond)},
        {"up out of the repeated hour", warsaw("2026-10-25T02:50", kSecond), true,
         warsaw("2026-10-25T03:00")},
    };
    for (const auto& c : cases) {
        const Date rounded =
            c.up ? roundUpToQuarterHour(c.input, calendar) : roundDownToQuarterHour(c.input, calendar);
        // The text comparison gives a readable wall-clock time on failure; the next one compares
        // the instants themselves.
        EXPECT_EQ(wallTime(rounded), wallTime(c.expected)) << c.name;
        EXPECT_EQ(rounded, c.expected) << c.name;
    }
}

TEST(FocusTimeSlot, BusyTimeInWarsawWidensToQuartersClipsAndMerges) {
    const GregorianCalendar calendar = test::warsawCalendar();
    const QSet<QString> work{QStringLiteral("work")};
    // Each of the four excluded events spans the entire morning window, so counting just one would
    // turn the expected empty result into a busy morning.
    FocusTimeCandidate allDay = candidate("09:00", "12:00");
    allDay.isAllDay = true;
    FocusTimeCandidate declined = candidate("09:00", "12:00");
    declined.isDeclined = true;
    FocusTimeCandidate transparent = candidate("09:00", "12:00");
    transparent.transparency = QStringLiteral("transparent");
    FocusTimeCandidate elsewhere = candidate("09:00", "12:00");
    elsewhere.calendarID = QStringLiteral("home");
    struct Case {
        const char* name;
        FocusTimeRange window;
        std::vector<FocusTimeCandidate> candidates;
        // Sorted by start, clipped to the window, and with overlapping or touching intervals
        // joined, whatever the order of the candidates.
        std::vector<FocusTimeRange> expected;
    };
    const FocusTimeRange morning{warsaw("09:00"), warsaw("12:00")};
    // Only five hours of real time, as 02:00 jumps to 03:00. An event from 01:40 to 01:55
    // therefore widens to 01:30 to 03:00 on the clock, which is still just 30 minutes.
    const FocusTimeRange springNight{warsaw("2026-03-29T00:00"), warsaw("2026-03-29T06:00")};
    // Seven hours of real time, with 02:00 to 03:00 passing twice. The event in this window is
    // built field by field so that its times can name the second pass, and the result must stay in
    // that pass.
    const FocusTimeRange autumnNight{warsaw("2026-10-25T00:00"), warsaw("2026-10-25T06:00")};
    // Widening comes before merging: 09:00 to 09:20 and 09:40 to 10:00 grow to meet at 09:30 and
    // become one interval. A zero-length event at 10:05 rounds down to 10:00 and up to 10:15 and
    // so takes a quarter, but at 10:00 both ends stay equal and nothing is left.
    const Case cases[] = {
        {"a short event widens to its quarters",
         morning,
         {candidate("09:05", "09:20")},
         {{warsaw("09:00"), warsaw("09:30")}}},
        {"touching events merge",
         morning,
         {candidate("09:30", "10:00"), candidate("09:00", "09:30")},
         {{warsaw("09:00"), warsaw("10:00")}}},
        {"events 20 minutes apart merge once widened",
         morning,
         {candidate("09:00", "09:20"), candidate("09:40", "10:00")},
         {{warsaw("09:00"), warsaw("10:00")}}},
        {"an event over the window's start is clipped",
         morning,
         {candidate("08:30", "09:10")},
         {{warsaw("09:00"), warsaw("09:15")}}},
        {"an end at the window's start gives nothing", morning, {candidate("08:30", "09:00")}, {}},
        {"all-day, declined, transparent and other calendars never count",
         morning,
         {allDay, declined, transparent, elsewhere},
         {}},
        {"a zero-length event inside a quarter",
         morning,
         {candidate("10:05", "10:05")},
         {{warsaw("10:00"), warsaw("10:15")}}},
        {"a zero-length event on a quarter", morning, {candidate("10:00", "10:00")}, {}},
        {"separate events stay apart, sorted",
         morning,
         {candidate("11:00", "11:30"), candidate("09:00", "09:30")},
         {{warsaw("09:00"), warsaw("09:30")}, {warsaw("11:00"), warsaw("11:30")}}},
        {"an event before the spring gap ends after it",
         springNight,
         {candidate("2026-03-29T01:40", "2026-03-29T01:55")},
         {{warsaw("2026-03-29T01:30"), warsaw("2026-03-29T03:00")}}},
        {"an event in the second repeated hour",
         autumnNight,
         {FocusTimeCandidate{QStringLiteral("Busy"), warsaw("2026-10-25T02:05", kSecond),
                             warsaw("2026-10-25T02:20", kSecond), false, QStringLiteral("work"), std::nullopt,
                             false}},
         {{warsaw("2026-10-25T02:00", kSecond), warsaw("2026-10-25T02:30", kSecond)}}},
    };
    for (const auto& c : cases) {
        const auto busy = busyIntervals(c.window, c.candidates, work, calendar);
        EXPECT_EQ(spans(busy), spans(c.expected)) << c.name;
        EXPECT_EQ(busy, c.expected) << c.name;
    }
}

TEST(FocusTimeSlot, TheGridsSnapshotsCountAsBusyUnlessTheirTileIsDeclined) {
    // The id doubles as the title, and the reply is that of the user's own attendee entry.
    const auto meeting = [](const char* id, const char* reply) {
        CalendarRenderEvent event =
            test::renderEvent(QString::fromLatin1(id), QStringLiteral("work"), QString::fromLatin1(id),
                              warsaw("10:05"), warsaw("10:40"));
        // The address is in mixed case here and in lower case in the call below, so matching must
        // ignore case. The host has accepted in both meetings, so a declined result can only come
        // from the user's own reply.
        event.attendees = {CalendarEventAttendeeSnapshot{QStringLiteral("Me@Example.com"), std::nullopt,
                                                         QString::fromLatin1(reply), false},
                           CalendarEventAttendeeSnapshot{QStringLiteral("host@example.com"), std::nullopt,
                                                         QStringLiteral("accepted"), true}};
        return event;
    };
    CalendarRenderEvent free = test::renderEvent(QStringLiteral("free"), QStringLiteral("work"),
                                                 QStringLiteral("Free"), warsaw("11:00"), warsaw("11:30"));
    free.transparency = QStringLiteral("transparent");
    // Declined and transparent events are not dropped at this stage. They come through with their
    // markings, in the given order, and busyIntervals leaves them out later.
    const auto candidates =
        FocusScheduling::candidates({meeting("declined", "declined"), meeting("accepted", "accepted"), free},
                                    {QStringLiteral("me@example.com")});
    // The entries are read by index from here on, so a wrong count has to stop the test.
    ASSERT_EQ(candidates.size(), 3u);
    // Both meetings have the same times, so this flag is what tells them apart; the interval below
    // would look alike for either.
    EXPECT_TRUE(candidates[0].isDeclined);
    EXPECT_FALSE(candidates[1].isDeclined);
    EXPECT_EQ(candidates[2].transparency, QStringLiteral("transparent"));
    EXPECT_EQ(candidates[1].calendarID, QStringLiteral("work"));
    // Only the accepted meeting takes time, widened to the quarter hours.
    const auto busy = busyIntervals({warsaw("09:00"), warsaw("12:00")}, candidates, {QStringLiteral("work")},
                                    test::warsawCalendar());
    // The transparent event at 11:00 lies apart from the meetings, so counting it would produce a
    // second interval.
    ASSERT_EQ(busy.size(), 1u);
    // 10:05 rounds down to 10:00 and 10:40 up to 10:45.
    EXPECT_EQ(busy[0], (FocusTimeRange{warsaw("10:00"), warsaw("10:45")}));
}

}  // namespace
}  // namespace orvu
