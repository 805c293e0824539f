// The welcome card from nothing to its first frame at scale 2:
//   build/release/bench/OnboardingBench --benchmark_filter=Welcome --benchmark_repetitions=10
//       --benchmark_report_aggregates_only=true
// BM_WelcomeFirstPaint builds the card scene around the welcome page (theme,
// icon, texts, button, consent line), lays it out and paints it once into a
// 2x image; its median should stay under 16 ms, one frame. The app icon's
// tile comes from the process's renderer, which keeps drawn tiles, as it
// does in the application. BM_WelcomeFirstPaintColdTile draws the tile
// afresh each time too, as the very first card of a run does;
// BM_PlainTileBaseline is that tile alone, what the cold card adds.
#include <benchmark/benchmark.h>

#include <QtGui/QImage>
#include <QtWidgets/QApplication>
#include <memory>

#include "OrvuDateIcon/DateIconRenderer.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuUI/Typography/AppFontRegistry.h"
#include "orvu_Calendar/Onboarding/OnboardingButtons.h"
#include "orvu_Calendar/Onboarding/OnboardingWelcomeView.h"
#include "orvu_Calendar/Onboarding/OrvuOnboardingScene.h"

namespace orvu {
namespace {

constexpr int kScale = 2;

OnboardingPageEnvironment environment() {
    OnboardingPageEnvironment result;
    result.theme = AppTheme::resolve(AppThemeID::system, ColorScheme::light, AppFontFamily::system,
                                     AppTextScale::standard);
    result.defaults = UserDefaults::inMemory();
    result.clock = std::make_shared<ManualClock>();
    return result;
}

void paintFirstFrame(DateIconRenderer* coldRenderer) {
    const OnboardingPageEnvironment env = environment();
    auto* welcome = new OnboardingWelcomeView(
        OnboardingWelcomeView::defaultSubtitle(), OnboardingWelcomeView::defaultJourney(), [] {}, env);
    if (coldRenderer) welcome->appIcon()->setTileRendererForTesting(coldRenderer);
    OrvuOnboardingScene scene(460, welcome, env);
    scene.resize(660, 460);
    scene.show();
    QApplication::sendPostedEvents();
    QImage image(scene.size() * kScale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(kScale);
    image.fill(Qt::transparent);
    scene.render(&image);
    benchmark::DoNotOptimize(image.constBits());
}

void BM_WelcomeFirstPaint(benchmark::State& state) {
    AppFontRegistry::shared().registerBundledFonts();
    paintFirstFrame(nullptr);  // the process's tile cache holds the icon, as after launch
    for (auto _ : state) paintFirstFrame(nullptr);
}
BENCHMARK(BM_WelcomeFirstPaint)->Unit(benchmark::kMillisecond);

void BM_WelcomeFirstPaintColdTile(benchmark::State& state) {
    AppFontRegistry::shared().registerBundledFonts();
    for (auto _ : state) {
        DateIconRenderer fresh;
        paintFirstFrame(&fresh);
    }
}
BENCHMARK(BM_WelcomeFirstPaintColdTile)->Unit(benchmark::kMillisecond);

void BM_PlainTileBaseline(benchmark::State& state) {
    for (auto _ : state) {
        DateIconRenderer fresh;
        benchmark::DoNotOptimize(fresh.tileImage(AppIconStyle::modern, false, QDate(2026, 1, 5), false));
    }
}
BENCHMARK(BM_PlainTileBaseline)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvu
