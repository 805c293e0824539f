// The app's road to the first frame of a dense week: a new grid style set on
// an offscreen WeekTimedGridView holding SceneBench's 2,000-event week, its
// refresh (the scene built, column by column on the pool for a week this
// dense) and a paint of the visible 1400 x 900 band rendered into an image.
// Compare with SceneBench's BM_WeekSwitch, the same frame without the widget.
// Unlike that, a round here also drops the last round's painter (a new style
// replaces it). Time is wall time; CPU time is the whole process's; the
// counters split the wall time into the refresh (build_ms) and the paint.
//   QT_QPA_PLATFORM=offscreen build/release/bench/RenderBench --benchmark_filter=WeekGridView
#include <benchmark/benchmark.h>

#include <QtCore/QElapsedTimer>
#include <QtCore/QRandomGenerator>
#include <QtGui/QImage>
#include <QtWidgets/QApplication>
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuUI/Grid/GridMetrics.h"
#include "OrvuUI/Grid/GridStyle.h"
#include "OrvuUI/Theme/AppTheme.h"
#include "bench/Support/DenseWeek.h"
#include "bench/Support/Percentile.h"
#include "orvu_Calendar/Grids/WeekTimedGridView.h"

std::unique_ptr<QCoreApplication> orvuBenchApplication(int& argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QApplication>(argc, argv);
}

namespace orvu {
namespace {

constexpr double kHourHeight = bench::kDenseWeekHourHeight;
using namespace bench;  // the shared dense week and statistics
const QRect kBand(0, static_cast<int>(7 * kHourHeight), 1400, 900);

void BM_WeekGridViewCold(benchmark::State& state) {
    // The view builds in the user's current calendar: the fixture's.
    TimeZone::setCurrentForTesting(TimeZone::utc());
    UserDefaults::setStandardForTesting(UserDefaults::inMemory());
    const double scale = static_cast<double>(state.range(1));
    WeekTimedGridData data;
    data.inputs = denseWeekTimedInputs(static_cast<int>(state.range(0)));
    WeekTimedGridView view;
    view.resize(static_cast<int>(data.inputs.width), static_cast<int>(24 * kHourHeight));
    view.setData(data);
    QImage image(kBand.size() * static_cast<int>(scale), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    // The wall time of each share, in milliseconds per frame.
    double buildNs = 0;
    double paintNs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto style = denseWeekStyle(scale);
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        view.setStyle(std::move(style));
        view.refresh(true);
        const qint64 built = timer.nsecsElapsed();
        view.render(&image, QPoint(), QRegion(kBand));
        buildNs += static_cast<double>(built);
        paintNs += static_cast<double>(timer.nsecsElapsed() - built);
        benchmark::DoNotOptimize(image.constBits());
    }
    const double frames = std::max(1.0, static_cast<double>(state.iterations()));
    state.counters["build_ms"] = buildNs / frames / 1e6;
    state.counters["paint_ms"] = paintNs / frames / 1e6;
    TimeZone::setCurrentForTesting(std::nullopt);
}
BENCHMARK(BM_WeekGridViewCold)
    ->Args({2000, 1})
    ->Args({300, 2})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Repetitions(10)
    ->ComputeStatistics("p95", percentile95)
    ->ReportAggregatesOnly();

}  // namespace
}  // namespace orvu
