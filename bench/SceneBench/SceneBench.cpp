// Painting a dense week: 2,000 event tiles over seven day columns (overlap
// groups up to 12 wide), each a filled and outlined tile with an accent bar,
// a two-line title, a meta line and, for some, a symbol; the visible band of
// 1400 x 900 points is painted into an image. Run offscreen:
//   QT_QPA_PLATFORM=offscreen build/release/bench/SceneBench --benchmark_repetitions=10
#include <benchmark/benchmark.h>

#include <QtCore/QRandomGenerator>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <algorithm>
#include <memory>
#include <vector>

#include "OrvuCore/EventHelpers/TileState.h"
#include "OrvuUI/Grid/GridPainter.h"
#include "OrvuUI/Grid/GridStyle.h"
#include "OrvuUI/Grid/TextMeasurer.h"

std::unique_ptr<QCoreApplication> orvuBenchApplication(int& argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QGuiApplication>(argc, argv);
}

namespace orvu {
namespace {

constexpr double kColumnWidth = 200;
constexpr double kHourHeight = 60;
constexpr QRectF kBand(0, 7 * kHourHeight, 1400, 900);

std::shared_ptr<const GridStyle> makeStyle(double scale) {
    return std::make_shared<const GridStyle>(
        GridStyleInputs(AppTheme::fallback(), TimeDisplayMode::twentyFourHour, scale, GridIdiom::desktop, 1,
                        GridSystemColors{GridColor(QColor(0, 0, 0, 30)), GridColor(QColor(0, 0, 0, 80))}),
        GridPlatform::standard());
}

const QStringList kTitles = {"Design review",   "1:1 with Ana",
                             "Sprint planning", "Customer call: Northwind",
                             "Lunch",           "Focus time",
                             "Interview loop",  "Budget sync",
                             "Standup",         "Quarterly planning review with the product group"};
const QColor kBrands[] = {QColor(66, 133, 244), QColor(219, 68, 55), QColor(15, 157, 88), QColor(244, 180, 0),
                          QColor(171, 71, 188)};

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
            style.palette(kBrands[i % 5], i % 9 == 0 ? TileState::declined : TileState::accepted,
                          i % 13 == 0 ? GridTileVariant::travel : GridTileVariant::plain);
        GridShape body{GridShape::RoundedRect{4}, QRectF(QPointF(0, 0), frame.size()), palette.bg};
        body.stroke =
            GridStroke{palette.stroke, 1, palette.strokeIsDashed ? QList<double>{3, 2} : QList<double>{}};
        QList<GridPart> parts{
            body,
            GridShape{GridShape::Uneven{{4, 4, 0, 0}}, QRectF(0, 0, 3, frame.height()), palette.accent},
            GridText{kTitles[i % kTitles.size()] + QString(" #%1").arg(i), title, palette.fg,
                     QRectF(6, 2, frame.width() - 8, frame.height()), frame.height() > 40 ? 2 : 1,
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

double percentile95(const std::vector<double>& values) {
    std::vector<double> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    if (sorted.empty()) return 0;
    return sorted[static_cast<std::size_t>(std::ceil(0.95 * static_cast<double>(sorted.size()))) - 1];
}

// Warm caches: a repaint of an unchanged week.
void BM_WeekPaint(benchmark::State& state) {
    const double scale = static_cast<double>(state.range(1));
    const auto style = makeStyle(scale);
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

// Cold caches: the first paint with a new painter and text cache (a week
// switch or first show).
void BM_WeekPaintCold(benchmark::State& state) {
    const double scale = static_cast<double>(state.range(1));
    const auto sceneStyle = makeStyle(scale);
    const GridScene scene = weekScene(*sceneStyle, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        const auto style = makeStyle(scale);
        state.ResumeTiming();
        GridPainter painter(style);
        paintBand(painter, scene, scale);
    }
}
BENCHMARK(BM_WeekPaintCold)
    ->Args({2000, 1})
    ->Args({300, 2})
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("p95", percentile95);

// The same repaint with the day columns painted at once by workers of the
// global pool (GridPainter::drawParallel) into the one image. Time is wall
// time; CPU time is the whole process's, all workers included.
void paintBandByColumns(GridPainter& painter, const GridScene& scene, double scale) {
    const QSize pixels(static_cast<int>(kBand.width() * scale), static_cast<int>(kBand.height() * scale));
    static QImage image;
    if (image.size() != pixels) image = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    QList<QRectF> columns;
    for (int day = 0; day < 7; ++day)
        columns.append(QRectF(day * kColumnWidth, 0, kColumnWidth, 24 * kHourHeight));
    painter.drawParallel(scene, image, kBand.topLeft(), kBand, columns);
    benchmark::DoNotOptimize(image.constBits());
}

void BM_WeekPaintByColumns(benchmark::State& state) {
    const double scale = static_cast<double>(state.range(1));
    const auto style = makeStyle(scale);
    const GridScene scene = weekScene(*style, static_cast<int>(state.range(0)));
    GridPainter painter(style);
    paintBandByColumns(painter, scene, scale);
    for (auto _ : state) paintBandByColumns(painter, scene, scale);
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
    const double scale = static_cast<double>(state.range(1));
    const auto sceneStyle = makeStyle(scale);
    const GridScene scene = weekScene(*sceneStyle, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        const auto style = makeStyle(scale);
        state.ResumeTiming();
        GridPainter painter(style);
        paintBandByColumns(painter, scene, scale);
    }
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
    const auto style = makeStyle(1);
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
    for (auto _ : state) benchmark::DoNotOptimize(makeStyle(1));
}
BENCHMARK(BM_StyleBuild)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvu
