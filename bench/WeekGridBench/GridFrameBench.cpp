// The timed grid's frames on a dense week of 2,000 events, each beside the
// baseline it is held against, in the same run (wall time, milliseconds):
//
//   BM_DragFrameBaseline/2000   the scene-only drag frame of the grid
//                               painter (as SceneBench's BM_DragFrame, at
//                               scale 1): the moving tile rebuilt and its old
//                               and new places painted
//   BM_DragMove/2000            a mouse move of a tile being moved, through
//                               the view's preview, to the painted dirty
//                               rectangles
//   BM_HostRebuild/2000         a host update whose data changed (one
//                               event's title): the scene rebuilt and the
//                               visible band painted
//   BM_HostUpdateUnchanged/2000 a host update with equal data and the same
//                               style
//   BM_HoverMove/2000           a pointer move without a button over tiles
//
// The last two should build and paint nothing: their "builds" and "paints"
// counters are totals over the run and should read 0.
//   QT_QPA_PLATFORM=offscreen build/release/bench/WeekGridBench
//       --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include "OrvuUI/Grid/GridPainter.h"
#include "OrvuUI/Grid/GridStyle.h"
#include "OrvuUI/Grid/GridTimedBuilder.h"
#include "ShownGrid.h"
#include "bench/Support/DragFrame.h"
#include "bench/Support/Percentile.h"

namespace orvu {
namespace {

using namespace bench;
constexpr double kHourHeight = kDenseWeekHourHeight;
constexpr int kDragColumn = 2;

template <typename Bench>
void gridArgs(Bench* bench) {
    bench->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime()->ComputeStatistics("p95", percentile95);
}

// The builds and paints a benchmark caused, as totals of the run.
struct Effects {
    explicit Effects(const ShownGrid& grid)
        : grid(grid), builds(grid.view->builtScenes()), paints(grid.counter.paints), area(grid.counter.area) {}
    void report(benchmark::State& state) const {
        state.counters["builds"] = double(grid.view->builtScenes() - builds);
        state.counters["paints"] = double(grid.counter.paints - paints);
        state.counters["painted_pt2"] =
            benchmark::Counter(grid.counter.area - area, benchmark::Counter::kAvgIterations);
    }
    const ShownGrid& grid;
    int builds;
    qint64 paints;
    double area;
};

void BM_DragFrameBaseline(benchmark::State& state) {
    runDragFrames(state, denseWeekTimedInputs(static_cast<int>(state.range(0))), 1,
                  GridPainter::kDefaultMaxTileBytes);
}
BENCHMARK(BM_DragFrameBaseline)->Apply(gridArgs);

void BM_DragMove(benchmark::State& state) {
    ShownGrid grid(denseWeekTimedInputs(static_cast<int>(state.range(0))));
    const auto tile = grid.tileIn(kDragColumn, GridElementKind::timedTile, 30);
    if (!tile) {
        state.SkipWithError("no tile to drag");
        return;
    }
    const QPointF down = tile->frame.center();
    grid.mouse(QEvent::MouseButtonPress, down, Qt::LeftButton, Qt::LeftButton);
    grid.mouse(QEvent::MouseMove, down + QPointF(0, 10), Qt::NoButton, Qt::LeftButton);
    grid.flushPaints();
    if (grid.view->transientElements().isEmpty()) {
        state.SkipWithError("the drag shows no preview");
        return;
    }
    const Effects effects(grid);
    int step = 0;
    for (auto _ : state) {
        // Quarter-hour steps of up to two hours, as the baseline moves.
        const double shift = 15.0 * (1 + step++ % 8) / 60 * kHourHeight;
        grid.mouse(QEvent::MouseMove, down + QPointF(0, shift), Qt::NoButton, Qt::LeftButton);
        grid.flushPaints();
    }
    effects.report(state);
    grid.mouse(QEvent::MouseButtonRelease, down, Qt::LeftButton, Qt::NoButton);
}
BENCHMARK(BM_DragMove)->Apply(gridArgs);

// The dense week with one event's title changed: inputs unequal to the
// week's, as after an edit synced in.
GridTimedInputs editedWeek(GridTimedInputs inputs) {
    GridEventInput& event = inputs.days[3].events[0];
    event.presentation.title += QStringLiteral(" (edited)");
    event.presentation.displayTitle += QStringLiteral(" (edited)");
    return inputs;
}

void BM_HostRebuild(benchmark::State& state) {
    ShownGrid grid(denseWeekTimedInputs(static_cast<int>(state.range(0))));
    const GridTimedInputs week = grid.data.inputs;
    const GridTimedInputs edited = editedWeek(week);
    const Effects effects(grid);
    bool flip = false;
    for (auto _ : state) {
        grid.data.inputs = (flip = !flip) ? edited : week;
        grid.update();
        grid.flushPaints();
    }
    effects.report(state);
}
BENCHMARK(BM_HostRebuild)->Apply(gridArgs);

void BM_HostUpdateUnchanged(benchmark::State& state) {
    ShownGrid grid(denseWeekTimedInputs(static_cast<int>(state.range(0))));
    // The host hands over a data value of its own, equal to the last one but
    // made anew (as the host makes it from its render data), so the test is
    // one of values rather than of shared lists.
    WeekTimedGridData same = grid.data;
    same.inputs = denseWeekTimedInputs(static_cast<int>(state.range(0)));
    if (!(same == grid.data)) {
        state.SkipWithError("the week is not made the same twice");
        return;
    }
    const Effects effects(grid);
    for (auto _ : state) {
        grid.view->hostUpdate(grid.actions, grid.style, same);
        grid.flushPaints();
    }
    effects.report(state);
}
BENCHMARK(BM_HostUpdateUnchanged)->Apply(gridArgs);

void BM_HoverMove(benchmark::State& state) {
    ShownGrid grid(denseWeekTimedInputs(static_cast<int>(state.range(0))));
    const auto first = grid.tileIn(1, GridElementKind::timedTile, 30);
    const auto second = grid.tileIn(4, GridElementKind::timedTile, 30);
    if (!first || !second) {
        state.SkipWithError("no tiles to hover");
        return;
    }
    const Effects effects(grid);
    bool flip = false;
    for (auto _ : state) {
        const QPointF p = ((flip = !flip) ? first : second)->frame.center();
        grid.mouse(QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton);
        grid.flushPaints();
    }
    effects.report(state);
}
BENCHMARK(BM_HoverMove)->Apply(gridArgs);

}  // namespace
}  // namespace orvu
