/*
 * Runs the service start-up against a manual clock, in-memory defaults and a recording push
 * channel, and compares the step names it reports with the order expected for each kind of launch.
 * The fixture builds an environment whose callback appends to a shared trace, startServices fills
 * that trace at once, and settle() then moves the clock so that the delayed "taskB." steps run.
 * The start-up is given plain pointers to the fixture's sync manager and push channel, so both
 * have to outlive it. Further tests cover repeated starts, a change of store, deferred refreshes
 * and the stop.
 */
#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtGui/QGuiApplication>
#include <vector>

#include "OrvuCore/Store/OrvuModelContainerFactory.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuGoogleAPI/TokenProvider.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuSync/AccountProvider.h"
#include "OrvuSync/CalendarRepository.h"
#include "OrvuSync/RefreshSource.h"
#include "OrvuSync/SyncManager.h"
#include "Support/Coro.h"
#include "orvu_Calendar/Runtime/RunModes.h"
#include "orvu_Calendar/Runtime/ServiceStartup.h"

namespace orvu {
namespace {

// Finishes without suspending, so a token request made during a start-up completes at once and
// needs no event loop.
class NoTokens : public TokenProvider {
public:
    QCoro::Task<QString> accessToken(QString) override { co_return QString(); }
};

class Accounts : public AccountProvider {
public:
    // Read afresh on each accounts() call, so a test may change the list through the shared
    // pointer even after the environment was built.
    QStringList emails;
    QStringList accounts() const override { return emails; }
};

// The push channel's side of the start-up: notes what it was asked.
class RecordingPushChannel : public PushChannel {
public:
    // Calls in the order they came in. The table compares the whole list, and no expected list
    // holds "enable" or "disable", so a launch that switched the channel on or off would fail
    // there.
    QStringList calls;
    bool enabled = false;
    bool relay = true;
    std::shared_ptr<CalendarRepository> repository;
    // Not owned: this is the fixture's sync manager, which SetUp() replaces.
    SyncManager* coordinator = nullptr;

    void setEnabled(bool on) override {
        enabled = on;
        calls.append(on ? "enable" : "disable");
    }
    bool isEnabled() const override { return enabled; }
    void setRepository(std::shared_ptr<CalendarRepository> r) override {
        repository = std::move(r);
        calls.append("repository");
    }
    void setSyncCoordinator(SyncManager* c) override {
        coordinator = c;
        calls.append("coordinator");
    }
    QCoro::Task<void> catchUpRegistrations() override {
        // Noted before the co_return and with no co_await in between, so the entry keeps its place
        // in the call order.
        calls.append("catchUp");
        co_return;
    }
    void start() override { calls.append("start"); }
    bool hasRelayEndpoint() const override { return relay; }
};

// Demo and unit-test launches differ from an ordinary one by a flag in the environment; largeStore
// differs only by the store's file name.
enum class Mode { ordinary, demo, unitTest, largeStore };

class ServiceStartupTest : public ::testing::Test {
protected:
    // Declared first and therefore destroyed last, so the folder is still there while the other
    // members are torn down.
    QTemporaryDir directory;
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
    std::shared_ptr<Accounts> accounts = std::make_shared<Accounts>();
    RecordingPushChannel push;
    std::unique_ptr<SyncManager> syncManager;
    QStringList trace;

    // GoogleTest calls this before each test, and the launch table calls it again for each case to
    // get a sync manager that has not looped yet.
    void SetUp() override {
        SyncManager::Environment environment;
        environment.clock = clock;
        environment.defaults = defaults;
        // Reports no connection throughout. The table still expects isLooping() to be true after
        // some launches, so that flag tells that the loop was started, not that anything was
        // synced.
        environment.connectivity = [] { return false; };
        syncManager = std::make_unique<SyncManager>(environment);
    }

    // The name is relative to the fixture's own temporary folder, so equal names in different
    // tests never meet, while two calls with one name inside a test use the same path.
    std::shared_ptr<ModelContainer> openStore(const QString& name = QStringLiteral("default.store")) {
        return OrvuModelContainerFactory::makePersistentContainer(directory.filePath(name), clock->now());
    }

