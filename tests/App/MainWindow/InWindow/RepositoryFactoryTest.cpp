#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>

#include "OrvuCore/Store/OrvuModelContainerFactory.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuGoogleAPI/TokenProvider.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/AccountProvider.h"
#include "OrvuSync/SyncManager.h"
#include "orvu_Calendar/Runtime/RepositoryFactory.h"
#include "orvu_Calendar/Runtime/ServiceStartup.h"
#include "orvu_Calendar/MainWindow/WindowStartup.h"

namespace orvu {
namespace {

// The coroutine finishes without suspending and gives every account the same text, so no test
// waits for a sign-in.
class Tokens : public TokenProvider {
public:
    QCoro::Task<QString> accessToken(QString) override { co_return QStringLiteral("token"); }
};

class Accounts : public AccountProvider {
public:
    QStringList accounts() const override { return {QStringLiteral("ada@example.com")}; }
};

class RepositoryFactoryTest : public ::testing::Test {
protected:
    QTemporaryDir directory;
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
    // The fixture plays the owner of the authentication: resetting this pointer is how a test
    // takes it away.
    std::shared_ptr<TokenProvider> tokens = std::make_shared<Tokens>();
    std::shared_ptr<AccountProvider> accounts = std::make_shared<Accounts>();
    std::unique_ptr<SyncManager> syncManager;
    QStringList trace;

    void SetUp() override {
        SyncManager::Environment environment;
        environment.clock = clock;
        environment.defaults = defaults;
        // Reporting no connection keeps the sync manager offline during the tests.
        environment.connectivity = [] { return false; };
        syncManager = std::make_unique<SyncManager>(environment);
    }

    // The path is the same on every call and matches the one given to the service startup.
    std::shared_ptr<ModelContainer> openStore() {
        return OrvuModelContainerFactory::makePersistentContainer(directory.filePath("default.store"), clock->now());
    }

    std::shared_ptr<const RepositoryFactory> factory() const {
        CalendarRepository::Environment environment;
        environment.clock = clock;
        environment.defaults = defaults;
        return std::make_shared<RepositoryFactory>(tokens, accounts, environment);
    }

    // The sync manager is passed as a raw pointer and the trace callback captures the fixture, so
    // a startup built from this must not outlive the fixture.
    ServiceStartupEnvironment startupEnvironment(std::shared_ptr<const RepositoryFactory> made) {
        ServiceStartupEnvironment environment;
        environment.clock = clock;
        environment.defaults = defaults;
        environment.syncManager = syncManager.get();
        environment.unitTestRun = true;
        environment.storePath = directory.filePath("default.store");
        environment.repositoryFactory = std::move(made);
        environment.trace = [this](const QString& line) { trace.append(line); };
        return environment;
    }
};

TEST_F(RepositoryFactoryTest, TheFactoryRefusesOnceTheAuthenticationIsGone) {
    const auto made = factory();
    EXPECT_EQ(made->tokenProvider(), tokens);
    const auto container = openStore();
    EXPECT_TRUE(made->makeRepository(std::make_shared<ModelContext>(container), container));

    // The factory holds it weakly: letting the owner's reference go empties it.
    const std::weak_ptr<TokenProvider> watched = tokens;
    tokens.reset();
    // This proves that nobody else keeps the provider alive; without it, a refusal below could not
    // be put down to the weak reference.
    EXPECT_TRUE(watched.expired());
    EXPECT_EQ(made->tokenProvider(), nullptr);
    // A missing provider is reported by an exception, not by a null repository.
    EXPECT_THROW(made->makeRepository(std::make_shared<ModelContext>(container), container), RepositoryFactoryError);
}

TEST_F(RepositoryFactoryTest, TheWindowsRepositoryComesFromTheFactory) {
    ServiceStartup startup(startupEnvironment(factory()));
    startup.startServices(openStore());
    ASSERT_TRUE(startup.repository());

    NotificationCenter center;
    WindowStartup::Environment window;
    window.clock = clock;
    window.notifications = &center;
    // The lambda refers to startup, which is declared earlier and therefore outlives the window
    // startup.
    window.makeRepository = [&startup] { return startup.repository(); };
    window.installRepository = [](const std::shared_ptr<CalendarRepository>&) {};
    WindowStartup windowStartup(std::move(window));
    windowStartup.prepareWindow();
    // Comparing the pointers shows that the window uses the one existing repository and does not
    // make a second.
    EXPECT_EQ(windowStartup.repository(), startup.repository());
}

TEST_F(RepositoryFactoryTest, WithoutAuthenticationTheServicesDoNotStart) {
    const auto made = factory();
    // The factory already exists at this point, so the provider disappears between building the
    // factory and using it.
    tokens.reset();
    ServiceStartup startup(startupEnvironment(made));
    startup.startServices(openStore());
    EXPECT_EQ(startup.repository(), nullptr);
    // A refused startup keeps no container either, so callers never see a store without a
    // repository.
    EXPECT_EQ(startup.container(), nullptr);
    EXPECT_TRUE(trace.contains("repository.refused"));
    // The refusal comes before the repository is attached, so the later step must be missing from
    // the trace.
    EXPECT_FALSE(trace.contains("attachRepository"));
}

}  // namespace
}  // namespace orvu
