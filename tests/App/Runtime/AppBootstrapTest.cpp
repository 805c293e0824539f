#include <QtCore/QCryptographicHash>
#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcessEnvironment>
#include <QtCore/QTemporaryDir>
#include <atomic>
#include <mutex>
#include <semaphore>
#include <stdexcept>
#include <thread>

#include "OrvuCore/Store/OrvuStoreOpenError.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/StoreConfiguration.h"
#include "Support/Coro.h"
#include "orvu_Calendar/Demo/CalendarPreviewFixtures.h"
#include "orvu_Calendar/Demo/DemoBuildSettings.h"
#include "orvu_Calendar/Demo/LargeDatasetSeeder.h"
#include "orvu_Calendar/Runtime/AppBootstrap.h"
#include "orvu_Calendar/Runtime/AppBootstrapStore.h"
#include "orvu_Calendar/Runtime/RunModes.h"

namespace orvu {
namespace {

// Points the XDG base directories at a temporary tree for one test.
class TemporaryXdgTree {
public:
    TemporaryXdgTree() {
        for (const char* name : kNames) {
            m_saved.emplace_back(name, qgetenv(name));
            qputenv(name, QDir(m_root.path()).filePath(QString::fromLatin1(name)).toUtf8());
        }
    }
    ~TemporaryXdgTree() {
        for (const auto& [name, value] : m_saved) {
            if (value.isNull())
                qunsetenv(name);
            else
                qputenv(name, value);
        }
    }
    QString root() const { return m_root.path(); }
    // Every file under the tree, relative to it.
    QStringList files() const {
        QStringList found;
        QDirIterator it(m_root.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) found.append(QDir(m_root.path()).relativeFilePath(it.next()));
        found.sort();
        return found;
    }

private:
    static constexpr const char* kNames[] = {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"};
    QTemporaryDir m_root;
    std::vector<std::pair<const char*, QByteArray>> m_saved;
};

std::shared_ptr<ModelContainer> inMemoryPreview() {
    return CalendarPreviewFixtures::makePreviewContainer(StoreConfiguration::memory());
}

class AppBootstrapTest : public ::testing::Test {
protected:
    TemporaryXdgTree xdg;
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
    QStringList trace;
    QStringList captured;
    QList<bool> launchFinishes;

    AppBootstrap::Hooks hooks() {
        AppBootstrap::Hooks result;
        result.trace = [this](const QString& line) {
            std::lock_guard lock(m_traceMutex);
            trace.append(line);
        };
        result.capture = [this](std::exception_ptr, const QString& area, const QVariantMap& tags) {
            captured.append(area + QLatin1Char(' ') + tags.value(QStringLiteral("stage")).toString() +
                            QLatin1Char(' ') + tags.value(QStringLiteral("kind")).toString());
        };
        result.finishLaunch = [this](bool ok) { launchFinishes.append(ok); };
        result.clock = clock;
        result.defaults = defaults;
        return result;
    }

private:
    std::mutex m_traceMutex;
};

TEST_F(AppBootstrapTest, ConcurrentStartsShareOneRunAndOneContainer) {
    std::atomic<int> builds{0};
    AppBootstrap bootstrap(
        [&builds] {
            ++builds;
            return inMemoryPreview();
        },
        hooks());
    auto first = bootstrap.start();
    auto second = bootstrap.start();
    auto third = bootstrap.start();
    test::run(std::move(first));
    test::run(std::move(second));
    test::run(std::move(third));

    EXPECT_EQ(builds.load(), 1);
    EXPECT_EQ(bootstrap.state(), AppBootstrap::State::ready);
    ASSERT_TRUE(bootstrap.container());
    EXPECT_TRUE(bootstrap.calendarStore());
    EXPECT_EQ(trace,
              (QStringList{"AppBootstrap.runBootstrap start", "makeContainer start (off-main)",
                           "makeContainer end (off-main)", "AppBootstrap detached result received on main",
                           "AppBootstrap state=.ready"}));
    EXPECT_EQ(launchFinishes, (QList<bool>{true}));
    // A later start returns at once without building again.
    test::run(bootstrap.start());
    EXPECT_EQ(builds.load(), 1);
}

TEST_F(AppBootstrapTest, AFailedRunIsNotRepeatedByStartButByTheRetry) {
    std::atomic<int> builds{0};
    AppBootstrap bootstrap(
        [&builds]() -> std::shared_ptr<ModelContainer> {
            if (++builds == 1) throw std::runtime_error("disk went away");
            return inMemoryPreview();
        },
        hooks());
    QList<AppBootstrap::State> states;
    QObject::connect(&bootstrap, &AppBootstrap::stateChanged, [&] { states.append(bootstrap.state()); });

    test::run(bootstrap.start());
    EXPECT_EQ(bootstrap.state(), AppBootstrap::State::failed);
    EXPECT_TRUE(bootstrap.error());
    EXPECT_FALSE(bootstrap.container());
    test::run(bootstrap.start());
    EXPECT_EQ(builds.load(), 1);

    test::run(bootstrap.resetAndRestart());
    EXPECT_EQ(builds.load(), 2);
    EXPECT_EQ(bootstrap.state(), AppBootstrap::State::ready);
    EXPECT_FALSE(bootstrap.error());
    EXPECT_EQ(states, (QList<AppBootstrap::State>{AppBootstrap::State::failed, AppBootstrap::State::loading,
                                                  AppBootstrap::State::ready}));
    // The failure was captured without the store's tags (it is no store error).
    EXPECT_EQ(captured, (QStringList{"store_open  "}));
    EXPECT_EQ(launchFinishes, (QList<bool>{false, true}));
}

TEST_F(AppBootstrapTest, AnUnopenableStoreStaysByteIdenticalAndIsCapturedWithStageAndKind) {
    const QString storePath = LargeDatasetSeeder::storePath(false);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(storePath).absolutePath()));
    QByteArray garbage(8192, '\0');
    for (int i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<char>((i * 131) % 251);
    {
        QFile file(storePath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(garbage);
    }

    StoreContainerSources sources;
    sources.storePath = storePath;
    sources.clock = clock;
    AppBootstrap bootstrap([sources] { return makeStoreContainer(sources); }, hooks());
    test::run(bootstrap.start());

    ASSERT_EQ(bootstrap.state(), AppBootstrap::State::failed);
    EXPECT_THROW(std::rethrow_exception(bootstrap.error()), OrvuStoreOpenError);
    QFile file(storePath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), garbage);
    // Nothing was opened beside it (a snapshot copy elsewhere is the factory's own).
    EXPECT_FALSE(QFile::exists(storePath + QStringLiteral("-wal")));
    EXPECT_FALSE(QFile::exists(storePath + QStringLiteral("-shm")));
    ASSERT_EQ(captured.size(), 1);
    EXPECT_TRUE(captured.first().startsWith(QStringLiteral("store_open ")));
    const QVariantMap tags = AppBootstrap::storeOpenTags(bootstrap.error());
    EXPECT_FALSE(tags.value(QStringLiteral("stage")).toString().isEmpty());
    EXPECT_FALSE(tags.value(QStringLiteral("kind")).toString().isEmpty());
    EXPECT_EQ(captured.first(), QStringLiteral("store_open %1 %2")
                                    .arg(tags.value(QStringLiteral("stage")).toString(),
                                         tags.value(QStringLiteral("kind")).toString()));
    EXPECT_EQ(launchFinishes, (QList<bool>{false}));
}

TEST_F(AppBootstrapTest, ReadyComesOnlyAfterTheNotificationHookHoldsTheContainer) {
    auto hooksWithNotification = hooks();
    std::shared_ptr<ModelContainer> handedOver;
    std::optional<AppBootstrap::State> stateWhenHandedOver;
    AppBootstrap* observed = nullptr;
    hooksWithNotification.containerDidLoad = [&](const std::shared_ptr<ModelContainer>& container) {
        handedOver = container;
        stateWhenHandedOver = observed->state();
    };
    AppBootstrap bootstrap(inMemoryPreview, hooksWithNotification);
    observed = &bootstrap;
    test::run(bootstrap.start());

    ASSERT_TRUE(stateWhenHandedOver);
    EXPECT_EQ(*stateWhenHandedOver, AppBootstrap::State::loading);
    EXPECT_EQ(bootstrap.state(), AppBootstrap::State::ready);
    EXPECT_EQ(handedOver, bootstrap.container());
}

TEST_F(AppBootstrapTest, ARunResetWhileItWorksDeliversNothing) {
    std::atomic<int> builds{0};
    AppBootstrap bootstrap(
        [&builds] {
            ++builds;
            return inMemoryPreview();
        },
        hooks());
    auto abandoned = bootstrap.start();
    auto restarted = bootstrap.resetAndRestart();
    test::run(std::move(abandoned));
    test::run(std::move(restarted));
    EXPECT_EQ(builds.load(), 2);
    EXPECT_EQ(bootstrap.state(), AppBootstrap::State::ready);
    // Only the current run finished the launch and turned the state ready.
    EXPECT_EQ(launchFinishes, (QList<bool>{true}));
}

// A quit while the store still opens: the bootstrap waits for its worker to
// finish the open before it goes, so nothing the exit frees is read by it.
// Its run then ends in there, with no event loop left to deliver the
// worker's result: its waiters are through, and what the factory captured
// (at quit the clock, whose pending timers hold more) is let go. The
// opened store goes to nobody.
TEST_F(AppBootstrapTest, AQuitDuringTheOpenWaitsForTheWorkerToFinishIt) {
    std::binary_semaphore entered{0};
    std::binary_semaphore proceed{0};
    std::atomic<bool> finished{false};
    auto captive = std::make_shared<int>(0);
    const std::weak_ptr<int> held = captive;
    auto bootstrap = std::make_unique<AppBootstrap>(
        [&, captive] {
            entered.release();
            proceed.acquire();
            finished = true;
            return inMemoryPreview();
        },
        hooks());
    captive.reset();
    auto run = bootstrap->start();
    auto alsoWaiting = bootstrap->start();
    entered.acquire();
    std::thread releaser([&] { proceed.release(); });
    bootstrap.reset();
    EXPECT_TRUE(finished.load());
    releaser.join();
    EXPECT_TRUE(run.isReady());
    EXPECT_TRUE(alsoWaiting.isReady());
    EXPECT_TRUE(held.expired());
    EXPECT_TRUE(launchFinishes.isEmpty());
    EXPECT_TRUE(captured.isEmpty());
    test::run(std::move(run));
    test::run(std::move(alsoWaiting));
}

// Which store each launch opens, in a temporary XDG tree.
TEST_F(AppBootstrapTest, TheLaunchModeChoosesTheStore) {
    DemoBuildSettings internalBuild;
    internalBuild.distributionChannel = QStringLiteral("internal");
    struct Case {
        const char* name;
        bool demo;
        QString unitTesting;  // ORVU_UNIT_TESTING, empty: unset
        QStringList arguments;
        enum Expected { demoContainer, preview, defaultStore, largeStore } expected;
    };
    const Case cases[] = {
        {"demo mode", true, QString(), {}, Case::demoContainer},
        {"demo mode in a unit-test run", true, QStringLiteral("1"), {}, Case::demoContainer},
        {"unit-test run", false, QStringLiteral("1"), {}, Case::preview},
        {"ORVU_UNIT_TESTING=0", false, QStringLiteral("0"), {}, Case::defaultStore},
        {"large store asked for",
         false,
         QString(),
         {QStringLiteral("--orvu-large-debug-store")},
         Case::largeStore},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TemporaryXdgTree tree;
        QProcessEnvironment environment;
        if (!c.unitTesting.isEmpty()) environment.insert(QStringLiteral("ORVU_UNIT_TESTING"), c.unitTesting);
        QStringList arguments{QStringLiteral("orvu")};
        arguments += c.arguments;
        const bool large = LargeDatasetSeeder::decide(internalBuild, arguments, false);

        StoreContainerSources sources;
        sources.demoModeEnabled = c.demo;
        sources.unitTestRun = isRunningUnitTests(environment, arguments);
        sources.storePath = LargeDatasetSeeder::storePath(large);
        sources.clock = clock;
        std::shared_ptr<ModelContainer> demoMade;
        std::shared_ptr<ModelContainer> previewMade;
        sources.makeDemoContainer = [&] { return demoMade = inMemoryPreview(); };
        sources.makePreviewContainer = [&] { return previewMade = inMemoryPreview(); };

        const std::shared_ptr<ModelContainer> container = makeStoreContainer(sources);
        ASSERT_TRUE(container);
        switch (c.expected) {
            case Case::demoContainer:
                EXPECT_EQ(container, demoMade);
                EXPECT_EQ(tree.files(), QStringList());
                break;
            case Case::preview:
                EXPECT_EQ(container, previewMade);
                EXPECT_EQ(tree.files(), QStringList());
                break;
            case Case::defaultStore:
            case Case::largeStore: {
                const QString name = c.expected == Case::defaultStore ? "default.store" : "large-debug.store";
                EXPECT_FALSE(container->configuration().inMemory);
                EXPECT_EQ(QFileInfo(container->configuration().path).fileName(), name);
                EXPECT_TRUE(tree.files().contains(QStringLiteral("XDG_DATA_HOME/orvu/") + name));
                EXPECT_FALSE(demoMade || previewMade);
                break;
            }
        }
    }
}

}  // namespace
}  // namespace orvu
