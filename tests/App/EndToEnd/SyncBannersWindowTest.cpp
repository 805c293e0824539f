// The main window's sync banners over the real sync manager and the fake
// Google on 127.0.0.1: the rate-limit strip at the top of the calendar
// column while Google's pause lasts, and the reconnect banner over the
// calendar while an account lacks a permission Orvu needs.
#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>
#include <cmath>

#include "App/MainWindow/MainWindowStoreTest.h"
#include "App/MainWindow/QuietWindowEnvironment.h"
#include "OrvuCore/Preferences/GrantedScopeStore.h"
#include "OrvuSync/EventClipboard.h"
#include "OrvuSync/SyncManager.h"
#include "Support/FakeGoogle/FakeGoogle.h"
#include "Support/Screenshots.h"
#include "Support/SyncDriver.h"
#include "orvu_Calendar/Accounts/OAuthConfiguration.h"
#include "orvu_Calendar/App/AppDelegate.h"
#include "orvu_Calendar/MainWindow/CalendarColumn.h"
#include "orvu_Calendar/Shared/SyncBanners.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"

namespace orvu {
namespace {

using namespace std::chrono_literals;

// Ties one SyncManager to the store's repository, the manual clock and the fake server, and hands
// that same manager to the window, so a cycle that a test runs is what the banners react to.
class SyncBannersWindowTest : public test::MainWindowStoreTest {
protected:
    void SetUp() override {
        MainWindowStoreTest::SetUp();
        SyncManager::Environment environment;
        environment.clock = clock;
        environment.defaults = m_defaults;
        // The network counts as up whatever the machine's real state, so a cycle's outcome rests
        // on the fake server's answers.
        environment.connectivity = [] { return true; };
        manager = std::make_unique<SyncManager>(environment);
        manager->attach(sharedRepository());
        // Google's calendar list answers as its rate limit does, while `limited`.
        google.server()
            .route("GET", test::FakeGoogleCalendar::kCalendarListPath)
            .guard([this](const test::RecordedRequest&) {
                // Read anew for each guarded request: a reply stands in for the calendar list,
                // nullopt lets the route answer as usual. A test can thus start and end the limit
                // midway.
                return limited ? std::optional<test::Reply>(test::FakeGoogle::googleError(
                                     429, "rateLimitExceeded", "Rate Limit Exceeded"))
                               : std::nullopt;
            });
    }
    void TearDown() override {
        // The window goes first because it was given a bare pointer to the manager, and both go
        // before the base class takes down the store they use.
        window.reset();
        manager.reset();
        QApplication::setActiveWindow(nullptr);
        MainWindowStoreTest::TearDown();
    }

    MainWindow& makeWindow(std::function<void(std::function<void()>)> reconnect = {}) {
        MainWindow::Environment environment =
            test::quietWindowEnvironment(clock, m_defaults, center, delegate, clipboard);
        environment.quietLaunch = false;
        environment.syncManager = manager.get();
        // With the default argument this is an empty function, so only a test that passes a
        // callback gets a sign-in it can count.
        environment.hooks.reconnectAccount = std::move(reconnect);
        window = std::make_unique<MainWindow>(std::move(environment));
        test::openOnStore(*window, {m_container, mainContext, [this] { return sharedRepository(); }});
        // Waits until the store's calendars have reached the model. EXPECT rather than ASSERT,
        // since ASSERT can't be used in a function that returns a value.
        EXPECT_TRUE(test::spinUntil([this] { return !window->model().allCalendars().empty(); }));
        return *window;
    }
    void runCycle(QCoro::Task<void> cycle) {
        test::SyncDriver driver(clock, transport, repository->syncActor());
        driver.run(std::move(cycle));
        QApplication::processEvents();
    }
    QString shots() { return test::screenshotFolder(temporary, QStringLiteral("sync-banners")); }
    template <typename Banner>
    Banner* shown() {
        // Pending events run first, so a banner about to appear or leave has done so. A hidden
        // banner is still a child of the window, hence the visibility test; nullptr means absent
        // or hidden alike.
        QApplication::processEvents();
        for (Banner* banner : window->findChildren<Banner*>())
            if (banner->isVisible()) return banner;
        return nullptr;
    }

    AppDelegate delegate{clock, center};
    EventClipboard clipboard;
    std::unique_ptr<SyncManager> manager;
    std::unique_ptr<MainWindow> window;
    // Atomic, so the guard may read it on whichever thread serves the request while the test body
    // writes it.
    std::atomic<bool> limited{false};
    QTemporaryDir temporary;
};

TEST_F(SyncBannersWindowTest, GooglesRateLimitPauseShowsACountdownAtopTheCalendarAndSyncNowEndsIt) {
    makeWindow();
    EXPECT_EQ(shown<RateLimitBanner>(), nullptr);

    limited = true;
    runCycle(manager->requestSync());
    // Only the manual clock moves, so the five minutes between the two cycles cost no real time.
    clock->advance(300s);
    runCycle(manager->requestSync());
    ASSERT_TRUE(manager->rateLimitedUntil().has_value()) << "two rate-limited cycles pause sync";
    const Date until = *manager->rateLimitedUntil();

    RateLimitBanner* banner = shown<RateLimitBanner>();
    ASSERT_NE(banner, nullptr) << "no rate-limit banner in the window";
    // Rounded up as the banner's text is: 59.2 s left reads as 60, and 0 is reached only when the
    // pause has run out.
    const qint64 left = static_cast<qint64>(std::ceil(until.secondsSince(clock->now())));
    EXPECT_EQ(banner->countdownText().toStdString(),
              QStringLiteral("Sync paused by Google rate limit. Resuming in %1s.").arg(left).toStdString());
    // A full-width strip at the top of the calendar column.
    CalendarColumn* column = window->calendarColumn();
    // The banner's rectangle in the column's own coordinates; mapTo requires the column to be an
    // ancestor of the banner.
    const QRect inColumn(banner->mapTo(column, QPoint(0, 0)), banner->size());
    EXPECT_EQ(inColumn.top(), 0);
    EXPECT_EQ(inColumn.width(), column->width());
    EXPECT_EQ(test::saveAtScales(*window, shots(), QStringLiteral("rate-limit")), QString());

    // A whole second lowers the rounded-up count by exactly one whatever the fraction: 59.2 s
    // becomes 58.2 s, and 60 becomes 59.
    clock->advance(1s);
    QApplication::processEvents();
    EXPECT_EQ(
        banner->countdownText().toStdString(),
        QStringLiteral("Sync paused by Google rate limit. Resuming in %1s.").arg(left - 1).toStdString());

    // Lifted before the click, or the forced sync would meet the 429 again.
    limited = false;
    ASSERT_NE(banner->syncNowButton(), nullptr);
    banner->syncNowButton()->click();
    // The click hands back no task to run, so the driver turns the clock and transport until the
    // manager is idle.
    test::SyncDriver driver(clock, transport, repository->syncActor());
    driver.settle([&] { return !manager->isBusy(); }, "the forced sync");
    EXPECT_FALSE(manager->rateLimitedUntil().has_value()) << "Sync now ignores the pause and ends it";
    EXPECT_EQ(shown<RateLimitBanner>(), nullptr);
}

TEST_F(SyncBannersWindowTest, AnAccountLackingANeededScopeSeesTheReconnectBannerWhoseClickSignsInAgain) {
    GrantedScopeStore store(m_defaults, &center);
    // Saved before the window is made, with calendar access but less than the full scope string
    // stored further down, so the account counts as lacking a permission.
    store.save(QStringLiteral("openid email https://www.googleapis.com/auth/calendar"),
               QStringLiteral("a@x"));
    int signIns = 0;
    // Keeps the window's completion callback, which leaves the sign-in open until the test calls
    // it.
    std::function<void()> signInOver;
    makeWindow([&](std::function<void()> finished) {
        ++signIns;
        signInOver = std::move(finished);
    });

    ScopeReconnectBanner* banner = shown<ScopeReconnectBanner>();
    ASSERT_NE(banner, nullptr) << "no reconnect banner in the window";
    EXPECT_TRUE(
        banner->reconnectButton()->text().startsWith(QStringLiteral("New Google permissions needed")));
    EXPECT_EQ(banner->visibleAccounts(), QStringList{QStringLiteral("a@x")});
    EXPECT_EQ(test::saveAtScales(*window, shots(), QStringLiteral("reconnect")), QString());
    QTest::mouseClick(banner->reconnectButton(), Qt::LeftButton);
    EXPECT_EQ(signIns, 1);
    EXPECT_FALSE(banner->reconnectButton()->isEnabled()) << "one sign-in at a time";
    // Qt gives no clicks to a disabled button, so the count must stay at 1 while the first sign-in
    // is open.
    QTest::mouseClick(banner->reconnectButton(), Qt::LeftButton);
    EXPECT_EQ(signIns, 1);

    // The sign-in stores every scope Orvu asks for: the banner goes.
    store.save(OAuthConfiguration::googleScope(), QStringLiteral("a@x"));
    // The stored scopes alone must take the banner away: the sign-in has not yet reported its end.
    ASSERT_TRUE(test::spinUntil([&] { return shown<ScopeReconnectBanner>() == nullptr; }));
    signInOver();
    EXPECT_EQ(shown<ScopeReconnectBanner>(), nullptr);
}

}  // namespace
}  // namespace orvu
