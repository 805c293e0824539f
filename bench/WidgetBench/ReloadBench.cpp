// Four placed widgets reloading after the app replaced the events file: from
// the watcher's notice once the quiet has passed (it compares the files,
// every agenda widget's timeline reads and decodes the file again and
// rebuilds its entries) to the fourth window's repaint. A person sees this
// delay after each export, so it is held to one frame.
//
//   build/release/bench/WidgetBench --benchmark_filter=ReloadAfterRename
//       --benchmark_repetitions=10 --benchmark_report_aggregates_only=true

#include <benchmark/benchmark.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDeadlineTimer>
#include <QtCore/QTemporaryDir>

#include "OrvuCore/WidgetContract/WidgetPayload.h"
#include "OrvuCore/WidgetContract/WidgetSnapshotWriter.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuWidgets/Program/SnapshotFolderWatcher.h"
#include "OrvuWidgets/Program/WidgetProgram.h"
#include "bench/WidgetBench/WidgetBenchDates.h"

namespace {

using namespace orvu;

// A working day of 40 events from 08:00 on 10 June, a quarter of an hour
// apart, a few of them with meeting links, one all-day.
WidgetPayload dayOfEvents(const GregorianCalendar& calendar, int serial) {
    WidgetPayload payload;
    payload.exportedAt = bench::juneTime(calendar, 10, 0, 0).addingSeconds(serial);
    for (int i = 0; i < 40; ++i) {
        WidgetEvent event;
        event.id = QStringLiteral("evt%1-%2").arg(i).arg(serial);
        event.title = QStringLiteral("Meeting %1").arg(i);
        event.startDate = bench::juneTime(calendar, 10, 8 + i / 4, (i % 4) * 15);
        event.endDate = event.startDate.addingSeconds(1800);
        event.isAllDay = i == 0;
        event.calendarID = i % 2 ? QStringLiteral("work") : QStringLiteral("home");
        event.calendarColorHex = QStringLiteral("#4285F4");
        event.calendarName = QStringLiteral("Work");
        event.accountEmail = QStringLiteral("me@example.com");
        if (i % 3 == 0) {
            event.hasConference = true;
            event.conferenceLink = QStringLiteral("https://meet.google.com/abc-defg-hij");
        }
        payload.events.push_back(event);
    }
    return payload;
}

bool spinUntil(const std::function<bool()>& done) {
    QDeadlineTimer deadline(5000);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

void BM_ReloadAfterRename(benchmark::State& state) {
    QTemporaryDir folder;
    const GregorianCalendar calendar = bench::widgetBenchCalendar();
    auto clock = std::make_shared<ManualClock>(bench::juneTime(calendar, 10, 9, 10));
    writeSnapshot(folder.path(), dayOfEvents(calendar, 0));

    WidgetProgram::Environment environment;
    environment.clock = clock;
    environment.calendar = calendar;
    environment.directory = folder.path();
    environment.urlScheme = QStringLiteral("orvu");
    environment.defaults = UserDefaults::inMemory();
    environment.platform = GridPlatform::standard();
    environment.isDark = [] { return false; };
    WidgetProgram program(std::move(environment));
    const std::pair<WidgetKind, WidgetFamily> placed[] = {{WidgetKind::agenda, WidgetFamily::small},
                                                          {WidgetKind::agenda, WidgetFamily::medium},
                                                          {WidgetKind::agenda, WidgetFamily::large},
                                                          {WidgetKind::monthAgenda, WidgetFamily::large}};
    const auto count = std::size_t(state.range(0));
    for (std::size_t i = 0; i < count; ++i) program.place(placed[i % 4].first, placed[i % 4].second);
    auto painted = [&](const std::vector<int>& before) {
        for (std::size_t i = 0; i < count; ++i)
            if (program.windows()[i]->paintCount() <= before[i]) return false;
        return true;
    };
    if (!spinUntil([&] { return painted(std::vector<int>(count, 0)); })) {
        state.SkipWithError("the widgets never painted");
        return;
    }

    int serial = 0;
    for (auto _ : state) {
        state.PauseTiming();
        writeSnapshot(folder.path(), dayOfEvents(calendar, ++serial));
        const bool noticed = spinUntil([&] { return program.watcher().isSettling(); });
        std::vector<int> before;
        for (WidgetWindow* window : program.windows()) before.push_back(window->paintCount());
        state.ResumeTiming();
        if (!noticed) {
            state.SkipWithError("the watcher saw no change");
            return;
        }
        clock->advance(SnapshotFolderWatcher::kQuiet);
        if (!spinUntil([&] { return painted(before); })) {
            state.SkipWithError("a widget did not repaint");
            return;
        }
    }
}
BENCHMARK(BM_ReloadAfterRename)->Arg(4)->Unit(benchmark::kMillisecond);

}  // namespace
