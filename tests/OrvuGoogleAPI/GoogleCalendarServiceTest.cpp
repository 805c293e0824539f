/*
 * Runs the Google calendar client against a local fake server and a clock moved by hand, so
 * back-off, rate limits and deadlines are checked without real waiting. A test scripts replies for
 * a route, builds the client, then runs a call with result() for its value or failure() for its
 * error. Queued replies are served first and the fake's steady answer follows, which is how a
 * retry ends in success. Tests that act in the middle of a call hold it as a Pending and step the
 * clock themselves. The two URL tests need neither server nor fixture.
 */
#include <gtest/gtest.h>

#include <functional>

#include "OrvuCore/Event/Event.h"
#include "OrvuGoogleAPI/GoogleCalendarService.h"
#include "OrvuGoogleAPI/GoogleCalendarServiceTestSupport.h"

namespace orvu {
namespace {

using namespace std::chrono_literals;
using test::eventIn;
using test::FakeGoogle;
using test::FakeGoogleCalendar;
using test::Reply;

class GoogleCalendarServiceTest : public test::CalendarServiceTest {};

TEST_F(GoogleCalendarServiceTest, ServerErrorsAreRetriedAfterHalfASecondThenOneSecond) {
    google.server()
        .route("GET", FakeGoogleCalendar::kColorsPath)
        .enqueue({FakeGoogle::googleError(503, "backendError", "Backend Error"),
                  FakeGoogle::googleError(503, "backendError", "Backend Error")});
    auto service = makeService();

    // Two queued 503s and then the steady answer make three requests. The times between them are
    // manual-clock seconds, noted by runToEnd() before each move of the clock.
    const GoogleColorsResponse colors = result(service->fetchColors());

    EXPECT_EQ(colors.event.value("1").background, "#a4bdfc");
    ASSERT_EQ(requestTimes.size(), 3u);
    // The tolerance is a fifth of each delay, so the back-off may vary a little, but the second
    // wait must still be about twice the first.
    EXPECT_NEAR(requestTimes[1] - requestTimes[0], 0.5, 0.1);
    EXPECT_NEAR(requestTimes[2] - requestTimes[1], 1.0, 0.2);
}

TEST_F(GoogleCalendarServiceTest, RetriesFollowTheSharedCounterOfThePolicies) {
    struct Case {
        const char* name;
        std::vector<Reply> replies;
        std::size_t expectedRequests;
        // Compared only when expectedCase is 1; the other rows leave it at 0.
        qint64 expectedStatus;  // 0: success
        // The expected AppError code, or -1 when the call should succeed after its retries.
        int expectedCase;
    };
    const auto error = [](int status, const char* reason, const char* message) {
        return FakeGoogle::googleError(status, reason, message);
    };
    // In the second row the 429 uses up an attempt of the same count: the 503 is only the third
    // server error but the fourth answer, and it ends the call, while 429s alone go on to six
    // requests. The two 403 rows share a status and differ in the reason: a missing scope fails
    // after one request, a user rate limit is tried again and succeeds on the second.
    const std::vector<Case> cases = {
        {"six 429s", std::vector<Reply>(6, error(429, "rateLimitExceeded", "Rate Limit Exceeded")), 6, 429,
         1},
        {"500 429 500 503",
         {error(500, "backendError", "A"), error(429, "rateLimitExceeded", "B"),
          error(500, "backendError", "C"), error(503, "backendError", "D")},
         4,
         503,
         1},
        {"403 missing scope", {error(403, "insufficientPermissions", "Insufficient Permission")}, 1, 0, 2},
        {"403 user rate limit", {error(403, "userRateLimitExceeded", "User Rate Limit Exceeded")}, 2, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both lists must be emptied together. noteRequests() adds times only while requestTimes
        // is shorter than the request list, so old entries would hide the new requests.
        google.server().clearRequests();
        requestTimes.clear();
        // A steady answer after the queued ones: success.
        auto& route = google.server().route("GET", FakeGoogleCalendar::kColorsPath);
        // Each row sends at least as many requests as it queues replies, so nothing is left in the
        // queue for the next row.
        route.enqueue(c.replies);
        auto service = makeService();
        // failure() returns a null pointer for a call that succeeded, so one path serves both the
        // failing rows and the row with -1.
        const std::exception_ptr outcome = failure(service->fetchColors());

        EXPECT_EQ(google.server().requests().size(), c.expectedRequests);
        if (c.expectedCase < 0) {
            EXPECT_FALSE(outcome) << test::describe(outcome);
            continue;
        }
        ASSERT_TRUE(outcome);
        try {
            std::rethrow_exception(outcome);
        } catch (const AppError& e) {
            EXPECT_EQ(e.code(), c.expectedCase);
            if (c.expectedCase == 1) {
                EXPECT_EQ(e.statusCode(), c.expectedStatus);
            } else {
                EXPECT_EQ(e.message(),
                          "Insufficient permissions. Please sign out and reconnect this Google account.");
            }
        } catch (...) {
            ADD_FAILURE() << test::describe(outcome);
        }
    }
}

TEST_F(GoogleCalendarServiceTest, AHangingRouteEndsTimedOutAtTheTotalDeadlineAndEveryAttemptIsClosed) {
    // More hanging replies are queued than the deadline leaves room for, so the call must end by
    // its own time limit and not by reaching a steady answer.
    google.server()
        .route("GET", FakeGoogleCalendar::kColorsPath)
        .enqueue(std::vector<Reply>(5, Reply::hang()));
    auto service = makeService();
    test::Pending<GoogleColorsResponse> call(service->fetchColors());

    for (std::size_t attempt = 1; !call.done(); ++attempt) {
        // Ends the test at a fourth attempt, where the loop would otherwise go on stepping the
        // clock.
        ASSERT_LE(attempt, 3u);
        // The request must have reached the server before the clock moves, so that the advance
        // ends a running attempt and the request count keeps step with the loop.
        ASSERT_TRUE(test::spinUntil([&] { return google.server().requests().size() == attempt; }));
        clock->advanceToNextDeadline();  // the attempt's time limit
        // After a timed-out attempt the client either gives up or sleeps before the next one.
        // Waiting for one of the two keeps the next advance from running ahead of the client.
        ASSERT_TRUE(test::spinUntil([&] { return call.done() || clock->pendingSleepCount() > 0; }));
        if (!call.done()) clock->advanceToNextDeadline();  // the back-off
    }

    EXPECT_TRUE(test::isTimedOut(call.error())) << test::describe(call.error());
    // The sum of attempts and back-offs comes out at exactly 45 s, although the back-off may vary,
    // because the last attempt is cut short at the total deadline.
    EXPECT_NEAR(elapsed(), 45.0, 0.001);
    EXPECT_EQ(google.server().requests().size(), 3u);
    // Giving up on an attempt must also close its connection; a transfer left open would keep this
    // from reaching three.
    EXPECT_TRUE(google.server().waitForClientClosed(3));
}

TEST_F(GoogleCalendarServiceTest, CancellingTheCallerAbortsTheTransfer) {
    google.server().route("GET", FakeGoogleCalendar::kColorsPath).enqueue(Reply::hang());
    auto service = makeService();
    const CancellationToken cancellation = CancellationToken::create();
    test::Pending<GoogleColorsResponse> call(service->fetchColors(cancellation));
    // The cancellation has to meet a transfer in flight, so the test waits until the hanging
    // request is at the server. The clock is not moved at all, which rules out a timeout as the
    // cause of the end.
    ASSERT_TRUE(test::spinUntil([&] { return google.server().requests().size() == 1; }));

    cancellation.cancel();
    ASSERT_TRUE(test::spinUntil([&] { return call.done(); }));

    EXPECT_EQ(test::describe(call.error()), "cancelled");
    EXPECT_TRUE(google.server().waitForClientClosed(1));
    // A cancelled attempt is not retried, so the count stays at one.
    EXPECT_EQ(google.server().requests().size(), 1u);
}

TEST_F(GoogleCalendarServiceTest, AnExpiredTokenIsInvalidatedOnceAndTheRerunCarriesTheNewToken) {
    google.acceptToken("fresh");
    // The provider must be replaced before makeService(), which hands the current pointer to the
    // client.
    tokens = std::make_shared<test::ScriptedTokenProvider>(QStringList{"stale", "fresh"});
    auto service = makeService();

    result(service->fetchColors());
    result(service->fetchColors());

    // The first call sends "stale", is refused, invalidates it and reruns with "fresh"; the second
    // call goes straight out with "fresh". That makes two requests and then one.
    const auto requests = google.server().requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].header("Authorization"), "Bearer stale");
    EXPECT_EQ(requests[1].header("Authorization"), "Bearer fresh");
    EXPECT_EQ(requests[2].header("Authorization"), "Bearer fresh");
    EXPECT_EQ(tokens->invalidateCalls, 1);
    EXPECT_EQ(tokens->accessCalls, 2);  // the second call used the cached token
}

TEST_F(GoogleCalendarServiceTest, ASecondExpiredTokenEndsTheCall) {
    // Neither token is accepted by the fake. The provider repeats its last token, so a further
    // rerun would show up as a third request.
    tokens = std::make_shared<test::ScriptedTokenProvider>(QStringList{"stale", "also-stale"});
    auto service = makeService();

    const std::exception_ptr error = failure(service->fetchColors());

    // The refusal is reported as code 2 with status 0, not as a plain HTTP error carrying the
    // server's status.
    EXPECT_EQ(test::describe(error), "AppError(2, 0, Access token expired and refresh failed, network -1)");
    EXPECT_EQ(google.server().requests().size(), 2u);
    EXPECT_EQ(tokens->invalidateCalls, 1);
}

TEST_F(GoogleCalendarServiceTest, ElevenSimultaneousRequestsOfOneAccountSendTenAtOnce) {
    // Two clients whose account texts differ in case and blanks share a bucket.
    auto first = makeService(QStringLiteral("a@x"));
    auto second = makeService(QStringLiteral("A@x "));
    std::vector<std::unique_ptr<test::Pending<GoogleColorsResponse>>> calls;
    // Even numbers go to the first client and odd ones to the second, six calls and five. With a
    // bucket for each client neither would reach ten, and all eleven requests would leave at time
    // 0.
    for (int i = 0; i < 11; ++i)
        calls.push_back(
            std::make_unique<test::Pending<GoogleColorsResponse>>((i % 2 ? second : first)->fetchColors()));

    const auto allDone = [&] {
        for (const auto& call : calls) {
            if (!call->done()) return false;
        }
        return true;
    };
    while (!allDone()) {
        // The clock may move only once ten requests have arrived and the eleventh is asleep.
        // runToEnd() would not do here: it advances as soon as something sleeps, which could be
        // before the ten are in, and their noted times would then be too late.
        ASSERT_TRUE(test::spinUntil([&] {
            return allDone() || (clock->pendingSleepCount() > 0 && google.server().requests().size() == 10);
        }));
        noteRequests();
        if (!allDone()) clock->advanceToNextDeadline();
    }
    noteRequests();

    for (const auto& call : calls) EXPECT_FALSE(call->error()) << test::describe(call->error());
    ASSERT_EQ(requestTimes.size(), 11u);
    // Exact comparison holds because the clock has not been moved when these ten are noted.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(requestTimes[i], 0.0);
    EXPECT_GE(requestTimes[10], 0.125);
}

TEST_F(GoogleCalendarServiceTest, EachMethodRunsUnderItsOwnLimitsOnlyForADefaultClient) {
    using Policy = GoogleRequestTimeoutPolicy;
    struct Case {
        const char* apiMethod;
        bool syncToken;
        Policy client;
        QString expectedEndpoint;
        double expectedTotal;
    };
    // Both clients were given limits of their own, which must win over the endpoint's: events.list
    // stays at 90 instead of 60, and events.watch at 45 instead of 20. The second differs from the
    // fallback row not in its total of 45 but in its kind.
    const Policy custom{Policy::Kind::foreground, 30, 90};
    const Policy otherKind{Policy::Kind::syncList, 20, 45};
    const Case cases[] = {
        {"events.watch", false, Policy::defaultPolicy, "events.watch", 20},
        {"events.list", false, Policy::defaultPolicy, "events.list", 60},
        {"events.list", true, Policy::defaultPolicy, "events.changes", 60},
        {"channels.stop", false, Policy::defaultPolicy, "channels.stop", 10},
        {"calendars.insert", false, Policy::defaultPolicy, "GoogleCalendar", 45},
        {"events.list", false, custom, "events.list", 90},
        {"events.watch", false, otherKind, "events.watch", 45},
    };
    for (const Case& c : cases) {
        GoogleCalendarQuery query{c.apiMethod};
        if (c.syncToken) query.addQueryItem("syncToken", "t");
        // The name comes from the API method, with two special cases: events.list with a syncToken
        // becomes events.changes, and a method without limits of its own takes the fallback passed
        // here. The policy is then looked up by that name.
        const QString endpoint = GoogleCalendarService::endpointName(query, "GoogleCalendar");
        EXPECT_EQ(endpoint, c.expectedEndpoint) << c.apiMethod;
        EXPECT_EQ(GoogleCalendarService::effectivePolicy(c.client, endpoint).totalDeadline, c.expectedTotal)
            << c.apiMethod;
    }
}

TEST_F(GoogleCalendarServiceTest, IdentifiersTravelAsOneEncodedPathSegment) {
    // Each special character would change the target if sent as it is: "/" would split the
    // segment, "?" would begin the query and "#" the fragment.
    fake.addCalendar("team/x@group#1?", {{"summary", "Team"}});
    auto service = makeService();

    const GoogleEventsResponse events = result(service->fetchEvents("team/x@group#1?", Date(0), Date(86400)));

    EXPECT_TRUE(events.items && events.items->isEmpty());
    ASSERT_EQ(fake.rawTargets().size(), 1u);
    // Searching backwards from position 0 is a test for the prefix, so the query that follows is
    // left open. The raw target is used because a decoded path could not tell "%2F" from "/".
    EXPECT_EQ(fake.rawTargets()[0].rfind("/calendar/v3/calendars/team%2Fx%40group%231%3F/events?", 0), 0u)
        << fake.rawTargets()[0];
}

// Each path segment and query part is percent-encoded on its own: only
// unreserved characters stand as they are.
TEST(GoogleCalendarQuery, EncodesEachPartExceptItsUnreservedCharacters) {
    struct Case {
        QString part;
        const char* encoded;
    };
    // The letter outside ASCII becomes one escape for each of its UTF-8 bytes, C3 and A9. The
    // empty part yields ".../calendars/?=", so building a URL does not refuse it; that is left to
    // the service's calls.
    const Case cases[] = {
        {"plain-id_1.2~x", "plain-id_1.2~x"},
        {"a b/c?d#e&f=g", "a%20b%2Fc%3Fd%23e%26f%3Dg"},
        {QString::fromUtf8("caf\xc3\xa9"), "caf%C3%A9"},
        {"2026-03-01T00:00:00Z", "2026-03-01T00%3A00%3A00Z"},
        {"", ""},
    };
    for (const Case& c : cases) {
        // The same text serves as path segment, query name and query value, so one row checks all
        // three places.
        GoogleCalendarQuery query{"events.get", "GET", {"calendars", c.part}};
        query.addQueryItem(c.part, c.part);
        const QByteArray expected = QByteArray("https://www.googleapis.com/calendar/v3/calendars/") +
                                    c.encoded + "?" + c.encoded + "=" + c.encoded;
        EXPECT_EQ(query.url(QUrl("https://www.googleapis.com")).toEncoded(), expected) << c.encoded;
    }
}

// The URL made below a root parsed once is the URL that parsing the whole
// text gives, whatever the origin and the parts.
TEST(GoogleCalendarQuery, AURLBelowAParsedRootIsTheURLOfItsWholeText) {
    // Beside plain hosts these cover a port, an IPv6 address, a user name, and an origin that
    // already has a path, a query and a fragment.
    const char* const origins[] = {"https://www.googleapis.com", "http://127.0.0.1:8080",
                                   "https://host.example:8443/some/path/?q=1#f", "http://[::1]:9000",
                                   "https://user@host.example"};
    // Text that already looks encoded must be encoded again: "%25" becomes "%2525", or the server
    // would read it as a single "%".
    const QString parts[] = {"plain-id_1.2~x",
                             "a b/c?d#e&f=g",
                             QString::fromUtf8("caf\xc3\xa9 \xf0\x9f\x98\x80"),
                             "%",
                             "%25",
                             "a+b",
                             "'\"<>{}|^`\\[]",
                             "\t\n"};
    for (const char* originText : origins) {
        const QUrl origin(QString::fromLatin1(originText));
        const GoogleCalendarQuery::ApiRoot root = GoogleCalendarQuery::apiRoot(origin);
        for (const QString& part : parts) {
            const QByteArray encoded = QUrl::toPercentEncoding(part);
            GoogleCalendarQuery query{"events.get", "GET", {"calendars", part, "events", part}};
            const QByteArray path =
                GoogleCalendarQuery::encodedApiRoot(origin) + "/calendars/" + encoded + "/events/" + encoded;
            const QUrl withoutQuery = query.urlBelowRoot(root);
            EXPECT_EQ(withoutQuery, QUrl::fromEncoded(path, QUrl::TolerantMode))
                << originText << " " << encoded.constData();
            // Without query items the URL must not even end in a bare "?".
            EXPECT_FALSE(withoutQuery.hasQuery());

            // The items are added after the first URL was made, so the second urlBelowRoot() call
            // must take them up from the query as it now stands.
            query.addQueryItem(part, part).addQueryItem("sendUpdates", "none");
            const QUrl expected = QUrl::fromEncoded(
                path + "?" + encoded + "=" + encoded + "&sendUpdates=none", QUrl::TolerantMode);
            const QUrl url = query.urlBelowRoot(root);
            EXPECT_EQ(url, expected) << originText << " " << encoded.constData();
            // Compares the encoded text as well, since that is the form in which the target is
            // sent.
            EXPECT_EQ(url.toEncoded(), expected.toEncoded());
            EXPECT_EQ(url, query.url(origin));
        }
    }
}

// "events/.." would reach the calendar itself: a delete of event ".." once
// removed the whole calendar and reported success.
TEST_F(GoogleCalendarServiceTest, AnEmptyOrDotIdentifierIsRefusedBeforeAnyRequestInEveryPath) {
    auto service = makeService();
    const Date from = *Date::fromIso8601("2026-03-01T00:00:00Z");
    const Date to = *Date::fromIso8601("2026-03-31T00:00:00Z");
    using Call = std::function<std::exception_ptr(const QString&)>;
    // Each row puts the bad identifier in one place and usable values in the others, so a failure
    // names the argument that was not checked. A new service call that takes an identifier needs a
    // row here for each one.
    const std::vector<std::pair<const char*, Call>> calls = {
        {"fetchEvents", [&](const QString& id) { return failure(service->fetchEvents(id, from, to)); }},
        {"fetchAllEvents", [&](const QString& id) { return failure(service->fetchAllEvents(id)); }},
        {"fetchChanges", [&](const QString& id) { return failure(service->fetchChanges(id, "t")); }},
        {"fetchInstances event",
         [&](const QString& id) {
             return failure(service->fetchInstances(id, "primary", std::nullopt, 10, false));
         }},
        {"fetchInstances calendar",
         [&](const QString& id) {
             return failure(service->fetchInstances("e1", id, std::nullopt, 10, false));
         }},
        {"fetchEvent event", [&](const QString& id) { return failure(service->fetchEvent(id, "primary")); }},
        {"fetchEvent calendar", [&](const QString& id) { return failure(service->fetchEvent("e1", id)); }},
        {"createEvent",
         [&](const QString& id) { return failure(service->createEvent(eventIn(id, ""), {})); }},
        {"updateEvent event",
         [&](const QString& id) {
             return failure(service->updateEvent(eventIn("primary", id), "none", std::nullopt));
         }},
        {"updateEvent calendar",
         [&](const QString& id) {
             return failure(service->updateEvent(eventIn(id, "e1"), "none", std::nullopt));
         }},
        {"updateEvent organizer calendar",
         [&](const QString& id) {
             return failure(service->updateEvent(eventIn("primary", "e1"), "none", QString(id)));
         }},
        {"respondToEvent event",
         [&](const QString& id) {
             return failure(service->respondToEvent(id, "primary", "a@x", "accepted", {}));
         }},
        {"respondToEvent calendar",
         [&](const QString& id) {
             return failure(service->respondToEvent("e1", id, "a@x", "accepted", {}));
         }},
        {"moveEvent event",
         [&](const QString& id) { return failure(service->moveEvent(id, "primary", "other", "none", {})); }},
        {"moveEvent calendar",
         [&](const QString& id) { return failure(service->moveEvent("e1", id, "other", "none", {})); }},
        {"deleteEvent event",
         [&](const QString& id) { return failure(service->deleteEvent(id, "primary", "none")); }},
        {"deleteEvent calendar",
         [&](const QString& id) { return failure(service->deleteEvent("e1", id, "none")); }},
        {"renameCalendar", [&](const QString& id) { return failure(service->renameCalendar(id, "New")); }},
        {"updateCalendarListEntry",
         [&](const QString& id) {
             return failure(service->updateCalendarListEntry(id, QString("3"), std::nullopt, std::nullopt,
                                                             std::nullopt, RetryPolicy::defaultPolicies()));
         }},
        {"deleteCalendar", [&](const QString& id) { return failure(service->deleteCalendar(id)); }},
        {"watch",
         [&](const QString& id) {
             return failure(service->watch(id, "ch1", QUrl("https://hooks.example/cal"), "", 0));
         }},
    };
    for (const auto& [name, call] : calls) {
        // Percent-encoding is no help against dots: they are unreserved, stay as they are and are
        // resolved as path steps. An empty identifier leaves its segment blank.
        for (const QString& identifier : {QString(""), QString("."), QString("..")}) {
            const std::exception_ptr refused = call(identifier);
            const std::string outcome = test::describe(refused);
            // Only the start is compared: code 1 and status 0 mean refused without an HTTP answer,
            // whatever the message says.
            EXPECT_EQ(outcome.rfind("AppError(1, 0, ", 0), 0u)
                << name << " with '" << identifier.toStdString() << "': " << outcome;
        }
    }
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(google.server().requests().empty()) << google.server().requests().front().rawPath;
    EXPECT_EQ(tokens->accessCalls, 0) << "no token is asked for a refused call";
    EXPECT_TRUE(fake.hasCalendar("primary"));
}

template <typename T>
QCoro::Task<void> awaitDiscarding(QCoro::Task<T> task) {
    // Turns tasks with different results into one type, so the cases below can share a single
    // function signature. The result is dropped, but an exception still reaches the awaiting
    // caller. The task is taken by value and so lives in this coroutine while it is awaited.
    co_await std::move(task);
}

// A caller may drop the client while a call of it runs: the call finishes
// as if the client were still there (ASan reports any use of the dropped one).
TEST_F(GoogleCalendarServiceTest, ACallFinishesWhenItsClientIsDroppedWhileItWaits) {
    const Date from = *Date::fromIso8601("2026-03-01T00:00:00Z");
    const Date to = *Date::fromIso8601("2026-03-31T00:00:00Z");
    const Reply backendError = FakeGoogle::googleError(503, "backendError", "Backend Error");
    struct Case {
        const char* name;
        std::function<void()> script;
        std::function<QCoro::Task<void>(GoogleCalendarService&)> call;
        // The retry counts too: the read takes page one, a 503, and then pages two and three,
        // which makes 4.
        std::size_t requests;
    };
    // Each script places a 503 where the client should be dropped, because the back-off after it
    // is a point at which the call surely waits.
    const Case cases[] = {
        {"between two pages of a read",
         [&] {
             google.server()
                 .route("GET", FakeGoogleCalendar::kEventsPath)
                 .enqueue({Reply::json(200, R"({"items":[{"id":"a"}],"nextPageToken":"p2"})"), backendError,
                           Reply::json(200, R"({"items":[{"id":"b"}],"nextPageToken":"p3"})"),
                           Reply::json(200, R"({"items":[{"id":"c"}],"nextSyncToken":"s"})")});
         },
         [&](GoogleCalendarService& service) {
             return awaitDiscarding(service.fetchEvents("primary", from, to));
         },
         4},
        {"in a write",
         [&] { google.server().route("POST", FakeGoogleCalendar::kEventsPath).enqueue(backendError); },
         [&](GoogleCalendarService& service) {
             return awaitDiscarding(service.createEvent(eventIn("primary", "orvu-temp-ab12"), std::nullopt));
         },
         2},
        {"in the recovery of a conflicting insert",
         [&] {
             // The stored ID is the one that the insert of "orvu-temp-cd34" collides with. The
             // three requests are the refused POST, the GET answered with 503 and the GET that
             // succeeds.
             fake.putEvent("primary", {{"id", "orvucd34"}, {"summary", "Planning"}});
             google.server().route("GET", FakeGoogleCalendar::kEventPath).enqueue(backendError);
         },
         [&](GoogleCalendarService& service) {
             return awaitDiscarding(service.createEvent(eventIn("primary", "orvu-temp-cd34"), std::nullopt));
         },
         3},
    };
    for (const Case& c : cases) {
        google.server().clearRequests();
        c.script();
        auto service = makeService();
        test::Pending<void> call(c.call(*service));
        ASSERT_TRUE(test::spinUntil([&] { return call.done() || clock->pendingSleepCount() > 0; })) << c.name;
        // A call that had already ended would make the drop below prove nothing.
        ASSERT_FALSE(call.done()) << c.name << ": " << test::describe(call.error());

        // The client goes while its call sleeps. runToEnd() then carries the same call through the
        // retry and the remaining requests.
        service.reset();
        runToEnd(call);

        EXPECT_FALSE(call.error()) << c.name << ": " << test::describe(call.error());
        EXPECT_EQ(google.server().requests().size(), c.requests) << c.name;
    }
}

// The token goes only over https to Google's API hosts; plain http only to
// a loopback origin, and only when the configuration switches that on.
TEST_F(GoogleCalendarServiceTest, TheTokenGoesOnlyToGooglesHttpsHostsOrAnAllowedLoopbackOrigin) {
    struct Case {
        QUrl origin;
        bool allowsLoopbackHttp;
    };
    // The first three rows allow loopback http and are refused all the same: a foreign host over
    // http, a foreign host over https, and Google's host over http. The last is the fake's own
    // origin with the switch off.
    const Case refused[] = {
        {QUrl("http://calendar.example.com"), true},
        {QUrl("https://calendar.example.com"), true},
        {QUrl("http://www.googleapis.com"), true},
        {google.origin(), false},
    };
    for (const Case& c : refused) {
        // Built directly because makeService() fixes both the origin and the switch.
        GoogleCalendarService service("a@x", tokens, transport, GoogleRequestTimeoutPolicy::defaultPolicy,
                                      {clock, limiter, c.origin, defaults, c.allowsLoopbackHttp});
        EXPECT_EQ(test::describe(failure(service.fetchColors())).rfind("AppError(1, 0, ", 0), 0u)
            << c.origin.toString().toStdString();
        EXPECT_EQ(
            test::describe(failure(service.deleteEvent("e1", "primary", "none"))).rfind("AppError(1, 0, ", 0),
            0u)
            << c.origin.toString().toStdString();
    }
    // The origin is checked before the token is asked for, for the read as well as the write.
    EXPECT_EQ(tokens->accessCalls, 0);
    EXPECT_TRUE(google.server().requests().empty());

    // Same origin as the last refused row, now with the switch on, so the switch alone makes the
    // difference.
    auto allowed = makeService();
    EXPECT_FALSE(failure(allowed->fetchColors()));
}

TEST_F(GoogleCalendarServiceTest, AnAnswerWithoutAnObjectFailsUnlessNoneIsExpected) {
    // Just one empty reply is queued. A retry would meet the steady answer and succeed, so the
    // error below also shows that this answer is not retried.
    google.server().route("GET", FakeGoogleCalendar::kColorsPath).enqueue(Reply::empty(200));
    auto service = makeService();

    const std::exception_ptr error = failure(service->fetchColors());

    EXPECT_EQ(test::describe(error),
              "AppError(1, 0, Google returned no response object where one was expected, network -1)");
}

}  // namespace
}  // namespace orvu
