// Painting a dense week: 2,000 event tiles over seven day columns (overlap
// groups up to 12 wide), each a filled and outlined tile with an accent bar,
// a two-line title, a meta line and, for some, a symbol; the visible band of
// 1400 x 900 points is painted into an image. Run offscreen:
//   QT_QPA_PLATFORM=offscreen build/release/bench/SceneBench --benchmark_repetitions=10
#include <benchmark/benchmark.h>

#include <QtCore/QRandomGenerator>
#include <QtCore/QSemaphore>
#include <QtCore/QThreadPool>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <algorithm>
#include <ctime>
#include <memory>
#include <optional>
#include <vector>

#include "OrvuCore/EventHelpers/TileState.h"
#include "OrvuUI/Grid/GridPainter.h"
#include "OrvuUI/Grid/GridStyle.h"
#include "OrvuUI/Grid/GridTextCache.h"
#include "OrvuUI/Grid/GridTimedBuilder.h"
#include "OrvuUI/Grid/TextMeasurer.h"
#include "OrvuUI/Tiles/OrvuTileStateResolver.h"
#include "bench/Support/DenseWeek.h"
#include "bench/Support/Percentile.h"
#include "orvu_Calendar/Grids/WeekSceneView.h"
#include "orvu_Calendar/Grids/WeekTimedGridView.h"

std::unique_ptr<QCoreApplication> orvuBenchApplication(int& argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QGuiApplication>(argc, argv);
}

namespace orvu {
namespace {

constexpr double kColumnWidth = 200;
constexpr double kHourHeight = bench::kDenseWeekHourHeight;
using namespace bench;  // the shared dense week and statistics
constexpr QRectF kBand(0, 7 * kHourHeight, 1400, 900);

// A week of `count` tiles, built once per style with fixed random numbers.
GridScene weekScene(const GridStyle& style, int count) {
    QRandomGenerator random(20261217);
    GridScene scene{QSizeF(7 * kColumnWidth, 24 * kHourHeight), {}};
    const GridFont& title = style.font(GridFontRole::tileTitle);
    const GridFont& meta = style.font(GridFontRole::tileMeta);
    for (int i = 0; i < count; ++i) {
        const int day = i % 7;
        const int group = 1 + static_cast<int>(random.bounded(12));
        const int column = static_cast<int>(random.bounded(group));
        const double start = random.bounded(22 * 4) * 15.0;
        const double minutes = 15.0 * (1 + random.bounded(8));
        const double width = (kColumnWidth - 4) / group;
        const QRectF frame(day * kColumnWidth + 2 + column * width, start, std::max(1.0, width - 2),
                           std::max(15.0, minutes) - 2);
        const GridTilePalette palette =
            style.palette(kDenseWeekBrands[i % 5], i % 9 == 0 ? TileState::declined : TileState::accepted,
                          i % 13 == 0 ? GridTileVariant::travel : GridTileVariant::plain);
        GridShape body{GridShape::RoundedRect{4}, QRectF(QPointF(0, 0), frame.size()), palette.bg};
        body.stroke =
            GridStroke{palette.stroke, 1, palette.strokeIsDashed ? QList<double>{3, 2} : QList<double>{}};
        QList<GridPart> parts{
            body,
            GridShape{GridShape::Uneven{{4, 4, 0, 0}}, QRectF(0, 0, 3, frame.height()), palette.accent},
            GridText{kDenseWeekTitles[i % kDenseWeekTitles.size()] + QString(" #%1").arg(i), title,
                     palette.fg, QRectF(6, 2, frame.width() - 8, frame.height()), frame.height() > 40 ? 2 : 1,
                     GridText::Align::leading, palette.strikethrough},
        };
        if (frame.height() > 30)
            parts.append(GridText{QString("%1:%2 – Room %3")
                                      .arg(int(start) / 60)
                                      .arg(int(start) % 60, 2, 10, QChar('0'))
                                      .arg(i % 40),
                                  meta, palette.fgSecondary,
                                  QRectF(6, frame.height() - 14, frame.width() - 8, 12), 1,
                                  GridText::Align::leading, false});
        if (i % 4 == 0)
            parts.append(GridSymbol{"video.fill", 10, GridFontWeight::regular, palette.fgSecondary,
                                    QPointF(frame.width() - 13, 3)});
        scene.elements.append(GridElement{QString("tile-%1").arg(i), GridElementKind::timedTile, frame,
                                          i % 17 == 0 ? 0.55 : 1.0, GridAlphaMode::group, true, std::nullopt,
                                          parts});
    }
    return scene;
}

// Paints the band into a reused image, as a view repaints its backing store.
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

// Warm caches: a repaint of an unchanged week.
void BM_WeekPaint(benchmark::State& state) {
    const double scale = static_cast<double>(state.range(1));
    const auto style = denseWeekStyle(scale);
    const GridScene scene = weekScene(*style, static_cast<int>(state.range(0)));
    GridPainter painter(style);
    paintBand(painter, scene, scale);
    const auto shapedBefore = style->measurer().shapingCount();
    for (auto _ : state) paintBand(painter, scene, scale);
    state.counters["shaped"] = static_cast<double>(style->measurer().shapingCount() - shapedBefore);
}
BENCHMARK(BM_WeekPaint)
    ->Args({2000, 1})
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("p95", percentile95);

// A cold round's painter and style, with all they cached, go out of the
// timing: a first show has no earlier painter to tear down, and a week switch
// keeps its painter (the grid makes a new one only for a new style).
void dropUntimed(benchmark::State& state, std::unique_ptr<GridPainter>& painter,
                 std::shared_ptr<const GridStyle>& style) {
    state.PauseTiming();
    painter.reset();
    style.reset();
    state.ResumeTiming();
}

// Cold caches: the first paint with a new painter and text cache (a week
// switch or first show), by `paint`.
template <void (*paint)(GridPainter&, const GridScene&, double)>
void paintCold(benchmark::State& state) {
    const double scale = static_cast<double>(state.range(1));
    const auto sceneStyle = denseWeekStyle(scale);
    const GridScene scene = weekScene(*sceneStyle, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        auto style = denseWeekStyle(scale);
        state.ResumeTiming();
        auto painter = std::make_unique<GridPainter>(style);
        paint(*painter, scene, scale);
        dropUntimed(state, painter, style);
    }
}

void BM_WeekPaintCold(benchmark::State& state) {
    paintCold<paintBand>(state);
}
BENCHMARK(BM_WeekPaintCold)
    ->Args({2000, 1})
    ->Args({300, 2})
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("p95", percentile95);

// The same repaint with the scene's day columns (`columns`) painted at once
// by workers of the global pool (GridPainter::drawParallel) into the one
// image, each worker filling the background under what it paints. Time is
// wall time; CPU time is the whole process's, all workers included.
void paintBandByColumns(GridPainter& painter, const GridScene& scene, double scale,
                        const QList<QRectF>& columns) {
    const QSize pixels(static_cast<int>(kBand.width() * scale), static_cast<int>(kBand.height() * scale));
    static QImage image;
    if (image.size() != pixels) image = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    painter.drawParallel(scene, image, kBand.topLeft(), kBand, columns, QColor(Qt::white));
    benchmark::DoNotOptimize(image.constBits());
}

// The day columns of weekScene.
QList<QRectF> weekSceneColumns() {
    QList<QRectF> columns;
    for (int day = 0; day < 7; ++day)
        columns.append(QRectF(day * kColumnWidth, 0, kColumnWidth, 24 * kHourHeight));
    return columns;
}

void paintWeekSceneByColumns(GridPainter& painter, const GridScene& scene, double scale) {
    paintBandByColumns(painter, scene, scale, weekSceneColumns());
}

void BM_WeekPaintByColumns(benchmark::State& state) {
    const double scale = static_cast<double>(state.range(1));
    const auto style = denseWeekStyle(scale);
    const GridScene scene = weekScene(*style, static_cast<int>(state.range(0)));
    GridPainter painter(style);
    paintWeekSceneByColumns(painter, scene, scale);
    for (auto _ : state) paintWeekSceneByColumns(painter, scene, scale);
}
BENCHMARK(BM_WeekPaintByColumns)
    ->Args({2000, 1})
    ->Args({300, 2})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->ComputeStatistics("p95", percentile95);

// Cold caches painted by columns: text laid out on the workers.
void BM_WeekPaintByColumnsCold(benchmark::State& state) {
    paintCold<paintWeekSceneByColumns>(state);
}
BENCHMARK(BM_WeekPaintByColumnsCold)
    ->Args({2000, 1})
    ->Args({300, 2})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->ComputeStatistics("p95", percentile95);

// A drag frame: two tile-sized dirty rectangles of a warm week.
void BM_DirtyPaint(benchmark::State& state) {
    const auto style = denseWeekStyle(1);
    const GridScene scene = weekScene(*style, static_cast<int>(state.range(0)));
    GridPainter painter(style);
    paintBand(painter, scene, 1);
    QImage image(QSize(1400, 1440), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    for (auto _ : state) {
        QPainter qp(&image);
        for (const QRectF dirty : {QRectF(210, 600, 60, 45), QRectF(410, 660, 60, 45)}) {
            qp.save();
            qp.setClipRect(dirty);
            painter.draw(scene, qp, dirty);
            qp.restore();
        }
    }
    benchmark::DoNotOptimize(image.constBits());
}
BENCHMARK(BM_DirtyPaint)->Arg(2000)->Unit(benchmark::kMillisecond)->ComputeStatistics("p95", percentile95);

// Making a style: 37 role fonts with their metrics.
void BM_StyleBuild(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(denseWeekStyle(1));
}
BENCHMARK(BM_StyleBuild)->Unit(benchmark::kMillisecond);

// The build alone, of a warm style: the share of a frame that the scene
// builders take.
void BM_WeekBuild(benchmark::State& state) {
    const auto style = denseWeekStyle(1);
    const GregorianCalendar calendar(TimeZone::utc(), QStringLiteral("en_US"));
    const GridTimedInputs inputs = denseWeekTimedInputs(static_cast<int>(state.range(0)));
    benchmark::DoNotOptimize(GridTimedBuilder::build(inputs, *style, calendar));
    for (auto _ : state) benchmark::DoNotOptimize(GridTimedBuilder::build(inputs, *style, calendar));
}
BENCHMARK(BM_WeekBuild)->Arg(2000)->Unit(benchmark::kMillisecond)->ComputeStatistics("p95", percentile95);

// The text of a week alone: every text part of the built week (the band
// and beyond) laid out through a new style's empty text cache, as a cold
// frame's builders and painter lay it out, without drawing a glyph. The
// share of a cold frame that shaping takes.
void BM_WeekTextCold(benchmark::State& state) {
    const GregorianCalendar calendar(TimeZone::utc(), QStringLiteral("en_US"));
    const GridScene scene = GridTimedBuilder::build(denseWeekTimedInputs(static_cast<int>(state.range(0))),
                                                    *denseWeekStyle(1), calendar);
    QList<GridText> texts;
    for (const GridElement& element : scene.elements)
        for (const GridPart& part : element.parts)
            if (const auto* text = std::get_if<GridText>(&part)) texts.append(*text);
    for (auto _ : state) {
        state.PauseTiming();
        const auto style = denseWeekStyle(1);
        state.ResumeTiming();
        for (const GridText& text : texts) benchmark::DoNotOptimize(style->textCache().layout(text));
    }
    state.counters["texts"] = static_cast<double>(texts.size());
}
BENCHMARK(BM_WeekTextCold)
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ComputeStatistics("p95", percentile95)
    ->ReportAggregatesOnly();

// The same build with the day columns built on workers of the global pool
// and the calling thread, then assembled, as the week grid does for a dense
// week.
void BM_WeekBuildByColumns(benchmark::State& state) {
    const auto style = denseWeekStyle(1);
    const GregorianCalendar calendar(TimeZone::utc(), QStringLiteral("en_US"));
    const GridTimedInputs inputs = denseWeekTimedInputs(static_cast<int>(state.range(0)));
    benchmark::DoNotOptimize(GridTimedBuilder::buildOnPool(inputs, *style, calendar));
    for (auto _ : state) benchmark::DoNotOptimize(GridTimedBuilder::buildOnPool(inputs, *style, calendar));
}
BENCHMARK(BM_WeekBuildByColumns)
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->ComputeStatistics("p95", percentile95);

// CPU time of the whole process, all threads, in seconds.
double processCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The first frame of a week: a new style (so empty text caches) and a new
// painter, then build and paint.
// `frame` builds and paints with a style and painter made for each round.
// Counts the CPU time the rounds took in all threads (process_cpu_ms).
template <typename Frame>
void frameCold(benchmark::State& state, Frame frame) {
    const double scale = static_cast<double>(state.range(1));
    const GregorianCalendar calendar(TimeZone::utc(), QStringLiteral("en_US"));
    const GridTimedInputs inputs = denseWeekTimedInputs(static_cast<int>(state.range(0)));
    double cpuSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto style = denseWeekStyle(scale);
        state.ResumeTiming();
        const double cpuBefore = processCpuSeconds();
        auto painter = std::make_unique<GridPainter>(style);
        frame(*painter, inputs, *style, calendar, scale);
        cpuSeconds += processCpuSeconds() - cpuBefore;
        dropUntimed(state, painter, style);
    }
    state.counters["process_cpu_ms"] =
        benchmark::Counter(cpuSeconds * 1e3, benchmark::Counter::kAvgIterations);
}

// Whether the week grid draws a frame of the bench's week on the road the
// frames below take (else the bench is skipped): a dense week (both weeks
// here) is built by day columns on the global pool and painted by the
// calling thread and the pool's workers at once, column by column
// (WeekTimedGridView::buildsByColumns; WeekSceneView paints a whole band of a
// scene of kParallelMinElements or more so).
bool onTheColumnRoad(benchmark::State& state) {
    const GridTimedInputs inputs = denseWeekTimedInputs(static_cast<int>(state.range(0)));
    const GridScene scene = GridTimedBuilder::build(
        inputs, *denseWeekStyle(1), GregorianCalendar(TimeZone::utc(), QStringLiteral("en_US")));
    if (WeekTimedGridView::buildsByColumns(inputs) &&
        scene.elements.size() >= WeekSceneView::kParallelMinElements)
        return true;
    state.SkipWithError("the week grid draws this week on one thread: see its OneThread bench");
    return false;
}

// A frame built and painted on that road.
void columnFrame(GridPainter& painter, const GridTimedInputs& inputs, const GridStyle& style,
                 const GregorianCalendar& calendar, double scale) {
    paintBandByColumns(painter, GridTimedBuilder::buildOnPool(inputs, style, calendar), scale,
                       inputs.columns());
}

// A frame built and painted on the calling thread alone.
void oneThreadFrame(GridPainter& painter, const GridTimedInputs& inputs, const GridStyle& style,
                    const GregorianCalendar& calendar, double scale) {
    paintBand(painter, GridTimedBuilder::build(inputs, style, calendar), scale);
}

// A frame of a warm week: the scene rebuilt from the inputs and the visible
// band painted with the text cache and painter kept from the last frame, by
// `frame`. Counts the CPU time the rounds took in all threads
// (process_cpu_ms).
template <typename Frame>
void frameWarm(benchmark::State& state, Frame frame) {
    const double scale = static_cast<double>(state.range(1));
    const auto style = denseWeekStyle(scale);
    const GregorianCalendar calendar(TimeZone::utc(), QStringLiteral("en_US"));
    const GridTimedInputs inputs = denseWeekTimedInputs(static_cast<int>(state.range(0)));
    GridPainter painter(style);
    frame(painter, inputs, *style, calendar, scale);
    double cpuSeconds = 0;
    for (auto _ : state) {
        const double cpuBefore = processCpuSeconds();
        frame(painter, inputs, *style, calendar, scale);
        cpuSeconds += processCpuSeconds() - cpuBefore;
    }
    state.counters["process_cpu_ms"] =
        benchmark::Counter(cpuSeconds * 1e3, benchmark::Counter::kAvgIterations);
}

// A warm frame on the week grid's road. Time is wall time, as the frame is
// done when its last column is; the CPU column is the calling thread's,
// process_cpu_ms that of all threads.
void BM_WeekFrame(benchmark::State& state) {
    if (onTheColumnRoad(state)) frameWarm(state, columnFrame);
}
BENCHMARK(BM_WeekFrame)
    ->Args({2000, 1})
    ->Args({2000, 2})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(10)
    ->ComputeStatistics("p95", percentile95)
    ->ReportAggregatesOnly();

// The same warm frame on the calling thread alone.
void BM_WeekFrameOneThread(benchmark::State& state) {
    frameWarm(state, oneThreadFrame);
}
BENCHMARK(BM_WeekFrameOneThread)
    ->Args({2000, 1})
    ->Args({2000, 2})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ComputeStatistics("p95", percentile95)
    ->ReportAggregatesOnly();

// The first frame of a week as the week grid draws it, on its road. Time is
// wall time; the CPU column is the calling thread's, process_cpu_ms that of
// all threads.
void BM_WeekFrameCold(benchmark::State& state) {
    if (onTheColumnRoad(state)) frameCold(state, columnFrame);
}
BENCHMARK(BM_WeekFrameCold)
    ->Args({2000, 1})
    ->Args({300, 2})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(10)
    ->ComputeStatistics("p95", percentile95)
    ->ReportAggregatesOnly();

// The same first frame built and painted on the calling thread alone.
void BM_WeekFrameColdOneThread(benchmark::State& state) {
    frameCold(state, oneThreadFrame);
}
BENCHMARK(BM_WeekFrameColdOneThread)
    ->Args({2000, 1})
    ->Args({300, 2})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ComputeStatistics("p95", percentile95)
    ->ReportAggregatesOnly();

// A drag frame of a warm week: the moving tile rebuilt with preview times
// from its column's tile input and context, then the tile's old and new
// places painted as two dirty rectangles.
void BM_DragFrame(benchmark::State& state) {
    const auto style = denseWeekStyle(1);
    const GregorianCalendar calendar(TimeZone::utc(), QStringLiteral("en_US"));
    GridTimedInputs inputs = denseWeekTimedInputs(static_cast<int>(state.range(0)));
    const qsizetype day = 2;
    const QString moving =
        GridTimedBuilder::column(inputs.days[day], day, inputs, *style, calendar).tiles.begin()->first;
    inputs.movingEventID = moving;
    GridScene scene = GridTimedBuilder::build(inputs, *style, calendar);
    const GridColumnScene column = GridTimedBuilder::column(inputs.days[day], day, inputs, *style, calendar);
    qsizetype index = 0;
    while (index < scene.elements.size() && scene.elements[index].id != moving) ++index;
    if (index == scene.elements.size()) {
        state.SkipWithError("the moving tile is not in the scene");
        return;
    }
    GridPainter painter(style);
    paintBand(painter, scene, 1);
    QImage image(QSize(1400, 1440), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    GridTileInput tile = column.tiles.at(moving);
    const QRectF before = scene.elements[index].frame;
    int step = 0;
    for (auto _ : state) {
        const double shift = 15.0 * 60 * (1 + step++ % 8);
        tile.previewStart = tile.presentation.startDate.addingSeconds(shift);
        tile.previewEnd = tile.presentation.endDate.addingSeconds(shift);
        scene.elements[index] = GridTileBuilder::tile(tile, column.context, *style);
        scene.elements[index].frame.translate(0, shift / 3600 * kHourHeight);
        QPainter qp(&image);
        for (const QRectF& dirty : {before, scene.elements[index].frame}) {
            const QRectF area = dirty.adjusted(-GridElement::kDirtyOutset, -GridElement::kDirtyOutset,
                                               GridElement::kDirtyOutset, GridElement::kDirtyOutset);
            qp.save();
            qp.setClipRect(area);
            painter.draw(scene, qp, area);
            qp.restore();
        }
    }
    benchmark::DoNotOptimize(image.constBits());
}
BENCHMARK(BM_DragFrame)
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ComputeStatistics("p95", percentile95)
    ->ReportAggregatesOnly();

// A frame with the day columns built and painted on workers of the global
// pool: the week built by columns, then the band painted by columns
// (GridPainter::drawParallel). Time is wall time; CPU time is the whole
// process's.
void BM_WeekFrameByColumns(benchmark::State& state) {
    const double scale = static_cast<double>(state.range(1));
    const auto style = denseWeekStyle(scale);
    const GregorianCalendar calendar(TimeZone::utc(), QStringLiteral("en_US"));
    const GridTimedInputs inputs = denseWeekTimedInputs(static_cast<int>(state.range(0)));
    GridPainter painter(style);
    paintBandByColumns(painter, GridTimedBuilder::buildOnPool(inputs, *style, calendar), scale,
                       inputs.columns());
    for (auto _ : state)
        paintBandByColumns(painter, GridTimedBuilder::buildOnPool(inputs, *style, calendar), scale,
                           inputs.columns());
}
BENCHMARK(BM_WeekFrameByColumns)
    ->Args({2000, 1})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->ComputeStatistics("p95", percentile95)
    ->Repetitions(10)
    ->ReportAggregatesOnly();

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
