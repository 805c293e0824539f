// The focus session log's commit path beside the same writes done plainly:
//   build/release/bench/FocusBench --benchmark_filter='LogCommit' --benchmark_repetitions=10
//       --benchmark_report_aggregates_only=true
// BM_LogCommit/10000 (10,000 commits of a running session's observations,
// each changing the recorder's state: each persists the recorder in the defaults file and writes the
// session's snapshot into a store file opened as the program opens it, one save each) should stay within
// twice BM_RawLogCommit/10000 (per commit the same row through one prepared INSERT ... ON CONFLICT statement
// in its own transaction and the same defaults file's bytes through AtomicFile).
#include <SQLiteCpp/SQLiteCpp.h>
#include <benchmark/benchmark.h>

#include <QtCore/QTemporaryDir>
#include <memory>
#include <string>

#include "OrvuCore/Store/OrvuModelContainerFactory.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Files/AtomicFile.h"
#include "OrvuFoundation/Json/Json.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "bench/Support/RawSqliteRow.h"
#include "orvu_Calendar/Focus/FocusSessionLog.h"

namespace orvu {
namespace {

const Date kStart = Date::fromUnixSeconds(1'772'357'400);

// The running focus phase as the timer sees it at its i-th change: the user
// keeps extending it by a second, so every commit changes the recorder's
// stored state (a repeated observation would leave it as it is, and the
// defaults would skip the write).
FocusObservation runningFocus(int i) {
    FocusObservation observation;
    observation.isRunning = true;
    observation.deadline = kStart.addingSeconds(86'400.0 + i);
    return observation;
}

void BM_LogCommit(benchmark::State& state) {
    const int commits = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto dir = std::make_unique<QTemporaryDir>();
        auto container = OrvuModelContainerFactory::makePersistentContainer(
            dir->filePath(QStringLiteral("default.store")), kStart);
        auto context = container->makeContext();
        auto defaults = UserDefaults::atPath(dir->filePath(QStringLiteral("standard.json")));
        auto log = std::make_unique<FocusSessionLog>(defaults, std::make_shared<ManualClock>(kStart));
        log->setModelContext(context.get());
        state.ResumeTiming();
        for (int i = 0; i < commits; ++i)
            log->commit(log->recorder().observe(runningFocus(i), log->device().id, log->device().platform,
                                                kStart.addingSeconds(10.0 + i)));
        state.PauseTiming();
        if (!log->staged().empty()) state.SkipWithError("a commit was not written");
        log.reset();
        context.reset();
        container.reset();
        defaults.reset();
        dir.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LogCommit)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

// The defaults file as UserDefaults writes it, holding the recorder's bytes.
QByteArray defaultsFileOf(const QByteArray& recorder) {
    json::Value file = json::Value::object();
    file["values"][FocusSessionLog::kRecorderKey] = {{"type", "data"},
                                                     {"value", recorder.toBase64().toStdString()}};
    file["version"] = 1;
    return json::encode(file);
}

void BM_RawLogCommit(benchmark::State& state) {
    const int commits = int(state.range(0));
    const std::string upsertSql =
        "INSERT INTO \"FocusSession\"(\"recordName\",\"startDate\",\"endDate\",\"focusSeconds\","
        "\"breakSeconds\",\"breakCount\",\"pauseCount\",\"endedEarly\",\"manualInterruptions\","
        "\"tasksCompleted\",\"deviceID\",\"devicePlatform\",\"modifiedAt\",\"isTombstone\") "
        "VALUES(?,?,?,?,0,0,0,0,0,0,?,?,?,0) ON CONFLICT(\"recordName\") DO UPDATE SET "
        "\"endDate\"=excluded.\"endDate\",\"focusSeconds\"=excluded.\"focusSeconds\","
        "\"modifiedAt\"=excluded.\"modifiedAt\" WHERE \"isTombstone\"=0";
    // The recorder's bytes as the log stores them (the same size every commit).
    FocusSessionRecorder recorder;
    recorder.observe(runningFocus(0), QStringLiteral("0B0F8F5E-6C2A-4C47-9E55-3C1A1F1D2E3F"),
                     QStringLiteral("linux"), kStart);
    const QByteArray defaultsBytes = defaultsFileOf(json::encode(recorder.toJson()));
    const std::string name = recorder.draft()->recordName.toStdString();
    for (auto _ : state) {
        state.PauseTiming();
        auto dir = std::make_unique<QTemporaryDir>();
        const QString storePath = dir->filePath(QStringLiteral("default.store"));
        OrvuModelContainerFactory::makePersistentContainer(storePath, kStart).reset();
        const QString defaultsPath = dir->filePath(QStringLiteral("standard.json"));
        auto db = bench::openLikeTheStore(storePath.toStdString());
        state.ResumeTiming();
        {
            SQLite::Statement upsert(*db, upsertSql);
            for (int i = 0; i < commits; ++i) {
                AtomicFile::write(defaultsPath, defaultsBytes);
                const double at = kStart.addingSeconds(10.0 + i).secondsSinceReferenceDate();
                SQLite::Transaction transaction(*db);
                upsert.bind(1, name);
                upsert.bind(2, kStart.secondsSinceReferenceDate());
                upsert.bind(3, at);
                upsert.bind(4, int64_t(10 + i));
                upsert.bind(5, "0B0F8F5E-6C2A-4C47-9E55-3C1A1F1D2E3F");
                upsert.bind(6, "linux");
                upsert.bind(7, at);
                upsert.exec();
                upsert.reset();
                transaction.commit();
            }
        }
        state.PauseTiming();
        db.reset();
        dir.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RawLogCommit)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace orvu
