// The dated icon and the view kits, each against a baseline run beside it:
//   BM_TileCold/modern, /classic   a date tile drawn with nothing cached, vs
//   BM_TileBaseline/modern, ...    the same background and texts drawn with
//                                  plain QPainter::drawText (target: 3x)
//   BM_TrayImage/22                the cached tile scaled to a tray size, vs
//   BM_TrayImageBaseline/22        QImage::scaled of a tile already held (2x)
//   BM_TileCached                  a cache hit, vs
//   BM_TileCachedBaseline          a QHash<QString, QImage> look-up (2x)
//   BM_GlowFrame/3                 a 600 x 400 glow at scale 2 mid-blend
//   BM_GlowRegenerate/3            new stops and the frame that renders them
//   BM_PagerFrame                  one step of a page scroll and its paint
// The last three are frames: each should take under 16 ms (median).
//   build/release/bench/IconKitsBench --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <QtCore/QAbstractAnimation>
#include <QtCore/QHash>
#include <QtCore/QRandomGenerator>
#include <QtCore/QVariantAnimation>
#include <QtGui/QFontDatabase>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <memory>
#include <vector>

#include "IntelligenceGlow/IntelligenceGlow.h"
#include "OrvuDateIcon/DateIconRenderer.h"
#include "PageView/PageView.h"
#include "bench/Support/Percentile.h"

// Widgets offscreen, at a device pixel ratio of 2 like a HiDPI screen.
std::unique_ptr<QCoreApplication> orvuBenchApplication(int& argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR")) qputenv("QT_SCALE_FACTOR", "2");
    return std::make_unique<QApplication>(argc, argv);
}

namespace orvu {
namespace {

using bench::percentile95;

const QLocale kLocale(QLocale::English, QLocale::UnitedStates);
const QDate kFirstDay(2027, 4, 1);
// Longer than the renderer's cache (eight tiles): cycling through these days
// misses on every call, as the cache is emptied before each ninth tile.
constexpr int kColdDays = 28;
static_assert(kColdDays > DateIconRenderer::kCacheCapacity);

void BM_TileCold(benchmark::State& state, AppIconStyle style) {
    DateIconRenderer renderer;
    renderer.tileImage(style, true, kFirstDay.addDays(-1), false, kLocale);  // fonts loaded
    int day = 0;
    for (auto _ : state) {
        std::optional<QImage> tile =
            renderer.tileImage(style, true, kFirstDay.addDays(day++ % kColdDays), false, kLocale);
        if (!tile) {
            state.SkipWithError("no tile");
            break;
        }
        benchmark::DoNotOptimize(tile->constBits());
    }
}

// The fonts the renderer sets its texts in, by family, for the baseline.
QFont benchFont(const QString& file, QFont::Weight weight, int pixelSize) {
    const std::optional<QByteArray> bytes = DateIconResources().fontBytes(file);
    const int id = bytes ? QFontDatabase::addApplicationFontFromData(*bytes) : -1;
    const QStringList families = id >= 0 ? QFontDatabase::applicationFontFamilies(id) : QStringList();
    QFont font(families.value(0));
    font.setWeight(weight);
    font.setPixelSize(pixelSize);
    return font;
}

// The same tile the plain way: the background decoded once and drawn into
// the body, the same texts at about the same sizes and places with drawText.
void BM_TileBaseline(benchmark::State& state, AppIconStyle style) {
    const DateIconResources resources;
    const std::optional<QImage> background =
        resources.background(style == AppIconStyle::modern ? "ModernBackground-Light" : "DateBackground");
    if (!background) {
        state.SkipWithError("no background");
        return;
    }
    const QFont weekdayFont = benchFont(resources.weekdayFontFile, QFont::Bold, 120);
    const QFont dayFont = benchFont(resources.dayFontFile, QFont::DemiBold, 520);
    const QFont digitsFont = benchFont(resources.digitsFontFile, QFont::Bold, 750);
    constexpr int size = DateIconRenderer::kTileSize;
    int day = 0;
    for (auto _ : state) {
        const QDate date = kFirstDay.addDays(day++ % kColdDays);
        QImage tile(size, size, QImage::Format_ARGB32_Premultiplied);
        tile.fill(Qt::transparent);
        QPainter painter(&tile);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRectF(100, 100, 824, 824), *background);
        if (style == AppIconStyle::modern) {
            painter.setFont(weekdayFont);
            painter.setPen(Qt::white);
            painter.drawText(QRectF(100, 140, 824, 130), Qt::AlignCenter,
                             DateIconRenderer::weekdayText(date, kLocale));
            painter.setFont(dayFont);
            painter.setPen(QColor::fromRgbF(0.122f, 0.122f, 0.133f));
            painter.drawText(QRectF(100, 330, 824, 500), Qt::AlignCenter, QString::number(date.day()));
        } else {
            painter.setFont(digitsFont);
            painter.setPen(Qt::black);
            painter.drawText(QRectF(100, 150, 824, 700), Qt::AlignCenter, QString::number(date.day()));
        }
        painter.end();
        benchmark::DoNotOptimize(tile.constBits());
    }
}

void BM_TrayImage(benchmark::State& state) {
    const int size = int(state.range(0));
    DateIconRenderer& renderer = DateIconRenderer::shared();
    renderer.tileImage(AppIconStyle::modern, true, kFirstDay, false, kLocale);
    for (auto _ : state) {
        const std::optional<QImage> tile =
            renderer.tileImage(AppIconStyle::modern, true, kFirstDay, false, kLocale);
        if (!tile) {
            state.SkipWithError("no tile");
            break;
        }
        const QImage tray = tile->scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        benchmark::DoNotOptimize(tray.constBits());
    }
}

void BM_TrayImageBaseline(benchmark::State& state) {
    const int size = int(state.range(0));
    const std::optional<QImage> tile =
        DateIconRenderer::shared().tileImage(AppIconStyle::modern, true, kFirstDay, false, kLocale);
    if (!tile) {
        state.SkipWithError("no tile");
        return;
    }
    for (auto _ : state) {
        const QImage tray = tile->scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        benchmark::DoNotOptimize(tray.constBits());
    }
}

void BM_TileCached(benchmark::State& state) {
    DateIconRenderer& renderer = DateIconRenderer::shared();
    renderer.tileImage(AppIconStyle::modern, true, kFirstDay, false, kLocale);
    for (auto _ : state) {
        std::optional<QImage> tile =
            renderer.tileImage(AppIconStyle::modern, true, kFirstDay, false, kLocale);
        benchmark::DoNotOptimize(tile);
    }
}

// A look-up in a hash of eight tiles by a key of the renderer's form, held.
void BM_TileCachedBaseline(benchmark::State& state) {
    QHash<QString, QImage> cache;
    for (int i = 0; i < DateIconRenderer::kCacheCapacity; ++i) {
        const QDate date = kFirstDay.addDays(i);
        cache.insert(DateIconRenderer::cacheKey(AppIconStyle::modern, true, date, false),
                     QImage(DateIconRenderer::kTileSize, DateIconRenderer::kTileSize,
                            QImage::Format_ARGB32_Premultiplied));
    }
    const QString key = DateIconRenderer::cacheKey(AppIconStyle::modern, true, kFirstDay, false);
    for (auto _ : state) {
        QImage tile = cache.value(key);
        benchmark::DoNotOptimize(tile);
    }
}

IntelligenceGlowParameters glowParameters(int layers) {
    // The gallery's glow, cut to `layers` layers.
    auto random = std::make_shared<QRandomGenerator>(7919);
    IntelligenceGlowParameters parameters;
    parameters.lineWidths = QList<double>{2, 5, 9, 14}.first(layers);
    parameters.blurs = QList<double>{0, 4, 12, 20}.first(layers);
    parameters.updateIntervalSeconds = 2;
    parameters.animationDurationsSeconds = QList<double>{0.5, 0.6, 0.8, 1.0}.first(layers);
    parameters.gradientGenerator = [random] { return intelligenceStyle(intelligenceColors(), *random); };
    return parameters;
}

// A glow view 600 x 400 (at the screen's ratio of 2) and a frame to paint it into.
struct GlowScene {
    explicit GlowScene(int layers)
        : view(GlowShape::roundedRectangle(18), glowParameters(layers)),
          frame(QSize(600, 400) * 2, QImage::Format_ARGB32_Premultiplied) {
        view.resize(600, 400);
        view.setFrameMargin(36);
        frame.setDevicePixelRatio(2);
        view.regenerate();
        paint();
    }
    void paint() {
        frame.fill(Qt::transparent);
        view.render(&frame, QPoint(), QRegion(), QWidget::DrawChildren);
        benchmark::DoNotOptimize(frame.constBits());
    }
    // Every layer half-way from its old colours to the new.
    void holdMidBlend() {
        for (qsizetype i = 0; i < view.layerCount(); ++i) {
            QVariantAnimation* blend = view.blendAnimation(i);
            if (blend) blend->setCurrentTime(blend->duration() / 2);
        }
    }

    IntelligenceStrokeView view;
    QImage frame;
};

void BM_GlowFrame(benchmark::State& state) {
    GlowScene scene(int(state.range(0)));
    if (std::abs(scene.view.devicePixelRatioF() - 2) > 1e-9) {
        state.SkipWithError("the screen's device pixel ratio is not 2 (QT_SCALE_FACTOR)");
        return;
    }
    scene.view.regenerate();  // old images to blend from
    scene.holdMidBlend();
    scene.paint();  // the new layers rendered once
    for (auto _ : state) scene.paint();
    state.counters["blend"] = scene.view.blendProgress(0);
}

void BM_GlowRegenerate(benchmark::State& state) {
    GlowScene scene(int(state.range(0)));
    for (auto _ : state) {
        scene.view.regenerate();
        scene.holdMidBlend();
        scene.paint();
    }
}

QWidget* colouredPage(int index) {
    static const QList<QColor> colours{QColor(0x3b, 0x82, 0xf6), QColor(0x10, 0xb9, 0x81),
                                       QColor(0xf5, 0x9e, 0x0b)};
    auto* page = new QWidget;
    page->setAutoFillBackground(true);
    QPalette palette = page->palette();
    palette.setColor(QPalette::Window, colours[index % colours.size()]);
    palette.setColor(QPalette::WindowText, Qt::white);
    page->setPalette(palette);
    auto* column = new QVBoxLayout(page);
    auto* heading = new QLabel(QStringLiteral("Page %1 of 3").arg(index + 1));
    QFont big = heading->font();
    big.setPointSizeF(big.pointSizeF() * 2);
    big.setBold(true);
    heading->setFont(big);
    heading->setAlignment(Qt::AlignCenter);
    auto* body = new QLabel(QStringLiteral("Tap either half, swipe, use the arrow keys or press a dot."));
    body->setWordWrap(true);
    body->setAlignment(Qt::AlignCenter);
    column->addStretch();
    column->addWidget(heading);
    column->addWidget(body);
    column->addStretch();
    return page;
}

// A 480 x 560 pager of three pages scrolling from the first to the second:
// each round steps the scroll 16 ms on (wrapping within its 350 ms) and
// paints the pager at the screen's ratio.
void BM_PagerFrame(benchmark::State& state) {
    PageIndexBinding index(0);
    PageView pager({colouredPage(0), colouredPage(1), colouredPage(2)}, &index);
    pager.resize(480, 560);
    const qreal ratio = pager.devicePixelRatioF();
    QImage frame(QSize(480, 560) * int(ratio), QImage::Format_ARGB32_Premultiplied);
    frame.setDevicePixelRatio(ratio);
    pager.render(&frame);
    index.setValue(1);
    QVariantAnimation* scroll = pager.scrollAnimation();
    if (scroll->state() != QAbstractAnimation::Running) {
        state.SkipWithError("the pager does not scroll");
        return;
    }
    int time = 0;
    for (auto _ : state) {
        time = (time + 16) % scroll->duration();
        scroll->setCurrentTime(time);
        pager.render(&frame);
        benchmark::DoNotOptimize(frame.constBits());
    }
    state.counters["ratio"] = ratio;
}

void frameStatistics(benchmark::internal::Benchmark* bench) {
    bench->Unit(benchmark::kMillisecond)->ComputeStatistics("p95", percentile95);
}

BENCHMARK_CAPTURE(BM_TileCold, modern, AppIconStyle::modern)->Apply(frameStatistics);
BENCHMARK_CAPTURE(BM_TileCold, classic, AppIconStyle::classic)->Apply(frameStatistics);
BENCHMARK_CAPTURE(BM_TileBaseline, modern, AppIconStyle::modern)->Apply(frameStatistics);
BENCHMARK_CAPTURE(BM_TileBaseline, classic, AppIconStyle::classic)->Apply(frameStatistics);
BENCHMARK(BM_TrayImage)->Arg(22)->Arg(32)->Arg(48)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TrayImageBaseline)->Arg(22)->Arg(32)->Arg(48)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TileCached)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_TileCachedBaseline)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_GlowFrame)->Arg(3)->Apply(frameStatistics);
BENCHMARK(BM_GlowRegenerate)->Arg(3)->Apply(frameStatistics);
BENCHMARK(BM_PagerFrame)->Apply(frameStatistics);

}  // namespace
}  // namespace orvu
