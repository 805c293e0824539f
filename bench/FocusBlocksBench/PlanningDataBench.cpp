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
#include "bench/Support/PlainPlanningRead.h"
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
    const size_t rows = bench::runPlainPlanningRead(
        state, store.store.path, store.now, store.now.addingSeconds(FocusScheduling::kPlanningWindowSeconds),
        FocusScheduling::kPlanningEventLimit);
    if (rows != size_t(FocusScheduling::kPlanningEventLimit)) state.SkipWithError("the read missed rows");
}
BENCHMARK(BM_PlanningDataBaseline)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvu
