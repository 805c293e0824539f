#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "OrvuCore/Preferences/AppError.h"
#include "OrvuFoundation/Json/Json.h"
#include "OrvuGoogleAPI/FreeBusyResponse.h"
#include "OrvuGoogleAPI/FreeBusyService.h"
#include "OrvuGoogleAPI/GoogleCalendarAccountRateLimiter.h"
#include "OrvuGoogleAPI/GoogleRestTestHarness.h"
#include "Support/FakeGoogle/FakeGoogleFreeBusy.h"
#include "Support/TricklingServer.h"

namespace orvu {
namespace {

using test::FakeGoogle;
using test::FakeGoogleFreeBusy;
using test::Reply;
using Slot = FreeBusyService::TimeSlot;
using IdLists = std::vector<std::vector<std::string>>;

const QString kAccount = QStringLiteral("ada@example.com");

Date at(const char* iso) {
    return *Date::fromIso8601(QString::fromLatin1(iso));
}

std::vector<std::pair<Date, Date>> ranges(const std::vector<Slot>& slots) {
    std::vector<std::pair<Date, Date>> result;
    for (const Slot& slot : slots) result.emplace_back(slot.start, slot.end);
    return result;
}

std::vector<std::pair<Date, Date>> ranges(
    std::initializer_list<std::pair<const char*, const char*>> isoPairs) {
    std::vector<std::pair<Date, Date>> result;
    for (const auto& [start, end] : isoPairs) result.emplace_back(at(start), at(end));
    return result;
}

class FreeBusyServiceTest : public test::GoogleRestTest {
protected:
    FreeBusyServiceTest()
        : m_freeBusy(m_google), m_limiter(std::make_shared<GoogleCalendarAccountRateLimiter>(m_clock)) {}

    FreeBusyService service() const {
        return FreeBusyService(m_tokens, m_transport, GoogleRequestTimeoutPolicy::foreground,
                               {m_clock, m_limiter, m_google.origin(), true});
    }

    const Date m_from = at("2026-03-04T00:00:00Z");
    const Date m_to = at("2026-03-05T00:00:00Z");
    FakeGoogleFreeBusy m_freeBusy;
    std::shared_ptr<GoogleCalendarAccountRateLimiter> m_limiter;
};

TEST_F(FreeBusyServiceTest, TheTokenGoesOnlyToGooglesHttpsHostsOrAnAllowedLoopbackOrigin) {
    for (const auto& [origin, allowsLoopbackHttp] : refusedOrigins()) {
        FreeBusyService freeBusy(m_tokens, m_transport, GoogleRequestTimeoutPolicy::foreground,
                                 {m_clock, m_limiter, origin, allowsLoopbackHttp});
        expectRefusedBeforeSending(freeBusy.fetchAvailability(kAccount, {"a"}, m_from, m_to), origin);
    }
    EXPECT_TRUE(requests().empty());
    EXPECT_FALSE(run(service().fetchAvailability(kAccount, {"a"}, m_from, m_to)).error());
}

// An attempt ends on an idle connection or the total deadline, not 20 s
// after it started: an answer trickling in for 40 s arrives whole.
TEST_F(FreeBusyServiceTest, AnAnswerTricklingInForFortySecondsCompletes) {
    test::TricklingServer slowLink;
    FreeBusyService freeBusy(m_tokens, m_transport, GoogleRequestTimeoutPolicy::foreground,
                             {m_clock, m_limiter, slowLink.origin(), true});
    const auto start = m_clock->monotonicNow();
    test::Pending<FreeBusyService::AvailabilityResult> call(
        freeBusy.fetchAvailability(kAccount, {"a"}, m_from, m_to));
    ASSERT_NO_FATAL_FAILURE(slowLink.trickle(
        call, *m_clock,
        {R"({"kind":"calendar#freeBusy","timeMin":"2026-03-04T00:00:00Z","timeMax":"2026-03-05T00:00:00Z",)"
         R"("calendars":{"a":{"busy":[)",
         R"({"start":"2026-03-04T09:00:00Z","end":"2026-03-04T10:00:00Z"})", "]}}", "}"}));

    ASSERT_FALSE(call.error());
    EXPECT_EQ(ranges(call.value()->busySlots), ranges({{"2026-03-04T09:00:00Z", "2026-03-04T10:00:00Z"}}));
    EXPECT_NEAR(test::elapsedSeconds(*m_clock, start), 40.0, 0.01);
}

TEST_F(FreeBusyServiceTest, AQueryFinishesWhenItsClientIsDroppedWhileItWaits) {
    m_freeBusy.addBusy("a", "2026-03-04T09:00:00Z", "2026-03-04T10:00:00Z");
    m_google.server()
        .route("POST", FakeGoogleFreeBusy::kPath)
        .enqueue(FakeGoogle::googleError(503, "backendError", "Backend Error"));

    const auto query = runDroppingTheClient<FreeBusyService::AvailabilityResult>(
        std::make_unique<FreeBusyService>(service()), [this](FreeBusyService& freeBusy) {
            return freeBusy.fetchAvailability(kAccount, {"a"}, m_from, m_to);
        });

    ASSERT_FALSE(query.error());
    EXPECT_EQ(query.value()->busySlots.size(), 1u);
    EXPECT_EQ(requests().size(), 2u);
}

TEST_F(FreeBusyServiceTest, CalendarsGoOutDistinctSortedAndFiftyPerRequest) {
    QStringList ids;
    for (int i = 119; i >= 0; --i) ids.append(QString("cal%1@group").arg(i, 3, 10, QChar('0')));
    ids.append("cal007@group");

    const auto result = finish(service().fetchAvailability(kAccount, ids, m_from, m_to));
    EXPECT_TRUE(result.busySlots.empty());
    EXPECT_EQ(result.queryStart, m_from);
    EXPECT_EQ(result.queryEnd, m_to);

    const IdLists lists = m_freeBusy.requestedCalendarLists();
    ASSERT_EQ(lists.size(), 3u);
    EXPECT_EQ(lists[0].size(), 50u);
    EXPECT_EQ(lists[1].size(), 50u);
    EXPECT_EQ(lists[2].size(), 20u);
    std::vector<std::string> all;
    for (const auto& list : lists) all.insert(all.end(), list.begin(), list.end());
    EXPECT_TRUE(std::is_sorted(all.begin(), all.end()));
    EXPECT_EQ(std::set<std::string>(all.begin(), all.end()).size(), 120u);
}

TEST_F(FreeBusyServiceTest, RequestIsOneAuthorisedJsonPostWithExactlyTheQueryMembers) {
    finish(service().fetchAvailability(kAccount, {"beta", "alpha"}, at("2025-03-04T09:00:00Z"),
                                       at("2025-03-04T17:00:00Z")));
    const auto sent = requests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "POST");
    EXPECT_EQ(sent[0].path, FakeGoogleFreeBusy::kPath);
    EXPECT_EQ(sent[0].header("Authorization"), "Bearer test-access-token");
    EXPECT_EQ(sent[0].header("Content-Type"), "application/json");
    EXPECT_EQ(nlohmann::json::parse(sent[0].body), nlohmann::json::parse(R"({
        "timeMin": "2025-03-04T09:00:00Z", "timeMax": "2025-03-04T17:00:00Z",
        "calendarExpansionMax": 50, "items": [{"id": "alpha"}, {"id": "beta"}]})"));
    EXPECT_EQ(m_tokens->accounts, std::vector<QString>{kAccount});
}

TEST_F(FreeBusyServiceTest, BusyTimeOfAllCalendarsIsMergedWhereItOverlapsOrTouches) {
    m_freeBusy.addBusy("a", "2026-03-04T09:00:00Z", "2026-03-04T10:00:00Z");
    m_freeBusy.addBusy("b", "2026-03-04T10:00:00Z", "2026-03-04T11:00:00Z");
    m_freeBusy.addBusy("a", "2026-03-04T13:00:00Z", "2026-03-04T16:00:00Z");
    m_freeBusy.addBusy("c", "2026-03-04T14:00:00Z", "2026-03-04T15:00:00Z");
    m_freeBusy.addBusy("c", "2026-03-04T16:01:00Z", "2026-03-04T17:00:00Z");

    const auto result = finish(service().fetchAvailability(kAccount, {"c", "b", "a"}, m_from, m_to));
    EXPECT_EQ(ranges(result.busySlots), ranges({{"2026-03-04T09:00:00Z", "2026-03-04T11:00:00Z"},
                                                {"2026-03-04T13:00:00Z", "2026-03-04T16:00:00Z"},
                                                {"2026-03-04T16:01:00Z", "2026-03-04T17:00:00Z"}}));
}

TEST_F(FreeBusyServiceTest, MergingMakesANewSlotOnlyWhereSlotsJoin) {
    const Slot nine(at("2026-03-04T09:00:00Z"), at("2026-03-04T12:00:00Z"));
    const Slot inside(at("2026-03-04T10:00:00Z"), at("2026-03-04T11:00:00Z"));
    const Slot later(at("2026-03-04T12:01:00Z"), at("2026-03-04T13:00:00Z"));
    const auto merged = FreeBusyService::mergeOverlappingSlots({later, inside, nine});
    ASSERT_EQ(merged.size(), 2u);
    EXPECT_EQ(ranges(merged), ranges({{"2026-03-04T09:00:00Z", "2026-03-04T12:00:00Z"},
                                      {"2026-03-04T12:01:00Z", "2026-03-04T13:00:00Z"}}));
    EXPECT_NE(merged[0].id, nine.id);
    EXPECT_NE(merged[0].id, inside.id);
    EXPECT_EQ(merged[1].id, later.id);
    EXPECT_TRUE(FreeBusyService::mergeOverlappingSlots({}).empty());
}

TEST_F(FreeBusyServiceTest, NoCalendarsMakeNoRequest) {
    EXPECT_TRUE(finish(service().fetchAvailability(kAccount, {}, m_from, m_to)).busySlots.empty());
    EXPECT_TRUE(finish(service().fetchPerCalendarAvailability(kAccount, {}, m_from, m_to)).empty());
    const std::vector<FreeBusyService::AccountCalendarQuery> none{{kAccount, {}}, {"b@example.com", {}}};
    const auto merged = finish(service().fetchAvailability(none, m_from, m_to));
    EXPECT_TRUE(merged.busySlots.empty());
    EXPECT_EQ(merged.queryStart, m_from);
    EXPECT_TRUE(requests().empty());
    EXPECT_TRUE(m_tokens->accounts.empty());
}

TEST_F(FreeBusyServiceTest, CalendarsGoogleCouldNotAnswerFailTheMergedQueryByName) {
    m_freeBusy.failCalendar("z@group", "notFound");
    m_freeBusy.failCalendar("m@group", "internalError");
    auto failure = test::failureOf<CalendarQueryError>(
        run(service().fetchAvailability(kAccount, {"z@group", "a@group", "m@group"}, m_from, m_to)));
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->errorDescription(),
              "Google Calendar couldn't return availability for m@group, z@group.");

    m_freeBusy.omitCalendar("gone@group");
    failure = test::failureOf<CalendarQueryError>(
        run(service().fetchAvailability(kAccount, {"gone@group", "a@group"}, m_from, m_to)));
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->calendarIDs(), QStringList{"gone@group"});
}

TEST_F(FreeBusyServiceTest, PerCalendarQueryMarksUnanswerableCalendarsAndDropsExtras) {
    m_freeBusy.addBusy("a", "2026-03-04T10:00:00Z", "2026-03-04T11:00:00Z");
    m_freeBusy.addBusy("a", "2026-03-04T09:00:00Z", "2026-03-04T10:00:00Z");
    m_freeBusy.failCalendar("b", "notFound");
    m_freeBusy.omitCalendar("c");
    m_freeBusy.addUnrequestedCalendar("extra");

    const auto result =
        finish(service().fetchPerCalendarAvailability(kAccount, {"c", "a", "b", "a"}, m_from, m_to));
    ASSERT_EQ(result.size(), 3u);
    EXPECT_EQ(result[0].calendarID, "a");
    EXPECT_FALSE(result[0].isUnavailable);
    EXPECT_EQ(ranges(result[0].busy), ranges({{"2026-03-04T09:00:00Z", "2026-03-04T11:00:00Z"}}));
    EXPECT_EQ(result[1].calendarID, "b");
    EXPECT_TRUE(result[1].isUnavailable);
    EXPECT_EQ(result[2].calendarID, "c");
    EXPECT_TRUE(result[2].isUnavailable);
    EXPECT_TRUE(result[2].busy.empty());
}

TEST_F(FreeBusyServiceTest, SeveralAccountsStopAtTheFirstThatFailsAndNameIt) {
    m_freeBusy.addBusy("one", "2026-03-04T09:00:00Z", "2026-03-04T10:00:00Z");
    m_freeBusy.addBusy("three", "2026-03-04T09:30:00Z", "2026-03-04T11:00:00Z");
    const std::vector<FreeBusyService::AccountCalendarQuery> queries{
        {"first@example.com", {"one"}}, {"second@example.com", {}}, {"third@example.com", {"three"}}};
    const auto merged = finish(service().fetchAvailability(queries, m_from, m_to));
    EXPECT_EQ(ranges(merged.busySlots), ranges({{"2026-03-04T09:00:00Z", "2026-03-04T11:00:00Z"}}));

    m_google.server().clearRequests();
    m_freeBusy.failCalendar("two", "notFound");
    const std::vector<FreeBusyService::AccountCalendarQuery> failing{
        {"first@example.com", {"one"}}, {"second@example.com", {"two"}}, {"third@example.com", {"three"}}};
    const auto failure = test::failureOf<FreeBusyService::AccountQueryError>(
        run(service().fetchAvailability(failing, m_from, m_to)));
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->account(), "second@example.com");
    EXPECT_EQ(failure->calendarIDs(), QStringList{"two"});
    EXPECT_EQ(failure->errorDescription(),
              "Couldn't fetch availability for second@example.com: "
              "Google Calendar couldn't return availability for two.");
    EXPECT_EQ(requests().size(), 2u) << "the third account is never queried";

    m_google.server().clearRequests();
    m_google.server()
        .route("POST", FakeGoogleFreeBusy::kPath)
        .enqueue(FakeGoogle::googleError(403, "forbidden", "Not allowed"));
    const auto denied = test::failureOf<FreeBusyService::AccountQueryError>(
        run(service().fetchAvailability(queries, m_from, m_to)));
    ASSERT_TRUE(denied);
    EXPECT_EQ(denied->account(), "first@example.com");
    EXPECT_TRUE(denied->calendarIDs().isEmpty());
    EXPECT_TRUE(denied->reason().startsWith("API error (403): ")) << denied->reason().toStdString();
}

TEST_F(FreeBusyServiceTest, HttpFailuresBecomeApiErrorsAndOnlyTransientOnesAreRetried) {
    struct Case {
        const char* name;
        std::vector<Reply> replies;
        qint64 status;
        const char* message;  // nullptr: the body text
        std::size_t requests;
    };
    const std::string rateLimited =
        FakeGoogle::googleError(403, "userRateLimitExceeded", "User Rate Limit Exceeded").body;
    std::vector<Case> cases;
    cases.push_back({"permission 403 is final",
                     {FakeGoogle::googleError(403, "forbidden", "No access")},
                     403,
                     nullptr,
                     1});
    cases.push_back({"500 with an empty body after three retries",
                     {Reply::text(500, ""), Reply::text(500, ""), Reply::text(500, ""), Reply::text(500, "")},
                     500,
                     "",
                     4});
    std::vector<Reply> sixLimits(6, Reply::json(403, rateLimited));
    cases.push_back(
        {"rate-limited 403 is a retried 429", sixLimits, 429, "Rate limit exceeded. Try again later.", 6});
    cases.push_back({"a 429 then success", {Reply::json(429, "{}")}, 0, nullptr, 2});
    for (const Case& c : cases) {
        m_google.server().clearRequests();
        m_google.server().route("POST", FakeGoogleFreeBusy::kPath).enqueue(c.replies);
        auto call = run(service().fetchAvailability(kAccount, {"a"}, m_from, m_to));
        EXPECT_EQ(requests().size(), c.requests) << c.name;
        if (c.status == 0) {
            EXPECT_FALSE(call.error()) << c.name;
            continue;
        }
        const auto failure = test::failureOf<AppError>(call);
        ASSERT_TRUE(failure) << c.name;
        EXPECT_EQ(failure->kind(), AppError::Case::api) << c.name;
        EXPECT_EQ(failure->statusCode(), c.status) << c.name;
        const std::string expected = c.message ? c.message : c.replies.front().body;
        EXPECT_EQ(failure->message().toStdString(), expected) << c.name;
    }
}

TEST_F(FreeBusyServiceTest, A401RefreshesTheTokenOnceAndASecond401IsFinal) {
    *m_tokens = test::CountingTokenProvider({"stale-token", "test-access-token"});
    finish(service().fetchAvailability(kAccount, {"a"}, m_from, m_to));
    auto sent = requests();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].header("Authorization"), "Bearer test-access-token");
    EXPECT_EQ(m_tokens->invalidated, std::vector<QString>{kAccount});

    m_google.server().clearRequests();
    *m_tokens = test::CountingTokenProvider({"stale-token", "still-stale"});
    const auto failure =
        test::failureOf<AppError>(run(service().fetchAvailability(kAccount, {"a"}, m_from, m_to)));
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->kind(), AppError::Case::api);
    EXPECT_EQ(failure->statusCode(), 401);
    EXPECT_EQ(requests().size(), 2u);
    EXPECT_EQ(m_tokens->invalidated.size(), 1u);
}

TEST_F(FreeBusyServiceTest, AHangingRequestEndsTimedOutAtTheTotalDeadline) {
    m_google.server()
        .route("POST", FakeGoogleFreeBusy::kPath)
        .enqueue({Reply::hang(), Reply::hang(), Reply::hang()});
    const auto start = m_clock->monotonicNow();
    const auto call =
        run(service().fetchAvailability(kAccount, {"a"}, m_from, m_to), test::HeldRequests::MayHang);
    expectTimedOutAfterThreeHungAttempts(call, start);
}

TEST_F(FreeBusyServiceTest, CancellingTheCallerAbortsTheTransfer) {
    m_google.server().route("POST", FakeGoogleFreeBusy::kPath).enqueue(Reply::hang());
    const CancellationToken token = CancellationToken::create();
    test::Pending<FreeBusyService::AvailabilityResult> call(
        service().fetchAvailability(kAccount, {"a"}, m_from, m_to, token));
    ASSERT_TRUE(test::spinUntil([&] { return requests().size() == 1; }));
    token.cancel();
    ASSERT_TRUE(test::spinUntil([&] { return call.done(); }));
    EXPECT_TRUE(test::failureOf<CancelledError>(call));
    EXPECT_TRUE(m_google.server().waitForClientClosed(1));
}

TEST(FreeBusyResponse, AnswersAreReadLenientlyPerCalendarAndStrictlyAsAWhole) {
    const QByteArray body = R"({"kind": "calendar#freeBusy", "calendars": {
        "ok": {"busy": [{"start": "2026-03-04T09:00:00Z", "end": "2026-03-04T10:00:00+01:00"},
                        {"start": "2026-03-04T11:00:00.500Z", "end": "2026-03-04T12:00:00Z"},
                        {"start": "2026-03-04T13:00:00Z"}]},
        "numeric": {"busy": [{"start": "2026-03-04T09:00:00Z", "end": "2026-03-04T10:00:00Z", "n": 1}]},
        "failed": {"errors": [{"domain": "global", "reason": "notFound"}], "busy": []},
        "oddErrors": {"errors": "none", "busy": []},
        "broken": 7}})";
    const auto parsed = FreeBusyResponse::parse(body, {"ok"});
    ASSERT_EQ(parsed.size(), 5u);
    EXPECT_EQ(ranges(parsed.at("ok").busy), ranges({{"2026-03-04T09:00:00Z", "2026-03-04T09:00:00Z"}}));
    EXPECT_FALSE(parsed.at("ok").isUnavailable);
    EXPECT_TRUE(parsed.at("numeric").busy.empty());
    EXPECT_TRUE(parsed.at("failed").isUnavailable);
    EXPECT_FALSE(parsed.at("oddErrors").isUnavailable);
    EXPECT_TRUE(parsed.at("broken").isUnavailable);

    for (const QByteArray& shape : {QByteArray("[]"), QByteArray(R"({"calendars": []})"), QByteArray("{}")}) {
        try {
            FreeBusyResponse::parse(shape, {"b", "a"});
            ADD_FAILURE() << shape.toStdString();
        } catch (const CalendarQueryError& error) {
            EXPECT_EQ(error.calendarIDs(), (QStringList{"b", "a"}));
        }
    }
    EXPECT_THROW(FreeBusyResponse::parse("not json", {"a"}), json::DecodeError);
}

TEST(FreeBusySlots, SlotsShorterThanTheMinimumAreDroppedInPlace) {
    const Slot thirty(at("2026-03-04T09:00:00Z"), at("2026-03-04T09:30:00Z"));
    const Slot short29(at("2026-03-04T10:00:00Z"), at("2026-03-04T10:29:00Z"));
    const Slot backwards(at("2026-03-04T12:00:00Z"), at("2026-03-04T11:00:00Z"));
    const Slot hour(at("2026-03-04T08:00:00Z"), at("2026-03-04T09:00:00Z"));
    const auto kept = FreeBusyService::slots(1800, {thirty, short29, backwards, hour});
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].id, thirty.id);
    EXPECT_EQ(kept[1].id, hour.id);
}

}  // namespace
}  // namespace orvu
