// Speed of the sync manager and of what it hands the views besides the sync
// itself: an idle cycle against the same repository calls made directly, the
// task chips of a six-week calendar page, the sync diagnostics rows read from
// a large store, and the diagnostics report built from them.
//
// Targets (Release): BM_IdleCycle (2 accounts x 10 calendars, nothing
// changed) at most 1.2 times BM_IdleCycleDirect (both real and CPU time:
// the real time of a cycle is mostly the per-account request pacing); BM_ChipsByDay/5000 under
// 10 ms; BM_DiagnosticsRows (20 calendars of 10,000 events each) under 1 s;
// BM_DiagnosticsReport/400 under 10 ms.

#include <benchmark/benchmark.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QSet>
#include <QtCore/QTemporaryDir>
#include <memory>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Preferences/ColorPaletteCache.h"
#include "OrvuCore/Preferences/TaskDisplayPreferences.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/CalendarSyncCheckpoint.h"
#include "OrvuCore/Store/OrvuMigrationPlan.h"
#include "OrvuCore/Store/OrvuSchemaVersions.h"
#include "OrvuCore/Store/TaskItem.h"
#include "OrvuCore/Store/TaskList.h"
#include "OrvuCore/Store/TaskSchedule.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Net/HttpTransport.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuGoogleAPI/GoogleCalendarAccountRateLimiter.h"
#include "OrvuGoogleAPI/TokenProvider.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/AccountProvider.h"
#include "OrvuSync/CalendarRepository.h"
#include "OrvuSync/CalendarStore.h"
#include "OrvuSync/SyncActor.h"
#include "OrvuSync/SyncDiagnosticsReader.h"
#include "OrvuSync/SyncDiagnosticsReport.h"
#include "OrvuSync/SyncManager.h"
#include "OrvuSync/TaskCalendarQuery.h"
#include "Support/Coro.h"
#include "Support/FakeGoogle/FakeGoogle.h"
#include "Support/FakeGoogle/FakeGoogleCalendar.h"
#include "Support/FakeGoogle/FakeGoogleTasks.h"
#include "bench/Support/DiagnosticsStore.h"
#include "bench/Support/FixedTokens.h"

