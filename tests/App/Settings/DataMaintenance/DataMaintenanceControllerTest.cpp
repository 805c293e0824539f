/*
 * Checks the rules of the data maintenance controller without widgets: when an operation may
 * start, what is published while it runs, and what is left after success, refusal or failure.
 * Tests set the controller's snapshots directly, or change the scripted engine and the network
 * flag and let a refresh or a perform read them. Unless the engine is told to end at once, an
 * operation stays open until the test calls finish(), and the state in between can be compared.
 * Signal counts show that values which stay the same are not announced.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "App/Settings/DataMaintenance/ScriptedMaintenanceEngine.h"
#include "OrvuCore/Preferences/AppError.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuSync/DataMaintenanceSyncError.h"
#include "orvu_Calendar/Settings/DataMaintenance/DataMaintenanceController.h"

namespace orvu {
namespace {

using Availability = DataMaintenanceController::Availability;
using Operation = DataMaintenanceOperation;

// A controller whose every snapshot allows an operation, over a scripted engine.
struct Fixture {
    // Meets every condition for an operation, so a test breaks just the one it is about and the
    // reason it gets back can have no other cause.
    Fixture() {
        controller.setService(engine);
        controller.setIsBootstrapReady(true);
        controller.setHasAccountsSnapshot(true);
    }
    // The fields a caller can see, for before/after comparisons.
    struct Fields {
        std::optional<Operation> active;
        std::optional<double> progress;
        std::optional<Date> lastSync;
        std::optional<Operation> lastOperation;
        std::optional<QString> error;
        // Compares all five fields, including whether each optional is empty, so no progress and a
        // progress of 0.0 count as different.
        bool operator==(const Fields&) const = default;
    };
    // Copies the values, so the result keeps describing the moment it was taken while the
    // controller moves on.
    Fields fields() const {
        return {controller.activeOperation(), controller.progress(), controller.lastSuccessfulSync(),
                controller.lastSuccessfulOperation(), controller.errorMessage()};
    }

    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    // The network as the controller's closure sees it. The controller keeps its own snapshot of
    // it, which setIsOnlineSnapshot can change without touching this flag.
    bool online = true;
    std::shared_ptr<test::ScriptedMaintenanceEngine> engine =
        std::make_shared<test::ScriptedMaintenanceEngine>();
    // Declared last because its closure reads the flag above; it is also destroyed first, before
    // the engine and the clock it was given.
    DataMaintenanceController controller{{clock, [this] { return online; }}};
};

// Several cases break more than one condition on purpose, since only those show the order: busy,
// not ready, restricted runtime, onboarding, no accounts, offline.
TEST(DataMaintenanceController, AvailabilityTakesTheFirstReasonThatHoldsInItsOrder) {
    struct Case {
        const char* label;
        // Changes a fresh fixture. The test calls no refresh afterwards, so controller values set
        // here stay as they are, while the engine's busy and configured flags have to be read when
        // availability is asked.
        std::function<void(Fixture&)> arrange;
        Availability expected;
        const char* message;
    };
    const Case cases[] = {
        {"all clear", [](Fixture&) {}, Availability::available, ""},
        {"engine busy wins over everything",
         [](Fixture& f) {
             // Three reasons hold at once: busy, not ready and offline. Busy must win.
             f.engine->busy = true;
             f.controller.setIsBootstrapReady(false);
             f.controller.setIsOnlineSnapshot(false);
         },
         Availability::busy, "Another data operation is already in progress."},
        {"no bootstrap", [](Fixture& f) { f.controller.setIsBootstrapReady(false); }, Availability::notReady,
         "Calendar data is still getting ready."},
        {"unconfigured engine", [](Fixture& f) { f.engine->configured = false; }, Availability::notReady,
         "Calendar data is still getting ready."},
        {"demo mode during onboarding",
         [](Fixture& f) {
             // Both the runtime and the onboarding reason hold; the runtime comes first, because
             // finishing the onboarding would not make the operations available.
             f.controller.setIsRestrictedRuntime(true);
             f.controller.setIsOnboarding(true);
         },
         Availability::restrictedRuntime, "Data operations are not available in demo mode."},
        {"onboarding", [](Fixture& f) { f.controller.setIsOnboarding(true); }, Availability::onboarding,
         "Finish onboarding before using data operations."},
        {"offline without accounts",
         [](Fixture& f) {
             // Without an account, being back online would not help, so the missing account is
             // named before the network.
             f.controller.setHasAccountsSnapshot(false);
             f.controller.setIsOnlineSnapshot(false);
         },
         Availability::noAccounts, "Connect a calendar account to use data operations."},
        {"offline", [](Fixture& f) { f.controller.setIsOnlineSnapshot(false); }, Availability::offline,
         "Connect to the internet and try again."},
    };
    for (const Case& c : cases) {
        // A new fixture for each case, so that a condition broken by one does not carry over into
        // the next.
        Fixture f;
        c.arrange(f);
        EXPECT_EQ(f.controller.availability(), c.expected) << c.label;
        EXPECT_EQ(DataMaintenanceController::message(c.expected), QString::fromUtf8(c.message)) << c.label;
    }
    // Busy covers more than the controller's own work: the engine can be syncing by itself while
    // no operation of the controller is active.
    Fixture periodic;
    periodic.engine->busy = true;
    EXPECT_TRUE(periodic.controller.isBusy()) << "the engine's own sync makes the controller busy";
    EXPECT_FALSE(periodic.controller.activeOperation().has_value());
}

// Each refusal must leave its reason in the error message, no active operation and no call in the
// engine. The three parts differ in where the reason comes from: a missing engine, a busy engine,
// and snapshots that have gone stale.
TEST(DataMaintenanceController, RefusalsPublishTheReasonAndStartNothing) {
    // Before the engine is wired.
    DataMaintenanceController bare({std::make_shared<ManualClock>(), {}});
    // The bootstrap is marked ready, so the missing engine is the only thing left that can give
    // the "getting ready" answer.
    bare.setIsBootstrapReady(true);
    static_cast<void>(bare.perform(Operation::syncNow));
    EXPECT_EQ(bare.errorMessage(), QStringLiteral("Calendar data is still getting ready."));
    EXPECT_FALSE(bare.activeOperation().has_value());

    // The engine's periodic sync: refused as busy, the engine never asked.
    Fixture f;
    f.engine->busy = true;
    static_cast<void>(f.controller.perform(Operation::reloadEventHistory));
    EXPECT_EQ(f.controller.errorMessage(), QStringLiteral("Another data operation is already in progress."));
    EXPECT_TRUE(f.engine->calls.empty());

    // Offline without accounts: the accounts reason, read fresh from the engine and the network.
    Fixture offline;
    // The fixture has set the accounts snapshot to true, and only the engine and the network
    // change here. The refusal proves that perform reads both again before it decides; with the
    // old snapshots the sync would have started.
    offline.engine->accounts = false;
    offline.online = false;
    static_cast<void>(offline.controller.perform(Operation::syncNow));
    EXPECT_EQ(offline.controller.errorMessage(),
              QStringLiteral("Connect a calendar account to use data operations."));
    // The new network state is kept even though the operation was refused for another reason.
    EXPECT_FALSE(offline.controller.isOnlineSnapshot());
    EXPECT_TRUE(offline.engine->calls.empty());
}

// A second start is ignored in silence, unlike the refusals above, which publish a message.
// Writing one here would put an error beside an operation that is running well.
TEST(DataMaintenanceController, ASecondPerformWhileOneRunsChangesNothingNotEvenTheMessage) {
    Fixture f;
    // The result is kept, because its end is checked after finish().
    auto first = f.controller.perform(Operation::rebuildLocalCalendarCache);
    ASSERT_EQ(f.controller.activeOperation(), Operation::rebuildLocalCalendarCache);
    EXPECT_EQ(f.controller.progress(), 0.0);
    const Fixture::Fields before = f.fields();
    int signals = 0;
    // Connected after the first operation has started, so that its own signals are not counted.
    QObject::connect(&f.controller, &DataMaintenanceController::stateChanged, [&] { ++signals; });

    auto second = f.controller.perform(Operation::syncNow);
    // The ignored call ends at once and does not wait for the first operation.
    EXPECT_TRUE(second.isReady());
    EXPECT_EQ(f.fields(), before);
    EXPECT_EQ(signals, 0);
    EXPECT_EQ(f.engine->calls, (std::vector<std::string>{"rebuildLocalCalendarCache"}));
    f.engine->finish();
    EXPECT_TRUE(first.isReady());
    EXPECT_EQ(f.controller.lastSuccessfulOperation(), Operation::rebuildLocalCalendarCache);
}

// Uses one operation for all the reports, then keeps its callback beyond the end to show that it
// can change neither the finished progress nor that of the next operation.
TEST(DataMaintenanceController, ProgressIsClampedAndAReportAfterTheEndIsIgnored) {
    Fixture f;
    auto running = f.controller.perform(Operation::reloadEventHistory);
    // Finite values are held between 0 and 1, so 1.7 becomes 1.0. NaN and infinity both become
    // 0.0: infinity counts as no usable number and not as a finished operation.
    const std::pair<double, double> cases[] = {{-0.5, 0.0},
                                               {std::numeric_limits<double>::quiet_NaN(), 0.0},
                                               {0.4, 0.4},
                                               {1.7, 1.0},
                                               {std::numeric_limits<double>::infinity(), 0.0}};
    for (const auto& [reported, stored] : cases) {
        // The reports reach the same operation one after the other. The last one takes the
        // progress from 1.0 back to 0.0, so a lower value is accepted and progress is not forced
        // to grow.
        f.engine->progress(reported);
        ASSERT_TRUE(f.controller.progress().has_value()) << reported;
        EXPECT_EQ(*f.controller.progress(), stored) << reported;
    }
    // Copied while the operation runs, since the next perform hands the engine a callback of its
    // own and this one has to stay bound to the ended operation.
    const DataMaintenanceServicing::Progress late = f.engine->progress;
    f.engine->finish();
    ASSERT_TRUE(running.isReady());
    // A success leaves the progress at 1.0; a failure clears it, as the failure test below checks.
    EXPECT_EQ(f.controller.progress(), 1.0);
    late(0.3);
    EXPECT_EQ(f.controller.progress(), 1.0) << "a report of an ended operation changes nothing";

    // Nor does it reach the next operation.
    auto next = f.controller.perform(Operation::syncNow);
    // The second operation is running now, so merely checking that something is active would let
    // the 0.7 through. The report has to be matched to the operation it belongs to.
    late(0.7);
    EXPECT_EQ(f.controller.progress(), 0.0);
    f.engine->finish();
}

// The date can come from two places, the controller's clock at a success and the engine's own
// date. Whichever is later is kept, and an earlier one changes nothing and sends no signal.
TEST(DataMaintenanceController, SuccessDatesTheSyncAndTheDateNeverMovesBack) {
    Fixture f;
    f.engine->immediate = true;
    // No engine date: the success is dated now.
    static_cast<void>(f.controller.perform(Operation::syncNow));
    // The manual clock moves only when told to, so the two times can be compared exactly.
    EXPECT_EQ(f.controller.lastSuccessfulSync(), f.clock->now());
    EXPECT_EQ(f.controller.lastSuccessfulOperation(), Operation::syncNow);
    EXPECT_FALSE(f.controller.activeOperation().has_value());

    const Date later = f.clock->now().addingSeconds(600);
    f.engine->lastSync = later;
    f.controller.refreshSnapshots();
    EXPECT_EQ(f.controller.lastSuccessfulSync(), later);
    int changes = 0;
    QObject::connect(&f.controller, &DataMaintenanceController::lastSuccessfulSyncChanged,
                     [&] { ++changes; });
    // 600 seconds ahead less 3600 puts the engine's date 3000 seconds before the clock's time, and
    // well before the date already held.
    f.engine->lastSync = later.addingSeconds(-3600);
    f.controller.refreshSnapshots();
    // This success would be dated with the clock's time, which is still 600 seconds earlier than
    // the held date, so it must not move it either.
    static_cast<void>(f.controller.perform(Operation::forceResyncAllCalendars));
    EXPECT_EQ(f.controller.lastSuccessfulSync(), later);
    EXPECT_EQ(changes, 0);
}

// Errors raised by the engine itself must read the same as the refusals the controller makes
// before a start, so the user sees one sentence for one reason, whichever side noticed it.
TEST(DataMaintenanceController, EachFailureShowsItsTextAndClearsTheLastSuccess) {
    struct Case {
        std::exception_ptr error;
        const char* text;
    };
    using Refusal = DataMaintenanceSyncError::Case;
    const Case cases[] = {
        {std::make_exception_ptr(DataMaintenanceSyncError(Refusal::operationInProgress)),
         "Another data operation is already in progress."},
        {std::make_exception_ptr(DataMaintenanceSyncError(Refusal::notConfigured)),
         "Calendar data is still getting ready."},
        {std::make_exception_ptr(DataMaintenanceSyncError(Refusal::noAccounts)),
         "Connect a calendar account to use data operations."},
        {std::make_exception_ptr(DataMaintenanceSyncError(Refusal::offline)),
         "Connect to the internet and try again."},
        {std::make_exception_ptr(
             AppError::sync(QStringLiteral("Some calendars could not be refreshed (1)."))),
         "Sync failed: Some calendars could not be refreshed (1)."},
    };
    for (const Case& c : cases) {
        Fixture f;
        f.engine->immediate = true;
        // Succeeds first, so that there is a last operation for the failure to clear; otherwise
        // the check for an empty value would prove nothing.
        static_cast<void>(f.controller.perform(Operation::syncNow));
        ASSERT_EQ(f.controller.lastSuccessfulOperation(), Operation::syncNow);
        f.engine->failure = c.error;
        static_cast<void>(f.controller.perform(Operation::reloadEventHistory));
        EXPECT_EQ(f.controller.errorMessage(), QString::fromUtf8(c.text));
        EXPECT_FALSE(f.controller.lastSuccessfulOperation().has_value()) << c.text;
        EXPECT_FALSE(f.controller.progress().has_value()) << c.text;
        EXPECT_FALSE(f.controller.activeOperation().has_value()) << c.text;
        // The next start clears the message.
        f.engine->failure = nullptr;
        static_cast<void>(f.controller.perform(Operation::syncNow));
        EXPECT_FALSE(f.controller.errorMessage().has_value()) << c.text;
    }
}

// Counts signals against calls. The setters and the refresh both compare with the current value
// first, so followers are not made to redraw for nothing.
TEST(DataMaintenanceController, FieldsSignalOnlyWhenTheyChange) {
    Fixture f;
    int snapshots = 0, diagnostics = 0;
    QObject::connect(&f.controller, &DataMaintenanceController::isOnlineSnapshotChanged,
                     [&] { ++snapshots; });
    QObject::connect(&f.controller, &DataMaintenanceController::showsSyncDiagnosticsChanged,
                     [&] { ++diagnostics; });
    // The snapshot is already true, and so is the network flag, so neither call is a change.
    f.controller.setIsOnlineSnapshot(true);
    f.controller.refreshSnapshots();
    EXPECT_EQ(snapshots, 0);
    f.online = false;
    f.controller.refreshSnapshots();
    // The first refresh finds the network gone and signals; the second finds the same state and
    // stays silent.
    f.controller.refreshSnapshots();
    EXPECT_EQ(snapshots, 1);
    f.controller.setShowsSyncDiagnostics(true);
    f.controller.setShowsSyncDiagnostics(true);
    f.controller.setShowsSyncDiagnostics(false);
    // The three calls make two changes, to true and back to false.
    EXPECT_EQ(diagnostics, 2);
}

// The launcher gets exactly one report for each operation, at its end and not at its start: the
// failure text, or an empty string after a success.
TEST(DataMaintenanceController, TheLauncherSyncReportsTheFailureTextOnceItEnds) {
    Fixture f;
    QStringList reports;
    f.engine->failure = std::make_exception_ptr(AppError::sync(QStringLiteral("Google did not answer.")));
    f.controller.performSyncNow([&](const QString& message) { reports << message; });
    EXPECT_TRUE(reports.isEmpty());
    // The operation has started but the engine has not finished it, which is why no report has
    // arrived yet.
    EXPECT_FALSE(f.controller.isAvailable());
    f.engine->finish();
    EXPECT_EQ(reports, QStringList{QStringLiteral("Sync failed: Google did not answer.")});
    f.engine->failure = nullptr;
    f.controller.performSyncNow([&](const QString& message) { reports << message; });
    f.engine->finish();
    EXPECT_EQ(reports, (QStringList{QStringLiteral("Sync failed: Google did not answer."), QString()}));
    // A controller gone mid-operation: the engine's late end reaches nothing.
    auto controller = std::make_unique<DataMaintenanceController>(DataMaintenanceController::Environment{});
    controller->setService(f.engine);
    controller->setIsBootstrapReady(true);
    controller->setHasAccountsSnapshot(true);
    bool called = false;
    controller->performSyncNow([&](const QString&) { called = true; });
    // The callback is copied while the controller exists and called after it is gone. Neither it
    // nor the engine's finish() may touch the destroyed controller or call the report function.
    const DataMaintenanceServicing::Progress progress = f.engine->progress;
    controller.reset();
    progress(0.5);
    f.engine->finish();
    EXPECT_FALSE(called);
}

}  // namespace
}  // namespace orvu
