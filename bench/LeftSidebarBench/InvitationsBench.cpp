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
#include "orvu_Calendar/Sidebars/Invitations/InvitationItem.h"

namespace orvu {
namespace {

const Date kNow = Date::fromUnixSeconds(1'767'225'600);  // 2026-01-01
const QString kMe = QStringLiteral("ann@work.com");
constexpr int kCalendars = 8;

void useInMemoryPreferences() {
    static const bool done = [] {
        UserDefaults::setStandardForTesting(UserDefaults::inMemory());
        return true;
    }();
    (void)done;
}

struct BenchStore {
    QTemporaryDir dir;
    std::shared_ptr<ModelContainer> container;
    QString path() const { return dir.filePath(QStringLiteral("bench.store")); }
};

// `count` events over two years around now on eight calendars; every
// `invitationEvery`-th awaits the user's reply (a fifth of those weekly
// series of four), the rest have guests of whom nobody waits. With
// `filled` false the index is left for the backfill, as in an old store.
std::unique_ptr<BenchStore> makeStore(int count, int invitationEvery, bool filled) {
    useInMemoryPreferences();
    auto store = std::make_unique<BenchStore>();
    store->container = ModelContainer::open(StoreConfiguration::file(store->path()), OrvuSchemaV8::schema(),
                                            OrvuMigrationPlan::plan());
    auto context = store->container->makeContext();
    std::vector<std::shared_ptr<Calendar>> calendars;
    for (int c = 0; c < kCalendars; ++c) {
        const QString googleID = QStringLiteral("team-%1@group.calendar.google.com").arg(c);
        calendars.push_back(std::make_shared<Calendar>(Calendar::compoundID(googleID, kMe), googleID,
                                                       googleID, QStringLiteral("#3366FF"), true, false,
                                                       QStringLiteral("owner"), c, kMe));
        context->insert(calendars.back());
    }
    const QString waiting =
        QStringLiteral(
            R"([{"email":"lead@corp.com","responseStatus":"accepted","organizer":true},{"email":"%1","responseStatus":"needsAction"}])")
            .arg(kMe);
    const QString answered =
        QStringLiteral(
            R"([{"email":"lead@corp.com","responseStatus":"accepted","organizer":true},{"email":"%1","responseStatus":"accepted"}])")
            .arg(kMe);
    for (int i = 0; i < count; ++i) {
        const auto& calendar = calendars[std::size_t(i % kCalendars)];
        Event::Init init;
        init.calendarID = calendar->googleID();
        init.id = Event::compoundID(init.calendarID, QStringLiteral("evt%1").arg(i));
        init.title = QStringLiteral("Design review %1").arg(i);
        init.startDate = kNow.addingSeconds(-365.0 * 86400 + 2 * 365.0 * 86400 * i / count);
        init.endDate = init.startDate.addingSeconds(3600);
        const bool invitation = i % invitationEvery == 0;
        if (invitation && (i / invitationEvery) % 5 == 0)
            init.recurringEventID = QStringLiteral("series%1").arg(i / (invitationEvery * 20));
        auto event = std::make_shared<Event>(init);
        event->setAttendeesJSON(invitation ? waiting : answered);
        event->setNeedsActionAttendeeEmailsJSON(
            filled ? (invitation ? QStringLiteral("[\"%1\"]").arg(kMe) : QStringLiteral("[]"))
                   : std::optional<QString>());
        event->setCalendar(calendar);
        context->insert(event);
    }
    context->save();
    return store;
}

BenchStore& filterStore(int count) {
    static std::map<int, std::unique_ptr<BenchStore>> stores;
    auto& store = stores[count];
    if (!store) store = makeStore(count * 40, 20, true);  // about `count` candidates in the year ahead
    return *store;
}

BenchStore& countStore(int count) {
    static std::map<int, std::unique_ptr<BenchStore>> stores;
    auto& store = stores[count];
    if (!store) store = makeStore(count, 25, true);
    return *store;
}

QStringList calendarIDs() {
    QStringList ids;
    for (int c = 0; c < kCalendars; ++c) ids << QStringLiteral("team-%1@group.calendar.google.com").arg(c);
    return ids;
}

std::string predicateSQL(const char* select, const char* tail) {
    return std::string(select) +
           " FROM \"Event\" WHERE \"endDate\">?1 AND \"startDate\"<=?2 AND \"calendarID\" IN "
           "(?3,?4,?5,?6,?7,?8,?9,?10) AND \"needsActionAttendeeEmailsJSON\" IS NOT NULL AND "
           "\"needsActionAttendeeEmailsJSON\"<>'[]'" +
           tail;
}

sqlite3_stmt* prepare(sqlite3* db, const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v3(db, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    const double now = kNow.secondsSinceReferenceDate();
    sqlite3_bind_double(statement, 1, now);
    sqlite3_bind_double(statement, 2, now + PendingInvitationRule::kHorizonSeconds);
    const QStringList ids = calendarIDs();
    for (int c = 0; c < kCalendars; ++c) {
        const QByteArray id = ids[c].toUtf8();
        sqlite3_bind_text(statement, 3 + c, id.constData(), int(id.size()), SQLITE_TRANSIENT);
    }
    return statement;
}

// The list's work between two screens: the candidate ids on a reader
// context, the main context's records of them, the rule and the grouping.
void BM_InvitationFilter(benchmark::State& state) {
    BenchStore& store = filterStore(int(state.range(0)));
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
    BenchStore& store = filterStore(int(state.range(0)));
    sqlite3* db = nullptr;
    sqlite3_open_v2(store.path().toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = prepare(db, predicateSQL("SELECT *", " ORDER BY \"startDate\" LIMIT 1000"));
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

// The badge's count once the index is filled: the sync actor's backfill
// finds nothing, then the count on a reader context.
void BM_PendingCount(benchmark::State& state) {
    BenchStore& store = countStore(int(state.range(0)));
    auto clock = std::make_shared<ManualClock>(kNow);
    SyncActor actor(store.container, clock, UserDefaults::inMemory());
    const PendingInvitationRule rule(kNow, {}, {});
    const OwnReplies replies({kMe});
    qint64 counted = 0;
    for (auto _ : state) {
        test::run(NeedsActionBackfill::run(&actor, rule.now(), rule.horizon()));
        auto reader = store.container->makeContext();
        counted = PendingInvitationQueries::count(*reader, rule, replies);
        benchmark::DoNotOptimize(counted);
    }
    state.counters["pending"] = double(counted);
}
BENCHMARK(BM_PendingCount)->Arg(50000)->Unit(benchmark::kMillisecond);

// A plain SQLite COUNT of the same predicate, a series counting once.
void BM_RawSqlitePendingCount(benchmark::State& state) {
    BenchStore& store = countStore(int(state.range(0)));
    sqlite3* db = nullptr;
    sqlite3_open_v2(store.path().toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement =
        prepare(db, predicateSQL("SELECT COUNT(DISTINCT COALESCE(\"recurringEventID\",\"id\"))", ""));
    qint64 counted = 0;
    for (auto _ : state) {
        sqlite3_reset(statement);
        if (sqlite3_step(statement) == SQLITE_ROW) counted = sqlite3_column_int64(statement, 0);
        benchmark::DoNotOptimize(counted);
    }
    state.counters["pending"] = double(counted);
    sqlite3_finalize(statement);
    sqlite3_close(db);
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
        auto store = makeStore(int(state.range(0)), 25, false);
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
