// Saving a series from the editor against the repository's own update:
//   build/release/bench/EditorBench --benchmark_filter=SaveSeries --benchmark_repetitions=10
//       --benchmark_report_aggregates_only=true
// BM_SaveSeriesMaster/n edits the title of a weekly master (30 guests) with
// n stored occurrences in an EventEditorModel loaded on it and saves the
// whole series (save(): the series edits written into the master and its
// stored occurrences, then one updateEvent). It should stay within 1.5 times
// BM_SaveSeriesMasterBaseline/n, the same title edit of the master saved by
// calling CalendarRepository::updateEvent directly. The model is made and
// loaded outside the timed part; the refused background sends are drained
// outside it too.
#include <benchmark/benchmark.h>

#include "EditorBenchStore.h"
#include "OrvuSync/EventSnapshot.h"

namespace orvu {
namespace {

constexpr int kGuests = 30;

QString nextTitle(int round) {
    return QStringLiteral("Product review %1").arg(round % 2 ? QStringLiteral("A") : QStringLiteral("B"));
}

void BM_SaveSeriesMasterBaseline(benchmark::State& state) {
    bench::EditorStore store;
    const auto master = store.storeWeeklyMeeting(kGuests, static_cast<int>(state.range(0)));
    int round = 0;
    for (auto _ : state) {
        const EventSnapshot previous = EventSnapshot::capture(*master);
        master->setTitle(nextTitle(++round));
        store.repository->updateEvent(master, QStringLiteral("none"), previous, store.calendar);
        state.PauseTiming();
        store.drain();
        state.ResumeTiming();
    }
    state.counters["requests"] = double(store.google->requests);
}
BENCHMARK(BM_SaveSeriesMasterBaseline)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_SaveSeriesMaster(benchmark::State& state) {
    bench::EditorStore store;
    const int occurrences = static_cast<int>(state.range(0));
    const auto master = store.storeWeeklyMeeting(kGuests, occurrences);
    int round = 0;
    qint64 renamed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto model = store.newModel(master);
        model->load();
        model->setTitle(nextTitle(++round));
        state.ResumeTiming();
        model->save();
        state.PauseTiming();
        if (!model->didFinish()) state.SkipWithError("the series was not saved");
        store.drain();
        model.reset();
        state.ResumeTiming();
    }
    for (const auto& event : store.repository->seriesEvents(*master))
        renamed += event->title() == master->title() ? 1 : 0;
    state.counters["renamed"] = double(renamed);
    state.counters["requests"] = double(store.google->requests);
}
BENCHMARK(BM_SaveSeriesMaster)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvu
