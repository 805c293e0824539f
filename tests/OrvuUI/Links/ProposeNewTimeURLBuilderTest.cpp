/*
 * Checks the web address that opens Google Calendar's page for proposing a new time, and the rule
 * for when a guest is offered it. The plain tests work outwards: first the key made from the two
 * ids, then the full address around that key, then a replaced host. The fixture tests pass built
 * events through canPropose and through the url overload that takes an event. Unusable input comes
 * back as nullopt from eid and url, and as false from canPropose.
 */
#include <gtest/gtest.h>

#include <QtCore/QUrlQuery>

#include "OrvuUI/Links/ProposeNewTimeURLBuilder.h"
#include "tests/OrvuUI/Editor/EditorTestSupport.h"

namespace orvu {
namespace {

using editor_test::guest;

// The key is the event id, a blank and the calendar id, in base64 with the "=" fill dropped and
// then percent-encoded. "abc cal" is 7 bytes, so it gives 10 characters and "=="; "7kq2 primary"
// is 12 bytes, a multiple of three, so nothing is dropped. An empty id on either side gives no key
// at all.
TEST(ProposeNewTimeURLBuilder, EventKeyIsUnpaddedBase64WithOnlyLettersAndDigitsLiteral) {
    struct Case {
        const char* eventID;
        const char* calendarID;
        std::optional<QString> expected;
    };
    // The standard base64 alphabet is kept, so "+" and "/" appear as %2B and %2F instead of being
    // swapped for "-" and "_".
    const Case cases[] = {
        {"abc", "cal", QString("YWJjIGNhbA")},             // "YWJjIGNhbA==" without its fill
        {"7kq2", "primary", QString("N2txMiBwcmltYXJ5")},  // no fill to remove
        {"ev>?", "c~~", QString("ZXY%2BPyBjfn4")},         // "ZXY+PyBjfn4="
        {"x?>", "p?", QString("eD8%2BIHA%2F")},            // "eD8+IHA/"
        {"", "cal", std::nullopt},
        {"abc", "", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ProposeNewTimeURLBuilder::eid(c.eventID, c.calendarID), c.expected) << c.eventID;
}

TEST(ProposeNewTimeURLBuilder, AddressIsTheProposePageWithTheAccountSelector) {
    // These ids are picked because their key, "eD8+IHA/", holds both special characters. A bare
    // "/" would cut the key into two path segments, so the path is compared in its encoded form.
    const std::optional<QUrl> withAccount =
        ProposeNewTimeURLBuilder::url("x?>", "p?", QString("Ann.Lee+cal@example.com"));
    ASSERT_TRUE(withAccount);
    EXPECT_EQ(withAccount->scheme(), "https");
    EXPECT_EQ(withAccount->host(), "calendar.google.com");
    EXPECT_EQ(withAccount->path(QUrl::FullyEncoded), "/calendar/r/proposetime/eD8%2BIHA%2F");
    // Reading the query back decoded shows that the account survives the trip and that authuser is
    // the only item.
    EXPECT_EQ(QUrlQuery(*withAccount).queryItems(QUrl::FullyDecoded),
              (QList<std::pair<QString, QString>>{{"authuser", "Ann.Lee+cal@example.com"}}));
    // "+" would read as a blank in a query and "@" is a delimiter: both are carried
    // encoded ("." is unreserved, so the URL writes it plainly).
    EXPECT_EQ(withAccount->query(QUrl::FullyEncoded), "authuser=Ann.Lee%2Bcal%40example.com");

    // A missing account and an empty one act alike: the whole address is compared, so a leftover
    // "?" or an empty authuser would fail.
    for (const std::optional<QString>& none : {std::optional<QString>(), std::optional<QString>("")}) {
        const std::optional<QUrl> bare = ProposeNewTimeURLBuilder::url("abc", "cal", none);
        ASSERT_TRUE(bare);
        EXPECT_EQ(bare->toString(QUrl::FullyEncoded),
                  "https://calendar.google.com/calendar/r/proposetime/YWJjIGNhbA");
    }
    // A valid account does not make up for a missing id.
    EXPECT_EQ(ProposeNewTimeURLBuilder::url("", "cal", QString("ann@x.com")), std::nullopt);
    EXPECT_EQ(ProposeNewTimeURLBuilder::url("abc", "", QString("ann@x.com")), std::nullopt);
}

TEST(ProposeNewTimeURLBuilder, ConfiguredHostIsAPlainHostServedOverHttps) {
    const std::optional<QUrl> configured =
        ProposeNewTimeURLBuilder::url("abc", "cal", std::nullopt, "calendar.example.test");
    ASSERT_TRUE(configured);
    EXPECT_EQ(configured->toString(QUrl::FullyEncoded),
              "https://calendar.example.test/calendar/r/proposetime/YWJjIGNhbA");

    // Apart from the empty entry, each one carries more than a host name: a scheme, a path, a
    // user, a port, a fragment or a blank. The result is nullopt, not a host trimmed to its usable
    // part.
    for (const char* host : {"", "http://calendar.example.test", "evil.test/phish?", "user@evil.test",
                             "evil.test:8080", "evil.test#", "two words"})
        EXPECT_EQ(ProposeNewTimeURLBuilder::url("abc", "cal", std::nullopt, host), std::nullopt) << host;
}

class ProposeNewTimeOfferTest : public editor_test::EventFixture {};

TEST_F(ProposeNewTimeOfferTest, OfferedToAGuestWhoDoesNotOrganise) {
    // Mixed case on purpose. The guest lists spell this address differently, so the rows expecting
    // true would fail if addresses were compared exactly.
    const QString me = "Me@Example.com";
    struct Case {
        const char* name;
        std::optional<QString> account;
        QString googleEventID, calendarID;
        std::optional<QString> organizer;
        QList<Event::Attendee> guests;
        bool expected;
    };
    // The second argument of guest marks the organiser; the row "organiser by guest flag" relies
    // on it.
    const QList<Event::Attendee> meAndAnn = {guest("ann@x.com", true), guest("me@example.com")};
    // The first row meets every condition: an account, both ids, a different organiser, at least
    // two guests and the account among them. A declined reply does not matter. In the last row the
    // same address is listed twice, first without and then with the organiser flag, and the first
    // entry settles it.
    const Case cases[] = {
        {"guest of a two-person meeting", me, "e1", "cal", QString("ann@x.com"), meAndAnn, true},
        {"a guest who declined",
         me,
         "e1",
         "cal",
         QString("ann@x.com"),
         {guest("ann@x.com", true), guest("ME@example.com", false, QString("declined"))},
         true},
        {"no account", std::nullopt, "e1", "cal", QString("ann@x.com"), meAndAnn, false},
        {"empty account", QString(""), "e1", "cal", QString("ann@x.com"), meAndAnn, false},
        {"no event id", me, "", "cal", QString("ann@x.com"), meAndAnn, false},
        {"no calendar id", me, "e1", "", QString("ann@x.com"), meAndAnn, false},
        {"organiser by address", me, "e1", "cal", QString("me@EXAMPLE.com"), meAndAnn, false},
        {"organiser by guest flag",
         me,
         "e1",
         "cal",
         std::nullopt,
         {guest("ann@x.com"), guest("me@example.com", true)},
         false},
        {"one guest", me, "e1", "cal", QString("ann@x.com"), {guest("me@example.com")}, false},
        {"not among the guests",
         me,
         "e1",
         "cal",
         QString("ann@x.com"),
         {guest("ann@x.com", true), guest("bob@y.org")},
         false},
        {"first matching entry decides",
         me,
         "e1",
         "cal",
         std::nullopt,
         {guest("me@example.com", false), guest("me@example.com", true)},
         true},
    };
    for (const Case& c : cases) {
        auto event = makeEvent("Planning", c.googleEventID, c.calendarID);
        event->setOrganizerEmail(c.organizer);
        // Stops here if the guest list is refused, since canPropose would then be judged on other
        // guests than the row names.
        ASSERT_TRUE(event->setAttendees(c.guests));
        EXPECT_EQ(ProposeNewTimeURLBuilder::canPropose(*event, c.account), c.expected) << c.name;
    }
}

TEST_F(ProposeNewTimeOfferTest, EventAddressUsesItsIdentifiers) {
    auto event = makeEvent("Planning", "abc", "cal");
    // The exact text is pinned by the tests above, so this only has to show that the event's own
    // ids reach the overload that takes strings.
    EXPECT_EQ(ProposeNewTimeURLBuilder::url(*event, QString("ann@x.com")),
              ProposeNewTimeURLBuilder::url("abc", "cal", QString("ann@x.com")));
    auto missing = makeEvent("Planning", "", "cal");
    EXPECT_EQ(ProposeNewTimeURLBuilder::url(*missing, QString("ann@x.com")), std::nullopt);
}

}  // namespace
}  // namespace orvu
