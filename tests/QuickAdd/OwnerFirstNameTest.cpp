/*
 * Checks where the owner's first name comes from and how it is capitalised. resolveOwnerFirstName
 * tries the given name on the user's own contact card, then the address of a chosen calendar, and
 * ends at "Me". The card is read only when a queue is there to read it on. The tests give the card
 * and the calendar different names, so the result shows which source was used.
 */
#include <gtest/gtest.h>

#include "Contacts/Local/FixedLocalContacts.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuFoundation/Async/SerialQueue.h"
#include "Support/Coro.h"
#include "orvu_Calendar/Contacts/Local/NoLocalContacts.h"
#include "orvu_Calendar/QuickAdd/OwnerFirstName.h"

namespace orvu {
namespace {

// Only the id, the primary flag and the account address vary between the tests; the id also fills
// the two arguments after it.
std::shared_ptr<Calendar> calendar(const QString& id, bool primary, const QString& accountEmail) {
    return std::make_shared<Calendar>(id, id, id, QStringLiteral("#039BE5"), true, primary,
                                      QStringLiteral("owner"), 0, accountEmail);
}

TEST(OwnerFirstName, ComesFromTheOwnCardWhenReadableElseTheAccountAddressElseMe) {
    const auto reader = std::make_shared<SerialQueue>(QStringLiteral("owner-name"));
    const QString me = QStringLiteral("ola@x.example");
    // The card holds the same address that is set as the account's, which is what makes it the
    // user's own. The calendars below use other addresses, so "Ola" can come from the card alone.
    const auto withCard = [&](const QString& given) {
        auto contacts = std::make_shared<test::FixedLocalContacts>(
            QList<LocalContact>{test::card(QStringLiteral("u1"), given, QStringLiteral("Nowak"), {me})});
        contacts->setAccountAddresses({me});
        return contacts;
    };
    struct Case {
        const char* rule;
        std::shared_ptr<LocalContactsProvider> contacts;
        std::vector<std::shared_ptr<Calendar>> calendars;
        std::optional<QString> preferred;
        QString expected;
    };
    const std::vector<Case> cases = {
        {"the own card's given name, trimmed", withCard(QStringLiteral("  Ola \n")),
         {calendar("a", true, "ANNA@x.example")}, "a", "Ola"},
        {"a blank given name falls to the address", withCard(QStringLiteral(" \t ")),
         {calendar("a", true, "ANNA@x.example")}, "a", "Anna"},
        {"no access: the address, capitalised", std::make_shared<NoLocalContacts>(),
         {calendar("a", true, "ANNA@x.example")}, "a", "Anna"},
        {"an address starting with an at sign", nullptr, {calendar("a", true, "@x.example")}, "a", "X.example"},
        {"no calendars", withCard(QString()), {}, "a", "Me"},
        {"an empty account address", nullptr, {calendar("a", true, "")}, "a", "Me"},
        {"only at signs", nullptr, {calendar("a", true, "@@")}, "a", "Me"},
        {"the preferred calendar", nullptr,
         {calendar("a", false, "ada@x.example"), calendar("b", true, "bo@x.example")}, "a", "Ada"},
        {"an unknown id falls to the primary", nullptr,
         {calendar("a", false, "ada@x.example"), calendar("b", true, "bo@x.example")}, "zz", "Bo"},
        {"no id and no primary: the first", nullptr,
         {calendar("a", false, "ada@x.example"), calendar("b", false, "bo@x.example")}, std::nullopt, "Ada"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(test::run(resolveOwnerFirstName(c.calendars, c.preferred, c.contacts, reader)), c.expected)
            << c.rule;
}

TEST(OwnerFirstName, ReadsTheOwnCardOnlyWithAReaderToReadItOn) {
    auto contacts = std::make_shared<test::FixedLocalContacts>(QList<LocalContact>{
        test::card(QStringLiteral("u1"), QStringLiteral("Ola"), QString(), {QStringLiteral("ola@x.example")})});
    contacts->setAccountAddresses({QStringLiteral("ola@x.example")});
    const std::vector<std::shared_ptr<Calendar>> calendars{calendar("a", true, "kim@x.example")};
    EXPECT_EQ(test::run(resolveOwnerFirstName(calendars, std::nullopt, contacts, nullptr)), QStringLiteral("Kim"));
    // Checked before the second call, because the counter belongs to the shared contacts object
    // and goes up once a reader is given.
    EXPECT_EQ(contacts->reads, 0);
    const auto reader = std::make_shared<SerialQueue>(QStringLiteral("owner-name"));
    EXPECT_EQ(test::run(resolveOwnerFirstName(calendars, std::nullopt, contacts, reader)), QStringLiteral("Ola"));
    EXPECT_GT(contacts->reads, 0);
}

TEST(OwnerFirstName, CapitalisesEachWordInEveryLocale) {
    struct Case {
        QString text, expected;
    };
    // The first letter of a word goes to upper case and the rest to lower case. A space starts a
    // new word, but a dot or an apostrophe does not, so "o'BRIEN" becomes "O'brien". Letters
    // outside ASCII follow the same rule, and empty text stays empty.
    const Case cases[] = {
        {"ANNA", "Anna"},     {"x.example", "X.example"}, {"anna maria", "Anna Maria"},
        {"İLKNUR", "İlknur"}, {"émile", "Émile"},         {"o'BRIEN", "O'brien"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(capitalizedWords(c.text), c.expected) << c.text.toStdString();
}

}  // namespace
}  // namespace orvu
