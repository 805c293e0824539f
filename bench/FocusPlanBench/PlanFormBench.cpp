// The focus plan form over a store file, from the marked ranges to pixels:
//   build/release/bench/FocusPlanBench --benchmark_filter='PlanForm'
//       --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
// BM_PlanFormOpen/28 is what opening the form costs once the user lets go of
// a drag that gives 28 blocks (four on each of seven days): the form's model,
// its read of the planning data, the rule-based titles, the form's rows and
// the first paint. BM_PlanFormRelayout/28 is one change of the plan under an
// open form (the ranges move a quarter hour, as a new drag's plan does): the
// plan rebuilt, the rows rebuilt and a paint. Each should stay well within a
// frame (16 ms median).
#include <benchmark/benchmark.h>

#include <QtGui/QImage>
#include <memory>
#include <vector>

#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuUI/Theme/AppTheme.h"
#include "bench/Support/SpacedEventsStore.h"
#include "bench/Support/WidgetBenchApplication.h"
#include "orvu_Calendar/Focus/Planning/FocusPlanFormModel.h"
#include "orvu_Calendar/Focus/Planning/FocusPlanModel.h"
#include "orvu_Calendar/Grids/FocusPlanForm.h"

namespace orvu {
namespace {

// Monday 1 June 2026, 00:00 UTC; events of half an hour every six hours
// from then on, none inside the marked ranges.
const Date kBase = *Date::fromIso8601(QStringLiteral("2026-06-01T00:00:00Z"));
constexpr double kSpacingSeconds = 6 * 3600;
const QString kAccount = QStringLiteral("me@x");

GregorianCalendar utcCalendar() {
    return GregorianCalendar(TimeZone::utc(), QStringLiteral("en_US"));
}

struct PlanFormStore {
    bench::SpacedEventsStore store{QStringLiteral("plan-form.store"), 400, kSpacingSeconds, kBase, kAccount};
    std::shared_ptr<ModelContext> context = store.container->makeContext();
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(kBase.addingSeconds(3600));
    std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
};

PlanFormStore& planFormStore() {
    static std::unique_ptr<PlanFormStore> store;
    if (!store) {
        UserDefaults::setStandardForTesting(UserDefaults::inMemory());
        store = std::make_unique<PlanFormStore>();
    }
    return *store;
}

// `count` one-hour ranges, four a day from the base day on (08:00, 09:30,
// 14:00 and 15:30), each moved by `shiftMinutes`.
std::vector<FocusTimeRange> ranges(int count, int shiftMinutes) {
    const GregorianCalendar calendar = utcCalendar();
    const int starts[] = {8 * 60, 9 * 60 + 30, 14 * 60, 15 * 60 + 30};
    std::vector<FocusTimeRange> result;
    for (int i = 0; i < count; ++i) {
        const Date day = *calendar.adding(CalendarComponent::Day, i / 4, kBase);
        const int minutes = starts[i % 4] + shiftMinutes;
        const Date from = *calendar.dateBySettingHour(minutes / 60, minutes % 60, 0, day);
        result.push_back({from, *calendar.adding(CalendarComponent::Hour, 1, from)});
    }
    return result;
}

std::unique_ptr<FocusPlanModel> markedPlan(PlanFormStore& store, int count) {
    auto plan =
        std::make_unique<FocusPlanModel>(FocusPlanModel::Environment{store.clock, utcCalendar(), false, {}});
    plan->activate();
    plan->dragChanged(true);
    plan->setDraftRanges(ranges(count, 0));
    plan->endDrag();
    plan->refreshPlan({}, {QStringLiteral("work"), QStringLiteral("home")}, store.clock->now());
    return plan;
}

std::shared_ptr<FocusPlanFormModel> formModel(PlanFormStore& store, FocusPlanModel& plan) {
    FocusPlanFormModel::Dependencies deps;
    deps.plan = &plan;
    deps.context = store.context.get();
    deps.defaults = store.defaults;
    deps.clock = store.clock;
    deps.calendar = utcCalendar();
    deps.accounts = [] { return QStringList{kAccount}; };
    return std::make_shared<FocusPlanFormModel>(std::move(deps));
}

void BM_PlanFormOpen(benchmark::State& state) {
    PlanFormStore& store = planFormStore();
    const int count = int(state.range(0));
    std::unique_ptr<FocusPlanModel> plan = markedPlan(store, count);
    if (plan->plan().allSlots().size() != std::size_t(count)) {
        state.SkipWithError("the plan does not hold one slot per range");
        return;
    }
    QImage image;
    for (auto _ : state) {
        auto model = formModel(store, *plan);
        model->load();
        model->generateTitles();
        FocusPlanForm form(FocusPlanForm::Style::popover, model, AppTheme::fallback());
        QCoreApplication::sendPostedEvents();
        form.adjustSize();
        if (image.size() != form.size()) image = QImage(form.size(), QImage::Format_ARGB32_Premultiplied);
        form.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["slots"] = double(plan->plan().allSlots().size());
}
BENCHMARK(BM_PlanFormOpen)->Arg(28)->Unit(benchmark::kMillisecond);

void BM_PlanFormRelayout(benchmark::State& state) {
    PlanFormStore& store = planFormStore();
    const int count = int(state.range(0));
    std::unique_ptr<FocusPlanModel> plan = markedPlan(store, count);
    auto model = formModel(store, *plan);
    model->load();
    model->generateTitles();
    FocusPlanForm form(FocusPlanForm::Style::popover, model, AppTheme::fallback());
    form.adjustSize();
    QImage image(form.size(), QImage::Format_ARGB32_Premultiplied);
    form.render(&image);
    const std::vector<FocusTimeRange> shapes[] = {ranges(count, 15), ranges(count, 0)};
    int turn = 0;
    for (auto _ : state) {
        plan->setCommittedRanges(shapes[turn++ % 2]);
        plan->refreshPlan({}, {QStringLiteral("work"), QStringLiteral("home")}, store.clock->now());
        // The turn of the event loop that remakes the rows.
        QCoreApplication::sendPostedEvents();
        if (image.size() != form.size()) image = QImage(form.size(), QImage::Format_ARGB32_Premultiplied);
        form.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
    if (model->slots().size() != std::size_t(count)) state.SkipWithError("the moved plan lost slots");
}
BENCHMARK(BM_PlanFormRelayout)->Arg(28)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvu
