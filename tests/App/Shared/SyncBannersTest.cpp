#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>

#include "OrvuCore/Preferences/GrantedScopeStore.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "orvu_Calendar/Shared/SyncBanners.h"

namespace orvu {
namespace {

TEST(RateLimitCountdown, RoundsUpAndNeverGoesBelowZero) {
    const Date now(1000);
    struct Case {
        double offset;
        qint64 seconds;
    };
    const Case cases[] = {{0.2, 1}, {1.0, 1}, {1.001, 2}, {59.5, 60}, {0, 0}, {-3.7, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(rateLimitCountdownSeconds(Date(1000 + c.offset), now), c.seconds) << c.offset;
}

TEST(RateLimitBanner, CountsDownOnceASecondWhileShown) {
    auto clock = std::make_shared<ManualClock>();
    const Date until(clock->now().secondsSinceReferenceDate() + 2.2);
    RateLimitBanner banner(until, nullptr, clock);
    EXPECT_EQ(banner.countdownText(), "Sync paused by Google rate limit. Resuming in 3s.");
    EXPECT_EQ(banner.syncNowButton(), nullptr);

    banner.show();
    clock->advance(std::chrono::seconds(1));
    EXPECT_EQ(banner.countdownText(), "Sync paused by Google rate limit. Resuming in 2s.");
    clock->advance(std::chrono::seconds(2));
    EXPECT_EQ(banner.countdownText(), "Sync paused by Google rate limit. Resuming in 0s.");
    clock->advance(std::chrono::seconds(5));
    EXPECT_EQ(banner.countdownText(), "Sync paused by Google rate limit. Resuming in 0s.");

    banner.hide();
    EXPECT_EQ(clock->pendingTimerCount(), 0u);
}

TEST(RateLimitBanner, SyncNowCallsTheHostOncePerClick) {
    auto clock = std::make_shared<ManualClock>();
    int syncs = 0;
    RateLimitBanner banner(
        clock->now(), [&] { ++syncs; }, clock);
    ASSERT_NE(banner.syncNowButton(), nullptr);
    banner.syncNowButton()->click();
    EXPECT_EQ(syncs, 1);
}

class ScopeReconnectBannerTest : public ::testing::Test {
protected:
    // The store announces its changes to `center` through the event loop:
    // they arrive while the center is still there.
    void TearDown() override { QCoreApplication::sendPostedEvents(); }

    std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
    NotificationCenter center;
    std::shared_ptr<GrantedScopeStore> store = std::make_shared<GrantedScopeStore>(defaults, &center);
    const QString required = "calendar tasks";
    std::function<void()> finishReconnect;
    int reconnects = 0;

    std::unique_ptr<ScopeReconnectBanner> banner(QStringList accounts, bool forced = false) {
        auto b = std::make_unique<ScopeReconnectBanner>(accounts, required, forced, store,
                                                        [this](std::function<void()> finished) {
                                                            ++reconnects;
                                                            finishReconnect = std::move(finished);
                                                        });
        b->show();
        return b;
    }
};

TEST_F(ScopeReconnectBannerTest, ListsOnlyAccountsMissingScopesAsPassedIn) {
    store->save("calendar tasks", "full@example.com");
    store->save("calendar", "Part@Example.com");
    auto b = banner({"full@example.com", "Part@Example.com", "new@example.com"});
    EXPECT_EQ(b->visibleAccounts(), QStringList({"Part@Example.com", "new@example.com"}));
    EXPECT_EQ(b->helpText(),
              "Google Tasks, meeting rooms and availability need permissions these accounts have not granted "
              "yet: Part@Example.com, new@example.com");
    EXPECT_TRUE(b->isVisible());
}

TEST_F(ScopeReconnectBannerTest, DismissingOneThenTheLastHidesTheBanner) {
    auto b = banner({"a@example.com", "b@example.com"});
    std::unique_ptr<QMenu> menu(b->buildContextMenu(nullptr));
    ASSERT_EQ(menu->actions().size(), 2);
    EXPECT_EQ(menu->actions().at(0)->text(), "Don't ask again for a@example.com");
    menu->actions().at(0)->trigger();
    EXPECT_EQ(b->visibleAccounts(), QStringList({"b@example.com"}));
    EXPECT_TRUE(b->isVisible());

    b->dismissButton()->click();
    EXPECT_TRUE(b->visibleAccounts().isEmpty());
    EXPECT_FALSE(b->isVisible());
    EXPECT_TRUE(defaults->contains("google.dismissedScopeReminder.b@example.com"));
}

TEST_F(ScopeReconnectBannerTest, AForcedBannerWithNobodyToRemindStillShowsAndStoresNothing) {
    store->save("calendar tasks", "a@example.com");
    auto b = banner({"a@example.com"}, true);
    const auto keysBefore = defaults->snapshot().keys();
    EXPECT_TRUE(b->isVisible());
    EXPECT_TRUE(b->helpText().endsWith("have not granted yet: "));
    std::unique_ptr<QMenu> menu(b->buildContextMenu(nullptr));
    EXPECT_TRUE(menu->actions().isEmpty());
    b->dismissButton()->click();
    EXPECT_TRUE(b->isVisible());
    EXPECT_EQ(defaults->snapshot().keys(), keysBefore);
}

TEST_F(ScopeReconnectBannerTest, ASecondReconnectWhileOneRunsDoesNothing) {
    auto b = banner({"a@example.com"});
    b->reconnectButton()->click();
    EXPECT_TRUE(b->isReconnecting());
    EXPECT_FALSE(b->reconnectButton()->isEnabled());
    b->startReconnect();
    EXPECT_EQ(reconnects, 1);
    EXPECT_TRUE(b->dismissButton()->isEnabled());

    finishReconnect();
    EXPECT_FALSE(b->isReconnecting());
    EXPECT_TRUE(b->reconnectButton()->isEnabled());
    b->startReconnect();
    EXPECT_EQ(reconnects, 2);
}

TEST_F(ScopeReconnectBannerTest, AReconnectEndingAfterTheBannerWentAwayIsHarmless) {
    auto b = banner({"a@example.com"});
    b->startReconnect();
    b.reset();
    finishReconnect();
    SUCCEED();
}

}  // namespace
}  // namespace orvu
