// The timer panel's answer to a change of the timer, offscreen:
//   build/release/bench/PomodoroBench --benchmark_filter='TimerPanelStateChange'
//       --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
// BM_TimerPanelStateChange: one press of the panel's pause-or-resume command
// on a shown panel at its large size, over the real service with in-memory
// defaults: the service's command and checkpoint, the panel's new model and
// its layout built anew for the other state, then the whole panel painted
// into an image. The median should stay under 16 ms (one frame).
#include <benchmark/benchmark.h>

#include <QtCore/QCoreApplication>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <chrono>
#include <memory>

#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuUI/Theme/AppTheme.h"
#include "orvu_Calendar/Focus/FocusSessionLog.h"
#include "orvu_Calendar/Focus/Pomodoro/PomodoroService.h"
#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroSizeLayout.h"
#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroTimerLayout.h"
#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroTimerView.h"

namespace orvu {
namespace {

void BM_TimerPanelStateChange(benchmark::State& state) {
    auto clock = std::make_shared<ManualClock>();
    auto defaults = UserDefaults::inMemory();
    NotificationCenter center;
    FocusSessionLog log(defaults, clock);
    PomodoroService::Environment services;
    services.clock = clock;
    services.defaults = defaults;
    services.center = &center;
    PomodoroService service(std::move(services), log);

    PomodoroTimerView::Environment environment;
    environment.service = &service;
    environment.clock = clock;
    environment.focusLog = &log;
    environment.defaults = defaults;
    environment.notifications = &center;
    const AppTheme theme = AppTheme::resolve(AppThemeID::system, ColorScheme::light, AppFontFamily::system,
                                             AppTextScale::standard);
    PomodoroTimerView view(std::move(environment), theme);
    view.resize(280, 300);
    view.show();
    QCoreApplication::processEvents();
    QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
    const int buildsBefore = view.timerLayout()->currentLayout()->buildCount();

    for (auto _ : state) {
        view.actions().toggle();
        QCoreApplication::processEvents();
        QPainter painter(&image);
        view.render(&painter);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
        state.PauseTiming();
        clock->advance(std::chrono::seconds(2));  // the next press is two seconds on
        state.ResumeTiming();
    }
    state.counters["builds"] = benchmark::Counter(
        view.timerLayout()->currentLayout()->buildCount() - buildsBefore, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_TimerPanelStateChange)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace orvu
