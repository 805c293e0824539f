// The schedule popover's model as it opens, beside the day's events read
// plainly:
//   build/release/bench/FocusPlanBench --benchmark_filter='SchedulePopoverModel'
//       --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
// BM_SchedulePopoverModel/1000 (a task's popover over a day of 1000
// half-hour events, one a minute: the model made, load() with its planning
// read, then every value the view shows: lengths, the three slots and their
// labels, the calendar sections, the picker's face, the block type and the
// confirm button) should stay within 2 times
// BM_SchedulePopoverModelBaseline/1000 (every calendar row and that day's
// 1000 event rows, every column, through prepared statements on a plain
// connection).
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QtCore/QUuid>
#include <map>
#include <memory>

#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "bench/Support/PlainPlanningRead.h"
#include "bench/Support/SpacedEventsStore.h"
#include "orvu_Calendar/Focus/Planning/FocusSuggestions.h"
#include "orvu_Calendar/Sidebars/FocusSchedule/FocusSchedulePopoverModel.h"

namespace orvu {
namespace {

constexpr double kSpacingSeconds = 60;
// 4 June 2027, 04:00 UTC: the events start a minute apart until about 20:40.
const Date kBase = Date::fromUnixSeconds(1'812'168'000);
const QString kAccount = QStringLiteral("me@x");

struct PopoverStore {
    bench::SpacedEventsStore store;
    Date now;
    Date dayEnd;
    explicit PopoverStore(int count)
        : store(QStringLiteral("popover.store"), count, kSpacingSeconds, kBase, kAccount,
                [](Event& event, int) { event.setCalendarID(QStringLiteral("work")); }),
          now(kBase.addingSeconds(-3600)),
          dayEnd(kBase.addingSeconds(20 * 3600)) {}
};

PopoverStore& popoverStore(int count) {
    static std::map<int, std::unique_ptr<PopoverStore>> stores;
    auto& store = stores[count];
    if (!store) {
        UserDefaults::setStandardForTesting(UserDefaults::inMemory());
        store = std::make_unique<PopoverStore>(count);
    }
    return *store;
}

void BM_SchedulePopoverModel(benchmark::State& state) {
    PopoverStore& store = popoverStore(int(state.range(0)));
    auto clock = std::make_shared<ManualClock>(store.now);
    const auto defaults = UserDefaults::inMemory();
    const GregorianCalendar calendar(*TimeZone::named(QStringLiteral("UTC")), QStringLiteral("en_US"));
    FocusScheduleRequest request;
    request.id = QUuid::createUuid();
    request.task = FocusBlockTask{QStringLiteral("task"), QStringLiteral("list"), QStringLiteral("Write")};
    size_t events = 0;
    size_t slots = 0;
    for (auto _ : state) {
        FocusSchedulePopoverModel::Environment environment;
        environment.context = store.store.container->makeContext();
        environment.clock = clock;
        environment.defaults = defaults;
        environment.calendar = calendar;
        environment.accounts = [] { return QStringList{kAccount}; };
        FocusSchedulePopoverModel model(request, std::move(environment));
        model.load();
        qsizetype touched = 0;
        for (int minutes : model.durationOptions()) touched += model.durationText(minutes).size();
        const auto offered = model.slots();
        for (const auto& slot : offered) touched += model.slotLabel(slot).size();
        touched += qsizetype(model.calendarGroups().size());
        touched += model.calendarPickerLabel().size() + model.blockTypeText().size() +
                   model.confirmTitle().size() + model.taskTitle().size() + int(model.canSchedule());
        benchmark::DoNotOptimize(touched);
        slots = offered.size();
    }
    // The read the model made, checked once outside the timing.
    FocusSchedulePopoverModel::Environment environment;
    environment.context = store.store.container->makeContext();
    environment.clock = clock;
    const auto data =
        FocusScheduling::planningData(*environment.context, store.now, std::nullopt, {kAccount});
    events = data.events.size();
    if (events != size_t(state.range(0))) state.SkipWithError("the read missed events");
    if (slots != size_t(FocusScheduling::kSuggestedSlotCount))
        state.SkipWithError("no three slots were offered");
    state.counters["events"] = double(events);
}
BENCHMARK(BM_SchedulePopoverModel)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_SchedulePopoverModelBaseline(benchmark::State& state) {
    PopoverStore& store = popoverStore(int(state.range(0)));
    const size_t rows = bench::runPlainPlanningRead(state, store.store.path, store.now, store.dayEnd);
    if (rows != size_t(state.range(0))) state.SkipWithError("the read missed rows");
}
BENCHMARK(BM_SchedulePopoverModelBaseline)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvu
