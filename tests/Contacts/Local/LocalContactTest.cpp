#include <gtest/gtest.h>

#include "Contacts/Local/FixedLocalContacts.h"
#include "Contacts/Local/VCardFixtures.h"
#include "orvu_Calendar/Contacts/Local/LocalContact.h"

namespace orvu {
namespace {

using test::card;

TEST(LocalContact, DisplayNameIsGivenAndFamilyElseTheFormattedName) {
    struct Case {
        const char* given;
        const char* family;
        const char* formatted;
        const char* expected;
    };
    const Case cases[] = {
        {"Ann", "Lee", "Dr. Ann Lee", "Ann Lee"},
        {"Ann", "", "Ann L.", "Ann"},
        {" ", "Lee", "", "Lee"},
        {"", "", " Acme Front Desk ", "Acme Front Desk"},
        {"", "", "", ""},
    };
    for (const Case& c : cases) {
        LocalContact contact = card("x", c.given, c.family, {});
        contact.formattedName = c.formatted;
        EXPECT_EQ(contact.displayName(), c.expected) << c.formatted;
    }
}

TEST(LocalContactsSnapshot, NameSearchTakesEachWordAsAPrefixOfADifferentNameWord) {
    LocalContact nick = card("nick", "Robert", "Smith", {"bob@example.com"});
    nick.nicknames = {"Bobby"};
    LocalContact formattedOnly;
    formattedOnly.uid = "fn";
    formattedOnly.formattedName = "Marie-Claire Zoë Dubois";
    const LocalContactsSnapshot snapshot(
        {card("mt", "Moreau", "Tanis", {}), card("tm", "Tanis", "Mo", {}), card("et", "Elmo", "Tan", {}),
         card("aa", "Ana", "Anand", {}), card("a1", "Ana", "Lee", {}), nick, formattedOnly},
        {}, {});
    struct Case {
        const char* query;
        QStringList expected;
    };
    const Case cases[] = {
        {"Mo Tan", {"mt", "tm"}},  // any order; "Elmo" does not start with "mo"
        {"tan", {"mt", "tm", "et"}},
        {"  MOREAU  ", {"mt"}},
        {"an", {"aa", "a1"}},  // once each, though "Ana Anand" has two words that fit
        {"an an", {"aa"}},     // a repeated word needs two name words
        {"ana anand anand", {}},
        {"bobby smi", {"nick"}},
        {"claire zoe", {"fn"}},  // hyphens split, accents and case ignored
        {"dubois, marie", {"fn"}},
        {"x", {}},
        {"", {}},
        {"   ", {}},
    };
    for (const Case& c : cases) {
        QStringList found;
        for (const LocalContact* contact : snapshot.matchingName(c.query)) found << contact->uid;
        EXPECT_EQ(found, c.expected) << c.query;
    }
}

TEST(LocalContactsSnapshot, LooksUpCardsPhotosAndAddresses) {
    const LocalContactsSnapshot snapshot(
        {card("a", "Ann", "Lee", {"Ann@Example.com"}), card("b", "Bo", "Kim", {"ann@example.com"})},
        {{"g", "Team", {"b", "missing", "a"}, {}}}, {{"a", test::fixturePhoto()}});
    EXPECT_EQ(snapshot.contact("b")->displayName(), "Bo Kim");
    EXPECT_EQ(snapshot.contact("missing"), nullptr);
    // The first card carrying the address, whatever its case, decides.
    EXPECT_EQ(snapshot.firstCardWithAddress("ANN@example.COM")->uid, "a");
    EXPECT_EQ(snapshot.photoData("a"), test::fixturePhoto());
    EXPECT_FALSE(snapshot.photoData("b").has_value());
    QStringList members;
    for (const LocalContact* member : snapshot.members(snapshot.groups().front())) members << member->uid;
    EXPECT_EQ(members, (QStringList{"b", "a"}));
}

}  // namespace
}  // namespace orvu
