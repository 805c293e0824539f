#pragma once

// The world of the account-row tests: the Google sign-in harness, the fake
// Zoom and Microsoft servers with the real links over an in-memory keyring,
// a local picture server behind a real image cache, and the removal
// controller the rows share.

#include <QtCore/QBuffer>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <vector>

#include "Support/Coro.h"
#include "Support/TestHttpServer.h"
#include "orvu_Calendar/Accounts/AccountRemovalController.h"
#include "orvu_Calendar/Accounts/AuthenticationService.h"
#include "orvu_Calendar/Accounts/GoogleAccountRegistry.h"
#include "orvu_Calendar/Accounts/ImageCache.h"
#include "orvu_Calendar/Accounts/MeetingAccountLinks.h"
#include "orvu_Calendar/Accounts/MicrosoftOAuth.h"
#include "orvu_Calendar/Accounts/ZoomOAuth.h"
#include "tests/Accounts/GoogleAuthHarness.h"
#include "tests/Accounts/MeetingTestSupport.h"

namespace orvu::test {

inline std::string pngOf(QSize size, QColor color) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return buffer.data().toStdString();
}

struct AccountRowsWorld {
    GoogleAuthHarness google;
    MeetingRig rig;
    FakeZoom zoom;
    FakeMicrosoft microsoft;
    TestHttpServer pictures;
    QTemporaryDir cacheFolder;
    // The Zoom authorisation pages the "browser" was given; approved by the
    // test (approveInBrowser) when `holdZoomPages` is set, at once otherwise.
    bool holdZoomPages = false;
    std::vector<QUrl> zoomPages;
    std::shared_ptr<AuthenticationService> service;
    AccountRemovalController removal;

    AccountRowsWorld() {
        Reply picture = Reply::text(200, pngOf(QSize(8, 8), QColor(255, 45, 85)));
        picture.contentType = "image/png";
        pictures.route("GET", "/p/[a-z]+\\.png").respond(picture);
        // Zoom's picture address on the local server, never a host out there.
        zoom.setUser(
            R"({"id":"zu_KdYw2","email":"ada@zoom.example","display_name":"Ada Lovelace","pic_url":")" +
            pictures.url(QStringLiteral("/p/zoomada.png")).toString().toStdString() + R"("})");
        service = google.makeService();
        service->setImageCache(std::make_shared<ImageCache>(
            google.transport, ImageCache::Options{cacheFolder.filePath(QStringLiteral("images")), true}));
        auto zoomOAuth = std::make_shared<ZoomOAuth>(
            fakeZoomSettings(zoom), ZoomOAuth::Services{rig.transport, rig.clock, rig.sessions, rig.refreshes,
                                                        [this](const QUrl& url) {
                                                            zoomPages.push_back(url);
                                                            return holdZoomPages || approveInBrowser(url);
                                                        }});
        auto microsoftOAuth = std::make_shared<MicrosoftOAuth>(
            fakeMicrosoftSettings(microsoft),
            MicrosoftOAuth::Services{rig.transport, rig.clock, rig.sessions, rig.refreshes, nullptr,
                                     browserOnLoopback});
        service->setMeetingLinks(std::make_shared<MeetingAccountLinks>(MeetingAccountLinks::Services{
            std::make_shared<MeetingAccountLinks::DefaultsMaps>(google.defaults), zoomOAuth, microsoftOAuth,
            rig.sessions,
            std::make_shared<ImageCache>(
                rig.transport,
                ImageCache::Options{cacheFolder.filePath(QStringLiteral("zoom-images")), true}),
            rig.transport}));
    }

    // What Google's profile tells of the account: its current address and,
    // with `picturePath`, a picture on the local server.
    void applyProfile(const QString& account, const QString& currentEmail, const QString& picturePath = {}) {
        GoogleOpenIDProfile profile;
        profile.subject = QStringLiteral("sub-") + account;
        profile.email = currentEmail;
        if (!picturePath.isEmpty()) profile.picture = pictures.url(picturePath).toString();
        service->applyOpenIDProfile(profile, account);
    }

    // Runs the event loop until `condition` holds, moving the meeting clock
    // past each sleep (the sign-in polls) while waiting.
    bool settle(const std::function<bool()>& condition) {
        for (int round = 0; round < 400; ++round) {
            if (spinUntil([&] { return condition() || rig.clock->pendingSleepCount() > 0; })) {
                if (condition()) return true;
                rig.clock->advanceToNextDeadline();
            } else {
                return false;
            }
        }
        return condition();
    }
};

}  // namespace orvu::test
