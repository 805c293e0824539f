#include <gtest/gtest.h>

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include "OrvuCore/Preferences/AppError.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "Support/FakeOAuth/FakeMicrosoft.h"
#include "Support/FakeOAuth/FakeZoom.h"
#include "orvu_Calendar/Accounts/ImageCache.h"
#include "orvu_Calendar/Accounts/MeetingAccountLinks.h"
#include "orvu_Calendar/Accounts/MicrosoftOAuth.h"
#include "orvu_Calendar/Accounts/ZoomMeetingProviderAdapter.h"
#include "orvu_Calendar/Accounts/ZoomMeetingsService.h"
#include "orvu_Calendar/Accounts/ZoomOAuth.h"
#include "tests/Accounts/MeetingTestSupport.h"

namespace orvu {
namespace {

using Map = MeetingAccountLinks::Map;
using test::FakeMicrosoft;
using test::FakeZoom;
using test::Reply;

const QString kAccount = QStringLiteral("ada@example.com");
std::string pngBytes() {
    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return buffer.data().toStdString();
}

class MeetingAccountLinksTest : public ::testing::Test {
protected:
    MeetingAccountLinksTest() {
        defaults = UserDefaults::atPath(folder.filePath(QStringLiteral("config/orvu/standard.json")));
        maps = std::make_shared<MeetingAccountLinks::DefaultsMaps>(defaults);
        zoom.setUser(R"({"id":"zu_1","display_name":"Ada Z","pic_url":")" +
                     zoom.url("/p/ada.png").toString().toStdString() + R"("})");
        // The avatar host refuses a plain download and serves the image to a Zoom bearer.
        zoom.server().route("GET", "/p/ada.png").handle([this](const test::RecordedRequest& request) {
            const std::string header = request.header("Authorization");
            if (header.rfind("Bearer ", 0) != 0 || !zoom.isAccessTokenValid(header.substr(7)))
                return Reply::empty(401);
            Reply image = Reply::text(200, pngBytes());
            image.contentType = "image/png";
            return image;
        });
    }

    std::shared_ptr<ZoomOAuth> zoomOAuth() const {
        return std::make_shared<ZoomOAuth>(test::fakeZoomSettings(zoom),
                                           ZoomOAuth::Services{rig.transport, rig.clock, rig.sessions,
                                                               rig.refreshes, test::approveInBrowser});
    }
    MeetingAccountLinks links() const {
        auto microsoftOAuth = std::make_shared<MicrosoftOAuth>(
            test::fakeMicrosoftSettings(microsoft),
            MicrosoftOAuth::Services{rig.transport, rig.clock, rig.sessions, rig.refreshes, nullptr,
                                     test::browserOnLoopback});
        auto images = std::make_shared<ImageCache>(
            rig.transport,
            ImageCache::Options{folder.filePath(QStringLiteral("cache/orvu/OrvuImageCache")), true});
        return MeetingAccountLinks(MeetingAccountLinks::Services{maps, zoomOAuth(), microsoftOAuth,
                                                                 rig.sessions, images, rig.transport});
    }
    template <typename T>
    T run(QCoro::Task<T> task) {
        return test::runAdvancing(std::move(task), *rig.clock);
    }

    QTemporaryDir folder;
    std::shared_ptr<UserDefaults> defaults;
    std::shared_ptr<MeetingAccountLinks::DefaultsMaps> maps;
    FakeZoom zoom;
    FakeMicrosoft microsoft;
    test::MeetingRig rig;
};

TEST_F(MeetingAccountLinksTest, ConnectStoresLabelsAndAvatarAndDisconnectRemovesThem) {
    run(links().connectZoom(kAccount));
    run(links().connectMicrosoft(kAccount));
    EXPECT_EQ(run(links().zoomAccount(kAccount)), QStringLiteral("Ada Z"));
    EXPECT_EQ(run(links().microsoftAccount(kAccount)), QStringLiteral("Grace Hopper"));
    EXPECT_EQ(maps->value(Map::zoomAvatarURLs, kAccount), zoom.url("/p/ada.png").toString());
    // The stored maps are the registry's keys, read back by a fresh suite object.
    EXPECT_TRUE(defaults->data(QStringLiteral("zoomAccountsByGoogleAccount")));

    run(links().disconnectZoom(kAccount));
    run(links().disconnectMicrosoft(kAccount));
    EXPECT_FALSE(run(links().zoomAccount(kAccount)));
    EXPECT_FALSE(run(links().microsoftAccount(kAccount)));
    EXPECT_FALSE(maps->value(Map::zoomAvatarURLs, kAccount));
    EXPECT_FALSE(rig.storedItem(meetingsession::zoomSessionKey(kAccount)));
    EXPECT_FALSE(rig.storedItem(meetingsession::microsoftSessionKey(kAccount)));
    // Nothing in the keyring: the entries go all the same.
    maps->set(Map::zoomAccounts, kAccount, QStringLiteral("stale"));
    run(links().disconnectZoom(kAccount));
    EXPECT_FALSE(maps->value(Map::zoomAccounts, kAccount));
}

TEST_F(MeetingAccountLinksTest, DisconnectingZoomRevokesItsGrantAndAFailedRevocationStillRemovesTheLink) {
    for (const bool brokerFails : {false, true}) {
        SCOPED_TRACE(brokerFails ? "the broker fails" : "the broker revokes");
        run(links().connectZoom(kAccount));
        const std::optional<ZoomSession> session = test::run(rig.sessions->loadZoomSession(kAccount));
        ASSERT_TRUE(session);
        zoom.server().clearRequests();
        if (brokerFails) zoom.server().route("POST", FakeZoom::kRevokePath).enqueue(Reply::empty(503));

        run(links().disconnectZoom(kAccount));
        const auto revocations = zoom.server().requests("POST", FakeZoom::kRevokePath);
        ASSERT_EQ(revocations.size(), 1u);
        EXPECT_NE(revocations.front().body.find(session->refreshToken.toStdString()), std::string::npos);
        EXPECT_EQ(zoom.isRefreshTokenValid(session->refreshToken.toStdString()), brokerFails);
        EXPECT_EQ(zoom.isAccessTokenValid(session->accessToken.toStdString()), brokerFails);
        EXPECT_FALSE(rig.storedItem(meetingsession::zoomSessionKey(kAccount)));
        EXPECT_FALSE(maps->value(Map::zoomAccounts, kAccount));
    }
    // No session, nothing to revoke: nothing is sent.
    zoom.server().clearRequests();
    run(links().disconnectZoom(kAccount));
    EXPECT_TRUE(zoom.server().requests("POST", FakeZoom::kRevokePath).empty());
}

TEST_F(MeetingAccountLinksTest, LabelsFallBackToTheStoredSession) {
    test::run(rig.sessions->saveZoomSession(
        ZoomSession{QStringLiteral("a"), QStringLiteral("r"), QStringLiteral("bearer"), rig.clock->now(),
                    std::nullopt, QStringLiteral("zu_only"), std::nullopt},
        kAccount));
    EXPECT_EQ(run(links().zoomAccount(kAccount)), QStringLiteral("zu_only"));
    test::run(rig.sessions->saveMicrosoftSession(
        MicrosoftSession{QStringLiteral("a"), QStringLiteral("r"), QStringLiteral("Bearer"), rig.clock->now(),
                         std::nullopt, QStringLiteral("u-1"), QStringLiteral("g@c.example"), std::nullopt},
        kAccount));
    EXPECT_EQ(run(links().microsoftAccount(kAccount)), QStringLiteral("g@c.example"));
}

TEST_F(MeetingAccountLinksTest, AnEmptyAvatarAddressLeavesTheStoredOne) {
    maps->set(Map::zoomAvatarURLs, kAccount, QStringLiteral("https://zoom.example/p/old.png"));
    zoom.setUser(R"({"id":"zu_1","display_name":"Ada Z","pic_url":""})");
    run(links().connectZoom(kAccount));
    EXPECT_EQ(maps->value(Map::zoomAccounts, kAccount), QStringLiteral("Ada Z"));
    EXPECT_EQ(maps->value(Map::zoomAvatarURLs, kAccount), QStringLiteral("https://zoom.example/p/old.png"));
}

TEST_F(MeetingAccountLinksTest, AFailedConnectChangesNeitherMapsNorKeyring) {
    maps->set(Map::zoomAccounts, kAccount, QStringLiteral("Earlier"));
    zoom.denyNext();
    EXPECT_THROW(run(links().connectZoom(kAccount)), AppError);
    microsoft.denyNext();
    EXPECT_THROW(run(links().connectMicrosoft(kAccount)), AppError);
    EXPECT_EQ(maps->value(Map::zoomAccounts, kAccount), QStringLiteral("Earlier"));
    EXPECT_FALSE(maps->value(Map::microsoftAccounts, kAccount));
    EXPECT_EQ(rig.keychain->itemCount(), 0u);
}

TEST_F(MeetingAccountLinksTest, AvatarRefusedToAPlainDownloadComesWithTheZoomBearer) {
    EXPECT_FALSE(run(links().zoomAvatarImage(kAccount)));  // no link yet
    run(links().connectZoom(kAccount));
    const std::optional<QImage> avatar = run(links().zoomAvatarImage(kAccount));
    ASSERT_TRUE(avatar);
    EXPECT_EQ(avatar->size(), QSize(4, 4));
    const auto requests = zoom.server().requests("GET", "/p/ada.png");
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_FALSE(requests[0].hasHeader("Authorization"));
    EXPECT_TRUE(requests[1].hasHeader("Authorization"));
}

TEST_F(MeetingAccountLinksTest, AvatarOutsideTheZoomDomainNeverGetsTheBearer) {
    test::TestHttpServer elsewhere;
    elsewhere.route("GET", "/.*").respond(Reply::empty(401));
    run(links().connectZoom(kAccount));
    for (const QString& address : {elsewhere.url(QStringLiteral("/p/ada.png")).toString(),
                                   QStringLiteral("not a url"), QStringLiteral("file:///etc/passwd")}) {
        SCOPED_TRACE(address.toStdString());
        maps->set(Map::zoomAvatarURLs, kAccount, address);
        EXPECT_FALSE(run(links().zoomAvatarImage(kAccount)));
    }
    for (const auto& request : elsewhere.requests()) EXPECT_FALSE(request.hasHeader("Authorization"));
    // A redirect of the authorised request is not followed.
    zoom.server()
        .route("GET", "/p/moved.png")
        .respond(Reply::empty(302).withHeader(
            "Location", elsewhere.url(QStringLiteral("/p/ada.png")).toString().toStdString()));
    elsewhere.clearRequests();
    maps->set(Map::zoomAvatarURLs, kAccount, zoom.url("/p/moved.png").toString());
    EXPECT_FALSE(run(links().zoomAvatarImage(kAccount)));
    EXPECT_TRUE(elsewhere.requests().empty());
    // A refusal on the authorised path gives nothing too.
    maps->set(Map::zoomAvatarURLs, kAccount, zoom.url("/p/missing.png").toString());
    EXPECT_FALSE(run(links().zoomAvatarImage(kAccount)));
}

TEST_F(MeetingAccountLinksTest, NoSecretOfTheFakesIsLeftInDefaultsLogsOrCache) {
    test::MeetingLogCapture logs;
    run(links().connectZoom(kAccount));
    run(links().connectMicrosoft(kAccount));
    EXPECT_TRUE(run(links().zoomAvatarImage(kAccount)));
    rig.clock->advance(std::chrono::hours(2));
    auto provider = std::make_shared<AppZoomMeetingProvider>(
        zoomOAuth(),
        std::make_shared<ZoomMeetingsService>(test::fakeZoomSettings(zoom).apiBaseURL,
                                              test::fakeZoomSettings(zoom).bearerScope, rig.transport));
    const ZoomMeetingResult meeting = run(provider->createMeeting(
        kAccount,
        ZoomMeetingPayload{QStringLiteral("T"), rig.clock->now(), rig.clock->now().addingSeconds(60), {}}));
    zoom.server().route("POST", FakeZoom::kRefreshPath).enqueue(Reply::text(400, "bad token"));
    rig.clock->advance(std::chrono::hours(2));
    EXPECT_THROW(run(provider->deleteMeeting(meeting.meetingID, kAccount)), AppError);

    std::vector<std::string> secrets = zoom.secretsSeen();
    for (const std::string& secret : microsoft.secretsSeen()) secrets.push_back(secret);
    ASSERT_FALSE(secrets.empty());
    std::string files;
    QDirIterator walk(folder.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        QFile file(walk.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        files += file.readAll().toStdString();
    }
    EXPECT_FALSE(files.empty());
    for (const std::string& secret : secrets) {
        EXPECT_EQ(files.find(secret), std::string::npos) << secret;
        EXPECT_EQ(logs.text.find(secret), std::string::npos) << secret;
    }
}

}  // namespace
}  // namespace orvu
