// Saving a series from the editor against the repository's own update:
//   build/release/bench/EditorBench --benchmark_filter=SaveSeries --benchmark_repetitions=10
//       --benchmark_report_aggregates_only=true
// A weekly master (30 guests) with n stored occurrences, opened in an
// EventEditorModel (made and loaded outside the timed part) and saved for
// the whole series with save(): the series edits written into the master
// and into each stored occurrence, then one updateEvent.
//   BM_SaveSeriesMaster/n          the series' end changed (after 2,000 or
//                                  2,001 times): an edit of the master only
//   BM_SaveSeriesMasterBaseline/n  the same rule written into the master and
//                                  saved by calling CalendarRepository::
//                                  updateEvent directly; BM_SaveSeriesMaster
//                                  should stay within 1.5 times it
//   BM_SaveSeriesMasterRenamed/n   a new title, which every occurrence takes:
//                                  n + 1 records stored instead of one
// The refused background sends are drained outside the timed part.
#include <benchmark/benchmark.h>

#include "EditorBenchStore.h"
#include "OrvuSync/EventSnapshot.h"
#include "OrvuUI/Editor/EventEditorRecurrenceDraft.h"

namespace orvu {
namespace {

constexpr int kGuests = 30;

// The series' end of round `round`, as the repeat rows set it.
void setSeriesEnd(EventEditorModel& model, int round) {
    model.recurrenceState().setEndType(EventEditorRecurrenceEndType::afterCount);
    model.recurrenceState().setEndCount(2000 + round % 2);
}

QString nextTitle(int round) {
    return QStringLiteral("Product review %1").arg(round % 2 ? QStringLiteral("A") : QStringLiteral("B"));
}

void BM_SaveSeriesMasterBaseline(benchmark::State& state) {
    bench::EditorStore store;
    const auto master = store.storeWeeklyMeeting(kGuests, static_cast<int>(state.range(0)));
    // The rules the editor writes, made by its repeat draft.
    QStringList rules;
    for (int round : {0, 1}) {
        auto model = store.newModel(master);
        model->load();
        setSeriesEnd(*model, round);
        rules << model->recurrenceState().rule();
    }
    int round = 0;
    for (auto _ : state) {
        const EventSnapshot previous = EventSnapshot::capture(*master);
        master->replaceRecurrenceRule(rules[++round % 2]);
        store.repository->updateEvent(master, QStringLiteral("none"), previous, store.calendar);
        state.PauseTiming();
        store.drain();
        state.ResumeTiming();
    }
    state.counters["requests"] = double(store.google->requests);
}
BENCHMARK(BM_SaveSeriesMasterBaseline)->Arg(1000)->Unit(benchmark::kMillisecond);

// One series save per round through a model loaded on the master and
// edited by `edit`.
void saveSeries(benchmark::State& state, const std::function<void(EventEditorModel&, int)>& edit) {
    bench::EditorStore store;
    const auto master = store.storeWeeklyMeeting(kGuests, static_cast<int>(state.range(0)));
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto model = store.newModel(master);
        model->load();
        edit(*model, ++round);
        state.ResumeTiming();
        model->save();
        state.PauseTiming();
        if (!model->didFinish()) state.SkipWithError("the series was not saved");
        store.drain();
        model.reset();
        state.ResumeTiming();
    }
    qint64 alike = 0;
    for (const auto& event : store.repository->seriesEvents(*master))
        alike += event->title() == master->title() ? 1 : 0;
    state.counters["titled_alike"] = double(alike);
    state.counters["requests"] = double(store.google->requests);
}

void BM_SaveSeriesMaster(benchmark::State& state) {
    saveSeries(state, setSeriesEnd);
}
BENCHMARK(BM_SaveSeriesMaster)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_SaveSeriesMasterRenamed(benchmark::State& state) {
    saveSeries(state, [](EventEditorModel& model, int round) { model.setTitle(nextTitle(round)); });
}
BENCHMARK(BM_SaveSeriesMasterRenamed)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvu
