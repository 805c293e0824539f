#pragma once

// The app's real store in a temp dir with a real repository on the system
// clock: one owned, visible calendar "primary" of a@x and one task list
// "list" that shows its tasks, Google answering at once in process
// (InstantGoogle), no rate limit on either service.

#include <QtCore/QCoreApplication>
#include <QtCore/QTemporaryDir>
#include <QtCore/QUrl>
#include <memory>

#include "OrvuCore/Preferences/ColorPaletteCache.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/OrvuMigrationPlan.h"
#include "OrvuCore/Store/OrvuSchemaVersions.h"
#include "OrvuCore/Store/TaskList.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuGoogleAPI/AccountRateLimiter.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/AccountProvider.h"
#include "OrvuSync/CalendarRepository.h"
#include "OrvuSync/CalendarStore.h"
#include "bench/Support/BenchRepository.h"
#include "bench/Support/FixedTokens.h"
#include "bench/Support/InstantGoogle.h"

namespace orvu::bench {

class RepositoryBenchAccount : public AccountProvider {
public:
    QStringList accounts() const override { return {QStringLiteral("a@x")}; }
};

class RepositoryBenchStore {
public:
    static constexpr const char* kAccount = "a@x";
    static constexpr const char* kList = "list";

    // The store's file is `fileName` in the temp dir.
    explicit RepositoryBenchStore(const QString& fileName) : m_fileName(fileName) {
        container = ModelContainer::open(StoreConfiguration::file(path()), OrvuSchemaV8::schema(),
                                         OrvuMigrationPlan::plan());
        mainContext = std::make_shared<ModelContext>(container);
        calendarStore = std::make_shared<CalendarStore>(container, clock, defaults);
        CalendarRepository::Environment environment = unlimitedRepositoryEnvironment(
            clock, defaults, center, google, QStringLiteral("https://www.googleapis.com"));
        environment.tasksService = {clock, std::make_shared<AccountRateLimiter>(1e9, 1e9, clock),
                                    QUrl(QStringLiteral("https://tasks.googleapis.com")), false};
        repository = std::make_shared<CalendarRepository>(
            mainContext, calendarStore, std::make_shared<FixedTokens>(),
            std::make_shared<RepositoryBenchAccount>(), nullptr, nullptr, environment);
        repository->isNetworkAvailable = [] { return true; };
        ColorPaletteCache::save({{}, {}, clock->now().addingSeconds(365 * 86400.0)}, *defaults);
        calendar = std::make_shared<Calendar>(Calendar::compoundID("primary", kAccount), "primary", "Me",
                                              "#3366FF", true, false, "owner", 0, kAccount);
        calendar->setIsPrimary(true);
        mainContext->insert(calendar);
        mainContext->insert(std::make_shared<TaskList>(QString::fromLatin1(kList),
                                                       QString::fromLatin1(kAccount),
                                                       QStringLiteral("My Tasks"), std::nullopt, true));
        mainContext->save();
    }
    ~RepositoryBenchStore() {
        drain();
        repository.reset();
        calendarStore.reset();
        mainContext.reset();
        container.reset();
    }
    RepositoryBenchStore(const RepositoryBenchStore&) = delete;
    RepositoryBenchStore& operator=(const RepositoryBenchStore&) = delete;

    QString path() const { return dir.filePath(m_fileName); }

    // Runs the event loop until every background send of the repository ended.
    void drain() {
        for (int i = 0; i < 1'000'000 && repository && repository->backgroundWritesInFlight() > 0; ++i)
            QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    QTemporaryDir dir;
    std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
    std::shared_ptr<Clock> clock = makeSystemClock();
    std::shared_ptr<InstantGoogle> google = std::make_shared<InstantGoogle>();
    NotificationCenter center;
    std::shared_ptr<ModelContainer> container;
    std::shared_ptr<ModelContext> mainContext;
    std::shared_ptr<CalendarStore> calendarStore;
    std::shared_ptr<CalendarRepository> repository;
    std::shared_ptr<Calendar> calendar;

private:
    QString m_fileName;
};

}  // namespace orvu::bench
