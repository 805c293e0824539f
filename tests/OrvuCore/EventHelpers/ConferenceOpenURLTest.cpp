/*
 * Chooses the address to open for a meeting link. A Google link gets the account as its authuser
 * query item; a Zoom or Teams link is swapped for its app link if a lookup passed by the caller
 * says the app is installed. Otherwise the web link comes back unchanged. The lookup is a
 * callback, so the tests choose its answer and record what it was asked.
 */
#include <gtest/gtest.h>

#include "OrvuCore/EventHelpers/ConferenceOpenURL.h"

namespace orvu {
namespace {

// Existing authuser items are removed wherever they stand and the new one is appended, while
// hs=122 and x=2 keep their order. An empty account leaves the link untouched.
TEST(ConferenceOpenURL, GoogleLinksGetTheAccountAsTheLastAuthUser) {
    struct Case {
        const char* link;
        QString account;
        const char* expected;
    };
    const Case cases[] = {
        {"https://meet.google.com/abc-defg-hij", "", "https://meet.google.com/abc-defg-hij"},
        {"https://meet.google.com/abc-defg-hij", "ada@example.com",
         "https://meet.google.com/abc-defg-hij?authuser=ada%40example.com"},
        {"https://meet.google.com/abc?authuser=1&hs=122&authuser=eve@example.com&x=2", "ada@example.com",
         "https://meet.google.com/abc?hs=122&x=2&authuser=ada%40example.com"},
        {"https://calendar.google.com/calendar/event?eid=XYZ", "ada@example.com",
         "https://calendar.google.com/calendar/event?eid=XYZ&authuser=ada%40example.com"},
        // The address goes to Google's own hosts only, not to a look-alike.
        {"https://evilgoogle.com/x", "ada@example.com", "https://evilgoogle.com/x"},
        {"https://google.com.attacker.example/x", "ada@example.com", "https://google.com.attacker.example/x"},
        {"https://meet.google.com.evil.example/x", "ada@example.com",
         "https://meet.google.com.evil.example/x"},
        {"https://zoom.us/j/12345678901", "ada@example.com", "https://zoom.us/j/12345678901"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(conferenceOpenURL(QUrl(c.link), c.account, {}).toString(QUrl::FullyEncoded),
                  QString(c.expected))
            << c.link;
    }
}

TEST(ConferenceOpenURL, MeetingAppsOnlyWhenInstalled) {
    QList<QUrl> asked;
    // The list is captured by reference so that calls are recorded outside; answer is copied
    // because it is a parameter that is gone once the outer lambda returns.
    auto installed = [&](bool answer) {
        return [&asked, answer](const QUrl& app) {
            asked << app;
            return answer;
        };
    };
    const QUrl zoom("https://us02web.zoom.us/j/12345678901?pwd=abc");
    const QUrl zoomApp("zoommtg://zoom.us/join?action=join&confno=12345678901&pwd=abc");
    EXPECT_EQ(conferenceOpenURL(zoom, "ada@example.com", installed(true)), zoomApp);
    // The lookup receives the finished app link, not the web link, and is asked exactly once.
    EXPECT_EQ(asked, QList<QUrl>{zoomApp});
    EXPECT_EQ(conferenceOpenURL(zoom, "ada@example.com", installed(false)), zoom) << "the web link unchanged";
    EXPECT_EQ(conferenceOpenURL(zoom, "", {}), zoom) << "no lookup: not installed";

    const QUrl teams("https://teams.microsoft.com/l/meetup-join/19%3ameeting_x%40thread.v2/0");
    EXPECT_EQ(conferenceOpenURL(teams, "", installed(true)).scheme(), "msteams");

    // The Zoom and Teams calls have filled the list, so it must be emptied for the last check to
    // show that a Meet link asks nothing.
    asked.clear();
    const QUrl meet("https://meet.google.com/abc-defg-hij");
    EXPECT_EQ(conferenceOpenURL(meet, "", installed(true)), meet) << "Meet has no application link";
    EXPECT_TRUE(asked.isEmpty());
}

}  // namespace
}  // namespace orvu
