// The planning read over a big store, beside the same rows read plainly:
//   build/release/bench/FocusBlocksBench --benchmark_filter='PlanningData'
//       --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
// BM_PlanningData/100000 (FocusScheduling::planningData over a store of
// 100,000 half-hour events, one every ten minutes, read from the middle:
// the 1000 nearest of the 1152 in the eight days) should stay within 1.5
// times BM_PlanningDataBaseline/100000 (every calendar row and the same
// 1000 event rows, every column, through prepared statements on a plain
// connection).
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <map>
#include <memory>

#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "bench/Support/SpacedEventsStore.h"
#include "orvu_Calendar/Focus/Planning/FocusStartNow.h"

namespace orvu {
namespace {

constexpr double kSpacingSeconds = 600;
const Date kBase = Date::fromUnixSeconds(1'780'000'000);

struct PlanningStore {
    bench::SpacedEventsStore store;
    Date now;
    explicit PlanningStore(int count)
        : store(QStringLiteral("planning.store"), count, kSpacingSeconds, kBase, QStringLiteral("me@x")),
          now(kBase.addingSeconds(kSpacingSeconds * count / 2 + 7)) {}
};

PlanningStore& planningStore(int count) {
    static std::map<int, std::unique_ptr<PlanningStore>> stores;
    auto& store = stores[count];
    if (!store) {
        UserDefaults::setStandardForTesting(UserDefaults::inMemory());
        store = std::make_unique<PlanningStore>(count);
    }
    return *store;
}

void BM_PlanningData(benchmark::State& state) {
    PlanningStore& store = planningStore(int(state.range(0)));
    size_t events = 0;
    for (auto _ : state) {
        auto context = store.store.container->makeContext();
        const auto data =
            FocusScheduling::planningData(*context, store.now, std::nullopt, {QStringLiteral("me@x")});
        events = data.events.size();
        benchmark::DoNotOptimize(events);
    }
    if (events != size_t(FocusScheduling::kPlanningEventLimit)) state.SkipWithError("the read missed events");
    state.counters["events"] = double(events);
}
BENCHMARK(BM_PlanningData)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_PlanningDataBaseline(benchmark::State& state) {
    PlanningStore& store = planningStore(int(state.range(0)));
    sqlite3* db = nullptr;
    sqlite3_open_v2(store.store.path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    auto prepare = [db](const char* sql) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
        return statement;
    };
    sqlite3_stmt* calendars = prepare(R"(SELECT * FROM "Calendar")");
    sqlite3_stmt* events = prepare(
        R"(SELECT * FROM "Event" WHERE "endDate">? AND "startDate"<? AND "isAllDay"=0 ORDER BY "startDate","id" LIMIT 1000)");
    if (!calendars || !events) {
        state.SkipWithError(sqlite3_errmsg(db));
        sqlite3_close(db);
        return;
    }
    const auto readAll = [](sqlite3_stmt* statement) {
        size_t rows = 0;
        quint64 touched = 0;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            ++rows;
            for (int c = 0; c < sqlite3_column_count(statement); ++c) {
                if (sqlite3_column_type(statement, c) == SQLITE_TEXT)
                    touched +=
                        QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, c)),
                                          sqlite3_column_bytes(statement, c))
                            .size();
                else
                    touched += quint64(sqlite3_column_double(statement, c));
            }
        }
        sqlite3_reset(statement);
        benchmark::DoNotOptimize(touched);
        return rows;
    };
    size_t rows = 0;
    for (auto _ : state) {
        readAll(calendars);
        sqlite3_bind_double(events, 1, store.now.secondsSinceReferenceDate());
        sqlite3_bind_double(
            events, 2,
            store.now.addingSeconds(FocusScheduling::kPlanningWindowSeconds).secondsSinceReferenceDate());
        rows = readAll(events);
    }
    sqlite3_finalize(calendars);
    sqlite3_finalize(events);
    sqlite3_close(db);
    if (rows != size_t(FocusScheduling::kPlanningEventLimit)) state.SkipWithError("the read missed rows");
}
BENCHMARK(BM_PlanningDataBaseline)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvu
