/*
 * Checks the status pills and the reconnect banner at the bottom of the calendar area. The tests
 * change the network, the sync manager or the action error, then read which pills are visible,
 * their text and their place in the area's coordinates. Being offline hides a sync failure without
 * clearing it, and demo mode hides the failure and the reconnect banner. The overlay sizes itself
 * to its stack and keeps it at the bottom when the area is resized.
 */
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>

#include "OrvuCore/Preferences/GrantedScopeStore.h"
#include "OrvuCore/Preferences/NetworkMonitor.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Net/NetworkReachability.h"
#include "OrvuSync/SyncManager.h"
#include "Support/Coro.h"
#include "orvu_Calendar/MainWindow/CalendarStatusOverlay.h"
#include "orvu_Calendar/Shared/SyncBanners.h"

namespace orvu {
namespace {

class CalendarStatusOverlayTest : public ::testing::Test {
protected:
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
    NotificationCenter center;
    NetworkReachability reachability{NetworkReachability::Source::Manual};
    NetworkMonitor network{&reachability};
    // Read by the connectivity callback whenever it is asked, so a test can change the answer
    // after the sync manager has been built.
    bool syncReachesGoogle = true;
    std::unique_ptr<SyncManager> sync;
    QWidget calendarArea;
    int dismissals = 0;
    int reconnectBannersBuilt = 0;

    void SetUp() override {
        SyncManager::Environment environment;
        environment.clock = clock;
        environment.defaults = defaults;
        environment.connectivity = [this] { return syncReachesGoogle; };
        sync = std::make_unique<SyncManager>(environment);
        calendarArea.resize(900, 600);
        calendarArea.show();
    }

    // Builds the overlay as a child of the calendar area and also hands it out as a unique
    // pointer. A test's local overlay goes before the fixture's area does, and a destroyed child
    // leaves its parent, so it is not deleted twice.
    std::unique_ptr<CalendarStatusOverlay> overlay(bool demoMode) {
        CalendarStatusOverlay::Sources sources;
        sources.syncManager = sync.get();
        sources.network = &network;
        sources.demoModeActive = demoMode;
        sources.clock = clock;
        // Counts each build, so a test can tell a banner that was never made from one that is only
        // hidden. The account in the list gives the banner something to remind about.
        sources.makeScopeReconnectBanner = [this](QWidget* parent) {
            ++reconnectBannersBuilt;
            auto store = std::make_shared<GrantedScopeStore>(defaults, &center);
            return new ScopeReconnectBanner(
                {QStringLiteral("ada@example.com")}, QStringLiteral("calendar tasks"), false, store,
                [](std::function<void()> finished) { finished(); }, parent);
        };
        auto result = std::make_unique<CalendarStatusOverlay>(
            sources, [this] { ++dismissals; }, &calendarArea);
        result->show();
        return result;
    }

    // Runs one sync cycle to its end while the connectivity check says no, which leaves an error
    // behind. The network monitor is not touched, so this alone does not make the overlay offline.
    void failASync() {
        syncReachesGoogle = false;
        test::run(sync->runSyncCycle(SyncCycleTrigger::scheduled));
        ASSERT_TRUE(sync->lastSyncError().has_value());
    }

    // The assert makes sure the monitor has taken over the new state; otherwise a check for a
    // hidden pill could pass merely because nothing had arrived.
    void setOnline(bool online) {
        reachability.setOnline(online);
        QCoreApplication::processEvents();
        ASSERT_EQ(network.isConnected(), online);
    }
};

TEST_F(CalendarStatusOverlayTest, OfflineWithASyncErrorShowsOfflineOnlyUntilTheNetworkReturns) {
    failASync();
    auto view = overlay(false);
    setOnline(false);
    EXPECT_TRUE(view->offlinePill()->isVisible());
    EXPECT_EQ(view->offlinePill()->text(), "Offline");
    EXPECT_FALSE(view->syncFailedPill()->isVisible());

    setOnline(true);
    EXPECT_FALSE(view->offlinePill()->isVisible());
    // No sync has run since the failure, so the error was kept while offline and only its pill was
    // held back.
    EXPECT_TRUE(view->syncFailedPill()->isVisible());
    EXPECT_EQ(view->syncFailedPill()->text(), "Sync failed");
    // A user sentence, not the error's own text.
    EXPECT_EQ(view->syncFailedPill()->toolTip().toStdString(),
              "Orvu couldn't reach Google. Check your internet connection and try again.");
}

TEST_F(CalendarStatusOverlayTest, DemoModeHidesReconnectAndSyncFailedButNotTheOtherPills) {
    failASync();
    auto demo = overlay(true);
    EXPECT_EQ(reconnectBannersBuilt, 0);
    EXPECT_EQ(demo->scopeReconnectBanner(), nullptr);
    EXPECT_FALSE(demo->syncFailedPill()->isVisible());
    setOnline(false);
    EXPECT_TRUE(demo->offlinePill()->isVisible());
    // Back online, the offline pill no longer explains a missing failure pill, so the next check
    // is about demo mode alone.
    setOnline(true);
    EXPECT_FALSE(demo->syncFailedPill()->isVisible());

    // Uses the same sync manager as the demo overlay. That the failure shows here proves the error
    // is still there and that demo mode was what hid it.
    auto normal = overlay(false);
    EXPECT_EQ(reconnectBannersBuilt, 1);
    ASSERT_NE(normal->scopeReconnectBanner(), nullptr);
    EXPECT_TRUE(normal->syncFailedPill()->isVisible());
}

TEST_F(CalendarStatusOverlayTest, PillsStackInOrderEightApartAndTwelveAboveTheBottom) {
    auto view = overlay(false);
    view->setActionErrorMessage(QStringLiteral("Could not move “Standup”."));
    setOnline(false);
    sync->setIsLoadingHistory(true);
    QCoreApplication::processEvents();

    // Listed from top to bottom; the checks below compare each pill with the one before it.
    const QList<QWidget*> pills = {view->actionErrorPill(), view->offlinePill(), view->loadingHistoryPill()};
    for (QWidget* pill : pills) ASSERT_TRUE(pill->isVisible());
    EXPECT_FALSE(view->syncFailedPill()->isVisible());
    EXPECT_EQ(view->loadingHistoryPill()->text(), "Loading history...");

    // The reconnect banner (it has an account to remind) stands above them all.
    const auto areaRect = [this](QWidget* w) {
        // The pills are nested inside the overlay, so their own geometry is relative to it;
        // mapping to the area makes them comparable with the area's edges.
        return QRect(w->mapTo(&calendarArea, QPoint(0, 0)), w->size());
    };
    ASSERT_TRUE(view->scopeReconnectBanner()->isVisible());
    EXPECT_EQ(areaRect(view->scopeReconnectBanner()).bottom() + 1 + CalendarStatusOverlay::kSpacing,
              areaRect(pills[0]).top());
    // The + 1 is there because QRect::bottom() is the last row inside the pill: with bottom 519
    // the next pill starts at 519 + 1 + 8 = 528.
    for (int i = 1; i < pills.size(); ++i)
        EXPECT_EQ(areaRect(pills[i - 1]).bottom() + 1 + 8, areaRect(pills[i]).top()) << i;
    EXPECT_EQ(areaRect(pills.last()).bottom() + 1, calendarArea.height() - 12);
    // One pixel of tolerance for whole-number rounding: a pill 100 wide in an area of 900 spans
    // 400 to 499, so its center is 449 and not 450.
    for (QWidget* pill : pills)
        EXPECT_NEAR(areaRect(pill).center().x(), calendarArea.width() / 2, 1)
            << pill->metaObject()->className();

    // The stack follows the calendar area's size.
    calendarArea.resize(700, 500);
    // Checked with no events processed in between, so the overlay has to move during the resize
    // itself. The last pill now ends at 488.
    EXPECT_EQ(areaRect(pills.last()).bottom() + 1, 500 - 12);

    // The reconnect banner leaving on its own keeps the pills where they are.
    const QRect firstPill = areaRect(pills[0]);
    view->scopeReconnectBanner()->dismiss({QStringLiteral("ada@example.com")});
    QCoreApplication::processEvents();
    EXPECT_FALSE(view->scopeReconnectBanner()->isVisible());
    EXPECT_EQ(areaRect(pills[0]), firstPill);
    // The overlay shrinks from the top: its upper edge comes down to the first pill, and no empty
    // strip is left over the calendar where the banner stood.
    EXPECT_EQ(view->geometry().top(), firstPill.top());
}

TEST_F(CalendarStatusOverlayTest, ActionErrorIsShownVerbatimOnTwoLinesAtMostAndAClickDismissesIt) {
    auto view = overlay(false);
    const QString message =
        QString("An event could not be saved because %1").arg(QString("very ").repeated(60));
    // The message repeats a word 60 times, 300 characters, far more than two lines hold. text()
    // must still return all of it although the label is limited.
    view->setActionErrorMessage(message);
    CalendarStatusPill* pill = view->actionErrorPill();
    ASSERT_TRUE(pill->isVisible());
    EXPECT_EQ(pill->text(), message);
    EXPECT_EQ(pill->toolTip(), "Tap to dismiss");
    // Takes the pill's second label as the one with the message. value() gives null when there is
    // none, which the assert below catches.
    const QLabel* label = pill->findChildren<QLabel*>().value(1);
    ASSERT_NE(label, nullptr);
    // Whole-number division, so a few spare pixels do not count as a line: with a spacing of 17,
    // heights from 34 to 50 all give 2.
    const int lines = label->height() / QFontMetrics(label->font()).lineSpacing();
    EXPECT_EQ(lines, 2);

    // Clicks near the left edge, away from the text, since the whole pill is to take the click.
    // The overlay reports it through the callback, and the test then removes the message itself.
    QTest::mouseClick(pill, Qt::LeftButton, {}, QPoint(4, pill->height() / 2));
    EXPECT_EQ(dismissals, 1);

    view->setActionErrorMessage(std::nullopt);
    EXPECT_FALSE(pill->isVisible());
    // An empty message counts as none and must not bring up an empty pill.
    view->setActionErrorMessage(QString());
    EXPECT_FALSE(pill->isVisible());
}

}  // namespace
}  // namespace orvu
