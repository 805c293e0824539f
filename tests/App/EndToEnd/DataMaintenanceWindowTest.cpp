// The data operations through the composed main window: its toolbar's sync
// button follows the controller, and the settings' "Open…" shows the sync
// diagnostics sheet over the main window.
#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>

#include "App/AppComposition.h"
#include "App/MainWindow/DemoMainWindowSupport.h"
#include "App/Settings/DataMaintenance/ScriptedMaintenanceEngine.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuSync/SyncManager.h"
#include "Support/Coro.h"
#include "orvu_Calendar/App/AppDelegate.h"
#include "orvu_Calendar/App/MainWindowScene.h"
#include "orvu_Calendar/App/RunApplication.h"
#include "orvu_Calendar/Demo/CalendarDemoFixtures.h"
#include "orvu_Calendar/MainWindow/MainWindow.h"
#include "orvu_Calendar/MainWindow/MainWindowToolbar.h"
#include "orvu_Calendar/Runtime/AppBootstrap.h"
#include "orvu_Calendar/Runtime/CommandLine.h"
#include "orvu_Calendar/Runtime/ServiceStartup.h"
#include "orvu_Calendar/Settings/DataMaintenance/DataAndSyncSections.h"
#include "orvu_Calendar/Settings/DataMaintenance/DataMaintenanceController.h"
#include "orvu_Calendar/Settings/DataMaintenance/SyncDiagnosticsPresenter.h"

namespace orvu {
namespace {

namespace demo = CalendarDemoFixtures;

// Builds a MainWindowScene around a DataMaintenanceController whose service is a scripted engine,
// so a test decides when the engine is busy and when an operation ends. SetUp composes signed-out
// services over a demo container, passes the controller to the scene through the
// ApplicationContext, and starts the bootstrap last. The tests then change the controller or click
// widgets and read the result from the other side. One ManualClock and one in-memory defaults
// object serve the whole composition.
class DataMaintenanceWindowTest : public ::testing::Test {
protected:
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(demo::demoAnchor());
    std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
    test::AppComposition app;
    std::unique_ptr<AppDelegate> delegate;
    // Shared with the controller, so a test can still script the engine after setService.
    std::shared_ptr<test::ScriptedMaintenanceEngine> engine =
        std::make_shared<test::ScriptedMaintenanceEngine>();
    // Declared before the context and the scene, which reach it through a raw pointer: members are
    // destroyed in reverse order, so the controller goes last of the three.
    std::unique_ptr<DataMaintenanceController> controller;
    std::unique_ptr<ApplicationContext> context;
    std::unique_ptr<MainWindowScene> scene;

    void SetUp() override {
        TimeZone::setCurrentForTesting(demo::demoCalendar().timeZone());
        app.composeServices(test::demoContainer(clock), test::signedOutDemoStartup(clock, defaults));
        delegate = std::make_unique<AppDelegate>(clock, app.center);
        controller =
            std::make_unique<DataMaintenanceController>(DataMaintenanceController::Environment{clock, {}});
        controller->setService(engine);
        // Nobody is signed in here, so the accounts snapshot is set by hand.
        controller->setHasAccountsSnapshot(true);
        context = std::make_unique<ApplicationContext>(
            ApplicationContext{app.options, false, clock, defaults, app.center, *app.bootstrap,
                               *app.syncManager, *app.startup, *delegate});
        context->dataMaintenance = controller.get();
        // Reads the bootstrap's state at the time of the call; a value taken here would predate
        // the start below.
        context->refreshMaintenanceSnapshot = [this] {
            controller->setIsBootstrapReady(app.bootstrap->state() == AppBootstrap::State::ready);
        };
        scene = std::make_unique<MainWindowScene>(*context);
        test::run(app.bootstrap->start());
        // A fatal failure in SetUp keeps the test body from running, so no test dereferences a
        // null toolbar.
        ASSERT_NE(scene->window()->toolbar(), nullptr);
    }

    void TearDown() override {
        // Left to the fixture's destructor, the scene would outlive the time zone override that is
        // lifted below.
        scene.reset();
        QApplication::setActiveWindow(nullptr);
        TimeZone::setCurrentForTesting(std::nullopt);
    }
};

// Each cause is undone before the next is tried (offline, engine busy, own operation), so a
// disabled button has a single explanation.
TEST_F(DataMaintenanceWindowTest, TheToolbarSyncButtonFollowsTheControllersAvailability) {
    QAbstractButton* sync = scene->window()->toolbar()->syncButton();
    // The toolbar applies its state on the next turn of the event loop.
    const auto enabled = [sync] {
        QCoreApplication::processEvents();
        return sync->isEnabled();
    };
    EXPECT_TRUE(enabled()) << "the store opened: data operations are available";
    controller->setIsOnlineSnapshot(false);
    EXPECT_FALSE(enabled());
    controller->setIsOnlineSnapshot(true);
    engine->busy = true;
    // Setting the engine's flag notifies nobody; this call makes the controller look again.
    controller->engineStateDidChange();
    EXPECT_FALSE(enabled()) << "the engine syncs on its own";
    engine->busy = false;
    controller->engineStateDidChange();
    // Fatal, because click() does nothing on a disabled button.
    ASSERT_TRUE(enabled());

    sync->click();
    // Comparing the whole list also shows that the online and busy changes above started no
    // operation.
    EXPECT_EQ(engine->calls, std::vector<std::string>{"syncNow"});
    EXPECT_FALSE(enabled()) << "one operation at a time";
    engine->finish();
    EXPECT_TRUE(enabled());
    EXPECT_EQ(controller->lastSuccessfulOperation(), DataMaintenanceOperation::syncNow);
}

TEST_F(DataMaintenanceWindowTest, OpenShowsTheDiagnosticsSheetOverTheMainWindowAndDoneClosesIt) {
    // The sections as the settings window shows them, in a window of their own.
    DataAndSyncSections sections({controller.get(), app.syncManager.get(), defaults, &app.center, nullptr});
    // The sections and the scene share the controller, whose showsSyncDiagnostics switch links the
    // button in this window to the sheet in the other.
    sections.show();
    ASSERT_TRUE(sections.diagnosticsButton()->isEnabled());
    sections.diagnosticsButton()->click();

    SyncDiagnosticsView* sheet = scene->window()->syncDiagnostics()->sheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->parentWidget(), scene->window());
    EXPECT_TRUE(sheet->isVisible());
    // The sheet is still loading when it appears, so the test waits before closing it.
    ASSERT_TRUE(test::spinUntil([&] { return !sheet->isLoading(); }));

    sheet->doneButton()->click();
    EXPECT_FALSE(controller->showsSyncDiagnostics()) << "closing the sheet clears the switch";
    // Asks the presenter again, as the earlier sheet pointer may no longer be valid.
    EXPECT_EQ(scene->window()->syncDiagnostics()->sheet(), nullptr);
}

}  // namespace
}  // namespace orvu
