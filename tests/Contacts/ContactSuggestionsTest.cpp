/*
 * Checks what ContactsService suggests for a typed text and in which order: local cards first,
 * then each account's saved and other contacts, with an address given once. Tests fill the fake
 * address book and the fake People server, then query through suggest() or a service of their own.
 * Tests about remembered answers or changing state keep one service across calls, while the rest
 * can start afresh each time. Relation and group lookups, the primary account and the permission
 * request are covered at the end.
 */
#include <QtTest/QSignalSpy>
#include <algorithm>
#include <utility>

#include "Contacts/ContactsServiceFixture.h"

namespace orvu::test {
namespace {

using Suggestion = ContactsService::ContactSuggestion;
using Source = ContactsService::ContactSource;

// Keeps the order, so comparing the result with a list checks the ranking as well as the content.
QStringList emailsOf(const QList<Suggestion>& found) {
    QStringList emails;
    for (const Suggestion& suggestion : found) emails.append(suggestion.email);
    return emails;
}

QList<LocalContact> numberedCards(const QString& given, int count) {
    QList<LocalContact> cards;
    for (int i = 0; i < count; ++i)
        cards.append(bookCard(QStringLiteral("u%1").arg(i), given, QStringLiteral("N%1").arg(i),
                              {QStringLiteral("%1%2@home.example").arg(given.toLower()).arg(i)}));
    return cards;
}

class Suggestions : public ContactsServiceTest {
protected:
    // Makes a new service on each call, so fixture changes made before it count. A test of the
    // service's memory must hold on to one service instead.
    QList<Suggestion> suggest(const QString& query, std::optional<QString> preferred = std::nullopt) {
        return run(makeService()->suggestions(query, std::move(preferred)));
    }
};

TEST_F(Suggestions, OneCharacterAsksNothingAtAll) {
    accounts = {newAccount()};
    addressBook->setCards(numberedCards(QStringLiteral("Ann"), 2));
    auto service = makeService();
    // The third text is an e followed by a combining accent: two code units but one character to
    // the reader, so counting code units would let it through. A preferred account is passed as
    // well, and still nothing is read.
    for (const QString& query :
         {QStringLiteral("a"), QStringLiteral("é"), QStringLiteral("e\u0301"), QString()})
        EXPECT_TRUE(run(service->suggestions(query, QStringLiteral("x@y.z"))).isEmpty())
            << query.toStdString();
    EXPECT_EQ(accountReads, 0);
    EXPECT_EQ(addressBook->reads, 0);
    EXPECT_TRUE(google.server().requests().empty());
}

TEST_F(Suggestions, DemoModeMatchesDemoPeopleByNameOrAddressWithoutCap) {
    accounts = {newAccount()};
    QList<ContactsService::DemoPerson> demo;
    for (int i = 0; i < 12; ++i)
        demo.append({QStringLiteral("Person %1").arg(i), QStringLiteral("p%1@team.example").arg(i)});
    demo.append({QStringLiteral("Greta Solberg"), QStringLiteral("greta@other.example")});
    demoPeople = demo;
    // These cards and the account would match as well. They are here to show that demo mode leaves
    // both the address book and Google alone.
    addressBook->setCards(numberedCards(QStringLiteral("Team"), 3));

    const QList<Suggestion> byAddress = suggest(QStringLiteral("TEAM.ex"));
    ASSERT_EQ(byAddress.size(), 12) << "no cap in demo mode";
    EXPECT_EQ(byAddress.front().name, QStringLiteral("Person 0"));
    EXPECT_EQ(byAddress.front().source, Source::local);
    EXPECT_EQ(emailsOf(suggest(QStringLiteral("solb"))), QStringList{QStringLiteral("greta@other.example")});
    EXPECT_EQ(addressBook->reads, 0);
    EXPECT_TRUE(google.server().requests().empty());
}

TEST_F(Suggestions, LocalPeopleNeedTheSwitchAndAccessGooglePeopleDoNot) {
    accounts = {newAccount()};
    addressBook->setCards({bookCard("u1", "Ann", "Local", {"ann.local@home.example"})});
    people.addContact(FakeGooglePeople::person("people/c1", "Ann Google", "ann.google@x.com"));

    struct Case {
        const char* label;
        std::optional<bool> enabled;
        LocalContactsStatus status;
        QStringList expected;
    };
    // A missing switch counts as on, so the first row sees local people. The other rows each take
    // away one condition, the switch or the access, and the Google contact remains in all of them.
    const Case cases[] = {
        {"switch absent, authorised",
         std::nullopt,
         LocalContactsStatus::authorized,
         {"ann.local@home.example", "ann.google@x.com"}},
        {"switch off", false, LocalContactsStatus::authorized, {"ann.google@x.com"}},
        {"denied", true, LocalContactsStatus::denied, {"ann.google@x.com"}},
        {"not determined", true, LocalContactsStatus::notDetermined, {"ann.google@x.com"}},
    };
    for (const Case& c : cases) {
        // Removing the key and storing false are different cases, so the absent value must really
        // be removed. Otherwise the setting of an earlier row would carry over.
        if (c.enabled)
            defaults->set(QStringLiteral("localContactsEnabled"), *c.enabled);
        else
            defaults->remove(QStringLiteral("localContactsEnabled"));
        addressBook->current = c.status;
        addressBook->reads = 0;
        const QList<Suggestion> found = suggest(QStringLiteral("ann"));
        EXPECT_EQ(emailsOf(found), c.expected) << c.label;
        // One expected address means Google alone. The book must then not be opened at all;
        // reading it and dropping the result would give the same list but fail here.
        if (c.expected.size() == 1) {
            EXPECT_EQ(addressBook->reads, 0) << c.label << ": the book is not opened";
        }
    }
}

TEST_F(Suggestions, WithoutAccountSourceOnlyTheFirstTenLocalPeople) {
    hasAccountSource = false;
    // Twelve cards match and ten are returned, from robin0 to robin9, so the cap keeps the order
    // of the book. The Google contact matches too but is never asked for.
    addressBook->setCards(numberedCards(QStringLiteral("Robin"), 12));
    people.addContact(FakeGooglePeople::person("people/c1", "Robin Google", "robin@x.com"));
    const QList<Suggestion> found = suggest(QStringLiteral("rob"));
    ASSERT_EQ(found.size(), 10);
    EXPECT_EQ(found.front().email, QStringLiteral("robin0@home.example"));
    EXPECT_EQ(found.back().email, QStringLiteral("robin9@home.example"));
    for (const Suggestion& suggestion : found) EXPECT_EQ(suggestion.source, Source::local);
    EXPECT_TRUE(google.server().requests().empty());
}

TEST_F(Suggestions, AnAddressIsSuggestedOnceLocalThenSavedThenOtherThenLaterAccounts) {
    const QString first = newAccount(QStringLiteral("first"));
    const QString second = newAccount(QStringLiteral("second"));
    accounts = {first, second};
    addressBook->setCards({bookCard("u1", "Kim", "Home", {"kim@home.example"})});
    // The fake serves every account the same people: the second account's
    // answers repeat the first's and are all dropped.
    people.addContact(FakeGooglePeople::person("people/c1", "Kim Google", "KIM@home.example"));
    people.addContact(FakeGooglePeople::person("people/c2", "Kim Saved", "kim.saved@x.com"));
    people.addOtherContact(FakeGooglePeople::person("otherContacts/o1", "Kim Other", "Kim.Saved@x.com"));
    people.addOtherContact(FakeGooglePeople::person("otherContacts/o2", "Kim Other Only", "kim.other@x.com"));

    const QList<Suggestion> found = suggest(QStringLiteral("kim"));
    EXPECT_EQ(emailsOf(found), QStringList({"kim@home.example", "kim.saved@x.com", "kim.other@x.com"}));
    ASSERT_EQ(found.size(), 3);
    EXPECT_EQ(found[1].name, QStringLiteral("Kim Saved")) << "the saved contact wins over the other one";
    EXPECT_EQ(found[2].source, Source::google);
    EXPECT_EQ(searches(FakeGooglePeople::kSearchContactsPath), 2u) << "both accounts searched";
    EXPECT_NE(found[0].id, found[1].id);
}

TEST_F(Suggestions, PreferredAccountGoesFirstEvenSignedOutAndItsFailuresCountAsEmpty) {
    const QString signedIn = newAccount();
    accounts = {signedIn};
    people.addContact(FakeGooglePeople::person("people/c1", "Lee Saved", "lee@x.com"));
    // Not in the account list, so it is asked only because it is passed as preferred. Its failure
    // must not keep the signed-in account's contact out of the result.
    const QString signedOut = QStringLiteral("gone@x.com");  // the fake refuses its token

    const QList<Suggestion> found = suggest(QStringLiteral("lee"), signedOut);
    EXPECT_EQ(emailsOf(found), QStringList{QStringLiteral("lee@x.com")});
    // The result looks the same whether or not the preferred account was tried. Only a request
    // with a token other than the default one proves that it was.
    const auto sent = google.server().requests();
    EXPECT_TRUE(std::any_of(sent.begin(), sent.end(), [](const RecordedRequest& request) {
        return request.header("Authorization") != std::string("Bearer ") + FakeGoogle::kDefaultToken;
    })) << "the preferred account is asked too";
}

TEST_F(Suggestions, AFailedSavedContactsSearchStillYieldsOtherContacts) {
    accounts = {newAccount()};
    people.addContact(FakeGooglePeople::person("people/c1", "Mia Saved", "mia.saved@x.com"));
    people.addOtherContact(FakeGooglePeople::person("otherContacts/o1", "Mia Other", "mia.other@x.com"));
    google.server()
        .route("GET", FakeGooglePeople::kSearchContactsPath)
        .guard([](const RecordedRequest& request) -> std::optional<Reply> {
            // Lets requests without a query through to the fake's normal answer, so only real
            // searches fail.
            if (request.queryItem("query").empty()) return std::nullopt;
            return Reply::json(400, R"({"error":{"code":400,"message":"bad","status":"INVALID_ARGUMENT"}})");
        });
    EXPECT_EQ(emailsOf(suggest(QStringLiteral("mia"))), QStringList{QStringLiteral("mia.other@x.com")});
}

TEST_F(Suggestions, APeopleAnswerServesTheSameSearchForAMinuteAndAFailureIsAskedAgain) {
    accounts = {newAccount()};
    people.addContact(FakeGooglePeople::person("people/c1", "Mia Saved", "mia.saved@x.com"));
    people.addOtherContact(FakeGooglePeople::person("otherContacts/o1", "Mia Other", "mia.other@x.com"));
    // Shared, because the guard outlives this statement inside the server and has to change the
    // same flag on each call.
    auto failSavedOnce = std::make_shared<bool>(true);
    google.server()
        .route("GET", FakeGooglePeople::kSearchContactsPath)
        .guard([failSavedOnce](const RecordedRequest& request) -> std::optional<Reply> {
            // The empty-query test must come first: when it holds, the exchange is skipped and the
            // single failure is still there for the first real search.
            if (request.queryItem("query").empty() || !std::exchange(*failSavedOnce, false))
                return std::nullopt;
            return Reply::json(400, R"({"error":{"code":400,"message":"bad","status":"INVALID_ARGUMENT"}})");
        });
    const auto service = makeService();
    const auto suggestFrom = [&](const char* query) {
        return emailsOf(run(service->suggestions(QString::fromUtf8(query), std::nullopt)));
    };
    const QStringList both{QStringLiteral("mia.saved@x.com"), QStringLiteral("mia.other@x.com")};

    // The saved search fails and the other one is remembered. The second call repeats just the
    // saved search, and the third needs neither. That makes two saved searches and one other
    // search.
    EXPECT_EQ(suggestFrom("mia"), QStringList{QStringLiteral("mia.other@x.com")});
    EXPECT_EQ(suggestFrom("mia"), both) << "the failed search is asked again";
    EXPECT_EQ(suggestFrom("mia"), both);
    EXPECT_EQ(searches(FakeGooglePeople::kSearchContactsPath), 2u);
    EXPECT_EQ(searches(FakeGooglePeople::kSearchOtherContactsPath), 1u);

    // The remembered search is keyed by the text as typed, case included, even though the people
    // found are the same.
    EXPECT_EQ(suggestFrom("Mia"), both) << "another query text is another search";
    EXPECT_EQ(searches(FakeGooglePeople::kSearchOtherContactsPath), 2u);

    // Added while the old answer is still remembered, so its appearance further down proves that
    // Google was asked anew. Advancing by exactly the memory time is enough to end it.
    people.addOtherContact(FakeGooglePeople::person("otherContacts/o2", "Mia New", "mia.new@x.com"));
    clock->advance(ContactsService::kRecentSearchMemory);
    EXPECT_EQ(suggestFrom("mia"), both + QStringList{QStringLiteral("mia.new@x.com")}) << "a minute later";
    EXPECT_EQ(searches(FakeGooglePeople::kSearchOtherContactsPath), 3u);
}

TEST_F(Suggestions, RelationAndGroupEntryPointsNormaliseTheirTextAndNeedAccess) {
    LocalContact me = bookCard("me", "Me", "Self", {"me@home.example"});
    // The relation points to Sam by card id, and the group below lists the same id. The own card
    // is found through the account address, which therefore has to be on it.
    me.relations = {{QStringLiteral("spouse"), QString(), QStringLiteral("sam")}};
    LocalContactGroup family{QStringLiteral("g1"), QStringLiteral("Family"), {QStringLiteral("sam")}, {}};
    addressBook->setCards({me, bookCard("sam", "Sam", "Partner", {"sam@home.example"})}, {family});
    addressBook->setAccountAddresses({QStringLiteral("me@home.example")});
    auto service = makeService();

    EXPECT_EQ(emailsOf(run(service->relationContacts(QStringLiteral("Spouse")))),
              QStringList{QStringLiteral("sam@home.example")});
    EXPECT_TRUE(run(service->relationContacts(QString())).isEmpty());
    EXPECT_EQ(emailsOf(run(service->groupContacts(QStringLiteral("  family \n")))),
              QStringList{QStringLiteral("sam@home.example")});
    // Taken after the lookups that do open the book. Both the blank group name and the
    // switched-off lookups below must leave it unchanged.
    const int reads = addressBook->reads;
    EXPECT_TRUE(run(service->groupContacts(QStringLiteral("   "))).isEmpty());
    EXPECT_EQ(addressBook->reads, reads) << "a blank group name starts nothing";

    defaults->set(QStringLiteral("localContactsEnabled"), false);
    EXPECT_TRUE(run(service->relationContacts(QStringLiteral("spouse"))).isEmpty());
    EXPECT_TRUE(run(service->groupContacts(QStringLiteral("Family"))).isEmpty());
    EXPECT_EQ(addressBook->reads, reads);
}

TEST_F(Suggestions, PrimaryGoogleAccessIsTheFirstSignedInAccount) {
    // The account source exists but is still empty here. The last check covers the opposite case,
    // accounts present but no source, and both give no access.
    EXPECT_FALSE(makeService()->primaryGoogleAccess()) << "a source without accounts";
    accounts = {newAccount(QStringLiteral("a")), newAccount(QStringLiteral("b"))};
    const auto access = makeService()->primaryGoogleAccess();
    ASSERT_TRUE(access);
    EXPECT_EQ(access->account, accounts.front());
    EXPECT_EQ(access->tokens, tokens);
    hasAccountSource = false;
    EXPECT_FALSE(makeService()->primaryGoogleAccess());
}

TEST_F(Suggestions, AnAccessRequestPublishesTheAnswerAndLogsIt) {
    addressBook->current = LocalContactsStatus::notDetermined;
    addressBook->answer = LocalContactsStatus::denied;
    auto service = makeService();
    EXPECT_EQ(service->authorizationStatus(), ContactsService::AuthorizationStatus::notDetermined);
    // The spy must be attached before the request, or the first change would go uncounted.
    QSignalSpy changed(service.get(), &ContactsService::authorizationStatusChanged);
    ContactsLogCapture log;

    run(service->requestAccess());
    EXPECT_EQ(service->authorizationStatus(), ContactsService::AuthorizationStatus::denied);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(log.contains(QStringLiteral("Contacts permission · denied")))
        << log.lines().join('\n').toStdString();

    // The request runs again and gets the same denial. The signal reports a change of status, not
    // an answer, so the count stays at one.
    run(service->requestAccess());
    EXPECT_EQ(changed.count(), 1) << "the same answer again is no change";

    // A changed answer takes effect on the same service without building a new one. The status
    // called authorized appears in the log as "granted".
    addressBook->answer = LocalContactsStatus::authorized;
    run(service->requestAccess());
    EXPECT_TRUE(service->accessGranted());
    EXPECT_TRUE(log.contains(QStringLiteral("Contacts permission · granted")));
}

}  // namespace
}  // namespace orvu::test
