#include <QtCore/QProcessEnvironment>

#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuGoogleAPI/GoogleApiTestTasks.h"
#include "OrvuSync/SyncManager.h"
#include "OrvuSync/SyncManagerTestFixture.h"
#include "Support/Coro.h"
#include "Support/HeldRoute.h"
#include "orvu_Calendar/Runtime/FirstSyncWait.h"
#include "orvu_Calendar/Runtime/RunModes.h"

namespace orvu {
namespace {

// The two checks share the environment rules; their arguments differ: a
// unit-test host is any argument holding "xctest", a telemetry-free run one
// of three exact arguments.
TEST(RunModes, UnitTestAndAutomatedTestRunsAreToldByTheirEnvironmentAndArguments) {
    struct Case {
        const char* name;
        QList<std::pair<QString, QString>> environment;
        QStringList arguments;
        bool unitTests;
        bool automated;
    };
    const Case cases[] = {
        {"nothing", {}, {"orvu"}, false, false},
        {"ORVU_UNIT_TESTING=1", {{"ORVU_UNIT_TESTING", "1"}}, {"orvu"}, true, true},
        {"ORVU_UNIT_TESTING=0", {{"ORVU_UNIT_TESTING", "0"}}, {"orvu"}, false, false},
        {"ORVU_UNIT_TESTING=true", {{"ORVU_UNIT_TESTING", "true"}}, {"orvu"}, false, false},
        {"ORVU_UNIT_TESTING empty", {{"ORVU_UNIT_TESTING", ""}}, {"orvu"}, false, false},
        {"ORVU_UNIT_TESTING= 1", {{"ORVU_UNIT_TESTING", " 1"}}, {"orvu"}, false, false},
        {"XCTestConfigurationFilePath", {{"XCTestConfigurationFilePath", "/x"}}, {"orvu"}, true, true},
        {"XCTestBundlePath", {{"XCTestBundlePath", "/x"}}, {"orvu"}, true, true},
        {"XCInjectBundleInto empty", {{"XCInjectBundleInto", ""}}, {"orvu"}, true, true},
        {"xctest inside a path, mixed case", {}, {"orvu", "/tmp/Runner.XcTeSt/bundle"}, true, false},
        {"the program itself", {}, {"/opt/xctest-host/orvu"}, true, false},
        {"a near miss", {}, {"orvu", "x-ctest"}, false, false},
        {"-uiTesting", {}, {"orvu", "-uiTesting"}, false, true},
        {"--uitesting", {}, {"orvu", "--uitesting"}, false, true},
        {"--disable-telemetry-for-testing", {}, {"orvu", "--disable-telemetry-for-testing"}, false, true},
        {"--uiTesting (case differs)", {}, {"orvu", "--uiTesting"}, false, false},
        {"--uitesting=1 (not exact)", {}, {"orvu", "--uitesting=1"}, false, false},
    };
    for (const Case& c : cases) {
        QProcessEnvironment environment;
        for (const auto& [name, value] : c.environment) environment.insert(name, value);
        EXPECT_EQ(isRunningUnitTests(environment, c.arguments), c.unitTests) << c.name;
        EXPECT_EQ(isAutomatedTestRun(environment, c.arguments), c.automated) << c.name;
    }
}

TEST(RunModes, AQuietLaunchIsDemoATestRunOrTheLargeDebugStore) {
    struct Case {
        bool demo, unitTest;
        QString store;
        bool expected;
    };
    const Case cases[] = {
        {false, false, "/home/a/.local/share/orvu/default.store", false},
        {false, false, "/home/a/.local/share/orvu/large-debug.store", true},
        {false, false, "/home/a/.local/share/orvu/large-debug.store.bak", false},
        {true, false, "/home/a/.local/share/orvu/default.store", true},
        {false, true, "/home/a/.local/share/orvu/default.store", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isQuietLaunch(c.demo, c.unitTest, c.store), c.expected)
            << c.demo << c.unitTest << c.store.toStdString();
}

// The first-sync wait's verdict, from what the sync manager recorded.
TEST(FirstSyncWait, CountsACycleThatEndedAfterTheRequestAndAcceptsPartialOutcomes) {
    const Date requested(1000.0);
    const AppError offline = AppError::sync(QStringLiteral("offline"));
    enum class Verdict { success, recordedError, noCompletedCycle };
    struct Case {
        const char* name;
        std::optional<double> lastSyncOffset;  // seconds after the request
        bool error;
        std::optional<InitialSyncOutcome> outcome;
        Verdict expected;
    };
    const Case cases[] = {
        {"ended after the request", 2.0, false, std::nullopt, Verdict::success},
        {"ended 0.05 s before the request", -0.05, false, std::nullopt, Verdict::success},
        {"ended 0.2 s before the request", -0.2, false, std::nullopt, Verdict::noCompletedCycle},
        {"never ran", std::nullopt, false, std::nullopt, Verdict::noCompletedCycle},
        {"an old cycle and an error", -5.0, true, InitialSyncOutcome::complete(), Verdict::recordedError},
        {"completed with an error and no summary", 1.0, true, std::nullopt, Verdict::recordedError},
        {"completed with an error, partial outcome", 1.0, true, InitialSyncOutcome::partial(3),
         Verdict::success},
        {"completed with an error, complete outcome", 1.0, true, InitialSyncOutcome::complete(),
         Verdict::success},
        {"completed with an error, failed outcome", 1.0, true, InitialSyncOutcome::failed(),
         Verdict::recordedError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<Date> lastSync;
        if (c.lastSyncOffset) lastSync = requested.addingSeconds(*c.lastSyncOffset);
        std::optional<AppError> error;
        if (c.error) error = offline;
        const std::exception_ptr failure = firstSyncFailure(requested, lastSync, error, c.outcome);
        switch (c.expected) {
            case Verdict::success:
                EXPECT_FALSE(failure);
                break;
            case Verdict::recordedError:
                ASSERT_TRUE(failure);
                EXPECT_THROW(std::rethrow_exception(failure), AppError);
                break;
            case Verdict::noCompletedCycle:
                ASSERT_TRUE(failure);
                EXPECT_THROW(std::rethrow_exception(failure), OnboardingSyncError);
                break;
        }
    }
}

TEST(FirstSyncWait, ACycleThatCouldNotRunFailsTheWait) {
    const auto clock = std::make_shared<ManualClock>();
    for (const bool online : {false, true}) {
        SyncManager::Environment environment;
        environment.clock = clock;
        environment.defaults = UserDefaults::inMemory();
        environment.connectivity = [online] { return online; };
        SyncManager manager(environment);
        if (online) {
            // Without a repository the cycle ends without a sync date or an error.
            EXPECT_THROW(test::run(runFirstSyncForOnboarding(&manager, clock)), OnboardingSyncError);
        } else {
            EXPECT_THROW(test::run(runFirstSyncForOnboarding(&manager, clock)), AppError);
        }
    }
}

class FirstSyncWaitTest : public test::SyncManagerTest {};

// The manager goes while Google holds the cycle's calendar list: once Google
// answers, the wait ends as a first sync that did not finish, reading
// nothing of the manager that went.
TEST_F(FirstSyncWaitTest, AManagerGoneWhileGoogleHoldsTheCycleLeavesTheFirstSyncUnfinished) {
    addCalendar("primary", true);
    test::HeldRoute held(google.server(), "GET", test::FakeGoogleCalendar::kCalendarListPath);
    test::Pending<void> wait(runFirstSyncForOnboarding(manager.get(), clock));
    ASSERT_TRUE(held.waitFor(1));
    manager.reset();
    held.release();
    ASSERT_TRUE(test::spinUntil([&] { return wait.done() && transport->inFlight() == 0; }));
    ASSERT_TRUE(wait.error());
    EXPECT_THROW(std::rethrow_exception(wait.error()), OnboardingSyncError);
}

}  // namespace
}  // namespace orvu
