/*
 * Feeds event drafts to AttendeeResolver and checks the attendees it returns, with fake Google
 * servers, a fake address book and a fake clock behind it. A draft's relations, names and typed
 * addresses become attendees, and then free/busy fills in each one's busy state. The fixtures own
 * the fakes, and the service environment reads them, so a test sets accounts, calendars and cards
 * before it resolves. Request counts on the fakes matter as much as the results, because several
 * rules are about what must not be asked.
 */
#include "Contacts/ContactsServiceFixture.h"
#include "OrvuGoogleAPI/FreeBusyService.h"
#include "OrvuGoogleAPI/GoogleApiTestTasks.h"
#include "OrvuGoogleAPI/GoogleRestTestHarness.h"
#include "orvu_Calendar/Contacts/AttendeeResolver.h"

namespace orvu::test {
namespace {

using Attendee = ResolvedAttendee;
using Candidate = ResolvedAttendee::Candidate;
using Busy = ResolvedAttendee::Busy;

// Only the people and the range vary between tests. The three lists share one type, so swapping
// emails, names and relations still compiles and quietly tests something else. Leaving out start
// and end gives a draft without a range, for which free/busy is not asked.
EventDraft draftOf(QStringList emails, QStringList names, QStringList relations, QString start = {},
                   QString end = {}) {
    return EventDraft(QStringLiteral("Lunch"), std::move(start), std::move(end), false, std::nullopt,
                      std::move(emails), std::move(names), std::move(relations), std::nullopt, false);
}

// The inner braces build the candidate and the outer ones the Resolved around it. Returning
// Status, not Resolved, lets EXPECT_EQ compare it directly with an attendee's status field, which
// can also hold Ambiguous or Unresolved.
Attendee::Status resolved(const QString& name, const QString& email) {
    return Attendee::Resolved{{name, email}};
}

TEST(AttendeeNameMatching, EveryTokenIsAPrefixOfSomeWord) {
    struct Case {
        const char* name;
        const char* typed;
        bool matches;
    };
    // "Mo Tan" splits into mo and tan, and each must start some word of the name, in any order and
    // case. Moreau Tanis passes, while Elmo Tan fails because mo stands only at the end of Elmo.
    const Case cases[] = {
        {"Moreau Tanis", "Mo Tan", true},
        {"Tanis Mo", "Mo Tan", true},
        {"Elmo Tan", "Mo Tan", false},
        {"Tanis Moreau", "mo tanis", true},
        {"Tanis", "ta tan", true},              // one word serves several tokens
        {"Émile Roux", "e", false},             // accents are not folded
        {"E\u0301mile Roux", "\u00c9m", true},  // canonically equal
        {"Mo\tTan", "tan", false},              // only spaces separate words
        {"Anyone", "", true},
    };
    // The table holds UTF-8 bytes, so both columns must go through fromUtf8. Read as Latin-1, É
    // would become two characters and the accent rows would no longer test accents.
    for (const Case& c : cases)
        EXPECT_EQ(AttendeeResolver::nameMatches(QString::fromUtf8(c.name),
                                                AttendeeResolver::queryTokens(QString::fromUtf8(c.typed))),
                  c.matches)
            << c.name << " / " << c.typed;
}

TEST(AttendeeNameMatching, CandidatesAreOnePerAddressNamedByNameOrAddress) {
    using Suggestion = ContactsService::ContactSuggestion;
    // The first two addresses differ only in case, so they count as one and the first entry's name
    // and spelling stay, whichever source each came from. The third has no name and takes its
    // address instead.
    const QList<Suggestion> found = {
        {"1", "Kim", "Kim@x.com", std::nullopt, ContactsService::ContactSource::local},
        {"2", "Kim Too", "kim@X.com", std::nullopt, ContactsService::ContactSource::google},
        {"3", "", "anon@x.com", std::nullopt, ContactsService::ContactSource::google}};
    EXPECT_EQ(AttendeeResolver::candidates(found),
              (QList<Candidate>{{"Kim", "Kim@x.com"}, {"anon@x.com", "anon@x.com"}}));
}

// Gives the tests one signed-in account and a local address book with an own card, two parents,
// two groups and two people called Alex. The cards are shaped so that duplicates and ambiguity
// arise without further setup.
class Resolver : public ContactsServiceTest {
protected:
    void SetUp() override {
        me = newAccount();
        accounts = {me};
        // The own card carries the account's address, which ties "my parent" to this card's
        // relations. The last field of a relation is the id of another card, so mum and dad must
        // match the cards set below.
        LocalContact own = bookCard("me", "Me", "Self", {me});
        own.relations = {{QStringLiteral("mother"), QString(), QStringLiteral("mum")},
                         {QStringLiteral("father"), QString(), QStringLiteral("dad")}};
        // The two groups have the same name in different case and share Zoe, so one lookup has to
        // merge both. Dad is a member too, and he also turns up as a candidate for "parent".
        LocalContactGroup club{QStringLiteral("g1"),
                               QStringLiteral("book club"),
                               {QStringLiteral("dad"), QStringLiteral("zoe")},
                               {}};
        LocalContactGroup clubAgain{
            QStringLiteral("g2"), QStringLiteral("Book Club"), {QStringLiteral("zoe")}, {}};
        // Zoe's card lists one address twice in different case plus a second one, so she should
        // give two attendees, not three. The two Alexes make the bare first name ambiguous.
        addressBook->setCards(
            {own, bookCard("mum", "Mara", "Parent", {"mara@home.example"}),
             bookCard("dad", "Dario", "Parent", {"dario@home.example"}),
             bookCard("zoe", "Zoe", "Reader", {"zoe@home.example", "ZOE@home.example", "z2@home.example"}),
             bookCard("a1", "Alex", "One", {"alex.one@home.example"}),
             bookCard("a2", "Alex", "Two", {"alex.two@home.example"})},
            {club, clubAgain});
        addressBook->setAccountAddresses({me});
    }

