// The pinned band of the week page (1,400 points wide, a 60-point time
// column, seven days), each benchmark beside the baseline it is held
// against in the same run (wall time, milliseconds):
//
//   BM_AllDayBuildBaseline/7x30  GridAllDayBuilder alone on a week of 30
//                                all-day events and two tasks a day
//   BM_AllDayRowUpdate/7x30      the all-day row's host update with that
//                                week, one title changed each time: the
//                                scene built, assigned and its accessibility
//                                entries listed (target: 1.5x the baseline)
//   BM_AllDayUpdateUnchanged/7x30 a host update with an equal week made anew
//                                and the same style: "builds" should read 0
//   BM_PillMoveFrame/7x30        one mouse move of an event pill dragged
//                                sideways, to the painted dirty rectangle
//   BM_LocationRowRebuild/7      the working-location row's host update with
//                                one day's title changed, painted
//   BM_LocationHoverSweep/100    100 pointer moves across the location row
//                                (add chips appearing on the days without a
//                                location), each painted; "builds" should
//                                read 0 and "per_move" under 5 % of a rebuild
//
// "builds" and "paints" are totals over the run.
//   QT_QPA_PLATFORM=offscreen build/release/bench/BandMonthBench
//       --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <QtWidgets/QWidget>
#include <optional>

#include "BandFixtures.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuUI/Grid/GridAllDayBuilder.h"
#include "bench/Support/Percentile.h"
#include "orvu_Calendar/Grids/WeekAllDayView.h"
#include "orvu_Calendar/Grids/WeekLocationView.h"

namespace orvu {
namespace {

using namespace bench;

// The week of the all-day benchmarks: 7 days of 30 all-day events.
constexpr int kDays = 7;
constexpr int kPerDay = 30;

template <typename Bench>
void bandArgs(Bench* bench) {
    bench->Unit(benchmark::kMillisecond)->UseRealTime()->ComputeStatistics("p95", percentile95);
}

// The process's zone is UTC while a band lives (the rows build in the
// current calendar).
struct UtcZone {
    UtcZone() {
        TimeZone::setCurrentForTesting(TimeZone::utc());
        UserDefaults::setStandardForTesting(UserDefaults::inMemory());
    }
    ~UtcZone() {
        TimeZone::setCurrentForTesting(std::nullopt);
        UserDefaults::setStandardForTesting(nullptr);
    }
};

// The week with one pill's title changed: unequal data, as after an edit.
WeekAllDayData editedAllDay(WeekAllDayData data) {
    GridPillInput& pill = data.inputs.days[3].events[0];
    pill.presentation = CalendarEventTilePresentation(
        pill.presentation.id, pill.presentation.title + QStringLiteral(" (edited)"),
        pill.presentation.displayTitle + QStringLiteral(" (edited)"), std::nullopt,
        pill.presentation.startDate, pill.presentation.endDate, false, false, false, std::nullopt,
        std::nullopt, false, {}, false, false);
    return data;
}

// The all-day row shown on its own, fed by host updates.
struct ShownAllDayRow {
    explicit ShownAllDayRow(WeekAllDayData week) : data(std::move(week)) {
        view.setClock(clock);
        view.setDragStarter([](QDrag*) {});
        view.resize(static_cast<int>(kBandWidth), 200);
        view.hostUpdate({}, style, data);
        view.resize(static_cast<int>(kBandWidth), view.sizeHint().height());
        view.show();
        for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
        flushPosted();
        QObject::connect(&view, &WeekSceneView::sceneAssigned, [this] { ++builds; });
        view.installEventFilter(&counter);
    }
    ~ShownAllDayRow() { view.removeEventFilter(&counter); }

    void mouse(QEvent::Type type, QPointF p, Qt::MouseButton button, Qt::MouseButtons buttons) {
        sendMouse(view, type, p, button, buttons, time += 1000);
    }

    UtcZone zone;
    std::shared_ptr<const GridStyle> style = bandStyle();
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(bandDay(0));
    WeekAllDayData data;
    WeekAllDayView view;
    PaintCounter counter;
    int builds = 0;
    quint64 time = 1'000'000;
};

void reportEffects(benchmark::State& state, int builds, const PaintCounter& counter, qint64 paints,
                   double area) {
    state.counters["builds"] = double(builds);
    state.counters["paints"] = double(counter.paints - paints);
    state.counters["painted_pt2"] =
        benchmark::Counter(counter.area - area, benchmark::Counter::kAvgIterations);
}

void BM_AllDayBuildBaseline(benchmark::State& state) {
    const UtcZone zone;
    WeekAllDayData week = busyAllDayWeek(kDays, kPerDay);
    week.inputs.width = kBandWidth;
    const std::shared_ptr<const GridStyle> style = bandStyle();
    const GregorianCalendar calendar = GregorianCalendar::current();
    for (auto _ : state) benchmark::DoNotOptimize(GridAllDayBuilder::build(week.inputs, *style, calendar));
}
BENCHMARK(BM_AllDayBuildBaseline)->Name("BM_AllDayBuildBaseline/7x30")->Apply(bandArgs);

void BM_AllDayRowUpdate(benchmark::State& state) {
    ShownAllDayRow row(busyAllDayWeek(kDays, kPerDay));
    const WeekAllDayData week = row.data;
    const WeekAllDayData edited = editedAllDay(week);
    const WeekAllDayActions actions;
    bool flip = false;
    for (auto _ : state) row.view.hostUpdate(actions, row.style, (flip = !flip) ? edited : week);
    state.counters["builds"] = double(row.builds);
}
BENCHMARK(BM_AllDayRowUpdate)->Name("BM_AllDayRowUpdate/7x30")->Apply(bandArgs);

void BM_AllDayUpdateUnchanged(benchmark::State& state) {
    ShownAllDayRow row(busyAllDayWeek(kDays, kPerDay));
    // Made anew, so the test is one of values rather than of shared lists.
    const WeekAllDayData same = busyAllDayWeek(kDays, kPerDay);
    const WeekAllDayActions actions;
    const qint64 paints = row.counter.paints;
    const double area = row.counter.area;
    for (auto _ : state) {
        row.view.hostUpdate(actions, row.style, same);
        flushPosted();
    }
    reportEffects(state, row.builds, row.counter, paints, area);
}
BENCHMARK(BM_AllDayUpdateUnchanged)->Name("BM_AllDayUpdateUnchanged/7x30")->Apply(bandArgs);

void BM_PillMoveFrame(benchmark::State& state) {
    ShownAllDayRow row(busyAllDayWeek(kDays, kPerDay));
    const auto pill = row.view.scene().element(QStringLiteral("ad-2-0"));
    if (!pill) {
        state.SkipWithError("no pill to move");
        return;
    }
    const QPointF down = pill->frame.center();
    const double column = (kBandWidth - kBandTimeColumn) / 7;
    row.mouse(QEvent::MouseButtonPress, down, Qt::LeftButton, Qt::LeftButton);
    row.mouse(QEvent::MouseMove, down + QPointF(10, 0), Qt::NoButton, Qt::LeftButton);
    flushPosted();
    if (!row.view.moving()) {
        state.SkipWithError("the pill does not move");
        return;
    }
    const qint64 paints = row.counter.paints;
    const double area = row.counter.area;
    int step = 0;
    for (auto _ : state) {
        // Steps of a quarter column, up to two columns either way.
        const double dx = column / 4 * (step++ % 16 - 8);
        row.mouse(QEvent::MouseMove, down + QPointF(dx == 0 ? 6 : dx, 0), Qt::NoButton, Qt::LeftButton);
        flushPosted();
    }
    reportEffects(state, row.builds, row.counter, paints, area);
    row.view.setActions({});
    row.mouse(QEvent::MouseButtonRelease, down, Qt::LeftButton, Qt::NoButton);
}
BENCHMARK(BM_PillMoveFrame)->Name("BM_PillMoveFrame/7x30")->Apply(bandArgs);

// The working-location row shown on its own, expanded, fed by host updates.
struct ShownLocationRow {
    ShownLocationRow() {
        view.setClock(clock);
        view.resize(static_cast<int>(kBandWidth), 30);
        view.hostUpdate({}, style, data);
        view.resize(static_cast<int>(kBandWidth), std::max(view.sizeHint().height(), 24));
        view.show();
        for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
        flushPosted();
        view.installEventFilter(&counter);
    }
    ~ShownLocationRow() { view.removeEventFilter(&counter); }

    UtcZone zone;
    std::shared_ptr<const GridStyle> style = bandStyle();
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(bandDay(0));
    WeekLocationData data = locationWeek();
    WeekLocationView view;
    PaintCounter counter;
    quint64 time = 1'000'000;
};

void BM_LocationRowRebuild(benchmark::State& state) {
    ShownLocationRow row;
    const WeekLocationData week = row.data;
    WeekLocationData edited = week;
    edited.inputs[2].title = QStringLiteral("Home office");
    const int builds = row.view.baseBuilds();
    const qint64 paints = row.counter.paints;
    const double area = row.counter.area;
    bool flip = false;
    for (auto _ : state) {
        row.view.hostUpdate({}, row.style, (flip = !flip) ? edited : week);
        flushPosted();
    }
    reportEffects(state, row.view.baseBuilds() - builds, row.counter, paints, area);
}
BENCHMARK(BM_LocationRowRebuild)->Arg(7)->Apply(bandArgs);

void BM_LocationHoverSweep(benchmark::State& state) {
    ShownLocationRow row;
    const int moves = static_cast<int>(state.range(0));
    const double y = row.view.height() / 2.0;
    const int builds = row.view.baseBuilds();
    const qint64 paints = row.counter.paints;
    const double area = row.counter.area;
    bool rightwards = true;
    for (auto _ : state) {
        // Left to right across every column, then back.
        for (int i = 0; i < moves; ++i) {
            const double t = (i + 0.5) / moves;
            const double x = kBandTimeColumn + (kBandWidth - kBandTimeColumn) * (rightwards ? t : 1 - t);
            sendMouse(row.view, QEvent::MouseMove, QPointF(x, y), Qt::NoButton, Qt::NoButton, row.time += 16);
            flushPosted();
        }
        rightwards = !rightwards;
    }
    reportEffects(state, row.view.baseBuilds() - builds, row.counter, paints, area);
    state.counters["per_move"] =
        benchmark::Counter(double(moves) * double(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_LocationHoverSweep)->Arg(100)->Apply(bandArgs);

}  // namespace
}  // namespace orvu
