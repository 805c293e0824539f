#pragma once

// The store the inspector benchmarks edit in: the app's real store in a temp
// dir holding `eventCount` timed events of one owned calendar "primary" of
// a@x (and one task list "list"), a real repository on the system clock with
// Google answering at once in process (InstantGoogle), and a plain copy of
// the file taken before any context wrote to it again, for baselines of
// plain SQL. Made once per process and shared by every benchmark of the
// program (sharedInspectorBenchStore).

#include <sqlite3.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QTemporaryDir>
#include <QtCore/QUrl>
#include <memory>

#include "OrvuCore/Event/Event.h"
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
#include "OrvuPersistence/Predicate.h"
#include "OrvuSync/AccountProvider.h"
#include "OrvuSync/CalendarRepository.h"
#include "OrvuSync/CalendarStore.h"
#include "bench/Support/BenchRepository.h"
#include "bench/Support/FixedTokens.h"
#include "bench/Support/InstantGoogle.h"

namespace orvu::bench {

class InspectorBenchAccount : public AccountProvider {
public:
    QStringList accounts() const override { return {QStringLiteral("a@x")}; }
};

class InspectorBenchStore {
public:
    static constexpr const char* kAccount = "a@x";
    static constexpr int kDefaultEventCount = 100'000;

    explicit InspectorBenchStore(int eventCount = kDefaultEventCount) {
        container = ModelContainer::open(StoreConfiguration::file(path()), OrvuSchemaV6::schema(),
                                         OrvuMigrationPlan::plan());
        mainContext = std::make_shared<ModelContext>(container);
        calendarStore = std::make_shared<CalendarStore>(container, clock, defaults);
        CalendarRepository::Environment environment = unlimitedRepositoryEnvironment(
            clock, defaults, center, google, QStringLiteral("https://www.googleapis.com"));
        environment.tasksService = {clock, std::make_shared<AccountRateLimiter>(1e9, 1e9, clock),
                                    QUrl(QStringLiteral("https://tasks.googleapis.com")), false};
        repository = std::make_shared<CalendarRepository>(
            mainContext, calendarStore, std::make_shared<FixedTokens>(),
            std::make_shared<InspectorBenchAccount>(), nullptr, nullptr, environment);
        repository->isNetworkAvailable = [] { return true; };
        ColorPaletteCache::save({{}, {}, clock->now().addingSeconds(365 * 86400.0)}, *defaults);
        calendar = std::make_shared<Calendar>(Calendar::compoundID("primary", kAccount), "primary", "Me",
                                              "#3366FF", true, false, "owner", 0, kAccount);
        calendar->setIsPrimary(true);
        mainContext->insert(calendar);
        mainContext->insert(std::make_shared<TaskList>(QStringLiteral("list"), QString::fromLatin1(kAccount),
                                                       QStringLiteral("My Tasks"), std::nullopt, true));
        mainContext->save();
        storeEvents(eventCount);
        copyForBaselines();
    }
    ~InspectorBenchStore() {
        drain();
        repository.reset();
        calendarStore.reset();
        mainContext.reset();
        container.reset();
    }
    InspectorBenchStore(const InspectorBenchStore&) = delete;
    InspectorBenchStore& operator=(const InspectorBenchStore&) = delete;

    QString path() const { return dir.filePath(QStringLiteral("inspector.store")); }
    // The same rows in a file no context has open.
    QString baselinePath() const { return dir.filePath(QStringLiteral("baseline.store")); }

    // The stored event of index `i` (0 ... eventCount - 1): "primary/e<i>".
    static QString eventID(int i) { return Event::compoundID(QStringLiteral("primary"), googleID(i)); }
    static QString googleID(int i) { return QStringLiteral("e%1").arg(i); }

    std::shared_ptr<Event> event(int i) {
        return mainContext->fetchFirst<Event>(Predicate::field(QStringLiteral("id")) == eventID(i));
    }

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
    int eventCount = 0;

private:
    // Half-hour meetings spread over a year from the clock's day, saved in
    // batches (one transaction each).
    void storeEvents(int count) {
        const Date first = clock->now().addingSeconds(-180 * 86400.0);
        for (int i = 0; i < count; ++i) {
            Event::Init init;
            init.id = eventID(i);
            init.googleEventID = googleID(i);
            init.calendarID = QStringLiteral("primary");
            init.title = QStringLiteral("Meeting %1").arg(i);
            init.startDate = first.addingSeconds(double(i % 365) * 86400 + double(i % 20) * 1800);
            init.endDate = init.startDate.addingSeconds(1800);
            init.timeZone = QStringLiteral("Europe/Warsaw");
            init.eventType = QStringLiteral("default");
            init.lastModified = first;
            init.etag = QStringLiteral("\"1\"");
            auto event = std::make_shared<Event>(init);
            event->setCalendar(calendar);
            mainContext->insert(event);
            if ((i + 1) % 5000 == 0) mainContext->save();
        }
        mainContext->save();
        eventCount = count;
    }

    void copyForBaselines() {
        sqlite3* db = nullptr;
        sqlite3_open_v2(path().toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
        const QByteArray sql = "VACUUM INTO '" + baselinePath().toUtf8() + "'";
        sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
};

// The one store of the program, made on first use (on the main thread).
inline InspectorBenchStore& sharedInspectorBenchStore() {
    static InspectorBenchStore* store = new InspectorBenchStore();  // left to the process's end
    return *store;
}

}  // namespace orvu::bench
