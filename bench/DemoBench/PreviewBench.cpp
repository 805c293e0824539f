// The preview store as unit-test runs of the application open it: a fresh
// in-memory container, built and filled on the calling thread.

#include <benchmark/benchmark.h>

#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuPersistence/ModelContainer.h"
#include "orvu_Calendar/Demo/CalendarPreviewFixtures.h"

namespace {

using orvu::CalendarPreviewFixtures;

// Build and fill the whole container with the system clock and the device's
// zone, as the app does. Target: under 20 ms.
void BM_PreviewContainer(benchmark::State& state) {
    orvu::UserDefaults::setStandardForTesting(orvu::UserDefaults::inMemory());
    for (auto _ : state) {
        auto container = CalendarPreviewFixtures::makePreviewContainer();
        benchmark::DoNotOptimize(container);
    }
    orvu::UserDefaults::setStandardForTesting(nullptr);
}
BENCHMARK(BM_PreviewContainer)->Unit(benchmark::kMillisecond);

// The events alone, without a store: what the fixture builders cost.
void BM_PreviewEvents(benchmark::State& state) {
    orvu::UserDefaults::setStandardForTesting(orvu::UserDefaults::inMemory());
    for (auto _ : state) {
        auto events = CalendarPreviewFixtures::makeEvents();
        benchmark::DoNotOptimize(events);
    }
    orvu::UserDefaults::setStandardForTesting(nullptr);
}
BENCHMARK(BM_PreviewEvents)->Unit(benchmark::kMillisecond);

}  // namespace
