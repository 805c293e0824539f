// Free time from the local store:
//   build/release/bench/ServicesBench --benchmark_filter='LocalFreeSlots|FreeTimeFetch'
//       --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
// BM_LocalFreeSlots/5000 (LocalFreeSlots::read of the 5000 events of a
// window, half an hour every 45 minutes, then the free time of its weekdays'
// working hours) should stay within 2 times BM_FreeTimeFetchBaseline/5000
// (the same rows, every column, through a prepared statement on a plain
// connection).
//
// The toolbar's pending-invitation count:
//   build/release/bench/ServicesBench --benchmark_filter='PendingInvitationCount'
// BM_PendingInvitationCount/100000 (the sync actor's backfill finding the
// index filled, then PendingInvitationQueries::count on a reader context,
// over 100,000 events of which every 25th waits for the user's reply) should
// stay within 3 times BM_PendingInvitationCountBaseline/100000 (a plain
// SQLite COUNT of the same predicate, a series counting once).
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
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/NeedsActionBackfill.h"
#include "OrvuSync/PendingInvitationQueries.h"
#include "OrvuSync/PendingInvitationRule.h"
#include "OrvuSync/SyncActor.h"
#include "Support/Coro.h"
#include "bench/Support/InvitationBenchStore.h"
#include "bench/Support/SpacedEventsStore.h"
#include "orvu_Calendar/AppServices/FreeTime/LocalFreeSlots.h"

namespace orvu {
namespace {

constexpr double kSpacingSeconds = 2700;
const Date kBase = Date::fromUnixSeconds(1'780'000'000);

struct FreeTimeStore {
    bench::SpacedEventsStore store;
    Date from;
    Date to;
    explicit FreeTimeStore(int count)
        : store(QStringLiteral("free-time.store"), count, kSpacingSeconds, kBase, QStringLiteral("me@x")),
          from(kBase),
          to(kBase.addingSeconds(kSpacingSeconds * count)) {}
};

FreeTimeStore& freeTimeStore(int count) {
    static std::map<int, std::unique_ptr<FreeTimeStore>> stores;
    auto& store = stores[count];
    if (!store) {
        UserDefaults::setStandardForTesting(UserDefaults::inMemory());
        store = std::make_unique<FreeTimeStore>(count);
    }
    return *store;
}

void BM_LocalFreeSlots(benchmark::State& state) {
    FreeTimeStore& store = freeTimeStore(int(state.range(0)));
    const GregorianCalendar calendar(*TimeZone::named(QStringLiteral("Europe/Warsaw")),
                                     QStringLiteral("en_GB"));
    const QSet<QString> calendars{QStringLiteral("work"), QStringLiteral("home")};
    size_t events = 0;
    size_t slots = 0;
    for (auto _ : state) {
        auto context = store.store.container->makeContext();
        const auto stored = LocalFreeSlots::read(*context, store.from, store.to);
        const auto free = LocalFreeSlots::compute(stored, calendars, store.from, store.to, 9, 17, calendar);
        events = stored.size();
        slots = free.size();
        benchmark::DoNotOptimize(free.data());
    }
    if (events != size_t(state.range(0))) state.SkipWithError("the read missed events");
    state.counters["slots"] = double(slots);
}
BENCHMARK(BM_LocalFreeSlots)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_FreeTimeFetchBaseline(benchmark::State& state) {
    FreeTimeStore& store = freeTimeStore(int(state.range(0)));
    sqlite3* db = nullptr;
    sqlite3_open_v2(store.store.path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* events = nullptr;
    sqlite3_prepare_v3(db,
                       R"(SELECT * FROM "Event" WHERE "startDate"<? AND "endDate">? ORDER BY "startDate")",
                       -1, SQLITE_PREPARE_PERSISTENT, &events, nullptr);
    if (!events) {
        state.SkipWithError(sqlite3_errmsg(db));
        sqlite3_close(db);
        return;
    }
    size_t rows = 0;
    for (auto _ : state) {
        sqlite3_bind_double(events, 1, store.to.secondsSinceReferenceDate());
        sqlite3_bind_double(events, 2, store.from.secondsSinceReferenceDate());
        rows = 0;
        quint64 touched = 0;
        while (sqlite3_step(events) == SQLITE_ROW) {
            ++rows;
            for (int c = 0; c < sqlite3_column_count(events); ++c) {
                if (sqlite3_column_type(events, c) == SQLITE_TEXT)
                    touched +=
                        QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(events, c)),
                                          sqlite3_column_bytes(events, c))
                            .size();
                else
                    touched += quint64(sqlite3_column_double(events, c));
            }
        }
        sqlite3_reset(events);
        benchmark::DoNotOptimize(touched);
    }
    sqlite3_finalize(events);
    sqlite3_close(db);
    if (rows != size_t(state.range(0))) state.SkipWithError("the read missed rows");
}
BENCHMARK(BM_FreeTimeFetchBaseline)->Arg(5000)->Unit(benchmark::kMillisecond);

// The toolbar's count of invitations awaiting a reply, every 25th of the
// events waiting, against a plain SQLite COUNT of the same predicate.
bench::InvitationStore& invitationStore(int count) {
    static std::map<int, std::unique_ptr<bench::InvitationStore>> stores;
    auto& store = stores[count];
    if (!store) store = bench::makeInvitationStore(count, 25, true);
    return *store;
}

void BM_PendingInvitationCount(benchmark::State& state) {
    bench::runPendingInvitationCount(state, invitationStore(int(state.range(0))));
}
BENCHMARK(BM_PendingInvitationCount)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_PendingInvitationCountBaseline(benchmark::State& state) {
    bench::runRawPendingInvitationCount(state, invitationStore(int(state.range(0))));
}
BENCHMARK(BM_PendingInvitationCountBaseline)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvu
