#include <gtest/gtest.h>

#include <algorithm>

#include "OrvuCore/Preferences/AppError.h"
#include "OrvuFoundation/Json/Json.h"
#include "OrvuGoogleAPI/GoogleDirectoryRateLimiter.h"
#include "OrvuGoogleAPI/GoogleDirectoryService.h"
#include "OrvuGoogleAPI/GoogleRestTestHarness.h"
#include "Support/FakeGoogle/FakeGoogleDirectory.h"
#include "Support/TricklingServer.h"

namespace orvu {
namespace {

using test::FakeGoogle;
using test::FakeGoogleDirectory;
using test::Reply;
using QueryItems = std::vector<std::pair<std::string, std::string>>;

const QString kAccount = QStringLiteral("ada@example.com");

nlohmann::json room(int n) {
    return {{"resourceId", "r" + std::to_string(n)},
            {"resourceName", "Room " + std::to_string(n)},
            {"resourceEmail", "r" + std::to_string(n) + "@resource.calendar.google.com"}};
}

class GoogleDirectoryServiceTest : public test::GoogleRestTest {
protected:
    GoogleDirectoryServiceTest()
        : m_directory(m_google), m_limiter(std::make_shared<GoogleDirectoryRateLimiter>(m_clock)) {}

    GoogleDirectoryService service() const {
        return GoogleDirectoryService(kAccount, m_tokens, m_transport, GoogleRequestTimeoutPolicy::foreground,
                                      {m_clock, m_limiter, m_google.origin(), true});
    }

    FakeGoogleDirectory m_directory;
    std::shared_ptr<GoogleDirectoryRateLimiter> m_limiter;
};

TEST_F(GoogleDirectoryServiceTest, TheTokenGoesOnlyToGooglesHttpsHostsOrAnAllowedLoopbackOrigin) {
    for (const auto& [origin, allowsLoopbackHttp] : refusedOrigins()) {
        GoogleDirectoryService directory(kAccount, m_tokens, m_transport,
                                         GoogleRequestTimeoutPolicy::foreground,
                                         {m_clock, m_limiter, origin, allowsLoopbackHttp});
        expectRefusedBeforeSending(directory.fetchCalendarResources(), origin);
        expectRefusedBeforeSending(directory.fetchBuildings(), origin);
    }
    EXPECT_TRUE(requests().empty());
    EXPECT_FALSE(run(service().fetchBuildings()).error());
}

// An attempt ends on an idle connection or the total deadline, not 20 s
// after it started: a page trickling in for 40 s arrives whole.
TEST_F(GoogleDirectoryServiceTest, APageTricklingInForFortySecondsCompletes) {
    test::TricklingServer slowLink;
    GoogleDirectoryService directory(kAccount, m_tokens, m_transport, GoogleRequestTimeoutPolicy::foreground,
                                     {m_clock, m_limiter, slowLink.origin(), true});
    const auto start = m_clock->monotonicNow();
    test::Pending<QList<GoogleCalendarResource>> call(directory.fetchCalendarResources());
    ASSERT_NO_FATAL_FAILURE(
        slowLink.trickle(call, *m_clock,
                         {R"({"items":[)", QByteArray::fromStdString(room(1).dump() + ","),
                          QByteArray::fromStdString(room(2).dump()), "]}"}));

    ASSERT_FALSE(call.error());
    EXPECT_EQ(call.value()->size(), 2);
    EXPECT_NEAR(test::elapsedSeconds(*m_clock, start), 40.0, 0.01);
}

TEST_F(GoogleDirectoryServiceTest, AReadFinishesWhenItsClientIsDroppedBetweenTwoPages) {
    m_google.server()
        .route("GET", FakeGoogleDirectory::kRoomsPath)
        .enqueue({Reply::json(200, R"({"items":[{"resourceEmail":"r1@x"}],"nextPageToken":"p2"})"),
                  FakeGoogle::googleError(503, "backendError", "Backend Error"),
                  Reply::json(200, R"({"items":[{"resourceEmail":"r2@x"}],"nextPageToken":"p3"})"),
                  Reply::json(200, R"({"items":[{"resourceEmail":"r3@x"}]})")});

    const auto read = runDroppingTheClient<QList<GoogleCalendarResource>>(
        std::make_unique<GoogleDirectoryService>(service()),
        [](GoogleDirectoryService& directory) { return directory.fetchCalendarResources(); });

    ASSERT_FALSE(read.error());
    EXPECT_EQ(read.value()->size(), 3);
    EXPECT_EQ(requests().size(), 4u);
}

TEST_F(GoogleDirectoryServiceTest, RoomsArrivePageByPageAndEntriesWithoutAnAddressAreLeftOut) {
    m_directory.addRoom(room(1));
    m_directory.addRoom({{"resourceId", "no-address"}});
    m_directory.addRoom({{"resourceId", "empty-address"}, {"resourceEmail", ""}});
    m_directory.addRoom(room(2));
    m_directory.setPageSize(2);

    const QList<GoogleCalendarResource> rooms = finish(service().fetchCalendarResources());

    ASSERT_EQ(rooms.size(), 2);
    EXPECT_EQ(rooms[0].resourceId, QString("r1"));
    EXPECT_EQ(rooms[1].resourceName, QString("Room 2"));
    const auto sent = requests();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].path, FakeGoogleDirectory::kRoomsPath);
    EXPECT_EQ(sent[0].queryItems, (QueryItems{{"maxResults", "500"}}));
    EXPECT_EQ(sent[1].queryItems, (QueryItems{{"maxResults", "500"}, {"pageToken", "dirpage-2"}}));
    EXPECT_EQ(sent[0].header("Authorization"), "Bearer test-access-token");
}

TEST_F(GoogleDirectoryServiceTest, BuildingsWithoutAnIdAreLeftOutAndAnEmptyDirectoryIsAnEmptyList) {
    EXPECT_TRUE(finish(service().fetchCalendarResources()).isEmpty());

    m_directory.addBuilding({{"buildingId", "b1"}, {"buildingName", "North"}});
    m_directory.addBuilding({{"buildingName", "Nameless"}});
    m_directory.addBuilding({{"buildingId", ""}});
    const QList<GoogleBuilding> buildings = finish(service().fetchBuildings());
    ASSERT_EQ(buildings.size(), 1);
    EXPECT_EQ(buildings[0].buildingName, QString("North"));
    EXPECT_EQ(requests().back().path, FakeGoogleDirectory::kBuildingsPath);
}

TEST_F(GoogleDirectoryServiceTest, ListingStopsAtTwentyPagesAndLogsTheCutOnlyWhenMorePagesRemain) {
    struct Case {
        int rooms;
        bool cutLogged;
    };
    for (const Case c : {Case{21, true}, Case{20, false}}) {
        FakeGoogle google;
        FakeGoogleDirectory directory(google);
        for (int i = 0; i < c.rooms; ++i) directory.addRoom(room(i));
        directory.setPageSize(1);
        test::LogCapture log;
        test::Pending<QList<GoogleCalendarResource>> call(
            GoogleDirectoryService(kAccount, m_tokens, m_transport, GoogleRequestTimeoutPolicy::foreground,
                                   {m_clock, m_limiter, google.origin(), true})
                .fetchCalendarResources());
        test::driveToEnd(call, *m_clock, *m_transport, google.server());

        ASSERT_FALSE(call.error()) << c.rooms;
        EXPECT_EQ(call.value()->size(), 20) << c.rooms;
        EXPECT_EQ(google.server().requests().size(), 20u) << c.rooms << ": a 21st page is never asked for";
        std::size_t cutLines = 0;
        for (const auto& line : log.lines) {
            if (line.text != "Stopped paging room directory after 20 pages") continue;
            ++cutLines;
            EXPECT_EQ(line.level, QtCriticalMsg);
            EXPECT_EQ(line.category, "app.quillet.orvu.GoogleDirectory");
        }
        EXPECT_EQ(cutLines, c.cutLogged ? 1u : 0u) << c.rooms;
    }
}

TEST_F(GoogleDirectoryServiceTest, AListingThatNamesAPageTokenAgainStopsThereAndLogsTheCut) {
    FakeGoogle google;
    FakeGoogleDirectory directory(google);
    google.server().route("GET", FakeGoogleDirectory::kRoomsPath).handle([](const test::RecordedRequest&) {
        return test::Reply::json(
            200, R"({"items":[{"resourceId":"r","resourceEmail":"r@resource.calendar.google.com",)"
                 R"("resourceName":"Room"}],"nextPageToken":"again"})");
    });
    test::LogCapture log;
    test::Pending<QList<GoogleCalendarResource>> call(
        GoogleDirectoryService(kAccount, m_tokens, m_transport, GoogleRequestTimeoutPolicy::foreground,
                               {m_clock, m_limiter, google.origin(), true})
            .fetchCalendarResources());
    test::driveToEnd(call, *m_clock, *m_transport, google.server());

    ASSERT_FALSE(call.error());
    EXPECT_EQ(google.server().requests().size(), 2u) << "the token named again is not followed";
    EXPECT_TRUE(std::any_of(log.lines.begin(), log.lines.end(), [](const auto& line) {
        return line.text == "Stopped paging room directory after 2 pages";
    }));
}

TEST_F(GoogleDirectoryServiceTest, AnAccountWithoutADirectoryIsUnavailableButRateLimitsStayRateLimits) {
    enum class Outcome { Unavailable, RetriedThenServed };
    struct Case {
        const char* name;
        Reply reply;
        Outcome outcome;
        int status;
    };
    const Case cases[] = {
        {"not found", FakeGoogle::googleError(404, "notFound", "Resource Not Found"), Outcome::Unavailable,
         404},
        {"forbidden", FakeGoogle::googleError(403, "forbidden", "Not Authorized to access this resource/api"),
         Outcome::Unavailable, 403},
        {"user rate limit", FakeGoogle::googleError(403, "userRateLimitExceeded", "User Rate Limit Exceeded"),
         Outcome::RetriedThenServed, 0},
        {"429", FakeGoogle::googleError(429, "rateLimitExceeded", "Rate Limit Exceeded"),
         Outcome::RetriedThenServed, 0},
    };
    m_directory.addBuilding({{"buildingId", "b1"}});
    for (const Case& c : cases) {
        m_google.server().clearRequests();
        m_google.server().route("GET", FakeGoogleDirectory::kBuildingsPath).enqueue(c.reply);
        test::LogCapture log;
        auto call = run(service().fetchBuildings());
        if (c.outcome == Outcome::RetriedThenServed) {
            EXPECT_FALSE(call.error()) << c.name;
            EXPECT_EQ(requests().size(), 2u) << c.name;
            continue;
        }
        const auto unavailable = test::failureOf<GoogleDirectoryService::DirectoryUnavailable>(call);
        ASSERT_TRUE(unavailable) << c.name;
        EXPECT_EQ(unavailable->statusCode(), c.status);
        EXPECT_EQ(unavailable->account(), kAccount);
        EXPECT_EQ(unavailable->errorDescription(), "No room directory available for ada@example.com");
        EXPECT_EQ(requests().size(), 1u) << c.name;
        EXPECT_TRUE(log.mentions("Room directory unavailable · status " + std::to_string(c.status)))
            << c.name;
    }

    m_google.server().clearRequests();
    m_google.server()
        .route("GET", FakeGoogleDirectory::kBuildingsPath)
        .enqueue(std::vector<Reply>(6, FakeGoogle::googleError(403, "quotaExceeded", "Quota exceeded")));
    const auto limited = test::failureOf<AppError>(run(service().fetchBuildings()));
    ASSERT_TRUE(limited);
    EXPECT_EQ(limited->statusCode(), 429);
    EXPECT_EQ(limited->message(), "Rate limit exceeded. Try again later.");
    EXPECT_EQ(requests().size(), 6u) << "the first attempt and five retries";
}

TEST_F(GoogleDirectoryServiceTest, AnUnauthorizedPageIsSentOnceMoreWithAFreshToken) {
    m_directory.addRoom(room(1));
    *m_tokens = test::CountingTokenProvider({"stale-token", FakeGoogle::kDefaultToken});
    EXPECT_EQ(finish(service().fetchCalendarResources()).size(), 1);
    ASSERT_EQ(requests().size(), 2u);
    EXPECT_EQ(requests()[1].header("Authorization"), "Bearer test-access-token");
    EXPECT_EQ(m_tokens->invalidated, std::vector<QString>{kAccount});

    m_google.server().clearRequests();
    *m_tokens = test::CountingTokenProvider({"stale-token", "still-stale"});
    const auto failure = test::failureOf<AppError>(run(service().fetchCalendarResources()));
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->statusCode(), 401);
    EXPECT_TRUE(failure->message().contains("Invalid Credentials"));
    EXPECT_EQ(requests().size(), 2u);
}

TEST_F(GoogleDirectoryServiceTest, AHangingPageEndsTimedOutAtTheTotalDeadline) {
    m_google.server()
        .route("GET", FakeGoogleDirectory::kRoomsPath)
        .enqueue({Reply::hang(), Reply::hang(), Reply::hang()});
    const auto start = m_clock->monotonicNow();
    const auto call = run(service().fetchCalendarResources(), test::HeldRequests::MayHang);
    expectTimedOutAfterThreeHungAttempts(call, start);
}

TEST_F(GoogleDirectoryServiceTest, APageThatDoesNotDecodeFailsTheWholeListing) {
    m_directory.addRoom(room(1));
    m_directory.setPageSize(1);
    m_directory.addRoom(room(2));
    m_google.server()
        .route("GET", FakeGoogleDirectory::kRoomsPath)
        .enqueue(
            {Reply::json(200, room(1).dump().insert(0, R"({"nextPageToken":"dirpage-1","items":[)") + "]}"),
             Reply::json(200, R"({"items":[{"capacity":"twelve"}]})")});
    EXPECT_TRUE(test::failureOf<json::DecodeError>(run(service().fetchCalendarResources())));
}

}  // namespace
}  // namespace orvu
