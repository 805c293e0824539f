// The focus session store's write path beside a plain baseline of the same run:
//   build/release/bench/FocusBench --benchmark_filter='SessionUpsert' --benchmark_repetitions=10
//       --benchmark_report_aggregates_only=true
// BM_SessionUpsert/1000 (FocusSessionStore::upsert of a batch of 1000
// sessions, half of them stored already and half new, then one save, into a store file opened
// as the program opens it) should stay within twice
// BM_RawSessionUpsert/1000 (the same 1000 upserts through one prepared
// INSERT ... ON CONFLICT statement in one transaction, into the same table
// with the same indexes).
#include <SQLiteCpp/SQLiteCpp.h>
#include <benchmark/benchmark.h>

#include <QtCore/QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

#include "OrvuCore/Focus/FocusSessionStore.h"
#include "OrvuCore/Store/OrvuModelContainerFactory.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "bench/Support/RawSqliteRow.h"

namespace orvu {
namespace {

const Date kStart = Date::fromUnixSeconds(1'772'357'400);

// Session i of a run: 25 minutes each, one after another; `pass` changes the
// counted seconds so that an upsert of a stored name changes its row.
FocusSessionRecord sessionAt(int i, int pass) {
    const Date start = kStart.addingSeconds(i * 1800.0);
    return FocusSessionRecord(
        QStringLiteral("S-%1").arg(i, 6, 10, QChar('0')), start, start.addingSeconds(1500), 1200 + pass, 300,
        1, 2, false, 1, 0, QStringLiteral("task-%1").arg(i % 7), QStringLiteral("list"), std::nullopt,
        QStringLiteral("primary"), QStringLiteral("0B0F8F5E-6C2A-4C47-9E55-3C1A1F1D2E3F"),
        QStringLiteral("linux"), start.addingSeconds(1500 + pass), false);
}

// A store file as the program opens it, holding the first half of the
// sessions the run upserts.
struct PreparedStore {
    std::unique_ptr<QTemporaryDir> dir;
    QString path;
    std::vector<FocusSessionRecord> upserts;
};

PreparedStore prepare(int count) {
    PreparedStore prepared{std::make_unique<QTemporaryDir>(), {}, {}};
    prepared.path = prepared.dir->filePath(QStringLiteral("default.store"));
    auto container = OrvuModelContainerFactory::makePersistentContainer(prepared.path, kStart);
    auto context = container->makeContext();
    for (int i = 0; i < count / 2; ++i) FocusSessionStore::upsert(sessionAt(i, 0), *context);
    context->save();
    for (int i = 0; i < count; ++i) prepared.upserts.push_back(sessionAt(i, 1));
    return prepared;
}

// Times `write` of the prepared upserts into a freshly opened store and its
// save, each iteration on a new copy of the file.
template <typename Write>
void timeUpserts(benchmark::State& state, Write write) {
    const int count = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        PreparedStore prepared = prepare(count);
        auto container = OrvuModelContainerFactory::makePersistentContainer(prepared.path, kStart);
        auto context = container->makeContext();
        state.ResumeTiming();
        write(prepared.upserts, *context);
        context->save();
        state.PauseTiming();
        context.reset();
        container.reset();
        prepared.dir.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_SessionUpsert(benchmark::State& state) {
    timeUpserts(state, [](const auto& upserts, ModelContext& context) {
        FocusSessionStore::upsert(upserts, context);
    });
}
BENCHMARK(BM_SessionUpsert)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(10);

// The same 1000 upserts one call each: every look-up tests the context's
// unsaved rows again, so a batch of n costs n^2 / 2 tests. No bar; it tells
// why a writer of many sessions hands them over as one batch.
void BM_SessionUpsertEach(benchmark::State& state) {
    timeUpserts(state, [](const auto& upserts, ModelContext& context) {
        for (const FocusSessionRecord& record : upserts) FocusSessionStore::upsert(record, context);
    });
}
BENCHMARK(BM_SessionUpsertEach)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(10);

void bindRecord(SQLite::Statement& statement, const FocusSessionRecord& r) {
    const auto text = [](const std::optional<QString>& value) {
        return value ? value->toStdString() : std::string();
    };
    int c = 1;
    statement.bind(c++, r.recordName.toStdString());
    statement.bind(c++, r.startDate.secondsSinceReferenceDate());
    statement.bind(c++, r.endDate.secondsSinceReferenceDate());
    statement.bind(c++, static_cast<int64_t>(r.focusSeconds));
    statement.bind(c++, static_cast<int64_t>(r.breakSeconds));
    statement.bind(c++, static_cast<int64_t>(r.breakCount));
    statement.bind(c++, static_cast<int64_t>(r.pauseCount));
    statement.bind(c++, r.endedEarly ? 1 : 0);
    statement.bind(c++, static_cast<int64_t>(r.manualInterruptions));
    statement.bind(c++, static_cast<int64_t>(r.tasksCompleted));
    for (const std::optional<QString>* value :
         {&r.taskGoogleID, &r.taskListGoogleID, &r.blockEventID, &r.calendarID}) {
        if (*value)
            statement.bind(c++, text(*value));
        else
            statement.bind(c++, nullptr);
    }
    statement.bind(c++, r.deviceID.toStdString());
    statement.bind(c++, r.devicePlatform.toStdString());
    statement.bind(c++, r.modifiedAt.secondsSinceReferenceDate());
    statement.bind(c++, r.isTombstone ? 1 : 0);
}

void BM_RawSessionUpsert(benchmark::State& state) {
    const int count = int(state.range(0));
    const std::string sql =
        "INSERT INTO "
        "\"FocusSession\"(\"recordName\",\"startDate\",\"endDate\",\"focusSeconds\",\"breakSeconds\","
        "\"breakCount\",\"pauseCount\",\"endedEarly\",\"manualInterruptions\",\"tasksCompleted\","
        "\"taskGoogleID\","
        "\"taskListGoogleID\",\"blockEventID\",\"calendarID\",\"deviceID\",\"devicePlatform\",\"modifiedAt\","
        "\"isTombstone\") VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?) ON CONFLICT(\"recordName\") DO UPDATE "
        "SET "
        "\"startDate\"=excluded.\"startDate\",\"endDate\"=excluded.\"endDate\",\"focusSeconds\"=excluded."
        "\"focusSeconds\","
        "\"breakSeconds\"=excluded.\"breakSeconds\",\"breakCount\"=excluded.\"breakCount\",\"pauseCount\"="
        "excluded."
        "\"pauseCount\",\"endedEarly\"=excluded.\"endedEarly\",\"manualInterruptions\"=excluded."
        "\"manualInterruptions\","
        "\"tasksCompleted\"=excluded.\"tasksCompleted\",\"taskGoogleID\"=excluded.\"taskGoogleID\","
        "\"taskListGoogleID\"="
        "excluded.\"taskListGoogleID\",\"blockEventID\"=excluded.\"blockEventID\",\"calendarID\"=excluded."
        "\"calendarID\","
        "\"deviceID\"=excluded.\"deviceID\",\"devicePlatform\"=excluded.\"devicePlatform\",\"modifiedAt\"="
        "excluded."
        "\"modifiedAt\" WHERE \"isTombstone\"=0";
    for (auto _ : state) {
        state.PauseTiming();
        PreparedStore prepared = prepare(count);
        auto db = bench::openLikeTheStore(prepared.path.toStdString());
        state.ResumeTiming();
        {
            SQLite::Transaction transaction(*db);
            SQLite::Statement upsert(*db, sql);
            for (const FocusSessionRecord& record : prepared.upserts) {
                bindRecord(upsert, record);
                upsert.exec();
                upsert.reset();
            }
            transaction.commit();
        }
        state.PauseTiming();
        db.reset();
        prepared.dir.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RawSessionUpsert)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
}  // namespace orvu
