/*
 * Checks the strips above the calendar that report a lost network and a rate-limit pause. The
 * tests change the network, the sync manager or the manual clock, and then look at which banners
 * the view holds and where they stand. The two conditions are independent, so both strips can show
 * at once, with the offline one on top. A banner view reads the state present when it is built and
 * follows later changes through the event loop.
 */
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtWidgets/QPushButton>

#include "OrvuCore/Preferences/AppError.h"
#include "OrvuCore/Preferences/NetworkMonitor.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Net/NetworkReachability.h"
#include "OrvuSync/SyncManager.h"
#include "orvu_Calendar/MainWindow/CalendarConnectivityBanners.h"
#include "orvu_Calendar/MainWindow/OfflineBanner.h"
#include "orvu_Calendar/Shared/SyncBanners.h"

namespace orvu {
namespace {

class CalendarConnectivityBannersTest : public ::testing::Test {
protected:
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
    // Declared before the monitor, which is given its address; members are built in this order and
    // destroyed in reverse.
    NetworkReachability reachability{NetworkReachability::Source::Manual};
    NetworkMonitor network{&reachability};
    std::unique_ptr<SyncManager> sync;

    void SetUp() override {
        SyncManager::Environment environment;
        environment.clock = clock;
        environment.defaults = defaults;
        environment.connectivity = [] { return true; };
        sync = std::make_unique<SyncManager>(environment);
    }

    // Events are processed after the change so that queued notifications reach the monitor and the
    // view before a test looks at them.
    void setOnline(bool online) {
        reachability.setOnline(online);
        QCoreApplication::processEvents();
    }
    // Feeds two 429 errors to the sync manager and asserts that a pause is really set. Otherwise a
    // test expecting no banner could pass without any pause.
    void pauseForRateLimit() {
        for (int i = 0; i < 2; ++i)
            sync->applyRateLimitRule(AppError::api(429, QStringLiteral("Rate limit")));
        ASSERT_TRUE(sync->rateLimitedUntil().has_value());
    }
    std::unique_ptr<CalendarConnectivityBanners> banners() {
        auto view = std::make_unique<CalendarConnectivityBanners>(sync.get(), &network, clock);
        view->resize(800, 200);
        view->show();
        return view;
    }
};

TEST_F(CalendarConnectivityBannersTest, TheOfflineStripFollowsTheNetworkAndStandsAboveTheRateLimit) {
    auto view = banners();
    EXPECT_FALSE(view->offlineBanner()->isVisible());
    EXPECT_EQ(view->rateLimitBanner(), nullptr);

    setOnline(false);
    pauseForRateLimit();
    EXPECT_TRUE(view->offlineBanner()->isVisible());
    ASSERT_NE(view->rateLimitBanner(), nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(view->offlineBanner()->geometry().top(), 0);
    // QRect::bottom() is the last row inside the rectangle, hence the + 1: a strip with top 0 and
    // height 30 has bottom 29, and the next one starts at 30.
    EXPECT_EQ(view->offlineBanner()->geometry().bottom() + 1, view->rateLimitBanner()->geometry().top());
    EXPECT_EQ(view->offlineBanner()->width(), view->width());

    setOnline(true);
    EXPECT_FALSE(view->offlineBanner()->isVisible());
    // The network's return must remove the offline strip alone; the pause is still running.
    EXPECT_NE(view->rateLimitBanner(), nullptr);
}

TEST_F(CalendarConnectivityBannersTest, APauseThatHasEndedShowsNoRateLimitBanner) {
    pauseForRateLimit();
    // One second past the pause, so the view is built when the end time already lies behind the
    // clock. The stored time alone must not bring up the banner.
    clock->advance(SyncManager::kRateLimitPause + std::chrono::seconds(1));
    auto view = banners();
    EXPECT_EQ(view->rateLimitBanner(), nullptr);
}

TEST_F(CalendarConnectivityBannersTest, SyncNowRunsASyncThatIgnoresThePause) {
    pauseForRateLimit();
    auto view = banners();
    ASSERT_NE(view->rateLimitBanner(), nullptr);
    ASSERT_NE(view->rateLimitBanner()->syncNowButton(), nullptr);
    // The click starts the sync while the pause is still set. Once events have run, both the pause
    // and its banner must be gone.
    view->rateLimitBanner()->syncNowButton()->click();
    QCoreApplication::processEvents();
    EXPECT_FALSE(sync->rateLimitedUntil().has_value());
    EXPECT_EQ(view->rateLimitBanner(), nullptr);
}

}  // namespace
}  // namespace orvu
