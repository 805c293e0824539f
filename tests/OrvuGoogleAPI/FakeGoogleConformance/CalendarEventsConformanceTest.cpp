/*
 * Checks that a fake Google Calendar server follows the public API's rules for event identifiers,
 * deletion, patching, time zones, etags and lost answers. Each test quotes its rule through
 * cite(), sends REST requests with the fixture's send() or list(), and compares status, error text
 * and JSON body. Within a test the requests build on each other: a later one relies on an earlier
 * one having been stored, or refused without effect. The last test also reaches into the HTTP
 * server to hold back or drop an answer.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <QtCore/QDeadlineTimer>
#include <atomic>
#include <thread>

#include "OrvuGoogleAPI/FakeGoogleConformance/CalendarConformance.h"
#include "Support/HeldAnswers.h"
#include "Support/WaitLimits.h"

namespace orvu::test {
namespace {

using CalendarEventsConformance = CalendarConformance;
using Json = nlohmann::ordered_json;

TEST_F(CalendarEventsConformance, ClientIdentifiersMustBeBase32HexOfFiveTo1024Characters) {
    cite(
        "Calendar API Events resource, id: characters of base32hex (lowercase a-v and digits 0-9), length "
        "between 5 and 1024");
    struct Case {
        std::string id;
        int status;
    };
    // The lengths sit on both sides of each limit: 5 and 1024 pass, 4 and 1025 fail. "abcdw" fails
    // on its last letter alone, as w is the first letter past v. An id that is present but empty
    // is refused, unlike the absent one sent after the loop.
    const Case cases[] = {
        {"abcde", 200},
        {"0123456789abcdefghijklmnopqrstuv", 200},
        {std::string(1024, 'v'), 200},
        {"abcd", 400},
        {std::string(1025, 'a'), 400},
        {"abcdw", 400},
        {"ABCDE", 400},
        {"abc_de", 400},
        {"abc-de", 400},
        {"", 400},
    };
    for (const Case& c : cases) {
        const CalendarAnswer answer = send(
            "POST", eventsPath(), {}, timed(c.id, "2026-01-06T10:00:00Z", "2026-01-06T11:00:00Z").dump());
        // Cut to 40 characters so that a failing 1024-character id does not flood the log.
        EXPECT_EQ(answer.status, c.status) << c.id.substr(0, 40);
    }
    // Without an id Google makes one of its own.
    const CalendarAnswer made = send("POST", eventsPath(), {}, R"({"summary":"No id"})");
    EXPECT_EQ(made.status, 200);
    // value() falls back to an empty string when the key is absent, so an answer without an id
    // fails here instead of breaking the lookup.
    EXPECT_FALSE(made.body.value("id", "").empty());
}

TEST_F(CalendarEventsConformance, ADeletedEventStaysAsACancelledEntryThatOwnsItsIdentifier) {
    cite(
        "Calendar API Events resource, status \"cancelled\": the get method always returns cancelled events, "
        "deleted events keep their id; version resources guide: an insert succeeds only if no entry has that "
        "id");
    send("POST", eventsPath(), {}, timed("ddddd1", "2026-01-06T10:00:00Z", "2026-01-06T11:00:00Z").dump());
    // The 204 also confirms the insert above, whose own answer is not looked at.
    EXPECT_EQ(send("DELETE", eventsPath() + "/ddddd1").status, 204);

    const CalendarAnswer fetched = send("GET", eventsPath() + "/ddddd1");
    EXPECT_EQ(fetched.status, 200);
    EXPECT_EQ(fetched.body["id"], "ddddd1");
    EXPECT_EQ(fetched.body["status"], "cancelled");

    // The same listing runs twice. The cancelled entry is hidden by default and appears only with
    // showDeleted, so it is the filter that hides it and not a missing entry.
    EXPECT_TRUE(list({{"singleEvents", "true"}}).ids().empty());
    EXPECT_EQ(list({{"singleEvents", "true"}, {"showDeleted", "true"}}).ids(),
              (std::vector<std::string>{"ddddd1"}));

    // The new event lies on another day, so the clash can only come from the identifier that the
    // cancelled entry still holds.
    const CalendarAnswer again = send("POST", eventsPath(), {},
                                      timed("ddddd1", "2026-01-07T10:00:00Z", "2026-01-07T11:00:00Z").dump());
    EXPECT_EQ(again.status, 409);
    EXPECT_EQ(again.reason(), "duplicate");
    // A second delete answers 410 because the entry is known but gone; an id that was never used
    // answers 404.
    EXPECT_EQ(send("DELETE", eventsPath() + "/ddddd1").status, 410);
    EXPECT_EQ(send("GET", eventsPath() + "/nosuchevent").status, 404);
}

TEST_F(CalendarEventsConformance, APatchMergesNestedObjectsAndAStartWithDateAndDateTimeIsInvalid) {
    cite(
        "Calendar API events.patch (patch semantics: nested objects merge, arrays replace, null clears a "
        "field); an event time holds either date or dateTime: \"Invalid start time.\"");
    // The end date is exclusive, so this event covers 6 January alone. The reminders hold a plain
    // field beside an array, which lets a later patch show merging and replacing in one answer.
    Json allDay = {
        {"id", "eeeee1"},
        {"summary", "Offsite"},
        {"start", {{"date", "2026-01-06"}}},
        {"end", {{"date", "2026-01-07"}}},
        {"reminders", {{"useDefault", false}, {"overrides", {{{"method", "popup"}, {"minutes", 10}}}}}}};
    ASSERT_EQ(send("POST", eventsPath(), {}, allDay.dump()).status, 200);

    // The patch names only dateTime. Merged into the stored start it leaves date in place, so the
    // result would hold both forms and is refused.
    const CalendarAnswer mixed =
        send("PATCH", eventsPath() + "/eeeee1", {}, R"({"start":{"dateTime":"2026-01-06T09:00:00Z"}})");
    EXPECT_EQ(mixed.status, 400);
    EXPECT_EQ(mixed.message(), "Invalid start time.");
    const CalendarAnswer mixedEnd =
        send("PATCH", eventsPath() + "/eeeee1", {}, R"({"end":{"dateTime":"2026-01-06T10:00:00Z"}})");
    EXPECT_EQ(mixedEnd.status, 400);
    EXPECT_EQ(mixedEnd.message(), "Invalid end time.");
    // Reads the event back to show that a refused patch leaves the stored start as it was.
    EXPECT_EQ(send("GET", eventsPath() + "/eeeee1").body["start"], Json({{"date", "2026-01-06"}}));

    // Turning an all-day event into a timed one takes an explicit null for date on both ends, in
    // the same patch that sets dateTime.
    const CalendarAnswer timedNow = send(
        "PATCH", eventsPath() + "/eeeee1", {},
        R"({"start":{"date":null,"dateTime":"2026-01-06T09:00:00Z"},"end":{"date":null,"dateTime":"2026-01-06T10:00:00Z"},)"
        R"("reminders":{"overrides":[]}})");
    ASSERT_EQ(timedNow.status, 200);
    // Compares the whole object, so a date key left behind, even one holding null, would fail.
    EXPECT_EQ(timedNow.body["start"], Json({{"dateTime", "2026-01-06T09:00:00Z"}}));
    EXPECT_EQ(timedNow.body["summary"], "Offsite");
    // The empty array replaced the old override while useDefault, which the patch did not name,
    // survived. ordered_json compares keys in order too, so useDefault has to come first here.
    EXPECT_EQ(timedNow.body["reminders"], Json({{"useDefault", false}, {"overrides", Json::array()}}));

    // A PUT carries the full event, so here both forms clash within the request body itself and
    // not through a merge.
    const CalendarAnswer replaced =
        send("PUT", eventsPath() + "/eeeee1", {},
             R"({"start":{"date":"2026-01-06","dateTime":"2026-01-06T09:00:00Z"},)"
             R"("end":{"date":"2026-01-07"}})");
    EXPECT_EQ(replaced.status, 400);
}

TEST_F(CalendarEventsConformance, TimeZonesMustBeIanaNames) {
    cite(
        "Calendar API Events resource, start.timeZone and end.timeZone: \"Formatted as an IANA Time Zone "
        "Database name, e.g. Europe/Zurich\"; any other name: 400 \"Invalid time zone definition for start "
        "time.\"");
    // Builds a request body with the same zone on start and end. Without a zone the keys are left
    // out, and the +01:00 offset alone fixes the instant.
    const auto event = [](const std::string& id, std::optional<std::string> zone, bool repeating) {
        Json body = timed(id, "2026-01-06T10:00:00+01:00", "2026-01-06T11:00:00+01:00");
        if (zone) {
            body["start"]["timeZone"] = *zone;
            body["end"]["timeZone"] = *zone;
        }
        if (repeating) body["recurrence"] = {"RRULE:FREQ=WEEKLY;COUNT=3"};
        return body.dump();
    };
    struct Case {
        const char* name;
        std::string id;
        std::optional<std::string> zone;
        bool repeating;
        int status;
        const char* message;
    };
    // Each case has its own id, so none can fail as a duplicate of an earlier one. Start and end
    // carry the same bad name in the refused cases, and the expected message names the start.
    // Accepted cases expect an empty message.
    const Case cases[] = {
        {"an IANA name", "evt01", "Europe/Warsaw", true, 200, ""},
        {"an IANA link", "evt02", "US/Eastern", false, 200, ""},
        {"UTC", "evt03", "UTC", true, 200, ""},
        {"a single event without a zone", "evt04", std::nullopt, false, 200, ""},
        {"a Windows name", "evt05", "W. Europe Standard Time", false, 400,
         "Invalid time zone definition for start time."},
        {"a zone of a file's own", "evt06", "My Odd Zone", true, 400,
         "Invalid time zone definition for start time."},
        {"an offset", "evt07", "GMT+05:30", false, 400, "Invalid time zone definition for start time."},
    };
    for (const Case& c : cases) {
        const CalendarAnswer answer = send("POST", eventsPath(), {}, event(c.id, c.zone, c.repeating));
        EXPECT_EQ(answer.status, c.status) << c.name;
        EXPECT_EQ(answer.message(), c.message) << c.name;
    }
    // evt04 was stored without a zone, so this patch gives only its end a bad name and the message
    // must name the end.
    const CalendarAnswer patched =
        send("PATCH", eventsPath() + "/evt04", {}, R"({"end":{"timeZone":"Romance Standard Time"}})");
    EXPECT_EQ(patched.status, 400);
    EXPECT_EQ(patched.message(), "Invalid time zone definition for end time.");
}

TEST_F(CalendarEventsConformance, AConditionalWriteWithAStaleEtagFailsItsPrecondition) {
    cite(
        "Calendar API version resources guide: every resource has an etag; an update or delete with "
        "If-Match holding an etag that has since changed answers 412 Precondition Failed");
    const CalendarAnswer created = send(
        "POST", eventsPath(), {}, timed("fffff1", "2026-01-06T10:00:00Z", "2026-01-06T11:00:00Z").dump());
    const std::string first = created.body["etag"];
    // Sent with the current etag, this patch succeeds and makes the first etag stale for the
    // writes that follow.
    const CalendarAnswer changed =
        send("PATCH", eventsPath() + "/fffff1", {}, R"({"summary":"Changed"})", {{"If-Match", first}});
    ASSERT_EQ(changed.status, 200);
    const std::string second = changed.body["etag"];

    struct Case {
        std::string method, body;
    };
    const Case writes[] = {
        {"PATCH", R"({"summary":"Lost"})"}, {"PUT", R"({"summary":"Lost"})"}, {"DELETE", ""}};
    // All three methods must refuse the stale etag. They run against the same event, which works
    // only because a refused write changes nothing.
    for (const Case& write : writes) {
        const CalendarAnswer stale =
            send(write.method, eventsPath() + "/fffff1", {}, write.body, {{"If-Match", first}});
        EXPECT_EQ(stale.status, 412) << write.method;
    }
    EXPECT_EQ(send("GET", eventsPath() + "/fffff1").body["summary"], "Changed");
    // The current etag lets the delete through, so the 412 answers above came from the stale value
    // and not from If-Match as such.
    EXPECT_EQ(send("DELETE", eventsPath() + "/fffff1", {}, {}, {{"If-Match", second}}).status, 204);

    // Calendars and calendar-list entries are resources with etags too.
    calendar.addCalendar("team", {{"summary", "Team"}});
    const std::string calendarEtag = calendar.calendar("team").value()["etag"];
    // The rename makes calendarEtag stale; without it the writes below would carry a current etag.
    ASSERT_EQ(
        send("PATCH", "calendars/team", {}, R"({"summary":"Renamed"})", {{"If-Match", calendarEtag}}).status,
        200);
    struct CalendarWrite {
        std::string method, path;
    };
    // The calendar-list entry is tried with the calendar's old etag as well; for a 412 it only has
    // to differ from the entry's current one.
    const CalendarWrite calendarWrites[] = {
        {"PATCH", "calendars/team"}, {"PATCH", "users/me/calendarList/team"}, {"DELETE", "calendars/team"}};
    for (const CalendarWrite& write : calendarWrites) {
        const std::string body = write.method == "PATCH" ? R"({"summary":"Lost"})" : "";
        EXPECT_EQ(send(write.method, write.path, {}, body, {{"If-Match", calendarEtag}}).status, 412)
            << write.method << " " << write.path;
    }
    EXPECT_EQ(calendar.calendar("team").value()["summary"], "Renamed");
}

TEST_F(CalendarEventsConformance, AWriteIsCarriedOutWhenReceivedWhateverBecomesOfItsAnswer) {
    cite(
        "Calendar API Handle API errors: 409 Conflict, reason \"duplicate\", \"The requested identifier "
        "already exists\" for an insert whose id an event holds; a request is carried out when it is "
        "received, so one whose response came late or never may have succeeded");
    const std::string body = timed("late001", "2026-01-06T10:00:00Z", "2026-01-06T11:00:00Z").dump();
    {
        // The first insert's answer is kept back; the event is there meanwhile.
        std::atomic<int> inserts{0};
        // The predicate picks out the first POST alone: the counter is 0 for it and 1 for the
        // repeat, which is therefore answered at once while the first still waits.
        HeldAnswers held(google.server(), "POST", FakeGoogleCalendar::kEventsPath,
                         [&](const RecordedRequest&) { return inserts++ == 0; });
        CalendarAnswer first;
        // The insert needs a thread of its own because send() does not return until the answer is
        // released. The result is read only after join(), so the two threads never touch it
        // together.
        std::thread sending([&] { first = send("POST", eventsPath(), {}, body); });
        QDeadlineTimer limit(scaled(std::chrono::seconds(10)));
        while (held.served() == 0 && !limit.hasExpired()) std::this_thread::yield();
        // Reaching 1 means the server has carried out the insert and is holding its answer, which
        // is the state the next requests need.
        ASSERT_EQ(held.served(), 1) << gaveUp(std::chrono::seconds(10));
        EXPECT_EQ(send("GET", eventsPath() + "/late001").status, 200) << "stored before it is answered";
        const CalendarAnswer again = send("POST", eventsPath(), {}, body);
        EXPECT_EQ(again.status, 409);
        EXPECT_EQ(again.reason(), "duplicate");
        // The answer has to be released before join(), which would otherwise wait for a request
        // that is still held.
        held.open();
        sending.join();
        EXPECT_EQ(first.status, 200);
        EXPECT_EQ(first.body.value("id", ""), "late001");
    }
    {
        // The answer is lost on its way: the client hears nothing, the event is stored.
        auto& route = google.server().route("POST", FakeGoogleCalendar::kEventsPath);
        // Keeps the route's present guard so that it can be put back once the lost answer has been
        // played out.
        const RequestGuard tokenCheck = route.currentGuard();
        route.guard([](const RecordedRequest&) { return std::optional<Reply>(Reply::servedThenReset()); });
        httplib::Client client("127.0.0.1", google.server().port());
        // Uses a plain HTTP client because the outcome of interest is a missing response, which
        // httplib reports as an empty result.
        const auto lost = client.Post("/calendar/v3/" + eventsPath(),
                                      {{"Authorization", std::string("Bearer ") + FakeGoogle::kDefaultToken}},
                                      timed("lost001", "2026-01-07T10:00:00Z", "2026-01-07T11:00:00Z").dump(),
                                      "application/json");
        // The streamed text is evaluated only when the expectation fails, that is when there is a
        // response to take the status from.
        EXPECT_FALSE(lost) << "an answer came: " << lost->status;
        route.guard(tokenCheck);
        EXPECT_EQ(send("GET", eventsPath() + "/lost001").status, 200);
    }
}

}  // namespace
}  // namespace orvu::test
