// The sync diagnostics sheet's load: from the sheet being shown to its table
// filled with the rows of 20 calendars of 10,000 events each
// (BM_DiagnosticsSheetLoad/20x10000), against the same rows read straight
// from the same store as SyncManagerBench's BM_DiagnosticsRows does
// (BM_DiagnosticsRows/20x10000). Target (Release): the load within 1.5 times
// the rows read; the rows are read off the GUI thread, so its longest stall
// while the sheet loads ("max_stall_ms", the longest gap between two turns
// of a 1 ms tick of its event loop) stays at or under 16 ms. The rows are
// read on the sync engine's thread: run it on two cores, with
// --benchmark_repetitions=10 for the medians.
#include <benchmark/benchmark.h>

#include <QtCore/QEventLoop>
#include <QtCore/QSet>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>
#include <algorithm>
#include <memory>

#include "OrvuCore/Preferences/ColorPaletteCache.h"
#include "OrvuCore/Store/OrvuMigrationPlan.h"
#include "OrvuCore/Store/OrvuSchemaVersions.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Net/HttpTransport.h"
#include "OrvuGoogleAPI/GoogleCalendarAccountRateLimiter.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/AccountProvider.h"
#include "OrvuSync/CalendarRepository.h"
#include "OrvuSync/CalendarStore.h"
#include "OrvuSync/SyncDiagnosticsReader.h"
#include "OrvuSync/SyncManager.h"
#include "bench/Support/DiagnosticsStore.h"
#include "bench/Support/FixedTokens.h"
#include "bench/Support/GuiStallMeter.h"
#include "orvu_Calendar/Settings/DataMaintenance/SyncDiagnosticsTableModel.h"
#include "orvu_Calendar/Settings/DataMaintenance/SyncDiagnosticsView.h"

namespace orvu {
namespace {

const Date kNow = *Date::fromIso8601(QStringLiteral("2026-03-11T17:00:00Z"));
const QString kAccount = QStringLiteral("ada@example.com");

class OneAccount : public AccountProvider {
public:
    QStringList accounts() const override { return {kAccount}; }
};

// The store, a repository over it and a sync manager holding it; made once
// per size and shared by both benchmarks.
struct DiagnosticsWorld {
    QTemporaryDir dir;
    std::shared_ptr<ModelContainer> container;
    std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
    std::shared_ptr<Clock> clock = makeSystemClock();
    NotificationCenter center;
    std::shared_ptr<ModelContext> mainContext;
    std::shared_ptr<CalendarRepository> repository;
    std::unique_ptr<SyncManager> manager;

    DiagnosticsWorld(int calendars, int eventsPerCalendar) {
        container = ModelContainer::open(StoreConfiguration::file(dir.filePath("bench.store")),
                                         OrvuSchemaV8::schema(), OrvuMigrationPlan::plan());
        bench::seedDiagnosticsStore(container, kAccount, kNow, calendars, eventsPerCalendar);
        mainContext = std::make_shared<ModelContext>(container);
        CalendarRepository::Environment environment;
        environment.clock = clock;
        environment.defaults = defaults;
        environment.notificationCenter = &center;
        environment.session = makeNetworkTransport(nullptr, clock);
        environment.calendarService = {clock, std::make_shared<GoogleCalendarAccountRateLimiter>(clock),
                                       QUrl(QStringLiteral("http://127.0.0.1:9")), defaults, true};
        repository = std::make_shared<CalendarRepository>(
            mainContext, std::make_shared<CalendarStore>(container, clock, defaults),
            std::make_shared<bench::FixedTokens>(), std::make_shared<OneAccount>(), nullptr, nullptr,
            environment);
        ColorPaletteCache::save({{}, {}, kNow}, *defaults);
        manager =
            std::make_unique<SyncManager>(SyncManager::Environment{clock, defaults, [] { return false; }});
        manager->attach(repository);
    }

    static DiagnosticsWorld& shared(int calendars, int eventsPerCalendar) {
        static std::unique_ptr<DiagnosticsWorld> world;
        static std::pair<int, int> size;
        if (!world || size != std::pair(calendars, eventsPerCalendar)) {
            world.reset();
            world = std::make_unique<DiagnosticsWorld>(calendars, eventsPerCalendar);
            size = {calendars, eventsPerCalendar};
        }
        return *world;
    }
};

void BM_DiagnosticsRows(benchmark::State& state, int calendars, int eventsPerCalendar) {
    DiagnosticsWorld& world = DiagnosticsWorld::shared(calendars, eventsPerCalendar);
    const QSet<QString> connected{kAccount};
    qsizetype rows = 0;
    for (auto _ : state) {
        ModelContext context(world.container);
        const QList<SyncDiagnosticsRow> read = SyncDiagnosticsReader::rows(context, kAccount, connected);
        rows = read.size();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = double(rows);
}

void BM_DiagnosticsSheetLoad(benchmark::State& state, int calendars, int eventsPerCalendar) {
    DiagnosticsWorld& world = DiagnosticsWorld::shared(calendars, eventsPerCalendar);
    SyncManager* manager = world.manager.get();
    std::shared_ptr<Clock> clock = world.clock;
    double maxStallMs = 0;
    int rows = 0;
    for (auto _ : state) {
        SyncDiagnosticsView view(
            {[manager] { return manager->diagnosticsRows(); }, [clock] { return clock->now(); }});
        QEventLoop loop;
        QObject::connect(&view, &SyncDiagnosticsView::loaded, &loop, &QEventLoop::quit);
        // The GUI thread's longest stall while the sheet loads.
        bench::GuiStallMeter stalls(maxStallMs);
        stalls.start();
        view.show();
        stalls.mark();
        if (view.isLoading()) loop.exec();
        stalls.stop();
        rows = view.model()->rowCount();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = rows;
    state.counters["max_stall_ms"] = maxStallMs;
}

BENCHMARK_CAPTURE(BM_DiagnosticsRows, 20x10000, 20, 10000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_DiagnosticsSheetLoad, 20x10000, 20, 10000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace orvu
