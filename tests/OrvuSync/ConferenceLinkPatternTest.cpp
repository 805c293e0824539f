/*
 * Checks how meeting links are found in free text and how a link is given the name of its service.
 * The two jobs differ in strictness: finding looks at scheme, host and path, while naming only
 * looks for a service's domain anywhere in the text. Most tests use the shared instance with its
 * default domains; the last two build their own to check the Hedepy domain setting and what it
 * refuses.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "OrvuSync/ConferenceLinkPattern.h"

namespace orvu {
namespace {

struct LinkCase {
    QString text;
    std::optional<QString> expected;
};

TEST(ConferenceLinkPattern, FindsMeetingLinksOfTheEightServicesUpToWhiteSpace) {
    // A link is http or https, at most one host label before the service's domain, a slash and at
    // least one more character. It runs to the next white space, keeps its own letter case and
    // query, and the earliest in the text wins, whichever service it belongs to.
    const LinkCase cases[] = {
        {"Join https://zoom.us/j/123 now", "https://zoom.us/j/123"},
        {"https://us02web.zoom.us/j/9?pwd=x", "https://us02web.zoom.us/j/9?pwd=x"},
        {"https://zoom.com/j/1", "https://zoom.com/j/1"},
        {"see HTTPS://Teams.Microsoft.com/l/meetup-join/abc",
         "HTTPS://Teams.Microsoft.com/l/meetup-join/abc"},
        {"https://teams.live.com/meet/9", "https://teams.live.com/meet/9"},
        {"http://meet.google.com/abc-defg-hij", "http://meet.google.com/abc-defg-hij"},
        {"https://acme.webex.com/meet/x", "https://acme.webex.com/meet/x"},
        {"https://app.hedepy.cz/session/1", "https://app.hedepy.cz/session/1"},
        {"https://hedepy.sk/s/2", "https://hedepy.sk/s/2"},
        {"https://my_host-1.zoom.us/j/1", "https://my_host-1.zoom.us/j/1"},
        {"line one\nhttps://zoom.us/j/1\tnext", "https://zoom.us/j/1"},
        {"first https://meet.google.com/a then https://zoom.us/j/2", "https://meet.google.com/a"},
    };
    const ConferenceLinkPattern& pattern = ConferenceLinkPattern::shared();
    for (const auto& c : cases) EXPECT_EQ(pattern.firstLink(c.text), c.expected) << c.text.toStdString();
}

TEST(ConferenceLinkPattern, IgnoresDeepHostsOtherSchemesAndBareDomains) {
    // Each text breaks one condition of a link. The scheme and the position of the domain matter
    // as much as the domain itself, so "zoom.us/j/1" and a domain inside another host's path both
    // give no value.
    const QString texts[] = {
        "https://a.b.zoom.us/j/1",       // two labels in front of the service domain
        "https://zoom.us/",              // nothing after the slash
        "https://zoom.us",               // no path
        "https://notzoom.us/j/1",        // a different domain that ends like one
        "https://evil.com/zoom.us/j/1",  // the domain only in the path
        "ftp://zoom.us/j/1",
        "zoom.us/j/1",
        "https://example.com/meeting",
        "",
    };
    for (const auto& text : texts)
        EXPECT_EQ(ConferenceLinkPattern::shared().firstLink(text), std::nullopt) << text.toStdString();
}

TEST(ConferenceLinkPattern, NamesTheServiceOfALinkInAnyLetterCase) {
    struct Case {
        QString link;
        // Webex is the one service whose name depends on the caller's choice. When it is excluded,
        // its link gets no name at all, although firstLink still finds it.
        std::optional<QString> withWebex, withoutWebex;
    };
    const Case cases[] = {
        {"https://us02web.ZOOM.us/j/1", "Zoom", "Zoom"},
        {"https://zoom.com/j/1", "Zoom", "Zoom"},
        {"https://TEAMS.MICROSOFT.COM/l/x", "Microsoft Teams", "Microsoft Teams"},
        {"https://teams.live.com/meet/1", "Microsoft Teams", "Microsoft Teams"},
        {"https://meet.google.com/abc", "Google Meet", "Google Meet"},
        {"https://acme.webex.com/meet/x", "Webex", std::nullopt},
        {"https://app.hedepy.cz/s/1", "Hedepy", "Hedepy"},
        {"https://hedepy.sk/s/1", "Hedepy", "Hedepy"},
        {"https://example.com/zoom.us", "Zoom", "Zoom"},  // contained anywhere
        {"https://example.com/x", std::nullopt, std::nullopt},
    };
    const ConferenceLinkPattern& pattern = ConferenceLinkPattern::shared();
    for (const auto& c : cases) {
        EXPECT_EQ(pattern.serviceName(c.link, ConferenceLinkPattern::WebexNaming::included), c.withWebex)
            << c.link.toStdString();
        EXPECT_EQ(pattern.serviceName(c.link, ConferenceLinkPattern::WebexNaming::excluded), c.withoutWebex)
            << c.link.toStdString();
    }
}

TEST(ConferenceLinkPattern, HedepyDomainsAreASettingThatReplacesTheDefaults) {
    const ConferenceLinkPattern pattern({"Hedepy.DE", "hedepy.at"});
    // The domains are stored in lower case and in the given order, so "Hedepy.DE" comes back as
    // "hedepy.de".
    EXPECT_EQ(pattern.hedepyDomains(), (QStringList{"hedepy.de", "hedepy.at"}));
    EXPECT_EQ(pattern.firstLink("at https://app.hedepy.de/s/1"), QString("https://app.hedepy.de/s/1"));
    EXPECT_EQ(pattern.firstLink("https://hedepy.at/s/2"), QString("https://hedepy.at/s/2"));
    // The setting replaces the default domains instead of adding to them, for finding as well as
    // for naming. The other services keep working, as the next line shows.
    EXPECT_EQ(pattern.firstLink("https://hedepy.cz/s/3"), std::nullopt);
    EXPECT_EQ(pattern.firstLink("https://zoom.us/j/4"), QString("https://zoom.us/j/4"));
    EXPECT_EQ(pattern.serviceName("https://hedepy.at/s/2"), QString("Hedepy"));
    EXPECT_EQ(pattern.serviceName("https://hedepy.cz/s/3"), std::nullopt);
}

TEST(ConferenceLinkPattern, RefusesDomainSettingsThatAreNotTwoHostNames) {
    // Exactly two host names are required, each with a dot, no empty label and no leading hyphen.
    // In a regular expression, "hedepy.cz|.*" would add an alternative that matches any text,
    // which is why such characters must not get through.
    const QStringList refused[] = {
        {"hedepy.cz"},
        {"hedepy.cz", "hedepy.sk", "hedepy.de"},
        {"hedepy.cz", ""},
        {"hedepy", "hedepy.sk"},
        {"hedepy.cz|.*", "hedepy.sk"},
        {"hedepy.cz/x", "hedepy.sk"},
        {"-hedepy.cz", "hedepy.sk"},
        {"hedepy..cz", "hedepy.sk"},
    };
    for (const auto& domains : refused)
        EXPECT_THROW(ConferenceLinkPattern{domains}, std::invalid_argument)
            << domains.join(',').toStdString();
}

}  // namespace
}  // namespace orvu
