/*
 * Runs small Google Calendar JSON events through GoogleEventConversions and checks the conference
 * link, the conference name and the date that come back. The conference rows go from text through
 * google() into a decoded event and then into a static call, and a row's rule text names it when a
 * check fails. The date test replaces the process-wide current time zone and passes a fixed clock,
 * since day values depend on the first and unreadable values on the second.
 */
#include <gtest/gtest.h>

#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuSync/GoogleEventConversions.h"

namespace orvu {
namespace {

GoogleEvent google(const char* jsonText) {
    return GoogleEvent::decodeText(QByteArray(jsonText));
}

// A video entry settles the answer even when it has no uri: the second row returns nothing
// although a hangout link is present. Only when no entry is of type video does the search move on
// to hangoutLink and then to the text fields.
TEST(GoogleEventConversions, ConferenceLinkPrefersVideoEntryThenHangoutThenLocationThenDescription) {
    struct Case {
        const char* rule;
        const char* remote;
        std::optional<QString> expected;
    };
    const Case cases[] = {
        {"first video entry is the second entry, hangout link present",
         R"({"id":"a","hangoutLink":"https://meet.google.com/h","conferenceData":{"entryPoints":[
             {"entryPointType":"phone","uri":"tel:+1"},{"entryPointType":"video","uri":"https://zoom.us/j/2"}]}})",
         "https://zoom.us/j/2"},
        {"video entry without uri", R"({"id":"a","hangoutLink":"https://meet.google.com/h",
             "conferenceData":{"entryPoints":[{"entryPointType":"video"}]}})",
         std::nullopt},
        {"no video entry falls back to the hangout link",
         R"({"id":"a","hangoutLink":"https://meet.google.com/h",
             "conferenceData":{"entryPoints":[{"entryPointType":"phone","uri":"tel:+1"}]}})",
         "https://meet.google.com/h"},
        {"Zoom in location wins over Teams in description",
         R"({"id":"a","location":"https://zoom.us/j/1","description":"https://teams.microsoft.com/l/x"})",
         "https://zoom.us/j/1"},
        {"nothing", R"({"id":"a","location":"Room 4"})", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GoogleEventConversions::conferenceLink(google(c.remote)), c.expected) << c.rule;
}

// A solution name in conferenceData is returned as it stands and beats the link, so the first row
// gives Google Meet for a zoom.us link. Without one the name comes from the link's host, compared
// without regard to case, and a webex.com host gives none.
TEST(GoogleEventConversions, ConferenceNameOfALinkHasNoWebexCase) {
    struct Case {
        const char* rule;
        const char* remote;
        std::optional<QString> expected;
    };
    const Case cases[] = {
        {"named solution", R"({"id":"a","hangoutLink":"https://zoom.us/j/1",
             "conferenceData":{"conferenceSolution":{"name":"Google Meet"}}})",
         "Google Meet"},
        {"upper-case Teams host", R"({"id":"a","location":"https://ORG.TEAMS.MICROSOFT.COM/l/x"})",
         "Microsoft Teams"},
        {"Zoom", R"({"id":"a","location":"https://us02web.zoom.us/j/1"})", "Zoom"},
        {"Meet", R"({"id":"a","hangoutLink":"https://meet.google.com/h"})", "Google Meet"},
        {"Hedepy", R"({"id":"a","location":"https://app.hedepy.sk/s/1"})", "Hedepy"},
        {"Webex gives no name", R"({"id":"a","location":"https://acme.webex.com/meet/x"})", std::nullopt},
        {"named Webex solution keeps its name", R"({"id":"a","location":"https://acme.webex.com/meet/x",
             "conferenceData":{"conferenceSolution":{"name":"Webex"}}})",
         "Webex"},
        {"no link", R"({"id":"a"})", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GoogleEventConversions::conferenceName(google(c.remote)), c.expected) << c.rule;
}

TEST(GoogleEventConversions, ConferenceHelpersUseTheGivenPattern) {
    const ConferenceLinkPattern custom({"hedepy.de", "hedepy.at"});
    const GoogleEvent remote = google(R"({"id":"a","description":"https://hedepy.at/s/1"})");
    // hedepy.at is recognised only through the custom pattern: the last check repeats the call
    // without it and finds no link.
    EXPECT_EQ(GoogleEventConversions::conferenceLink(remote, custom), QString("https://hedepy.at/s/1"));
    EXPECT_EQ(GoogleEventConversions::conferenceName(remote, custom), QString("Hedepy"));
    EXPECT_EQ(GoogleEventConversions::conferenceLink(remote), std::nullopt);
}

class GoogleEventConversionsDate : public ::testing::Test {
protected:
    // The current zone is shared by the whole process, so TearDown resets it; otherwise later
    // tests would read days in New York.
    void SetUp() override { TimeZone::setCurrentForTesting(TimeZone::named("America/New_York")); }
    void TearDown() override { TimeZone::setCurrentForTesting(std::nullopt); }
};

TEST_F(GoogleEventConversionsDate, ReadsDaysInTheCurrentZoneAndDateTimesByOffsetElseNow) {
    // 15 June 2025, well away from the March dates below, so a result equal to now can only come
    // from the fallback.
    const Date now = Date::fromUnixSeconds(1'750'000'000.0);
    const ManualClock clock(now);
    // 14 March 2025, 09:00:00 UTC; midnight in New York (UTC-4 after 9 March) is 04:00 UTC.
    const double nineUTC = 1741942800.0;
    struct Case {
        const char* rule;
        GoogleEventDateTime value;
        Date expected;
    };
    // The Asia/Tokyo beside the first day is ignored; midnight there would be 18 hours before
    // 09:00 UTC, not 5. Likewise a zone of UTC does not rescue a date-time that lacks an offset,
    // while 11:00 at +02:00 becomes 09:00 UTC.
    const Case cases[] = {
        {"all-day day is local midnight",
         {"2025-03-14", std::nullopt, "Asia/Tokyo"},
         Date::fromUnixSeconds(nineUTC - 5 * 3600.0)},
        {"day not in year-month-day form", {"14.03.2025", std::nullopt, std::nullopt}, now},
        {"date-time with fractional seconds",
         {std::nullopt, "2025-03-14T09:00:00.250Z", std::nullopt},
         Date::fromUnixSeconds(nineUTC + 0.25)},
        {"date-time without fractional seconds",
         {std::nullopt, "2025-03-14T11:00:00+02:00", std::nullopt},
         Date::fromUnixSeconds(nineUTC)},
        {"date-time without offset", {std::nullopt, "2025-03-14T09:00:00", "UTC"}, now},
        {"neither", {std::nullopt, std::nullopt, "UTC"}, now},
    };
    for (const auto& c : cases) EXPECT_EQ(GoogleEventConversions::date(c.value, clock), c.expected) << c.rule;
}

}  // namespace
}  // namespace orvu
