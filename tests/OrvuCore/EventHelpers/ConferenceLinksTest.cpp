/*
 * Sorts meeting links by provider and turns some web links into links for a desktop app.
 * conferenceProvider and brandHex are checked alone, while appURL rewrites Zoom and Teams links
 * and gives no value for the others tried. Rewriting accepts a narrower set than classifying does:
 * zoom.com counts as Zoom, yet it gets no app link. isOpenable is a separate gate that judges a
 * URL by its scheme. Apart from the brand colours and the Teams rewrite, the rules are kept as
 * tables, so a changed rule means a changed row.
 */
#include <gtest/gtest.h>

#include "OrvuCore/EventHelpers/ConferenceDeepLink.h"
#include "OrvuCore/EventHelpers/ConferenceProvider.h"

namespace orvu {
namespace {

// A host matches when it equals a provider's domain or ends in a dot plus that domain. So
// x.meet.google.com passes, mymeet.google.com does not, and webex.com.evil.example fails because
// the domain is not at the end. Letter case is ignored. Text without a scheme gives no provider,
// even when it starts with a known host.
TEST(ConferenceProvider, ClassifiesByHostBoundedAtADot) {
    using P = ConferenceProvider;
    struct Case {
        QString link;
        std::optional<P> expected;
    };
    const Case cases[] = {
        {"https://meet.google.com/abc-defg-hij", P::googleMeet},
        {"https://x.meet.google.com/abc", P::googleMeet},
        {"HTTPS://MEET.GOOGLE.COM/abc", P::googleMeet},
        {"https://mymeet.google.com/abc", std::nullopt},
        {"https://us02web.zoom.us/j/123", P::zoom},
        {"https://zoom.com/j/123", P::zoom},
        {"https://evilzoom.us/j/123", std::nullopt},
        {"https://teams.microsoft.com/l/meetup-join/x", P::teams},
        {"https://teams.live.com/meet/123", P::teams},
        {"https://footeams.microsoft.com/l/x", std::nullopt},
        {"https://company.webex.com/meet/someone", P::webex},
        {"https://webex.com.evil.example/meet", std::nullopt},
        {"https://example.com/meet.google.com", std::nullopt},
        {"123456789", std::nullopt},
        {"not a url at all", std::nullopt},
        {"meet.google.com/abc-defg-hij", std::nullopt},
        {"", std::nullopt},
    };
    // The link is streamed because a failure in any row reports this same source line.
    for (const auto& c : cases) EXPECT_EQ(conferenceProvider(c.link), c.expected) << c.link.toStdString();
}

TEST(ConferenceProvider, BrandColours) {
    EXPECT_EQ(brandHex(ConferenceProvider::googleMeet), "#00832D");
    EXPECT_EQ(brandHex(ConferenceProvider::zoom), "#2D8CFF");
    EXPECT_EQ(brandHex(ConferenceProvider::teams), "#6264A7");
    EXPECT_EQ(brandHex(ConferenceProvider::webex), "#00A0D1");
}

// The meeting number is the first all-digit path piece after a j or wc marker: /j/abc/789 gives
// 789. The app link has the fixed host zoom.us, so the subdomain goes, and so do query items other
// than the password.
TEST(ConferenceDeepLink, ZoomMeetingLinksBecomeAppJoinLinks) {
    struct Case {
        const char* rule;
        QString link;
        std::optional<QString> expected;
    };
    const Case cases[] = {
        {"subdomain with password", "https://us02web.zoom.us/j/85512345678?pwd=AbC123",
         "zoommtg://zoom.us/join?action=join&confno=85512345678&pwd=AbC123"},
        {"password name in any case", "https://ZOOM.us/j/123?x=1&PWD=s3cret",
         "zoommtg://zoom.us/join?action=join&confno=123&pwd=s3cret"},
        {"password value re-encoded", "https://zoom.us/j/123?pwd=a%26b%3Dc",
         "zoommtg://zoom.us/join?action=join&confno=123&pwd=a%26b%3Dc"},
        {"empty password dropped",
         "https://zoom.us/j/123?pwd=", "zoommtg://zoom.us/join?action=join&confno=123"},
        {"web client with trailing pieces", "https://zoom.us/wc/456/join?track=1",
         "zoommtg://zoom.us/join?action=join&confno=456"},
        {"first numeric piece after the marker", "https://zoom.us/j/abc/789",
         "zoommtg://zoom.us/join?action=join&confno=789"},
        {"no numeric piece", "https://zoom.us/j/abc/def", std::nullopt},
        {"no marker", "https://zoom.us/meeting/123", std::nullopt},
        {"marker is case-sensitive", "https://zoom.us/J/123", std::nullopt},
        {"non-ASCII digits are not a meeting number",
         QString::fromUtf8("https://zoom.us/j/\uFF11\uFF12\uFF13"), std::nullopt},
        {"secondary domain is not rewritten", "https://zoom.com/j/123", std::nullopt},
        {"look-alike domain", "https://notzoom.us/j/123", std::nullopt},
        {"not a web link", "zoommtg://zoom.us/j/123", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto app = ConferenceDeepLink::appURL(QUrl(c.link));
        // The comparison uses fully encoded text so that escapes count. The password a&b=c must
        // come out as a%26b%3Dc, or its & would begin a new query item in the app link.
        const std::optional<QString> text =
            app ? std::optional<QString>(app->toString(QUrl::FullyEncoded)) : std::nullopt;
        EXPECT_EQ(text, c.expected) << c.rule;
    }
}

TEST(ConferenceDeepLink, TeamsLinksOnlyChangeTheirScheme) {
    const QUrl web(
        QStringLiteral("https://Teams.Microsoft.com/l/meetup-join/19%3ameeting_x%40thread.v2/"
                       "0?context=%7b%22Tid%22%7d#frag"));
    const auto app = ConferenceDeepLink::appURL(web);
    // Stops the test here, since the lines below read the value and an empty optional has none.
    ASSERT_TRUE(app.has_value());
    EXPECT_EQ(app->scheme(), "msteams");
    // QUrl lower-cases the host when it parses, so the capitals in the input are not expected
    // back.
    EXPECT_EQ(app->host(), "teams.microsoft.com");
    // Decoding both sides lets the escapes be spelled differently, such as %3a and %3A, but still
    // catches changed content.
    EXPECT_EQ(app->path(QUrl::FullyDecoded), web.path(QUrl::FullyDecoded));
    EXPECT_EQ(app->query(QUrl::FullyDecoded), web.query(QUrl::FullyDecoded));
    EXPECT_EQ(app->fragment(), "frag");

    const auto personal =
        ConferenceDeepLink::appURL(QUrl(QStringLiteral("https://teams.live.com/meet/9876")));
    ASSERT_TRUE(personal.has_value());
    EXPECT_EQ(personal->toString(), "msteams://teams.live.com/meet/9876");

    // Scheme and host must both fit: the javascript and file links carry a real Teams host and are
    // still refused. Meet and Webex are known providers without an app link. The last entry has no
    // scheme, so QUrl reads it all as a path with no host.
    const char* refused[] = {
        "https://footeams.microsoft.com/l/meetup-join/x",  // suffix without a dot boundary
        "javascript://teams.microsoft.com/%0Aalert(1)",
        "file://teams.microsoft.com/etc/passwd",
        "https://meet.google.com/abc-defg-hij",
        "https://company.webex.com/meet/x",
        "teams.microsoft.com/l/x",
    };
    for (const char* link : refused)
        EXPECT_FALSE(ConferenceDeepLink::appURL(QUrl(QString::fromLatin1(link))).has_value()) << link;
}

// The host plays no part in acceptance: example.com passes although it belongs to no provider. The
// scheme is matched in any letter case.
TEST(ConferenceDeepLink, OnlyWebAndMeetingAppSchemesAreOpenable) {
    struct Case {
        const char* url;
        bool openable;
    };
    const Case cases[] = {
        {"https://meet.google.com/x", true},
        {"HTTP://example.com", true},
        {"msteams://teams.microsoft.com/l/x", true},
        {"zoommtg://zoom.us/join?confno=1", true},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"data:text/html,hi", false},
        {"smb://host/share", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ConferenceDeepLink::isOpenable(QUrl(QString::fromLatin1(c.url))), c.openable) << c.url;
}

}  // namespace
}  // namespace orvu
