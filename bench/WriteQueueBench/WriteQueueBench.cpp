// Speed of the repository's writes and of its durable queue, against a
// transport that answers like Google at once, in process, without sockets.
//
//   BM_RowBaseline/n        per row: two commits of the main context and one
//                           request, the least a queued send can cost
//   BM_ReplayPass/n         one replay pass over n queued "update" rows
//   BM_SeriesEvents         the stored events of a 3,650-instance series in
//                           a calendar of 50,000 events
//   BM_SeriesEventsColumnFloor
//                           SQLite alone reading every column of those rows:
//                           the least a read of whole rows costs (the series
//                           look-up reads the few fields its callers go
//                           through a series by, the rest on first use)
//   BM_MoveEventsInTime/n   the synchronous stage of moving n events in time
//                           (rows recorded, one save, the undo step)
//   BM_DeleteThisAndFollowing/n
//                           the local stage of deleting this and the
//                           following occurrences of an n-instance series
//
// Per row time is reported as "per_row_us"; compare the medians of
// BM_ReplayPass/10000 with /1000 and with BM_RowBaseline of the same run (at
// 10,000 rows, the same store size, and at 1,000). The repetitions of all
// benchmarks run in a random order, interleaved, so that a spell in which the
// machine runs slower falls on each of them alike rather than on whichever
// ran then (--benchmark_enable_random_interleaving=false runs them in turn).

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QTemporaryDir>
#include <QtCore/QUrl>
#include <chrono>
#include <memory>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Preferences/ColorPaletteCache.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/OrvuMigrationPlan.h"
#include "OrvuCore/Store/OrvuSchemaVersions.h"
#include "OrvuCore/Store/PendingSyncMutation.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Net/HttpTransport.h"
#include "OrvuGoogleAPI/TokenProvider.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/AccountProvider.h"
#include "OrvuSync/CalendarRepository.h"
#include "OrvuSync/CalendarStore.h"
#include "OrvuSync/PendingChangeQueue.h"
#include "Support/Coro.h"
#include "bench/Support/BenchRepository.h"
#include "bench/Support/InstantGoogle.h"

namespace orvu {
namespace {

using Clock_ = std::chrono::steady_clock;
constexpr double kDay = 86400.0;
constexpr const char* kOrigin = "https://www.googleapis.com";

class FixedTokens : public TokenProvider {
public:
    QCoro::Task<QString> accessToken(QString) override { co_return QStringLiteral("token"); }
};

class OneAccount : public AccountProvider {
public:
    QStringList accounts() const override { return {QStringLiteral("a@x")}; }
};

// Answers event writes the way Google does, at once, in process.
using bench::InstantGoogle;

// A repository over a fresh store in a temp dir, on the system clock, whose
// Google is InstantGoogle behind a limiter that never waits.
struct World {
    QTemporaryDir dir;
    std::shared_ptr<ModelContainer> container;
    std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
    std::shared_ptr<Clock> clock = makeSystemClock();
    std::shared_ptr<InstantGoogle> google = std::make_shared<InstantGoogle>();
    NotificationCenter center;
    std::shared_ptr<ModelContext> mainContext;
    std::shared_ptr<CalendarStore> calendarStore;
    std::unique_ptr<CalendarRepository> repository;

    World() {
        container = ModelContainer::open(StoreConfiguration::file(dir.filePath("bench.store")),
                                         OrvuSchemaV8::schema(), OrvuMigrationPlan::plan());
        mainContext = std::make_shared<ModelContext>(container);
        calendarStore = std::make_shared<CalendarStore>(container, clock, defaults);
        const CalendarRepository::Environment environment = bench::unlimitedRepositoryEnvironment(
            clock, defaults, center, google, QString::fromLatin1(kOrigin));
        repository = std::make_unique<CalendarRepository>(
            mainContext, calendarStore, std::make_shared<FixedTokens>(), std::make_shared<OneAccount>(),
            nullptr, nullptr, environment);
        repository->isNetworkAvailable = [] { return true; };
        ColorPaletteCache::save({{}, {}, clock->now().addingSeconds(365 * kDay)}, *defaults);
        mainContext->insert(std::make_shared<Calendar>(Calendar::compoundID("primary", "a@x"), "primary",
                                                       "Me", "#3366FF", true, false, "owner", 0, "a@x"));
        mainContext->save();
    }
    ~World() {
        repository.reset();
        calendarStore.reset();
        mainContext.reset();
        container.reset();
    }

    std::shared_ptr<Event> addEvent(const QString& googleID, Date start, const QString& title,
                                    std::optional<QString> series = std::nullopt,
                                    std::optional<QString> rule = std::nullopt) {
        Event::Init init;
        init.id = Event::compoundID("primary", googleID);
        init.googleEventID = googleID;
        init.calendarID = "primary";
        init.title = title;
        init.startDate = start;
        init.endDate = start.addingSeconds(1800);
        init.recurringEventID = std::move(series);
        init.recurrenceRule = std::move(rule);
        init.eventType = QStringLiteral("default");
        init.lastModified = clock->now().addingSeconds(-kDay);
        auto event = std::make_shared<Event>(init);
        mainContext->insert(event);
        return event;
    }
    Date dayStart(int day) const { return clock->now().addingSeconds(day * kDay + 9 * 3600.0); }
};

double perRowMicroseconds(const benchmark::State& state, double totalSeconds, int rows) {
    const double rounds = double(state.iterations());
    return rounds > 0 ? totalSeconds * 1e6 / (rounds * rows) : 0;
}

// Per row: the row marked in flight and saved, one request awaited, the
// event marked synced and the row deleted, saved.
void BM_RowBaseline(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    World world;
    double seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<std::shared_ptr<Event>> events;
        for (int i = 0; i < count; ++i) {
            events.push_back(world.addEvent(QStringLiteral("b%1").arg(i), world.dayStart(i % 60), "Base"));
            // Edited, as the replay's events are: the send's second commit
            // marks the event synced.
            events.back()->setSyncState(SyncState::pending);
        }
        std::vector<std::shared_ptr<PendingSyncMutation>> rows;
        for (const auto& event : events) {
            PendingMutationPayload payload;
            payload.remoteEventID = event->googleEventID();
            rows.push_back(world.repository->recordPendingMutation(
                *event, "a@x", QString::fromLatin1(PendingChangeQueue::kUpdate), payload));
            // A row is recorded in flight, as its first send starts at once;
            // one waiting for its turn is queued, so that marking it in
            // flight below is a write of its own, as a claim is.
            rows.back()->setState(QString::fromLatin1(PendingChangeQueue::kQueued));
            // As in BM_ReplayPass: saving now and then keeps the untimed set-up linear.
            if (rows.size() % 200 == 0) world.mainContext->save();
        }
        world.mainContext->save();
        state.ResumeTiming();
        const auto began = Clock_::now();
        for (size_t i = 0; i < rows.size(); ++i) {
            rows[i]->setState(QString::fromLatin1(PendingChangeQueue::kInFlight));
            world.mainContext->save();
            HttpRequest request;
            request.method = "PATCH";
            request.url = QUrl(QStringLiteral("%1/calendar/v3/calendars/primary/events/%2")
                                   .arg(kOrigin, events[i]->googleEventID()));
            request.body = QByteArray(R"({"summary":"Base"})");
            auto send = world.google->send(request, CancellationToken());
            const HttpResponse response = test::run(std::move(send));
            benchmark::DoNotOptimize(response.status);
            events[i]->setSyncState(SyncState::synced);
            world.mainContext->remove(rows[i]);
            world.mainContext->save();
        }
        seconds += std::chrono::duration<double>(Clock_::now() - began).count();
        state.PauseTiming();
        for (const auto& event : events) world.mainContext->remove(event);
        world.mainContext->save();
        state.ResumeTiming();
    }
    state.counters["per_row_us"] = perRowMicroseconds(state, seconds, count);
}

// One replay pass over `count` queued "update" rows of plain events.
void BM_ReplayPass(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    World world;
    double seconds = 0;
    qint64 left = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<std::shared_ptr<Event>> events;
        for (int i = 0; i < count; ++i) {
            auto event = world.addEvent(QStringLiteral("r%1").arg(i), world.dayStart(i % 60), "Replay");
            event->setTitle(QStringLiteral("Edited %1").arg(i));
            event->setSyncState(SyncState::pending);
            PendingMutationPayload payload;
            payload.remoteEventID = event->googleEventID();
            const auto row = world.repository->recordPendingMutation(
                *event, "a@x", QString::fromLatin1(PendingChangeQueue::kUpdate), payload);
            // Edits made offline wait queued for the pass, as in BM_RowBaseline.
            row->setState(QString::fromLatin1(PendingChangeQueue::kQueued));
            events.push_back(std::move(event));
            // Each recording reads the unsaved rows of the context: saving
            // now and then keeps the untimed set-up linear.
            if (i % 200 == 199) world.mainContext->save();
        }
        world.mainContext->save();
        state.ResumeTiming();
        const auto began = Clock_::now();
        test::run(world.repository->replayPendingMutations(), std::chrono::minutes(30));
        seconds += std::chrono::duration<double>(Clock_::now() - began).count();
        state.PauseTiming();
        left = world.mainContext->fetchCount<PendingSyncMutation>();
        for (const auto& row : world.mainContext->fetch<PendingSyncMutation>())
            world.mainContext->remove(row);
        for (const auto& event : events) world.mainContext->remove(event);
        world.mainContext->save();
        state.ResumeTiming();
    }
    state.counters["per_row_us"] = perRowMicroseconds(state, seconds, count);
    state.counters["rows_left"] = double(left);
    state.counters["requests"] = double(world.google->requests);
}

// A calendar of 50,000 events holding one daily series "daily" of 3,650
// instances and its master.
void seedSeriesCalendar(World& world) {
    const QString series = QStringLiteral("daily");
    world.addEvent(series, world.dayStart(0), "Daily", std::nullopt, QStringLiteral("RRULE:FREQ=DAILY"));
    for (int i = 0; i < 3650; ++i)
        world.addEvent(QStringLiteral("daily_%1").arg(i), world.dayStart(i), "Daily", series);
    for (int i = 0; i < 50000 - 3651; ++i)
        world.addEvent(
            QStringLiteral("other%1").arg(i), world.dayStart(i % 3650), "Other",
            i % 10 == 0 ? std::optional<QString>(QStringLiteral("s%1").arg(i % 500)) : std::nullopt);
    world.mainContext->save();
}

// The stored events of one daily series of 3,650 instances among 50,000
// events of the calendar.
void BM_SeriesEvents(benchmark::State& state) {
    World world;
    seedSeriesCalendar(world);
    const auto occurrence =
        world.mainContext->fetch<Event>({Predicate::field("googleEventID") == QStringLiteral("daily_1800")});
    qint64 found = 0;
    for (auto _ : state) {
        const auto events = world.repository->seriesEvents(*occurrence.front());
        found = events.size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["found"] = double(found);
}

// The least a read of those whole rows costs: SQLite alone, on its own
// connection, looks the same rows up through the same indexes and reads
// every stored column of each into a function that does nothing with them.
void BM_SeriesEventsColumnFloor(benchmark::State& state) {
    World world;
    seedSeriesCalendar(world);
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(world.dir.filePath("bench.store").toUtf8().constData(), &db, SQLITE_OPEN_READONLY,
                        nullptr) != SQLITE_OK) {
        state.SkipWithError("the store does not open");
        sqlite3_close(db);
        return;
    }
    const auto ignore = [](sqlite3_context* context, int count, sqlite3_value** values) {
        int types = 0;
        for (int i = 0; i < count; ++i) types += sqlite3_value_type(values[i]);
        sqlite3_result_int(context, types);
    };
    sqlite3_create_function_v2(db, "ignore_all", -1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, ignore,
                               nullptr, nullptr, nullptr);
    QStringList columns;
    for (const FieldSpec& field : Event::entitySchema().fields)
        if (field.hasColumn()) columns << QLatin1Char('"') + field.name + QLatin1Char('"');
    const QByteArray sql = QStringLiteral(
                               "SELECT \"_pk\", ignore_all(%1) FROM \"Event\" WHERE "
                               "(\"calendarID\"=?1 AND \"googleEventID\"=?2) OR "
                               "(\"calendarID\"=?3 AND \"recurringEventID\"=?4)")
                               .arg(columns.join(QLatin1Char(',')))
                               .toUtf8();
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &statement, nullptr) != SQLITE_OK) {
        state.SkipWithError(sqlite3_errmsg(db));
        sqlite3_close(db);
        return;
    }
    // Four parameters, as the store binds them: one repeated parameter would
    // let SQLite answer the calendar test alone through the calendarID index.
    for (const int calendar : {1, 3}) {
        sqlite3_bind_text(statement, calendar, "primary", -1, SQLITE_STATIC);
        sqlite3_bind_text(statement, calendar + 1, "daily", -1, SQLITE_STATIC);
    }
    qint64 found = 0;
    for (auto _ : state) {
        found = 0;
        while (sqlite3_step(statement) == SQLITE_ROW) found += sqlite3_column_int64(statement, 0) > 0;
        sqlite3_reset(statement);
        benchmark::DoNotOptimize(found);
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    state.counters["found"] = double(found);
}

// Runs the event loop until every background send of the repository ended.
void drainBackgroundWrites(World& world) {
    for (int i = 0; i < 10'000'000 && world.repository->backgroundWritesInFlight() > 0; ++i)
        QCoreApplication::processEvents();
}

void BM_MoveEventsInTime(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    World world;
    std::vector<std::shared_ptr<Event>> events;
    for (int i = 0; i < count; ++i)
        events.push_back(world.addEvent(QStringLiteral("m%1").arg(i), world.dayStart(i % 30), "Move"));
    world.mainContext->save();
    double shift = 0;
    for (auto _ : state) {
        state.PauseTiming();
        shift += 1800;
        QList<CalendarRepository::EventTimeMove> moves;
        for (const auto& event : events) {
            const Date oldStart = event->startDate();
            const Date oldEnd = event->endDate();
            event->setStartDate(oldStart.addingSeconds(1800));
            event->setEndDate(oldEnd.addingSeconds(1800));
            moves.append({event, oldStart, oldEnd});
        }
        state.ResumeTiming();
        world.repository->moveEventsInTime(moves, QStringLiteral("none"));
        state.PauseTiming();
        drainBackgroundWrites(world);
        state.ResumeTiming();
    }
    state.counters["rows_left"] = double(world.mainContext->fetchCount<PendingSyncMutation>());
    state.counters["requests"] = double(world.google->requests);
}

void BM_DeleteThisAndFollowing(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<World>();
        const QString series = QStringLiteral("daily");
        world->addEvent(series, world->dayStart(0), "Daily", std::nullopt,
                        QStringLiteral("RRULE:FREQ=DAILY;COUNT=%1").arg(count));
        std::shared_ptr<Event> cut;
        for (int i = 0; i < count; ++i) {
            auto occurrence =
                world->addEvent(QStringLiteral("daily_%1").arg(i), world->dayStart(i), "Daily", series);
            if (i == 1) cut = occurrence;
        }
        world->mainContext->save();
        state.ResumeTiming();
        world->repository->deleteThisAndFollowing(cut, cut->startDate(), QStringLiteral("none"));
        state.PauseTiming();
        state.counters["stored_after"] = double(world->mainContext->fetchCount<Event>());
        drainBackgroundWrites(*world);
        world.reset();
        state.ResumeTiming();
    }
}

// Five repetitions each, so that one slow spell of the machine moves a
// median and not the figure.
BENCHMARK(BM_RowBaseline)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->Repetitions(5)
    ->ReportAggregatesOnly();
BENCHMARK(BM_ReplayPass)
    ->Arg(10)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly()
    ->UseRealTime();
BENCHMARK(BM_SeriesEvents)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_SeriesEventsColumnFloor)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_MoveEventsInTime)->Arg(500)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_DeleteThisAndFollowing)->Arg(3650)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace orvu

std::vector<std::string> orvuBenchDefaultFlags() {
    return {"--benchmark_enable_random_interleaving=true"};
}