namespace orvu {
namespace {

// Seconds, the unit addingSeconds takes. It is a fixed 24 hours, so offsets built from it do not
// follow daylight saving changes.
constexpr double kDay = 86400.0;
// Wednesday 2026-03-11 17:00 UTC.
const Date kNow = *Date::fromIso8601(QStringLiteral("2026-03-11T17:00:00Z"));

// A file-backed store in a temporary directory of its own, so each benchmark run starts empty.
// Members are destroyed in reverse order: dir has to stay declared before container, so that this
// reference to the container is dropped before the directory is deleted.
struct Store {
    QTemporaryDir dir;
    std::shared_ptr<ModelContainer> container;
    Store() {
        container = ModelContainer::open(StoreConfiguration::file(dir.filePath("bench.store")),
                                         OrvuSchemaV8::schema(), OrvuMigrationPlan::plan());
    }
};

// `count` tasks of one account in four lists (one not shown), due over the
// half year around now, a tenth completed and a tenth placed at a time of day.
void seedTasks(const std::shared_ptr<ModelContainer>& container, int count) {
    // All inserts go through this one context and are written by the single save at the end.
    ModelContext context(container);
    const QString account = QStringLiteral("ada@example.com");
    for (int list = 0; list < 4; ++list)
        context.insert(std::make_shared<TaskList>(QStringLiteral("list-%1").arg(list), account,
                                                  QStringLiteral("List %1").arg(list), std::nullopt,
                                                  list != 3));
    const Date firstDue = *Date::fromIso8601(QStringLiteral("2025-12-10T00:00:00Z"));
    for (int i = 0; i < count; ++i) {
        // The due day repeats every 180 tasks, and 180 is a multiple of both 4 and 10, so tasks
        // due on the same day also share their list, completion and schedule. Tasks 5, 185 and
        // 365, for example, are all due on the sixth day, in list-1, with a time of day.
        const QString list = QStringLiteral("list-%1").arg(i % 4);
        const QString googleID = QStringLiteral("task-%1").arg(i);
        // Runs from 2025-12-10 to 2026-06-07 (179 days later) and then starts over; 5,000 tasks
        // put 27 or 28 on each day.
        const Date due = firstDue.addingSeconds(kDay * (i % 180));
        const bool completed = i % 10 == 3;
        context.insert(std::make_shared<TaskItem>(
            googleID, list, account, QStringLiteral("Task %1").arg(i), std::nullopt,
            QString::fromLatin1(completed ? TaskItem::kStatusCompleted : TaskItem::kStatusNeedsAction), due,
            completed ? std::optional<Date>(due) : std::nullopt, false, false, std::nullopt, std::nullopt,
            std::nullopt, std::nullopt));
        // Remainder 5 never meets the completed remainder 3, so only open tasks get a schedule.
        // Due dates are midnight UTC, which makes the scheduled start 09:00 UTC.
        if (i % 10 == 5)
            context.insert(std::make_shared<TaskSchedule>(account, list, googleID,
                                                          due.addingSeconds(9 * 3600.0), 45, kNow));
    }
    context.save();
}

void BM_ChipsByDay(benchmark::State& state) {
    Store store;
    seedTasks(store.container, static_cast<int>(state.range(0)));
    // In-memory defaults with the key set here keep the result independent of the preferences on
    // the machine.
    auto defaults = UserDefaults::inMemory();
    defaults->set(QString::fromLatin1(TaskDisplayPreferences::rollsOverOverdueKey), true);
    const GregorianCalendar calendar(*TimeZone::named(QStringLiteral("Europe/Warsaw")),
                                     QStringLiteral("pl_PL"));
    // The six weeks of the month view that holds now.
    const Date from = calendar.startOfDay(*Date::fromIso8601(QStringLiteral("2026-02-23T12:00:00Z")));
    // Adds calendar days, not 42 * kDay, because Warsaw moves its clocks forward on 29 March: the
    // window ends at local midnight on 6 April, 1,007 hours after from instead of 1,008.
    const Date to = *calendar.adding(CalendarComponent::Day, 42, from);
    std::size_t chips = 0;
    for (auto _ : state) {
        ModelContext context(store.container);  // as the chip loader does for every load
        const TaskChipsByDay byDay =
            TaskCalendarQuery::chipsByDay(from, to, context, calendar, *defaults, kNow);
        // Reset in each pass, so the counter reports the chips of one load and not a sum that
        // grows with the iteration count.
        chips = 0;
        for (const auto& [day, list] : byDay) chips += static_cast<std::size_t>(list.size());
        benchmark::DoNotOptimize(chips);
    }
    state.counters["chips"] = static_cast<double>(chips);
}

void BM_DiagnosticsRows(benchmark::State& state) {
    Store store;
    const QString account = QStringLiteral("ada@example.com");
    // 20 calendars of 10,000 events make 200,000 events, seeded before the loop and so left out of
    // the timing.
    bench::seedDiagnosticsStore(store.container, account, kNow, 20, 10000);
    const QSet<QString> connected{account, QStringLiteral("bob@elsewhere.com")};
    qsizetype rows = 0;
    for (auto _ : state) {
        // A new context in each iteration, so no read starts with objects that an earlier one
        // registered in its context.
        ModelContext context(store.container);
        const QList<SyncDiagnosticsRow> read = SyncDiagnosticsReader::rows(context, account, connected);
        rows = read.size();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = static_cast<double>(rows);
}

void BM_DiagnosticsReport(benchmark::State& state) {
    QList<SyncDiagnosticsRow> rows;
    // The rows are built once, ahead of the loop; only turning them into text is timed.
    for (int i = 0; i < state.range(0); ++i) {
        SyncDiagnosticsRow row;
        row.calendarID = QStringLiteral("cal-%1@group").arg(i);
        row.accountEmail = QStringLiteral("account-%1@example.com").arg(i % 4);
        // Scatters the names so that rows do not arrive in name order: rows 0, 1 and 2 become
        // Calendar 0, 919 and 838. 7919 shares no factor with 1000, so names stay distinct for up
        // to 1,000 rows.
        row.name = QStringLiteral("Calendar %1").arg((i * 7919) % 1000);
        row.isSynced = i % 5 != 0;
        row.accessRole = QStringLiteral("owner");
        row.storedEventCount = 1000 + i;
        row.hasSyncToken = i % 2 == 0;
        row.lastSuccessfulSyncAt = kNow.addingSeconds(-60.0 * i);
        // Both ends move out by an hour per row, so no two rows have the same range; row 24 runs
        // from 101 days before kNow to 201 days after it.
        row.startDateRange = SyncDiagnosticsRow::ClosedDateRange{kNow.addingSeconds(-100 * kDay - 3600.0 * i),
                                                                 kNow.addingSeconds(200 * kDay + 3600.0 * i)};
        row.allDayCount = i;
        // The outcome and error fields are filled in every row, whatever its sync flag or token,
        // so that the report has them to deal with throughout.
        row.lastOutcome = QStringLiteral("failed");
        row.lastErrorKind = QStringLiteral("api");
        row.lastErrorCode = 503;
        rows.append(row);
    }
    std::size_t length = 0;
    for (auto _ : state) {
        const QString text = SyncDiagnosticsReport::text(rows, kNow);
        length = static_cast<std::size_t>(text.size());
        benchmark::DoNotOptimize(length);
    }
    state.counters["characters"] = static_cast<double>(length);
}

// ---- The idle cycle ----

using bench::FixedTokens;

// The list is fixed, and IdleWorld reads the same one when it turns calendars on, so the
// repository and the setup agree on the accounts.
class TwoAccounts : public AccountProvider {
public:
    QStringList accounts() const override {
        return {QStringLiteral("ada@example.com"), QStringLiteral("bob@example.com")};
    }
};

// Two accounts that each see ten calendars with a few events and one task
// list, on the fake Google over loopback with the system clock; a first cycle
// has stored everything, so every later cycle finds nothing changed.
struct IdleWorld {
    // Declaration order matters here. The two fakes below are initialised with a reference to
    // google, and the later members use the store, the clock and the center; destruction runs
    // backwards, so the manager goes first and google last.
    test::FakeGoogle google;
    test::FakeGoogleCalendar calendars{google};
    test::FakeGoogleTasks tasks{google};
    Store store;
    std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
    std::shared_ptr<Clock> clock = makeSystemClock();
    NotificationCenter center;
    std::shared_ptr<ModelContext> mainContext;
    std::shared_ptr<CalendarStore> calendarStore;
    std::shared_ptr<CalendarRepository> repository;
    std::unique_ptr<SyncManager> manager;

    IdleWorld() {
        // The real time and not kNow, since the repository and the manager run on the system clock
        // and the events should lie around the moment of the run.
        const Date now = clock->now();
        for (int c = 0; c < 10; ++c) {
            const std::string id = "c" + std::to_string(c);
            calendars.addCalendar(id, {{"summary", id}, {"primary", c == 0}, {"accessRole", "owner"}});
            for (int e = 0; e < 5; ++e) {
                // Weekly starts from 14 days ago to 14 days ahead, shifted by an hour per
                // calendar: e4 of c3 starts 14 days and 3 hours from now. The ids e0 to e4 recur
                // in every calendar, so an event is identified only together with its calendar.
                const Date start = now.addingSeconds(kDay * (e * 7 - 14) + 3600.0 * c);
                calendars.putEvent(
                    id, {{"id", "e" + std::to_string(e)},
                         {"summary", "Meeting"},
                         {"status", "confirmed"},
                         {"start", {{"dateTime", test::FakeGoogle::rfc3339(start)}}},
                         {"end", {{"dateTime", test::FakeGoogle::rfc3339(start.addingSeconds(1800))}}}});
            }
        }
        tasks.addList("list", "Tasks");
        mainContext = std::make_shared<ModelContext>(store.container);
        calendarStore = std::make_shared<CalendarStore>(store.container, clock, defaults);
        CalendarRepository::Environment environment;
        environment.clock = clock;
        environment.defaults = defaults;
        environment.notificationCenter = &center;
        environment.session = makeNetworkTransport(nullptr, clock);
        // Filled by position, so the values must follow the field order of the service's
        // environment. The limiter runs on the system clock too, so its pacing takes real time in
        // both idle benchmarks.
        environment.calendarService = {clock, std::make_shared<GoogleCalendarAccountRateLimiter>(clock),
                                       google.origin(), defaults, true};
        environment.tasksService.clock = clock;
        environment.tasksService.origin = google.origin();
        environment.tasksService.allowsLoopbackHttp = true;
        repository = std::make_shared<CalendarRepository>(
            mainContext, calendarStore, std::make_shared<FixedTokens>(), std::make_shared<TwoAccounts>(),
            nullptr, nullptr, environment);
        ColorPaletteCache::save({{}, {}, now}, *defaults);
        SyncManager::Environment managerEnvironment;
        managerEnvironment.clock = clock;
        managerEnvironment.defaults = defaults;
        // Always online, so the result does not hang on the network state of the machine.
        managerEnvironment.connectivity = [] { return true; };
        manager = std::make_unique<SyncManager>(managerEnvironment);
        manager->attach(repository);
        // This first cycle has to come before the setShowEvents calls, which name calendars that
        // it brings into the store. The primary c0 is left out of them; c1 to c9 are turned on for
        // both accounts, 18 calls.
        test::run(manager->forceSync());
        const QStringList accounts = TwoAccounts().accounts();
        for (const QString& account : accounts)
            for (int c = 1; c < 10; ++c)
                test::run(repository->syncActor().setShowEvents(QStringLiteral("c%1").arg(c), account, true));
        // Picks up the calendars just turned on; the further cycle after it leaves the timed loop
        // without first-time work.
        test::run(manager->forceSync());
        test::run(manager->forceSync());
    }
};

// What one cycle asks of the repository, made directly.
QCoro::Task<void> directCycle(CalendarRepository* repository, std::shared_ptr<UserDefaults> defaults) {
    // A QCoro task starts running as soon as it is called, so awaiting each one before calling the
    // next is what keeps the steps in sequence: pending changes are replayed before anything is
    // fetched.
    auto replay = repository->replayPendingMutations();
    co_await std::move(replay);
    auto pass = repository->syncAll(SyncManager::kCalendarFetchDeadline);
    co_await std::move(pass);
    auto tasks = repository->syncTasks();
    co_await std::move(tasks);
    auto seed = repository->seedPreferencesFromGoogleIfNeeded(defaults);
    co_await std::move(seed);
    // Comes after all four awaits, so whoever is notified reads the data of a finished cycle.
    repository->notifyDataChanged(RefreshSource::sync);
}

void BM_IdleCycle(benchmark::State& state) {
    IdleWorld world;
    for (auto _ : state) test::run(world.manager->forceSync());
    // Checked once after the loop, which keeps the check out of the measured time.
    if (world.manager->lastSyncError()) state.SkipWithError("the idle cycle failed");
    state.counters["calendars"] = double(world.repository->lastSyncSummary().calendarCount);
    state.counters["fetched_events"] = double(world.repository->lastSyncSummary().fetchedEventCount);
}

// Builds its own IdleWorld by the same steps as BM_IdleCycle, so the two differ only in the timed
// call and their ratio is the manager's overhead.
void BM_IdleCycleDirect(benchmark::State& state) {
    IdleWorld world;
    for (auto _ : state) test::run(directCycle(world.repository.get(), world.defaults));
    state.counters["calendars"] = double(world.repository->lastSyncSummary().calendarCount);
    state.counters["fetched_events"] = double(world.repository->lastSyncSummary().fetchedEventCount);
}

// With UseRealTime the three seconds are counted in wall time. A cycle mostly waits, and counting
// CPU time would stretch the run: at, say, 100 ms real and 5 ms CPU per cycle, 600 iterations
// instead of 30.
BENCHMARK(BM_IdleCycle)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(BM_IdleCycleDirect)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(BM_ChipsByDay)->Arg(5000)->Unit(benchmark::kMillisecond);
// A fixed count spares the library's search for one, which calls the whole function again with
// growing counts and would seed the large store each time.
BENCHMARK(BM_DiagnosticsRows)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_DiagnosticsReport)->Arg(400)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvu
