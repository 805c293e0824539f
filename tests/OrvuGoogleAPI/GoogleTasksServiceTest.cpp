#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>

#include "OrvuCore/Preferences/AppError.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuGoogleAPI/GoogleRestTestHarness.h"
#include "OrvuGoogleAPI/GoogleTasksRateLimiter.h"
#include "OrvuGoogleAPI/GoogleTasksService.h"
#include "Support/FakeGoogle/FakeGoogleTasks.h"
#include "Support/HeldAnswers.h"
#include "Support/TricklingServer.h"

namespace orvu {
namespace {

using namespace std::chrono_literals;
using test::FakeGoogle;
using test::FakeGoogleTasks;
using test::Reply;
using QueryItems = std::vector<std::pair<std::string, std::string>>;
using NotesChange = GoogleTasksService::FieldChange<QString>;
using DueChange = GoogleTasksService::FieldChange<Date>;

const QString kAccount = QStringLiteral("ada@example.com");

Date instant(const char* text) {
    return *Date::fromIso8601(QString::fromLatin1(text));
}

// Sets the process's current time zone for one test.
class ZoneOverride {
public:
    explicit ZoneOverride(int secondsFromGMT) {
        TimeZone::setCurrentForTesting(TimeZone::fixedOffset(secondsFromGMT));
    }
    ~ZoneOverride() { TimeZone::setCurrentForTesting(std::nullopt); }
};

class GoogleTasksServiceTest : public test::GoogleRestTest {
protected:
    GoogleTasksServiceTest()
        : m_tasks(m_google), m_limiter(std::make_shared<GoogleTasksRateLimiter>(m_clock)) {
        m_tasks.addList("L1", "Inbox");
    }

    GoogleTasksService service(
        GoogleRequestTimeoutPolicy policy = GoogleRequestTimeoutPolicy::foreground) const {
        return GoogleTasksService(kAccount, m_tokens, m_transport, policy,
                                  {m_clock, m_limiter, m_google.origin(), true});
    }

    // The failure a call ends with, as an AppError.
    template <typename T>
    std::optional<AppError> appFailure(QCoro::Task<T> task) {
        test::Pending<T> call(std::move(task));
        drive(call);
        return test::failureOf<AppError>(call);
    }

    FakeGoogleTasks m_tasks;
    std::shared_ptr<GoogleTasksRateLimiter> m_limiter;
};

TEST_F(GoogleTasksServiceTest, FetchTasksSendsItsQueryKeysInOrderAndFollowsPageTokens) {
    m_tasks.addTask("L1", {{"id", "unchanged"}, {"updated", "2025-03-01T08:00:00.000Z"}});
    for (int i = 1; i <= 5; ++i)
        m_tasks.addTask("L1", {{"id", "t" + std::to_string(i)}, {"updated", "2025-03-05T08:00:00.000Z"}});
    m_tasks.setPageSize(2);

    const QList<GoogleTask> tasks = finish(service().fetchTasks("L1", instant("2025-03-04T09:15:00.400Z")));

    QStringList ids;
    for (const GoogleTask& task : tasks) ids << task.id;
    EXPECT_EQ(ids, QStringList({"t1", "t2", "t3", "t4", "t5"})) << "only tasks changed since updatedMin";
    const auto sent = requests();
    ASSERT_EQ(sent.size(), 3u);
    const QueryItems first{{"maxResults", "100"},
                           {"showCompleted", "true"},
                           {"showHidden", "true"},
                           {"showDeleted", "true"},
                           {"updatedMin", "2025-03-04T09:15:00Z"}};
    EXPECT_EQ(sent[0].queryItems, first);
    // Later pages repeat the first page's items and add the token the
    // previous answer carried.
    ASSERT_EQ(sent[1].queryItems.size(), first.size() + 1);
    EXPECT_TRUE(std::equal(first.begin(), first.end(), sent[1].queryItems.begin()));
    EXPECT_EQ(sent[1].queryItems.back().first, "pageToken");
    EXPECT_EQ(sent[2].queryItems.back().first, "pageToken");
    EXPECT_NE(sent[2].queryItems.back().second, sent[1].queryItems.back().second);
    EXPECT_EQ(sent[0].path, "/tasks/v1/lists/L1/tasks");
    EXPECT_EQ(sent[0].header("Authorization"), "Bearer test-access-token");
    EXPECT_FALSE(sent[0].hasHeader("Content-Type"));
    EXPECT_EQ(m_tokens->accounts.size(), 3u) << "every page asks for the token";
}

TEST_F(GoogleTasksServiceTest, TaskListsAskOnlyForMaxResultsFirstAndAnAnswerWithoutItemsIsEmpty) {
    m_tasks.addList("L2", "Work");
    m_tasks.addList("L3", "Home");
    m_tasks.setPageSize(2);

    const QList<GoogleTaskList> lists = finish(service().fetchTaskLists());
    ASSERT_EQ(lists.size(), 3);
    EXPECT_EQ(lists[2].id, "L3");
    EXPECT_EQ(lists[2].title, QString("Home"));
    const auto sent = requests();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].queryItems, (QueryItems{{"maxResults", "100"}}));
    EXPECT_EQ(sent[1].queryItems, (QueryItems{{"maxResults", "100"}, {"pageToken", "page-2"}}));

