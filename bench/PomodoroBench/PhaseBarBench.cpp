// The timer panel's phase bar beside the same capsules painted plainly:
//   build/release/bench/PomodoroBench --benchmark_filter='PhaseBarPaint'
//       --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
// BM_PhaseBarPaint/12 (a running focus block whose bar shows twelve
// segments: the panel's phase bar rendered into an image, its track and
// segments laid out from the model) should stay within 1.5 times
// BM_PhaseBarPaintBaseline/12 (a track and twelve rounded rectangles of the
// same frames and colours painted with QPainter into the same image).
#include <benchmark/benchmark.h>

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QWidget>
#include <memory>

#include "OrvuFoundation/Async/ManualClock.h"
#include "orvu_Calendar/Focus/Pomodoro/PomodoroWidgetModel.h"
#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroBarView.h"
#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroPhaseBar.h"

namespace orvu {
namespace {

constexpr int kWidth = 320;
constexpr double kHeight = 6;

// A focus block of alternating 5-minute focus and 1-minute break phases
// whose bar, in its first phase, shows `segments` segments.
PomodoroWidgetModel blockModel(Date now, int segments) {
    FocusBlockSession block;
    block.eventID = QStringLiteral("block");
    block.title = QStringLiteral("Deep work");
    block.start = now;
    int minutes = 0;
    for (int index = 0; index < segments; ++index) {
        const bool isBreak = index % 2 == 1;
        block.phases.append(BlockPhase{isBreak, isBreak ? 1 : 5});
        minutes += isBreak ? 1 : 5;
    }
    block.end = now.addingSeconds(60.0 * minutes);
    PomodoroClock clock;
    clock.block = block;
    clock.deadline = now.addingSeconds(300);
    return PomodoroWidgetModel{clock, now};
}

void BM_PhaseBarPaint(benchmark::State& state) {
    const int segments = static_cast<int>(state.range(0));
    auto clock = std::make_shared<ManualClock>();
    const PomodoroWidgetModel model = blockModel(clock->now(), segments);
    if (!model.barSegments() || static_cast<int>(model.barSegments()->segments.size()) != segments) {
        state.SkipWithError("the model does not give the wanted segments");
        return;
    }
    QWidget host;
    auto* bar = new PomodoroPhaseBar(clock, kHeight, false, AppTypography::standard(), &host);
    bar->setModel(model);
    bar->resize(kWidth, static_cast<int>(kHeight));
    bar->bar()->resize(bar->size());
    QImage image(bar->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::transparent);
        bar->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
    if (image.pixelColor(2, 3).alpha() == 0) state.SkipWithError("the bar painted nothing");
}

void BM_PhaseBarPaintBaseline(benchmark::State& state) {
    const int segments = static_cast<int>(state.range(0));
    auto clock = std::make_shared<ManualClock>();
    const PomodoroWidgetModel model = blockModel(clock->now(), segments);
    const auto bar = model.barSegments();
    if (!bar) {
        state.SkipWithError("no bar");
        return;
    }
    std::vector<qint64> seconds;
    std::vector<QColor> colors;
    for (const auto& segment : bar->segments) {
        seconds.push_back(segment.seconds);
        colors.push_back(segment.color);
    }
    const std::vector<QRectF> frames = PomodoroBarView::segmentFrames(seconds, bar->scale, kWidth, kHeight);
    const QColor track(128, 128, 128, 36);
    QImage image(kWidth, static_cast<int>(kHeight), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(track);
        painter.drawRoundedRect(QRectF(0, 0, kWidth, kHeight), kHeight / 2, kHeight / 2);
        for (size_t index = 0; index < frames.size(); ++index) {
            const QRectF& frame = frames[index];
            const double radius = std::min(frame.width(), frame.height()) / 2;
            painter.setBrush(colors[index]);
            painter.drawRoundedRect(frame, radius, radius);
        }
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

BENCHMARK(BM_PhaseBarPaint)->Arg(12);
BENCHMARK(BM_PhaseBarPaintBaseline)->Arg(12);

}  // namespace
}  // namespace orvu
