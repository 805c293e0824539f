/*
 * Runs the write calls of GoogleCalendarService against a fake Google Calendar server and checks
 * both ends of the exchange: the requests that arrived, and the value or error the caller got. A
 * typical test seeds the fake or queues canned replies on a route, builds a service, runs a call
 * to its end through result() or failure(), then reads the server's request record. Tests about
 * late answers keep the call pending and move the test clock by hand. The captured operation log
 * is a third witness, since a call can succeed for its caller while the log records the failure
 * Google answered with.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Preferences/GrantedScopeStore.h"
#include "OrvuGoogleAPI/GoogleCalendarOperationLog.h"
#include "OrvuGoogleAPI/GoogleCalendarService.h"
#include "OrvuGoogleAPI/GoogleCalendarServiceTestSupport.h"
#include "OrvuGoogleAPI/OrganizerCopyRejection.h"
#include "Support/HeldAnswers.h"

namespace orvu {
namespace {

using test::FakeGoogle;
using test::FakeGoogleCalendar;
using test::Reply;
using Json = FakeGoogleCalendar::Json;

// Fixture for all tests here. The server, fake, clock and defaults come from the base class and
// are shared by everything one test does, so a test that loops over cases clears the request
// record or compares against an earlier log size to tell its passes apart.
class GoogleCalendarServiceWritesTest : public test::CalendarServiceTest {
protected:
    // Takes the event ID first, while test::eventIn takes the calendar first. Both are strings, so
    // a swapped call would still compile. An empty ID stands for an event whose create has not
    // been answered yet.
    std::shared_ptr<Event> makeEvent(const QString& googleEventID, const QString& calendarID = "primary") {
        return test::eventIn(calendarID, googleEventID);
    }

    // Filters the server's record by exact method name and keeps arrival order, so index 0 is the
    // first send and a retry follows it. The result is a copy and does not grow with later
    // requests. It is empty when nothing matched, which is why tests assert its size before
    // indexing.
    std::vector<test::RecordedRequest> requestsTo(const std::string& method) {
        std::vector<test::RecordedRequest> matching;
        for (const auto& request : google.server().requests()) {
            if (request.method == method) matching.push_back(request);
        }
        return matching;
    }

    // Being a fixture member, the capture is in place before the test body builds a service.
    // GoogleTest makes a new fixture object for each test, so lines do not carry over from one
    // test to the next.
    test::OperationLogCapture log;
};

TEST_F(GoogleCalendarServiceWritesTest, ARepeatedInsertMeetsAConflictAndReturnsTheEventItMadeBefore) {
    // An earlier insert reached Google but its answer was lost.
    const Json stored = fake.putEvent("primary", {{"id", "orvu1a2b3c4d"}, {"summary", "Planning"}});
    auto service = makeService();

    // The temporary ID turns into a fixed Google ID: the "orvu-temp-" prefix and the dash go,
    // letters become lower case and "orvu" is put in front, so 1A2B-3c4d gives orvu1a2b3c4d. The
    // POST therefore collides with the seeded event, and the service reads that event back instead
    // of failing.
    const GoogleEvent recovered =
        result(service->createEvent(makeEvent("orvu-temp-1A2B-3c4d"), std::nullopt));

    EXPECT_EQ(recovered.id, "orvu1a2b3c4d");
    // The etag was given by the fake when the event was stored, so a match shows the result was
    // read from Google and not put together from the insert's own body.
    EXPECT_EQ(recovered.etag, QString::fromStdString(stored["etag"]));
    const auto requests = google.server().requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(Json::parse(requests[0].body)["id"], "orvu1a2b3c4d");
    EXPECT_EQ(requests[0].queryItem("sendUpdates"), "none");
    EXPECT_EQ(requests[1].method, "GET");
    EXPECT_EQ(requests[1].path, "/calendar/v3/calendars/primary/events/orvu1a2b3c4d");
    // The pattern stops at "duration_ms=" to leave the measured time open. The refused insert is
    // logged as a failure although the caller gets an event, and the GET that recovers it adds no
    // line of its own.
    EXPECT_EQ(log.count("operation=create_event endpoint=events.insert outcome=failure status_class=4xx "
                        "error_category=api duration_ms="),
              1);
    EXPECT_EQ(log.count("outcome=success"), 0);
    EXPECT_EQ(log.lines().size(), 1u);

    // An ID nobody has used takes the plain path: "vv" becomes orvuvv, nothing collides, and the
    // insert itself is logged as the success.
    const GoogleEvent fresh = result(service->createEvent(makeEvent("orvu-temp-vv"), std::nullopt));
    EXPECT_EQ(fresh.id, "orvuvv");
    EXPECT_EQ(log.count("operation=create_event endpoint=events.insert outcome=success status_class=2xx "
                        "error_category=none duration_ms="),
              1);
}

// Google takes an insert as it arrives and may answer it later than the
// request timeout (20 s without a byte): the client awaits that one answer for
// as long as the call's deadline (45 s) lets it, and does not send the insert
// again meanwhile; an answer that never comes within the deadline ends the
// call timed out, and the next send of the change is the retry.
TEST_F(GoogleCalendarServiceWritesTest, AnInsertAnsweredLateIsAwaitedOnceAndLoggedAsItEnded) {
    struct Case {
        const char* name;
        std::chrono::seconds answerAfter;  // on the clock; past the deadline: never
        bool succeeds;
        // Durations can be matched to the digit because time is the test clock's: 25 s gives 25000
        // ms, and the unanswered call is cut off at 45000 ms, not at the 60 s of its case.
        std::string logged;
    };
    const Case cases[] = {
        {"answered after 25 s", std::chrono::seconds(25), true,
         "operation=create_event endpoint=events.insert outcome=success status_class=2xx error_category=none "
         "duration_ms=25000.000000"},
        {"not answered within the deadline", std::chrono::seconds(60), false,
         "operation=create_event endpoint=events.insert outcome=failure status_class=network "
         "error_category=network duration_ms=45000.000000"},
    };
    // Gives each pass its own temporary ID, late1 and then late2. The fake keeps the event of the
    // first pass, so a reused ID would meet a conflict and test something else.
    int number = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        google.server().clearRequests();
        const QString temporaryID = QStringLiteral("orvu-temp-late%1").arg(++number);
        // Works out the ID the service is expected to send, so the fake can be asked for the event
        // while the client is still waiting for its answer.
        const std::string insertID = Event::durableGoogleInsertID(temporaryID)->toStdString();
        const size_t loggedBefore = log.lines().size();
        {
            // Lets the server take and carry out the POST but holds back the answer. It is
            // declared first in this block and so destroyed last, after the pending call and the
            // service that depend on it.
            test::HeldAnswers held(google.server(), "POST", FakeGoogleCalendar::kEventsPath);
            auto service = makeService();
            const auto startedAt = clock->monotonicNow();
            test::Pending<GoogleEvent> call(service->createEvent(makeEvent(temporaryID), std::nullopt));
            // The clock must not move until the server has handled the request. Otherwise the time
            // counted against the call would depend on how fast the threads happened to run.
            ASSERT_TRUE(test::spinUntil([&] { return held.served() == 1; }));
            EXPECT_TRUE(fake.event("primary", insertID).has_value()) << "Google has it before it answers";
            if (c.succeeds) {
                // Google answers 25 s on, past the request timeout.
                clock->advance(c.answerAfter);
                held.open();
            } else {
                // The clock runs from deadline to deadline until the call ends.
                while (!call.done() && clock->advanceToNextDeadline())
                    test::spinUntil([&] { return call.done() || clock->pendingSleepCount() > 0; });
                // A loose bound showing that the call ended by itself within the 60 s of the case.
                // The exact 45 s is checked through the logged duration.
                EXPECT_LE(clock->monotonicNow() - startedAt, c.answerAfter);
            }
            runToEnd(call);
            EXPECT_EQ(!call.error(), c.succeeds) << test::describe(call.error());
            if (!c.succeeds) {
                EXPECT_TRUE(test::isTimedOut(call.error())) << test::describe(call.error());
            }
            // A call that failed has no value, so the ID is compared just for the answered case.
            if (call.value()) {
                EXPECT_EQ(call.value()->id.toStdString(), insertID);
            }
        }
        // A GET would mean the service had met a conflict and gone to fetch the event, which in
        // turn would mean a second insert had been sent.
        EXPECT_EQ(requestsTo("POST").size(), 1u) << "no second send while Google may still answer the first";
        EXPECT_TRUE(requestsTo("GET").empty());
        const auto logged = log.lines();
        // The log keeps growing over the passes, so the check is for one more line than before;
        // the last line is then the one this call wrote.
        ASSERT_EQ(logged.size(), loggedBefore + 1);
        EXPECT_NE(logged.back().find(c.logged), std::string::npos) << logged.back();
    }
}

// Neither "abc" nor an empty string is a temporary ID the service can turn into a Google ID, so it
// has to make up an ID itself and put it in the body. Both events go through one service to show
// that the ID is new for each call.
TEST_F(GoogleCalendarServiceWritesTest, AnInsertWithoutACallerIdentifierCarriesAFreshOneGoogleAccepts) {
    auto service = makeService();
    auto invited = makeEvent("abc");
    // createEvent takes no sendUpdates argument. With this attendee set the insert is expected to
    // go out with "all", whereas the insert in the conflict test, which sets no attendees, goes
    // out with "none".
    invited->setAttendees({Event::Attendee("b@x", std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                                           std::nullopt, std::nullopt, std::nullopt)});

    const GoogleEvent first =
        result(service->createEvent(invited, QMap<QString, QString>{{"orvuKind", "focus"}}));
    const GoogleEvent second = result(service->createEvent(makeEvent(""), std::nullopt));

    const auto inserts = requestsTo("POST");
    ASSERT_EQ(inserts.size(), 2u);
    // Google accepts event IDs made of digits and the letters a to v, 5 to 1024 characters long.
    // The caller's "abc" would fail on length alone. regex_match covers the whole string, so one
    // stray character is enough to fail.
    const std::regex base32hex("[0-9a-v]{5,1024}");
    for (const auto& insert : inserts) {
        const Json body = Json::parse(insert.body);
        // Asserted first so that a body without an ID stops here and prints itself, rather than
        // failing in the string conversion below.
        ASSERT_TRUE(body.contains("id")) << insert.body;
        EXPECT_TRUE(std::regex_match(body["id"].get<std::string>(), base32hex)) << body["id"];
    }
    EXPECT_NE(Json::parse(inserts[0].body)["id"], Json::parse(inserts[1].body)["id"]);
    EXPECT_EQ(first.id.toStdString(), Json::parse(inserts[0].body)["id"]);
    EXPECT_EQ(second.id.toStdString(), Json::parse(inserts[1].body)["id"]);
    // The caller's map lands under "private", the part of extendedProperties that Google keeps to
    // this calendar's copy of the event.
    EXPECT_EQ(Json::parse(inserts[0].body)["extendedProperties"],
              Json({{"private", {{"orvuKind", "focus"}}}}));
    EXPECT_EQ(inserts[0].queryItem("sendUpdates"), "all");
}

// Hands every request to the network, but reports the first insert's answer
// as lost: Google made the event, the client never hears of it.
class LostInsertAnswerTransport : public HttpTransport {
public:
    explicit LostInsertAnswerTransport(std::shared_ptr<HttpTransport> inner) : m_inner(std::move(inner)) {}

    // Whether to lose the answer is decided before the request is moved into the inner transport,
    // as its method must not be read afterwards. The flag is set only once the inner exchange has
    // finished, so a POST that fails by itself does not use up the loss. Sends are expected one
    // after another: two overlapping POSTs would both be lost.
    QCoro::Task<HttpResponse> send(HttpRequest request, CancellationToken cancellation) override {
        const bool loseAnswer = !m_lost && request.method == "POST";
        QCoro::Task<HttpResponse> exchange = m_inner->send(std::move(request), cancellation);
        HttpResponse response = co_await std::move(exchange);
        if (!loseAnswer) co_return response;
        m_lost = true;
        throw HttpTransportError(HttpTransportError::Kind::ConnectionLost, QStringLiteral("answer lost"));
    }

private:
    std::shared_ptr<HttpTransport> m_inner;
    bool m_lost = false;
};

TEST_F(GoogleCalendarServiceWritesTest, AnInsertWithoutACallerIdentifierSentTwiceMakesOneEvent) {
    // Built by hand instead of with makeService() so that the wrapping transport sits between the
    // service and the network. The other parts are the fixture's own, which keeps the clock and
    // the server common to both.
    GoogleCalendarService service(
        "a@x", tokens, std::make_shared<LostInsertAnswerTransport>(transport),
        GoogleRequestTimeoutPolicy::defaultPolicy,
        GoogleCalendarService::Environment{clock, limiter, google.origin(), defaults, true});

    const GoogleEvent created = result(service.createEvent(makeEvent(""), std::nullopt));

    const auto inserts = requestsTo("POST");
    ASSERT_EQ(inserts.size(), 2u) << "the insert whose answer was lost is sent again";
    // The bodies are compared as whole strings, so the generated ID is the same in both sends.
    // That is what makes the second insert collide with the event of the first instead of creating
    // another one.
    EXPECT_EQ(inserts[0].body, inserts[1].body);
    // The March 2026 window has to cover the times test::eventIn gives the event, or the list
    // would come back empty and the count below would fail.
    const auto events = result(service.fetchEvents("primary", *Date::fromIso8601("2026-03-01T00:00:00Z"),
                                                   *Date::fromIso8601("2026-03-31T00:00:00Z")));
    // The items are optional in the result, so they are checked before being dereferenced.
    ASSERT_TRUE(events.items);
    ASSERT_EQ(events.items->size(), 1);
    EXPECT_EQ(events.items->front().id, created.id);
}

// Google merges a patch into its copy and refuses a start holding both
// "date" and "dateTime" ("Invalid start time."): the key no longer used goes
// out as null, to the organizer's copy as well.
TEST_F(GoogleCalendarServiceWritesTest, TurningAnEventAllDayOrTimedSendsNullForTheKeyItNoLongerUses) {
    // Google's end date is exclusive, so 4 March to 5 March is a single all-day event.
    fake.putEvent("primary", {{"id", "e1"},
                              {"summary", "Planning"},
                              {"start", {{"date", "2026-03-04"}}},
                              {"end", {{"date", "2026-03-05"}}}});
    auto service = makeService();

    // The fake merges patches as Google does and refuses a time holding both
    // keys ("Invalid start time."), so each update succeeding shows the null
    // took the old key away.
    auto timed = makeEvent("e1");
    result(service->updateEvent(timed, "none", std::nullopt));
    const Json storedTimed = fake.event("primary", "e1").value();
    auto allDay = makeEvent("e1");
    allDay->setIsAllDay(true);
    // Naming "primary" as the organizer's calendar sends both patches of this update to the one
    // stored event. The first carries the times, the second just the keys that belong to the
    // user's own copy.
    result(service->updateEvent(allDay, "none", QStringLiteral("primary")));
    const Json storedDay = fake.event("primary", "e1").value();
    for (const char* edge : {"start", "end"}) {
        EXPECT_TRUE(storedTimed[edge].contains("dateTime")) << storedTimed.dump();
        EXPECT_FALSE(storedTimed[edge].contains("date")) << storedTimed.dump();
        EXPECT_TRUE(storedDay[edge].contains("date")) << storedDay.dump();
        EXPECT_FALSE(storedDay[edge].contains("dateTime")) << storedDay.dump();
    }

    const auto patches = requestsTo("PATCH");
    // One patch for the first update and two for the second, the organizer's copy coming before
    // the own copy. The bodies read below are therefore index 0, to timed, and index 1, to
    // all-day.
    ASSERT_EQ(patches.size(), 3u);
    const Json toTimed = Json::parse(patches[0].body);
    const Json toDay = Json::parse(patches[1].body);
    for (const char* edge : {"start", "end"}) {
        EXPECT_TRUE(toTimed[edge]["dateTime"].is_string()) << patches[0].body;
        // Presence is checked apart from null because the two differ in a merge: a key that is
        // left out keeps its stored value, while a null removes it.
        ASSERT_TRUE(toTimed[edge].contains("date")) << patches[0].body;
        EXPECT_TRUE(toTimed[edge]["date"].is_null()) << patches[0].body;
        EXPECT_TRUE(toDay[edge]["date"].is_string()) << patches[1].body;
        ASSERT_TRUE(toDay[edge].contains("dateTime")) << patches[1].body;
        EXPECT_TRUE(toDay[edge]["dateTime"].is_null()) << patches[1].body;
    }
}

// Without conferenceDataVersion=1 Google ignores "conferenceData": every
// write whose body may create or remove a conference asks for it, and no
// other does.
TEST_F(GoogleCalendarServiceWritesTest, WritesThatMayChangeAConferenceAskForConferenceDataVersionOne) {
    enum class Write { insert, patch, organizerCopy };
    struct Case {
        const char* name;
        Write write;
        std::optional<QString> type;
        bool request;
        bool clear;
        std::vector<std::string> versions;  // per PATCH or POST sent, "" when absent
    };
    // An event without a type is treated like "default". Focus time sends no version even with a
    // conference requested. An organizer update makes two patches, and the conference travels in
    // the first, so the own-copy patch that follows has an empty entry.
    const Case cases[] = {
        {"insert asking for Meet", Write::insert, QString("default"), true, false, {"1"}},
        {"insert of an untyped event asking for Meet", Write::insert, std::nullopt, true, false, {"1"}},
        {"insert without a conference", Write::insert, QString("default"), false, false, {""}},
        {"insert of focus time", Write::insert, QString("focusTime"), true, false, {""}},
        {"patch asking for Meet", Write::patch, QString("default"), true, false, {"1"}},
        {"patch removing the conference", Write::patch, QString("default"), false, true, {"1"}},
        {"patch without a conference change", Write::patch, QString("default"), false, false, {""}},
        {"organizer copy asking for Meet", Write::organizerCopy, QString("default"), true, false, {"1", ""}},
        {"organizer copy removing it", Write::organizerCopy, QString("default"), false, true, {"1", ""}},
        {"organizer copy without a change", Write::organizerCopy, QString("default"), false, false, {"", ""}},
    };
    auto service = makeService();
    for (const Case& c : cases) {
        google.server().clearRequests();
        // The patch cases need e1 to exist. The insert cases pass an empty ID and get a generated
        // one, so they do not collide with it.
        fake.putEvent("primary", {{"id", "e1"}, {"summary", "Planning"}});
        auto event = makeEvent(c.write == Write::insert ? QString() : QString("e1"));
        event->setEventType(c.type);
        event->setRequestConference(c.request);
        event->setShouldClearConference(c.clear);
        if (c.type == QString("focusTime")) event->setFocusTimeChatStatus(QString("doNotDisturb"));
        switch (c.write) {
            case Write::insert:
                result(service->createEvent(event, std::nullopt));
                break;
            case Write::patch:
                result(service->updateEvent(event, "none", std::nullopt));
                break;
            case Write::organizerCopy:
                result(service->updateEvent(event, "none", QStringLiteral("primary")));
                break;
        }
        std::vector<std::string> versions;
        for (const auto& request : google.server().requests()) {
            // Reads are left out so that a GET made along the way cannot shift the positions
            // compared with the expected list.
            if (request.method == "GET") continue;
            versions.push_back(request.queryItem("conferenceDataVersion"));
        }
        EXPECT_EQ(versions, c.versions) << c.name;
    }
}

// The target and body of a write are made once; every attempt sends them
// as the first did, identifiers and values each encoded as one piece.
TEST_F(GoogleCalendarServiceWritesTest, AWriteSentAgainCarriesTheSameEncodedTargetAndBody) {
    struct Case {
        const char* name;
        QString calendarID;
        QString eventID;
        QString sendUpdates;
        std::string rawPath;
        std::string query;
    };
    // The event ID a%2Fb+c holds a real percent sign, which is encoded once more: % becomes %25
    // and the result is a%252Fb%2Bc. The slash in the calendar ID becomes %2F and stays inside one
    // path segment, and "all&x=1" becomes all%26x%3D1, so it cannot add a second query item.
    // Spaces are sent as %20, not as a plus sign.
    const Case cases[] = {
        {"plain", "primary", "e1", "none", "/calendar/v3/calendars/primary/events/e1", "sendUpdates=none"},
        {"reserved characters", "team/x@group#1?", "a%2Fb+c", "all&x=1",
         "/calendar/v3/calendars/team%2Fx%40group%231%3F/events/a%252Fb%2Bc", "sendUpdates=all%26x%3D1"},
        {"spaces and letters beyond ASCII", "Équipe ü", "id with space", "none",
         "/calendar/v3/calendars/%C3%89quipe%20%C3%BC/events/id%20with%20space", "sendUpdates=none"},
    };
    auto service = makeService();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fake.addCalendar(c.calendarID.toStdString(), {{"summary", "Team"}});
        fake.putEvent(c.calendarID.toStdString(), {{"id", c.eventID.toStdString()}, {"summary", "Planning"}});
        google.server().clearRequests();
        // A single reply is queued, so the first PATCH gets the 503 and the retry falls through to
        // the fake, which applies it to the seeded event.
        google.server()
            .route("PATCH", FakeGoogleCalendar::kEventPath)
            .enqueue(FakeGoogle::googleError(503, "backendError", "Backend Error"));
        auto event = makeEvent(c.eventID, c.calendarID);
        event->setTitle(QStringLiteral("Planning \"Q3\" — ünd"));

        const GoogleEvent answer = result(service->updateEvent(event, c.sendUpdates, std::nullopt));

        EXPECT_EQ(answer.id, c.eventID);
        const auto patches = requestsTo("PATCH");
        ASSERT_EQ(patches.size(), 2u);
        for (const auto& patch : patches) {
            // rawPath is the path as it was sent. The path field used in other tests is decoded,
            // with "organizer@x" readable in it, and would hide an encoding mistake.
            EXPECT_EQ(patch.rawPath, c.rawPath);
            EXPECT_EQ(patch.query, c.query);
            EXPECT_EQ(patch.header("Content-Type"), "application/json");
            EXPECT_EQ(Json::parse(patch.body)["summary"], "Planning \"Q3\" — ünd");
        }
        // Compares the bytes, which is stricter than the parsed check above: a body built anew
        // with its keys in another order would fail here.
        EXPECT_EQ(patches[1].body, patches[0].body);
    }
}

// A 503 leaves open whether Google moved the event, and a second move would then look for it in a
// calendar it has already left. A 429 means the request was turned away, so sending it again is
// harmless.
TEST_F(GoogleCalendarServiceWritesTest, AMoveIsRetriedOnlyWhenGoogleCannotHaveActedOnIt) {
    struct Case {
        const char* name;
        std::vector<Reply> replies;
        std::size_t expectedRequests;
        bool succeeds;
    };
    const std::vector<Case> cases = {
        {"server error", {FakeGoogle::googleError(503, "backendError", "Backend Error")}, 1, false},
        {"rate limit", {FakeGoogle::googleError(429, "rateLimitExceeded", "Rate Limit Exceeded")}, 2, true},
    };
    fake.addCalendar("other", {{"summary", "Other"}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Seeded in each pass, because a move that succeeds takes the event out of "primary".
        fake.putEvent("primary", {{"id", "m1"}, {"summary", "Move me"}});
        google.server().clearRequests();
        google.server().route("POST", FakeGoogleCalendar::kMovePath).enqueue(c.replies);
        auto service = makeService();

        // failure() gives a null pointer when the call succeeds, so one line serves both cases and
        // "!error" reads as success.
        const std::exception_ptr error =
            failure(service->moveEvent("m1", "primary", "other", "none", QStringLiteral("default")));

        EXPECT_EQ(!error, c.succeeds) << test::describe(error);
        const auto requests = google.server().requests();
        // Counts requests of all methods, so a lookup sent between or after the moves would show
        // up as well.
        ASSERT_EQ(requests.size(), c.expectedRequests);
        EXPECT_EQ(requests[0].queryItem("destination"), "other");
        EXPECT_EQ(requests[0].queryItem("sendUpdates"), "none");
    }
}

TEST_F(GoogleCalendarServiceWritesTest, AMoveThatTimesOutIsNotSentAgain) {
    fake.addCalendar("other", {{"summary", "Other"}});
    google.server().route("POST", FakeGoogleCalendar::kMovePath).enqueue(Reply::hang());
    auto service = makeService();
    test::Pending<GoogleEvent> call(service->moveEvent("m1", "primary", "other", "all", std::nullopt));
    ASSERT_TRUE(test::spinUntil([&] { return google.server().requests().size() == 1; }));

    clock->advanceToNextDeadline();
    // Ends on either outcome: the call is done, or a new sleep is pending, which would be the wait
    // before a retry. The check that follows tells them apart, so a retry fails the test instead
    // of hanging it. The event m1 is never seeded because the hanging reply is used before the
    // fake sees the move.
    ASSERT_TRUE(test::spinUntil([&] { return call.done() || clock->pendingSleepCount() > 0; }));

    EXPECT_TRUE(call.done());
    EXPECT_TRUE(test::isTimedOut(call.error())) << test::describe(call.error());
    EXPECT_EQ(google.server().requests().size(), 1u);
}

TEST_F(GoogleCalendarServiceWritesTest, WritesRefuseUnusableArgumentsBeforeAnyRequest) {
    auto service = makeService();
    auto pendingCreate = makeEvent("");
    // Each failure() call runs to its end while this list is being built, in the order written, so
    // the request record checked after the loop covers all of them.
    const std::vector<std::pair<std::exception_ptr, std::string>> cases = {
        {failure(service->fetchEvent("", "primary")), "fetchEvent called with empty id or calendarID"},
        {failure(service->updateEvent(pendingCreate, "all", std::nullopt)),
         "Cannot update event: googleEventID is empty (create still pending)"},
        {failure(service->respondToEvent("e", "", "a@x", "accepted", {})),
         "respondToEvent called with empty id or calendarID"},
        {failure(service->moveEvent("e", "primary", "", "all", std::nullopt)),
         "moveEvent called with empty id or calendarID"},
        {failure(service->moveEvent("e", "primary", "other", "all", QStringLiteral("focusTime"))),
         "Google Calendar does not support moving focusTime events"},
        {failure(service->deleteEvent("", "primary", "all")),
         "deleteEvent called with empty id or calendarID"},
        {failure(service->renameCalendar("", "New")), "renameCalendar called with empty calendarID"},
        {failure(service->updateCalendarListEntry("primary", std::nullopt, std::nullopt, std::nullopt,
                                                  std::nullopt, RetryPolicy::defaultPolicies())),
         "updateCalendarListEntry called with no fields to patch"},
        {failure(service->createCalendar("", "UTC")), "createCalendar called with empty summary"},
        {failure(service->deleteCalendar("")), "deleteCalendar called with empty calendarID"},
    };
    // The second number is the HTTP status. It is 0 here because nothing was sent, where a refused
    // calendar creation shows 503.
    for (const auto& [error, message] : cases)
        EXPECT_EQ(test::describe(error), "AppError(1, 0, " + message + ", network -1)");
    // A refused argument leaves no trace outside the process: no request, and no log line that
    // would count it as a failed Google operation.
    EXPECT_TRUE(google.server().requests().empty());
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(GoogleCalendarServiceWritesTest, DeletingWhatIsAlreadyGoneSucceedsAndLogsTheFailure) {
    fake.putEvent("primary", {{"id", "gone"}, {"status", "cancelled"}});
    auto service = makeService();

    // The first event is stored as cancelled and the second was never stored. Both are logged as
    // not_found, and for both the caller is told of success, since the event is absent as was
    // asked. result() would report an error if one came out.
    result(service->deleteEvent("gone", "primary", "all"));
    result(service->deleteEvent("never", "primary", "all"));
    result(service->deleteCalendar("no-such-calendar"));

    EXPECT_EQ(log.count("operation=delete_event endpoint=events.delete outcome=failure status_class=4xx "
                        "error_category=not_found"),
              2);
    EXPECT_EQ(log.count("operation=delete_calendar endpoint=calendars.delete outcome=failure"), 1);
    EXPECT_EQ(requestsTo("DELETE")[0].queryItem("sendUpdates"), "all");
}

TEST_F(GoogleCalendarServiceWritesTest, ARefusedOrganizerCopyStopsTheUpdate) {
    fake.putEvent("primary", {{"id", "shared"}, {"summary", "Shared"}, {"eventType", "default"}});
    // The queued 403 goes to whichever PATCH arrives first, and that is the one to the organizer's
    // copy.
    google.server()
        .route("PATCH", FakeGoogleCalendar::kEventPath)
        .enqueue(FakeGoogle::googleError(403, "forbidden", "Forbidden"));
    auto service = makeService();
    auto event = makeEvent("shared");

    const std::exception_ptr error =
        failure(service->updateEvent(event, "all", QStringLiteral("organizer@x")));

    // Rethrowing a null exception_ptr is undefined behaviour, so an update that succeeded has to
    // stop the test here.
    ASSERT_TRUE(error) << "the update succeeded";
    try {
        std::rethrow_exception(error);
    } catch (const OrganizerCopyRejection& rejection) {
        EXPECT_EQ(rejection.statusCode(), 403);
        EXPECT_EQ(rejection.errorDescription(),
                  "The organizer's calendar didn't accept the change (403). Only the organizer can edit this "
                  "event.");
    } catch (...) {
        ADD_FAILURE() << test::describe(error);
    }
    const auto patches = requestsTo("PATCH");
    // One patch means the user's own copy was left alone, so the two copies do not drift apart
    // after a refusal.
    ASSERT_EQ(patches.size(), 1u);
    EXPECT_EQ(patches[0].path, "/calendar/v3/calendars/organizer@x/events/shared");
    // This 403 counts as "permission". A 403 for a missing scope is logged as "authentication"
    // instead, as the rename with a missing scope shows.
    EXPECT_EQ(log.count("operation=update_event_organizer_copy endpoint=events.patch outcome=failure "
                        "status_class=4xx error_category=permission"),
              1);
}

TEST_F(GoogleCalendarServiceWritesTest, AnOrganizerCopyUpdateThenPatchesTheOwnCopyWithItsOwnKeys) {
    // The event has the same ID in both calendars, and each copy must exist because the fake
    // answers both patches itself.
    fake.addCalendar("organizer@x", {{"summary", "Organizer"}});
    fake.putEvent("organizer@x", {{"id", "shared"}, {"summary", "Old"}});
    fake.putEvent("primary", {{"id", "shared"}, {"summary", "Old"}});
    auto service = makeService();
    auto event = makeEvent("shared");

    const GoogleEvent written = result(service->updateEvent(event, "all", QStringLiteral("organizer@x")));

    EXPECT_EQ(written.id, "shared");
    const auto patches = requestsTo("PATCH");
    ASSERT_EQ(patches.size(), 2u);
    // The caller's choice goes with the patch that changes shared content. The own-copy patch is
    // sent with "none", so guests are not told twice about one edit.
    EXPECT_EQ(patches[0].queryItem("sendUpdates"), "all");
    const Json organizerBody = Json::parse(patches[0].body);
    EXPECT_EQ(organizerBody["summary"], "Planning");
    // This is a list of permitted keys, not required ones. It shares no key with the own-copy list
    // below, so a new field has to be placed on one side or the other.
    for (const auto& [key, value] : organizerBody.items()) {
        EXPECT_TRUE(key == "summary" || key == "start" || key == "end" || key == "location" ||
                    key == "description" || key == "attendees" || key == "conferenceData" ||
                    key == "recurrence")
            << key;
    }
    EXPECT_EQ(patches[1].path, "/calendar/v3/calendars/primary/events/shared");
    EXPECT_EQ(patches[1].queryItem("sendUpdates"), "none");
    const Json ownBody = Json::parse(patches[1].body);
    for (const auto& [key, value] : ownBody.items())
        EXPECT_TRUE(key == "colorId" || key == "reminders" || key == "transparency" || key == "visibility")
            << key;
    EXPECT_EQ(log.count("operation=update_event_organizer_copy endpoint=events.patch outcome=success"), 1);
    EXPECT_EQ(log.count("operation=update_event endpoint=events.patch outcome=success"), 1);
}

TEST_F(GoogleCalendarServiceWritesTest, AReplyChangesTheOwnEntryIgnoringLetterCase) {
    fake.putEvent("primary", {{"id", "invite"}, {"summary", "Invite"}});
    auto service = makeService();
    // An unset field and a false one differ in what is sent: the organizer's optional flag is
    // false and goes out as false, while unset fields are mostly left out. The exception is the
    // room's response status, which is filled in as needsAction.
    const QList<EventAttendee> attendees = {
        EventAttendee("Me@X", std::nullopt, "Me", "needsAction", std::nullopt, std::nullopt, std::nullopt,
                      true),
        EventAttendee("room@resource.calendar.google.com", std::nullopt, std::nullopt, std::nullopt,
                      std::nullopt, std::nullopt, std::nullopt, std::nullopt),
        EventAttendee("boss@x", std::nullopt, std::nullopt, "accepted", true, false, std::nullopt,
                      std::nullopt),
    };

    result(service->respondToEvent("invite", "primary", "me@x", "accepted", attendees));

    const auto patches = requestsTo("PATCH");
    ASSERT_EQ(patches.size(), 1u);
    EXPECT_EQ(patches[0].queryItem("sendUpdates"), "none");
    // Google replaces the attendee list as a whole, so the other entries must be sent along or
    // they would be dropped. The own entry matches me@x but keeps its stored spelling Me@X. The
    // room has nothing set besides its address, so "resource" comes from that address.
    EXPECT_EQ(Json::parse(patches[0].body), Json::parse(R"({"attendees":[
                  {"email":"Me@X","responseStatus":"accepted","displayName":"Me"},
                  {"email":"room@resource.calendar.google.com","responseStatus":"needsAction","resource":true},
                  {"email":"boss@x","responseStatus":"accepted","organizer":true,"optional":false}]})"));
}

TEST_F(GoogleCalendarServiceWritesTest, CalendarWritesSendOnlyWhatTheyAreGiven) {
    auto service = makeService();

    // The optional arguments are, in order, colour, summary override, hidden and selected, as the
    // bodies checked below show. The lone false is therefore "hidden", and it is sent because it
    // is set; just the unset ones are left out.
    result(service->updateCalendarListEntry("primary", std::nullopt, std::nullopt, false, std::nullopt,
                                            RetryPolicy::defaultPolicies()));
    result(service->updateCalendarListEntry("primary", QStringLiteral("7"), QStringLiteral("Mine"),
                                            std::nullopt, true, RetryPolicy::defaultPolicies()));
    // An empty name is a value like any other here and is sent as "", unlike in createCalendar,
    // which refuses an empty summary.
    const GoogleCalendar renamed = result(service->renameCalendar("primary", ""));
    const GoogleCalendar created = result(service->createCalendar("Trips", "Europe/Oslo"));

    const auto patches = requestsTo("PATCH");
    ASSERT_EQ(patches.size(), 3u);
    // These bodies are compared as text, so the order of the keys counts too.
    EXPECT_EQ(patches[0].body, R"({"hidden":false})");
    EXPECT_TRUE(patches[0].query.empty());
    EXPECT_EQ(patches[1].body, R"({"colorId":"7","summaryOverride":"Mine","selected":true})");
    // The colour format parameter goes with a patch that sets colorId. The first patch sets no
    // colour and has an empty query.
    EXPECT_EQ(patches[1].query, "colorRgbFormat=false");
    EXPECT_EQ(patches[2].body, R"({"summary":""})");
    EXPECT_EQ(renamed.summary, "");
    EXPECT_EQ(Json::parse(requestsTo("POST")[0].body),
              Json::parse(R"({"summary":"Trips","timeZone":"Europe/Oslo"})"));
    EXPECT_TRUE(fake.hasCalendar(created.id.toStdString()));
}

// A calendar insert is sent once, and Google makes the calendar as it
// receives it: an answer later than the request timeout is awaited, so the
// caller is not told it failed while the calendar a fetch meanwhile lists is
// Google's.
TEST_F(GoogleCalendarServiceWritesTest, ACalendarInsertAnsweredLateIsAwaitedOnceAndReturnsTheCalendar) {
    test::HeldAnswers held(google.server(), "POST", FakeGoogleCalendar::kCalendarsPath);
    auto service = makeService();
    test::Pending<GoogleCalendar> call(service->createCalendar("Trips", "Europe/Oslo"));
    ASSERT_TRUE(test::spinUntil([&] { return held.served() == 1; }));

    // The hold covers POSTs to the calendars path, so this listing is answered while the insert is
    // still waiting.
    const QList<GoogleCalendar> listed = result(service->fetchCalendars());
    const auto trips = std::count_if(listed.begin(), listed.end(),
                                     [](const GoogleCalendar& c) { return c.summary == "Trips"; });
    EXPECT_EQ(trips, 1) << "Google has it before it answers";
    // 25 s is past the 20 s request timeout but inside the 45 s deadline, so a client that gave up
    // at the request timeout would already have failed when the answer is let go.
    clock->advance(std::chrono::seconds(25));
    held.open();
    runToEnd(call);

    ASSERT_FALSE(call.error()) << test::describe(call.error());
    EXPECT_EQ(call.value()->summary, "Trips");
    EXPECT_TRUE(fake.hasCalendar(call.value()->id.toStdString()));
    EXPECT_EQ(requestsTo("POST").size(), 1u);
}

// A calendar insert carries a name and a time zone but no ID chosen by the client, so a repeat
// could not be recognised and would make a second calendar. A watch is not repeated even after a
// 429, although a move is.
TEST_F(GoogleCalendarServiceWritesTest, CalendarCreationAndChannelWatchAreNeverRetried) {
    google.server()
        .route("POST", FakeGoogleCalendar::kCalendarsPath)
        .enqueue(FakeGoogle::googleError(503, "backendError", "Backend Error"));
    google.server()
        .route("POST", FakeGoogleCalendar::kWatchPath)
        .enqueue(FakeGoogle::googleError(429, "rateLimitExceeded", "Rate Limit Exceeded"));
    auto service = makeService();

    EXPECT_EQ(test::describe(failure(service->createCalendar("Trips", "UTC"))),
              "AppError(1, 503, Backend Error, network -1)");
    const std::string watchOutcome =
        test::describe(failure(service->watch("primary", "ch1", QUrl("https://hooks.example/cal"), "", 0)));
    // rfind with position 0 matches at the start of the string alone, so this checks the error's
    // kind and status and leaves the message open.
    EXPECT_EQ(watchOutcome.rfind("AppError(1, 429, ", 0), 0u) << watchOutcome;

    // One request for each call, so neither was sent again.
    EXPECT_EQ(google.server().requests().size(), 2u);
}

TEST_F(GoogleCalendarServiceWritesTest, AWatchSendsTheChannelAndAStopOfAGoneChannelSucceeds) {
    auto service = makeService();

    const GoogleWatchResponse channel =
        result(service->watch("primary", "ch1", QUrl("https://hooks.example/cal?x=1"), "", 3600));
    result(service->stopChannel(channel.id, channel.resourceId));
    result(service->stopChannel(channel.id, channel.resourceId));  // already stopped: 404

    const auto posts = requestsTo("POST");
    ASSERT_EQ(posts.size(), 3u);
    // The ttl is given as a number of seconds but goes out as a string inside "params". The empty
    // token is sent as "" and not left out.
    EXPECT_EQ(
        Json::parse(posts[0].body),
        Json::parse(R"({"id":"ch1","type":"web_hook","address":"https://hooks.example/cal?x=1","token":"",)"
                    R"("params":{"ttl":"3600"}})"));
    EXPECT_EQ(Json::parse(posts[1].body),
              Json({{"id", "ch1"}, {"resourceId", channel.resourceId.toStdString()}}));
    // The channel lives for its ttl from the fake's clock, which is the test's.
    EXPECT_EQ(channel.expirationMs(), std::llround(clock->now().unixSeconds() * 1000.0) + 3600000);
    // Both stops succeed for the caller, yet the log holds one success and one not_found failure,
    // so it still shows that the channel was already gone.
    EXPECT_EQ(log.count("operation=watch_events endpoint=events.watch outcome=success"), 1);
    EXPECT_EQ(log.count("operation=stop_channel endpoint=channels.stop outcome=success"), 1);
    EXPECT_EQ(log.count("operation=stop_channel endpoint=channels.stop outcome=failure status_class=4xx "
                        "error_category=not_found"),
              1);
}

TEST_F(GoogleCalendarServiceWritesTest, AWriteRefusedForAMissingScopeMarksTheGrantedScopesStale) {
    // Uses the fixture's defaults, where the service is expected to record the change, so the
    // store sees it without a reload. The saved scope gives the refusal something to clear.
    GrantedScopeStore scopes(defaults);
    scopes.save("https://www.googleapis.com/auth/calendar", "a@x");
    google.server()
        .route("PATCH", FakeGoogleCalendar::kCalendarPath)
        .enqueue(FakeGoogle::googleError(403, "insufficientPermissions",
                                         "Request had insufficient authentication scopes."));
    auto service = makeService();

    const std::exception_ptr error = failure(service->renameCalendar("primary", "New"));

    // The 403 does not reach the caller as such: it becomes an authentication error with code 2
    // and status 0, which is also why the log has status_class=local where another 403 shows 4xx.
    EXPECT_EQ(test::describe(error),
              "AppError(2, 0, Insufficient permissions. Please sign out and reconnect this Google account., "
              "network -1)");
    // An empty result means the saved grant for this account has been dropped, so it is no longer
    // taken as proof that the scope was given.
    EXPECT_EQ(scopes.scopes("a@x"), "");
    // Sending the write again could not help before the user grants the scope, so a single request
    // is expected.
    EXPECT_EQ(google.server().requests().size(), 1u);
    EXPECT_EQ(
        log.count("operation=rename_calendar endpoint=calendars.patch outcome=failure status_class=local "
                  "error_category=authentication"),
        1);
}

}  // namespace
}  // namespace orvu
