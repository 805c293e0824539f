#include <gtest/gtest.h>

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>

#include "OrvuCore/Preferences/AppError.h"
#include "Support/TestHttpServer.h"
#include "orvu_Calendar/Accounts/GoogleAccountRegistry.h"
#include "orvu_Calendar/Accounts/ImageCache.h"
#include "orvu_Calendar/Accounts/MeetingAccountLinks.h"
#include "orvu_Calendar/Accounts/MicrosoftOAuth.h"
#include "orvu_Calendar/Accounts/ZoomOAuth.h"
#include "orvu_Calendar/Demo/DemoMode.h"
#include "tests/Accounts/GoogleAuthHarness.h"
#include "tests/Accounts/MeetingTestSupport.h"

namespace orvu {
namespace {

using test::FakeMicrosoft;
using test::FakeZoom;
using test::Reply;

const QString kAda = QStringLiteral("ada@example.com");
const QString kGrace = QStringLiteral("grace@example.com");

std::string pngBytes(QSize size, QColor color) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return buffer.data().toStdString();
}

class AuthenticationServiceLinksTest : public ::testing::Test {
protected:
    AuthenticationServiceLinksTest() {
        pictures.route("GET", "/a/ada.png").respond([] {
            Reply reply = Reply::text(200, pngBytes(QSize(6, 4), Qt::green));
            reply.contentType = "image/png";
            return reply;
        }());
        pictures.route("GET", "/a/broken.png").respond(Reply::text(200, "not an image"));
        pictures.route("GET", "/a/gone.png").respond(Reply::empty(404));
    }

    std::shared_ptr<ImageCache> imageCache() {
        return std::make_shared<ImageCache>(
            world.transport, ImageCache::Options{cacheFolder.filePath(QStringLiteral("images")), true});
    }

    std::shared_ptr<MeetingAccountLinks> links() {
        auto zoomOAuth = std::make_shared<ZoomOAuth>(
            test::fakeZoomSettings(zoom), ZoomOAuth::Services{rig.transport, rig.clock, rig.sessions,
                                                              rig.refreshes, test::approveInBrowser});
        auto microsoftOAuth = std::make_shared<MicrosoftOAuth>(
            test::fakeMicrosoftSettings(microsoft),
            MicrosoftOAuth::Services{rig.transport, rig.clock, rig.sessions, rig.refreshes, nullptr,
                                     test::browserOnLoopback});
        return std::make_shared<MeetingAccountLinks>(MeetingAccountLinks::Services{
            std::make_shared<MeetingAccountLinks::DefaultsMaps>(world.defaults), zoomOAuth, microsoftOAuth,
            rig.sessions, imageCache(), rig.transport});
    }

    template <typename T>
    T run(QCoro::Task<T> task) {
        return test::runAdvancing(std::move(task), *rig.clock);
    }

    test::GoogleAuthHarness world;
    test::MeetingRig rig;
    FakeZoom zoom;
    FakeMicrosoft microsoft;
    test::TestHttpServer pictures;
    QTemporaryDir cacheFolder;
};

TEST_F(AuthenticationServiceLinksTest, AvatarImageComesThroughTheImageCacheOrNotAtAll) {
    GoogleAccountRegistry::writeMap(
        *world.defaults, GoogleAccountRegistry::Map::avatarURLs,
        {{kAda, pictures.url(QStringLiteral("/a/ada.png")).toString()},
         {QStringLiteral("b@x.example"), pictures.url(QStringLiteral("/a/broken.png")).toString()},
         {QStringLiteral("g@x.example"), pictures.url(QStringLiteral("/a/gone.png")).toString()},
         {QStringLiteral("n@x.example"), QStringLiteral("not a url at all")}});
    const auto service = world.makeService();
    // Without a cache there is no picture, and nothing is asked for.
    EXPECT_FALSE(test::run(service->avatarImage(kAda)));
    EXPECT_TRUE(pictures.requests().empty());

    service->setImageCache(imageCache());
    const std::optional<QImage> avatar = test::run(service->avatarImage(kAda));
    ASSERT_TRUE(avatar);
    EXPECT_EQ(avatar->size(), QSize(6, 4));
    EXPECT_EQ(QColor(avatar->pixel(0, 0)), QColor(Qt::green));
    for (const char* account : {"b@x.example", "g@x.example", "n@x.example", "nobody@x.example"}) {
        SCOPED_TRACE(account);
        EXPECT_FALSE(test::run(service->avatarImage(QString::fromLatin1(account))));
    }

    // The next launch reads the picture from the cache on disk, not the network.
    pictures.clearRequests();
    const auto relaunched = world.makeService();
    relaunched->setImageCache(imageCache());
    EXPECT_TRUE(test::run(relaunched->avatarImage(kAda)));
    EXPECT_TRUE(pictures.requests().empty());
}

TEST_F(AuthenticationServiceLinksTest, WithoutMeetingLinksNothingIsLinkedAndAConnectFails) {
    const auto service = world.makeService();
    EXPECT_FALSE(test::run(service->zoomAccountEmail(kAda)));
    EXPECT_FALSE(test::run(service->microsoftAccountEmail(kAda)));
    EXPECT_FALSE(test::run(service->hasZoomSession(kAda)));
    EXPECT_FALSE(test::run(service->zoomAvatarImage(kAda)));
    EXPECT_THROW(test::run(service->connectZoom(kAda)), AppError);
    EXPECT_THROW(test::run(service->connectMicrosoft(kAda)), AppError);
    test::run(service->disconnectZoom(kAda));  // nothing to do, no failure
}

TEST_F(AuthenticationServiceLinksTest, ConnectsAndDisconnectsOneAccountsProvidersAndSaysSoEachTime) {
    const auto service = world.makeService();
    service->setMeetingLinks(links());
    QSignalSpy changes(service.get(), &AuthenticationService::meetingLinksChanged);

    run(service->connectZoom(kAda));
    run(service->connectMicrosoft(kAda));
    run(service->connectZoom(kGrace));
    EXPECT_EQ(run(service->zoomAccountEmail(kAda)), QStringLiteral("Ada Lovelace"));
    EXPECT_EQ(run(service->microsoftAccountEmail(kAda)), QStringLiteral("Grace Hopper"));
    EXPECT_TRUE(run(service->hasZoomSession(kAda)));
    EXPECT_TRUE(run(service->hasMicrosoftSession(kAda)));
    EXPECT_FALSE(run(service->hasMicrosoftSession(kGrace)));

    run(service->disconnectZoom(kAda));
    EXPECT_FALSE(run(service->hasZoomSession(kAda)));
    EXPECT_FALSE(run(service->zoomAccountEmail(kAda)));
    // The other links stay: Ada's Microsoft account, Grace's Zoom account.
    EXPECT_TRUE(run(service->hasMicrosoftSession(kAda)));
    EXPECT_TRUE(run(service->hasZoomSession(kGrace)));
    EXPECT_TRUE(run(service->zoomAccountEmail(kGrace)));

    // A denied sign-in is thrown, records nothing, and is announced all the same.
    zoom.denyNext();
    EXPECT_THROW(run(service->connectZoom(kAda)), AppError);
    EXPECT_FALSE(run(service->hasZoomSession(kAda)));
    ASSERT_EQ(changes.size(), 5);
    EXPECT_EQ(changes.at(3).at(0).toString(), kAda);
    EXPECT_EQ(changes.at(4).at(0).toString(), kAda);
}

TEST_F(AuthenticationServiceLinksTest, DemoAccountsShowBundledPicturesAndInMemoryLinksAndFetchNothing) {
    auto environment = world.environment();
    environment.demoMode = true;
    environment.images = imageCache();
    const auto service = AuthenticationService::create(environment);
    service->setMeetingLinks(links());
    service->applyDemoAccounts();
    const QString primary = DemoMode::primaryAccountEmail();
    const QString other = service->accounts().at(1);

    const std::optional<QImage> picture = test::run(service->avatarImage(primary));
    ASSERT_TRUE(picture);
    EXPECT_FALSE(picture->isNull());
    EXPECT_TRUE(test::run(service->zoomAccountEmail(primary)));
    EXPECT_TRUE(test::run(service->hasZoomSession(primary)));
    EXPECT_TRUE(test::run(service->hasMicrosoftSession(primary)));
    EXPECT_FALSE(test::run(service->hasZoomSession(other)));
    EXPECT_THROW(test::run(service->connectZoom(other)), AppError);

    test::run(service->disconnectZoom(primary));
    EXPECT_FALSE(test::run(service->hasZoomSession(primary)));
    EXPECT_TRUE(test::run(service->hasMicrosoftSession(primary)));
    // Nothing reached a server or the keyring.
    EXPECT_TRUE(zoom.server().requests().empty());
    EXPECT_TRUE(microsoft.server().requests().empty());
    EXPECT_EQ(rig.keychain->itemCount(), 0u);
    EXPECT_EQ(world.keychain->itemCount(), 0u);
}

}  // namespace
}  // namespace orvu
