// The "Developer" menu and the two confirmations over an offscreen window,
// the real controller and a manual clock.
#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtGui/QAction>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QMessageBox>
#include <chrono>

#include "OrvuCore/Store/OrvuModelContainerFactory.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuPersistence/ModelContainer.h"
#include "Support/Coro.h"
#include "orvu_Calendar/Diagnostics/DeveloperMenuController.h"
#include "orvu_Calendar/MainWindow/DeveloperConfirmations.h"
#include "orvu_Calendar/MainWindow/Menu/DeveloperMenu.h"
#include "orvu_Calendar/Runtime/AppCommandNames.h"

namespace orvu {
namespace {

using namespace std::chrono_literals;

// The real controller, confirmations and menu over one shown window. The menu and the dialogs
// share the controller, so a menu item sets a request there and the dialog follows it. The
// recording hooks write to a list, which shows which were called and in what order.
struct DeveloperWindow {
    explicit DeveloperWindow(bool withRecording = false, QString storePath = {}) {
        DeveloperMenuController::Environment environment;
        environment.clock = clock;
        environment.storePath = std::move(storePath);
        // With crash reporting off, a confirmed test crash ends in a status message; otherwise it
        // could end the test process itself.
        environment.isCrashReportingRunning = [] { return false; };
        controller = std::make_unique<DeveloperMenuController>(std::move(environment));
        window.resize(800, 600);
        window.show();
        confirmations = std::make_unique<DeveloperConfirmations>(*controller, &window);
        DeveloperMenu::Environment menuEnvironment;
        menuEnvironment.controller = controller.get();
        menuEnvironment.center = &center;
        // Left unset, the three hooks stay empty functions, and the menu disables their items.
        if (withRecording) {
            menuEnvironment.startResponsivenessRecording = [this] { recording << "start"; };
            menuEnvironment.stopResponsivenessRecording = [this] { recording << "stop"; };
            menuEnvironment.showResponsivenessReport = [this] { recording << "report"; };
        }
        menu = std::make_unique<DeveloperMenu>(window.menuBar(), std::move(menuEnvironment));
    }

    // Presses the first button whose text matches exactly. click() runs the connected slots before
    // it returns, so callers can check the outcome on the next line. A missing button fails the
    // test but does not stop it.
    static void click(QMessageBox* box, const QString& text) {
        for (QAbstractButton* button : box->buttons())
            if (button->text() == text) return button->click();
        ADD_FAILURE() << "no button " << text.toStdString();
    }
    QString status() const { return menu->action(QStringLiteral("status"))->text(); }

    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    NotificationCenter center;
    QMainWindow window;
    // The controller is declared after the window but before the two objects that use it. Members
    // are destroyed in reverse, so menu and confirmations go first, while controller and window
    // still exist.
    std::unique_ptr<DeveloperMenuController> controller;
    std::unique_ptr<DeveloperConfirmations> confirmations;
    std::unique_ptr<DeveloperMenu> menu;
    QStringList recording;
};

// Follows one request from menu item to dialog to controller to status text. Confirming has to
// reset the controller's flag.
TEST(DeveloperMenu, TheTestCrashAsksFirstAndWithCrashReportingOffSaysDiagnosticsDisabledForThreeSeconds) {
    DeveloperWindow w;
    ASSERT_EQ(w.window.menuBar()->actions().last()->text(), QStringLiteral("Developer"));
    EXPECT_EQ(w.status(), QStringLiteral("No large store counted"));

    w.menu->action(QStringLiteral("testCrash"))->trigger();
    QMessageBox* box = w.confirmations->crashDialog();
    // Asserted rather than expected, because the lines below dereference the box.
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->windowModality(), Qt::WindowModal);
    EXPECT_EQ(box->text(), QStringLiteral("Trigger diagnostics test crash?"));
    EXPECT_EQ(
        box->informativeText(),
        QStringLiteral("The app will intentionally terminate so crash reporting can validate crash handling "
                       "and symbolication."));
    DeveloperWindow::click(box, QStringLiteral("Crash Now"));
    EXPECT_FALSE(w.controller->confirmsDiagnosticsTestCrash());
    EXPECT_EQ(w.status(), QStringLiteral("Diagnostics disabled"));
    // Checks both sides of the limit: at 2900 ms the message still stands, at 3000 ms the status
    // returns to its usual text. The manual clock makes this exact and free of waiting.
    w.clock->advance(2900ms);
    EXPECT_EQ(w.status(), QStringLiteral("Diagnostics disabled"));
    w.clock->advance(100ms);
    EXPECT_EQ(w.status(), QStringLiteral("No large store counted"));
}

// The controller's flag and the dialog follow each other in both directions: a button resets the
// flag, and resetting the flag closes the dialog.
TEST(DeveloperMenu, CancellingTheHangWritesFalseAndRunsNothingAndAWithdrawnRequestClosesItsDialog) {
    DeveloperWindow w;
    w.menu->action(QStringLiteral("testHang"))->trigger();
    QMessageBox* box = w.confirmations->hangDialog();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), QStringLiteral("Trigger diagnostics test hang?"));
    DeveloperWindow::click(box, QStringLiteral("Cancel"));
    EXPECT_FALSE(w.controller->confirmsObservabilityTestHang());
    EXPECT_EQ(w.controller->message(), std::nullopt);

    w.controller->setConfirmsDiagnosticsTestCrash(true);
    // A QPointer, because closing may delete the dialog; it then turns null, where a plain pointer
    // would dangle. The check below accepts both a deleted and a hidden dialog.
    QPointer<QMessageBox> crash = w.confirmations->crashDialog();
    ASSERT_TRUE(crash && crash->isVisible());
    w.controller->setConfirmsDiagnosticsTestCrash(false);
    EXPECT_TRUE(!crash || !crash->isVisible());
    // A crash request that had been carried out would have left "Diagnostics disabled" here, so an
    // empty message shows that withdrawing it ran nothing.
    EXPECT_EQ(w.controller->message(), std::nullopt);
}

