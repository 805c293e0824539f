// Merging fetched sessions into the store beside a plain baseline of the same run:
//   build/release/bench/FocusBench --benchmark_filter='ApplyFetched|RawFetchedInsert'
//       --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
// BM_ApplyFetched/1000 (one fetched-changes event of 1000 sessions of
// another device handled by FocusCloudSync: each record read, merged by
// FocusSessionStore::applyRemote and the store saved, into an empty store
// file opened as the program opens it) should stay within three times
// BM_RawFetchedInsert/1000 (the same 1000 rows through one prepared INSERT
// in one transaction, into the same table with the same indexes).
#include <SQLiteCpp/SQLiteCpp.h>
#include <benchmark/benchmark.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

#include "OrvuCore/Focus/Cloud/FocusSessionCloudMapping.h"
#include "OrvuCore/Focus/FocusSession.h"
#include "OrvuCore/Store/OrvuModelContainerFactory.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "bench/Support/RawSqliteRow.h"
#include "orvu_Calendar/Focus/CrossDevicePresence.h"
#include "orvu_Calendar/Focus/FocusCloudSync.h"

namespace orvu {
namespace {

const Date kStart = Date::fromUnixSeconds(1'772'357'400);
const QString kOtherDevice = QStringLiteral("0B0F8F5E-6C2A-4C47-9E55-3C1A1F1D2E3F");

// Session i of the other device: 25 minutes each, one after another, as it
// arrives (no task, list or block id; the calendar as its opaque key).
FocusSessionRecord sessionAt(int i) {
    const Date start = kStart.addingSeconds(i * 1800.0);
    // Each session lasts 1,500 s (1,200 of focus and 300 of break) and the next starts 1,800 s
    // after it, so they never overlap: session 3 runs from 5,400 to 6,900 s after kStart. The name
    // is padded to six digits, as in S-000003, and differs for every i, so no two sessions of a
    // batch fall on the same record.
    return FocusSessionRecord(
        QStringLiteral("S-%1").arg(i, 6, 10, QChar('0')), start, start.addingSeconds(1500), 1200, 300, 1, 2,
        false, 1, 0, std::nullopt, std::nullopt, std::nullopt,
        QStringLiteral("3f2c1e0a9b8d7c6e5f4a3b2c1d0e9f8a7b6c5d4e3f2a1b0c9d8e7f6a5b4c3d2e"), kOtherDevice,
        QStringLiteral("linux"), start.addingSeconds(1500), false);
}

QList<CloudRecord> fetchedRecords(int count) {
    QList<CloudRecord> records;
    for (int i = 0; i < count; ++i) {
        CloudRecord record = FocusSessionCloudMapping::cloudRecord(sessionAt(i));
        // Gives each record its own backend data, t1 for the first and t1000 for the last of a
        // thousand.
        record.setBackendData("t" + QByteArray::number(i + 1));
        records.append(record);
    }
    return records;
}

void BM_ApplyFetched(benchmark::State& state) {
    const int count = int(state.range(0));
    // Made once and used by every round; only the store they are merged into is new each time.
    const QList<CloudRecord> records = fetchedRecords(count);
    // The clock is never advanced: it stays at kStart while the last of 1,000 sessions starts
    // about 20.8 days later.
    auto clock = std::make_shared<ManualClock>(kStart);
    for (auto _ : state) {
        state.PauseTiming();
        // A new directory per round keeps the store empty at the start. In a store used before,
        // the second round would meet sessions already there and time a different merge.
        auto dir = std::make_unique<QTemporaryDir>();
        auto container = OrvuModelContainerFactory::makePersistentContainer(
            dir->filePath(QStringLiteral("default.store")), kStart);
        auto context = container->makeContext();
        NoAccountBackend backend;
        CrossDevicePresence::Environment presenceEnvironment;
        presenceEnvironment.clock = clock;
        CrossDevicePresence presence(std::move(presenceEnvironment));
        FocusCloudSync::Environment environment;
        environment.clock = clock;
        // In-memory defaults and a state file inside the round's own directory keep sync state
        // from passing from one round to the next.
        environment.defaults = UserDefaults::inMemory();
        environment.statePath = dir->filePath(QStringLiteral("FocusSync/state.json"));
        // The backend and the presence are handed over as plain pointers to locals of this round,
        // and the export callback refers to the local counter, so all three are declared before
        // the sync and outlive it.
        environment.backend = &backend;
        environment.presence = &presence;
        int exports = 0;
        environment.requestWidgetExport = [&exports] { ++exports; };
        auto sync = std::make_unique<FocusCloudSync>(std::move(environment));
        sync->start(context.get());
        // Runs what start() may have left on the event loop, so that it does not fall into the
        // timed part.
        QCoreApplication::processEvents();
        state.ResumeTiming();
        // Only work done before this call returns is timed. No event loop runs between it and the
        // check below, so a merge put off until later would fail that check.
        sync->handleEvent(FocusSyncEvent::FetchedRecordZoneChanges{records, {}});
        state.PauseTiming();
        // The whole batch must ask for exactly one widget export, not one per session, and the
        // store must hold every session. The counter is not cleared after start(), so a request
        // made there would count too.
        if (exports != 1 || context->fetchCount<FocusSession>() != count) state.SkipWithError("not merged");
        // Taken down from the user to the used: the sync, then the context and container it worked
        // on, and last the directory with the store file. Doing it here keeps these steps out of
        // the timed part.
        sync.reset();
        context.reset();
        container.reset();
        dir.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
// The count is fixed because the library would otherwise choose it from the timed part alone,
// while each round also spends untimed time on making a store.
BENCHMARK(BM_ApplyFetched)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_RawFetchedInsert(benchmark::State& state) {
    const int count = int(state.range(0));
    std::vector<FocusSessionRecord> sessions;
    for (int i = 0; i < count; ++i) sessions.push_back(sessionAt(i));
    const std::string sql =
        "INSERT INTO "
        "\"FocusSession\"(\"recordName\",\"startDate\",\"endDate\",\"focusSeconds\",\"breakSeconds\","
        "\"breakCount\",\"pauseCount\",\"endedEarly\",\"manualInterruptions\",\"tasksCompleted\","
        "\"calendarID\",\"deviceID\",\"devicePlatform\",\"modifiedAt\",\"isTombstone\") "
        "VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)";
    for (auto _ : state) {
        state.PauseTiming();
        auto dir = std::make_unique<QTemporaryDir>();
        const QString path = dir->filePath(QStringLiteral("default.store"));
        // Opening the container creates the file with its tables and indexes; dropping it at once
        // leaves the file to the plain connection opened next.
        OrvuModelContainerFactory::makePersistentContainer(path, kStart).reset();
        auto db = bench::openLikeTheStore(path.toStdString());
        state.ResumeTiming();
        {
            // The inner scope ends the statement and the transaction before the database is closed
            // below. A transaction destroyed without commit() rolls back, so an exception in the
            // loop leaves no rows.
            SQLite::Transaction transaction(*db);
            SQLite::Statement insert(*db, sql);
            for (const FocusSessionRecord& r : sessions) {
                // Parameters count from 1 and follow the column list in `sql`: 15 columns, 15
                // marks and 15 binds, which must change together. The task, list and block columns
                // are not listed, as sessionAt leaves them empty.
                int c = 1;
                insert.bind(c++, r.recordName.toStdString());
                insert.bind(c++, r.startDate.secondsSinceReferenceDate());
                insert.bind(c++, r.endDate.secondsSinceReferenceDate());
                insert.bind(c++, static_cast<int64_t>(r.focusSeconds));
                insert.bind(c++, static_cast<int64_t>(r.breakSeconds));
                insert.bind(c++, static_cast<int64_t>(r.breakCount));
                insert.bind(c++, static_cast<int64_t>(r.pauseCount));
                insert.bind(c++, r.endedEarly ? 1 : 0);
                insert.bind(c++, static_cast<int64_t>(r.manualInterruptions));
                insert.bind(c++, static_cast<int64_t>(r.tasksCompleted));
                // Dereferenced without a check, which holds because sessionAt gives every session
                // a calendar.
                insert.bind(c++, r.calendarID->toStdString());
                insert.bind(c++, r.deviceID.toStdString());
                insert.bind(c++, r.devicePlatform.toStdString());
                insert.bind(c++, r.modifiedAt.secondsSinceReferenceDate());
                insert.bind(c++, 0);
                insert.exec();
                // SQLite refuses new bindings on a statement that has run until it is reset. The
                // old values survive the reset, but each round of the loop binds all 15 again.
                insert.reset();
            }
            // Inside the timed part, so the cost of writing the transaction out is counted.
            transaction.commit();
        }
        state.PauseTiming();
        db.reset();
        dir.reset();
        state.ResumeTiming();
    }
    // Ten iterations of 1,000 rows count as 10,000 items, so the rate reads as sessions per
    // second, as in BM_ApplyFetched.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RawFetchedInsert)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
}  // namespace orvu