    EXPECT_TRUE(finish(service().fetchTasks("L2", std::nullopt)).isEmpty());
    EXPECT_EQ(requests().back().queryItems.size(), 4u) << "no updatedMin without a date";
}

TEST_F(GoogleTasksServiceTest, ListingStopsAfterOneHundredPagesWithoutError) {
    for (int i = 0; i < 101; ++i) m_tasks.addTask("L1", {{"id", "t" + std::to_string(i)}});
    m_tasks.setPageSize(1);

    const QList<GoogleTask> tasks = finish(service().fetchTasks("L1", std::nullopt));

    EXPECT_EQ(tasks.size(), 100);
    const auto sent = requests();
    ASSERT_EQ(sent.size(), 100u) << "the 101st page is never asked for";
    EXPECT_EQ(sent.back().queryItem("pageToken"), "page-99");
}

TEST_F(GoogleTasksServiceTest, ListingTellsWhetherThePageCapCutIt) {
    for (int i = 0; i < 100; ++i) m_tasks.addTask("L1", {{"id", "t" + std::to_string(i)}});
    m_tasks.setPageSize(1);

    const GoogleTasksService::TaskListing whole = finish(service().fetchTaskListing("L1", std::nullopt));
    EXPECT_EQ(whole.tasks.size(), 100);
    EXPECT_FALSE(whole.reachedPageCap) << "the 100th page was the last";

    m_tasks.addTask("L1", {{"id", "t100"}});
    const GoogleTasksService::TaskListing cut = finish(service().fetchTaskListing("L1", std::nullopt));
    EXPECT_EQ(cut.tasks.size(), 100);
    EXPECT_TRUE(cut.reachedPageCap);
}

TEST_F(GoogleTasksServiceTest, AListingThatNamesAPageTokenAgainIsCutThere) {
    m_google.server()
        .route("GET", FakeGoogleTasks::kTasksPattern)
        .enqueue({Reply::json(200, R"({"items":[{"id":"a"}],"nextPageToken":"p2"})"),
                  Reply::json(200, R"({"items":[{"id":"b"}],"nextPageToken":"p3"})"),
                  Reply::json(200, R"({"items":[{"id":"c"}],"nextPageToken":"p2"})")});

    const GoogleTasksService::TaskListing listing = finish(service().fetchTaskListing("L1", std::nullopt));

    EXPECT_EQ(listing.tasks.size(), 3);
    EXPECT_TRUE(listing.reachedPageCap) << "a cut listing removes no task";
    EXPECT_EQ(requests().size(), 3u) << "the page named again is not asked for";
}

