#include <gtest/gtest.h>

#include <stdexcept>

#include "OrvuCore/Event/EventDraft.h"
#include "Support/Coro.h"
#include "orvu_Calendar/Contacts/AttendeeResolver.h"
#include "orvu_Calendar/Contacts/ContactsService.h"

namespace orvu {
namespace {

using Suggestion = ContactsService::ContactSuggestion;

// Answers from a fixed address book by name prefix; "boom" fails.
class FakeContacts : public ContactsService {
public:
    QStringList asked;

protected:
    QCoro::Task<QList<Suggestion>> lookUp(QString query, std::optional<QString> account) override {
        asked << query + "|" + account.value_or("-");
        if (query == u"boom") throw std::runtime_error("offline");
        QList<Suggestion> found;
        for (const Suggestion& s : m_book)
            if (s.name.startsWith(query, Qt::CaseInsensitive)) found << s;
        co_return found;
    }

private:
    const QList<Suggestion> m_book{
        {"1", "Kim Lee", "kim@example.com", std::nullopt, ContactSource::google},
        {"2", "Alex Berg", "alex@example.com", QString("Acme"), ContactSource::google},
        {"3", "Alex Cho", "cho@example.com", std::nullopt, ContactSource::google},
        {"4", "my mother", "mum@example.com", std::nullopt, ContactSource::google}};
};

TEST(ContactsService, ShortQueriesAndFailuresGiveNoSuggestions) {
    FakeContacts contacts;
    EXPECT_TRUE(test::run(contacts.suggestions("k", "ada@example.com")).isEmpty());
    EXPECT_TRUE(test::run(contacts.suggestions("", std::nullopt)).isEmpty());
    EXPECT_TRUE(contacts.asked.isEmpty()) << "fewer than two characters asks nobody";
    EXPECT_TRUE(test::run(contacts.suggestions("boom", std::nullopt)).isEmpty())
        << "a failure is no suggestion";
    EXPECT_EQ(test::run(contacts.suggestions("ki", "ada@example.com")).size(), 1);

    ContactsService none;
    EXPECT_TRUE(test::run(none.suggestions("kim", std::nullopt)).isEmpty());
    EXPECT_EQ(none.authorizationStatus(), ContactsService::AuthorizationStatus::notDetermined);
}

TEST(ResolvedAttendee, RelationsThenNamesResolveToOneManyOrNoContactsInOrder) {
    auto contacts = std::make_shared<FakeContacts>();
    const EventDraft draft("Lunch", "", "", false, std::nullopt, {}, {"Kim", "Alex", " ", "Zed"}, {"mother"},
                           std::nullopt, false);
    const QList<ResolvedAttendee> people = test::run(AttendeeResolver(contacts).resolve(draft));
    ASSERT_EQ(people.size(), 5);
    EXPECT_EQ(people[0].name, "my mother");
    EXPECT_EQ(people[0].status, ResolvedAttendee::Status(ResolvedAttendee::Unresolved{}))
        << "relations come from the local address book, which this service has not";
    EXPECT_EQ(people[1].name, "Kim");
    EXPECT_EQ(people[1].status,
              ResolvedAttendee::Status(ResolvedAttendee::Resolved{{"Kim Lee", "kim@example.com"}}));
    EXPECT_EQ(people[2].status, ResolvedAttendee::Status(ResolvedAttendee::Ambiguous{
                                    {{"Alex Berg", "alex@example.com"}, {"Alex Cho", "cho@example.com"}}}));
    EXPECT_EQ(people[3].name, " ");
    EXPECT_EQ(people[3].status, ResolvedAttendee::Status(ResolvedAttendee::Unresolved{}));
    EXPECT_EQ(people[4].name, "Zed");
    EXPECT_EQ(people[4].status, ResolvedAttendee::Status(ResolvedAttendee::Unresolved{}));
    for (const auto& person : people) EXPECT_EQ(person.busy, ResolvedAttendee::Busy::unknown);
    EXPECT_NE(people[1].id, people[2].id);
    // A one-word name is searched as typed, then lower-cased; no preferred account.
    EXPECT_EQ(contacts->asked, QStringList({"Kim|-", "Alex|-", "Zed|-", "zed|-"}));
}

}  // namespace
}  // namespace orvu
