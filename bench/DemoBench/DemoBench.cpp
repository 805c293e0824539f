#include <benchmark/benchmark.h>

#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuPersistence/ModelContainer.h"
#include "orvu_Calendar/Demo/CalendarDemoFixtures.h"

namespace {

// Opening demo mode: a new store built in a private temporary file, filled
// with the whole demo data set and saved, then closed and removed. Nothing in
// it waits for the disk, so its wall time stays near its CPU time. Target:
// about 22 ms, under 100 ms in a Release build.
//   build/release/bench/DemoBench --benchmark_filter=BM_DemoContainer --benchmark_repetitions=5
void BM_DemoContainer(benchmark::State& state) {
    orvu::UserDefaults::setStandardForTesting(orvu::UserDefaults::inMemory());
    orvu::ManualClock clock;
    for (auto _ : state) {
        auto container = orvu::CalendarDemoFixtures::makeContainer(clock);
        benchmark::DoNotOptimize(container);
    }
    orvu::UserDefaults::setStandardForTesting(nullptr);
}
BENCHMARK(BM_DemoContainer)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// The day loop alone, without the store: the share of the build that is
// date arithmetic and record construction.
void BM_DemoEvents(benchmark::State& state) {
    orvu::UserDefaults::setStandardForTesting(orvu::UserDefaults::inMemory());
    orvu::ManualClock clock;
    for (auto _ : state) {
        auto events = orvu::CalendarDemoFixtures::makeEvents(clock);
        benchmark::DoNotOptimize(events);
    }
    state.counters["events"] = double(orvu::CalendarDemoFixtures::makeEvents(clock).size());
    orvu::UserDefaults::setStandardForTesting(nullptr);
}
BENCHMARK(BM_DemoEvents)->Unit(benchmark::kMillisecond);

}  // namespace
