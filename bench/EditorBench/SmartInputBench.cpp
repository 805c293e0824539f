// A typed sentence applied in the editor against the parse it is made of:
//   build/release/bench/EditorBench --benchmark_filter=SmartInput --benchmark_repetitions=10
//       --benchmark_report_aggregates_only=true
// BM_ApplySmartInput presses Return on a sentence in the title of a new
// event: applySmartInput() of a model just opened (made and loaded outside
// the timed part), which parses the sentence and writes its fields, the undo
// snapshot and the chips; the models share the kept history of recent events
// the calendar is suggested from, as a window's editors do. It should stay within 1.5 times
// BM_ApplySmartInputBaseline, SentenceParser::parse of the same sentence
// alone, with the detector and patterns made once.
#include <benchmark/benchmark.h>

#include "bench/Support/SentenceParseLoop.h"
#include "EditorBenchStore.h"
#include "orvu_Calendar/QuickAdd/DateDetector/IcuDateDetector.h"
#include "orvu_Calendar/QuickAdd/QuickAddPatterns.h"
#include "orvu_Calendar/QuickAdd/SentenceParser.h"

namespace orvu {
namespace {

const QString kSentence = QStringLiteral("Design review with ada@example.com tomorrow 3pm to 4pm on Zoom");

void BM_ApplySmartInputBaseline(benchmark::State& state) {
    bench::EditorStore store;
    state.counters["dated"] = bench::parseEachIteration(state, kSentence, store.clock->now(), TimeZone::current(),
                                                        store.calendar->name(), QStringLiteral("Me"));
}
BENCHMARK(BM_ApplySmartInputBaseline)->Unit(benchmark::kMicrosecond);

void BM_ApplySmartInput(benchmark::State& state) {
    bench::EditorStore store;
    // The tables every parse shares are made once per process, before the
    // timed part, as for the baseline.
    benchmark::DoNotOptimize(QuickAddPatterns::shared());
    { const IcuDateDetector warm; }
    bool applied = false;
    qsizetype guests = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto model = store.newModel(nullptr);
        model->load();
        model->setTitle(kSentence);
        state.ResumeTiming();
        applied = model->applySmartInput();
        state.PauseTiming();
        guests = model->attendees().size();
        model.reset();
        store.drain();
        state.ResumeTiming();
    }
    if (!applied) state.SkipWithError("the sentence was not applied");
    state.counters["guests"] = double(guests);
}
BENCHMARK(BM_ApplySmartInput)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace orvu
