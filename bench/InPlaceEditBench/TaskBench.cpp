// The task inspector's durable edits, in the store of 100,000 events:
//
//   BM_TaskCommit                 the controller's commit of a changed title:
//                                 the task row and its pending task change
//                                 written in one save (the send left out)
//   BM_TaskPlainUpdateBaseline    a plain SQLite UPDATE of the task's row and
//                                 INSERT of its pending row in one
//                                 transaction; target: TaskCommit at most 2x
//   BM_PendingRestore/1000        the pending task changes of 1,000 tasks of
//                                 one list read back into their writes by a
//                                 fresh context, as the poll and a restart do
//                                 (the three columns a write is made of, each
//                                 payload read from the JSON reader's events)
//   BM_PendingRestoreBaseline/1000  one plain query of those rows, every
//                                 column read; target: PendingRestore at most 3x
//
//   build/release/bench/InPlaceEditBench --benchmark_filter='Task|Pending'
//   --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include "EditBenchStore.h"
#include "OrvuCore/Store/PendingSyncMutation.h"
#include "OrvuCore/Store/TaskItem.h"
#include "OrvuSync/PendingTaskChanges.h"
#include "bench/Support/Percentile.h"
#include "orvu_Calendar/TaskInspector/TaskInspectorController.h"

namespace orvu {
namespace {

using namespace bench;

// The timed title edits use "list" and the restore benchmarks use "restored", so rows written by
// the former do not change the number of rows the latter expect. The SQL texts below repeat both
// names as literals and must be changed along with these constants.
const QString kList = QStringLiteral("list");
const QString kRestoredList = QStringLiteral("restored");

// Finds the task by the id made from its Google id, list and account, and creates it only when it
// is absent. The store is shared by the benchmarks, so repeated runs get the same task and not a
// second one.
std::shared_ptr<TaskItem> benchTask(EditBenchStore& store, const QString& list, const QString& googleID) {
    const QString id = TaskItem::makeID(googleID, list, QString::fromLatin1(EditBenchStore::kAccount));
    if (auto found = store.mainContext->fetchFirst<TaskItem>(Predicate::field(QStringLiteral("id")) == id))
        return found;
    auto task = std::make_shared<TaskItem>(googleID, list, QString::fromLatin1(EditBenchStore::kAccount),
                                           QStringLiteral("Draft slides"), QStringLiteral("For Monday"),
                                           QStringLiteral("needsAction"), std::nullopt, std::nullopt, false,
                                           false, std::nullopt, std::nullopt, std::nullopt, std::nullopt);
    store.mainContext->insert(task);
    // Saved at once so that the row is in the database file, where BM_TaskPlainUpdateBaseline
    // updates it over a connection of its own.
    store.mainContext->save();
    return task;
}

// 1,000 tasks of one list, each with an unsent edit (made once).
void storePendingEdits(EditBenchStore& store, int count) {
    // Both restore benchmarks call this, and whichever runs first stores the rows. The count of
    // that first call holds for the whole process: a later call with another count adds nothing
    // and its row check would fail. Both are registered with 1000.
    static bool stored = false;
    if (stored) return;
    stored = true;
    const QString account = QString::fromLatin1(EditBenchStore::kAccount);
    for (int i = 0; i < count; ++i) {
        const QString googleID = QStringLiteral("r%1").arg(i);
        // The state before the edit. For i = 7 the title goes from "Task 7" to "Renamed task 7"
        // and the empty notes become "Notes of task 7"; the status and the list stay as they were.
        const PendingTaskChanges::TaskState confirmed{QStringLiteral("Task %1").arg(i), QString(),
                                                      QStringLiteral("needsAction"), std::nullopt,
                                                      kRestoredList};
        PendingTaskChanges::TaskState wanted = confirmed;
        wanted.title = QStringLiteral("Renamed task %1").arg(i);
        wanted.notes = QStringLiteral("Notes of task %1").arg(i);
        PendingTaskChanges::recordEdit(*store.mainContext, {account, kRestoredList, googleID}, confirmed,
                                       wanted, confirmed, *store.clock);
    }
    // One save after the loop puts the edits in the file, where the fresh contexts and the plain
    // query look for them.
    store.mainContext->save();
}

void BM_TaskCommit(benchmark::State& state) {
    EditBenchStore& store = sharedEditBenchStore();
    // Only the context and the clock are given; the remaining dependencies keep their defaults.
    // The controller is made once, outside the timed loop.
    TaskInspectorController controller(benchTask(store, kList, QStringLiteral("t1")),
                                       {.context = store.mainContext.get(), .clock = store.clock});
    qint64 n = 0;
    for (auto _ : state) {
        // Setting the title is timed together with flush(), unlike the retitling in SaveBench.cpp,
        // which happens while the timer is stopped. The counter gives each flush a new title.
        controller.setTitle(QStringLiteral("Draft slides %1").arg(++n));
        controller.flush();
    }
}
BENCHMARK(BM_TaskCommit)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->ComputeStatistics("p95", percentile95);

void BM_TaskPlainUpdateBaseline(benchmark::State& state) {
    EditBenchStore& store = sharedEditBenchStore();
    // Uses task t2, not the t1 of BM_TaskCommit, so the row changed here behind the store's
    // context is not the one the controller edits. It is fetched or created before the second
    // connection opens.
    const QByteArray id = benchTask(store, kList, QStringLiteral("t2"))->id().toUtf8();
    sqlite3* db = nullptr;
    // This opens the store's own file, not a copy, so whatever is written here stays visible to
    // the other benchmarks until it is removed.
    sqlite3_open_v2(store.path().toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_exec(db, "PRAGMA synchronous=NORMAL;", nullptr, nullptr, nullptr);
    sqlite3_stmt* update = nullptr;
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "UPDATE TaskItem SET title = ?1 WHERE id = ?2", -1, &update, nullptr);
    // The event id 't2' and the list are written into the SQL and have to match the task fetched
    // above.
    sqlite3_prepare_v2(db,
                       "INSERT INTO PendingSyncMutation(id, calendarID, accountEmail, eventID, operation, "
                       "payloadJSON, state, retryCount, createdAt, updatedAt) "
                       "VALUES(?1, 'list', 'a@x', 't2', 'taskPatch', ?2, 'queued', 0, ?3, ?3)",
                       -1, &insert, nullptr);
    if (!update || !insert) {
        state.SkipWithError(sqlite3_errmsg(db));
        sqlite3_close(db);
        return;
    }
    static qint64 n = 0;  // row ids stay unique over the repetitions
    for (auto _ : state) {
        ++n;
        const QByteArray title = QStringLiteral("Draft slides %1").arg(n).toUtf8();
        const QByteArray rowID = QStringLiteral("task-row-%1").arg(n).toUtf8();
        // The title goes in twice, unescaped, which is valid JSON for these plain texts: n = 3
        // gives {"title":"Draft slides 3","newTitle":"Draft slides 3"}.
        const QByteArray payload = R"({"title":")" + title + R"(","newTitle":")" + title + R"("})";
        const double now = store.clock->now().secondsSinceReferenceDate();
        // Takes the write lock up front and groups the UPDATE and the INSERT into one commit, to
        // match the single save of the controller.
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_bind_text(update, 1, title.constData(), int(title.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(update, 2, id.constData(), int(id.size()), SQLITE_TRANSIENT);
        sqlite3_step(update);
        sqlite3_reset(update);
        sqlite3_bind_text(insert, 1, rowID.constData(), int(rowID.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 2, payload.constData(), int(payload.size()), SQLITE_TRANSIENT);
        // Parameter 3 fills both createdAt and updatedAt.
        sqlite3_bind_double(insert, 3, now);
        if (sqlite3_step(insert) != SQLITE_DONE) state.SkipWithError(sqlite3_errmsg(db));
        // Needed before the statement can be bound and stepped again in the next iteration.
        sqlite3_reset(insert);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    sqlite3_finalize(update);
    sqlite3_finalize(insert);
    // The baseline's rows are no task's changes: they go, so later runs see one row per task.
    sqlite3_exec(db, "DELETE FROM PendingSyncMutation WHERE id LIKE 'task-row-%'", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}
BENCHMARK(BM_TaskPlainUpdateBaseline)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->ComputeStatistics("p95", percentile95);

void BM_PendingRestore(benchmark::State& state) {
    EditBenchStore& store = sharedEditBenchStore();
    const int count = static_cast<int>(state.range(0));
    // Runs before the loop, so writing the 1,000 edits is not timed.
    storePendingEdits(store, count);
    const QString account = QString::fromLatin1(EditBenchStore::kAccount);
    for (auto _ : state) {
        // A new context for each iteration holds no objects from an earlier pass, so the changes
        // have to be read again. Its construction and destruction count towards the time.
        ModelContext fresh(store.container);
        const auto writes = PendingTaskChanges::pendingWrites(fresh, account, kRestoredList);
        // Each stored task must come back as exactly one write; a lost or doubled change makes the
        // run an error instead of a misleading time.
        if (writes.size() != count) state.SkipWithError("not every pending change was read back");
        benchmark::DoNotOptimize(writes);
    }
}
BENCHMARK(BM_PendingRestore)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->ComputeStatistics("p95", percentile95);

void BM_PendingRestoreBaseline(benchmark::State& state) {
    EditBenchStore& store = sharedEditBenchStore();
    const int count = static_cast<int>(state.range(0));
    storePendingEdits(store, count);
    for (auto _ : state) {
        // Opening, preparing and closing happen inside the timed loop, as the counterpart of the
        // fresh context in BM_PendingRestore.
        sqlite3* db = nullptr;
        sqlite3_open_v2(store.path().toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* query = nullptr;
        // The filter names the account, list and operations as literals; it has to select the rows
        // storePendingEdits() writes, or the count below does not match.
        sqlite3_prepare_v2(
            db,
            "SELECT id, calendarID, accountEmail, eventID, operation, payloadJSON, baseETag, state, "
            "retryCount, createdAt, updatedAt, changedFieldsJSON FROM PendingSyncMutation "
            "WHERE accountEmail = 'a@x' AND calendarID = 'restored' "
            "AND operation IN ('taskPatch', 'taskDelete')",
            -1, &query, nullptr);
        int rows = 0;
        qint64 bytes = 0;
        // A failed prepare leaves the query null; the loop is then skipped and the zero rows are
        // caught by the count check.
        while (query && sqlite3_step(query) == SQLITE_ROW) {
            ++rows;
            // Asking for the length makes SQLite load each of the twelve selected columns; numbers
            // are converted to text for it and NULL counts as 0. The bound must follow the column
            // list of the SELECT.
            for (int column = 0; column < 12; ++column) bytes += sqlite3_column_bytes(query, column);
        }
        sqlite3_finalize(query);
        sqlite3_close(db);
        if (rows != count) state.SkipWithError("the plain query did not find every row");
        // The byte total has no other use; keeping it alive stops the compiler from discarding the
        // sum.
        benchmark::DoNotOptimize(bytes);
    }
}
// Same argument and unit as BM_PendingRestore, so the two lines of the report can be divided
// directly.
BENCHMARK(BM_PendingRestoreBaseline)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->ComputeStatistics("p95", percentile95);

}  // namespace
}  // namespace orvu
