// The tray panel, against what a person notices (16 ms for a frame):
// rebuilding it for 40 events (today's and tomorrow's rows, join pills, the
// focus row and the fixed commands) against a plain Qt list of the same 40
// lines in labels, and one tick while it is open (the header's status text
// and the running focus row's time and progress) against setting one label's
// text.
//   build/release/bench/MenuBarTrayBench --benchmark_filter=Panel --benchmark_repetitions=10
//   --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <QtWidgets/QApplication>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <memory>
#include <vector>

#include "OrvuCore/Store/OrvuMigrationPlan.h"
#include "OrvuCore/Store/OrvuSchemaVersions.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/StoreConfiguration.h"
#include "orvu_Calendar/MenuBar/Panel/MenuBarFocusView.h"
#include "orvu_Calendar/MenuBar/Panel/MenuBarMenu.h"
#include "orvu_Calendar/MenuBar/Panel/MenuBarPanelWindow.h"
#include "orvu_Calendar/MenuBar/Panel/MenuBarPomodoroControl.h"

namespace orvu {
namespace {

const Date kNow = Date::fromUnixSeconds(1'806'566'400);  // 10:00 in Warsaw

GregorianCalendar warsaw() {
    return GregorianCalendar(*TimeZone::named(QStringLiteral("Europe/Warsaw")), QStringLiteral("en_GB"));
}

std::vector<MenuBarPanelEventSnapshot> schedule(int count) {
    std::vector<MenuBarPanelEventSnapshot> rows;
    for (int i = 0; i < count; ++i) {
        MenuBarPanelEventSnapshot row;
        row.id = QStringLiteral("e%1").arg(i);
        row.title = QStringLiteral("Meeting number %1 with the platform team").arg(i);
        // Half today after now, half tomorrow, 20 minutes apart.
        row.startDate = kNow.addingSeconds(i < count / 2 ? 600 + i * 1200.0 : 86400 - 36000 + i * 1200.0);
        row.endDate = row.startDate.addingSeconds(1800);
        if (i % 3 == 0) row.conferenceLink = QStringLiteral("https://meet.google.com/abc-defg-hij");
        if (i % 2 == 0) row.location = QStringLiteral("Room %1, North building").arg(i);
        row.accountEmail = QStringLiteral("me@example.com");
        rows.push_back(row);
    }
    return rows;
}

class RunningPomodoro : public MenuBarPomodoroControl {
public:
    MenuBarPomodoroState current{true, false, PomodoroMode::standard, 1500, 1500};
    MenuBarPomodoroState state() const override { return current; }
    void start() override {}
    void pause() override {}
    void skip() override {}
    void stop() override {}
    void setMode(PomodoroMode) override {}
};

struct Panel {
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(kNow);
    RunningPomodoro pomodoro;
    std::vector<MenuBarPanelEventSnapshot> events;
    QString status = QStringLiteral("in 10m");
    std::unique_ptr<MenuBarMenu> menu;
    // An open store without calendars: the rows come from the model.
    std::shared_ptr<ModelContainer> store;

    explicit Panel(int count) : events(schedule(count)) {
        MenuBarMenu::Environment environment;
        environment.clock = clock;
        environment.calendar = warsaw();
        environment.timeDisplayMode = [] { return TimeDisplayMode::twentyFourHour; };
        environment.panelEvents = [this] { return events; };
        environment.statusText = [this] { return status; };
        environment.pomodoro = &pomodoro;
        environment.windowKind = int(MenuBarPanelWindow::Kind::popup);
        store = ModelContainer::open(StoreConfiguration::memory(), OrvuSchemaV8::schema(),
                                     OrvuMigrationPlan::plan());
        menu = std::make_unique<MenuBarMenu>([this] { return store; }, std::move(environment));
    }
};

void BM_PanelRebuildBaseline(benchmark::State& state) {
    const std::vector<MenuBarPanelEventSnapshot> events = schedule(int(state.range(0)));
    for (auto _ : state) {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        for (const MenuBarPanelEventSnapshot& event : events)
            layout->addWidget(
                new QLabel(event.title + QStringLiteral(" · ") + event.location.value_or(QString())));
        window.adjustSize();
        QApplication::processEvents();
        benchmark::DoNotOptimize(window.height());
    }
}
BENCHMARK(BM_PanelRebuildBaseline)->Arg(40)->Unit(benchmark::kMillisecond);

void BM_PanelRebuild(benchmark::State& state) {
    Panel panel(int(state.range(0)));
    for (auto _ : state) {
        panel.menu->rebuild();
        // The rows dropped by the last rebuild go here, as in the running app.
        QApplication::processEvents();
        benchmark::DoNotOptimize(panel.menu->items().size());
    }
    state.counters["rows"] = double(panel.menu->items().size());
}
BENCHMARK(BM_PanelRebuild)->Arg(40)->Unit(benchmark::kMillisecond);

void BM_PanelTickBaseline(benchmark::State& state) {
    QLabel label;
    int second = 0;
    for (auto _ : state) {
        label.setText(QStringLiteral("%1:%2").arg(12).arg(++second % 60, 2, 10, QLatin1Char('0')));
        benchmark::DoNotOptimize(label.text());
    }
}
BENCHMARK(BM_PanelTickBaseline)->Unit(benchmark::kMicrosecond);

void BM_PanelTick(benchmark::State& state) {
    Panel panel(40);
    panel.menu->rebuild();
    int left = 1500;
    for (auto _ : state) {
        panel.pomodoro.current.timeRemainingSeconds = left = left > 1 ? left - 1 : 1500;
        panel.menu->tick();
        benchmark::DoNotOptimize(panel.menu->focusView());
    }
}
BENCHMARK(BM_PanelTick)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace orvu
