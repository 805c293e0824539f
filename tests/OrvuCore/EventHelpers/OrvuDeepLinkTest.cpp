/*
 * Checks the application's own links in both directions: route() turns a URL and the list of
 * signed-in accounts into a route or nothing, and the URL writers build links that must lead back
 * to the same route. It also pins how a bundle identifier selects the link scheme, and the literal
 * names of the application's notifications. A change to how links are escaped has to be made in
 * the writers and in route() together, or the round trips fail.
 */
#include <gtest/gtest.h>

#include "OrvuCore/EventHelpers/AppNotificationNames.h"
#include "OrvuCore/EventHelpers/OrvuDeepLink.h"

namespace orvu {
namespace {

using Route = OrvuDeepLink::Route;

// The second account has a capital letter, so the tests can tell the stored spelling from the one
// in a link.
const QStringList kSignedIn = {QStringLiteral("ada@example.com"), QStringLiteral("Team@Example.org")};

std::optional<Route> routeOf(const char* link) {
    return OrvuDeepLink::route(QUrl(QString::fromUtf8(link)), kSignedIn);
}

Route conference(const char* url, const char* account) {
    return OrvuDeepLink::Conference{QUrl(QString::fromLatin1(url)), QString::fromLatin1(account)};
}

// Leaving out the date describes an event link with no date or an unreadable one.
Route event(const char* id, std::optional<Date> date = std::nullopt) {
    return OrvuDeepLink::Event{QString::fromUtf8(id), date};
}

// A conference link needs an http or https address; other schemes, an empty value or a missing one
// give no route. The account is looked up among the signed-in ones regardless of case and returned
// in their spelling. An unknown account becomes empty, but the meeting link itself is kept.
TEST(OrvuDeepLink, RouteFromLinks) {
    const Date morning = *Date::fromIso8601(QStringLiteral("2026-02-01T09:30:00Z"));
    struct Case {
        const char* link;
        std::optional<Route> expected;
    };
    // Scheme and host ignore case, and "orvu:today" fails because it has no host. In event links
    // an unreadable date, even one with fractional seconds, drops only the date. The offset is
    // honoured: 10:30 at +01:00 is the same instant as 09:30Z. An id may contain slashes, and one
    // that was escaped twice is still resolved: a%252Fb becomes a%2Fb and then a/b.
    const Case cases[] = {
        {"orvu://today", OrvuDeepLink::Today{}},
        {"ORVU://TODAY", OrvuDeepLink::Today{}},
        {"orvu-direct://today", OrvuDeepLink::Today{}},
        {"orvu-mervik://pomodoro/anything?x=1", OrvuDeepLink::Pomodoro{}},
        {"orvu://focus/start", std::nullopt},
        {"orvu://settings", std::nullopt},
        {"orvu:today", std::nullopt},
        {"https://today", std::nullopt},
        {"today", std::nullopt},

        {"orvu://conference?url=https%3A%2F%2Fmeet.google.com%2Fabc-defg-hij&account=ada%40example.com",
         conference("https://meet.google.com/abc-defg-hij", "ada@example.com")},
        {"orvu://conference?url=https://zoom.us/j/1", conference("https://zoom.us/j/1", "")},
        {"orvu://conference?account=ada@example.com&url=HTTP://example.com/m",
         conference("http://example.com/m", "ada@example.com")},
        {"orvu://conference?url=https://meet.google.com/x&account=team@example.org",
         conference("https://meet.google.com/x", "Team@Example.org")},
        {"orvu://conference?url=https://meet.google.com/x&account=mallory@evil.example",
         conference("https://meet.google.com/x", "")},
        {"orvu://conference", std::nullopt},
        {"orvu://conference?account=ada@example.com", std::nullopt},
        {"orvu://conference?url=", std::nullopt},
        {"orvu://conference?url", std::nullopt},
        {"orvu://conference?url=not%20a%20url", std::nullopt},
        {"orvu://conference?url=zoommtg%3A%2F%2Fzoom.us%2Fjoin%3Fconfno%3D1", std::nullopt},
        {"orvu://conference?url=file%3A%2F%2F%2Fetc%2Fpasswd", std::nullopt},
        {"orvu://conference?url=javascript%3Aalert(1)", std::nullopt},

        {"orvu://event/abc123?date=2026-02-01T09:30:00Z", event("abc123", morning)},
        {"orvu://event/abc123?date=2026-02-01T10:30:00%2B01:00", event("abc123", morning)},
        {"orvu://event/abc123", event("abc123")},
        {"orvu://event/abc123?date=tomorrow", event("abc123")},
        {"orvu://event/abc123?date=2026-02-01T09:30:00.000Z", event("abc123")},
        {"orvu://event/abc123?date", event("abc123")},
        {"orvu://event/a%2Fb", event("a/b")},
        {"orvu://event/a%252Fb", event("a/b")},
        {"orvu://event/series/instance_20260201", event("series/instance_20260201")},
        {"orvu://event/100%25", event("100%")},
        {"orvu://event/x'%3B%20DROP%20TABLE%20events", event("x'; DROP TABLE events")},
        {"orvu://event/", std::nullopt},
        {"orvu://event", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(routeOf(c.link), c.expected) << c.link;
}

TEST(OrvuDeepLink, WrittenLinksRouteBack) {
    const Date date = *Date::fromIso8601(QStringLiteral("2026-03-29T01:30:00Z"));
    const QString scheme = OrvuDeepLink::directScheme;
    EXPECT_EQ(OrvuDeepLink::todayURL(scheme).toString(), "orvu-direct://today");
    // Compared as text because route() gives nothing for a focus link.
    EXPECT_EQ(OrvuDeepLink::focusStartURL(scheme).toString(), "orvu-direct://focus/start");
    // No accounts are passed here or for events, as only conference routes look at them.
    EXPECT_EQ(OrvuDeepLink::route(OrvuDeepLink::pomodoroURL(scheme), {}), Route(OrvuDeepLink::Pomodoro{}));

    // Holds characters that have a meaning in a URL. Left unescaped, the ? would start the query
    // and the # the fragment, and the id would be cut short.
    const QString id = QStringLiteral("team/abc 1%?#&");
    EXPECT_EQ(OrvuDeepLink::route(OrvuDeepLink::eventURL(scheme, id, date), {}),
              Route(OrvuDeepLink::Event{id, date}));
    EXPECT_EQ(OrvuDeepLink::route(OrvuDeepLink::eventURL(scheme, id, std::nullopt), {}),
              Route(OrvuDeepLink::Event{id, std::nullopt}));

    // The meeting address has an escaped & of its own. One decoding too many would turn pwd=a%26b
    // into pwd=a followed by a second parameter, b.
    const QUrl meeting(QStringLiteral("https://zoom.us/j/123?pwd=a%26b"));
    // Needs the signed-in list, because an account that is not on it would come back empty.
    EXPECT_EQ(OrvuDeepLink::route(OrvuDeepLink::conferenceURL(scheme, meeting, "ada@example.com"), kSignedIn),
              Route(OrvuDeepLink::Conference{meeting, "ada@example.com"}));
}

TEST(OrvuDeepLink, SchemeForBundleIdentifier) {
    struct Case {
        std::optional<QString> bundle;
        QString scheme;
    };
    // The identifier of an extension gives the same scheme as the application that contains it.
    // Only a whole dot-separated part counts, so "Orvu-directX" is not "Orvu-direct", and the
    // comparison is case-sensitive. Whatever does not match, a missing identifier included, falls
    // back to "orvu".
    const Case cases[] = {
        {std::nullopt, "orvu"},
        {QStringLiteral("kestrowan.Orvu"), "orvu"},
        {QStringLiteral("kestrowan.Orvu-mervik"), "orvu-mervik"},
        {QStringLiteral("kestrowan.Orvu-mervik.Widgets"), "orvu-mervik"},
        {QStringLiteral("kestrowan.Orvu-direct"), "orvu-direct"},
        {QStringLiteral("kestrowan.Orvu-direct.OrvuWidgetsExtension"), "orvu-direct"},
        {QStringLiteral("kestrowan.Orvu-directX"), "orvu"},
        {QStringLiteral("Kestrowan.Orvu-direct"), "orvu"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OrvuDeepLink::scheme(c.bundle), c.scheme) << c.bundle.value_or("<none>").toStdString();
}

// The names are compared as literal text, so a changed prefix or capital fails here.
TEST(AppNotificationNames, NamesAreTheApplicationsOwn) {
    EXPECT_EQ(AppNotificationNames::showMainWindow, "orvu.showMainWindow");
    EXPECT_EQ(AppNotificationNames::openEventInApp, "orvu.openEventInApp");
    EXPECT_EQ(AppNotificationNames::navigateToday, "orvu.navigateToday");
    EXPECT_EQ(AppNotificationNames::createEventFromIntent, "orvu.createEventFromIntent");
}

}  // namespace
}  // namespace orvu
