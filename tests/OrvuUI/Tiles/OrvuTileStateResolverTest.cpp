/*
 * Checks how a tile's state follows from selection, guest replies and whether the event is free.
 * The accounts and their stored aliases form a set of own addresses, and guests are matched
 * against it before their replies count. Callers either pass the account list, which reads the
 * aliases on the call, or prepare the set once with ownAddresses and reuse it. The backdrop and
 * unanswered rules work on the same set, and overloads for stored events take guests and
 * transparency from the event.
 */
#include <gtest/gtest.h>

#include "OrvuUI/Tiles/OrvuTileStateResolver.h"
#include "OrvuUI/Tiles/TileTestSupport.h"

namespace orvu {
namespace {

using tile_test::guest;

// The empty subclass gives this suite its own name while the shared fixture supplies the accounts
// and the alias.
class OrvuTileStateResolverTest : public tile_test::TileDefaultsTest {};

TEST_F(OrvuTileStateResolverTest, PrecedenceIsSelectedPendingReplyFreeAccepted) {
    struct Case {
        const char* name;
        QList<CalendarEventAttendeeSnapshot> attendees;
        bool selected, free;
        TileState expected;
    };
    // Two passes over the own entries explain the alias rows. A "needsAction" on any own address
    // wins, even behind an earlier acceptance. Failing that, the first own reply in list order
    // decides, so swapping the declined and tentative entries swaps the result. Free is considered
    // after a declined reply, and accepted is what remains, also for unknown reply values and
    // guests who are someone else.
    const Case cases[] = {
        {"selected beats an invitation",
         {guest("me@work.com", "needsAction")},
         true,
         false,
         TileState::selected},
        {"alias pending after primary accepted",
         {guest("me@work.com", "accepted"), guest("me@old-work.com", "needsAction")},
         false,
         false,
         TileState::pending},
        {"primary pending after alias accepted",
         {guest("me@old-work.com", "accepted"), guest("me@work.com", "needsAction")},
         false,
         false,
         TileState::pending},
        {"first own reply decides: declined",
         {guest("me@work.com", "declined"), guest("me@old-work.com", "tentative")},
         false,
         false,
         TileState::declined},
        {"first own reply decides: tentative",
         {guest("me@old-work.com", "tentative"), guest("me@work.com", "declined")},
         false,
         false,
         TileState::tentative},
        {"declined beats free", {guest("me@work.com", "declined")}, false, true, TileState::declined},
        {"accepted and free", {guest("me@work.com", "accepted")}, false, true, TileState::free},
        {"letter case of the address is ignored",
         {guest("Me@Work.COM", "declined")},
         false,
         false,
         TileState::declined},
        {"a trailing blank is another address",
         {guest("me@work.com ", "declined")},
         false,
         false,
         TileState::accepted},
        {"own entry without a reply", {guest("me@work.com")}, false, false, TileState::accepted},
        {"reply values compare exactly",
         {guest("me@work.com", "NeedsAction")},
         false,
         false,
         TileState::accepted},
        {"only other guests", {guest("boss@work.com", "needsAction")}, false, false, TileState::accepted},
        {"no guests, free", {}, false, true, TileState::free},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(OrvuTileStateResolver::resolve(c.attendees, c.selected, m_accounts, c.free), c.expected)
            << c.name;
        // The prepared set answers exactly as the per-call read.
        EXPECT_EQ(OrvuTileStateResolver::resolve(c.attendees, c.selected,
                                                 OrvuTileStateResolver::ownAddresses(m_accounts), c.free),
                  c.expected)
            << c.name;
    }
}

TEST(OrvuTileStateResolver, OwnAddressesCompareFullyLowerCasedAndUntrimmed) {
    // The set is in lower case already, as a lookup expects. The cases vary the address being
    // looked up.
    const QSet<QString> own{QString::fromUtf8("\u00e9va@work.com"), "me@work.com", "long.name@example.org",
                            QString::fromUtf8("long.name@exampl\u00e9.org")};
    struct Case {
        QString email;
        bool own;
    };
    // Lower-casing covers more than ASCII, so the capital accented letter matches its small form.
    // Accents and blanks stay significant: "eva" is not the accented name, and a blank on either
    // side makes another address.
    const Case cases[] = {
        {"me@work.com", true},   {"ME@Work.Com", true},   {QString::fromUtf8("\u00c9VA@Work.com"), true},
        {"eva@work.com", false}, {" me@work.com", false}, {"me@work.com ", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OrvuTileStateResolver::isOwnAddress(c.email, own), c.own) << c.email.toStdString();
    EXPECT_FALSE(OrvuTileStateResolver::isOwnAddress("me@work.com", {}));
}

TEST_F(OrvuTileStateResolverTest, NoSignedInAccountsGiveTheFallbackEvenForInvitations) {
    const QList<CalendarEventAttendeeSnapshot> invitations{guest("me@work.com", "needsAction")};
    // Without accounts there are no own addresses, so "needsAction" belongs to somebody else and
    // the result falls through to free or accepted. The spelled-out QStringList selects the
    // overload that takes accounts, not the one that takes a prepared set.
    EXPECT_EQ(OrvuTileStateResolver::resolve(invitations, false, QStringList{}, false), TileState::accepted);
    EXPECT_EQ(OrvuTileStateResolver::resolve(invitations, false, QStringList{}, true), TileState::free);
    EXPECT_FALSE(OrvuTileStateResolver::isUnanswered(invitations, {}));
}

TEST_F(OrvuTileStateResolverTest, AliasesAreReadFromTheStandardPreferencesOnEachCall) {
    const QList<CalendarEventAttendeeSnapshot> attendees{guest("me@new-alias.com", "declined")};
    EXPECT_EQ(OrvuTileStateResolver::resolve(attendees, false, m_accounts, false), TileState::accepted);
    // This writes to the very store the fixture installed as the standard one, which is how the
    // resolver sees it. The same call then changes from accepted to declined, so aliases must not
    // be cached between calls.
    AccountAliasStore::setAliases({"me@new-alias.com"}, "me@work.com", *m_defaults);
    EXPECT_EQ(OrvuTileStateResolver::resolve(attendees, false, m_accounts, false), TileState::declined);
}

TEST_F(OrvuTileStateResolverTest, BackdropAndUnansweredRules) {
    const auto own = OrvuTileStateResolver::ownAddresses(m_accounts);
    // Either flag alone makes a backdrop, even with no guests, and so does an own declined reply
    // with both flags off. An own tentative reply does not.
    EXPECT_TRUE(OrvuTileStateResolver::isBackdrop({}, true, false, own));
    EXPECT_TRUE(OrvuTileStateResolver::isBackdrop({guest("me@work.com", "declined")}, false, false, own));
    EXPECT_TRUE(OrvuTileStateResolver::isBackdrop({}, false, true, own));
    EXPECT_FALSE(OrvuTileStateResolver::isBackdrop({guest("me@work.com", "tentative")}, false, false, own));
    // Transparency plays no part in whether an invitation is unanswered.
    EXPECT_TRUE(OrvuTileStateResolver::isUnanswered({guest("me@old-work.com", "needsAction")}, own));
}

TEST_F(OrvuTileStateResolverTest, StoredEventsResolveFromTheirGuestsAndTransparency) {
    Event transparent(tile_test::eventInit());
    transparent.setTransparency(QString("transparent"));
    EXPECT_TRUE(OrvuTileStateResolver::isBackdrop(transparent, m_accounts));
    // The last argument says whether transparency may count. With false the same event resolves to
    // accepted, although isBackdrop above treats it as a backdrop without being asked.
    EXPECT_EQ(OrvuTileStateResolver::resolve(transparent, false, m_accounts, true), TileState::free);
    EXPECT_EQ(OrvuTileStateResolver::resolve(transparent, false, m_accounts, false), TileState::accepted);

    // The stored value is compared exactly: "Transparent" with a capital letter is not free.
    Event otherCase(tile_test::eventInit("cal__e2"));
    otherCase.setTransparency(QString("Transparent"));
    EXPECT_EQ(OrvuTileStateResolver::resolve(otherCase, false, m_accounts, true), TileState::accepted);

    Event invited(tile_test::eventInit("cal__e3"));
    // setAttendees reports whether it succeeded. Stopping here on failure keeps the checks below
    // from running on an event without its guest.
    ASSERT_TRUE(invited.setAttendees(
        {Event::Attendee("ME@work.com", std::nullopt, std::nullopt, QString("needsAction"), std::nullopt,
                         std::nullopt, std::nullopt, std::nullopt)}));
    // The guest's address differs from the account in letter case and is still recognised as own.
    // A pending invitation keeps its normal tile and is not a backdrop.
    EXPECT_EQ(OrvuTileStateResolver::resolve(invited, false, m_accounts, true), TileState::pending);
    EXPECT_FALSE(OrvuTileStateResolver::isBackdrop(invited, m_accounts));

    Event outOfOffice(tile_test::eventInit("cal__e4"));
    outOfOffice.setEventType(QString("outOfOffice"));
    // The event type is enough by itself; this event has neither guests nor a transparency set by
    // the test.
    EXPECT_TRUE(OrvuTileStateResolver::isBackdrop(outOfOffice, m_accounts));
}

}  // namespace
}  // namespace orvu