    // Call this after SetUp(): it takes the plain pointer of the current sync manager, which a
    // later SetUp() would leave dangling. The trace callback captures the fixture as well, so a
    // start-up built from this must end before the fixture does.
    ServiceStartupEnvironment environment(Mode mode) {
        ServiceStartupEnvironment result;
        result.clock = clock;
        result.defaults = defaults;
        result.syncManager = syncManager.get();
        result.push = &push;
        result.tokens = std::make_shared<NoTokens>();
        result.accounts = accounts;
        result.demoModeEnabled = mode == Mode::demo;
        result.unitTestRun = mode == Mode::unitTest;
        // No flag is set for the large store, so the start-up has only this path to tell it by.
        // The container handed to startServices should be opened under the same name.
        result.storePath =
            directory.filePath(mode == Mode::largeStore ? "large-debug.store" : "default.store");
        result.trace = [this](const QString& line) { trace.append(line); };
        return result;
    }

    // Moves the clock by exactly the settling delay. The clock stands still otherwise, so a step
    // that waits for the delay cannot run earlier by chance.
    void settle() { clock->advance(ServiceStartup::kSettleDelay); }
};

// Steps shared by the four modes, in order. "repository" has to stay first: the demo case cuts it
// off with mid(1) to put "localCommitDate" right behind it.
const QStringList kConfiguration = {"repository",          "deferUIRefresh",  "syncDelegate",
                                    "attachRepository",    "scripting",       "dataMaintenance",
                                    "maintenanceSnapshot", "pomodoroContext", "notificationScheduler"};
// Expected in ordinary launches only; the demo, unit-test and large-store rows go straight from
// configuration to "taskB" and "taskC".
const QStringList kFocusServices = {"focusBlocks", "focusWidgetExport", "focusCloudSync",
                                    "presence",    "shortcutsRunner",   "pushHandOver"};

TEST_F(ServiceStartupTest, StartUpFollowsTheOrderOfEachKindOfLaunch) {
    struct Case {
        const char* name;
        Mode mode;
        QStringList accounts;
        // Without a value the key is absent, meaning the question was never put. In the rows below
        // 1 lets push start and 2 does not.
        std::optional<qint64> consent;
        // The full trace after settling. Names with the prefix "taskB." come after the delay,
        // while plain "taskB" is reported before it.
        QStringList expected;
        bool looping;
        QStringList pushCalls;
    };
    // What every ordinary launch reports, with or without an account: 3 + 9 + 6 + 4 = 22 lines,
    // the last two of them after settling.
    const QStringList ordinaryHead = QStringList{"menuBar", "widgets", "taskA"} + kConfiguration +
                                     kFocusServices +
                                     QStringList{"taskB", "taskC", "taskB.seedSidebar", "taskB.settingsSync"};
    // The hand-over happens in ordinary launches whatever the consent; "start" follows only with
    // both an account and consent 1.
    const QStringList pushHandOver = {"repository", "coordinator", "catchUp"};
    const Case cases[] = {
        {"ordinary launch with an account and push consent",
         Mode::ordinary,
         {"ada@example.com"},
         1,
         ordinaryHead + QStringList{"taskB.syncLoop", "taskB.push", "taskB.remoteNotifications"},
         true,
         pushHandOver + QStringList{"start"}},
        {"no account: no sync loop", Mode::ordinary, {}, 1, ordinaryHead, false, pushHandOver},
        {"consent not asked: loop without push",
         Mode::ordinary,
         {"ada@example.com"},
         std::nullopt,
         ordinaryHead + QStringList{"taskB.syncLoop"},
         true,
         pushHandOver},
        {"consent declined: loop without push",
         Mode::ordinary,
         {"ada@example.com"},
         2,
         ordinaryHead + QStringList{"taskB.syncLoop"},
         true,
         pushHandOver},
        {"demo mode",
         Mode::demo,
         {"ada@example.com"},
         1,
         QStringList{"menuBar", "widgets", "repository", "localCommitDate"} + kConfiguration.mid(1) +
             QStringList{"taskB", "taskC"},
         false,
         {}},
        {"unit-test run",
         Mode::unitTest,
         {"ada@example.com"},
         1,
         kConfiguration + QStringList{"taskB", "taskC"},
         false,
         {}},
        {"large debug store",
         Mode::largeStore,
         {"ada@example.com"},
         1,
         kConfiguration + QStringList{"taskB", "taskC"},
         false,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new sync manager has to exist before environment() takes its pointer, and isLooping()
        // must begin as false for the check before settling.
        SetUp();
        trace.clear();
        push.calls.clear();
        accounts->emails = c.accounts;
        // The defaults are shared by the cases, so the value of the case before must go; otherwise
        // "consent not asked" would inherit the 1 written earlier.
        defaults->remove(QStringLiteral("mervikPushConsentStatus"));
        if (c.consent) defaults->set(QStringLiteral("mervikPushConsentStatus"), *c.consent);
        const auto container = openStore(c.mode == Mode::largeStore ? "large-debug.store" : "default.store");
        {
            // Lives in an inner block so that it is destroyed before the container and before the
            // sync manager is replaced.
            ServiceStartup startup(environment(c.mode));
            startup.startServices(container);
            if (c.mode == Mode::largeStore) {
                // The large debug store waits for its launch page's "Open Calendar UI".
                EXPECT_EQ(trace, QStringList{"startServices.heldForLargeDebugStore"});
                EXPECT_EQ(startup.repository(), nullptr);
                // Drops the "held" line, so that the trace after the release can be compared with
                // the same kind of list as the other launches.
                trace.clear();
                startup.releaseLargeDebugStart();
            }
            // Task B waits for the settling delay on the clock.
            QStringList beforeSettling = c.expected;
            // The dot matters: it keeps plain "taskB". For the first case the 25 expected lines
            // lose five and 20 remain.
            beforeSettling.removeIf([](const QString& line) { return line.startsWith("taskB."); });
            EXPECT_EQ(trace, beforeSettling);
            EXPECT_FALSE(syncManager->isLooping());
            settle();
            EXPECT_EQ(trace, c.expected);
            EXPECT_EQ(syncManager->isLooping(), c.looping);
            EXPECT_EQ(push.calls, c.pushCalls);
            // Configured in every kind of launch.
            EXPECT_EQ(syncManager->repository(), startup.repository());
            if (c.mode == Mode::demo) {
                // Stamped on the run's clock, which stands still in a demo run.
                clock->advance(std::chrono::hours(1));
                // The clock has just moved an hour, so a date captured once at start-up would be
                // an hour behind and fail here.
                EXPECT_EQ(startup.repository()->localCommitDate(), clock->now());
            }
        }
        // The sync manager outlives the start-up, so its loop is ended explicitly before the next
        // case replaces the manager.
        syncManager->stopSyncLoop();
    }
}

TEST_F(ServiceStartupTest, StartingAgainWithTheSameStoreKeepsOneRepositoryAndOneActivationLoop) {
    accounts->emails = {"ada@example.com"};
    const auto container = openStore();
    ServiceStartup startup(environment(Mode::ordinary));
    startup.startServices(container);
    const std::shared_ptr<CalendarRepository> first = startup.repository();
    // Repeated before the delay has passed, so this also covers a start that is still pending: the
    // counts below would be 2 or 3 if each call scheduled its own.
    startup.startServices(container);
    startup.startServices(container);
    settle();

    EXPECT_EQ(startup.repository(), first);
    EXPECT_EQ(syncManager->repository(), first);
    EXPECT_EQ(trace.count("repository"), 1);
    EXPECT_EQ(trace.count("taskB.syncLoop"), 1);
    trace.clear();
    // Emitted by hand, since no real window changes state here. The whole trace is compared, so a
    // second connected handler would show as repeated lines.
    Q_EMIT qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    EXPECT_EQ(trace, (QStringList{"taskC.seedSidebar", "taskC.settingsSyncNow", "taskC.flushDeferred"}));
    syncManager->stopSyncLoop();
}

TEST_F(ServiceStartupTest, ANewStoreStopsThePreviousActivationLoopAndItsPendingStart) {
    accounts->emails = {"ada@example.com"};
    const auto firstStore = openStore(QStringLiteral("first.store"));
    const auto secondStore = openStore(QStringLiteral("second.store"));
    ServiceStartup startup(environment(Mode::ordinary));
    startup.startServices(firstStore);
    // Holding the first repository keeps its address from being reused, which makes the comparison
    // with the second one meaningful.
    const auto firstRepository = startup.repository();
    // Comes before settle(), while the first store's delayed start is still waiting.
    startup.startServices(secondStore);
    settle();

    EXPECT_NE(startup.repository(), firstRepository);
    EXPECT_EQ(syncManager->repository(), startup.repository());
    // Only the second store's settled start ran.
    EXPECT_EQ(trace.count("taskB.seedSidebar"), 1);
    trace.clear();
    Q_EMIT qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    EXPECT_EQ(trace.count("taskC.flushDeferred"), 1);
    syncManager->stopSyncLoop();
}

TEST_F(ServiceStartupTest, ARefreshFromElsewhereWaitsWhileTheApplicationIsInactive) {
    struct Case {
        bool external, active, deferred;
    };
    // Only a refresh from outside meeting an inactive application is deferred; the other three
    // combinations go through.
    const Case cases[] = {
        {true, false, true}, {true, true, false}, {false, false, false}, {false, true, false}};
    for (const Case& c : cases)
        EXPECT_EQ(ServiceStartup::deferUIRefreshWhileInactive(c.external, c.active), c.deferred)
            << c.external << c.active;

    bool active = false;
    auto env = environment(Mode::unitTest);
    // Captured by reference, so changing the variable later reaches the running start-up without a
    // new start.
    env.isApplicationActive = [&active] { return active; };
    ServiceStartup startup(env);
    startup.startServices(openStore());
    // A sync counts as a refresh from elsewhere, a local mutation does not: the user's own change
    // shows even while inactive.
    EXPECT_TRUE(startup.repository()->shouldDeferUIRefresh(RefreshSource::sync));
    EXPECT_FALSE(startup.repository()->shouldDeferUIRefresh(RefreshSource::localMutation));
    active = true;
    EXPECT_FALSE(startup.repository()->shouldDeferUIRefresh(RefreshSource::sync));
}

// A store found damaged goes with its context: what was handed that context
// (the pomodoro always, the focus sync once an ordinary launch started it)
// is handed none first, so nothing keeps a pointer to a context that is gone.
TEST_F(ServiceStartupTest, StoppingHandsTheContextsHoldersNoneBeforeTheStoreGoes) {
    for (const Mode mode : {Mode::ordinary, Mode::unitTest}) {
        accounts->emails = {"ada@example.com"};
        std::vector<ModelContext*> pomodoro, focusSync;
        ServiceStartupEnvironment startupEnvironment = environment(mode);
        // The hooks write into local vectors, which are declared before the start-up and so
        // outlive it.
        startupEnvironment.hooks.setPomodoroContext = [&](ModelContext* c) { pomodoro.push_back(c); };
        startupEnvironment.hooks.startFocusCloudSync = [&](ModelContext* c) { focusSync.push_back(c); };
        ServiceStartup startup(std::move(startupEnvironment));
        startup.startServices(openStore(mode == Mode::ordinary ? "ordinary.store" : "test.store"));
        settle();
        // ASSERT rather than EXPECT, because front() on an empty vector would be undefined.
        ASSERT_EQ(pomodoro.size(), 1u);
        EXPECT_NE(pomodoro.front(), nullptr);
        startup.stopServices();
        // Exactly two calls: the context from the start, then null. A further hand-over in either
        // direction would change the size.
        EXPECT_EQ(pomodoro, (std::vector<ModelContext*>{pomodoro.front(), nullptr}));
        if (mode == Mode::ordinary) {
            ASSERT_EQ(focusSync.size(), 2u);
            EXPECT_NE(focusSync.front(), nullptr);
            EXPECT_EQ(focusSync.back(), nullptr);
        } else {
            EXPECT_TRUE(focusSync.empty()) << "a sync never started is not made at the stop";
        }
        syncManager->stopSyncLoop();
    }
}

}  // namespace
}  // namespace orvu