TEST_F(GoogleTasksServiceTest, IdentifiersGoIntoThePathAsOneEncodedSegment) {
    struct Case {
        QString listID;
        std::string encoded;
    };
    const Case cases[] = {
        {"a/b+c", "a%2Fb%2Bc"},
        {"Az09-._~", "Az09-._~"},
        {QString::fromUtf8("ü x@y=z"), "%C3%BC%20x%40y%3Dz"},
    };
    for (const Case& c : cases) {
        const auto unknownList = appFailure(service().deleteTask(c.listID, "t?1"));
        ASSERT_TRUE(unknownList);
        EXPECT_EQ(unknownList->statusCode(), 404) << "the fake knows no such list";
        const std::string expected = "/tasks/v1/lists/" + c.encoded + "/tasks/t%3F1";
        EXPECT_NE(m_transport->urls().back().find(expected), std::string::npos)
            << m_transport->urls().back() << " lacks " << expected;
    }
}

TEST_F(GoogleTasksServiceTest, AnEmptyOrDotIdentifierIsRefusedBeforeAnyRequestInEveryPath) {
    m_tasks.addTask("L1", {{"id", "t1"}});
    using Call = std::function<std::optional<AppError>(const QString&)>;
    const std::vector<std::pair<const char*, Call>> calls = {
        {"fetchTasks", [&](const QString& id) { return appFailure(service().fetchTasks(id, std::nullopt)); }},
        {"insertTask list",
         [&](const QString& id) {
             return appFailure(service().insertTask(id, "T", std::nullopt, std::nullopt, std::nullopt));
         }},
        {"patchTask list",
         [&](const QString& id) {
             return appFailure(service().patchTask(id, "t1", QString("T"), NotesChange::unchanged(),
                                                   std::nullopt, DueChange::unchanged()));
         }},
        {"patchTask task",
         [&](const QString& id) {
             return appFailure(service().patchTask("L1", id, QString("T"), NotesChange::unchanged(),
                                                   std::nullopt, DueChange::unchanged()));
         }},
        {"deleteTask list", [&](const QString& id) { return appFailure(service().deleteTask(id, "t1")); }},
        {"deleteTask task", [&](const QString& id) { return appFailure(service().deleteTask("L1", id)); }},
        {"moveTask list",
         [&](const QString& id) {
             return appFailure(service().moveTask(id, "t1", std::nullopt, std::nullopt, std::nullopt));
         }},
        {"moveTask task",
         [&](const QString& id) {
             return appFailure(service().moveTask("L1", id, std::nullopt, std::nullopt, std::nullopt));
         }},
    };
    for (const auto& [name, call] : calls) {
        for (const QString& identifier : {QString(""), QString("."), QString("..")}) {
            const std::size_t sent = m_transport->started();
            const auto refused = call(identifier);
            ASSERT_TRUE(refused) << name << " " << identifier.toStdString();
            EXPECT_EQ(refused->kind(), AppError::Case::api) << name;
            EXPECT_EQ(refused->statusCode(), 0) << name << " " << identifier.toStdString();
            EXPECT_EQ(m_transport->started(), sent) << name << " sent '" << identifier.toStdString() << "'";
        }
    }
    EXPECT_TRUE(requests().empty());
    EXPECT_TRUE(m_tokens->accounts.empty()) << "no token is asked for a refused call";
}

// Google keeps only the day of a due date and answers it as midnight UTC; a
// reader behind UTC must still see that day, not the evening before.
TEST_F(GoogleTasksServiceTest, ADueDateReadInLosAngelesShowsGooglesDay) {
    m_tasks.addTask("L1", {{"id", "t1"}, {"due", "2025-03-04T00:00:00.000Z"}});
    const QList<GoogleTask> tasks = finish(service().fetchTasks("L1", std::nullopt));
    ASSERT_EQ(tasks.size(), 1);

    const TimeZone losAngeles = *TimeZone::named("America/Los_Angeles");
    const GregorianCalendar there(losAngeles);
    const auto dayShown = [&there](Date date) {
        const DateComponents c = there.components(
            CalendarComponent::Year | CalendarComponent::Month | CalendarComponent::Day, date);
        return QDate(*c.year, *c.month, *c.day);
    };
    const std::optional<Date> due = GoogleTasksService::dueDate(tasks[0], losAngeles);
    ASSERT_TRUE(due);
    EXPECT_EQ(dayShown(*due), QDate(2025, 3, 4));
    EXPECT_EQ(*due, there.startOfDay(*due));
    EXPECT_EQ(dayShown(*GoogleTasksService::date(tasks[0].due)), QDate(2025, 3, 3))
        << "the due text read as an instant is the evening before in Los Angeles";

    GoogleTask without;
    without.id = "t2";
    EXPECT_FALSE(GoogleTasksService::dueDate(without, losAngeles));
}

TEST_F(GoogleTasksServiceTest, TheTokenGoesOnlyToGooglesHttpsHostsOrAnAllowedLoopbackOrigin) {
    for (const auto& [origin, allowsLoopbackHttp] : refusedOrigins()) {
        GoogleTasksService tasks(kAccount, m_tokens, m_transport, GoogleRequestTimeoutPolicy::foreground,
                                 {m_clock, m_limiter, origin, allowsLoopbackHttp});
        expectRefusedBeforeSending(tasks.fetchTaskLists(), origin);
        expectRefusedBeforeSending(tasks.insertTask("L1", "T", std::nullopt, std::nullopt, std::nullopt),
                                   origin);
    }
    EXPECT_TRUE(requests().empty());
    EXPECT_FALSE(run(service().fetchTaskLists()).error());
}

// An attempt ends when its connection stays idle for the request timeout
// (20 s) or the total deadline (45 s) runs out, not 20 s after it started: a
// page whose bytes keep trickling in for 40 s arrives whole.
TEST_F(GoogleTasksServiceTest, APageTricklingInForFortySecondsCompletes) {
    test::TricklingServer slowLink;
    GoogleTasksService tasks(kAccount, m_tokens, m_transport, GoogleRequestTimeoutPolicy::foreground,
                             {m_clock, m_limiter, slowLink.origin(), true});
    const auto start = m_clock->monotonicNow();
    test::Pending<QList<GoogleTask>> call(tasks.fetchTasks("L1", std::nullopt));
    ASSERT_NO_FATAL_FAILURE(
        slowLink.trickle(call, *m_clock, {R"({"items":[)", R"({"id":"a"},)", R"({"id":"b"})", "]}"}));

    ASSERT_FALSE(call.error());
    EXPECT_EQ(call.value()->size(), 2);
    EXPECT_NEAR(test::elapsedSeconds(*m_clock, start), 40.0, 0.01);
}

TEST_F(GoogleTasksServiceTest, ACallFinishesWhenItsClientIsDroppedWhileItWaits) {
    const Reply backendError = FakeGoogle::googleError(503, "backendError", "Backend Error");
    m_google.server()
        .route("GET", FakeGoogleTasks::kTasksPattern)
        .enqueue({Reply::json(200, R"({"items":[{"id":"a"}],"nextPageToken":"p2"})"), backendError,
                  Reply::json(200, R"({"items":[{"id":"b"}],"nextPageToken":"p3"})"),
                  Reply::json(200, R"({"items":[{"id":"c"}]})")});
    const auto read = runDroppingTheClient<QList<GoogleTask>>(
        std::make_unique<GoogleTasksService>(service()),
        [](GoogleTasksService& tasks) { return tasks.fetchTasks("L1", std::nullopt); });
    ASSERT_FALSE(read.error()) << "between two pages of a read";
    EXPECT_EQ(read.value()->size(), 3);

    m_tasks.addTask("L1", {{"id", "t1"}});
    m_google.server().route("PATCH", FakeGoogleTasks::kTaskPattern).enqueue(backendError);
    const auto write = runDroppingTheClient<GoogleTask>(
        std::make_unique<GoogleTasksService>(service()), [](GoogleTasksService& tasks) {
            return tasks.patchTask("L1", "t1", QString("Renamed"), NotesChange::unchanged(), std::nullopt,
                                   DueChange::unchanged());
        });
    ASSERT_FALSE(write.error()) << "in a write";
    EXPECT_EQ(write.value()->title, "Renamed");
    EXPECT_EQ(requests().size(), 6u);
}

TEST_F(GoogleTasksServiceTest, InsertSendsTheTitleAlwaysOptionalFieldsOnlyWhenGivenAndTheLocalDueDay) {
    const ZoneOverride twoHoursAhead(7200);
    m_tasks.addTask("L1", {{"id", "parent-1"}});
    const GoogleTask created =
        finish(service().insertTask("L1", "", QString(""), instant("2025-03-03T22:30:00Z"), QString("")));
    EXPECT_EQ(created.id, "task-1");

    finish(service().insertTask("L1", "Milk", QString("2 litres"), std::nullopt, QString("parent-1")));

    const auto sent = requests();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].method, "POST");
    EXPECT_TRUE(sent[0].query.empty());
    EXPECT_EQ(nlohmann::json::parse(sent[0].body),
              (nlohmann::json{{"title", ""}, {"due", "2025-03-04T00:00:00Z"}}));
    EXPECT_EQ(sent[0].header("Content-Type"), "application/json");
    EXPECT_EQ(sent[1].queryItems, (QueryItems{{"parent", "parent-1"}}));
    EXPECT_EQ(nlohmann::json::parse(sent[1].body),
              (nlohmann::json{{"title", "Milk"}, {"notes", "2 litres"}}));
    EXPECT_EQ(m_tasks.task("L1", "task-2").value().value("parent", ""), "parent-1");
}

TEST_F(GoogleTasksServiceTest, PatchBodiesSendNullForClearedFieldsAndForTheCompletionOfAReopenedTask) {
    const ZoneOverride utc(0);
    m_tasks.addTask(
        "L1", {{"id", "t1"}, {"title", "Call"}, {"notes", "old"}, {"completed", "2025-03-01T10:00:00Z"}});
    struct Case {
        const char* name;
        std::optional<QString> title;
        NotesChange notes;
        std::optional<QString> status;
        DueChange due;
        nlohmann::json body;
    };
    const Case cases[] = {
        {"reopened",
         std::nullopt,
         NotesChange::unchanged(),
         QString("needsAction"),
         DueChange::unchanged(),
         {{"status", "needsAction"}, {"completed", nullptr}}},
        {"completed",
         std::nullopt,
         NotesChange::unchanged(),
         QString("completed"),
         DueChange::unchanged(),
         {{"status", "completed"}}},
        {"cleared",
         std::nullopt,
         NotesChange::clear(),
         std::nullopt,
         DueChange::clear(),
         {{"notes", nullptr}, {"due", nullptr}}},
        {"set",
         QString(""),
         NotesChange::to(""),
         std::nullopt,
         DueChange::to(instant("2025-03-04T12:00:00Z")),
         {{"title", ""}, {"notes", ""}, {"due", "2025-03-04T00:00:00Z"}}},
    };
    for (const Case& c : cases) {
        const GoogleTask patched = finish(service().patchTask("L1", "t1", c.title, c.notes, c.status, c.due));
        EXPECT_EQ(patched.id, "t1") << c.name;
        EXPECT_EQ(requests().back().method, "PATCH") << c.name;
        EXPECT_EQ(nlohmann::json::parse(requests().back().body), c.body) << c.name;
    }

    const std::size_t before = requests().size();
    const std::size_t tokensBefore = m_tokens->accounts.size();
    const auto refused = appFailure(service().patchTask("L1", "t1", std::nullopt, NotesChange::unchanged(),
                                                        std::nullopt, DueChange::unchanged()));
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->kind(), AppError::Case::api);
    EXPECT_EQ(refused->statusCode(), 400);
    EXPECT_EQ(refused->message(), "No task fields to patch");
    EXPECT_EQ(requests().size(), before);
    EXPECT_EQ(m_tokens->accounts.size(), tokensBefore) << "no token is asked for";
}

