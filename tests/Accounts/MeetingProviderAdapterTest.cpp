#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>

#include "OrvuCore/Preferences/AppError.h"
#include "Support/FakeOAuth/FakeMicrosoft.h"
#include "Support/FakeOAuth/FakeZoom.h"
#include "orvu_Calendar/Accounts/MicrosoftOAuth.h"
#include "orvu_Calendar/Accounts/TeamsMeetingProviderAdapter.h"
#include "orvu_Calendar/Accounts/TeamsMeetingsService.h"
#include "orvu_Calendar/Accounts/ZoomMeetingProviderAdapter.h"
#include "orvu_Calendar/Accounts/ZoomMeetingsService.h"
#include "orvu_Calendar/Accounts/ZoomOAuth.h"
#include "tests/Accounts/MeetingTestSupport.h"

namespace orvu {
namespace {

using test::FakeMicrosoft;
using test::FakeZoom;
using test::Reply;

const QString kAccount = QStringLiteral("ada@example.com");
const Date kStart = Date::fromUnixSeconds(1772715600);

ZoomMeetingPayload payload() {
    return ZoomMeetingPayload{QStringLiteral("Plan"), kStart, kStart.addingSeconds(1800),
                              QStringLiteral("Asia/Tokyo")};
}

class MeetingProviderAdapterTest : public ::testing::Test {
protected:
    std::shared_ptr<AppZoomMeetingProvider> zoomProvider() const {
        const ZoomOAuthSettings settings = test::fakeZoomSettings(zoom);
        auto oauth = std::make_shared<ZoomOAuth>(
            settings, ZoomOAuth::Services{rig.transport, rig.clock, rig.sessions, rig.refreshes, nullptr});
        auto meetings =
            std::make_shared<ZoomMeetingsService>(settings.apiBaseURL, settings.bearerScope, rig.transport);
        return std::make_shared<AppZoomMeetingProvider>(oauth, meetings);
    }
    std::shared_ptr<AppTeamsMeetingProvider> teamsProvider() const {
        const MicrosoftOAuthSettings settings = test::fakeMicrosoftSettings(microsoft);
        auto oauth = std::make_shared<MicrosoftOAuth>(
            settings, MicrosoftOAuth::Services{rig.transport, rig.clock, rig.sessions, rig.refreshes, nullptr,
                                               nullptr});
        auto meetings = std::make_shared<TeamsMeetingsService>(settings.graphBaseURL, rig.transport);
        return std::make_shared<AppTeamsMeetingProvider>(oauth, meetings);
    }

    void storeZoomSession(const std::string& access, const std::string& refresh, double secondsLeft) {
        zoom.seedTokens(access, refresh);
        test::run(rig.sessions->saveZoomSession(
            ZoomSession{QString::fromStdString(access), QString::fromStdString(refresh),
                        QStringLiteral("bearer"), rig.clock->now().addingSeconds(secondsLeft), std::nullopt,
                        QStringLiteral("zu_1"), std::nullopt},
            kAccount));
    }
    void storeMicrosoftSession(const std::string& access, const std::string& refresh, double secondsLeft) {
        microsoft.seedTokens(access, refresh);
        test::run(rig.sessions->saveMicrosoftSession(
            MicrosoftSession{QString::fromStdString(access), QString::fromStdString(refresh),
                             QStringLiteral("Bearer"), rig.clock->now().addingSeconds(secondsLeft),
                             std::nullopt, QStringLiteral("u"), std::nullopt, std::nullopt},
            kAccount));
    }

    FakeZoom zoom;
    FakeMicrosoft microsoft;
    test::MeetingRig rig;
};

TEST_F(MeetingProviderAdapterTest, ASessionCountsAsConnectedEvenWhenItsTokenExpired) {
    const auto zoomMeetings = zoomProvider();
    const auto teamsMeetings = teamsProvider();
    EXPECT_FALSE(test::run(zoomMeetings->isConnected(kAccount)));
    EXPECT_FALSE(test::run(teamsMeetings->isConnected(kAccount)));
    storeZoomSession("zoom-access-old", "zoom-refresh-old", -3600);
    storeMicrosoftSession("ms-access-old", "ms-refresh-old", -3600);
    EXPECT_TRUE(test::run(zoomMeetings->isConnected(kAccount)));
    EXPECT_TRUE(test::run(teamsMeetings->isConnected(kAccount)));
    EXPECT_FALSE(test::run(zoomMeetings->isConnected(QStringLiteral("other@example.com"))));
    // An unreadable item is not connected.
    test::run(rig.keychainManager->saveToken(QStringLiteral("{"), meetingsession::zoomSessionKey(kAccount)));
    EXPECT_FALSE(test::run(zoomMeetings->isConnected(kAccount)));
    EXPECT_TRUE(zoom.server().requests().empty());
}

TEST_F(MeetingProviderAdapterTest, WithoutASessionNothingIsSent) {
    const AppError zoomError =
        test::errorOf<AppError>([&] { test::run(zoomProvider()->createMeeting(kAccount, payload())); });
    EXPECT_EQ(zoomError.message(), QStringLiteral("Zoom account is not connected for ada@example.com"));
    const AppError teamsError = test::errorOf<AppError>(
        [&] { test::run(teamsProvider()->deleteMeeting(QStringLiteral("m1"), kAccount)); });
    EXPECT_EQ(teamsError.message(),
              QStringLiteral("Work/school Microsoft account is not connected for ada@example.com"));
    EXPECT_TRUE(zoom.server().requests().empty());
    EXPECT_TRUE(microsoft.server().requests().empty());
}

TEST_F(MeetingProviderAdapterTest,
       FiveParallelZoomCreationsNearExpiryMakeOneBrokerRefreshAndStoreTheRotatedToken) {
    storeZoomSession("zoom-access-old", "zoom-refresh-old", 20);
    const auto provider = zoomProvider();
    std::vector<QCoro::Task<ZoomMeetingResult>> creations;
    for (int index = 0; index < 5; ++index) creations.push_back(provider->createMeeting(kAccount, payload()));
    std::set<QString> meetingIDs;
    for (QCoro::Task<ZoomMeetingResult>& creation : creations)
        meetingIDs.insert(test::run(std::move(creation)).meetingID);

    EXPECT_EQ(meetingIDs.size(), 5u);
    EXPECT_EQ(zoom.server().requests("POST", FakeZoom::kRefreshPath).size(), 1u);
    const std::optional<ZoomSession> session = test::run(rig.sessions->loadZoomSession(kAccount));
    ASSERT_TRUE(session);
    EXPECT_TRUE(zoom.isRefreshTokenValid(session->refreshToken.toStdString()));
    EXPECT_FALSE(zoom.isRefreshTokenValid("zoom-refresh-old"));
    for (const auto& request : zoom.server().requests("POST", FakeZoom::kCreatePath))
        EXPECT_EQ(request.header("Authorization"), "Bearer " + session->accessToken.toStdString());
    // The next call after expiry refreshes with the stored token and succeeds.
    rig.clock->advance(std::chrono::hours(2));
    test::run(provider->deleteMeeting(*meetingIDs.begin(), kAccount));
    EXPECT_EQ(zoom.server().requests("POST", FakeZoom::kRefreshPath).size(), 2u);
}

TEST_F(MeetingProviderAdapterTest, UpdatesPassResultsAndAnswersWithoutAMeetingThrough) {
    storeZoomSession("zoom-access-1", "zoom-refresh-1", 3600);
    storeMicrosoftSession("ms-access-1", "ms-refresh-1", 3600);
    const ZoomMeetingResult zoomMeeting = test::run(zoomProvider()->createMeeting(kAccount, payload()));
    // Zoom answers updates with 204 and no meeting: a success without details.
    EXPECT_EQ(test::run(zoomProvider()->updateMeeting(zoomMeeting.meetingID, kAccount, payload())),
              std::nullopt);
    zoom.server()
        .route("PATCH", FakeZoom::kMeetingPath)
        .enqueue(Reply::json(200, R"({"id":7,"join_url":"https://zoom.example/j/7"})"));
    EXPECT_EQ(test::run(zoomProvider()->updateMeeting(QStringLiteral("7"), kAccount, payload()))->joinURL,
              QStringLiteral("https://zoom.example/j/7"));

    const TeamsMeetingResult teamsMeeting = test::run(teamsProvider()->createMeeting(kAccount, payload()));
    EXPECT_EQ(test::run(teamsProvider()->updateMeeting(teamsMeeting.meetingID, kAccount, payload())),
              teamsMeeting);
    // The payload's time zone plays no part on the Teams path.
    const auto body =
        nlohmann::json::parse(microsoft.server().requests("POST", FakeMicrosoft::kMeetingsPath).front().body);
    EXPECT_EQ(
        body.dump(),
        R"({"endDateTime":"2026-03-05T13:30:00Z","startDateTime":"2026-03-05T13:00:00Z","subject":"Plan"})");
    microsoft.server().route("PATCH", FakeMicrosoft::kMeetingPath).enqueue(Reply::empty(204));
    EXPECT_EQ(test::run(teamsProvider()->updateMeeting(teamsMeeting.meetingID, kAccount, payload())),
              std::nullopt);
    test::run(teamsProvider()->deleteMeeting(teamsMeeting.meetingID, kAccount));
    EXPECT_FALSE(microsoft.meeting(teamsMeeting.meetingID.toStdString()));
}

TEST_F(MeetingProviderAdapterTest, AFailedRefreshSendsNoMeetingRequest) {
    storeZoomSession("zoom-access-old", "zoom-refresh-old", 10);
    zoom.server()
        .route("POST", FakeZoom::kRefreshPath)
        .enqueue(Reply::json(400, R"({"error":"invalid_grant"})"));
    EXPECT_THROW(test::run(zoomProvider()->createMeeting(kAccount, payload())), AppError);
    EXPECT_TRUE(zoom.server().requests("POST", FakeZoom::kCreatePath).empty());
}

}  // namespace
}  // namespace orvu