    ContactsService::Environment environment() {
        ContactsService::Environment env = ContactsServiceTest::environment();
        // The lambda reads the fixture's clock, transport and server when the service asks for a
        // client, so the service must not outlive the fixture. Each client gets the tokens of the
        // account it is made for.
        env.freeBusy = [this](const ContactsService::GoogleAccess& access) {
            GoogleRestRequester::Environment google;
            google.clock = clock;
            // The local variable hides the fixture's member of the same name, hence this->. The
            // fake listens on loopback over plain HTTP, which the requester has to be told to
            // accept on the next line.
            google.origin = this->google.origin();
            google.allowsLoopbackHttp = true;
            return std::make_shared<const FreeBusyService>(access.tokens, transport,
                                                           GoogleRequestTimeoutPolicy::foreground, google);
        };
        return env;
    }
    // Builds a new service for each call, so a test can change the accounts or the fakes between
    // two calls and see the effect in the second.
    QList<Attendee> resolve(const EventDraft& draft, CancellationToken token = {}) {
        return run(AttendeeResolver(std::make_shared<ContactsService>(environment())).resolve(draft, token));
    }

    // Address of the single account. SetUp uses it in three places that must agree: the account
    // list, the own card and the address book's account addresses.
    QString me;
};

TEST_F(Resolver, ANameFoundOnlyWordByWordResolvesThroughTheSharedAddress) {
    people.addContact(FakeGooglePeople::person("people/c1", "Lee Ann", "la@x.com"));
    people.addContact(FakeGooglePeople::person("people/c2", "Ann Other", "ao@x.com"));
    people.addContact(FakeGooglePeople::person("people/c3", "Lee Third", "lt@x.com"));
    const QList<Attendee> found = resolve(draftOf({}, {QStringLiteral("Ann Lee")}, {}));
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found[0].name, QStringLiteral("Ann Lee"));
    EXPECT_EQ(found[0].status, resolved(QStringLiteral("Lee Ann"), QStringLiteral("la@x.com")));

    // Without a shared address only the first word's matches count.
    const QList<Attendee> first = resolve(draftOf({}, {QStringLiteral("Ann Nobody")}, {}));
    ASSERT_EQ(first.size(), 1);
    // "Nobody" finds no one, so the two lists have nothing in common. The two matches for Ann are
    // left, and two candidates make the attendee ambiguous rather than picking the first.
    EXPECT_EQ(first[0].status,
              Attendee::Status(Attendee::Ambiguous{{{"Lee Ann", "la@x.com"}, {"Ann Other", "ao@x.com"}}}));
}

TEST_F(Resolver, RelationsAndGroupsComeFromTheLocalAddressBook) {
    const QList<Attendee> found =
        resolve(draftOf({}, {QStringLiteral("BOOK CLUB"), QStringLiteral("Nobody Here")},
                        {QStringLiteral("parent"), QStringLiteral("sibling")}));
    // Two relations give one entry each, the group gives three, and the unknown name gives one:
    // six in all. Relations come before names, and each is labelled "my" plus its word.
    ASSERT_EQ(found.size(), 6);
    EXPECT_EQ(found[0].name, QStringLiteral("my parent"));
    EXPECT_EQ(found[0].status,
              Attendee::Status(Attendee::Ambiguous{
                  {{"Mara Parent", "mara@home.example"}, {"Dario Parent", "dario@home.example"}}}));
    EXPECT_EQ(found[1].name, QStringLiteral("my sibling"));
    EXPECT_EQ(found[1].status, Attendee::Status(Attendee::Unresolved{}));
    // Both groups named "book club" in any case; Dario is the first candidate
    // of nobody, so he is added; each of Zoe's addresses once.
    EXPECT_EQ(found[2].status,
              resolved(QStringLiteral("Dario Parent"), QStringLiteral("dario@home.example")));
    EXPECT_EQ(found[3].status, resolved(QStringLiteral("Zoe Reader"), QStringLiteral("zoe@home.example")));
    EXPECT_EQ(found[4].status, resolved(QStringLiteral("Zoe Reader"), QStringLiteral("z2@home.example")));
    EXPECT_EQ(found[5].name, QStringLiteral("Nobody Here"));
    EXPECT_EQ(found[5].status, Attendee::Status(Attendee::Unresolved{}));
    // A name that matches a group is replaced by the group's members, who appear under their own
    // names. The group name itself must not stay behind as an extra attendee.
    for (const Attendee& person : found) EXPECT_NE(person.name, QStringLiteral("BOOK CLUB"));
}

TEST_F(Resolver, TypedAddressesAreAddedOnceAndNotOverAnEarlierLookupAddress) {
    const QList<Attendee> found =
        resolve(draftOf({QStringLiteral("kim@x.com"), QStringLiteral("KIM@X.com"),
                         QStringLiteral("ALEX.ONE@home.example"), QStringLiteral("alex.two@home.example")},
                        {QStringLiteral("  alex  ")}, {}));
    ASSERT_EQ(found.size(), 3);
    EXPECT_EQ(found[0].name, QStringLiteral("  alex  "));
    EXPECT_TRUE(std::holds_alternative<Attendee::Ambiguous>(found[0].status));
    EXPECT_EQ(found[1].status, resolved(QStringLiteral("kim@x.com"), QStringLiteral("kim@x.com")));
    EXPECT_EQ(found[2].status,
              resolved(QStringLiteral("alex.two@home.example"), QStringLiteral("alex.two@home.example")))
        << "a later candidate's address is added, the first one's is not";
}

TEST_F(Resolver, FreeBusyIsAskedOnceForEveryAttendeeWithAnAddressOnlyForARealRange) {
    // The block runs from 09:30 to 10:30 and the event from 09:00 to 10:00. They overlap for half
    // an hour, which is enough to count as busy.
    freeBusy.addBusy("busy@x.com", "2026-03-04T09:30:00Z", "2026-03-04T10:30:00Z");
    freeBusy.failCalendar("broken@x.com", "notFound");
    const QStringList emails{QStringLiteral("busy@x.com"), QStringLiteral("broken@x.com"),
                             QStringLiteral("free@x.com")};
    const QStringList names{QStringLiteral("Nobody Known")};

    // Three drafts without a usable range: no times at all, a start without an end, and an end
    // equal to the start. Each must leave everyone unknown, and the check after the loop proves
    // that no request went out.
    for (const auto& [start, end] : {std::pair<QString, QString>{},
                                     {"2026-03-04T09:00:00Z", ""},
                                     {"2026-03-04T09:00:00Z", "2026-03-04T09:00:00Z"}}) {
        for (const Attendee& person : resolve(draftOf(emails, names, {}, start, end)))
            EXPECT_EQ(person.busy, Busy::unknown);
    }
    EXPECT_TRUE(freeBusy.requestedCalendarLists().empty());

    const QList<Attendee> found =
        resolve(draftOf(emails, names, {}, "2026-03-04T09:00:00Z", "2026-03-04T10:00:00Z"));
    ASSERT_EQ(found.size(), 4);
    EXPECT_EQ(found[0].busy, Busy::unknown) << "unresolved: never asked";
    EXPECT_EQ(found[1].busy, Busy::busy);
    EXPECT_EQ(found[2].busy, Busy::error);
    EXPECT_EQ(found[3].busy, Busy::free);
    // The unresolved name has no address and so is missing from the list. The recorded addresses
    // are in alphabetical order, not in the order of the draft.
    EXPECT_EQ(freeBusy.requestedCalendarLists(),
              (std::vector<std::vector<std::string>>{{"broken@x.com", "busy@x.com", "free@x.com"}}))
        << "one request for all of them";

    // Without an account there is nobody to ask on behalf of. The state stays unknown, which
    // differs from error, the result when an account was asked and could not read the calendar.
    accounts.clear();
    for (const Attendee& person :
         resolve(draftOf(emails, {}, {}, "2026-03-04T09:00:00Z", "2026-03-04T10:00:00Z")))
        EXPECT_EQ(person.busy, Busy::unknown) << "no signed-in account";
}

TEST_F(Resolver, ManyGuestsAreAskedInRequestsOfTheFreeBusyLimit) {
    QStringList emails;
    // Padding to two digits gives g00 to g59, so text order and number order agree. That puts g55
    // in the second request however the addresses are sorted, and shows that later answers are
    // merged too.
    for (int i = 0; i < 60; ++i) emails.append(QStringLiteral("g%1@x.com").arg(i, 2, 10, QChar(u'0')));
    freeBusy.addBusy("g55@x.com", "2026-03-04T09:00:00Z", "2026-03-04T09:30:00Z");
    const QList<Attendee> found =
        resolve(draftOf(emails, {}, {}, "2026-03-04T09:00:00Z", "2026-03-04T10:00:00Z"));
    ASSERT_EQ(found.size(), 60);
    const auto lists = freeBusy.requestedCalendarLists();
    ASSERT_EQ(lists.size(), 2u);
    // The first request is filled to the limit and the second takes the ten left over, so these
    // two checks together hold only for a limit of 50.
    EXPECT_EQ(lists[0].size(), std::size_t(FreeBusyService::kMaxCalendarsPerRequest));
    EXPECT_EQ(lists[1].size(), 10u);
    for (const Attendee& person : found)
        EXPECT_EQ(person.busy, person.name == QStringLiteral("g55@x.com") ? Busy::busy : Busy::free)
            << person.name.toStdString();
}

// A second Google for the accounts of a second Workspace: each account's
// free/busy client goes to the Google it belongs to.
class ResolverOverTwoGoogles : public Resolver {
protected:
    ContactsService::Environment environment() {
        ContactsService::Environment env = Resolver::environment();
        env.freeBusy = [this](const ContactsService::GoogleAccess& access) {
            GoogleRestRequester::Environment google;
            google.clock = clock;
            // The account decides both the server and the transport. Separate recording transports
            // let a test see how many requests each Google has received and how many are still
            // open.
            const bool isElsewhere = access.account == elsewhere;
            google.origin = isElsewhere ? other.origin() : this->google.origin();
            google.allowsLoopbackHttp = true;
            return std::make_shared<const FreeBusyService>(access.tokens, isElsewhere ? toOther : toGoogle,
                                                           GoogleRequestTimeoutPolicy::foreground, google);
        };
        return env;
    }
    std::shared_ptr<ContactsService> service() { return std::make_shared<ContactsService>(environment()); }

    FakeGoogle other;
    // Holds on to the server declared just above, so that one must stay first: members are built
    // in the order of declaration.
    FakeGoogleFreeBusy otherFreeBusy{other};
    std::shared_ptr<RecordingTransport> toGoogle = std::make_shared<RecordingTransport>(transport);
    std::shared_ptr<RecordingTransport> toOther = std::make_shared<RecordingTransport>(transport);
    // Created while the fixture is built, but SetUp sets the account list to the first account
    // alone. A test that wants this one must add it.
    QString elsewhere = newAccount(QStringLiteral("elsewhere"));
};

// Busy beats an error, whichever account saw it, and free is given when no account reports a
// block. Error is left for a calendar no account could read. The refused account adds nothing and
// spoils nothing.
TEST_F(ResolverOverTwoGoogles, EveryAccountIsAskedOnceAndTheMostTellingAnswerCounts) {
    const QString signedOut = QStringLiteral("gone@x.com");  // its token is refused: the account fails
    accounts = {me, signedOut, elsewhere};
    freeBusy.addBusy("busy@x.com", "2026-03-04T09:30:00Z", "2026-03-04T10:30:00Z");
    freeBusy.failCalendar("team@y.com", "notFound");
    otherFreeBusy.addBusy("team@y.com", "2026-03-04T09:00:00Z", "2026-03-04T09:15:00Z");
    otherFreeBusy.failCalendar("busy@x.com", "notFound");
    freeBusy.failCalendar("hidden@z.com", "notFound");
    otherFreeBusy.failCalendar("hidden@z.com", "notFound");

    const QList<Attendee> found = run(AttendeeResolver(service()).resolve(
        draftOf({"busy@x.com", "team@y.com", "free@x.com", "hidden@z.com"}, {}, {}, "2026-03-04T09:00:00Z",
                "2026-03-04T10:00:00Z")));
    ASSERT_EQ(found.size(), 4);
    EXPECT_EQ(found[0].busy, Busy::busy) << "busy where one account sees it, unreadable to the other";
    EXPECT_EQ(found[1].busy, Busy::busy) << "read through the second Google";
    EXPECT_EQ(found[2].busy, Busy::free);
    EXPECT_EQ(found[3].busy, Busy::error) << "no account can read it";
    // Counts only requests that carry the default token. The signed-out account's refused requests
    // reach the first server as well and would otherwise spoil the count of one.
    const auto answered = [](TestHttpServer& server) {
        const auto sent = server.requests("POST", FakeGoogleFreeBusy::kPath);
        return std::count_if(sent.begin(), sent.end(), [](const RecordedRequest& request) {
            return request.header("Authorization") == std::string("Bearer ") + FakeGoogle::kDefaultToken;
        });
    };
    EXPECT_EQ(answered(google.server()), 1) << "one request of the account for all four";
    EXPECT_EQ(answered(other.server()), 1);
}

TEST_F(ResolverOverTwoGoogles, AHungAccountEndsAtTheForegroundDeadlinesAndTheOthersAnswersRemain) {
    // One hanging reply for each expected attempt. The attempts share one 45-second budget, 20 +
    // 20 + 5, so the last is cut short.
    other.server()
        .route("POST", FakeGoogleFreeBusy::kPath)
        .enqueue({Reply::hang(), Reply::hang(), Reply::hang()});
    accounts = {elsewhere, me};  // the hung account first: the other is not kept waiting behind it
    freeBusy.addBusy("busy@x.com", "2026-03-04T09:30:00Z", "2026-03-04T10:30:00Z");
    const Clock::Duration start = clock->monotonicNow();
    Pending<QList<Attendee>> call(AttendeeResolver(service()).resolve(
        draftOf({"busy@x.com", "free@x.com"}, {}, {}, "2026-03-04T09:00:00Z", "2026-03-04T10:00:00Z")));
    // Both conditions are needed, because nothing is in flight before the request starts either.
    // Waiting here, before the clock is driven on, proves that the answer does not depend on the
    // hung account timing out.
    ASSERT_TRUE(spinUntil([&] { return toGoogle->started() == 1 && toGoogle->inFlight() == 0; }))
        << "the second account is answered while the first hangs";
    driveToEnd(call, *clock, *toOther, other.server(), HeldRequests::MayHang);
    // Running into the deadline must not surface as an error of the whole call; the caller still
    // gets a list with what the other account answered.
    ASSERT_FALSE(call.error());
    const QList<Attendee>& found = *call.value();
    ASSERT_EQ(found.size(), 2);
    EXPECT_EQ(found[0].busy, Busy::busy);
    EXPECT_EQ(found[1].busy, Busy::free);
    EXPECT_NEAR(std::chrono::duration<double>(clock->monotonicNow() - start).count(), 45, 0.001);
    EXPECT_EQ(other.server().requests().size(), 3u) << "20 s, 20 s and the 5 s left";
}

// Cancels the caller's token when the resolver asks for a group.
class CancellingContacts : public ContactsService {
public:
    CancellingContacts(Environment environment, CancellationToken token)
        : ContactsService(std::move(environment)), m_token(std::move(token)) {}
    QCoro::Task<QList<ContactSuggestion>> groupContacts(QString name) override {
        // Cancels before the base lookup, so the lookup under way still runs to its end and the
        // resolver notices the cancellation only afterwards.
        m_token.cancel();
        return ContactsService::groupContacts(std::move(name));
    }

private:
    CancellationToken m_token;
};

// The relation is looked up first and needs no group. "Nobody" is the first name to ask for one,
// which cancels the token; its entry is still kept. Alex and the typed address are never reached,
// and free/busy is skipped despite a real range.
TEST_F(Resolver, CancellingInTheNameStageReturnsWhatWasLookedUp) {
    const CancellationToken token = CancellationToken::create();
    auto contacts = std::make_shared<CancellingContacts>(environment(), token);
    const QList<Attendee> found = run(AttendeeResolver(contacts).resolve(
        draftOf({QStringLiteral("typed@x.com")}, {QStringLiteral("Nobody"), QStringLiteral("Alex")},
                {QStringLiteral("parent")}, "2026-03-04T09:00:00Z", "2026-03-04T10:00:00Z"),
        token));
    ASSERT_EQ(found.size(), 2);
    EXPECT_EQ(found[0].name, QStringLiteral("my parent"));
    EXPECT_EQ(found[1].name, QStringLiteral("Nobody"));
    for (const Attendee& person : found) EXPECT_EQ(person.busy, Busy::unknown);
    EXPECT_TRUE(freeBusy.requestedCalendarLists().empty());
}

// The range is valid on purpose, so the missing people are the sole reason for asking nothing,
// neither Google nor the address book.
TEST_F(Resolver, ADraftWithoutPeopleLooksNothingUp) {
    EXPECT_TRUE(resolve(draftOf({}, {}, {}, "2026-03-04T09:00:00Z", "2026-03-04T10:00:00Z")).isEmpty());
    EXPECT_TRUE(google.server().requests().empty());
    EXPECT_EQ(addressBook->reads, 0);
}

}  // namespace
}  // namespace orvu::test
