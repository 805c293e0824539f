// The connect page's import counts on a large store: all calendars, all
// events and the upcoming invitations (OnboardingImportCounts::read), beside
// the same three counts as plain SQLite statements on the same file, the
// invitations' list checked with SQLite's own JSON functions.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QtCore/QTemporaryDir>
#include <map>
#include <memory>
#include <string>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/OrvuMigrationPlan.h"
#include "OrvuCore/Store/OrvuSchemaVersions.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "orvu_Calendar/Onboarding/OnboardingConnectView.h"

namespace orvu {
namespace {

// Compares the connect page's counting code with hand-written SQL on a generated store. The store
// is written through the model layer on first use, closed and reopened, and then shared by both
// benchmarks. While writing, it tallies the invitations that should be found; both benchmarks
// check their last result against that tally and report an error on a mismatch, so a fast but
// wrong count does not pass as a result.
const Date kEpoch = Date::fromUnixSeconds(1'767'225'600);  // 2026-01-01
constexpr double kSpan = 2 * 365 * 86400.0;
constexpr int kCalendars = 12;

// The moment of counting: the middle of the stored two years.
Date countingTime() {
    // 31,536,000 s, or 365 days, after kEpoch: midnight UTC at the start of 2027.
    return kEpoch.addingSeconds(kSpan / 2);
}

// `count` events over two years on twelve calendars; one in 25 has guests
// still to answer, one in 50 an empty list, one in 500 a list that does not
// decode. Written once per process.
struct ImportStore {
    // The order of the members matters: path is initialised from dir, and the container, declared
    // later, is released before dir deletes the files.
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("import.store"));
    std::shared_ptr<ModelContainer> container;
    qint64 expectedInvitations = 0;

    explicit ImportStore(int count) {
        {
            // The inner block ends the writing context and its container before the store is
            // opened again for reading.
            auto writer = ModelContainer::open(StoreConfiguration::file(path), OrvuSchemaV8::schema(),
                                               OrvuMigrationPlan::plan());
            auto context = writer->makeContext();
            for (int c = 0; c < kCalendars; ++c) {
                const QString name = QStringLiteral("team-%1@group.calendar.google.com").arg(c);
                context->insert(std::make_shared<Calendar>(
                    Calendar::compoundID(name, QStringLiteral("me@example.com")), name, name,
                    QStringLiteral("#3366CC"), true, true, QStringLiteral("reader"), c,
                    QStringLiteral("me@example.com")));
            }
            for (int i = 0; i < count; ++i) {
                Event::Init init;
                init.calendarID = QStringLiteral("team-%1@group.calendar.google.com").arg(i % kCalendars);
                const QString googleID = QStringLiteral("evt%1x7f3k2q9").arg(i);
                init.id = Event::compoundID(init.calendarID, googleID);
                init.googleEventID = googleID;
                init.title = QStringLiteral("Design review %1 with the platform team").arg(i);
                // kSpan is a double, so the product neither overflows nor loses fractions. With
                // 100,000 events the starts lie 630.72 s apart, and event 50,000 starts exactly at
                // countingTime().
                init.startDate = kEpoch.addingSeconds(kSpan * i / count);
                init.endDate = init.startDate.addingSeconds(3600);
                init.eventType = QStringLiteral("default");
                init.lastModified = kEpoch;
                auto event = std::make_shared<Event>(init);
                event->setAttendeesJSON(
                    QStringLiteral(R"([{"email":"a%1@example.com"},{"email":"me@example.com"}])").arg(i));
                // The three cases cannot overlap: modulo 25 they leave 7, 0 and 1. In 100,000
                // events they give 200 lists without a closing bracket, 4,000 real invitations and
                // 2,000 empty lists.
                if (i % 500 == 7) {
                    event->setNeedsActionAttendeeEmailsJSON(QStringLiteral("[\"me@example.com\""));
                } else if (i % 25 == 0) {
                    event->setNeedsActionAttendeeEmailsJSON(QStringLiteral("[\"me@example.com\"]"));
                    // Strictly later, like the SQL's endDate>?. Of the 4,000 invitations, event
                    // 49,975 ends before the middle and 50,000 is the first to count, which leaves
                    // 2,000 expected.
                    if (init.endDate > countingTime()) ++expectedInvitations;
                } else if (i % 50 == 1) {
                    event->setNeedsActionAttendeeEmailsJSON(QStringLiteral("[]"));
                }
                context->insert(event);
            }
            context->save();
        }
        container = ModelContainer::open(StoreConfiguration::file(path), OrvuSchemaV8::schema(),
                                         OrvuMigrationPlan::plan());
    }
};

ImportStore& importStore(int count) {
    // A static initialiser runs once, so the in-memory defaults are in place before the first
    // store is made and are not replaced on later calls.
    static const bool preferences = [] {
        UserDefaults::setStandardForTesting(UserDefaults::inMemory());
        return true;
    }();
    (void)preferences;
    // One store per event count. Map entries stay where they are when others are added, so a
    // returned reference remains valid.
    static std::map<int, std::unique_ptr<ImportStore>> stores;
    std::unique_ptr<ImportStore>& store = stores[count];
    if (!store) store = std::make_unique<ImportStore>(count);
    return *store;
}

// The page's counts with a context fresh for each run (a cold identity map on
// the connection the previous context handed back).
void BM_ImportCounts(benchmark::State& state) {
    ImportStore& store = importStore(int(state.range(0)));
    OnboardingImportCounts counts;
    for (auto _ : state) {
        state.PauseTiming();
        auto context = store.container->makeContext();
        state.ResumeTiming();
        counts = OnboardingImportCounts::read(*context, countingTime());
        benchmark::DoNotOptimize(counts);
        state.PauseTiming();
        context.reset();
        // The timer has to run again at the end of each iteration, because the library stops it
        // itself after the last one.
        state.ResumeTiming();
    }
    if (counts.invitations != store.expectedInvitations || counts.calendars != kCalendars ||
        counts.events != state.range(0))
        state.SkipWithError("the counts are wrong");
    state.counters["invitations"] = double(counts.invitations);
}

qint64 countOnce(sqlite3_stmt* statement) {
    sqlite3_step(statement);
    // The value is read before the reset, which discards the row. The reset also ends the
    // statement's read and readies it for the next run.
    const qint64 value = sqlite3_column_int64(statement, 0);
    sqlite3_reset(statement);
    return value;
}

// The same three counts as three prepared statements on the same file.
void BM_RawSqliteImportCounts(benchmark::State& state) {
    ImportStore& store = importStore(int(state.range(0)));
    sqlite3* db = nullptr;
    sqlite3_open_v2(store.path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    const auto prepare = [db](const char* sql) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
        return statement;
    };
    sqlite3_stmt* calendars = prepare("SELECT COUNT(*) FROM \"Calendar\"");
    sqlite3_stmt* events = prepare("SELECT COUNT(*) FROM \"Event\"");
    // json_valid keeps out the lists without a closing bracket; the other two JSON functions raise
    // an error on malformed text.
    sqlite3_stmt* invitations = prepare(
        "SELECT COUNT(*) FROM \"Event\" WHERE \"endDate\">? AND \"needsActionAttendeeEmailsJSON\" IS NOT NULL"
        " AND \"needsActionAttendeeEmailsJSON\"<>'[]' AND json_valid(\"needsActionAttendeeEmailsJSON\")"
        " AND json_type(\"needsActionAttendeeEmailsJSON\")='array'"
        " AND json_array_length(\"needsActionAttendeeEmailsJSON\")>0");
    // sqlite3_reset keeps bindings, so binding once serves every iteration.
    sqlite3_bind_double(invitations, 1, countingTime().secondsSinceReferenceDate());
    OnboardingImportCounts counts;
    for (auto _ : state) {
        counts.calendars = countOnce(calendars);
        counts.events = countOnce(events);
        counts.invitations = countOnce(invitations);
        benchmark::DoNotOptimize(counts);
    }
    if (counts.invitations != store.expectedInvitations) state.SkipWithError("the counts are wrong");
    state.counters["invitations"] = double(counts.invitations);
    // sqlite3_close refuses to close a connection that still has unfinalized statements, so they
    // go first.
    for (sqlite3_stmt* statement : {calendars, events, invitations}) sqlite3_finalize(statement);
    sqlite3_close(db);
}

BENCHMARK(BM_ImportCounts)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawSqliteImportCounts)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvu
