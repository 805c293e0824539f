/*
 * Runs a GooglePeopleService against fake Google and photo servers and checks both what it returns
 * and the exact requests it sends. The fixture sends a client's traffic through a counting
 * transport and its token requests to a counting provider, so a test can compare results, recorded
 * requests and counters. Time comes from a manual clock: back-off pauses and deadlines pass when a
 * test advances it, and it should do so after the requests already started have arrived or ended.
 * Tests without the fixture cover the conversion of person JSON into contacts and the URLs for
 * which a bearer token scope holds.
 */
#include <gtest/gtest.h>

#include <QtCore/QtGlobal>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "OrvuCore/Preferences/AppError.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuGoogleAPI/GoogleApiTestTasks.h"
#include "OrvuGoogleAPI/GooglePeopleService.h"
#include "Support/Coro.h"
#include "Support/FakeGoogle/FakeGoogle.h"
#include "Support/FakeGoogle/FakeGooglePeople.h"
#include "Support/FakeGoogle/FakePhotoHost.h"
#include "Support/TricklingServer.h"

namespace orvu {
namespace {

using namespace std::chrono_literals;
using test::FakeGoogle;
using test::FakeGooglePeople;
using test::RecordedRequest;
using test::Reply;
using Contact = GooglePeopleService::Contact;
using QueryItems = std::vector<std::pair<std::string, std::string>>;

// Hands out one fixed token and records who asked. An empty `accounts` after a call proves that
// the client gave up before it even wanted a token.
class CountingTokenProvider : public TokenProvider {
public:
    QCoro::Task<QString> accessToken(QString account) override {
        // Recorded ahead of the failure check, so a token request that throws is counted too.
        accounts.push_back(account);
        if (fails) throw AppError::authentication(QStringLiteral("No token"));
        // A copy: g++ 12 moves from the operand of co_return even when it is a member.
        QString current = token;
        co_return current;
    }
    // Counts the call and leaves `token` as it is, so a client that invalidated and asked again
    // would receive the same text.
    QCoro::Task<void> invalidateToken(QString) override {
        ++invalidations;
        co_return;
    }

    QString token = QString::fromLatin1(FakeGoogle::kDefaultToken);
    bool fails = false;
    std::vector<QString> accounts;
    int invalidations = 0;
};

// Counts sends so a test can move the manual clock only once every request
// the client started has reached its server.
class CountingTransport : public HttpTransport {
public:
    explicit CountingTransport(std::shared_ptr<HttpTransport> inner) : m_inner(std::move(inner)) {}

    // Forwards to the inner transport and keeps both counters right on success and on failure. A
    // QCoro task starts running when it is called, so `started` goes up at once and not at the
    // first await of the result.
    QCoro::Task<HttpResponse> send(HttpRequest request, CancellationToken cancellation) override {
        ++started;
        ++inFlight;
        // Holds the failure past the handler, so the decrement and the rethrow happen after the
        // catch block. The success path has decremented by then and returned, so a send lowers
        // `inFlight` once whichever way it ends.
        std::exception_ptr failure;
        try {
            QCoro::Task<HttpResponse> send = m_inner->send(std::move(request), cancellation);
            HttpResponse response = co_await std::move(send);
            --inFlight;
            co_return response;
        } catch (...) {
            failure = std::current_exception();
        }
        --inFlight;
        std::rethrow_exception(failure);
    }

    // Grows with each send and is not lowered when one ends. Repeated attempts that pass through
    // here count as sends of their own.
    std::size_t started = 0;
    // Zero means that the sends begun so far have returned or thrown. A request to a hanging route
    // keeps it above zero until the client aborts.
    int inFlight = 0;

private:
    std::shared_ptr<HttpTransport> m_inner;
};

// Collects the messages of the "GooglePeople" log category while alive.
class PeopleLogCapture {
public:
    // The target is set before the handler goes in, so the first message already finds it. The
    // destructor undoes this in reverse order. Since the target is static, two captures must not
    // overlap: the end of the inner one would clear the pointer for the outer one as well.
    PeopleLogCapture() {
        s_messages = &messages;
        m_previous = qInstallMessageHandler(&PeopleLogCapture::handle);
    }
    ~PeopleLogCapture() {
        qInstallMessageHandler(m_previous);
        s_messages = nullptr;
    }

    std::vector<QString> messages;

private:
    // Qt takes a plain function pointer as message handler, hence a static function that reaches
    // the live capture through `s_messages`. Messages of other categories are not passed on to the
    // previous handler, so they are dropped while a capture lives.
    static void handle(QtMsgType, const QMessageLogContext& context, const QString& message) {
        // The category may be null, so it is tested before the comparison. QByteArray compares the
        // characters, where two plain pointers would compare addresses.
        if (s_messages && context.category && QByteArray(context.category) == "app.quillet.orvu.GooglePeople")
            s_messages->push_back(message);
    }

    static inline std::vector<QString>* s_messages = nullptr;
    QtMessageHandler m_previous = nullptr;
};

// Rethrows a stored exception to get at it by type and returns a copy. The pointer must hold an
// exception, because rethrowing a null one is undefined behaviour.
template <typename T>
T expectThrown(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const T& caught) {
        return caught;
    } catch (...) {
    }
    ADD_FAILURE() << "another error than expected";
    // There is no T to return after a mismatch, so the throw ends the test here instead of letting
    // it go on with a made-up value.
    throw std::runtime_error("unexpected error type");
}

// Runs the task to its end and hands back the AppError it threw. Exceptions of another type pass
// through to GoogleTest, which reports them as a failure of the test.
template <typename Task>
AppError appErrorOf(Task task) {
    try {
        test::run(std::move(task));
    } catch (const AppError& error) {
        return error;
    }
    ADD_FAILURE() << "no AppError thrown";
    // Reached when the task succeeded. The failure is already recorded, and the substitute error
    // lets the caller's remaining checks run.
    return AppError::sync(QString());
}

// The contact-search warm-up is remembered per account for the whole
// process: every test, and every repetition of it, has an account of its own.
QString uniqueAccount() {
    static int made = 0;
    // `current_test_info()` is null while no test runs, so this must be called from a running
    // test. The fixture qualifies, because GoogleTest constructs it as part of the test.
    return QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
           QStringLiteral("-%1@example.com").arg(++made);
}

class GooglePeopleServiceTest : public ::testing::Test {
public:
    // The fixture's members are destroyed after this, so leftover transfers get their time here,
    // while the servers and the transport still exist. The result of the wait is ignored: a
    // transfer that outlasts the 5 s does not fail the test.
    void TearDown() override {
        // Transfers aborted at a deadline finish on the event loop.
        test::spinUntil([this] { return transport->inFlight == 0; }, 5s);
    }

    // Builds a client that talks to the fake server. Clients made here share the fixture's
    // transport, clock and token provider, so the counters cover them together.
    GooglePeopleService client() {
        const auto defaults = UserDefaults::inMemory();
        google.pointHostsAt(*defaults);
        // The final `true` permits a token over plain http to a loopback origin. Without it the
        // client would refuse the fake server's address before sending anything.
        GooglePeopleService::Connection connection{transport, clock,
                                                   GoogleServiceHosts::fromDefaults(*defaults).people, true};
        return GooglePeopleService(account, tokens, connection);
    }

    std::vector<RecordedRequest> requests(const char* path) { return google.server().requests("GET", path); }

    // Moves the clock from deadline to deadline, each time only once
    // `readyToAdvance` holds: the client waits on the clock and nothing it
    // sent is still on its way.
    template <typename T>
    void drive(test::Pending<T>& pending, const std::function<bool()>& readyToAdvance) {
        // Each round waits for the client to settle, then jumps to the next deadline. Jumping
        // while a request is still on its way could expire its timeout early and change the number
        // of attempts a test counts.
        while (!pending.done()) {
            test::spinUntil([&] { return pending.done() || readyToAdvance(); }, 10s);
            if (pending.done()) break;
            // With no deadline left to jump to, only the event loop can still finish the call, so
            // the loop waits once more and stops. The call may then still be unfinished, so a
            // caller has to check it afterwards.
            if (!clock->advanceToNextDeadline()) {
                test::spinUntil([&] { return pending.done(); }, 10s);
                break;
            }
        }
    }
    // Every request sent so far reached `server` (where it hangs).
    std::function<bool()> allArrivedAt(test::TestHttpServer& server) {
        // Serves hanging routes, where waiting for `inFlight` to reach zero would not work. The
        // returned function keeps a reference, so `server` must outlive it.
        return [this, &server] { return server.requests().size() >= transport->started; };
    }

    // Measures on the manual clock, not in real time, which is why tests can expect exact values
    // such as 45.0.
    double elapsedSeconds() const {
        return std::chrono::duration<double>(clock->monotonicNow() - m_start).count();
    }

    // The order of these members matters, because C++ initialises them as declared: `people` needs
    // `google`, `transport` needs `clock`, and `m_start` reads `clock`.
    FakeGoogle google;
    FakeGooglePeople people{google};
    test::FakePhotoHost photos;
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    std::shared_ptr<CountingTransport> transport =
        std::make_shared<CountingTransport>(makeNetworkTransport(nullptr, clock));
    std::shared_ptr<CountingTokenProvider> tokens = std::make_shared<CountingTokenProvider>();
    // Initialised once per fixture object, so clients made by `client()` in one test share the
    // account and with it the warm-up already done.
    QString account = uniqueAccount();

    Clock::Duration m_start = clock->monotonicNow();
};

// A person with several entries per field, so the tests can tell which one is picked: an empty
// address ahead of the real ones, a default photo ahead of two own ones, and `people/1` named both
// as a link and through the PROFILE source.
nlohmann::json richPerson() {
    // nlohmann::json reads a braced list as an object if each element is a pair that starts with a
    // string, and as an array otherwise. The number of braces therefore decides the shape: one
    // level less would turn a list of names into a single object.
    return {{"resourceName", "people/c42"},
            {"names", {{{"displayName", "Ann Lee"}}, {{"displayName", "Annie"}}}},
            {"emailAddresses", {{{"value", ""}}, {{"value", "ann@x.com"}}, {{"value", "Ann@Work.com"}}}},
            {"phoneNumbers", {{{"value", "+1 555"}}, {{"value", "+1 777"}}}},
            {"photos",
             {{{"url", "https://lh3.example.com/d?sz=100"}, {"default", true}},
              {{"url", "https://lh3.example.com/own?sz=64&x=1"}},
              {{"url", "https://lh3.example.com/later"}}}},
            {"metadata",
             {{"linkedPeopleResourceNames", {"people/1"}},
              {"sources",
               {{{"type", "PROFILE"}, {"id", "1"}},
                {{"type", "CONTACT"}, {"id", "c9"}},
                {{"type", "ACCOUNT"}, {"id", "people/2"}}}}}}};
}

TEST_F(GooglePeopleServiceTest, FirstContactSearchOfAnAccountWarmsUpOnceThenSendsTheQuery) {
    people.addContact(richPerson());
    people.addContact(FakeGooglePeople::person("people/c7", "Bob Ames", "bob@x.com"));
    GooglePeopleService service = client();

    // Asks for 50 results so that the cap on the page size shows in the request below. The second
    // contact does not match "ann" and must not appear.
    const QList<Contact> found = test::run(service.searchContacts(QStringLiteral("ann"), 50));
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found[0].id, QStringLiteral("people/c42"));

    // Same account in other letter case: no second warm-up.
    GooglePeopleService sameAccount(account.toUpper(), tokens,
                                    GooglePeopleService::Connection{transport, clock, google.origin(), true});
    // The upper-case account goes to a new service object, so a warm-up remembered per object or
    // by exact spelling would show up here as a fourth request.
    test::run(sameAccount.searchContacts(QStringLiteral("bob"), 10));

    const auto sent = requests(FakeGooglePeople::kSearchContactsPath);
    // The warm-up, the search for "ann" and the search for "bob".
    ASSERT_EQ(sent.size(), 3u);
    // A list of pairs and not a map, because `sources` occurs twice and the comparison also covers
    // the order of the items.
    const auto expectedItems = [](const std::string& query, const std::string& pageSize) {
        return QueryItems{{"query", query},
                          {"readMask", "names,emailAddresses,phoneNumbers,photos,metadata"},
                          {"sources", "READ_SOURCE_TYPE_CONTACT"},
                          {"sources", "READ_SOURCE_TYPE_PROFILE"},
                          {"pageSize", pageSize}};
    };
    // The warm-up is an ordinary search with an empty query and a page size of 1, and it goes out
    // before the user's query.
    EXPECT_EQ(sent[0].queryItems, expectedItems("", "1"));
    // The 50 asked for is lowered to 30, while the 10 of the next search is sent unchanged.
    EXPECT_EQ(sent[1].queryItems, expectedItems("ann", "30"));
    EXPECT_EQ(sent[2].queryItems, expectedItems("bob", "10"));
    for (const auto& request : sent)
        EXPECT_EQ(request.header("Authorization"), std::string("Bearer ") + FakeGoogle::kDefaultToken);
    // The warm-up asks for a token of its own, so three requests mean three token requests.
    EXPECT_EQ(tokens->accounts.size(), 3u);
}

TEST_F(GooglePeopleServiceTest, FailedWarmUpNeitherFailsTheSearchNorRepeats) {
    people.addContact(FakeGooglePeople::person("people/c1", "Ann Lee", "ann@x.com"));
    // One queued answer for the first request on this route, which is the warm-up. Later requests
    // on the route are answered from the fake's contacts again.
    google.server()
        .route("GET", FakeGooglePeople::kSearchContactsPath)
        .enqueue(FakeGoogle::googleError(400, "badRequest", "Query too short"));
    GooglePeopleService service = client();

    EXPECT_EQ(test::run(service.searchContacts(QStringLiteral("an"), 10)).size(), 1);
    EXPECT_EQ(test::run(service.searchContacts(QStringLiteral("ann"), 10)).size(), 1);
    // The failed warm-up and the two searches. A fourth request would mean that the warm-up was
    // retried after the 400 or repeated for the second search.
    EXPECT_EQ(requests(FakeGooglePeople::kSearchContactsPath).size(), 3u);
}

TEST_F(GooglePeopleServiceTest, QueriesShorterThanTwoCharactersSendNothing) {
    GooglePeopleService service = client();
    // One user-perceived character: "e" with a combining acute accent.
    for (const QString& query : {QString(), QStringLiteral("a"), QStringLiteral("e\u0301")}) {
        EXPECT_TRUE(test::run(service.searchContacts(query, 10)).isEmpty());
        EXPECT_TRUE(test::run(service.searchOtherContacts(query, 10)).isEmpty());
        EXPECT_TRUE(test::run(service.searchDirectoryPeople(query)).isEmpty());
    }
    EXPECT_TRUE(google.server().requests().empty());
    // The length is checked before a token is fetched, not merely before the request is sent.
    EXPECT_TRUE(tokens->accounts.empty());

    // Two characters are the shortest query that goes out, and this request also shows that the
    // server was recording.
    test::run(service.searchOtherContacts(QStringLiteral("ab"), 10));
    EXPECT_EQ(requests(FakeGooglePeople::kSearchOtherContactsPath).size(), 1u);
}

TEST_F(GooglePeopleServiceTest, OtherContactsSearchSendsNoSourcesAndNoWarmUp) {
    people.addOtherContact(FakeGooglePeople::person("people/o1", "Cleo", "cleo@y.com"));
    GooglePeopleService service = client();

    const QList<Contact> found = test::run(service.searchOtherContacts(QStringLiteral("cle"), 40));
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found[0].email, QStringLiteral("cleo@y.com"));

    // This is the path the warm-up uses, so an empty record means that none was sent for the new
    // account.
    EXPECT_TRUE(requests(FakeGooglePeople::kSearchContactsPath).empty());
    const auto sent = requests(FakeGooglePeople::kSearchOtherContactsPath);
    ASSERT_EQ(sent.size(), 1u);
    // Compares the complete list, so an added `sources` item would fail it. The 40 asked for is
    // lowered to 30 here as well.
    EXPECT_EQ(sent[0].queryItems,
              (QueryItems{{"query", "cle"},
                          {"readMask", "names,emailAddresses,phoneNumbers,photos,metadata"},
                          {"pageSize", "30"}}));
}

TEST_F(GooglePeopleServiceTest, OtherContactsListingFollowsPageTokensUpToThePageLimit) {
    for (int i = 0; i < 12; ++i)
        people.addOtherContact(FakeGooglePeople::person("people/o" + std::to_string(i), "Person",
                                                        "p" + std::to_string(i) + "@x.com"));
    GooglePeopleService service = client();

    // Five pages of two give 10 of the 12 contacts: the page limit ends the listing although the
    // server still offers a next token.
    const QList<Contact> five = test::run(service.fetchOtherContactsWithProfiles(2, 5));
    ASSERT_EQ(five.size(), 10);
    EXPECT_EQ(five.front().email, QStringLiteral("p0@x.com"));
    EXPECT_EQ(five.back().email, QStringLiteral("p9@x.com"));
    auto sent = requests(FakeGooglePeople::kOtherContactsPath);
    ASSERT_EQ(sent.size(), 5u);
    EXPECT_EQ(sent[0].queryItems, (QueryItems{{"readMask", "names,emailAddresses,photos,metadata"},
                                              {"sources", "READ_SOURCE_TYPE_CONTACT"},
                                              {"sources", "READ_SOURCE_TYPE_PROFILE"},
                                              {"pageSize", "2"}}));
    // A token names the offset at which its page starts, so the second request begins at 2 and the
    // fifth at (5 - 1) * 2 = 8.
    EXPECT_EQ(sent[1].queryItem("pageToken"), "offset-2");
    EXPECT_EQ(sent[4].queryItem("pageToken"), "offset-8");
    EXPECT_EQ(tokens->accounts.size(), 5u);  // a fresh token for every page

    google.server().clearRequests();
    // A page limit of 0 still reads one page: 5 contacts from one request.
    EXPECT_EQ(test::run(service.fetchOtherContactsWithProfiles(5, 0)).size(), 5);
    EXPECT_EQ(requests(FakeGooglePeople::kOtherContactsPath).size(), 1u);

    google.server().clearRequests();
    // All 12 contacts fit into one page of 100. The answer then carries no next token, which ends
    // the listing after one of the five pages allowed.
    EXPECT_EQ(test::run(service.fetchOtherContactsWithProfiles(100, 5)).size(), 12);  // no next token
    EXPECT_EQ(requests(FakeGooglePeople::kOtherContactsPath).size(), 1u);
}

TEST_F(GooglePeopleServiceTest, AFailingLaterPageFailsTheWholeListing) {
    for (int i = 0; i < 4; ++i)
        people.addOtherContact(FakeGooglePeople::person("people/o" + std::to_string(i), "P",
                                                        "p" + std::to_string(i) + "@x.com"));
    // The first page is empty but names a next page, so the listing must go on. The second page
    // then fails, and the caller gets that error and no partial list.
    google.server()
        .route("GET", FakeGooglePeople::kOtherContactsPath)
        .enqueue({Reply::json(200, R"({"otherContacts":[],"nextPageToken":"offset-2"})"),
                  FakeGoogle::googleError(404, "notFound", "Gone")});
    GooglePeopleService service = client();

    const AppError error = appErrorOf(service.fetchOtherContactsWithProfiles(2, 5));
    EXPECT_EQ(error.kind(), AppError::Case::api);
    EXPECT_EQ(error.statusCode(), 404);
}

TEST_F(GooglePeopleServiceTest, DirectorySearchSendsDomainSourcesAndNoPageSize) {
    people.addDirectoryPerson(FakeGooglePeople::person("people/d1", "Dana Cole", "dana@corp.com"));
    people.addDirectoryPerson(FakeGooglePeople::person("people/d2", "Dan Roe", "dan@corp.com"));
    GooglePeopleService service = client();

    const QList<Contact> found = test::run(service.searchDirectoryPeople(QStringLiteral("dan")));
    // "dan" matches both Dana and Dan. The check on the second entry shows that the result keeps
    // the order in which they were added.
    ASSERT_EQ(found.size(), 2);
    EXPECT_EQ(found[1].displayName, QStringLiteral("Dan Roe"));
    const auto sent = requests(FakeGooglePeople::kSearchDirectoryPath);
    ASSERT_EQ(sent.size(), 1u);
    // This search has no page size among its parameters, and the full comparison would catch one
    // being sent.
    EXPECT_EQ(sent[0].queryItems,
              (QueryItems{{"query", "dan"},
                          {"readMask", "names,emailAddresses,phoneNumbers,photos,metadata"},
                          {"sources", "DIRECTORY_SOURCE_TYPE_DOMAIN_PROFILE"},
                          {"sources", "DIRECTORY_SOURCE_TYPE_DOMAIN_CONTACT"}}));
}

TEST_F(GooglePeopleServiceTest, QueryTextIsSentAsOneEncodedValue) {
    GooglePeopleService service = client();
    // Unencoded, the & would start a new item, the # would cut off the rest as a fragment, and the
    // + could be read back as a space.
    test::run(service.searchDirectoryPeople(QStringLiteral("a&pageSize=1 #+é")));
    const auto sent = requests(FakeGooglePeople::kSearchDirectoryPath);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].queryItem("query"), "a&pageSize=1 #+é");
    // `queryItem` gives an empty string for an item that is absent, so this shows that the
    // "pageSize=1" inside the text did not become an item.
    EXPECT_EQ(sent[0].queryItem("pageSize"), "");
}

TEST(GooglePeopleContact, PersonBecomesContactWithSizedPhotoAndLinkedProfiles) {
    const std::optional<Contact> contact = GooglePeopleService::makeContact(richPerson());
    ASSERT_TRUE(contact);
    EXPECT_EQ(contact->id, QStringLiteral("people/c42"));
    // The empty first address is skipped and the next one becomes the main address. The list below
    // keeps both usable addresses in their original spelling.
    EXPECT_EQ(contact->email, QStringLiteral("ann@x.com"));
    EXPECT_EQ(contact->emails, (QStringList{QStringLiteral("ann@x.com"), QStringLiteral("Ann@Work.com")}));
    EXPECT_EQ(contact->displayName, QStringLiteral("Ann Lee"));
    EXPECT_EQ(contact->phoneNumber, QStringLiteral("+1 555"));
    // The default photo is passed over and the first own photo wins over the later one. Its
    // `sz=64` is removed and `sz=128` is appended, which is why `x=1` now comes first.
    EXPECT_EQ(contact->photoURL, QUrl(QStringLiteral("https://lh3.example.com/own?x=1&sz=128")));
    // `people/1` appears once although the person names it twice, and the CONTACT source "c9" adds
    // nothing.
    EXPECT_EQ(contact->profileResourceNames,
              (QStringList{QStringLiteral("people/1"), QStringLiteral("people/2")}));
}

TEST(GooglePeopleContact, FallbacksForMissingFields) {
    struct Case {
        const char* label;
        nlohmann::json person;
        // An empty `id` means that no contact is expected at all; `displayName` is read only when
        // `id` is set.
        std::optional<QString> id, displayName;
    };
    const Case cases[] = {
        {"no resource name, no names",
         {{"emailAddresses", {{{"value", "x@y.com"}}}}},
         QStringLiteral("x@y.com"),
         QStringLiteral("x@y.com")},
        {"first name without display name",
         {{"resourceName", "people/9"},
          {"names", {{{"givenName", "X"}}}},
          {"emailAddresses", {{{"value", "x@y.com"}}}}},
         QStringLiteral("people/9"),
         QStringLiteral("x@y.com")},
        {"empty display name stays empty",
         {{"names", {{{"displayName", ""}}}}, {"emailAddresses", {{{"value", "x@y.com"}}}}},
         QStringLiteral("x@y.com"),
         QString()},
        {"only an empty address",
         {{"resourceName", "people/1"}, {"emailAddresses", {{{"value", ""}}}}},
         std::nullopt,
         std::nullopt},
        {"no addresses", {{"resourceName", "people/1"}}, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto contact = GooglePeopleService::makeContact(c.person);
        // Stops the test on a mismatch, because the checks below dereference both optionals.
        ASSERT_EQ(contact.has_value(), c.id.has_value()) << c.label;
        if (!contact) continue;
        EXPECT_EQ(contact->id, *c.id) << c.label;
        // Qt treats a null and an empty QString as equal, so `QString()` matches an empty display
        // name. The case shows that a name given as empty is kept, while a missing one is replaced
        // by the address.
        EXPECT_EQ(contact->displayName, *c.displayName) << c.label;
        EXPECT_FALSE(contact->phoneNumber) << c.label;
        EXPECT_FALSE(contact->photoURL) << c.label;
    }
}

TEST(GooglePeopleContact, PhotoChoiceAndSizing) {
    struct Case {
        const char* label;
        nlohmann::json photos;
        std::optional<QString> expected;
    };
    // The first entry that is not a default and has a non-empty URL is the choice. In the last
    // case that URL has a space in its host and cannot be used, and the result is no photo, not
    // the valid second entry. With two `sz` items, `sz=1&a=b&sz=2` becomes `a=b&sz=128`.
    const Case cases[] = {
        {"only a default photo", {{{"url", "https://p.example/a"}, {"default", true}}}, std::nullopt},
        {"empty url skipped",
         {{{"url", ""}}, {{"url", "https://p.example/b"}}},
         QStringLiteral("https://p.example/b?sz=128")},
        {"every sz replaced",
         {{{"url", "https://p.example/c?sz=1&a=b&sz=2"}}},
         QStringLiteral("https://p.example/c?a=b&sz=128")},
        {"first choice unusable ends the search",
         {{{"url", "https://p example/ d"}}, {{"url", "https://p.example/e"}}},
         std::nullopt},
    };
    for (const Case& c : cases) {
        // Holds nothing but photos, so the choice cannot depend on a name or an address being
        // present.
        const nlohmann::json person = {{"photos", c.photos}};
        const auto url = GooglePeopleService::choosePhotoURL(person);
        if (c.expected)
            EXPECT_EQ(url, QUrl(*c.expected)) << c.label;
        else
            EXPECT_FALSE(url) << c.label;
    }
}

TEST(GooglePeopleContact, MatchesAnyAddressIgnoringCase) {
    const Contact contact(QStringLiteral("people/1"), QStringLiteral("a@x.com"),
                          QStringList{QStringLiteral("a@x.com"), QStringLiteral("B@Y.com")},
                          QStringLiteral("A"));
    EXPECT_TRUE(contact.matches(QStringLiteral("b@y.COM")));
    EXPECT_FALSE(contact.matches(QStringLiteral("c@x.com")));
    // An explicitly empty list stays empty, and matching reads the list and not the main address,
    // so even the contact's own address is no match.
    EXPECT_FALSE(Contact(QStringLiteral("i"), QStringLiteral("a@x.com"), QStringList{}, QString())
                     .matches(QStringLiteral("a@x.com")));
    // Without a list the main address becomes its single entry, unlike the empty list above.
    EXPECT_EQ(Contact(QStringLiteral("i"), QStringLiteral("a@x.com"), std::nullopt, QString()).emails,
              QStringList{QStringLiteral("a@x.com")});
}

TEST_F(GooglePeopleServiceTest, ProfilePhotoLookupTrimsAndPrefixesTheID) {
    people.addProfile("people/123",
                      {{"resourceName", "people/123"},
                       {"photos", {{{"url", "https://lh3.example.com/p"}, {"default", false}}}}});
    GooglePeopleService service = client();

    // The surrounding blanks and the line break are removed before the prefix is added: "  123 \n"
    // becomes "people/123".
    EXPECT_EQ(test::run(service.profilePhotoURL(QStringLiteral("  123 \n"))),
              QUrl(QStringLiteral("https://lh3.example.com/p?sz=128")));
    // An ID that already has the prefix does not get a second one. Both lookups land on the same
    // path, which is why two requests are expected below.
    EXPECT_TRUE(test::run(service.profilePhotoURL(QStringLiteral("people/123"))));

    const auto sent = google.server().requests("GET", "/v1/people/123");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].queryItems, (QueryItems{{"personFields", "photos"},
                                              {"sources", "READ_SOURCE_TYPE_PROFILE"},
                                              {"sources", "READ_SOURCE_TYPE_CONTACT"},
                                              {"sources", "READ_SOURCE_TYPE_OTHER_CONTACT"}}));
}

TEST_F(GooglePeopleServiceTest, ProfileWithOnlyTheGoogleDefaultPhotoHasNoPhoto) {
    people.addProfile("people/7", {{"photos", {{{"url", "https://lh3.example.com/d"}, {"default", true}}}}});
    GooglePeopleService service = client();
    {
        // Kept in a block of its own so that the capture ends, and the previous message handler
        // returns, before the next lookup.
        PeopleLogCapture log;
        EXPECT_FALSE(test::run(service.profilePhotoURL(QStringLiteral("7"))));
        EXPECT_EQ(
            log.messages,
            std::vector<QString>{QStringLiteral("People photo lookup: 1 photos, 1 of them Google defaults")});
    }
    // Asking for the bytes stops after the lookup when there is no photo to load. The two sends
    // counted below are the two lookups, with no download.
    EXPECT_FALSE(test::run(service.profilePhotoData(QStringLiteral("7"))));
    EXPECT_EQ(transport->started, 2u);
}

TEST_F(GooglePeopleServiceTest, MalformedProfileIDsNeverReachTheRequestPath) {
    GooglePeopleService service = client();
    // Blank IDs, and IDs with a slash that do not begin with "people/", count as having no photo
    // and raise no error.
    for (const QString& id :
         {QString(), QStringLiteral(" \n\t"), QStringLiteral("a/b"), QStringLiteral("../people/1")}) {
        EXPECT_FALSE(test::run(service.profilePhotoURL(id))) << id.toStdString();
    }
    // These end up under "people/" but their last part is unusable: dots would climb the path, a
    // slash or %2F would add a segment, and a question mark would begin the query. They raise an
    // error, unlike the group above.
    for (const QString& id : {QStringLiteral("."), QStringLiteral(".."), QStringLiteral("people/."),
                              QStringLiteral("people/.."), QStringLiteral("people/../admin"),
                              QStringLiteral("people/"), QStringLiteral("1?personFields=names"),
                              QStringLiteral("people/1%2F2"), QStringLiteral("people/1 2")}) {
        const AppError error = appErrorOf(service.profilePhotoURL(id));
        EXPECT_EQ(error.kind(), AppError::Case::api) << id.toStdString();
        // Status 0 marks an error raised by the client itself, with no HTTP answer behind it.
        EXPECT_EQ(error.statusCode(), 0) << id.toStdString();
    }
    EXPECT_TRUE(google.server().requests().empty());
    EXPECT_TRUE(tokens->accounts.empty());
}

TEST_F(GooglePeopleServiceTest, PhotoBytesCarryTheTokenOnlyToTheAPIHost) {
    photos.addPhoto("ann", "outside-bytes");
    // A photo path on the API server itself, next to the separate photo host, so that one client
    // meets both kinds of address.
    google.server().route("GET", "/photos/own").respond(Reply::text(200, "api-bytes"));
    google.server()
        .route("GET", "/photos/moved")
        .respond(Reply::empty(302).withHeader("Location", photos.photoURL("ann").toString().toStdString()));
    GooglePeopleService service = client();

    EXPECT_EQ(test::run(service.photoData(photos.photoURL("ann"))), QByteArray("outside-bytes"));
    // For an outside host the client does not even ask for a token, so there is none that could be
    // sent along.
    EXPECT_TRUE(tokens->accounts.empty());

    EXPECT_EQ(test::run(service.photoData(google.server().url(QStringLiteral("/photos/own")))),
              QByteArray("api-bytes"));
    EXPECT_EQ(google.server().requests("GET", "/photos/own").at(0).header("Authorization"),
              std::string("Bearer ") + FakeGoogle::kDefaultToken);

    // Redirected from the API host to the outside host: the token stays behind.
    EXPECT_EQ(test::run(service.photoData(google.server().url(QStringLiteral("/photos/moved")))),
              QByteArray("outside-bytes"));
    // The first hop did carry the token, so its absence on the second hop comes from the redirect
    // and not from a request that had none.
    EXPECT_TRUE(google.server().requests("GET", "/photos/moved").at(0).hasHeader("Authorization"));
    // One direct download and one through the redirect.
    EXPECT_EQ(photos.server().requests().size(), 2u);
    EXPECT_FALSE(photos.sawAuthorization());
}

TEST_F(GooglePeopleServiceTest, ProfilePhotoDataDownloadsFromTheOutsideHostWithoutTheToken) {
    photos.addPhoto("p5", "jpeg");
    // The lookup goes to the API server with the token and yields an address on the photo host, so
    // the two steps of one call fall under different token rules.
    people.addProfile("people/5", {{"photos", {{{"url", photos.photoURL("p5").toString().toStdString()}}}}});
    GooglePeopleService service = client();

    EXPECT_EQ(test::run(service.profilePhotoData(QStringLiteral("people/5"))), QByteArray("jpeg"));
    ASSERT_EQ(photos.server().requests().size(), 1u);
    // The sizing applied to a photo address is also used for the download itself.
    EXPECT_EQ(photos.server().requests()[0].queryItem("sz"), "128");
    EXPECT_FALSE(photos.sawAuthorization());
}

TEST_F(GooglePeopleServiceTest, PhotoDownloadStatuses) {
    google.server().route("GET", "/photos/none").respond(Reply::empty(204));
    google.server()
        .route("GET", "/photos/loop")
        .respond(Reply::empty(302).withHeader("Location", "/photos/loop"));
    GooglePeopleService service = client();

    // A 204 means that there is no photo: the result is empty and no error is raised.
    EXPECT_FALSE(test::run(service.photoData(google.server().url(QStringLiteral("/photos/none")))));

    const AppError missing = appErrorOf(service.photoData(photos.photoURL("unknown")));
    EXPECT_EQ(missing.statusCode(), 404);
    // The download has a message of its own, so a failed photo can be told from a failed API call.
    EXPECT_EQ(missing.message(), QStringLiteral("Google profile photo download failed"));

    const AppError looping =
        appErrorOf(service.photoData(google.server().url(QStringLiteral("/photos/loop"))));
    // When the redirect limit is reached, the last 302 itself is reported as the failure. Six
    // requests are the first one plus five redirects followed.
    EXPECT_EQ(looping.statusCode(), 302);
    EXPECT_EQ(google.server().requests("GET", "/photos/loop").size(), 6u);
}

TEST_F(GooglePeopleServiceTest, UnauthorizedIsReportedOnceWithoutInvalidatingTheToken) {
    // The fake server accepts the default token, so this one brings the call to the unauthorized
    // answer.
    tokens->token = QStringLiteral("stale-token");
    GooglePeopleService service = client();

    const AppError error = appErrorOf(service.searchDirectoryPeople(QStringLiteral("dan")));
    EXPECT_EQ(error.kind(), AppError::Case::authentication);
    EXPECT_EQ(error.message(), QStringLiteral("Access token expired and refresh failed"));
    // A 401 is final here: there is no second attempt, and invalidating the token is left to
    // others, as the zero below shows.
    EXPECT_EQ(requests(FakeGooglePeople::kSearchDirectoryPath).size(), 1u);
    EXPECT_EQ(tokens->invalidations, 0);
}

TEST_F(GooglePeopleServiceTest, TokenFailureSendsNothing) {
    tokens->fails = true;
    GooglePeopleService service = client();
    EXPECT_EQ(appErrorOf(service.searchDirectoryPeople(QStringLiteral("dan"))).kind(),
              AppError::Case::authentication);
    // The token is fetched before the request is sent, so its failure leaves the server untouched.
    EXPECT_TRUE(google.server().requests().empty());
}

TEST_F(GooglePeopleServiceTest, AnswersThatAreNoJSONObjectGiveTheRequestsOwnMessage) {
    // Three ways for a successful answer to be unusable: text that is not JSON, a JSON array, and
    // a JSON null. Each is queued on a different route, because the expected message depends on
    // the request.
    google.server().route("GET", FakeGooglePeople::kSearchDirectoryPath).enqueue(Reply::text(200, "<html>"));
    google.server().route("GET", FakeGooglePeople::kOtherContactsPath).enqueue(Reply::json(200, "[]"));
    google.server().route("GET", FakeGooglePeople::kProfilePattern).enqueue(Reply::json(200, "null"));
    GooglePeopleService service = client();

    struct Case {
        AppError error;
        const char* message;
    };
    // Building this array performs the calls, one after the other in the order written. The loop
    // below merely compares the errors.
    const Case cases[] = {
        {appErrorOf(service.searchDirectoryPeople(QStringLiteral("dan"))),
         "Unexpected People API directory response"},
        {appErrorOf(service.fetchOtherContactsWithProfiles(10, 1)),
         "Unexpected People API other contacts response"},
        {appErrorOf(service.profilePhotoURL(QStringLiteral("1"))), "Unexpected People API profile response"},
    };
    for (const Case& c : cases) {
        // The server answered with 200, yet the error carries status 0, because the fault lies in
        // the body and not in the HTTP status.
        EXPECT_EQ(c.error.statusCode(), 0) << c.message;
        EXPECT_EQ(c.error.message(), QString::fromLatin1(c.message));
    }
}

// The token goes only over https to Google's API hosts; plain http only to
// a loopback origin, and only when the configuration switches that on.
TEST_F(GooglePeopleServiceTest, TheTokenGoesOnlyToGooglesHttpsHostsOrAnAllowedLoopbackOrigin) {
    struct Case {
        QUrl origin;
        bool allowsLoopbackHttp;
    };
    // In order: plain http to another host, https to a host outside Google's domain, plain http to
    // Google's own host, and the loopback server with the permission switched off.
    const Case refused[] = {
        {QUrl("http://people.example.com"), true},
        {QUrl("https://people.example.com"), true},
        {QUrl("http://people.googleapis.com"), true},
        {google.origin(), false},
    };
    using Call = std::function<std::optional<AppError>(GooglePeopleService&)>;
    // Returns nothing both when the call succeeds and when it throws another type of exception.
    // Either way the assertion that expects an error fails and names the call.
    const auto failureOf = [](auto task) -> std::optional<AppError> {
        try {
            test::run(std::move(task));
        } catch (const AppError& error) {
            return error;
        } catch (...) {
        }
        return std::nullopt;
    };
    // Each entry takes the service as an argument, so the same calls can be run against each
    // refused origin.
    const std::vector<std::pair<const char*, Call>> calls = {
        {"searchContacts",
         [&](GooglePeopleService& s) { return failureOf(s.searchContacts(QStringLiteral("dan"), 5)); }},
        {"searchOtherContacts",
         [&](GooglePeopleService& s) { return failureOf(s.searchOtherContacts(QStringLiteral("dan"), 5)); }},
        {"fetchOtherContactsWithProfiles",
         [&](GooglePeopleService& s) { return failureOf(s.fetchOtherContactsWithProfiles(10, 1)); }},
        {"searchDirectoryPeople",
         [&](GooglePeopleService& s) { return failureOf(s.searchDirectoryPeople(QStringLiteral("dan"))); }},
        {"profilePhotoURL",
         [&](GooglePeopleService& s) { return failureOf(s.profilePhotoURL(QStringLiteral("people/5"))); }},
    };
    for (const Case& c : refused) {
        GooglePeopleService service(
            account, tokens,
            GooglePeopleService::Connection{transport, clock, c.origin, c.allowsLoopbackHttp});
        for (const auto& [name, call] : calls) {
            const std::optional<AppError> error = call(service);
            ASSERT_TRUE(error) << name << " " << c.origin.toString().toStdString();
            EXPECT_EQ(error->kind(), AppError::Case::api) << name;
            EXPECT_EQ(error->statusCode(), 0) << name << " " << c.origin.toString().toStdString();
        }
        // Photo bytes from a host of their own still come, without the token.
        photos.addPhoto("p1", "bytes");
        // The token decision for a photo looks at the photo's own address, so a refused API origin
        // does not stop the download.
        EXPECT_EQ(test::run(service.photoData(photos.photoURL("p1"))), QByteArray("bytes"));
    }
    // Checked after all origins: the refusal comes before the token request, so the provider was
    // not asked even once.
    EXPECT_TRUE(tokens->accounts.empty());
    EXPECT_TRUE(google.server().requests().empty());
    EXPECT_FALSE(photos.sawAuthorization());
}

// An attempt ends when its connection stays idle for 20 s or the 45 s of
// the whole call run out, not 20 s after it started: an answer whose bytes
// keep trickling in for 40 s arrives whole.
TEST_F(GooglePeopleServiceTest, AnAnswerTricklingInForFortySecondsCompletes) {
    test::TricklingServer slowLink;
    // Built by hand because the client has to talk to the slow server and not to the fake that
    // `client()` would give it.
    GooglePeopleService service(account, tokens,
                                GooglePeopleService::Connection{transport, clock, slowLink.origin(), true});
    test::Pending<QList<Contact>> call(service.searchOtherContacts(QStringLiteral("ann"), 5));
    // A fatal assertion inside a helper ends only that helper. The wrapper ends the test as well,
    // so the checks below do not read a call that has no value.
    ASSERT_NO_FATAL_FAILURE(
        slowLink.trickle(call, *clock,
                         {R"({"results":[)", R"({"person":{"emailAddresses":[{"value":"ann@x.com"}]}},)",
                          R"({"person":{"emailAddresses":[{"value":"annie@x.com"}]}})", "]}"}));

    ASSERT_FALSE(call.error());
    // The pieces form valid JSON only when joined, so two contacts show that the body was read to
    // its end.
    EXPECT_EQ(call.value()->size(), 2);
    EXPECT_NEAR(elapsedSeconds(), 40.0, 0.01);
}

TEST_F(GooglePeopleServiceTest, TransientFailuresAreRetried) {
    people.addDirectoryPerson(FakeGooglePeople::person("people/d1", "Dana", "dana@corp.com"));
    // Two queued failures, after which the fake answers normally. The call succeeds at the third
    // attempt, which is the count checked below.
    google.server()
        .route("GET", FakeGooglePeople::kSearchDirectoryPath)
        .enqueue({FakeGoogle::googleError(503, "backendError", "Backend Error"),
                  FakeGoogle::googleError(429, "rateLimitExceeded", "Rate Limit Exceeded")});
    GooglePeopleService service = client();

    test::Pending<QList<Contact>> pending(service.searchDirectoryPeople(QStringLiteral("dan")));
    // The server answers each of these requests, so with none in flight the client can only be
    // waiting for its next attempt.
    drive(pending, [this] { return transport->inFlight == 0; });

    ASSERT_TRUE(pending.done());
    ASSERT_FALSE(pending.error());
    EXPECT_EQ(pending.value()->size(), 1);
    EXPECT_EQ(requests(FakeGooglePeople::kSearchDirectoryPath).size(), 3u);
}

TEST_F(GooglePeopleServiceTest, AHangingRouteEndsAtTheForegroundTotalWithTimedOut) {
    // Hangs for each request on the route and not just the first, so the retries run into it too.
    google.server().route("GET", FakeGooglePeople::kSearchDirectoryPath).respond(Reply::hang());
    GooglePeopleService service = client();

    test::Pending<QList<Contact>> pending(service.searchDirectoryPeople(QStringLiteral("dan")));
    // Hanging transfers keep `inFlight` above zero, so arrival at the server is the sign that the
    // clock may move.
    drive(pending, allArrivedAt(google.server()));

    ASSERT_TRUE(pending.done());
    const AppError error = expectThrown<AppError>(pending.error());
    EXPECT_EQ(error.kind(), AppError::Case::network);
    EXPECT_EQ(error.networkFailure().code, -1001);
    // The limit on the whole call cuts the last attempt short: started at about 43 s, it gets some
    // 2 s and not its full 20 s of idle time.
    EXPECT_DOUBLE_EQ(elapsedSeconds(), 45.0);
    const auto sent = requests(FakeGooglePeople::kSearchDirectoryPath);
    ASSERT_EQ(sent.size(), 3u);  // attempts at 0, about 21 and about 43 s
    // The attempts given up must also close their connections, and not leave them open while a new
    // attempt runs.
    EXPECT_TRUE(google.server().waitForClientClosed(3));
}

// Turns tasks with different results into one `Task<void>`, so the calls in a table can share one
// type. Errors still pass through. The task is taken by value and so lives in this coroutine's
// frame until it is done.
template <typename T>
QCoro::Task<void> awaitDiscarding(QCoro::Task<T> task) {
    co_await std::move(task);
}

// A caller may drop the client while a call of it runs: the call finishes
// as if the client were still there (ASan reports any use of the dropped one).
TEST_F(GooglePeopleServiceTest, ACallFinishesWhenItsClientIsDroppedWhileItWaits) {
    const Reply backendError = FakeGoogle::googleError(503, "backendError", "Backend Error");
    people.addContact(FakeGooglePeople::person("people/c7", "Bob Ames", "bob@x.com"));
    photos.addPhoto("p5", "jpeg");
    people.addProfile("people/5", {{"photos", {{{"url", photos.photoURL("p5").toString().toStdString()}}}}});
    struct Case {
        const char* name;
        std::function<void()> script;
        std::function<QCoro::Task<void>(GooglePeopleService&)> call;
    };
    // Each 503 makes the client pause before a retry, and that pause is the moment named by the
    // case at which the client is dropped. In the second case one good page comes first, so the
    // pause falls within the second page.
    const Case cases[] = {
        {"in the warm-up of the first search",
         [&] { google.server().route("GET", FakeGooglePeople::kSearchContactsPath).enqueue(backendError); },
         [](GooglePeopleService& service) {
             return awaitDiscarding(service.searchContacts(QStringLiteral("bob"), 5));
         }},
        {"between two pages of a read",
         [&] {
             google.server()
                 .route("GET", FakeGooglePeople::kOtherContactsPath)
                 .enqueue({Reply::json(200, R"({"otherContacts":[],"nextPageToken":"p2"})"), backendError,
                           Reply::json(200, R"({"otherContacts":[],"nextPageToken":"p3"})"),
                           Reply::json(200, R"({"otherContacts":[]})")});
         },
         [](GooglePeopleService& service) {
             return awaitDiscarding(service.fetchOtherContactsWithProfiles(10, 5));
         }},
        {"between the photo lookup and its download",
         [&] { google.server().route("GET", FakeGooglePeople::kProfilePattern).enqueue(backendError); },
         [](GooglePeopleService& service) {
             return awaitDiscarding(service.profilePhotoData(QStringLiteral("5")));
         }},
    };
    for (const Case& c : cases) {
        // Queued just before the call that uses it, so the answers of one case are not consumed by
        // another.
        c.script();
        auto service = std::make_unique<GooglePeopleService>(client());
        test::Pending<void> call(c.call(*service));
        // Waits until the call sleeps on the clock, which is the point at which it must outlive
        // its client.
        ASSERT_TRUE(test::spinUntil([&] { return call.done() || clock->pendingSleepCount() > 0; })) << c.name;
        // A call that had already finished would make the drop meaningless, so it fails the test.
        ASSERT_FALSE(call.done()) << c.name;

        service.reset();
        // The call resumes from its pause after the client is gone, so whatever it still needs has
        // to be kept alive by the call itself.
        drive(call, [this] { return transport->inFlight == 0; });

        ASSERT_TRUE(call.done()) << c.name;
        EXPECT_FALSE(call.error()) << c.name;
    }
    EXPECT_EQ(requests(FakeGooglePeople::kSearchContactsPath).size(), 3u) << "warm-up twice, then the search";
    // The first page, the failed second page, its repetition, and the last page without a next
    // token.
    EXPECT_EQ(requests(FakeGooglePeople::kOtherContactsPath).size(), 4u);
    EXPECT_EQ(photos.server().requests().size(), 1u) << "the photo is downloaded after the drop";
}

