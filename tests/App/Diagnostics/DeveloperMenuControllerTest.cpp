// The developer diagnostics over a manual clock, real store files in a
// temporary folder and the large-store rules of this build.
#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <atomic>
#include <chrono>

#include "OrvuCore/Store/OrvuModelContainerFactory.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuPersistence/ModelContainer.h"
#include "Support/Coro.h"
#include "orvu_Calendar/Diagnostics/DeveloperMenuController.h"

namespace orvu {
namespace {

using namespace std::chrono_literals;

// Monotonic time that moves a little on every read, as it does while the
// GUI thread spins; the wall clock stays where the test put it.
class SpinningClock : public ManualClock {
public:
    Duration monotonicNow() const override { return ManualClock::monotonicNow() + (m_reads += 10ms); }
    mutable Duration m_reads{0};
};

struct Developer {
    explicit Developer(std::shared_ptr<ManualClock> clockIn = std::make_shared<ManualClock>())
        : clock(std::move(clockIn)) {
        DeveloperMenuController::Environment environment;
        environment.clock = clock;
        environment.isCrashReportingRunning = [this] { return crashReporting; };
        environment.crashNow = [this] { ++crashes; };
        environment.storePath = folder.filePath(QStringLiteral("default.store"));
        controller = std::make_unique<DeveloperMenuController>(std::move(environment));
    }

    std::shared_ptr<ManualClock> clock;
    QTemporaryDir folder;
    bool crashReporting = false;
    int crashes = 0;
    std::unique_ptr<DeveloperMenuController> controller;
};

TEST(DeveloperMenuController, WithCrashReportingOffBothTestsOnlySayDiagnosticsDisabledForThreeSeconds) {
    for (const bool hang : {false, true}) {
        Developer d;
        int changes = 0;
        QObject::connect(d.controller.get(), &DeveloperMenuController::messageChanged, [&] { ++changes; });
        hang ? d.controller->triggerObservabilityTestHang() : d.controller->triggerDiagnosticsTestCrash();
        EXPECT_EQ(d.controller->message(), QStringLiteral("Diagnostics disabled")) << hang;
        d.clock->advance(2999ms);
        EXPECT_EQ(d.controller->message(), QStringLiteral("Diagnostics disabled")) << hang;
        d.clock->advance(1ms);
        EXPECT_EQ(d.controller->message(), std::nullopt) << hang;
        d.clock->advance(10s);
        EXPECT_EQ(d.crashes, 0);
        EXPECT_EQ(changes, 2) << hang;
    }
}

TEST(DeveloperMenuController, ANewerMessageAlwaysStaysItsFullThreeSeconds) {
    Developer d;
    d.controller->showMessage(QStringLiteral("first"));
    d.clock->advance(1s);
    d.controller->showMessage(QStringLiteral("second"));
    d.clock->advance(2500ms);  // past the first one's end
    EXPECT_EQ(d.controller->message(), QStringLiteral("second"));
    d.clock->advance(500ms);
    EXPECT_EQ(d.controller->message(), std::nullopt);
}

TEST(DeveloperMenuController, TheTestCrashRunsAQuarterSecondLaterOnlyWhileCrashReportingStillRuns) {
    for (const bool stillRunning : {true, false}) {
        Developer d;
        d.crashReporting = true;
        d.controller->triggerDiagnosticsTestCrash();
        EXPECT_EQ(d.controller->message(), QStringLiteral("Diagnostics test crash starting"));
        d.clock->advance(249ms);
        EXPECT_EQ(d.crashes, 0);
        d.crashReporting = stillRunning;
        d.clock->advance(1ms);
        EXPECT_EQ(d.crashes, stillRunning ? 1 : 0);
    }
}

TEST(DeveloperMenuController, TheTestHangSpinsOnMonotonicTimeWhateverTheWallClockDoes) {
    auto clock = std::make_shared<SpinningClock>();
    Developer d(clock);
    d.crashReporting = true;
    d.controller->triggerObservabilityTestHang();
    EXPECT_EQ(d.controller->message(), QStringLiteral("Diagnostics test hang starting"));
    // A wall clock set back by a day would keep a wall-clock spin going for a day.
    clock->setNow(clock->now().addingSeconds(-86400.0));
    const auto before = clock->m_reads;
    d.clock->advance(250ms);
    // About 3 s of monotonic reads (10 ms each) went by in the spin.
    EXPECT_GE(clock->m_reads - before, 3s);
    EXPECT_LT(clock->m_reads - before, 3100ms);
    EXPECT_EQ(d.controller->message(),
              QStringLiteral("Diagnostics test hang completed; check crash reporting"));
}

TEST(DeveloperMenuController, CountsComeFromTheStoreInUseTheOneBesideItOrNone) {
    Developer d;
    const QString large = d.folder.filePath(QStringLiteral("large-debug.store"));
    // The ordinary store with no large one beside it: none.
    test::run(d.controller->refreshLargeDatasetCounts(nullptr));
    EXPECT_EQ(d.controller->largeDatasetCounts(), std::nullopt);

    // Running on the large store itself: its own container is counted, no second is opened.
    std::atomic<int> opens{0};
    DeveloperMenuController::Environment onLarge;
    onLarge.clock = d.clock;
    onLarge.storePath = large;
    onLarge.openStore = [&](const QString&) -> std::shared_ptr<ModelContainer> {
        ++opens;
        return nullptr;
    };
    DeveloperMenuController running(onLarge);
    const std::shared_ptr<ModelContainer> container =
        OrvuModelContainerFactory::makePersistentContainer(large, d.clock->now());
    test::run(running.refreshLargeDatasetCounts(container));
    EXPECT_EQ(running.largeDatasetCounts(), (LargeDatasetSeeder::Counts{0, 0, 0, 0}));
    EXPECT_EQ(opens.load(), 0);
}

TEST(DeveloperMenuController, ALargeStoreBesideIsCountedAndOneThatCannotOpenLeavesTheCountsAsTheyWere) {
    Developer d;
    const QString large = d.folder.filePath(QStringLiteral("large-debug.store"));
    OrvuModelContainerFactory::makePersistentContainer(large, d.clock->now()).reset();
    ASSERT_TRUE(QFile::exists(large));

    bool refuse = false;
    DeveloperMenuController::Environment environment;
    environment.clock = d.clock;
    environment.storePath = d.folder.filePath(QStringLiteral("default.store"));
    environment.openStore = [&](const QString& path) {
        if (refuse) throw LargeStoreUnsupportedError();
        return OrvuModelContainerFactory::makePersistentContainer(path, Date());
    };
    DeveloperMenuController controller(environment);
    test::run(controller.refreshLargeDatasetCounts(nullptr));
    EXPECT_EQ(controller.largeDatasetCounts(), (LargeDatasetSeeder::Counts{0, 0, 0, 0}));

    refuse = true;
    int changes = 0;
    QObject::connect(&controller, &DeveloperMenuController::largeDatasetCountsChanged, [&] { ++changes; });
    test::run(controller.refreshLargeDatasetCounts(nullptr));
    EXPECT_EQ(controller.largeDatasetCounts(), (LargeDatasetSeeder::Counts{0, 0, 0, 0}));
    EXPECT_EQ(controller.message(), std::nullopt);
    EXPECT_EQ(changes, 0);

    // Without a hook the build's own rule decides; this build's channel refuses it too.
    test::run(d.controller->refreshLargeDatasetCounts(nullptr));
    EXPECT_EQ(d.controller->largeDatasetCounts(), std::nullopt);
}

}  // namespace
}  // namespace orvu
