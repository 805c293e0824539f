// The grid painter's frames, at the targets a user notices: a warm week
// repaint, a drag frame, a week switch (with and without the neighbour
// prepared) and a month switch, each beside a plain-QPainter baseline of the
// same scene (the painter without tile images) in the same run. One thread
// unless named. Run offscreen:
//   QT_QPA_PLATFORM=offscreen build/release/bench/SceneBench
//       --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <QtCore/QSemaphore>
#include <QtCore/QThreadPool>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <memory>
#include <vector>

#include "OrvuUI/Grid/GridPainter.h"
#include "OrvuUI/Grid/GridStyle.h"
#include "OrvuUI/Grid/GridTextCache.h"
#include "OrvuUI/Grid/GridTimedBuilder.h"
#include "OrvuUI/Grid/TextMeasurer.h"
#include "bench/Support/DenseWeek.h"
#include "bench/Support/DragFrame.h"
#include "bench/Support/Percentile.h"

std::unique_ptr<QCoreApplication> orvuBenchApplication(int& argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QGuiApplication>(argc, argv);
}

namespace orvu {
namespace {

using namespace bench;  // the shared dense week and statistics
constexpr double kHourHeight = kDenseWeekHourHeight;
// The visible band of the week grid: 1400 x 900 points from 07:00.
constexpr QRectF kBand(0, 7 * kHourHeight, 1400, 900);

const GregorianCalendar& benchCalendar() {
    static const GregorianCalendar calendar(TimeZone::utc(), QStringLiteral("en_US"));
    return calendar;
}

// Week `week` of `count` events: the dense week with titles of its own, so
// that a switch to it lays out text anew.
GridTimedInputs weekInputs(int count, int week) {
    GridTimedInputs inputs = denseWeekTimedInputs(count);
    for (GridTimedDay& day : inputs.days)
        for (GridEventInput& event : day.events) {
            event.presentation.title += QString(" w%1").arg(week);
            event.presentation.displayTitle += QString(" w%1").arg(week);
        }
    return inputs;
}

// The band painted into a reused image at `scale`, as a view repaints its
// backing store: the canvas filled, then the elements that meet the band.
void paintBand(GridPainter& painter, const GridScene& scene, double scale) {
    const QSize pixels(static_cast<int>(kBand.width() * scale), static_cast<int>(kBand.height() * scale));
    static QImage image;
    if (image.size() != pixels) image = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    QPainter qp(&image);
    qp.translate(-kBand.topLeft());
    painter.draw(scene, qp, kBand);
    benchmark::DoNotOptimize(image.constBits());
}

template <typename Bench>
void weekArgs(Bench* bench, std::initializer_list<std::pair<int, int>> args) {
    for (const auto& [count, scale] : args) bench->Args({count, scale});
    bench->Unit(benchmark::kMillisecond)->ComputeStatistics("p95", percentile95);
}

// A warm repaint of an unchanged week (a scroll, an exposed window): the
// retained scene drawn with the painter of the last frame, by a painter
// keeping `tileBytes` of tile images (0: the plain baseline).
void weekFrame(benchmark::State& state, std::size_t tileBytes) {
    const double scale = static_cast<double>(state.range(1));
    const auto style = denseWeekStyle(scale);
    const GridScene scene = GridTimedBuilder::build(weekInputs(static_cast<int>(state.range(0)), 0), *style,
                                                    benchCalendar());
    GridPainter painter(style, GridPainter::kDefaultMaxTintedImages, tileBytes);
    painter.prepareOnPool(scene, scale, kBand);
    paintBand(painter, scene, scale);
    for (auto _ : state) paintBand(painter, scene, scale);
    state.counters["tiles"] = static_cast<double>(painter.tileImages().totals().count);
}

void BM_WeekFrame(benchmark::State& state) {
    weekFrame(state, GridPainter::kDefaultMaxTileBytes);
}
BENCHMARK(BM_WeekFrame)->Apply([](auto* b) { weekArgs(b, {{300, 2}, {2000, 1}, {2000, 2}}); });

// The baseline: the same frames drawn with plain QPainter calls, no tile images.
void BM_WeekFramePlain(benchmark::State& state) {
    weekFrame(state, 0);
}
BENCHMARK(BM_WeekFramePlain)->Apply([](auto* b) { weekArgs(b, {{300, 2}, {2000, 1}, {2000, 2}}); });

// A drag frame of a warm week (bench/Support/DragFrame.h).
void dragFrame(benchmark::State& state, std::size_t tileBytes) {
    runDragFrames(state, weekInputs(static_cast<int>(state.range(0)), 0), static_cast<double>(state.range(1)),
                  tileBytes);
}

void BM_DragFrame(benchmark::State& state) {
    dragFrame(state, GridPainter::kDefaultMaxTileBytes);
}
BENCHMARK(BM_DragFrame)->Apply([](auto* b) { weekArgs(b, {{2000, 2}}); });

void BM_DragFramePlain(benchmark::State& state) {
    dragFrame(state, 0);
}
BENCHMARK(BM_DragFramePlain)->Apply([](auto* b) { weekArgs(b, {{2000, 2}}); });

// A switch to a week not seen before, its neighbours not prepared: the
// scene built and the band painted with the painter and style the grid
// keeps across weeks, by a painter keeping `tileBytes` of tile images.
void weekSwitch(benchmark::State& state, std::size_t tileBytes) {
    const double scale = static_cast<double>(state.range(1));
    const auto style = denseWeekStyle(scale);
    GridPainter painter(style, GridPainter::kDefaultMaxTintedImages, tileBytes);
    int week = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const GridTimedInputs inputs = weekInputs(static_cast<int>(state.range(0)), ++week);
        state.ResumeTiming();
        const GridScene scene = GridTimedBuilder::build(inputs, *style, benchCalendar());
        painter.prepareOnPool(scene, scale, kBand);  // as the week grid's paint does
        paintBand(painter, scene, scale);
    }
}

void BM_WeekSwitch(benchmark::State& state) {
    weekSwitch(state, GridPainter::kDefaultMaxTileBytes);
}
BENCHMARK(BM_WeekSwitch)->Apply([](auto* b) { weekArgs(b, {{300, 2}, {2000, 2}}); });

void BM_WeekSwitchPlain(benchmark::State& state) {
    weekSwitch(state, 0);
}
BENCHMARK(BM_WeekSwitchPlain)->Apply([](auto* b) { weekArgs(b, {{300, 2}, {2000, 2}}); });

// A switch to a prepared neighbour: its scene was built and its tile
// images made off the timing (as the grid does on a worker after showing a
// week); the switch takes the scene and paints the band.
void BM_WeekSwitchPrepared(benchmark::State& state) {
    const double scale = static_cast<double>(state.range(1));
    const auto style = denseWeekStyle(scale);
    GridPainter painter(style);
    int week = 0;
    for (auto _ : state) {
        state.PauseTiming();
        GridScene prepared =
            GridTimedBuilder::build(weekInputs(static_cast<int>(state.range(0)), ++week), *style, benchCalendar());
        painter.prepareOnPool(prepared, scale, kBand);  // on a worker, as the week grid prepares
        state.ResumeTiming();
        const GridScene shown = std::move(prepared);
        paintBand(painter, shown, scale);
    }
}
BENCHMARK(BM_WeekSwitchPrepared)->Apply([](auto* b) { weekArgs(b, {{300, 2}, {2000, 2}}); });

// Making a style: the role fonts with their metrics.
void BM_StyleBuild(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(denseWeekStyle(1));
}
BENCHMARK(BM_StyleBuild)->Unit(benchmark::kMillisecond);

// The build alone, of a warm style: the share of a frame that the scene
// builders take.
void BM_WeekBuild(benchmark::State& state) {
    const auto style = denseWeekStyle(1);
    const GridTimedInputs inputs = denseWeekTimedInputs(static_cast<int>(state.range(0)));
    benchmark::DoNotOptimize(GridTimedBuilder::build(inputs, *style, benchCalendar()));
    for (auto _ : state) benchmark::DoNotOptimize(GridTimedBuilder::build(inputs, *style, benchCalendar()));
}
BENCHMARK(BM_WeekBuild)->Arg(2000)->Unit(benchmark::kMillisecond)->ComputeStatistics("p95", percentile95);

// The same build with the day columns built on workers of the global pool
// and the calling thread, as the week grid does for a dense week.
void BM_WeekBuildByColumns(benchmark::State& state) {
    const auto style = denseWeekStyle(1);
    const GridTimedInputs inputs = denseWeekTimedInputs(static_cast<int>(state.range(0)));
    benchmark::DoNotOptimize(GridTimedBuilder::buildOnPool(inputs, *style, benchCalendar()));
    for (auto _ : state) benchmark::DoNotOptimize(GridTimedBuilder::buildOnPool(inputs, *style, benchCalendar()));
}
BENCHMARK(BM_WeekBuildByColumns)
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->ComputeStatistics("p95", percentile95);

}  // namespace
}  // namespace orvu

// A month switch: eleven week rows of seven cells with 20 events each are
// built from their inputs and painted, each row into its own image, with
// the style and painter the month view keeps across switches. Each switch
// shows a month not seen before (titles differ), so text is laid out anew.
#include "OrvuUI/Grid/GridMonthBuilder.h"
#include "OrvuUI/Tiles/OrvuTileStateResolver.h"

namespace orvu {
namespace {

constexpr int kMonthWeeks = 11;
constexpr int kMonthCount = 24;
constexpr int kMonthEventsPerDay = 20;
constexpr double kMonthWidth = 1400;
constexpr double kMonthRowHeight = 120;

// The inputs of the eleven week rows of month `month` (a distinct set of
// titles per month), with the own-address set resolved once for the month.
std::vector<GridMonthWeekInputs> monthInputs(int month) {
    const GregorianCalendar calendar = GregorianCalendar::current();
    const QStringList accounts = {QStringLiteral("me@example.com")};
    const QSet<QString> own = OrvuTileStateResolver::ownAddresses(accounts);
    const Date first = calendar.startOfDay(Date(820454400.0 + month * 35 * 86400.0));
    const Date now = first.addingSeconds(17 * 86400.0 + 12 * 3600.0);
    std::vector<GridMonthWeekInputs> weeks;
    for (int w = 0; w < kMonthWeeks; ++w) {
        GridMonthWeekInputs week{{},
                                 kMonthWidth,
                                 kMonthRowHeight,
                                 GridMonthBuilder::maxVisibleEvents(kMonthRowHeight, GridMetrics::desktop())};
        for (int d = 0; d < 7; ++d) {
            const int index = w * 7 + d;
            const Date date = *calendar.adding(CalendarComponent::Day, index, first);
            GridMonthDay day;
            day.date = date;
            day.isCurrentMonth = index >= 3 && index < 34;
            day.isToday = index == 17;
            day.isSelected = index == 20;
            day.isPast = index < 17;
            day.weekNumber = d == 0 ? std::optional<int>(w + 1) : std::nullopt;
            for (int e = 0; e < kMonthEventsPerDay; ++e) {
                const Date start = date.addingSeconds((7 + e * 0.75) * 3600);
                const bool allDay = e % 7 == 0;
                QList<CalendarEventAttendeeSnapshot> attendees;
                if (e % 6 == 1)
                    attendees.append({accounts.front(), std::nullopt, QStringLiteral("needsAction"), false});
                const QString title = kDenseWeekTitles[(index + e) % kDenseWeekTitles.size()] +
                                      QString(" %1-%2-%3").arg(month).arg(index).arg(e);
                CalendarEventTilePresentation p(
                    QString("m%1-%2-%3").arg(month).arg(index).arg(e), title, title, std::nullopt,
                    allDay ? date : start, allDay ? date.addingSeconds(86400) : start.addingSeconds(2700),
                    false, e % 5 == 2, false, std::nullopt, std::nullopt, e % 4 == 3, attendees, false,
                    false);
                day.events.append(GridMonthRowInput(std::move(p), kDenseWeekBrands[e % 5], allDay, e % 9 == 4,
                                                    date, day.isCurrentMonth, now, accounts, own, title,
                                                    0.5));
            }
            week.days.append(std::move(day));
        }
        weeks.push_back(std::move(week));
    }
    return weeks;
}

void paintRow(GridPainter& painter, const GridScene& scene) {
    static QImage image(QSize(static_cast<int>(kMonthWidth), static_cast<int>(kMonthRowHeight)),
                        QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    painter.prepareOnPool(scene, 1, QRectF(image.rect()));  // as a scene view's paint does
    QPainter qp(&image);
    painter.draw(scene, qp);
    benchmark::DoNotOptimize(image.constBits());
}

void BM_MonthSwitch(benchmark::State& state) {
    const auto style = denseWeekStyle(1);
    GridPainter painter(style);
    const GregorianCalendar calendar = GregorianCalendar::current();
    std::vector<std::vector<GridMonthWeekInputs>> months;
    for (int month = 0; month < kMonthCount; ++month) months.push_back(monthInputs(month));
    std::size_t next = 0;
    const auto shapedBefore = style->measurer().shapingCount();
    std::int64_t switches = 0;
    for (auto _ : state) {
        for (const GridMonthWeekInputs& week : months[next]) {
            const GridScene scene = GridMonthBuilder::build(week, *style, calendar);
            paintRow(painter, scene);
        }
        next = (next + 1) % months.size();
        ++switches;
    }
    state.counters["shaped/switch"] =
        static_cast<double>(style->measurer().shapingCount() - shapedBefore) / static_cast<double>(switches);
}
BENCHMARK(BM_MonthSwitch)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ComputeStatistics("p95", percentile95)
    ->ReportAggregatesOnly();

// The same month built and painted again, as after a selection change: the
// text is laid out already.
void BM_MonthRebuild(benchmark::State& state) {
    const auto style = denseWeekStyle(1);
    GridPainter painter(style);
    const GregorianCalendar calendar = GregorianCalendar::current();
    const std::vector<GridMonthWeekInputs> month = monthInputs(0);
    for (const GridMonthWeekInputs& week : month)
        paintRow(painter, GridMonthBuilder::build(week, *style, calendar));
    const auto shapedBefore = style->measurer().shapingCount();
    for (auto _ : state) {
        for (const GridMonthWeekInputs& week : month)
            paintRow(painter, GridMonthBuilder::build(week, *style, calendar));
    }
    state.counters["shaped"] = static_cast<double>(style->measurer().shapingCount() - shapedBefore);
}
BENCHMARK(BM_MonthRebuild)->Unit(benchmark::kMillisecond)->ComputeStatistics("p95", percentile95);

// The same switch with each week row built and painted on a worker of the
// global pool into its own image, as a month view may do with its row
// views. Real time: the work runs off the benchmark's thread.
void BM_MonthSwitchByRows(benchmark::State& state) {
    const auto style = denseWeekStyle(1);
    GridPainter painter(style);
    const GregorianCalendar calendar = GregorianCalendar::current();
    std::vector<std::vector<GridMonthWeekInputs>> months;
    for (int month = 0; month < kMonthCount; ++month) months.push_back(monthInputs(month));
    std::vector<QImage> images(kMonthWeeks);
    for (QImage& image : images)
        image = QImage(QSize(static_cast<int>(kMonthWidth), static_cast<int>(kMonthRowHeight)),
                       QImage::Format_ARGB32_Premultiplied);
    std::size_t next = 0;
    for (auto _ : state) {
        const std::vector<GridMonthWeekInputs>& weeks = months[next];
        QSemaphore done;
        for (int w = 0; w < kMonthWeeks; ++w) {
            QThreadPool::globalInstance()->start([&, w] {
                const GridScene scene =
                    GridMonthBuilder::build(weeks[static_cast<std::size_t>(w)], *style, calendar);
                QImage& image = images[static_cast<std::size_t>(w)];
                image.fill(Qt::white);
                {
                    QPainter qp(&image);
                    painter.draw(scene, qp);
                }
                done.release();
            });
        }
        done.acquire(kMonthWeeks);
        benchmark::DoNotOptimize(images.front().constBits());
        next = (next + 1) % months.size();
    }
}
BENCHMARK(BM_MonthSwitchByRows)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->ComputeStatistics("p95", percentile95);

}  // namespace
}  // namespace orvu
