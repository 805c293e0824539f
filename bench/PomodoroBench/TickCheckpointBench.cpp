// The pomodoro service's periodic focus-log snapshot beside the same row
// written plainly:
//   build/release/bench/PomodoroBench --benchmark_filter='TickCheckpoint'
//       --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
// BM_TickCheckpoint (the sixtieth tick of a running focus phase: the service
// evaluates its clock, asks the recorder for the session as of now and
// commits it through the focus log into a store file opened as the program
// opens it, one save) should stay within twice BM_TickCheckpointBaseline (the
// same session row through one prepared INSERT ... ON CONFLICT statement in
// its own transaction). The 59 ticks in between run outside the timing.
// Both do the same durable work: the snapshot leaves the recorder as it was,
// so the log writes no recorder state, and both connections run the store's
// write-ahead log settings (the baseline's log copies run inside its commits,
// as SQLite makes them; the store's run on its container's copy thread, on the
// same pinned core).
#include <SQLiteCpp/SQLiteCpp.h>
#include <benchmark/benchmark.h>

#include <QtCore/QTemporaryDir>
#include <memory>
#include <string>

#include "OrvuCore/Focus/FocusSession.h"
#include "OrvuCore/Store/OrvuModelContainerFactory.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "bench/Support/RawSqliteRow.h"
#include "orvu_Calendar/Focus/FocusSessionLog.h"
#include "orvu_Calendar/Focus/Pomodoro/PomodoroService.h"

namespace orvu {
namespace {

const Date kStart = Date::fromUnixSeconds(1'772'357'400);

void BM_TickCheckpoint(benchmark::State& state) {
    QTemporaryDir dir;
    auto container = OrvuModelContainerFactory::makePersistentContainer(
        dir.filePath(QStringLiteral("default.store")), kStart);
    auto context = container->makeContext();
    auto defaults = UserDefaults::inMemory();
    auto clock = std::make_shared<ManualClock>(kStart);
    FocusSessionLog log(defaults, clock);
    PomodoroService::Environment environment;
    environment.clock = clock;
    environment.defaults = defaults;
    PomodoroService service(environment, log);
    service.setModelContext(context.get());
    service.setMode(PomodoroMode::extended);
    service.start();
    for (auto _ : state) {
        state.PauseTiming();
        if (service.timeRemaining() < 120) service.extend(PomodoroClock::kMaxMinutes);
        clock->advance(std::chrono::seconds(59));
        const qsizetype before = log.staged().size();
        state.ResumeTiming();
        clock->advance(std::chrono::seconds(1));
        state.PauseTiming();
        if (service.ticksSinceCheckpoint() != 0 || !log.staged().empty() || before != 0)
            state.SkipWithError("the sixtieth tick did not write its snapshot");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TickCheckpoint)->Unit(benchmark::kMicrosecond);

void BM_TickCheckpointBaseline(benchmark::State& state) {
    QTemporaryDir dir;
    const QString storePath = dir.filePath(QStringLiteral("default.store"));
    OrvuModelContainerFactory::makePersistentContainer(storePath, kStart).reset();
    auto db = bench::openLikeTheStore(storePath.toStdString());
    SQLite::Statement upsert(
        *db,
        "INSERT INTO \"FocusSession\"(\"recordName\",\"startDate\",\"endDate\",\"focusSeconds\","
        "\"breakSeconds\",\"breakCount\",\"pauseCount\",\"endedEarly\",\"manualInterruptions\","
        "\"tasksCompleted\",\"deviceID\",\"devicePlatform\",\"modifiedAt\",\"isTombstone\") "
        "VALUES(?,?,?,?,0,0,0,0,0,0,?,?,?,0) ON CONFLICT(\"recordName\") DO UPDATE SET "
        "\"endDate\"=excluded.\"endDate\",\"focusSeconds\"=excluded.\"focusSeconds\","
        "\"modifiedAt\"=excluded.\"modifiedAt\" WHERE \"isTombstone\"=0");
    int64_t focusSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        focusSeconds += 60;
        const double at = kStart.addingSeconds(double(focusSeconds)).secondsSinceReferenceDate();
        state.ResumeTiming();
        SQLite::Transaction transaction(*db);
        upsert.bind(1, "A3C5E7F9-1B2D-4F6A-8C0E-2D4F6A8C0E1B");
        upsert.bind(2, kStart.secondsSinceReferenceDate());
        upsert.bind(3, at);
        upsert.bind(4, focusSeconds);
        upsert.bind(5, "0B0F8F5E-6C2A-4C47-9E55-3C1A1F1D2E3F");
        upsert.bind(6, "linux");
        upsert.bind(7, at);
        upsert.exec();
        upsert.reset();
        transaction.commit();
    }
}
BENCHMARK(BM_TickCheckpointBaseline)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace orvu
