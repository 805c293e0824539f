// The quick-add facts and travel-time costs, each against a baseline of
// the same run:
//   build/release/bench/QuickAddFactsBench --benchmark_repetitions=10
//       --benchmark_report_aggregates_only=true
// - BM_DestinationKey and BM_MatchScore against BM_FoldBaseline: text::fold
//   of the same texts (targets 2x);
// - BM_TravelEstimateCached (the estimate cache's key and hit) against
//   BM_QHashLookupBaseline: one QHash lookup of the raw text (target 3x);
// - BM_CalendarSuggestion/100000 and BM_Conflicts/100000 against
//   BM_HistoryStatementBaseline and BM_ScheduleStatementBaseline: the same
//   3,000 and 200 rows through a plain prepared statement (target 1.5x).
//   The suggestion is asked as the quick-add asks it on every keystroke: one
//   context with its history cache, the store unchanged since the first ask;
//   BM_CalendarSuggestionFirstRead is the first ask after a change (a fresh
//   context and cache: the history read from the store), for reference;
// - BM_FactsRun/100000: the GUI-thread time of a facts run after a sentence
//   is applied, with the shipped providers (target under 16 ms).
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QtCore/QHash>

#include "FactsBenchStore.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Text/TextTransforms.h"
#include "orvu_Calendar/QuickAdd/Facts/QuickAddCalendarFacts.h"
#include "orvu_Calendar/QuickAdd/Facts/QuickAddFactsEngine.h"
#include "orvu_Calendar/QuickAdd/Facts/QuickAddFactsServices.h"
#include "orvu_Calendar/QuickAdd/Facts/QuickAddLookups.h"
#include "orvu_Calendar/QuickAdd/TravelTime/TravelTimeService.h"
#include "tests/QuickAdd/Facts/FakeFactsHost.h"

namespace orvu {
namespace {

const QStringList& places() {
    static const QStringList texts{"  Main   Street 12 ", "Café Luna, Rue de Rivoli", "Central Station",
                                   "Zoo Gardens\tNorth Gate", "Dworzec Centralny"};
    return texts;
}

void BM_FoldBaseline(benchmark::State& state) {
    for (auto _ : state)
        for (const QString& text : places()) benchmark::DoNotOptimize(text::fold(text));
}
BENCHMARK(BM_FoldBaseline);

void BM_DestinationKey(benchmark::State& state) {
    for (auto _ : state)
        for (const QString& text : places()) benchmark::DoNotOptimize(TravelTimeService::destinationKey(text));
}
BENCHMARK(BM_DestinationKey);

void BM_MatchScore(benchmark::State& state) {
    // The query and the text are each the place text: the baseline folds each once.
    for (auto _ : state)
        for (const QString& text : places()) benchmark::DoNotOptimize(quickAddLookups::matchScore(text, text));
}
BENCHMARK(BM_MatchScore);

void BM_FoldBaselineTwice(benchmark::State& state) {
    for (auto _ : state)
        for (const QString& text : places()) {
            benchmark::DoNotOptimize(text::fold(text));
            benchmark::DoNotOptimize(text::fold(text));
        }
}
BENCHMARK(BM_FoldBaselineTwice);

void BM_QHashLookupBaseline(benchmark::State& state) {
    QHash<QString, TravelTimeService::Estimate> cache;
    cache.insert(places().first(), {900, 12000, QString("Main Street 12")});
    for (auto _ : state) benchmark::DoNotOptimize(cache.value(places().first()));
}
BENCHMARK(BM_QHashLookupBaseline);

void BM_TravelEstimateCached(benchmark::State& state) {
    auto clock = makeSystemClock();
    TravelTimeService service(clock);
    const GeoCoordinate here{52.52437, 13.41053};
    service.rememberEstimate(places().first(), here, {900, 12000, QString("Main Street 12")});
    for (auto _ : state) benchmark::DoNotOptimize(service.cachedEstimate(places().first(), here));
}
BENCHMARK(BM_TravelEstimateCached);

// One prepared statement over the store file, stepped through every row.
void runStatement(benchmark::State& state, const char* sql, const std::function<void(sqlite3_stmt*)>& bind) {
    auto& store = bench::FactsStore::shared(int(state.range(0)));
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(store.path().toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        state.SkipWithError("the store does not open");
        sqlite3_close(db);
        return;
    }
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) {
        state.SkipWithError(sqlite3_errmsg(db));
        sqlite3_close(db);
        return;
    }
    qint64 rows = 0;
    for (auto _ : state) {
        bind(statement);
        rows = 0;
        qint64 bytes = 0;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            ++rows;
            for (int i = 0; i < sqlite3_column_count(statement); ++i) bytes += sqlite3_column_bytes(statement, i);
        }
        sqlite3_reset(statement);
        benchmark::DoNotOptimize(bytes);
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    state.counters["rows"] = double(rows);
}

void BM_HistoryStatementBaseline(benchmark::State& state) {
    const double now = bench::FactsStore::kNow.secondsSinceReferenceDate();
    runStatement(state,
                 "SELECT \"title\",\"attendeesJSON\",\"calendarID\" FROM \"Event\" WHERE \"startDate\">=?1 "
                 "AND \"startDate\"<?2 AND \"isAllDay\"=0 ORDER BY \"startDate\" DESC LIMIT 3000",
                 [now](sqlite3_stmt* s) {
                     sqlite3_bind_double(s, 1, now - quickAddCalendarFacts::kHistorySeconds);
                     sqlite3_bind_double(s, 2, now);
                 });
}
BENCHMARK(BM_HistoryStatementBaseline)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_ScheduleStatementBaseline(benchmark::State& state) {
    const double start = bench::FactsStore::kConflictStart;
    runStatement(state,
                 "SELECT * FROM \"Event\" WHERE \"endDate\">?1 AND \"startDate\"<?2 AND \"isAllDay\"=0 "
                 "ORDER BY \"startDate\" LIMIT 200",
                 [start](sqlite3_stmt* s) {
                     sqlite3_bind_double(s, 1, start);
                     sqlite3_bind_double(s, 2, start + 3600);
                 });
}
BENCHMARK(BM_ScheduleStatementBaseline)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_CalendarSuggestion(benchmark::State& state) {
    auto& store = bench::FactsStore::shared(int(state.range(0)));
    auto context = std::make_unique<ModelContext>(store.container);
    quickAddCalendarFacts::HistoryCache cache;
    std::optional<QString> suggested;
    for (auto _ : state)
        suggested = quickAddCalendarFacts::suggestCalendar("Design review", {"guest7@example.com"},
                                                           {"cal0", "cal1", "cal2", "cal3"}, *context,
                                                           bench::FactsStore::kNow, &cache);
    benchmark::DoNotOptimize(suggested);
}
BENCHMARK(BM_CalendarSuggestion)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_CalendarSuggestionFirstRead(benchmark::State& state) {
    auto& store = bench::FactsStore::shared(int(state.range(0)));
    std::optional<QString> suggested;
    for (auto _ : state) {
        state.PauseTiming();
        auto context = std::make_unique<ModelContext>(store.container);
        auto cache = std::make_unique<quickAddCalendarFacts::HistoryCache>();
        state.ResumeTiming();
        suggested = quickAddCalendarFacts::suggestCalendar("Design review", {"guest7@example.com"},
                                                           {"cal0", "cal1", "cal2", "cal3"}, *context,
                                                           bench::FactsStore::kNow, cache.get());
        state.PauseTiming();
        cache.reset();
        context.reset();
        state.ResumeTiming();
    }
    benchmark::DoNotOptimize(suggested);
}
BENCHMARK(BM_CalendarSuggestionFirstRead)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_Conflicts(benchmark::State& state) {
    auto& store = bench::FactsStore::shared(int(state.range(0)));
    qsizetype found = 0;
    const Date start(bench::FactsStore::kConflictStart);
    for (auto _ : state) {
        state.PauseTiming();
        auto context = std::make_unique<ModelContext>(store.container);
        state.ResumeTiming();
        found = quickAddCalendarFacts::conflicts(start, start.addingSeconds(3600), std::nullopt, *context).size();
        state.PauseTiming();
        context.reset();
        state.ResumeTiming();
    }
    state.counters["conflicts"] = double(found);
}
BENCHMARK(BM_Conflicts)->Arg(100000)->Unit(benchmark::kMillisecond);

// update() with the shipped providers: every derivation runs to its end
// inside the call (no place search, no position, no model), so its time is
// the GUI thread's.
void BM_FactsRun(benchmark::State& state) {
    auto& store = bench::FactsStore::shared(int(state.range(0)));
    auto clock = makeSystemClock();
    auto context = std::make_unique<ModelContext>(store.container);
    test::FakeFactsHost host;
    host.context = context.get();
    host.calendarIDs = {"cal0", "cal1", "cal2", "cal3"};
    host.calendarNames = {{"cal0", "Work"}, {"cal1", "Home"}, {"cal2", "Team"}, {"cal3", "Gym"}};
    auto services = makeQuickAddFactsServices(clock, {}, std::make_shared<TravelTimeService>(clock));
    services.demoNow = [] { return std::optional<Date>(bench::FactsStore::kNow); };
    QuickAddFactsEngine engine(std::move(services));
    engine.setHost(&host);
    QuickAddPatch patch;
    patch.startDate = Date(bench::FactsStore::kConflictStart);
    patch.endDate = patch.startDate->addingSeconds(3600);
    patch.isAllDay = false;
    patch.location = QStringLiteral("Cafe Luna");
    const EventDraft draft("Design review", QString(), QString(), false, QString("Cafe Luna"), {}, {}, {},
                           std::nullopt, false);
    for (auto _ : state) {
        state.PauseTiming();
        host.facts = {"Cafe Luna", "cal0", {"guest7@example.com"}};
        state.ResumeTiming();
        engine.update(draft, patch, "Design review with guest7 at Cafe Luna");
    }
    state.counters["chips"] = double(engine.chips().size());
    state.counters["working"] = engine.isWorking() ? 1 : 0;
}
BENCHMARK(BM_FactsRun)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvu
