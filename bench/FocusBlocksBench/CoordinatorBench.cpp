// The focus-block coordinator's evaluation beside the store read it is made
// of, over one store file holding 1000 focus blocks in the next 24 hours:
//   build/release/bench/FocusBlocksBench --benchmark_filter='Coordinator|FocusBlockSnapshots'
//       --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
// BM_CoordinatorEvaluate/1000 (one evaluation: the read on the coordinator's
// reader, the hand-back and the apply on this thread, with the notification
// plan handed to a centre) should stay within 1.5x of
// BM_FocusBlockSnapshots/1000 (FocusLinkStore::focusBlockSnapshots over the
// same range on a fresh context of the same container, as the reader makes
// one per read). BM_CoordinatorApply/1000 is the GUI thread's share of an
// evaluation, its longest stall: well under a frame; its "longest_ms"
// counter is the slowest single apply of the run.
#include <benchmark/benchmark.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QEventLoop>
#include <QtCore/QHash>
#include <QtCore/QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <memory>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/OrvuModelContainerFactory.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/FocusLinkStore.h"
#include "orvu_Calendar/Focus/FocusBlockCoordinator.h"
#include "orvu_Calendar/Focus/FocusBlockNotificationCenter.h"
#include "orvu_Calendar/Focus/FocusSessionLog.h"
#include "orvu_Calendar/Focus/Pomodoro/PomodoroService.h"

namespace orvu {
namespace {

const Date kNow = *Date::fromIso8601(QStringLiteral("2026-01-05T08:00:00Z"));
const QString kMe = QStringLiteral("me@example.com");

// The pending requests in memory, as the desktop centre keeps them.
class MemoryBlockCenter : public FocusBlockNotificationCenter {
public:
    QStringList pendingIdentifiers() const override { return m_pending.keys(); }
    void removePending(const QStringList& identifiers) override {
        for (const QString& identifier : identifiers) m_pending.remove(identifier);
    }
    void add(const FocusBlockNotificationRequest& request) override {
        m_pending.insert(request.identifier, request);
    }

private:
    QHash<QString, FocusBlockNotificationRequest> m_pending;
};

// A store file with a visible primary calendar and `count` Focus Time blocks
// of 45 minutes, spread over the 24 hours after kNow; the idle pomodoro
// service and a configured coordinator over it.
struct Fixture {
    explicit Fixture(int count) {
        container = OrvuModelContainerFactory::makePersistentContainer(
            dir.filePath(QStringLiteral("default.store")), kNow);
        context = container->makeContext();
        auto calendar = std::make_shared<Calendar>(
            Calendar::compoundID(QStringLiteral("primary"), kMe), QStringLiteral("primary"),
            QStringLiteral("Me"), QStringLiteral("#123456"), true, true, QStringLiteral("owner"), 0, kMe);
        context->insert(calendar);
        const double step = (FocusBlockCoordinator::kWindowSeconds - 2700) / count;
        for (int i = 0; i < count; ++i) {
            Event::Init init;
            init.id = Event::compoundID(QStringLiteral("primary"), QStringLiteral("block%1").arg(i));
            init.calendarID = QStringLiteral("primary");
            init.title = QStringLiteral("Focus %1").arg(i);
            init.startDate = kNow.addingSeconds(60 + i * step);
            init.endDate = init.startDate.addingSeconds(2700);
            init.eventType = QStringLiteral("focusTime");
            auto event = std::make_shared<Event>(init);
            context->insert(event);
            event->setCalendar(calendar);
        }
        context->save();

        log = std::make_unique<FocusSessionLog>(defaults, clock);
        PomodoroService::Environment pomodoro;
        pomodoro.clock = clock;
        pomodoro.defaults = defaults;
        pomodoro.center = &center;
        service = std::make_unique<PomodoroService>(std::move(pomodoro), *log);
        service->setModelContext(context.get());

        FocusBlockCoordinator::Environment environment;
        environment.clock = clock;
        environment.defaults = defaults;
        environment.center = &center;
        environment.notifications = &blocks;
        environment.calendar = [] { return GregorianCalendar(TimeZone::utc(), QStringLiteral("en_US")); };
        coordinator = std::make_unique<FocusBlockCoordinator>(std::move(environment), *service);
        FocusBlockCoordinator::Configuration configuration;
        configuration.context = context.get();
        configuration.connectedAccounts = [] { return QSet<QString>{kMe}; };
        coordinator->configure(std::move(configuration));
        settle();
    }

    ~Fixture() {
        coordinator.reset();
        service.reset();
        log.reset();
    }

    // Until the evaluation in flight has been applied.
    void settle() const {
        while (coordinator->unappliedTrigger())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }

    FocusTimeRange window() const {
        return {kNow, kNow.addingSeconds(FocusBlockCoordinator::kWindowSeconds)};
    }

    QTemporaryDir dir;
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(kNow);
    std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
    NotificationCenter center;
    MemoryBlockCenter blocks;
    std::shared_ptr<ModelContainer> container;
    std::unique_ptr<ModelContext> context;
    std::unique_ptr<FocusSessionLog> log;
    std::unique_ptr<PomodoroService> service;
    std::unique_ptr<FocusBlockCoordinator> coordinator;
};

void BM_FocusBlockSnapshots(benchmark::State& state) {
    Fixture fixture(int(state.range(0)));
    const FocusTimeRange window = fixture.window();
    const FocusLinkStore::Range range{window.lower, window.upper};
    for (auto _ : state) {
        const auto reader = fixture.container->makeContext();
        auto snapshots = FocusLinkStore::focusBlockSnapshots(range, {kMe}, *reader);
        benchmark::DoNotOptimize(snapshots);
        if (snapshots.size() != std::size_t(state.range(0))) state.SkipWithError("not every block was read");
    }
}
BENCHMARK(BM_FocusBlockSnapshots)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_CoordinatorEvaluate(benchmark::State& state) {
    Fixture fixture(int(state.range(0)));
    for (auto _ : state) {
        fixture.coordinator->evaluate(FocusBlockCoordinator::Trigger::mutation);
        fixture.settle();
    }
    if (fixture.blocks.pendingIdentifiers().isEmpty()) state.SkipWithError("nothing was planned");
}
BENCHMARK(BM_CoordinatorEvaluate)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CoordinatorApply(benchmark::State& state) {
    Fixture fixture(int(state.range(0)));
    const FocusTimeRange window = fixture.window();
    const auto reader = fixture.container->makeContext();
    const FocusBlockReading reading = FocusBlockCoordinator::read(*reader, window.lower, window.upper, {kMe});
    if (reading.snapshots.size() != std::size_t(state.range(0)))
        state.SkipWithError("not every block was read");
    double longest = 0;
    for (auto _ : state) {
        const auto started = std::chrono::steady_clock::now();
        fixture.coordinator->apply(reading, window, FocusBlockCoordinator::Trigger::mutation, kNow);
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - started;
        longest = std::max(longest, took.count());
    }
    state.counters["longest_ms"] = longest;
}
BENCHMARK(BM_CoordinatorApply)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvu
