// The focus widgets drawn as a placed widget draws them. A running
// session's countdown tick (the focus scene brought to the next second by
// FocusWidgetView::tick, built again only when the text changes length,
// then only its ticking area repainted through the widget renderer into the
// widget's kept image) against plain QPainter filling that area and drawing
// the countdown text in the same font; the same tick building the whole
// scene each second is shown beside them. The focus report built and painted
// whole, per family, against a frame's 16 ms.
//
//   build/release/bench/WidgetBench --benchmark_filter='Countdown|RenderFocus'
//       --benchmark_repetitions=10 --benchmark_report_aggregates_only=true

#include <benchmark/benchmark.h>

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <memory>

#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuUI/Grid/GridPlatform.h"
#include "OrvuWidgets/Core/FocusProvider.h"
#include "OrvuWidgets/Views/FocusCountdown.h"
#include "OrvuWidgets/Views/FocusWidgetView.h"
#include "OrvuWidgets/Views/WidgetFonts.h"
#include "OrvuWidgets/Views/WidgetRenderer.h"
#include "OrvuWidgets/Views/WidgetThemeHost.h"
#include "OrvuWidgets/Views/WidgetViews.h"
#include "bench/WidgetBench/WidgetBenchDates.h"

namespace {

using namespace orvu;

constexpr double kDevicePixelRatio = 2;
constexpr double kSessionSeconds = 25 * 60;

struct Fixture {
    GregorianCalendar calendar = bench::widgetBenchCalendar();
    std::shared_ptr<const GridStyle> style = WidgetThemeHost::style(
        WidgetThemeHost::resolvedTheme(WidgetAppearanceSnapshot::fallback(), ColorScheme::light,
                                       WidgetRenderingMode::fullColor, true),
        GridPlatform::standard(), kDevicePixelRatio);
    Date now = bench::juneTime(calendar, 10, 16, 0);  // mid-afternoon

    WidgetViewContext context() const {
        WidgetViewContext made;
        made.style = style;
        made.calendar = calendar;
        made.urlScheme = QStringLiteral("orvu-direct");
        made.now = now;
        return made;
    }
    WidgetFocusPayload sample() const {
        return FocusProvider({std::make_shared<ManualClock>(), calendar, QString()}).samplePayload(now);
    }
    FocusEntry running() const {
        WidgetFocusPayload payload = sample();
        payload.running = WidgetFocusPayload::Running{QStringLiteral("Write the launch brief"), false, false,
                                                      now.addingSeconds(kSessionSeconds),
                                                      static_cast<qint64>(kSessionSeconds)};
        return FocusEntry{now, payload, WidgetAppearanceSnapshot::fallback()};
    }
    static QImage widgetImage(WidgetFamily family) {
        const QSizeF size = WidgetFamilies::size(family);
        QImage image((size * kDevicePixelRatio).toSize(), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(kDevicePixelRatio);
        image.fill(Qt::transparent);
        return image;
    }
};

// A second of a placed widget's countdown: the scene brought to the next
// second, the ticking area repainted. `rebuild` builds the whole scene
// each second instead of the tick.
void countdownTicks(benchmark::State& state, bool rebuild) {
    const Fixture fixture;
    const FocusEntry entry = fixture.running();
    WidgetViewContext context = fixture.context();
    WidgetRenderer renderer(fixture.style);
    QImage image = Fixture::widgetImage(WidgetFamily::small);
    WidgetScene scene = WidgetViews::scene(WidgetKind::focus, WidgetFamily::small, entry, context);
    {
        QPainter whole(&image);
        renderer.paint(scene, whole);
    }
    int tick = 0;
    for (auto _ : state) {
        context.now = fixture.now.addingSeconds(++tick % static_cast<int>(kSessionSeconds));
        if (rebuild || !FocusWidgetView::tick(scene, entry, context))
            scene = WidgetViews::scene(WidgetKind::focus, WidgetFamily::small, entry, context);
        QPainter painter(&image);
        painter.setClipRect(*scene.tickingRect);
        renderer.paint(scene, painter, scene.tickingRect);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_CountdownTick(benchmark::State& state) {
    countdownTicks(state, false);
}
BENCHMARK(BM_CountdownTick);

void BM_CountdownRebuildTick(benchmark::State& state) {
    countdownTicks(state, true);
}
BENCHMARK(BM_CountdownRebuildTick);

void BM_PlainCountdownPaint(benchmark::State& state) {
    const Fixture fixture;
    const FocusEntry entry = fixture.running();
    const WidgetViewContext context = fixture.context();
    const WidgetScene placed = WidgetViews::scene(WidgetKind::focus, WidgetFamily::small, entry, context);
    const QRectF area = *placed.tickingRect;
    const QFont font =
        WidgetFonts::font(*fixture.style, FocusWidgetView::kSessionSize, GridFontWeight::semibold, true).qt;
    const QColor canvas = context.palette().canvas;
    const QColor ink = context.palette().textPrimary;
    QImage image = Fixture::widgetImage(WidgetFamily::small);
    int tick = 0;
    for (auto _ : state) {
        const qint64 left = FocusCountdown::remainingSeconds(
            fixture.now, fixture.now.addingSeconds(kSessionSeconds),
            fixture.now.addingSeconds(++tick % static_cast<int>(kSessionSeconds)));
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setClipRect(area);
        painter.fillRect(area, canvas);
        painter.setFont(font);
        painter.setPen(ink);
        painter.drawText(area, Qt::AlignLeft | Qt::AlignTop, FocusCountdown::text(left));
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_PlainCountdownPaint);

void BM_RenderFocusReport(benchmark::State& state, WidgetFamily family) {
    const Fixture fixture;
    const FocusEntry entry{fixture.now, fixture.sample(), WidgetAppearanceSnapshot::fallback()};
    const WidgetViewContext context = fixture.context();
    WidgetRenderer renderer(fixture.style);
    for (auto _ : state) {
        const WidgetScene scene = WidgetViews::scene(WidgetKind::focusReport, family, entry, context);
        const QImage image = renderer.image(scene, kDevicePixelRatio);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK_CAPTURE(BM_RenderFocusReport, medium, WidgetFamily::medium)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RenderFocusReport, large, WidgetFamily::large)->Unit(benchmark::kMillisecond);

void BM_RenderFocus(benchmark::State& state, WidgetFamily family) {
    const Fixture fixture;
    const FocusEntry entry = fixture.running();
    const WidgetViewContext context = fixture.context();
    WidgetRenderer renderer(fixture.style);
    for (auto _ : state) {
        const WidgetScene scene = WidgetViews::scene(WidgetKind::focus, family, entry, context);
        const QImage image = renderer.image(scene, kDevicePixelRatio);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK_CAPTURE(BM_RenderFocus, small, WidgetFamily::small)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RenderFocus, medium, WidgetFamily::medium)->Unit(benchmark::kMillisecond);

}  // namespace
