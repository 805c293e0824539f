// The event detail card's calendar facts on a store of 100,000 events, beside
// the same rows read by four hand-written SQLite statements prepared once:
//   build/release/bench/PopoverBench --benchmark_filter=CalendarContext
//       --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
// BM_CalendarContext/100000 should stay within 2 times BM_CalendarContextBaseline.
// The store's plan of each statement of the read goes to stderr once, so a
// scan shows.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QtCore/QHash>
#include <QtCore/QTemporaryDir>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/OrvuMigrationPlan.h"
#include "OrvuCore/Store/OrvuSchemaVersions.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuPersistence/StoreStatementObserver.h"
#include "orvu_Calendar/Popovers/EventDetailCalendarContext.h"

namespace {

using namespace orvu;

const Date kEpoch = Date::fromUnixSeconds(1'767'225'600);  // 2026-01-01
// The copies made in ContextStore sit on calendars 2 to 6, so this must stay at 7 or more for
// their names to be found.
constexpr int kCalendars = 12;

QString calendarGoogleID(int index) {
    return QStringLiteral("team-%1@group.calendar.google.com").arg(index);
}

// Starts are spread evenly over 365 days: with a count of 100,000 they lie 315.36 seconds apart,
// and index 50,000 falls at day 182.5. The index also deals the calendars out in turn and keeps
// the Google ids distinct. An index of `count` or more lands past the year, so the copies get
// their dates overwritten.
std::shared_ptr<Event> makeEvent(int index, int count) {
    Event::Init init;
    init.calendarID = calendarGoogleID(index % kCalendars);
    const QString googleID = QStringLiteral("evt%1x7f3k2q9").arg(index);
    init.id = Event::compoundID(init.calendarID, googleID);
    init.googleEventID = googleID;
    init.title = QStringLiteral("Design review %1 with the platform team").arg(index);
    init.startDate = kEpoch.addingSeconds(365 * 86400.0 * index / count);
    init.endDate = init.startDate.addingSeconds(3600);
    init.location = QStringLiteral("HQ, Building 2, Room %1").arg(index % 40);
    init.eventType = QStringLiteral("default");
    init.syncState = SyncState::synced;
    init.lastModified = kEpoch;
    auto event = std::make_shared<Event>(init);
    event->setAttendeesJSON(
        QStringLiteral(R"([{"email":"a%1@example.com"},{"email":"b@example.com"}])").arg(index));
    return event;
}

// `count` events over a year on twelve calendars (one of them seen through
// two accounts); the shown event has three block copies and two shared ones.
struct ContextStore {
    // Declared before the container so that it is destroyed after it: the directory is removed
    // once the container member is gone.
    QTemporaryDir dir;
    std::shared_ptr<ModelContainer> container;
    QString eventID;
    QString calendarID = calendarGoogleID(0);
    QString googleEventID;
    Date start;
    Date end;

    explicit ContextStore(int count) {
        container =
            ModelContainer::open(StoreConfiguration::file(dir.filePath(QStringLiteral("bench.store"))),
                                 OrvuSchemaV8::schema(), OrvuMigrationPlan::plan());
        auto context = container->makeContext();
        for (int i = 0; i < kCalendars; ++i) {
            const QString googleID = calendarGoogleID(i);
            for (const QString& account :
                 {QStringLiteral("me@example.com"), QStringLiteral("other@example.com")}) {
                // Only calendar 0 gets a row for each account, which makes 13 rows for 12 Google
                // ids.
                if (i != 0 && account.startsWith(QLatin1String("other"))) continue;
                context->insert(std::make_shared<Calendar>(
                    Calendar::compoundID(googleID, account), googleID, QStringLiteral("Team %1").arg(i),
                    QStringLiteral("#3366CC"), true, false, QStringLiteral("owner"), i, account));
            }
        }
        // Rounds the middle index down to a multiple of kCalendars, so that the shown event is on
        // calendar 0, the one `calendarID` names. For 100,000 events, 50,000 % 12 is 8, which
        // gives 49,992.
        const int shown = count / 2 - (count / 2) % kCalendars;
        for (int i = 0; i < count; ++i) {
            auto event = makeEvent(i, count);
            if (i == shown) {
                eventID = event->id();
                googleEventID = event->googleEventID();
                start = event->startDate();
                end = event->endDate();
            }
            context->insert(event);
        }
        // Has to follow the loop above, which records the shown event's dates and Google id.
        // Copies 0 to 2 become blocks on calendars 2 to 4, copies 3 and 4 shared events on
        // calendars 5 and 6. Numbering from `count` up gives the blocks Google ids of their own,
        // so they do not also count as shared.
        for (int copy = 0; copy < 5; ++copy) {
            auto event = makeEvent(count + copy, count);
            const QString onCalendar = calendarGoogleID(copy + 2);
            event->setCalendarID(onCalendar);
            event->setStartDate(start);
            event->setEndDate(end);
            if (copy < 3)
                event->setBlockedFromCalendarID(calendarID);
            else
                event->setGoogleEventID(googleEventID);
            // The id is built from the calendar and the Google id, so it is set again after both
            // have their final values.
            event->setId(Event::compoundID(onCalendar, event->googleEventID()));
            context->insert(event);
        }
        // The benchmarks read through other contexts and through plain SQLite connections, which
        // see the rows only once they are saved.
        context->save();
    }
};

// Built on the first request for a count and kept until the process ends: the library may call a
// benchmark function several times, and both benchmarks ask for the same count, so the inserts are
// paid for once and both read the same file.
const ContextStore& contextStore(int count) {
    static std::map<int, std::unique_ptr<ContextStore>> stores;
    auto& store = stores[count];
    if (!store) {
        UserDefaults::setStandardForTesting(UserDefaults::inMemory());
        store = std::make_unique<ContextStore>(count);
    }
    return *store;
}

// The plans of the statements one read runs, once per process.
void printPlans(const ContextStore& store) {
    static std::once_flag once;
    std::call_once(once, [&] {
        std::mutex mutex;
        QStringList statements;
        // The observer holds references to the locals of this lambda, so it must be removed before
        // the lambda returns. The lock covers statements reported from another thread.
        setStoreStatementObserver([&](const QString& sql) {
            const std::lock_guard lock(mutex);
            if (sql.startsWith(QLatin1String("SELECT"))) statements << sql;
        });
        {
            auto context = store.container->makeContext();
            readCalendarContext(store.eventID, store.calendarID, *context);
        }
        setStoreStatementObserver({});
        sqlite3* db = nullptr;
        sqlite3_open_v2(store.dir.filePath(QStringLiteral("bench.store")).toUtf8().constData(), &db,
                        SQLITE_OPEN_READONLY, nullptr);
        for (const QString& sql : statements) {
            std::fprintf(stderr, "%s\n", qPrintable(sql.left(160)));
            sqlite3_stmt* plan = nullptr;
            // The store's own row packer is not a function of this plain
            // connection: plan those reads by their filter alone.
            QString planned = sql;
            // Everything before the first " FROM " is replaced, so the table, the filter and the
            // order are still planned as the store wrote them.
            if (const qsizetype from = sql.indexOf(QLatin1String(" FROM "));
                sql.contains(QLatin1String("orvu_row(")))
                planned = QStringLiteral("SELECT \"_pk\"") + sql.mid(from);
            // The parameters can stay unbound, since EXPLAIN QUERY PLAN describes the statement
            // without running it.
            sqlite3_prepare_v2(db, ("EXPLAIN QUERY PLAN " + planned).toUtf8().constData(), -1, &plan,
                               nullptr);
            // When the prepare fails, `plan` stays null: the loop is skipped and finalizing null
            // does nothing. Column 3 is the readable detail of a plan row.
            while (plan && sqlite3_step(plan) == SQLITE_ROW)
                std::fprintf(stderr, "    %s\n", reinterpret_cast<const char*>(sqlite3_column_text(plan, 3)));
            sqlite3_finalize(plan);
        }
        sqlite3_close(db);
    });
}

void BM_CalendarContext(benchmark::State& state) {
    const ContextStore& store = contextStore(int(state.range(0)));
    printPlans(store);
    std::optional<EventDetailCalendarContext> result;
    for (auto _ : state) {
        // A new context for each iteration, so no iteration reuses a context that has already read
        // these rows; making and destroying it is part of the measured time.
        auto context = store.container->makeContext();
        result = readCalendarContext(store.eventID, store.calendarID, *context);
        benchmark::DoNotOptimize(result);
    }
    // These counts mirror the three blocks and two shared copies of ContextStore and must change
    // with them. Without the check, a read that found nothing would pass as a fast one.
    if (!result || result->blockedOnCalendars.size() != 3 || result->sharedOnCalendars.size() != 2)
        state.SkipWithError("the read did not find the copies");
}

// The same rows by hand: the event's every column, every calendar's Google id
// and name (and the chosen one's account and role), and the calendar id of
// each copy, through statements prepared once; names through one map.
void BM_CalendarContextBaseline(benchmark::State& state) {
    const ContextStore& store = contextStore(int(state.range(0)));
    sqlite3* db = nullptr;
    sqlite3_open_v2(store.dir.filePath(QStringLiteral("bench.store")).toUtf8().constData(), &db,
                    SQLITE_OPEN_READWRITE, nullptr);
    auto prepare = [db](const char* sql) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
        return statement;
    };
    sqlite3_stmt* byID = prepare(R"(SELECT * FROM "Event" WHERE "id"=?)");
    sqlite3_stmt* calendars =
        prepare(R"(SELECT "googleID","name","accountEmail","accessRole" FROM "Calendar")");
    sqlite3_stmt* blocked = prepare(
        R"(SELECT "calendarID" FROM "Event" WHERE "blockedFromCalendarID"=? AND "startDate"=? AND "endDate"=?)");
    // The second condition leaves out the shown event itself, whose own row has the same Google
    // id.
    sqlite3_stmt* shared =
        prepare(R"(SELECT "calendarID" FROM "Event" WHERE "googleEventID"=? AND "calendarID"<>?)");
    auto text = [](sqlite3_stmt* statement, int column) {
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)),
                                 sqlite3_column_bytes(statement, column));
    };
    // SQLITE_TRANSIENT makes SQLite copy the bytes during the call. The shared query needs that,
    // because it binds a temporary QByteArray that is gone before the statement is stepped.
    // Parameter indexes start at 1, column indexes at 0.
    auto bindText = [](sqlite3_stmt* statement, int index, const QByteArray& value) {
        sqlite3_bind_text(statement, index, value.constData(), int(value.size()), SQLITE_TRANSIENT);
    };
    const QByteArray eventID = store.eventID.toUtf8();
    const QByteArray calendarID = store.calendarID.toUtf8();
    EventDetailCalendarContext result;
    for (auto _ : state) {
        // The lists are appended to below, so without this they would hold 3 and 2 names after one
        // iteration, 6 and 4 after the next.
        result = {};
        bindText(byID, 1, eventID);
        quint64 touched = 0;
        QString googleEventID;
        double start = 0, end = 0;
        if (sqlite3_step(byID) == SQLITE_ROW) {
            for (int c = 0; c < sqlite3_column_count(byID); ++c) {
                const char* name = sqlite3_column_name(byID, c);
                // SELECT * promises no column positions here, so the three values the later
                // queries need are picked by name.
                if (std::strcmp(name, "googleEventID") == 0) googleEventID = text(byID, c);
                if (std::strcmp(name, "startDate") == 0) start = sqlite3_column_double(byID, c);
                if (std::strcmp(name, "endDate") == 0) end = sqlite3_column_double(byID, c);
                touched += quint64(sqlite3_column_bytes(byID, c));
            }
        }
        // Only one step was taken, so the statement is still active; it must be reset before the
        // next iteration can bind to it again.
        sqlite3_reset(byID);
        QHash<QString, QString> names;
        int matches = 0;
        while (sqlite3_step(calendars) == SQLITE_ROW) {
            const QString googleID = text(calendars, 0);
            // The first row of a Google id gives the name, so the second row of calendar 0 changes
            // nothing.
            if (!names.contains(googleID)) names.insert(googleID, text(calendars, 1));
            // `matches` goes up only for rows of the chosen calendar, and only the first of them
            // fills the result.
            if (googleID == store.calendarID && ++matches == 1) {
                result.name = text(calendars, 1);
                result.accountEmail = text(calendars, 2);
                result.accessRole = text(calendars, 3);
            }
        }
        sqlite3_reset(calendars);
        // A calendar seen through several accounts has no single account or role to show. Calendar
        // 0 has two rows, so `matches` is 2 and the three fields are emptied here. This must come
        // before the copies are added, or it would drop them too.
        if (matches != 1) result = {};
        bindText(blocked, 1, calendarID);
        // The dates are compared for equality as doubles, which works because the copies were
        // given the shown event's own dates.
        sqlite3_bind_double(blocked, 2, start);
        sqlite3_bind_double(blocked, 3, end);
        // A calendar id without a known name is skipped. Here the names are those of calendars 2,
        // 3 and 4.
        while (sqlite3_step(blocked) == SQLITE_ROW)
            if (const auto found = names.constFind(text(blocked, 0)); found != names.constEnd())
                result.blockedOnCalendars << *found;
        sqlite3_reset(blocked);
        bindText(shared, 1, googleEventID.toUtf8());
        bindText(shared, 2, calendarID);
        while (sqlite3_step(shared) == SQLITE_ROW)
            if (const auto found = names.constFind(text(shared, 0)); found != names.constEnd())
                result.sharedOnCalendars << *found;
        sqlite3_reset(shared);
        benchmark::DoNotOptimize(touched);
        benchmark::DoNotOptimize(result);
    }
    // The statements go first: sqlite3_close refuses to close a connection that still has
    // unfinalized ones.
    for (sqlite3_stmt* statement : {byID, calendars, blocked, shared}) sqlite3_finalize(statement);
    sqlite3_close(db);
    if (result.blockedOnCalendars.size() != 3 || result.sharedOnCalendars.size() != 2)
        state.SkipWithError("the baseline did not find the copies");
}

}  // namespace

// The argument is the event count that picks the store, so it must be equal in both registrations
// for the times to be comparable.
BENCHMARK(BM_CalendarContext)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CalendarContextBaseline)->Arg(100000)->Unit(benchmark::kMicrosecond);
