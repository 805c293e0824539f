// Re-arming a wall-clock deadline beside restarting a plain timer:
//   build/release/bench/PomodoroBench --benchmark_filter='DeadlineRearm|PlainTimerRestart'
//       --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
// BM_WallClockDeadlineRearm (a deadline moved to a new instant 25 minutes
// ahead, as the service does on each extend, resync or wake: it reads the
// wall clock, caps the wait at a minute and swaps its one timer) should stay
// within twice BM_PlainTimerRestart (the same clock's timer cancelled and
// started again for a fixed wait).
#include <benchmark/benchmark.h>

#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Async/WallClockDeadline.h"

namespace orvu {
namespace {

using namespace std::chrono_literals;

void BM_WallClockDeadlineRearm(benchmark::State& state) {
    auto clock = std::make_shared<ManualClock>();
    NotificationCenter center;
    int fired = 0;
    WallClockDeadline deadline(clock, &center, [&](Date) { ++fired; });
    const Date start = clock->now();
    double offset = 1500;
    for (auto _ : state) {
        offset = offset == 1500 ? 1500.25 : 1500;
        deadline.schedule(start.addingSeconds(offset));
    }
    if (fired != 0 || clock->pendingTimerCount() != 1)
        state.SkipWithError("the deadline fired or kept two timers");
}
BENCHMARK(BM_WallClockDeadlineRearm);

void BM_PlainTimerRestart(benchmark::State& state) {
    auto clock = std::make_shared<ManualClock>();
    int fired = 0;
    Clock::TimerId timer = 0;
    for (auto _ : state) {
        if (timer) clock->cancelTimer(timer);
        timer = clock->startTimer(60s, false, [&] { ++fired; });
    }
    if (fired != 0 || clock->pendingTimerCount() != 1)
        state.SkipWithError("the timer fired or kept two timers");
}
BENCHMARK(BM_PlainTimerRestart);

}  // namespace
}  // namespace orvu
