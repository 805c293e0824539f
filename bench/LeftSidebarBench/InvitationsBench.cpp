// The invitations' store reads beside plain SQLite on stores of the same
// shape: the list's filter (the reader's candidate ids, the main context's
// records of them, the rule and the grouping) against one plain query of
// those rows with every column read; the toolbar's count after the backfill
// (the sync actor's empty check, then the count) against a plain SQLite
// COUNT of the same predicate; and, once, the first count of a store whose
// index was never filled, backfill included.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QtCore/QTemporaryDir>
#include <map>
#include <memory>
#include <string>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Event/OwnReplies.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/OrvuMigrationPlan.h"
#include "OrvuCore/Store/OrvuSchemaVersions.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/NeedsActionBackfill.h"
#include "OrvuSync/PendingInvitationQueries.h"
#include "OrvuSync/PendingInvitationRule.h"
#include "OrvuSync/SyncActor.h"
#include "Support/Coro.h"
#include "bench/Support/InvitationBenchStore.h"
#include "orvu_Calendar/Sidebars/Invitations/InvitationItem.h"

namespace orvu {
namespace {

using bench::InvitationStore;
using bench::makeInvitationStore;
const Date& kNow = bench::kInvitationsNow;
const QString& kMe = bench::kInvitee;

InvitationStore& filterStore(int count) {
    static std::map<int, std::unique_ptr<InvitationStore>> stores;
    auto& store = stores[count];
    if (!store)
        store = makeInvitationStore(count * 40, 20, true);  // about `count` candidates in the year ahead
    return *store;
}

InvitationStore& countStore(int count) {
    static std::map<int, std::unique_ptr<InvitationStore>> stores;
    auto& store = stores[count];
    if (!store) store = makeInvitationStore(count, 25, true);
    return *store;
}

// The list's work between two screens: the candidate ids on a reader
// context, the main context's records of them, the rule and the grouping.
void BM_InvitationFilter(benchmark::State& state) {
    InvitationStore& store = filterStore(int(state.range(0)));
    const PendingInvitationRule rule(kNow, {}, {});
    const OwnReplies replies({kMe});
    std::size_t items = 0;
    for (auto _ : state) {
        auto reader = store.container->makeContext();
        const auto candidates = PendingInvitationQueries::candidates(*reader, rule, 1000);
        auto main = store.container->makeContext();
        const auto events = PendingInvitationQueries::events(*main, candidates.eventIDs);
        const auto calendars = PendingInvitationQueries::calendars(*main, candidates.calendarIDs);
        QHash<QString, const Calendar*> listed;
        for (const auto& calendar : calendars) listed.insert(calendar->googleID(), calendar.get());
        std::vector<std::shared_ptr<Event>> pending;
        for (const auto& event : events)
            if (rule.includes(*event, listed.value(event->calendarID()), replies)) pending.push_back(event);
        items = InvitationItem::group(pending).size();
        benchmark::DoNotOptimize(items);
    }
    state.counters["items"] = double(items);
}
BENCHMARK(BM_InvitationFilter)->Arg(1000)->Unit(benchmark::kMillisecond);

// The same rows through one plain prepared statement, every column read.
void BM_RawSqliteInvitationRows(benchmark::State& state) {
    InvitationStore& store = filterStore(int(state.range(0)));
    sqlite3* db = nullptr;
    sqlite3_open_v2(store.path().toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = bench::preparePendingInvitationSQL(
        db, bench::pendingInvitationSQL("SELECT *", " ORDER BY \"startDate\" LIMIT 1000"));
    std::size_t rows = 0;
    for (auto _ : state) {
        quint64 touched = 0;
        rows = 0;
        sqlite3_reset(statement);
        while (sqlite3_step(statement) == SQLITE_ROW) {
            ++rows;
            for (int c = 0, n = sqlite3_column_count(statement); c < n; ++c)
                touched +=
                    quint64(sqlite3_column_bytes(statement, c)) + quint64(sqlite3_column_type(statement, c));
        }
        benchmark::DoNotOptimize(touched);
    }
    state.counters["rows"] = double(rows);
    sqlite3_finalize(statement);
    sqlite3_close(db);
}
BENCHMARK(BM_RawSqliteInvitationRows)->Arg(1000)->Unit(benchmark::kMillisecond);

// The badge's count once the index is filled, and a plain SQLite COUNT of
// the same predicate.
void BM_PendingCount(benchmark::State& state) {
    bench::runPendingInvitationCount(state, countStore(int(state.range(0))));
}
BENCHMARK(BM_PendingCount)->Arg(50000)->Unit(benchmark::kMillisecond);

void BM_RawSqlitePendingCount(benchmark::State& state) {
    bench::runRawPendingInvitationCount(state, countStore(int(state.range(0))));
}
BENCHMARK(BM_RawSqlitePendingCount)->Arg(50000)->Unit(benchmark::kMillisecond);

// The first count of an old store: every event's index filled by the
// backfill in saved batches, then the count. Each run gets a fresh store.
void BM_PendingCountFirstRunWithBackfill(benchmark::State& state) {
    const PendingInvitationRule rule(kNow, {}, {});
    const OwnReplies replies({kMe});
    qint64 counted = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto store = makeInvitationStore(int(state.range(0)), 25, false);
        auto clock = std::make_shared<ManualClock>(kNow);
        auto actor = std::make_unique<SyncActor>(store->container, clock, UserDefaults::inMemory());
        state.ResumeTiming();
        test::run(NeedsActionBackfill::run(actor.get(), rule.now(), rule.horizon()));
        auto reader = store->container->makeContext();
        counted = PendingInvitationQueries::count(*reader, rule, replies);
        benchmark::DoNotOptimize(counted);
        state.PauseTiming();
        reader.reset();
        actor.reset();
        store.reset();
        state.ResumeTiming();
    }
    state.counters["pending"] = double(counted);
}
BENCHMARK(BM_PendingCountFirstRunWithBackfill)->Arg(50000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvu
