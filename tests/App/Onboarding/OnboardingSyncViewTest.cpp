/*
 * Drives the onboarding sync page through first syncs whose end the test decides, and checks what
 * the page shows after a failure, a retry and a success. Showing the page calls the first
 * callback, which counts a run and starts the fake synchronizer's call; the second callback counts
 * completions. A test then ends the held call with an error or with finish, and reads the widgets
 * and both counters.
 */
#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QLabel>

#include "orvu_Calendar/Runtime/FirstSyncWait.h"
#include "orvu_Calendar/Onboarding/OnboardingButtons.h"
#include "orvu_Calendar/Onboarding/OnboardingConnectView.h"
#include "orvu_Calendar/Onboarding/OnboardingSyncView.h"
#include "tests/App/Onboarding/ConnectStepFakes.h"

namespace orvu {
namespace {

// The page over a held run that the test ends.
struct SyncPage {
    test::FakeSynchronizer synchronizer;
    int runs = 0;
    int completions = 0;
    // Both callbacks capture this, so a SyncPage must stay at the address where it was built. The
    // view is declared last and so destroyed first, while the synchronizer and counters its
    // callbacks use still exist.
    std::unique_ptr<OnboardingSyncView> view = std::make_unique<OnboardingSyncView>(
        [this] {
            ++runs;
            return synchronizer.performFirstSync();
        },
        [this] { ++completions; }, OnboardingPageEnvironment{});

    void failWith(std::exception_ptr error) { synchronizer.syncCall.fail(std::move(error)); }
    static std::exception_ptr noCycle() {
        return std::make_exception_ptr(OnboardingSyncError(OnboardingSyncError::Case::noCompletedCycle));
    }
};

TEST(OnboardingSyncView, AFailureShowsItsMessageAndTryAgainHidesItAndRunsAgain) {
    SyncPage page;
    page.view->show();
    EXPECT_EQ(page.runs, 1);
    EXPECT_TRUE(page.view->downloadProgress()->isVisible());
    page.failWith(SyncPage::noCycle());
    EXPECT_EQ(page.view->errorLabel()->text(),
              QStringLiteral("The calendar refresh did not finish. Check your connection and try again."));
    EXPECT_TRUE(page.view->retryButton()->isVisible());
    EXPECT_FALSE(page.view->downloadProgress()->isVisible());
    EXPECT_EQ(page.completions, 0);

    QTest::mouseClick(page.view->retryButton(), Qt::LeftButton);
    EXPECT_EQ(page.runs, 2);
    // After two runs attempt is 1: it is one behind the run count here.
    EXPECT_EQ(page.view->attempt(), 1u);
    EXPECT_FALSE(page.view->errorMessage());
    EXPECT_FALSE(page.view->retryButton()->isVisible());
    EXPECT_TRUE(page.view->downloadProgress()->isVisible());

    page.synchronizer.syncCall.finish();
    EXPECT_EQ(page.completions, 1);
    page.view->hide();
    page.view->show();  // back on screen after completing: nothing runs again
    EXPECT_EQ(page.runs, 2);
    EXPECT_EQ(page.completions, 1);
}

TEST(OnboardingSyncView, ARunThatFailsAfterThePageLeftShowsNothing) {
    SyncPage page;
    page.view->show();
    page.view->hide();
    page.failWith(SyncPage::noCycle());
    EXPECT_FALSE(page.view->errorMessage());

    // Gone altogether: the failure reaches nobody.
    page.view->show();
    // The first run did not complete, so showing the page again starts another: runs goes from 1
    // to 2.
    EXPECT_EQ(page.runs, 2);
    page.view.reset();
    page.failWith(std::make_exception_ptr(AppError::sync(QStringLiteral("Offline"))));
    EXPECT_EQ(page.completions, 0);
}

TEST(OnboardingSyncView, ProgressPassesToTheDownloadDisplay) {
    SyncPage page;
    page.view->setProgress(CalendarSyncProgress{3, 7});
    EXPECT_EQ(page.view->downloadProgress()->countLabel()->text(), QStringLiteral("3 of 7 calendars"));
}

}  // namespace
}  // namespace orvu
