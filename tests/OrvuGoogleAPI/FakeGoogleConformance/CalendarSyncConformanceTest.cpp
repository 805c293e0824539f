/*
 * Exercises the fake Calendar API over HTTP, checking its sync tokens, paging, time windows and
 * modification times. The fixture seeds a second calendar and three events, and fullSyncToken()
 * lists a calendar to its end to get the token that the sync tests send back. Tests change the
 * calendar through the fake's own object or with send(), then read the effect through list() for a
 * single answer or listAll() for the whole listing. A token has to be taken before the changes it
 * is meant to report, and sent with the singleEvents setting it was made with.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "OrvuGoogleAPI/FakeGoogleConformance/CalendarConformance.h"
#include "Support/FakeGoogle/FakeGoogleFreeBusy.h"

namespace orvu::test {
namespace {

using Query = std::vector<std::pair<std::string, std::string>>;

class CalendarSyncConformance : public CalendarConformance {
protected:
    void SetUp() override {
        calendar.addCalendar("team@group.calendar.google.com", {{"timeZone", "UTC"}});
        // The three events share one hour, so start time cannot order them. The orders expected
        // below follow the sequence in which events were put into the calendar.
        for (const char* id : {"aaaaa1", "aaaaa2", "aaaaa3"})
            calendar.putEvent("primary", timed(id, "2026-01-06T10:00:00Z", "2026-01-06T11:00:00Z"));
    }

    // The token a full sync of the calendar ends with.
    std::string fullSyncToken(const std::string& calendarID = "primary", bool singleEvents = true) {
        // 2500 is the largest page events.list accepts, which keeps the number of requests low.
        Query query = {{"maxResults", "2500"}};
        // The token is bound to this setting, so a caller that passes false must also leave
        // singleEvents out when it sends the token.
        if (singleEvents) query.emplace_back("singleEvents", "true");
        const CalendarAnswer answer = listAll(query, calendarID);
        EXPECT_EQ(answer.status, 200);
        return answer.body.value("nextSyncToken", "");
    }
};

TEST_F(CalendarSyncConformance, ASyncTokenWithARestrictingParameterIsABadRequest) {
    cite(
        "Calendar API events.list reference, syncToken: cannot be specified together with iCalUID, orderBy, "
        "privateExtendedProperty, q, sharedExtendedProperty, timeMin, timeMax or updatedMin; showDeleted "
        "cannot be set to False");
    // The token is valid and matches singleEvents, so a 400 below can come only from the added
    // parameter. The last request of the test confirms this by getting 200 with the same token.
    const std::string token = fullSyncToken();
    const std::pair<std::string, std::string> restrictions[] = {
        {"timeMin", "2026-01-01T00:00:00Z"},
        {"timeMax", "2026-02-01T00:00:00Z"},
        {"orderBy", "updated"},
        {"q", "standup"},
        {"updatedMin", "2026-01-01T00:00:00Z"},
        {"iCalUID", "x@google.com"},
        {"privateExtendedProperty", "a=b"},
        {"sharedExtendedProperty", "a=b"},
        {"showDeleted", "false"},
    };
    for (const auto& restriction : restrictions) {
        // Restrictions are sent one at a time, so a refused one cannot hide another that the fake
        // wrongly lets through.
        const CalendarAnswer answer = list({{"syncToken", token}, {"singleEvents", "true"}, restriction});
        EXPECT_EQ(answer.status, 400) << restriction.first;
    }
    // Parameters that keep the query the same are allowed.
    EXPECT_EQ(
        list({{"syncToken", token}, {"singleEvents", "true"}, {"showDeleted", "true"}, {"maxResults", "5"}})
            .status,
        200);
}

TEST_F(CalendarSyncConformance, ATokenOfAnotherCalendarOrQueryIsGoneLikeAGarbledOne) {
    cite(
        "Calendar API sync guide: a sync token the server no longer accepts answers 410 Gone and the client "
        "runs a full sync; all other query parameters must stay those of the initial sync");
    // The three tokens come from the same unchanged state and differ only in calendar or in
    // singleEvents, so each mismatch below has a single cause.
    const std::string primary = fullSyncToken();
    const std::string team = fullSyncToken("team@group.calendar.google.com");
    const std::string unexpanded = fullSyncToken("primary", false);
    struct Case {
        const char* what;
        std::string token;
        bool singleEvents;
    };
    // The flag belongs to the new request, not to the token: the second row sends an unexpanded
    // token with singleEvents, the third an expanded token without it. All rows expect 410, which
    // tells a client to start over, where a forbidden parameter gives 400.
    const Case cases[] = {
        {"another calendar's token", team, true},
        {"a token of the query without singleEvents", unexpanded, true},
        {"a token of the query with singleEvents", primary, false},
        {"a garbled token", "CPDAlvWDx70CEPDAlvWDx70CGAU=", true},
        {"a truncated token", primary.substr(0, primary.size() / 2), true},
    };
    for (const Case& c : cases) {
        Query query = {{"syncToken", c.token}};
        if (c.singleEvents) query.emplace_back("singleEvents", "true");
        const CalendarAnswer answer = list(query);
        EXPECT_EQ(answer.status, 410) << c.what;
    }
    // The matching request still works after the refusals, so those did not spoil the token. The
    // same request fails once tokens are revoked, which shows that revocation reaches tokens
    // already handed out.
    EXPECT_EQ(list({{"syncToken", primary}, {"singleEvents", "true"}}).status, 200);
    calendar.revokeSyncTokens();
    EXPECT_EQ(list({{"syncToken", primary}, {"singleEvents", "true"}}).status, 410);
}

TEST_F(CalendarSyncConformance,
       AnIncrementalSyncReturnsEveryChangeDeletionsIncludedAndItsTokenOnTheLastPage) {
    cite(
        "Calendar API sync guide: incremental sync returns all resources modified since the token, deleted "
        "ones included; nextSyncToken is present only on the last page");
    const std::string token = fullSyncToken();
    calendar.putEvent("primary", timed("bbbbb1", "2026-03-01T10:00:00Z", "2026-03-01T11:00:00Z"));
    EXPECT_EQ(send("DELETE", eventsPath() + "/aaaaa2").status, 204);
    // Set after the full sync, so that the two changes made above need two pages.
    calendar.setPageSize(1);

    const CalendarAnswer first = list({{"syncToken", token}, {"singleEvents", "true"}});
    ASSERT_EQ(first.status, 200);
    EXPECT_TRUE(first.body.contains("nextPageToken"));
    EXPECT_FALSE(first.body.contains("nextSyncToken"));
    const CalendarAnswer all = listAll({{"syncToken", token}, {"singleEvents", "true"}});
    // The deletion was made last but is listed first: aaaaa2 entered the calendar before bbbbb1,
    // and a change does not move an event within the order.
    EXPECT_EQ(all.ids(), (std::vector<std::string>{"aaaaa2", "bbbbb1"}));
    // A deleted event comes back as a cancelled entry, which is how a client learns to drop its
    // copy.
    EXPECT_EQ(all.body["items"][0]["status"], "cancelled");
    ASSERT_TRUE(all.body.contains("nextSyncToken"));

    // With no change since the last token, the answer is empty and repeats that token, so a client
    // can poll without its state moving.
    const CalendarAnswer nothing = list({{"syncToken", all.body["nextSyncToken"]}, {"singleEvents", "true"}});
    EXPECT_TRUE(nothing.ids().empty());
    EXPECT_EQ(nothing.body["nextSyncToken"], all.body["nextSyncToken"]);
}

TEST_F(CalendarSyncConformance, PagesStayStableWhileTheCalendarChangesBetweenThem) {
    cite(
        "Calendar API events.list reference, orderBy: the default is an unspecified, stable order; sync "
        "guide: "
        "a paginated result is read page by page and ends with the nextSyncToken");
    for (const char* id : {"aaaaa4", "aaaaa5"})
        calendar.putEvent("primary", timed(id, "2026-01-06T10:00:00Z", "2026-01-06T11:00:00Z"));
    // Five events at two a page give pages of 2, 2 and 1, so the changes below fall after aaaaa1
    // and aaaaa2 were read.
    calendar.setPageSize(2);
    const Query query = {{"singleEvents", "true"}};

    CalendarAnswer page = list(query);
    std::vector<std::string> seen = page.ids();
    // Between pages: one listed event goes, one is added before the rest.
    EXPECT_EQ(send("DELETE", eventsPath() + "/aaaaa1").status, 204);
    calendar.putEvent("primary", timed("aaaaa0", "2026-01-06T09:00:00Z", "2026-01-06T10:00:00Z"));
    while (page.body.contains("nextPageToken")) {
        // Starts from the original query each time, so the request carries one pageToken and
        // otherwise the same parameters as the first page.
        Query next = query;
        next.emplace_back("pageToken", page.body["nextPageToken"].get<std::string>());
        page = list(next);
        ASSERT_EQ(page.status, 200);
        for (const std::string& id : page.ids()) seen.push_back(id);
    }
    // Paging by offset over the live events would fail here: with aaaaa1 gone, skipping two would
    // jump over aaaaa3. The new aaaaa0 stays out of this listing although it starts earliest.
    EXPECT_EQ(seen, (std::vector<std::string>{"aaaaa1", "aaaaa2", "aaaaa3", "aaaaa4", "aaaaa5"}));

    // The changes made meanwhile come with the next incremental sync.
    const CalendarAnswer changes =
        listAll({{"syncToken", page.body["nextSyncToken"]}, {"singleEvents", "true"}});
    // The final token covers the state the listing began with, not the moment its last page was
    // read; otherwise these two changes would be lost to the client.
    EXPECT_EQ(changes.ids(), (std::vector<std::string>{"aaaaa1", "aaaaa0"}));
}

TEST_F(CalendarSyncConformance, AnEmptyOrReversedWindowIsTimeRangeEmptyAndAnUnreadableTimeABadRequest) {
    cite(
        "Calendar API errors guide, 400 timeRangeEmpty \"The specified time range is empty.\"; events.list, "
        "events.instances and freebusy.query timeMin/timeMax: an RFC 3339 timestamp with mandatory time zone "
        "offset");
    struct Case {
        std::string timeMin, timeMax;
        int status;
        std::string reason;
    };
    // Bounds are compared as instants: 12:00+02:00 is 10:00Z, so the third window is empty. The
    // last one ends at 23:00:00.250Z on 6 January, still after its start, and is accepted with its
    // fraction and offset. A bare date or a time without offset is unreadable rather than empty,
    // hence the other reason.
    const Case cases[] = {
        {"2026-01-06T10:00:00Z", "2026-01-06T10:00:00Z", 400, "timeRangeEmpty"},
        {"2026-01-07T00:00:00Z", "2026-01-06T00:00:00Z", 400, "timeRangeEmpty"},
        {"2026-01-06T12:00:00+02:00", "2026-01-06T10:00:00Z", 400, "timeRangeEmpty"},
        {"2026-01-06", "2026-01-07T00:00:00Z", 400, "badRequest"},
        {"2026-01-06T00:00:00", "2026-01-07T00:00:00Z", 400, "badRequest"},
        {"2026-01-06T00:00:00Z", "tomorrow", 400, "badRequest"},
        {"2026-01-06T00:00:00Z", "2026-01-07T00:00:00.250+01:00", 200, ""},
    };
    // Runs daily from 5 to 9 January and gives the instances route below a series to ask for.
    calendar.putEvent("primary", {{"id", "rrrrr1"},
                                  {"start", {{"dateTime", "2026-01-05T09:00:00Z"}}},
                                  {"end", {{"dateTime", "2026-01-05T10:00:00Z"}}},
                                  {"recurrence", {"RRULE:FREQ=DAILY;COUNT=5"}}});
    FakeGoogleFreeBusy freeBusy(google);
    // The same window on each route that takes one.
    const std::function<CalendarAnswer(const Case&)> routes[] = {
        [&](const Case& c) {
            return list({{"timeMin", c.timeMin}, {"timeMax", c.timeMax}, {"singleEvents", "true"}});
        },
        [&](const Case& c) {
            return send("GET", eventsPath() + "/rrrrr1/instances",
                        {{"timeMin", c.timeMin}, {"timeMax", c.timeMax}});
        },
        [&](const Case& c) {
            // freeBusy takes the window in a JSON body instead of the query. The braces around
            // items matter: one pair fewer would make it an object rather than an array of one
            // object.
            const Json body = {
                {"timeMin", c.timeMin}, {"timeMax", c.timeMax}, {"items", {{{"id", "primary"}}}}};
            return send("POST", "freeBusy", {}, body.dump());
        },
    };
    // All three routes must give the same status and reason for a window, so a rule changed on one
    // has to change on the others.
    for (const auto& route : routes) {
        for (const Case& c : cases) {
            const CalendarAnswer answer = route(c);
            EXPECT_EQ(answer.status, c.status) << c.timeMin << " .. " << c.timeMax;
            EXPECT_EQ(answer.reason(), c.reason) << c.timeMin << " .. " << c.timeMax;
        }
    }
}

TEST_F(CalendarSyncConformance, UpdatedFollowsTheServersClockWithItsSkew) {
    cite(
        "Calendar API Events resource, updated: last modification time of the event (RFC 3339), as the "
        "server's clock reads it");
    clock->setNow(*Date::fromIso8601("2026-02-03T04:05:06Z"));
    const CalendarAnswer created = send(
        "POST", eventsPath(), {}, timed("ccccc1", "2026-02-04T10:00:00Z", "2026-02-04T11:00:00Z").dump());
    EXPECT_EQ(created.body["updated"], "2026-02-03T04:05:06.000Z");

    // The server now runs 90.5 seconds behind the test clock. Ten minutes on, the clock reads
    // 04:15:06, and taking off 1:30.5 gives the 04:13:35.500 expected below.
    google.setClockSkew(std::chrono::milliseconds(-90500));
    clock->advance(std::chrono::minutes(10));
    const CalendarAnswer patched = send("PATCH", eventsPath() + "/ccccc1", {}, R"({"summary":"Later"})");
    EXPECT_EQ(patched.body["updated"], "2026-02-03T04:13:35.500Z");
    EXPECT_NE(patched.body["etag"], created.body["etag"]);
}

}  // namespace
}  // namespace orvu::test
