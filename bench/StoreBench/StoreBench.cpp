// Store speed: inserting a large batch of the widest record type (Event) in
// one save, reading one week's events by time range, and changing one field
// of many fetched events in one save, counting events by a list of ids;
// each but the last beside the same work through plain
// SQLite prepared statements on a store of the same shape, as the baseline.

#include <SQLiteCpp/SQLiteCpp.h>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QTemporaryDir>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/OrvuMigrationPlan.h"
#include "OrvuCore/Store/OrvuSchemaVersions.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuPersistence/ModelObservation.h"
#include "bench/Support/RawSqliteRow.h"

namespace orvu {
namespace {

const Date kEpoch = Date::fromUnixSeconds(1'767'225'600);  // 2026-01-01
constexpr double kWeek = 7 * 86400;

// A realistic synced event with most optional fields filled.
std::shared_ptr<Event> makeEvent(int index, double spanSeconds, int count) {
    Event::Init init;
    init.calendarID = QStringLiteral("team-%1@group.calendar.google.com").arg(index % 12);
    const QString googleID = QStringLiteral("evt%1x7f3k2q9").arg(index);
    init.id = Event::compoundID(init.calendarID, googleID);
    init.googleEventID = googleID;
    init.title = QStringLiteral("Design review %1 with the platform team").arg(index);
    init.startDate = kEpoch.addingSeconds(spanSeconds * index / count);
    init.endDate = init.startDate.addingSeconds(3600);
    init.timeZone = QStringLiteral("Europe/Warsaw");
    init.location = QStringLiteral("HQ, Building 2, Room %1").arg(index % 40);
    init.eventDescription =
        QStringLiteral("Agenda:\n1. Status\n2. Risks\n3. Next steps for item %1").arg(index);
    init.colorID = QString::number(index % 11 + 1);
    init.eventType = QStringLiteral("default");
    init.syncState = SyncState::synced;
    init.lastModified = kEpoch;
    init.etag = QStringLiteral("\"33%1\"").arg(index);
    auto event = std::make_shared<Event>(init);
    event->setAttendeesJSON(
        QStringLiteral(
            R"([{"email":"a%1@example.com","responseStatus":"accepted"},{"email":"b@example.com"}])")
            .arg(index));
    event->setReminderMinutesJSON(QStringLiteral("[10,60]"));
    event->setOrganizerEmail(QStringLiteral("lead@example.com"));
    event->setCreatorEmail(QStringLiteral("lead@example.com"));
    event->setConferenceLink(QStringLiteral("https://meet.google.com/abc-defg-%1").arg(index % 1000));
    event->setConferenceName(QStringLiteral("Google Meet"));
    event->setTransparency(QStringLiteral("opaque"));
    event->setVisibility(QStringLiteral("default"));
    event->setGuestsCanModify(false);
    return event;
}

std::vector<std::shared_ptr<Event>> makeEvents(int count, double spanSeconds) {
    std::vector<std::shared_ptr<Event>> events;
    events.reserve(size_t(count));
    for (int i = 0; i < count; ++i) events.push_back(makeEvent(i, spanSeconds, count));
    return events;
}

std::shared_ptr<ModelContainer> openStore(const QString& path) {
    return ModelContainer::open(StoreConfiguration::file(path), OrvuSchemaV8::schema(),
                                OrvuMigrationPlan::plan());
}

void useInMemoryPreferences() {
    static const bool done = [] {
        UserDefaults::setStandardForTesting(UserDefaults::inMemory());
        return true;
    }();
    (void)done;
}

void BM_InsertEvents(benchmark::State& state) {
    useInMemoryPreferences();
    const int count = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        auto container = openStore(dir.filePath("bench.store"));
        auto context = container->makeContext();
        auto events = makeEvents(count, 365 * 86400.0);
        state.ResumeTiming();
        for (const auto& event : events) context->insert(event);
        context->save();
        state.PauseTiming();
        context.reset();
        container.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * count);
}

void BM_RawSqliteInsert(benchmark::State& state) {
    useInMemoryPreferences();
    const int count = int(state.range(0));
    const std::string sql = bench::rawInsertStatement(Event::entitySchema());
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        const QString path = dir.filePath("bench.store");
        openStore(path).reset();  // the same tables and indexes as the store's
        auto events = makeEvents(count, 365 * 86400.0);
        SQLite::Database db(path.toStdString(), SQLite::OPEN_READWRITE);
        db.exec("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;");
        state.ResumeTiming();
        SQLite::Transaction transaction(db);
        SQLite::Statement insert(db, sql);
        for (const auto& event : events) {
            bench::bindStoredFields(insert, *event, Event::entitySchema());
            insert.exec();
            insert.reset();
        }
        transaction.commit();
    }
    state.SetItemsProcessed(state.iterations() * count);
}

// A store of `count` events spread evenly over two years, written once per
// process (the benchmark library calls a benchmark several times while it
// picks an iteration count).
struct WeekStore {
    static constexpr double kSpan = 2 * 365 * 86400.0;
    QTemporaryDir dir;
    std::shared_ptr<ModelContainer> container;

    explicit WeekStore(int count) {
        const QString path = dir.filePath(QStringLiteral("bench.store"));
        {
            auto writer = openStore(path);
            auto context = writer->makeContext();
            for (const auto& event : makeEvents(count, kSpan)) context->insert(event);
            context->save();
        }
        container = openStore(path);
    }
};

WeekStore& weekStore(int count) {
    static std::map<int, std::unique_ptr<WeekStore>> stores;
    std::unique_ptr<WeekStore>& store = stores[count];
    if (!store) store = std::make_unique<WeekStore>(count);
    return *store;
}

Date weekStart() {
    return kEpoch.addingSeconds(WeekStore::kSpan / 2);
}

// Observation on, as in the application: another context of the container
// observes the record type (and so takes every commit), and the fetching
// context has an observer of its own.
void BM_FetchWeek(benchmark::State& state) {
    useInMemoryPreferences();
    const int count = int(state.range(0));
    const std::shared_ptr<ModelContainer>& container = weekStore(count).container;
    auto listener = container->makeContext();
    ObservationToken listening = listener->observe<Event>([](const EntityChange&) {});
    const Date start = weekStart();
    FetchDescriptor week;
    week.predicate = Predicate::field(QStringLiteral("startDate")) >= start &&
                     Predicate::field(QStringLiteral("startDate")) < start.addingSeconds(kWeek);
    week.sortBy = {SortDescriptor::forward(QStringLiteral("startDate"))};
    size_t rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A cold identity map each time, on the connection the previous
        // context handed back (as the app's short-lived contexts get).
        auto context = container->makeContext();
        ObservationToken observing = context->observe<Event>([](const EntityChange&) {});
        state.ResumeTiming();
        rows = context->fetch<Event>(week).size();
        benchmark::DoNotOptimize(rows);
        state.PauseTiming();
        observing.cancel();
        context.reset();
        state.ResumeTiming();
    }
    state.counters["rows"] = double(rows);
}

// The same week through one plain prepared statement on the same file: every
// column of every row read out of SQLite in its stored type (text and bytes
// as pointers into SQLite's copy), nothing built from them.
void BM_RawSqliteFetchWeek(benchmark::State& state) {
    useInMemoryPreferences();
    const int count = int(state.range(0));
    const QString path = weekStore(count).dir.filePath(QStringLiteral("bench.store"));
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    QStringList columns;
    for (const FieldSpec& field : Event::entitySchema().fields)
        if (field.hasColumn()) columns << '"' + field.name + '"';
    const std::string sql = QString("SELECT _pk," + columns.join(',') +
                                    " FROM \"Event\" WHERE \"startDate\">=? AND \"startDate\"<? "
                                    "ORDER BY \"startDate\"")
                                .toStdString();
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v3(db, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    const double start = weekStart().secondsSinceReferenceDate();
    size_t rows = 0;
    for (auto _ : state) {
        sqlite3_bind_double(statement, 1, start);
        sqlite3_bind_double(statement, 2, start + kWeek);
        rows = 0;
        quint64 touched = 0;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            ++rows;
            const int columnCount = sqlite3_column_count(statement);
            for (int c = 0; c < columnCount; ++c) {
                switch (sqlite3_column_type(statement, c)) {
                    case SQLITE_INTEGER:
                        touched += quint64(sqlite3_column_int64(statement, c));
                        break;
                    case SQLITE_FLOAT:
                        touched += quint64(sqlite3_column_double(statement, c));
                        break;
                    case SQLITE_TEXT:
                        touched +=
                            quint64(reinterpret_cast<quintptr>(sqlite3_column_text(statement, c)) != 0) +
                            quint64(sqlite3_column_bytes(statement, c));
                        break;
                    case SQLITE_BLOB:
                        touched +=
                            quint64(reinterpret_cast<quintptr>(sqlite3_column_blob(statement, c)) != 0) +
                            quint64(sqlite3_column_bytes(statement, c));
                        break;
                    default:
                        break;
                }
            }
        }
        sqlite3_reset(statement);
        benchmark::DoNotOptimize(touched);
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    state.counters["rows"] = double(rows);
}

// A store of `count` events, written once per process, for the one-field
// saves; each iteration writes titles no row holds yet.
struct SaveStore {
    QTemporaryDir dir;
    std::shared_ptr<ModelContainer> container;
    int round = 0;

    explicit SaveStore(int count) {
        const QString path = dir.filePath(QStringLiteral("save.store"));
        container = openStore(path);
        auto context = container->makeContext();
        for (const auto& event : makeEvents(count, 365 * 86400.0)) context->insert(event);
        context->save();
    }

    std::vector<QString> nextTitles(int count) {
        ++round;
        std::vector<QString> titles;
        titles.reserve(size_t(count));
        for (int i = 0; i < count; ++i)
            titles.push_back(QStringLiteral("Renamed %1 in round %2").arg(i).arg(round));
        return titles;
    }
};

SaveStore& saveStore(int count) {
    static std::map<int, std::unique_ptr<SaveStore>> stores;
    std::unique_ptr<SaveStore>& store = stores[count];
    if (!store) store = std::make_unique<SaveStore>(count);
    return *store;
}

// Changes the title of every fetched event and saves, with another context
// of the container taking the commit (observation on).
void BM_SaveOneFieldOf(benchmark::State& state) {
    useInMemoryPreferences();
    const int count = int(state.range(0));
    SaveStore& store = saveStore(count);
    auto listener = store.container->makeContext();
    ObservationToken listening = listener->observe<Event>([](const EntityChange&) {});
    for (auto _ : state) {
        state.PauseTiming();
        auto context = store.container->makeContext();
        auto events = context->fetch<Event>();
        const std::vector<QString> titles = store.nextTitles(count);
        state.ResumeTiming();
        for (size_t i = 0; i < events.size(); ++i) events[i]->setTitle(titles[i]);
        context->save();
        state.PauseTiming();
        events.clear();
        context.reset();
        listener->processPendingChanges();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * count);
}

// The same UPDATE of the title column, row by row through one prepared
// statement in one transaction, on a store of the same shape.
void BM_RawSqliteUpdateOneField(benchmark::State& state) {
    useInMemoryPreferences();
    const int count = int(state.range(0));
    SaveStore& store = saveStore(count);
    std::vector<qint64> keys;
    {
        auto context = store.container->makeContext();
        for (const auto& event : context->fetch<Event>())
            keys.push_back(event->persistentIdentifier().rowKey);
    }
    SQLite::Database db(store.dir.filePath(QStringLiteral("save.store")).toStdString(),
                        SQLite::OPEN_READWRITE);
    db.exec("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;");
    SQLite::Statement update(db, "UPDATE \"Event\" SET \"title\"=? WHERE \"_pk\"=?");
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<std::string> titles;
        for (const QString& title : store.nextTitles(count)) titles.push_back(title.toStdString());
        state.ResumeTiming();
        SQLite::Transaction transaction(db);
        for (size_t i = 0; i < keys.size(); ++i) {
            update.bind(1, titles[i]);
            update.bind(2, static_cast<int64_t>(keys[i]));
            update.exec();
            update.reset();
        }
        transaction.commit();
    }
    state.SetItemsProcessed(state.iterations() * count);
}

// Counting events by an `in` list of ids over the 100,000-event store: half
// the ids are stored, half are not. Up to 64 values the list is one parameter
// per value, past that one bound JSON text; the arguments straddle that limit.
void BM_CountByIds(benchmark::State& state) {
    useInMemoryPreferences();
    const int count = 100000;
    const int listed = int(state.range(0));
    const std::shared_ptr<ModelContainer>& container = weekStore(count).container;
    auto context = container->makeContext();
    QList<Value> ids;
    ids.reserve(listed);
    for (int i = 0; i < listed; ++i) {
        const int index = int(qint64(i) * count / listed);
        const QString calendarID = QStringLiteral("team-%1@group.calendar.google.com").arg(index % 12);
        const QString googleID =
            QStringLiteral("evt%1x7f3k2q9").arg(index) + (i % 2 ? QStringLiteral("-gone") : QString());
        ids << Value(Event::compoundID(calendarID, googleID));
    }
    qint64 found = 0;
    for (auto _ : state) {
        found = context->fetchCount<Event>(Predicate::field(QStringLiteral("id")).in(ids));
        benchmark::DoNotOptimize(found);
    }
    state.counters["found"] = double(found);
    state.SetItemsProcessed(state.iterations() * listed);
}

BENCHMARK(BM_InsertEvents)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_RawSqliteInsert)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_FetchWeek)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawSqliteFetchWeek)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveOneFieldOf)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_RawSqliteUpdateOneField)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_CountByIds)->Arg(64)->Arg(65)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace orvu