TEST_F(GoogleTasksServiceTest, MoveSendsOnlyTheGivenTargetsInTheirOrder) {
    m_tasks.addList("L2", "Work");
    m_tasks.addTask("L2", {{"id", "p1"}});
    m_tasks.addTask("L2", {{"id", "t0"}, {"parent", "p1"}});
    m_tasks.addTask("L1", {{"id", "t1"}});
    m_tasks.addTask("L1", {{"id", "t2"}});

    finish(service().moveTask("L1", "t1", QString(""), std::nullopt, std::nullopt));
    EXPECT_EQ(m_transport->urls().back().find('?'), std::string::npos);
    EXPECT_EQ(requests().back().path, "/tasks/v1/lists/L1/tasks/t1/move");
    EXPECT_TRUE(requests().back().body.empty());

    const GoogleTask moved =
        finish(service().moveTask("L1", "t2", QString("p1"), QString("t0"), QString("L2")));
    EXPECT_EQ(moved.parent, QString("p1"));
    EXPECT_EQ(requests().back().queryItems,
              (QueryItems{{"destinationTasklist", "L2"}, {"parent", "p1"}, {"previous", "t0"}}));
    EXPECT_EQ(m_tasks.childOrder("L2", "p1"), (std::vector<std::string>{"t0", "t2"}));
}

TEST_F(GoogleTasksServiceTest, DeleteAcceptsAnEmptyAnswerOtherCallsDoNotAndAMissingTaskIsNotRetried) {
    m_tasks.addTask("L1", {{"id", "t1"}});
    finish(service().deleteTask("L1", "t1"));
    EXPECT_EQ(m_tasks.task("L1", "t1").value().value("deleted", false), true);

    const auto gone = appFailure(service().deleteTask("L1", "t1"));
    ASSERT_TRUE(gone);
    EXPECT_EQ(gone->statusCode(), 404);
    EXPECT_TRUE(gone->message().contains("Not Found")) << gone->message().toStdString();
    EXPECT_EQ(requests().size(), 2u);

    m_google.server().route("GET", FakeGoogleTasks::kListsPath).enqueue(Reply::empty(200));
    const auto empty = appFailure(service().fetchTaskLists());
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->statusCode(), 200);
    EXPECT_EQ(empty->message(), "Empty response from Google Tasks");
}

TEST_F(GoogleTasksServiceTest, ForbiddenAnswersAreReadByTheirMarkers) {
    enum class Outcome { RetriedThenServed, Failed };
    struct Case {
        const char* name;
        Reply reply;
        Outcome outcome;
        AppError::Case kind;
        qint64 status;
        QString message;
    };
    const Case cases[] = {
        {"user rate limit",
         FakeGoogle::googleError(403, "userRateLimitExceeded", "User Rate Limit Exceeded"),
         Outcome::RetriedThenServed,
         AppError::Case::api,
         0,
         {}},
        {"both markers count as a rate limit",
         Reply::json(403, R"({"error":{"message":"ACCESS_TOKEN_SCOPE_INSUFFICIENT; quotaExceeded"}})"),
         Outcome::RetriedThenServed,
         AppError::Case::api,
         0,
         {}},
        {"missing scope", Reply::json(403, R"({"error":{"status":"ACCESS_TOKEN_SCOPE_INSUFFICIENT"}})"),
         Outcome::Failed, AppError::Case::authentication, 0,
         "Insufficient permissions for Google Tasks. Please reconnect this Google account."},
        {"other 403", Reply::text(403, "forbidden"), Outcome::Failed, AppError::Case::api, 403, "forbidden"},
        {"429",
         FakeGoogle::googleError(429, "rateLimitExceeded", "Slow down"),
         Outcome::RetriedThenServed,
         AppError::Case::api,
         0,
         {}},
    };
    for (const Case& c : cases) {
        m_google.server().clearRequests();
        m_google.server().route("GET", FakeGoogleTasks::kListsPath).enqueue(c.reply);
        if (c.outcome == Outcome::RetriedThenServed) {
            EXPECT_EQ(finish(service().fetchTaskLists()).size(), 1) << c.name;
            EXPECT_EQ(requests().size(), 2u) << c.name;
            continue;
        }
        const auto failure = appFailure(service().fetchTaskLists());
        ASSERT_TRUE(failure) << c.name;
        EXPECT_EQ(failure->kind(), c.kind) << c.name;
        EXPECT_EQ(failure->statusCode(), c.status) << c.name;
        EXPECT_EQ(failure->message(), c.message) << c.name;
        EXPECT_EQ(requests().size(), 1u) << c.name << ": not retried";
    }
}

TEST_F(GoogleTasksServiceTest, AnUnauthorizedAnswerInvalidatesTheTokenOnceAndRetriesWithAFreshOne) {
    *m_tokens = test::CountingTokenProvider({"stale-token", FakeGoogle::kDefaultToken});
    EXPECT_EQ(finish(service().fetchTaskLists()).size(), 1);
    auto sent = requests();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].header("Authorization"), "Bearer stale-token");
    EXPECT_EQ(sent[1].header("Authorization"), "Bearer test-access-token");
    EXPECT_EQ(m_tokens->invalidated, std::vector<QString>{kAccount});

    m_google.server().clearRequests();
    *m_tokens = test::CountingTokenProvider({"stale-token", "still-stale"});
    const auto failure = appFailure(service().fetchTaskLists());
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->statusCode(), 401);
    EXPECT_TRUE(failure->message().contains("Invalid Credentials"));
    EXPECT_EQ(requests().size(), 2u);
    EXPECT_EQ(m_tokens->invalidated.size(), 1u);
}

TEST_F(GoogleTasksServiceTest, InsertIsNotSentAgainOnceItMayHaveReachedGoogle) {
    struct Case {
        const char* name;
        Reply reply;
        std::size_t requests;
        bool succeeds;
    };
    const Case cases[] = {
        {"server error", FakeGoogle::googleError(503, "backendError", "Backend Error"), 1, false},
        {"no answer", Reply::hang(), 1, false},
        {"rate limited", FakeGoogle::googleError(429, "rateLimitExceeded", "Rate Limit Exceeded"), 2, true},
    };
    int closedBefore = 0;
    for (const Case& c : cases) {
        const std::size_t before = requests().size();
        m_google.server().route("POST", FakeGoogleTasks::kTasksPattern).enqueue(c.reply);
        const auto start = m_clock->monotonicNow();
        test::Pending<GoogleTask> call(
            service().insertTask("L1", "Pay rent", std::nullopt, std::nullopt, std::nullopt));
        drive(call, c.reply.action == Reply::Action::Hang ? test::HeldRequests::MayHang
                                                          : test::HeldRequests::Answered);
        EXPECT_EQ(requests().size() - before, c.requests) << c.name;
        EXPECT_EQ(!call.error(), c.succeeds) << c.name;
        if (c.reply.action == Reply::Action::Hang) {
            const auto timedOut = test::failureOf<AppError>(call);
            ASSERT_TRUE(timedOut);
            EXPECT_EQ(timedOut->networkFailure().code, -1001);
            // Its answer is awaited for the whole deadline, never sent again.
            EXPECT_NEAR(test::elapsedSeconds(*m_clock, start), 45.0, 0.01);
            EXPECT_TRUE(m_google.server().waitForClientClosed(closedBefore + 1));
            closedBefore = m_google.server().clientClosedCount();
        }
    }

    m_google.server().clearRequests();
    m_tasks.addTask("L1", {{"id", "t9"}});
    m_google.server()
        .route("PATCH", FakeGoogleTasks::kTaskPattern)
        .enqueue(FakeGoogle::googleError(503, "backendError", "Backend Error"));
    finish(service().patchTask("L1", "t9", QString("Renamed"), NotesChange::unchanged(), std::nullopt,
                               DueChange::unchanged()));
    EXPECT_EQ(requests().size(), 2u) << "a patch may be sent again";
}

// Google makes the task as it receives the insert, and the insert is never
// sent again: an answer later than the request timeout (20 s without a byte)
// is awaited within the deadline and gives the caller the task a fetch
// meanwhile lists once; the task's next edit goes once with its latest state.
TEST_F(GoogleTasksServiceTest, AnInsertAnsweredLateIsAwaitedOnceAndGivesTheTaskAFetchMeanwhileListed) {
    std::optional<test::HeldAnswers> held;
    held.emplace(m_google.server(), "POST", FakeGoogleTasks::kTasksPattern);
    test::Pending<GoogleTask> call(
        service().insertTask("L1", "Pay rent", std::nullopt, std::nullopt, std::nullopt));
    ASSERT_TRUE(test::spinUntil([&] { return held->served() == 1; }));

    const QList<GoogleTask> listed = finish(service().fetchTasks("L1", std::nullopt));
    ASSERT_EQ(listed.size(), 1) << "Google has it before it answers";
    m_clock->advance(25s);
    held->open();
    drive(call);

    ASSERT_FALSE(call.error()) << "the insert was given up on while Google made the task";
    EXPECT_EQ(call.value()->id, listed[0].id) << "the task the fetch listed, not another";
    held.reset();
    finish(service().patchTask("L1", call.value()->id, QString("Pay rent today"), NotesChange::unchanged(),
                               std::nullopt, DueChange::unchanged()));
    std::vector<std::string> writes;
    for (const auto& request : requests())
        if (request.method != "GET") writes.push_back(request.method);
    EXPECT_EQ(writes, (std::vector<std::string>{"POST", "PATCH"})) << "one send each";
    const auto stored = m_tasks.tasks("L1");
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].value("title", ""), "Pay rent today");
}

TEST_F(GoogleTasksServiceTest, AHangingRouteEndsTimedOutAtTheTotalDeadlineAndEveryConnectionCloses) {
    m_google.server()
        .route("GET", FakeGoogleTasks::kListsPath)
        .enqueue({Reply::hang(), Reply::hang(), Reply::hang()});
    const auto start = m_clock->monotonicNow();
    const auto call = run(service().fetchTaskLists(), test::HeldRequests::MayHang);
    expectTimedOutAfterThreeHungAttempts(call, start);
}

TEST_F(GoogleTasksServiceTest, CancellingTheCallerAbortsTheTransfer) {
    m_google.server().route("GET", FakeGoogleTasks::kListsPath).enqueue(Reply::hang());
    const CancellationToken cancellation = CancellationToken::create();
    test::Pending<QList<GoogleTaskList>> call(service().fetchTaskLists(cancellation));
    ASSERT_TRUE(test::spinUntil([&] { return requests().size() == 1; }));
    cancellation.cancel();
    ASSERT_TRUE(test::spinUntil([&] { return call.done(); }));
    EXPECT_TRUE(test::failureOf<CancelledError>(call));
    EXPECT_TRUE(m_google.server().waitForClientClosed(1));
}

TEST_F(GoogleTasksServiceTest, ATotalDeadlineOfZeroFailsBeforeAnythingIsSent) {
    const GoogleRequestTimeoutPolicy none{GoogleRequestTimeoutPolicy::Kind::foreground, 20, 0};
    const auto failure = appFailure(service(none).fetchTaskLists());
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->networkFailure().code, -1001);
    EXPECT_TRUE(requests().empty());
    EXPECT_TRUE(m_tokens->accounts.empty());
}

TEST(GoogleTasksServiceDates, TimestampsReadWithOrWithoutFractionsAndNothingElse) {
    struct Case {
        std::optional<QString> text;
        std::optional<Date> expected;
    };
    const Date midnight = instant("2025-03-04T00:00:00Z");
    const Case cases[] = {
        {QString("2025-03-04T00:00:00.000Z"), midnight},
        {QString("2025-03-04T00:00:00Z"), midnight},
        {std::nullopt, std::nullopt},
        {QString(""), std::nullopt},
        {QString("2025-03-04"), std::nullopt},
        {QString(" 2025-03-04T00:00:00Z"), std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GoogleTasksService::date(c.text), c.expected) << c.text.value_or("<absent>").toStdString();
}

}  // namespace
}  // namespace orvu
