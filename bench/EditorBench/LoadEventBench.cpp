// Opening a stored event in the editor against reading its row:
//   build/release/bench/EditorBench --benchmark_filter=LoadEvent --benchmark_repetitions=10
//       --benchmark_report_aggregates_only=true
// BM_LoadEvent reads a weekly meeting with 30 guests from the real store (by
// its id, through a context that has not read it yet, as the editor gets it
// from the calendar view) and fills an EventEditorModel from it with load().
// It should stay within twice BM_LoadEventBaseline: one plain SQLite
// statement on a connection of its own that reads every stored column of
// that event's row.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include "EditorBenchStore.h"

namespace orvu {
namespace {

constexpr int kGuests = 30;

void BM_LoadEventBaseline(benchmark::State& state) {
    bench::EditorStore store;
    const QString id = store.storeWeeklyMeeting(kGuests)->id();
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(store.path().toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        state.SkipWithError("the store does not open");
        sqlite3_close(db);
        return;
    }
    QStringList columns;
    for (const FieldSpec& field : Event::entitySchema().fields)
        if (field.hasColumn()) columns << QLatin1Char('"') + field.name + QLatin1Char('"');
    const QByteArray sql =
        QStringLiteral("SELECT %1 FROM \"Event\" WHERE \"id\"=?1").arg(columns.join(QLatin1Char(','))).toUtf8();
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &statement, nullptr) != SQLITE_OK) {
        state.SkipWithError(sqlite3_errmsg(db));
        sqlite3_close(db);
        return;
    }
    const QByteArray key = id.toUtf8();
    sqlite3_bind_text(statement, 1, key.constData(), -1, SQLITE_STATIC);
    qint64 bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        // Every column read out as the store keeps it (the guests as text).
        while (sqlite3_step(statement) == SQLITE_ROW)
            for (int i = 0; i < sqlite3_column_count(statement); ++i) {
                if (sqlite3_column_type(statement, i) == SQLITE_TEXT)
                    bytes += sqlite3_column_bytes(statement, i) + (sqlite3_column_text(statement, i) != nullptr);
                else
                    bytes += sqlite3_column_int64(statement, i) != 0;
            }
        sqlite3_reset(statement);
        benchmark::DoNotOptimize(bytes);
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_LoadEventBaseline)->Unit(benchmark::kMicrosecond);

void BM_LoadEvent(benchmark::State& state) {
    bench::EditorStore store;
    const QString id = store.storeWeeklyMeeting(kGuests)->id();
    qsizetype guests = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto context = std::make_unique<ModelContext>(store.container);
        state.ResumeTiming();
        auto event = context->fetchFirst<Event>(Predicate::field("id") == id);
        auto model = store.newModel(event);
        model->load();
        guests = model->attendees().size();
        benchmark::DoNotOptimize(model->title());
        state.PauseTiming();
        model.reset();
        event.reset();
        context.reset();
        state.ResumeTiming();
    }
    state.counters["guests"] = double(guests);
}
BENCHMARK(BM_LoadEvent)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace orvu
