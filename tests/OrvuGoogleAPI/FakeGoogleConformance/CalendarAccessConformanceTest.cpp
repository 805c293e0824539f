#include <gtest/gtest.h>

#include <chrono>

#include "OrvuGoogleAPI/FakeGoogleConformance/CalendarConformance.h"
#include "Support/FakeGoogle/FakeGoogleDirectory.h"
#include "Support/FakeGoogle/FakeGoogleFreeBusy.h"
#include "Support/FakeGoogle/FakeGooglePeople.h"
#include "Support/FakeGoogle/FakeGoogleTasks.h"

namespace orvu::test {
namespace {

using Json = nlohmann::ordered_json;
using CalendarAccessConformance = CalendarConformance;

TEST_F(CalendarAccessConformance, ARateLimitedAccountGetsGooglesRefusalForThePeriodOnly) {
    cite(
        "Calendar API errors guide: 403 rateLimitExceeded, 403 userRateLimitExceeded and 403 quotaExceeded, "
        "and 429 rateLimitExceeded (a rateLimitExceeded comes as either code), domain usageLimits, until the "
        "limit recovers");
    google.acceptToken("other-account");
    struct Case {
        FakeGoogle::RateLimit kind;
        const char* reason;
    };
    const Case cases[] = {{FakeGoogle::RateLimit::RateLimitExceeded, "rateLimitExceeded"},
                          {FakeGoogle::RateLimit::UserRateLimitExceeded, "userRateLimitExceeded"},
                          {FakeGoogle::RateLimit::QuotaExceeded, "quotaExceeded"},
                          {FakeGoogle::RateLimit::TooManyRequests, "rateLimitExceeded"}};
    for (const Case& c : cases) {
        const int refused = c.kind == FakeGoogle::RateLimit::TooManyRequests ? 429 : 403;
        google.rateLimit(FakeGoogle::kDefaultToken, c.kind, std::chrono::seconds(30));
        const CalendarAnswer limited = list({});
        EXPECT_EQ(limited.status, refused) << c.reason;
        EXPECT_EQ(limited.reason(), c.reason);
        EXPECT_EQ(limited.body["error"]["errors"][0]["domain"], "usageLimits");
        EXPECT_EQ(send("GET", eventsPath(), {}, {}, {}, "other-account").status, 200) << c.reason;
        clock->advance(std::chrono::seconds(29));
        EXPECT_EQ(list({}).status, refused) << c.reason;
        clock->advance(std::chrono::seconds(1));
        EXPECT_EQ(list({}).status, 200) << c.reason;
    }
}

TEST_F(CalendarAccessConformance, ThePerUserQuotaServesSoManyRequestsInAnySlidingMinute) {
    cite(
        "Calendar API usage limits: queries per minute per user, calculated with a sliding window; over it "
        "the requests are refused (403 or 429 rateLimitExceeded) until quota is available again");
    google.acceptToken("other-account");
    google.perUserQuota(FakeGoogle::kDefaultToken, 3, FakeGoogle::RateLimit::TooManyRequests);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(list({}).status, 200) << i;
        clock->advance(std::chrono::seconds(10));
    }
    const CalendarAnswer over = list({});
    EXPECT_EQ(over.status, 429);
    EXPECT_EQ(over.reason(), "rateLimitExceeded");
    EXPECT_EQ(over.body["error"]["errors"][0]["domain"], "usageLimits");
    EXPECT_EQ(send("GET", eventsPath(), {}, {}, {}, "other-account").status, 200) << "the quota is per user";
    // 60 s after the first request its place is free again, and only its.
    clock->advance(std::chrono::seconds(30));
    EXPECT_EQ(list({}).status, 200);
    EXPECT_EQ(list({}).status, 429);
    EXPECT_EQ(google.rateLimitedRequests(FakeGoogle::kDefaultToken), 2);
    EXPECT_EQ(google.rateLimitedRequests("other-account"), 0);
}

TEST_F(CalendarAccessConformance, ScriptedAnswersStillCheckTheBearerTokenUnlessMarkedUnguarded) {
    cite(
        "Calendar API errors guide, 401 Invalid Credentials: a request without a valid access token is "
        "refused "
        "whatever else the server would have answered");
    google.server()
        .route("GET", FakeGoogleCalendar::kEventsPath)
        .enqueue(FakeGoogle::googleError(503, "backendError", "Backend Error"));
    const CalendarAnswer anonymous = send("GET", eventsPath(), {}, {}, {}, "");
    EXPECT_EQ(anonymous.status, 401);
    EXPECT_EQ(anonymous.reason(), "authError");
    EXPECT_EQ(send("GET", eventsPath(), {}, {}, {}, "revoked-token").status, 401);
    // The scripted answer is still there for the first request Google serves.
    EXPECT_EQ(list({}).status, 503);
    EXPECT_EQ(list({}).status, 200);

    Reply unguarded = FakeGoogle::googleError(500, "backendError", "Backend Error");
    google.server().route("GET", FakeGoogleCalendar::kEventsPath).enqueue(unguarded.unguarded());
    EXPECT_EQ(send("GET", eventsPath(), {}, {}, {}, "").status, 500);

    google.rateLimit(FakeGoogle::kDefaultToken, FakeGoogle::RateLimit::UserRateLimitExceeded,
                     std::chrono::seconds(5));
    google.server()
        .route("GET", FakeGoogleCalendar::kEventsPath)
        .enqueue(Reply::json(200, R"({"kind":"calendar#events","items":[]})"));
    EXPECT_EQ(list({}).status, 403);
}

TEST_F(CalendarAccessConformance, EveryServiceChecksTheBearerTokenBeforeScriptedAnswersAndRateLimits) {
    cite(
        "Calendar API errors guide, 401 Invalid Credentials and 403 rate limits; Tasks API, People API and "
        "Admin SDK Directory API authorize every request with the OAuth 2.0 bearer token the same way");
    FakeGoogleTasks tasks(google);
    tasks.addList("L1", "Inbox");
    tasks.addTask("L1", {{"id", "t1"}});
    FakeGooglePeople people(google);
    FakeGoogleDirectory directory(google);
    FakeGoogleFreeBusy freeBusy(google);
    const std::string freeBusyBody =
        R"({"timeMin":"2026-01-06T00:00:00Z","timeMax":"2026-01-07T00:00:00Z","items":[{"id":"a"}]})";
    struct Case {
        const char* method;
        const char* pattern;  // the route a test queues its faults on
        std::string target;
        std::string body;
    };
    const Case cases[] = {
        {"GET", FakeGoogleCalendar::kCalendarListPath, "/calendar/v3/users/me/calendarList", ""},
        {"GET", FakeGoogleCalendar::kEventPath, "/calendar/v3/calendars/primary/events/nosuchevent", ""},
        {"POST", FakeGoogleFreeBusy::kPath, "/calendar/v3/freeBusy", freeBusyBody},
        {"GET", FakeGoogleTasks::kListsPath, "/tasks/v1/users/@me/lists", ""},
        {"GET", FakeGoogleTasks::kTasksPattern, "/tasks/v1/lists/L1/tasks", ""},
        {"PATCH", FakeGoogleTasks::kTaskPattern, "/tasks/v1/lists/L1/tasks/t1", R"({"title":"x"})"},
        {"DELETE", FakeGoogleTasks::kTaskPattern, "/tasks/v1/lists/L1/tasks/t1", ""},
        {"GET", FakeGooglePeople::kSearchContactsPath, "/v1/people:searchContacts?query=an&readMask=names",
         ""},
        {"GET", FakeGooglePeople::kOtherContactsPath, "/v1/otherContacts?readMask=names", ""},
        {"GET", FakeGooglePeople::kProfilePattern, "/v1/people/1?personFields=photos", ""},
        {"GET", FakeGoogleDirectory::kRoomsPath,
         "/admin/directory/v1/customer/my_customer/resources/calendars", ""},
        {"GET", FakeGoogleDirectory::kBuildingsPath,
         "/admin/directory/v1/customer/my_customer/resources/buildings", ""},
    };
    for (const Case& c : cases) {
        google.server().route(c.method, c.pattern).enqueue(FakeGoogle::googleError(503, "backendError", "x"));
        const CalendarAnswer anonymous = sendTo(c.method, c.target, c.body, {}, "");
        EXPECT_EQ(anonymous.status, 401) << c.method << " " << c.target;
        EXPECT_EQ(anonymous.reason(), "authError") << c.method << " " << c.target;
        EXPECT_EQ(sendTo(c.method, c.target, c.body, {}, "revoked-token").status, 401) << c.target;
        EXPECT_EQ(sendTo(c.method, c.target, c.body).status, 503) << "the scripted answer " << c.target;

        google.rateLimit(FakeGoogle::kDefaultToken, FakeGoogle::RateLimit::UserRateLimitExceeded,
                         std::chrono::seconds(5));
        const CalendarAnswer limited = sendTo(c.method, c.target, c.body);
        EXPECT_EQ(limited.status, 403) << c.target;
        EXPECT_EQ(limited.reason(), "userRateLimitExceeded") << c.target;
        clock->advance(std::chrono::seconds(5));
    }
}

TEST_F(CalendarAccessConformance, AFreeBusyQueryOfMoreThanFiftyCalendarsIsRefused) {
    cite(
        "Calendar API freebusy.query: calendarExpansionMax at most 50; error reason "
        "tooManyCalendarsRequested "
        "\"The number of calendars requested is too large for a single query\"");
    FakeGoogleFreeBusy freeBusy(google);
    freeBusy.addBusy("cal0@x", "2026-01-06T09:00:00Z", "2026-01-06T10:00:00Z");
    auto query = [&](int calendars, int expansionMax) {
        Json body = {{"timeMin", "2026-01-06T00:00:00Z"},
                     {"timeMax", "2026-01-07T00:00:00Z"},
                     {"calendarExpansionMax", expansionMax},
                     {"items", Json::array()}};
        for (int i = 0; i < calendars; ++i)
            body["items"].push_back({{"id", "cal" + std::to_string(i) + "@x"}});
        return send("POST", "freeBusy", {}, body.dump());
    };

    const CalendarAnswer fifty = query(50, 50);
    ASSERT_EQ(fifty.status, 200);
    EXPECT_EQ(fifty.body["calendars"].size(), 50u);
    EXPECT_EQ(fifty.body["calendars"]["cal0@x"]["busy"].size(), 1u);

    const CalendarAnswer fiftyOne = query(51, 50);
    ASSERT_EQ(fiftyOne.status, 200);
    for (const auto& [id, entry] : fiftyOne.body["calendars"].items()) {
        EXPECT_EQ(entry["errors"][0]["reason"], "tooManyCalendarsRequested") << id;
        EXPECT_TRUE(entry["busy"].empty()) << id;
    }
    EXPECT_EQ(query(10, 51).status, 400);
}

}  // namespace
}  // namespace orvu::test