// The refresh item does no counting itself: it posts a notification, and the observer has run by
// the time trigger() returns.
TEST(DeveloperMenu, CountsPostTheRefreshAndTheRecordingItemsCallTheirHooksOrAreDisabled) {
    DeveloperWindow w(true);
    int refreshes = 0;
    const auto token = w.center.addObserver(AppCommandNames::refreshDeveloperDatasetStats,
                                            [&](const Notification&) { ++refreshes; });
    w.menu->action(QStringLiteral("refreshCounts"))->trigger();
    EXPECT_EQ(refreshes, 1);
    for (const char* id : {"startRecording", "stopRecording", "showReport"})
        w.menu->action(QString::fromLatin1(id))->trigger();
    EXPECT_EQ(w.recording, (QStringList{"start", "stop", "report"}));

    // A second window without hooks, to show that the items are disabled rather than enabled and
    // idle.
    DeveloperWindow without;
    for (const char* id : {"startRecording", "stopRecording", "showReport"})
        EXPECT_FALSE(without.menu->action(QString::fromLatin1(id))->isEnabled()) << id;
}

// A passing message takes precedence over the counts but does not discard them: they arrive while
// "hello" shows and appear once its three seconds are over.
TEST(DeveloperMenu, TheStatusShowsTheLargeStoresCountsWhenNoMessageShows) {
    // Declared first so that it is destroyed last, after the container and the window that use the
    // store inside it.
    QTemporaryDir folder;
    const QString large = folder.filePath(QStringLiteral("large-debug.store"));
    DeveloperWindow w(false, large);
    // Creates the store at the path the controller was given. It is new and empty, hence the zeros
    // in the final text.
    const auto container = OrvuModelContainerFactory::makePersistentContainer(large, w.clock->now());
    w.controller->showMessage(QStringLiteral("hello"));
    // Runs the coroutine to its end, so the counts are already in when the status is read.
    test::run(w.controller->refreshLargeDatasetCounts(container));
    EXPECT_EQ(w.status(), QStringLiteral("hello"));
    w.clock->advance(3s);
    EXPECT_EQ(w.status(),
              QStringLiteral("Large store: 0 calendars, 0 events, 0 with attendees, 0 recurring"));
}

}  // namespace
}  // namespace orvu
