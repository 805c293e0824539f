/*
 * Pins the display values the event helpers derive from plain input: durations, reminder leads,
 * time ranges, guest counts, answers, and the IDs, codes, providers and colours read from
 * conference links. Most tests walk a table of input and expected text, and stream the input into
 * the failure message so that a failing row can be told apart. The expected texts are plain
 * English except in the last test, which holds a translator object and expects marked texts.
 */
#include <gtest/gtest.h>

#include "OrvuCore/Event/EventAttendee.h"
#include "OrvuCore/EventHelpers/EventDisplayHelpers.h"
#include "Support/WholeMessageTranslator.h"

namespace orvu {
namespace {

TEST(EventDisplayHelpers, DurationsAndReminders) {
    const Date start(800'000'000);
    const std::pair<int, const char*> durations[] = {{0, "0min"},     {59, "59min"},    {60, "1h"},
                                                     {61, "1h 1min"}, {90, "1h 30min"}, {120, "2h"}};
    // The 59 extra seconds show that a started minute is dropped, not rounded: 59 * 60 + 59 = 3599
    // seconds must still read "59min", where rounding up would give "1h".
    for (const auto& [minutes, text] : durations)
        EXPECT_EQ(eventDurationText(start, start.addingSeconds(minutes * 60 + 59)), text) << minutes;

    // Hours that don't come out even use the mixed form, so 90 is "1h 30m" and 1439 is "23h 59m".
    // From 1440 minutes on the remainder is dropped: 1500 is one day and 60 minutes, yet reads "1
    // day before". 10080 is 7 * 1440 and switches to weeks.
    const std::pair<int, const char*> reminders[] = {
        {0, "At time of event"}, {15, "15 min before"},    {60, "1 hour before"},    {90, "1h 30m before"},
        {120, "2 hours before"}, {1440, "1 day before"},   {1500, "1 day before"},   {2880, "2 days before"},
        {4320, "3 days before"}, {10080, "1 week before"}, {1439, "23h 59m before"},
    };
    for (const auto& [minutes, text] : reminders) EXPECT_EQ(reminderText(minutes), text) << minutes;
}

TEST(EventDisplayHelpers, TimeRangeAcrossMidnightShowsTheNextDay) {
    // A fixed zone and locale keep the texts independent of the machine that runs the test.
    const GregorianCalendar calendar(TimeZone::utc(), QStringLiteral("en_US"));
    // Sunday 1 February 2026, 23:00 UTC.
    const Date start = Date::fromUnixSeconds(1769986800);
    EXPECT_EQ(eventTimeRangeText(start, start.addingSeconds(2 * 3600), false, calendar),
              QString::fromUtf8("11:00\u202fPM \u2013 Mon, Feb 2 1:00\u202fAM"));
    // Within one day, 22:00 to 23:00, no date appears and an arrow with two spaces on either side
    // joins the times.
    EXPECT_EQ(eventTimeRangeText(start.addingSeconds(-3600), start, false, calendar),
              QString::fromUtf8("10:00\u202fPM  \u2192  11:00\u202fPM"));
    // The all-day flag replaces the times altogether, even for a range of zero length.
    EXPECT_EQ(eventTimeRangeText(start, start, true, calendar), "All-day");
}

TEST(EventDisplayHelpers, GuestsAndAnswers) {
    // Builds guests that differ only in their answer, the fourth argument.
    auto guest = [](std::optional<QString> status) {
        return EventAttendee(QStringLiteral("a@example.com"), std::nullopt, std::nullopt, std::move(status),
                             std::nullopt, std::nullopt, std::nullopt, std::nullopt);
    };
    EXPECT_EQ(guestSummaryText({}), "0 guests");
    EXPECT_EQ(guestSummaryText({guest("accepted")}), "1 guest, 1 yes");
    // A tentative guest counts towards the total but gets no part of its own: 2 yes and 1 no out
    // of 4. Parts with a zero count are left out, as the single accepted guest above shows.
    EXPECT_EQ(guestSummaryText({guest("accepted"), guest("accepted"), guest("declined"), guest("tentative")}),
              "4 guests, 2 yes, 1 no");
    EXPECT_EQ(responseStatusText("accepted"), "Yes");
    EXPECT_EQ(responseStatusText("tentative"), "Maybe");
    // Answers are matched with their case, so "Accepted" falls back to the same text as a missing
    // answer.
    EXPECT_EQ(responseStatusText("Accepted"), "Awaiting");
    EXPECT_EQ(responseStatusText(std::nullopt), "Awaiting");
}

TEST(EventDisplayHelpers, TeamsMeetingIDs) {
    // A link yields an ID only on a Teams host and only if the value is a plausible number. Nine
    // digits pass once the encoded spaces are trimmed, eight do not, and thread identifiers are
    // refused however many digits they contain. The parameter is also found when spelled
    // meetingID.
    const std::pair<const char*, std::optional<QString>> links[] = {
        {"https://teams.microsoft.com/meet/x?meetingId=123456789012&passcode=abc", "123456789012"},
        {"https://teams.microsoft.com/l/x?meetingId=19:meeting_abc123456789@thread.v2", std::nullopt},
        {"https://teams.microsoft.com/l/x?meetingid=123456789@thread.tacv2", std::nullopt},
        {"https://teams.live.com/l/x?meetingID=%20%20987654321%20", "987654321"},
        {"https://teams.microsoft.com/l/x?meetingId=12345678", std::nullopt},
        {"https://example.com/l/x?meetingId=123456789012", std::nullopt},
    };
    for (const auto& [link, id] : links) EXPECT_EQ(teamsMeetingID(link), id) << link;
    // The first three hold twelve digits each, so it is the text around the digits that rules them
    // out.
    for (const char* refused : {"19:123456789012", "123456789012@thread", "meeting_123456789012", "", "  "})
        EXPECT_FALSE(isPlausibleTeamsMeetingID(refused)) << refused;
    EXPECT_EQ(formattedTeamsMeetingID("123456789012"), "123 456 789 012");
    // Too short to be grouped, so the text comes back unchanged.
    EXPECT_EQ(formattedTeamsMeetingID("12345678"), "12345678");
    // With both parameters present the value of pwd is returned.
    EXPECT_EQ(teamsPasscode("https://teams.microsoft.com/meet/x?pwd=first&passcode=%20second%20"), "first");
    EXPECT_EQ(teamsPasscode("https://zoom.us/j/1?pwd=x"), std::nullopt);
}

TEST(EventDisplayHelpers, ZoomMeetingIDs) {
    // The ID is the path segment after /j/, without the query, and subdomains of zoom.us count as
    // Zoom.
    EXPECT_EQ(zoomMeetingID("https://us02web.zoom.us/j/12345678901?pwd=x"), "12345678901");
    EXPECT_EQ(zoomMeetingID("https://zoom.us/j/123456789"), "123456789");
    EXPECT_EQ(zoomMeetingID("https://zoom.us/my/someone"), std::nullopt) << "a personal room";
    EXPECT_EQ(zoomMeetingID("https://example.com/j/12345678901"), std::nullopt);
    // Eleven digits are grouped 3-4-4 and ten digits 3-3-3-1, while nine stay ungrouped.
    const std::pair<const char*, const char*> formatted[] = {
        {"12345678901", "123 4567 8901"}, {"1234567890", "123 456 789 0"}, {"123456789", "123456789"}};
    for (const auto& [id, text] : formatted) EXPECT_EQ(formattedZoomMeetingID(id), text) << id;
}

TEST(EventDisplayHelpers, ProvidersCodesAndColours) {
    using T = ConferenceTint;
    struct Case {
        const char* link;
        std::optional<QString> providerName;
        QString name;
        ConferenceTint tint;
    };
    // The host picks the provider unless a provider name is given: the same video.example.org link
    // turns from its bare host name in green to "Zoom" in blue. Text without a host ends at "Video
    // Call".
    const Case cases[] = {
        {"https://us02web.zoom.us/j/1", std::nullopt, "Zoom", T::blue},
        {"https://teams.live.com/meet/1", std::nullopt, "Microsoft Teams", T::indigo},
        {"https://meet.google.com/abc-defg-hij", std::nullopt, "Google Meet", T::green},
        {"https://acme.webex.com/meet/x", std::nullopt, "Webex", T::teal},
        {"https://video.example.org/room/7", std::nullopt, "video.example.org", T::green},
        {"https://video.example.org/room/7", QString("Zoom"), "Zoom", T::blue},
        {"not a link at all", std::nullopt, "Video Call", T::green},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(conferenceProviderInfo(c.link, c.providerName),
                  (ConferenceProviderInfo{c.name, "video.fill", c.tint}))
            << c.link;
    }
    EXPECT_EQ(conferenceAccentColor("https://video.example.org/x"),
              conferenceAccentColor("https://meet.google.com/x"));
    // The host is matched regardless of case. Comparing name() reduces both colours to eight bits
    // per channel, here #0b63d6.
    EXPECT_EQ(conferenceAccentColor("HTTPS://ZOOM.US/j/1").name(),
              QColor::fromRgbF(0.043f, 0.388f, 0.839f).name());
    EXPECT_EQ(googleMeetCode("https://meet.google.com/abc-defg-hij?authuser=1"), "abc-defg-hij");
    EXPECT_EQ(googleMeetCode("https://meet.google.com/a-b"), std::nullopt);
    EXPECT_EQ(googleMeetCode("https://example.com/abc-defg-hij"), std::nullopt);
}

// The reminder texts that count minutes, hours or days ask the tables for
// the count's plural form.
TEST(EventDisplayHelpers, CountedReminderTextsAskForTheCountsForm) {
    // Has to be a named object so that it lives until the loop has finished; a temporary would be
    // gone before the first text is asked for.
    const test::WholeMessageTranslator table;
    const std::pair<int, const char*> reminders[] = {
        {5, "\u27E6counted 5 min before\u27E7"},
        {120, "\u27E6counted 2 hours before\u27E7"},
        {4320, "\u27E6counted 3 days before\u27E7"},
    };
    for (const auto& [minutes, text] : reminders) EXPECT_EQ(reminderText(minutes), text) << minutes;
}

}  // namespace
}  // namespace orvu