TEST_F(GooglePeopleServiceTest, CancellingAbortsTheTransfer) {
    google.server().route("GET", FakeGooglePeople::kSearchDirectoryPath).respond(Reply::hang());
    google.server().route("GET", "/photos/slow").respond(Reply::hang());
    GooglePeopleService service = client();

    const CancellationToken searchToken = CancellationToken::create();
    test::Pending<QList<Contact>> search(service.searchDirectoryPeople(QStringLiteral("dan"), searchToken));
    const CancellationToken photoToken = CancellationToken::create();
    test::Pending<std::optional<QByteArray>> photo(
        service.photoData(google.server().url(QStringLiteral("/photos/slow")), photoToken));
    // Both requests must have reached the server first; cancelling earlier would not show that a
    // running transfer is aborted.
    ASSERT_TRUE(test::spinUntil([this] { return google.server().requests().size() == 2; }));

    searchToken.cancel();
    photoToken.cancel();
    // No event loop runs between the cancel and this check, so cancelling has to finish the call
    // before `cancel()` returns.
    ASSERT_TRUE(search.done());
    ASSERT_TRUE(photo.done());
    // Cancellation has an exception type of its own and must not arrive as an AppError. The
    // returned copy is not needed, as the helper checks the type.
    expectThrown<CancelledError>(search.error());
    expectThrown<CancelledError>(photo.error());
    EXPECT_TRUE(google.server().waitForClientClosed(2));
    // The calls end at once, but their transfers wind down on the event loop. Only after that can
    // the timer count below show that no timeout was left behind.
    ASSERT_TRUE(test::spinUntil([this] { return transport->inFlight == 0; }));
    EXPECT_EQ(clock->pendingTimerCount(), 0u);
}

TEST_F(GooglePeopleServiceTest, AHangingPhotoDownloadEndsAfterSixtySeconds) {
    photos.server().route("GET", "/photos/([^/]+)").enqueue(Reply::hang());
    GooglePeopleService service = client();

    test::Pending<std::optional<QByteArray>> pending(
        service.photoData(photos.server().url(QStringLiteral("/photos/stuck"))));
    drive(pending, allArrivedAt(photos.server()));

    const AppError error = expectThrown<AppError>(pending.error());
    EXPECT_EQ(error.networkFailure().code, -1001);
    // A photo download has a limit of its own, 60 s, and not the 45 s that ends a hanging API
    // call.
    EXPECT_DOUBLE_EQ(elapsedSeconds(), 60.0);
    EXPECT_TRUE(photos.server().waitForClientClosed(1));
}

TEST(BearerTokenScope, CoversOnlyTheDomainOverHttpsAndLoopbackWhenAllowed) {
    struct Case {
        BearerTokenScope scope;
        const char* url;
        bool covered;
    };
    const BearerTokenScope google = BearerTokenScope::google();
    const BearerTokenScope loopback{QStringLiteral("127.0.0.1"), 8080, true};
    // The domain matches whole labels only: "evilgoogleapis.com" ends in the right letters but has
    // no dot before them. Letter case and the port do not matter over https, while a trailing dot
    // is not accepted. A loopback scope is tied to its port, so 8081 fails against 8080, and the
    // flag does not help "example.com", which is no loopback host.
    const Case cases[] = {
        {google, "https://googleapis.com/x", true},
        {google, "https://people.googleapis.com/v1/people/1", true},
        {google, "https://PEOPLE.GoogleAPIs.com:8443/x", true},
        {google, "http://people.googleapis.com/x", false},
        {google, "https://evilgoogleapis.com/x", false},
        {google, "https://googleapis.com.example.org/x", false},
        {google, "https://lh3.googleusercontent.com/a", false},
        {google, "https://people.googleapis.com./x", false},
        {google, "file:///googleapis.com/x", false},
        {google, "http://127.0.0.1:8080/x", false},
        {loopback, "http://127.0.0.1:8080/x", true},
        {loopback, "http://127.0.0.1:8081/x", false},
        {BearerTokenScope{QStringLiteral("example.com"), -1, true}, "http://example.com/x", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.scope.covers(QUrl(QString::fromLatin1(c.url))), c.covered) << c.url;
}

TEST(BearerTokenScope, AClientsScopeAdmitsItsLoopbackOriginOnlyWhenTheConfigurationAllowsIt) {
    struct Case {
        const char* origin;
        bool allowsLoopbackHttp;
        const char* url;
        bool covered;
    };
    // The Google domain over https is covered as a whole, so a client set to the www host may also
    // send the token to the tasks host. The flag adds just the client's own loopback origin, by
    // name, IPv4 or IPv6 and with the same port: 9090 fails against 8080. It opens neither plain
    // http to Google nor any of the other hosts listed.
    const Case cases[] = {
        {"https://www.googleapis.com", false, "https://www.googleapis.com/calendar/v3/x", true},
        {"https://www.googleapis.com", true, "https://tasks.googleapis.com/x", true},
        {"http://www.googleapis.com", true, "http://www.googleapis.com/x", false},
        {"https://evil.example", true, "https://evil.example/x", false},
        {"http://example.com:8080", true, "http://example.com:8080/x", false},
        {"http://127.0.0.1:8080", false, "http://127.0.0.1:8080/x", false},
        {"http://127.0.0.1:8080", true, "http://127.0.0.1:8080/x", true},
        {"http://127.0.0.1:8080", true, "http://127.0.0.1:9090/x", false},
        {"http://localhost:8080", true, "http://localhost:8080/x", true},
        {"http://[::1]:8080", true, "http://[::1]:8080/x", true},
    };
    for (const Case& c : cases) {
        const BearerTokenScope scope =
            BearerTokenScope::forOrigin(QUrl(QString::fromLatin1(c.origin)), c.allowsLoopbackHttp);
        // The message names the flag as well, because the same origin and URL appear both with and
        // without it and have opposite results.
        EXPECT_EQ(scope.covers(QUrl(QString::fromLatin1(c.url))), c.covered)
            << c.origin << (c.allowsLoopbackHttp ? " (loopback allowed) " : " ") << c.url;
    }
}

}  // namespace
}  // namespace orvu
