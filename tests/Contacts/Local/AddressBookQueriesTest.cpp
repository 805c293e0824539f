#include <gtest/gtest.h>

#include "Contacts/Local/FixedLocalContacts.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "Support/Coro.h"
#include "orvu_Calendar/Contacts/Local/AddressBookQueries.h"
#include "orvu_Calendar/Contacts/Local/NoLocalContacts.h"

namespace orvu {
namespace {

using test::card;
using test::FixedLocalContacts;
using Suggestion = AddressBookQueries::Suggestion;

// name <email> of each suggestion, in order; every one local.
QStringList shown(const QList<Suggestion>& list) {
    QStringList out;
    for (const Suggestion& s : list) {
        EXPECT_EQ(s.source, ContactsService::ContactSource::local);
        EXPECT_FALSE(s.organization.has_value());
        out << s.name + " <" + s.email + ">";
    }
    return out;
}

TEST(LocalContactsSwitch, AbsentIsOnAndAnExplicitValueCounts) {
    auto defaults = UserDefaults::inMemory();
    EXPECT_TRUE(AddressBookQueries::localContactsEnabled(*defaults));
    defaults->set(AddressBookQueries::kEnabledKey, false);
    EXPECT_FALSE(AddressBookQueries::localContactsEnabled(*defaults));
    defaults->set(AddressBookQueries::kEnabledKey, true);
    EXPECT_TRUE(AddressBookQueries::localContactsEnabled(*defaults));
}

TEST(AddressBookQueries, SwitchedOffReturnsNothingAndOpensNothing) {
    FixedLocalContacts book({card("a", "Ann", "Lee", {"ann@example.com"})});
    EXPECT_TRUE(AddressBookQueries::searchLocalContacts(book, "Ann", false).isEmpty());
    EXPECT_EQ(book.reads, 0);
}

TEST(AddressBookQueries, DefaultProviderIsRestrictedAndAnswersNothing) {
    NoLocalContacts none;
    EXPECT_EQ(none.status(), LocalContactsStatus::restricted);
    EXPECT_EQ(test::run(none.requestAccess()), LocalContactsStatus::restricted);
    EXPECT_EQ(none.status(), LocalContactsStatus::restricted);
    EXPECT_EQ(none.snapshot(), nullptr);
    EXPECT_TRUE(none.searchName("Ann").isEmpty());
    EXPECT_FALSE(none.allContacts().has_value());
    EXPECT_FALSE(none.ownCard().has_value());
    EXPECT_TRUE(none.groups().isEmpty());
    EXPECT_FALSE(none.photoData("a").has_value());
    EXPECT_TRUE(AddressBookQueries::searchLocalContacts(none, "Ann", true).isEmpty());
    EXPECT_TRUE(AddressBookQueries::searchLocalContacts(none, "@example.com", true).isEmpty());
    EXPECT_TRUE(AddressBookQueries::searchRelationContacts(none, "spouse").isEmpty());
    EXPECT_TRUE(AddressBookQueries::searchGroupContacts(none, "Family").isEmpty());
}

// A small address book: two Jane Doe-like cards, a nameless card, the
// user's own card (by an account address) with its relations, and groups.
class LocalQueriesBook : public ::testing::Test {
protected:
    LocalQueriesBook() {
        LocalContact me = card("me", "Sam", "Ray", {"sam@example.com"});
        me.relations = {{"mother", "Jane Doe", ""},
                        {"spouse", "", "kim"},
                        {"brother", "Nobody Known", ""},
                        {"", "Jane Doe", ""},
                        {"sibling", "Lou", ""}};
        LocalContact nameless;
        nameless.uid = "anon";
        nameless.emails = {"anon@example.org"};
        LocalContact kim = card("kim", "Kim", "Ray", {"kim@example.com"});
        kim.categories = {"family"};
        LocalContact ann = card("ann", "Ann", "Lee", {"ann@example.com", "ANN@home.example"});
        ann.categories = {"family"};
        m_book = std::make_unique<FixedLocalContacts>(
            QList<LocalContact>{me, card("jd1", "Jane", "Doe", {"jane@example.com", "jd@work.example"}),
                                card("jd2", "Jane", "Doener", {"doener@example.com"}), nameless, kim, ann,
                                card("jo", "Jo", "Smith", {"joann@example.com", "Jo@EXAMPLE.ORG"}),
                                card("lou", "Lou", "Ray", {"lou@example.com"})},
            QList<LocalContactGroup>{
                {"g1", "Family", {"ann", "anon", "gone"}, {"solo@example.com", "ann@example.com"}},
                {"category:family", "family", {"kim", "ann"}, {}},
                {"g2", "Work", {"jo"}, {}}});
        m_book->setAccountAddresses({" SAM@example.com "});
    }
    FixedLocalContacts& book() { return *m_book; }

private:
    std::unique_ptr<FixedLocalContacts> m_book;
};

TEST_F(LocalQueriesBook, NameAndAddressSearch) {
    struct Case {
        const char* query;
        QStringList expected;
    };
    const Case cases[] = {
        // A name: every address of each matching card, same name.
        {"Jane",
         {"Jane Doe <jane@example.com>", "Jane Doe <jd@work.example>", "Jane Doener <doener@example.com>"}},
        {"doe jane",
         {"Jane Doe <jane@example.com>", "Jane Doe <jd@work.example>", "Jane Doener <doener@example.com>"}},
        {"Jane Doen", {"Jane Doener <doener@example.com>"}},
        // "@": both passes; what the first found is not repeated.
        {"ann@", {"Ann Lee <ann@example.com>", "Ann Lee <ANN@home.example>", "Jo Smith <joann@example.com>"}},
        // No name matches: any address holding the text, in any case.
        {"example.org", {" <anon@example.org>", "Jo Smith <Jo@EXAMPLE.ORG>"}},
        {"EXAMPLE.ORG", {" <anon@example.org>", "Jo Smith <Jo@EXAMPLE.ORG>"}},
        {"zzz", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shown(AddressBookQueries::searchLocalContacts(book(), c.query, true)), c.expected)
            << c.query;
}

TEST_F(LocalQueriesBook, SuggestionsGetFreshIdsAndAddressesAsStored) {
    const auto found = AddressBookQueries::searchLocalContacts(book(), "Ann", true);
    ASSERT_EQ(found.size(), 2);
    EXPECT_NE(found[0].id, found[1].id);
    EXPECT_FALSE(found[0].id.isEmpty());
    EXPECT_EQ(found[1].email, "ANN@home.example");
}

TEST_F(LocalQueriesBook, RelationsOfTheOwnCard) {
    struct Case {
        const char* relation;
        QStringList expected;
    };
    const Case cases[] = {
        // "mother" names Jane Doe, whose name matches two cards: every address of both.
        {"parent",
         {"Jane Doe <jane@example.com>", "Jane Doe <jd@work.example>", "Jane Doener <doener@example.com>"}},
        // By UID: that card alone.
        {"spouse", {"Kim Ray <kim@example.com>"}},
        // "brother" names nobody known; "sibling" as vCard's own type.
        {"sibling", {"Lou Ray <lou@example.com>"}},
        {"child", {}},
        // Only the four lower-case keys are known.
        {"Parent", {}},
        {"wife", {}},
        {"mother", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shown(AddressBookQueries::searchRelationContacts(book(), c.relation)), c.expected)
            << c.relation;
}

TEST_F(LocalQueriesBook, WithoutAnOwnCardRelationsGiveNothing) {
    book().setAccountAddresses({"someone@else.example"});
    EXPECT_TRUE(AddressBookQueries::searchRelationContacts(book(), "parent").isEmpty());
}

TEST_F(LocalQueriesBook, OwnCardIsThePickElseTheOneCardOfAnAccount) {
    auto settings = UserDefaults::inMemory();
    book().setSettings(settings);
    ASSERT_TRUE(book().ownCard().has_value());
    EXPECT_EQ(book().ownCard()->uid, "me");
    settings->set(LocalContactsProvider::kOwnCardKey, "lou");
    EXPECT_EQ(book().ownCard()->uid, "lou");
    // A pick naming no card falls back to the accounts.
    settings->set(LocalContactsProvider::kOwnCardKey, "gone");
    EXPECT_EQ(book().ownCard()->uid, "me");
    // Two cards carrying account addresses: neither is surely the user's.
    book().setAccountAddresses({"sam@example.com", "kim@example.com"});
    EXPECT_FALSE(book().ownCard().has_value());
}

TEST_F(LocalQueriesBook, GroupsOfANameIgnoringCase) {
    // Both "Family" groups; Ann (in both, and under two cases) once; the
    // nameless member and the bare address under the address; a member
    // UID naming no card is skipped.
    EXPECT_EQ(shown(AddressBookQueries::searchGroupContacts(book(), "FAMILY")),
              (QStringList{"Ann Lee <ann@example.com>", "Ann Lee <ANN@home.example>",
                           "anon@example.org <anon@example.org>", "solo@example.com <solo@example.com>",
                           "Kim Ray <kim@example.com>"}));
    EXPECT_EQ(shown(AddressBookQueries::searchGroupContacts(book(), "work")),
              (QStringList{"Jo Smith <joann@example.com>", "Jo Smith <Jo@EXAMPLE.ORG>"}));
    EXPECT_TRUE(AddressBookQueries::searchGroupContacts(book(), "Friends").isEmpty());
    EXPECT_TRUE(AddressBookQueries::searchGroupContacts(book(), "").isEmpty());
}

TEST(AddressBookQueries, RelationLabels) {
    EXPECT_EQ(AddressBookQueries::relationLabels("spouse"), (QStringList{"spouse", "partner"}));
    EXPECT_EQ(AddressBookQueries::relationLabels("parent"), (QStringList{"mother", "father", "parent"}));
    EXPECT_EQ(AddressBookQueries::relationLabels("child"), (QStringList{"child", "son", "daughter"}));
    EXPECT_EQ(AddressBookQueries::relationLabels("sibling"), (QStringList{"brother", "sister", "sibling"}));
    EXPECT_TRUE(AddressBookQueries::relationLabels("Spouse").isEmpty());
    EXPECT_TRUE(AddressBookQueries::relationLabels("friend").isEmpty());
}

}  // namespace
}  // namespace orvu
