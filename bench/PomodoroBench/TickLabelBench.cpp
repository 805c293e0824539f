// One tick of the timer panel's time line beside the same text in a QLabel:
//   build/release/bench/PomodoroBench --benchmark_filter='TickLabelRepaint'
//       --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
// BM_TickLabelRepaint (a second passes on the clock: the line's tick renders
// the stored model at the new time, its text changes, and the line paints
// into an image with its digits in cells) should stay within 1.5 times
// BM_TickLabelRepaintBaseline (a plain QLabel in the same font given the
// same sequence of texts and painted into the same image).
#include <benchmark/benchmark.h>

#include <QtGui/QImage>
#include <QtWidgets/QLabel>

#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroClockFont.h"
#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroTickLabelView.h"

namespace orvu {
namespace {

using namespace std::chrono_literals;

constexpr double kSize = 34;
constexpr int kSeconds = 1500;

PomodoroWidgetModel runningModel(Date now) {
    PomodoroClock clock;
    clock.deadline = now.addingSeconds(kSeconds);
    PomodoroWidgetModel model{clock, now};
    model.showsExactTime = true;
    model.calendar = GregorianCalendar(TimeZone::utc(), QStringLiteral("en_US"));
    return model;
}

void BM_TickLabelRepaint(benchmark::State& state) {
    auto clock = std::make_shared<ManualClock>();
    PomodoroClockFont fonts;
    QWidget host;
    auto* label = new PomodoroTickLabelView(clock, &host, &fonts);
    label->setStyle(PomodoroTickLabelView::Style::time(kSize));
    host.resize(200, 60);
    label->resize(200, 60);
    host.show();
    QImage image(200, 60, QImage::Format_ARGB32_Premultiplied);
    label->setModel(runningModel(clock->now()));
    int ticks = 0;
    for (auto _ : state) {
        if (++ticks == kSeconds) {  // a fresh phase before the countdown reaches zero
            state.PauseTiming();
            label->setModel(runningModel(clock->now()));
            ticks = 1;
            state.ResumeTiming();
        }
        clock->advance(1s);
        label->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    }
    if (!label->isTicking()) state.SkipWithError("the line stopped ticking");
}
BENCHMARK(BM_TickLabelRepaint);

void BM_TickLabelRepaintBaseline(benchmark::State& state) {
    PomodoroClockFont fonts;
    QWidget host;
    auto* label = new QLabel(&host);
    label->setFont(fonts.font(AppTypography{}, true, kSize, QFont::DemiBold));
    host.resize(200, 60);
    label->resize(200, 60);
    host.show();
    QStringList texts;
    const PomodoroWidgetModel model = runningModel(Date(0));
    for (int second = 1; second < kSeconds; ++second) texts.append(*model.at(Date(second)).timeText());
    QImage image(200, 60, QImage::Format_ARGB32_Premultiplied);
    qsizetype next = 0;
    for (auto _ : state) {
        label->setText(texts.at(next));
        next = (next + 1) % texts.size();
        label->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    }
}
BENCHMARK(BM_TickLabelRepaintBaseline);

}  // namespace
}  // namespace orvu
