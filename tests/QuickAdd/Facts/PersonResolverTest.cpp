/*
 * Runs the function that contactsPersonResolver builds over a fixed contact list and checks that a
 * typed name gives a person only when exactly one contact matches it. The fake overrides lookUp
 * with a case-insensitive prefix match, so the list in the test alone decides how many contacts a
 * name finds.
 */
#include <gtest/gtest.h>

#include "Support/Coro.h"
#include "orvu_Calendar/Contacts/ContactsService.h"
#include "orvu_Calendar/QuickAdd/Facts/QuickAddFactsServices.h"

namespace orvu {
namespace {

// Contacts that know a fixed list of people by the start of their name.
class FixedContacts : public ContactsService {
public:
    QList<ContactSuggestion> people;

protected:
    QCoro::Task<QList<ContactSuggestion>> lookUp(QString query, std::optional<QString>) override {
        QList<ContactSuggestion> found;
        for (const ContactSuggestion& person : std::as_const(people))
            if (person.name.startsWith(query, Qt::CaseInsensitive)) found.append(person);
        co_return found;
    }
};

TEST(QuickAddPersonResolver, OnlyANameOfExactlyOneContactGivesAPerson) {
    auto contacts = std::make_shared<FixedContacts>();
    contacts->people = {{"1", "Kim Lee", "kim@example.com", std::nullopt, ContactsService::ContactSource::google},
                        {"2", "Ada Park", "ada@example.com", std::nullopt, ContactsService::ContactSource::google},
                        {"3", "Ada Stone", "stone@example.com", std::nullopt, ContactsService::ContactSource::local}};
    const auto resolve = contactsPersonResolver(contacts);
    ASSERT_TRUE(resolve);
    EXPECT_EQ(test::run(resolve("Kim", {})), (QuickAddPerson{"Kim Lee", "kim@example.com"}));
    // Ada Park and Ada Stone both start with "Ada". Their different sources do not break the tie:
    // the result is no person, not the first one found.
    EXPECT_EQ(test::run(resolve("Ada", {})), std::nullopt) << "matched by two contacts";
    EXPECT_EQ(test::run(resolve("Bo", {})), std::nullopt) << "matched by none";
}

}  // namespace
}  // namespace orvu
