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
#include "bench/Support/SpacedEventsStore.h"
#include "orvu_Calendar/AppServices/FreeTime/LocalFreeSlots.h"

namespace orvu {
namespace {

// Measures two reads of the local store, free time and pending invitations, each beside a similar
// question put to SQLite directly. Each pair shares a store that is built on first use and kept by
// event count, so whichever benchmark runs first pays for it before its timed loop. The store-side
// benchmarks make a context in each pass, while the baselines open their own read-only connection
// to the same file and reuse one prepared statement. Both invitation benchmarks publish a pending
// counter, so their answers can be compared.
constexpr double kSpacingSeconds = 2700;
const Date kBase = Date::fromUnixSeconds(1'780'000'000);

// The window is as long as the events laid into it: 5000 steps of 2700 seconds make 13,500,000
// seconds. The last event starts at 13,497,300 and, at half an hour, ends 900 seconds before the
// window does, so a full read returns them all.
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
    // The map lives until the program ends, which keeps the returned references valid. A count
    // asked for the first time gets a null entry, and that triggers the build.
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
    // A read that came back short would look fast for the wrong reason. The slots have no expected
    // number and are only reported.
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
    // A failed open also ends here, since no statement can be prepared on that connection. The
    // message belongs to the connection, so it is handed over before the close.
    if (!events) {
        state.SkipWithError(sqlite3_errmsg(db));
        sqlite3_close(db);
        return;
    }
    size_t rows = 0;
    for (auto _ : state) {
        // The first placeholder limits startDate and so takes the end of the window; the second
        // limits endDate and takes its beginning.
        sqlite3_bind_double(events, 1, store.to.secondsSinceReferenceDate());
        sqlite3_bind_double(events, 2, store.from.secondsSinceReferenceDate());
        rows = 0;
        quint64 touched = 0;
        while (sqlite3_step(events) == SQLITE_ROW) {
            ++rows;
            for (int c = 0; c < sqlite3_column_count(events); ++c) {
                // Converting each column makes the baseline pay for decoding, and the sum gives
                // the results a use. The type is asked first because SQLite leaves it undefined
                // once a value has been converted.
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
    // sqlite3_close refuses a connection that still has unfinalized statements, so the statement
    // has to go first.
    sqlite3_finalize(events);
    sqlite3_close(db);
    if (rows != size_t(state.range(0))) state.SkipWithError("the read missed rows");
}
BENCHMARK(BM_FreeTimeFetchBaseline)->Arg(5000)->Unit(benchmark::kMillisecond);

const Date kInvitationsNow = Date::fromUnixSeconds(1'767'225'600);  // 2026-01-01
const QString kMe = QStringLiteral("ann@work.com");
// The baseline's SQL spells out eight placeholders, ?3 to ?10, so a change here needs the same
// change there.
constexpr int kCalendars = 8;
constexpr int kInvitationEvery = 25;

struct InvitationStore {
    // Declared before the container, the folder is deleted only after this struct has released the
    // container.
    QTemporaryDir dir;
    std::shared_ptr<ModelContainer> container;
    QString path() const { return dir.filePath(QStringLiteral("invitations.store")); }
};

QString calendarGoogleID(int c) {
    return QStringLiteral("team-%1@group.calendar.google.com").arg(c);
}

// `count` events over two years around now on eight calendars, the index of
// guests still to answer filled; every 25th awaits the user's reply (a fifth
// of those weekly series of four), the rest were answered.
InvitationStore& invitationStore(int count) {
    static std::map<int, std::unique_ptr<InvitationStore>> stores;
    auto& store = stores[count];
    if (store) return *store;
    UserDefaults::setStandardForTesting(UserDefaults::inMemory());
    store = std::make_unique<InvitationStore>();
    store->container = ModelContainer::open(StoreConfiguration::file(store->path()), OrvuSchemaV8::schema(),
                                            OrvuMigrationPlan::plan());
    auto context = store->container->makeContext();
    std::vector<std::shared_ptr<Calendar>> calendars;
    for (int c = 0; c < kCalendars; ++c) {
        calendars.push_back(std::make_shared<Calendar>(
            Calendar::compoundID(calendarGoogleID(c), kMe), calendarGoogleID(c), calendarGoogleID(c),
            QStringLiteral("#3366FF"), true, false, QStringLiteral("owner"), c, kMe));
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
        // Starts run evenly from 365 days before now towards 365 days after. With a count of
        // 100,000 the step is 630.72 seconds, and event 50,000 starts exactly at now. The 365.0
        // makes the product floating point, so multiplying by i cannot overflow an int.
        init.startDate = kInvitationsNow.addingSeconds(-365.0 * 86400 + 2 * 365.0 * 86400 * i / count);
        init.endDate = init.startDate.addingSeconds(3600);
        const bool invitation = i % kInvitationEvery == 0;
        // Invitations come at multiples of 25, so this picks multiples of 125. Dividing by 500
        // then puts 0, 125, 250 and 375 into series0 and the next four into series1.
        if (invitation && (i / kInvitationEvery) % 5 == 0)
            init.recurringEventID = QStringLiteral("series%1").arg(i / (kInvitationEvery * 20));
        auto event = std::make_shared<Event>(init);
        event->setAttendeesJSON(invitation ? waiting : answered);
        // Set by hand, this has to agree with the guest list of the line before; the baseline
        // looks at this column alone and passes over '[]'.
        event->setNeedsActionAttendeeEmailsJSON(invitation ? QStringLiteral("[\"%1\"]").arg(kMe)
                                                           : QStringLiteral("[]"));
        event->setCalendar(calendar);
        context->insert(event);
    }
    // Nothing is saved until here, and the baseline's separate connection can only see what has
    // been committed.
    context->save();
    return *store;
}

void BM_PendingInvitationCount(benchmark::State& state) {
    InvitationStore& store = invitationStore(int(state.range(0)));
    auto clock = std::make_shared<ManualClock>(kInvitationsNow);
    SyncActor actor(store.container, clock, UserDefaults::inMemory());
    const PendingInvitationRule rule(kInvitationsNow, {}, {});
    const OwnReplies replies({kMe});
    qint64 counted = 0;
    for (auto _ : state) {
        // The backfill goes first so that the count finds the index filled. Both work from the
        // same rule, which supplies the backfill's now and horizon.
        test::run(NeedsActionBackfill::run(&actor, rule.now(), rule.horizon()));
        auto reader = store.container->makeContext();
        counted = PendingInvitationQueries::count(*reader, rule, replies);
        benchmark::DoNotOptimize(counted);
    }
    state.counters["pending"] = double(counted);
}
BENCHMARK(BM_PendingInvitationCount)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_PendingInvitationCountBaseline(benchmark::State& state) {
    InvitationStore& store = invitationStore(int(state.range(0)));
    sqlite3* db = nullptr;
    sqlite3_open_v2(store.path().toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    // COALESCE gives the four events of a series one shared value and a single event its own id,
    // so DISTINCT counts the series once. The date test keeps events not yet over at now that
    // start no later than the horizon.
    sqlite3_prepare_v3(
        db,
        "SELECT COUNT(DISTINCT COALESCE(\"recurringEventID\",\"id\")) FROM \"Event\" WHERE "
        "\"endDate\">?1 AND \"startDate\"<=?2 AND \"calendarID\" IN (?3,?4,?5,?6,?7,?8,?9,?10) "
        "AND \"needsActionAttendeeEmailsJSON\" IS NOT NULL AND "
        "\"needsActionAttendeeEmailsJSON\"<>'[]'",
        -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    if (!statement) {
        state.SkipWithError(sqlite3_errmsg(db));
        sqlite3_close(db);
        return;
    }
    const double now = kInvitationsNow.secondsSinceReferenceDate();
    sqlite3_bind_double(statement, 1, now);
    sqlite3_bind_double(statement, 2, now + PendingInvitationRule::kHorizonSeconds);
    for (int c = 0; c < kCalendars; ++c) {
        const QByteArray id = calendarGoogleID(c).toUtf8();
        // Parameters 3 to 10 take the eight calendars. SQLITE_TRANSIENT makes SQLite copy the
        // bytes, which is needed because id is gone at the end of each turn.
        sqlite3_bind_text(statement, 3 + c, id.constData(), int(id.size()), SQLITE_TRANSIENT);
    }
    qint64 counted = 0;
    for (auto _ : state) {
        // The step below stops on the aggregate's single row, so the statement must be rewound
        // before it can run again. A reset keeps the bindings, which is why they are set once
        // outside the loop.
        sqlite3_reset(statement);
        if (sqlite3_step(statement) == SQLITE_ROW) counted = sqlite3_column_int64(statement, 0);
        benchmark::DoNotOptimize(counted);
    }
    state.counters["pending"] = double(counted);
    sqlite3_finalize(statement);
    sqlite3_close(db);
}
BENCHMARK(BM_PendingInvitationCountBaseline)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvu
