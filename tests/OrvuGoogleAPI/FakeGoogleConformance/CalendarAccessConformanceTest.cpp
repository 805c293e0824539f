#include <gtest/gtest.h>

#include <chrono>

#include "OrvuGoogleAPI/FakeGoogleConformance/CalendarConformance.h"
#include "Support/FakeGoogle/FakeGoogleFreeBusy.h"

namespace orvu::test {
namespace {

using Json = nlohmann::ordered_json;
using CalendarAccessConformance = CalendarConformance;

TEST_F(CalendarAccessConformance, ARateLimitedAccountGetsGoogles403ForThePeriodOnly) {
    cite(
        "Calendar API errors guide: 403 rateLimitExceeded, 403 userRateLimitExceeded and 403 quotaExceeded, "
        "domain usageLimits, until the limit recovers");
    google.acceptToken("other-account");
    struct Case {
        FakeGoogle::RateLimit kind;
        const char* reason;
    };
    const Case cases[] = {{FakeGoogle::RateLimit::RateLimitExceeded, "rateLimitExceeded"},
                          {FakeGoogle::RateLimit::UserRateLimitExceeded, "userRateLimitExceeded"},
                          {FakeGoogle::RateLimit::QuotaExceeded, "quotaExceeded"}};
    for (const Case& c : cases) {
        google.rateLimit(FakeGoogle::kDefaultToken, c.kind, std::chrono::seconds(30));
        const CalendarAnswer limited = list({});
        EXPECT_EQ(limited.status, 403) << c.reason;
        EXPECT_EQ(limited.reason(), c.reason);
        EXPECT_EQ(limited.body["error"]["errors"][0]["domain"], "usageLimits");
        EXPECT_EQ(send("GET", eventsPath(), {}, {}, {}, "other-account").status, 200) << c.reason;
        clock->advance(std::chrono::seconds(29));
        EXPECT_EQ(list({}).status, 403) << c.reason;
        clock->advance(std::chrono::seconds(1));
        EXPECT_EQ(list({}).status, 200) << c.reason;
    }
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
