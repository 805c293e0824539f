// The focus widgets' export beside a plain read of the same sessions:
//   build/release/bench/FocusBench --benchmark_filter='FocusExport|RawFocusRead' --benchmark_repetitions=10
//       --benchmark_report_aggregates_only=true
// BM_FocusExport/20000 (one export by FocusWidgetExporter over a store of
// 20,000 sessions of the last fifteen days: the read on its queue, the
// day's and the week's figures, the payload and the file's atomic write)
// should stay within 1.5x BM_RawFocusRead/20000 (the same rows read with one
// prepared statement into records). The WithoutStartDateIndex pair does the
// same on a copy of the store whose startDate index is dropped (again after
// the exporter's store is open, as opening puts a missing index back). The
// counters show that the export read every session ("weekSessions") and
// how many startDate indexes the file holds.
#include <SQLiteCpp/SQLiteCpp.h>
#include <benchmark/benchmark.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "OrvuCore/Focus/FocusSessionStore.h"
#include "OrvuCore/Store/OrvuModelContainerFactory.h"
#include "OrvuCore/WidgetContract/WidgetSnapshotCodec.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "orvu_Calendar/Focus/FocusWidgetExporter.h"

namespace orvu {
namespace {

const Date kNow = Date::fromUnixSeconds(1'772'445'600);  // 2026-03-02 10:00 UTC
constexpr double kHistorySeconds = 15 * 86'400.0;

GregorianCalendar warsaw() {
    return GregorianCalendar(*TimeZone::named(QStringLiteral("Europe/Warsaw")), QStringLiteral("en_US"));
}

// Session i of n: 25 minutes each, spread evenly over the last fifteen days.
FocusSessionRecord sessionAt(int i, int count) {
    const Date start = kNow.addingSeconds(-kHistorySeconds + kHistorySeconds * i / count);
    static const QStringList calendars{QStringLiteral("primary"), QStringLiteral("work@example.com"),
                                       QStringLiteral("home@example.com")};
    return FocusSessionRecord(QString::asprintf("%08X-5C2E-4B1A-9D3F-0A1B2C3D4E5F", i), start,
                              start.addingSeconds(1500), 1200, 300, 1, i % 3, i % 5 == 0, i % 2, i % 4,
                              QStringLiteral("task"), QStringLiteral("list"), std::nullopt, calendars[i % 3],
                              QStringLiteral("0B0F8F5E-6C2A-4C47-9E55-3C1A1F1D2E3F"), QStringLiteral("linux"),
                              start.addingSeconds(1500), false);
}

// The indexes of the session table whose first column is startDate.
std::vector<std::string> startDateIndexes(const QString& path) {
    SQLite::Database db(path.toStdString(), SQLite::OPEN_READONLY);
    SQLite::Statement indexes(
        db,
        "SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = 'FocusSession' "
        "AND sql LIKE '%(\"startDate\"%'");
    std::vector<std::string> names;
    while (indexes.executeStep()) names.push_back(indexes.getColumn(0).getString());
    return names;
}

void dropStartDateIndexes(const QString& path) {
    const std::vector<std::string> names = startDateIndexes(path);
    SQLite::Database db(path.toStdString(), SQLite::OPEN_READWRITE);
    for (const std::string& name : names) db.exec("DROP INDEX \"" + name + "\"");
}

// Two store files of `count` sessions made once per run: one as the program
// opens it, one copy without the startDate index.
struct Stores {
    QTemporaryDir dir;
    QString indexed;
    QString withoutStartIndex;
};

const Stores& stores(int count) {
    static std::unique_ptr<Stores> made;
    if (made) return *made;
    made = std::make_unique<Stores>();
    made->indexed = made->dir.filePath(QStringLiteral("default.store"));
    made->withoutStartIndex = made->dir.filePath(QStringLiteral("unindexed.store"));
    {
        auto container = OrvuModelContainerFactory::makePersistentContainer(made->indexed, kNow);
        auto context = container->makeContext();
        std::vector<FocusSessionRecord> records;
        for (int i = 0; i < count; ++i) records.push_back(sessionAt(i, count));
        FocusSessionStore::upsert(records, *context);
        context->save();
    }
    {
        SQLite::Database db(made->indexed.toStdString(), SQLite::OPEN_READWRITE);
        db.exec("PRAGMA wal_checkpoint(TRUNCATE);");
    }
    QFile::copy(made->indexed, made->withoutStartIndex);
    dropStartDateIndexes(made->withoutStartIndex);
    return *made;
}

void timeExport(benchmark::State& state, bool startIndex) {
    const Stores& prepared = stores(int(state.range(0)));
    QTemporaryDir output;
    auto clock = std::make_shared<ManualClock>(kNow);
    FocusWidgetExporter::Environment environment;
    environment.clock = clock;
    environment.defaults = UserDefaults::inMemory();
    environment.calendar = [] { return warsaw(); };
    environment.directory = output.path();
    FocusWidgetExporter exporter(std::move(environment));
    const QString path = startIndex ? prepared.indexed : prepared.withoutStartIndex;
    exporter.setContainer(OrvuModelContainerFactory::makePersistentContainer(path, kNow));
    // Opening the store puts a missing index back: drop it again behind the
    // open store's back.
    if (!startIndex) dropStartDateIndexes(path);
    state.counters["startDateIndexes"] = double(startDateIndexes(path).size());
    exporter.setConnectedAccounts([] { return QSet<QString>{QStringLiteral("ada@example.com")}; });
    bool written = false;
    QObject::connect(&exporter, &FocusWidgetExporter::exported, [&written](bool ok) { written = ok; });
    for (auto _ : state) {
        exporter.scheduleExport();
        clock->advance(std::chrono::seconds(1));
        exporter.drain();
        state.PauseTiming();
        QCoreApplication::processEvents();
        if (!written) state.SkipWithError("the export wrote no file");
        written = false;
        QFile file(output.filePath(QStringLiteral("widget-focus.json")));
        file.open(QIODevice::ReadOnly);
        const auto payload = WidgetSnapshotCodec<WidgetFocusPayload>::decode(file.readAll());
        state.counters["weekSessions"] = payload ? double(payload->week.sessions) : -1.0;
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void timeRawRead(benchmark::State& state, bool startIndex) {
    const Stores& prepared = stores(int(state.range(0)));
    const QString path = startIndex ? prepared.indexed : prepared.withoutStartIndex;
    state.counters["startDateIndexes"] = double(startDateIndexes(path).size());
    SQLite::Database db(path.toStdString(), SQLite::OPEN_READONLY);
    db.exec("PRAGMA cache_size=-32768;");
    const GregorianCalendar calendar = warsaw();
    const Date lower = calendar.adding(CalendarComponent::Day, -15, calendar.startOfDay(kNow)).value_or(kNow);
    const Date upper = calendar.adding(CalendarComponent::Day, 1, kNow).value_or(kNow);
    SQLite::Statement read(
        db,
        "SELECT \"recordName\",\"startDate\",\"endDate\",\"focusSeconds\",\"breakSeconds\",\"breakCount\","
        "\"pauseCount\",\"endedEarly\",\"manualInterruptions\",\"tasksCompleted\",\"taskGoogleID\","
        "\"taskListGoogleID\",\"blockEventID\",\"calendarID\",\"deviceID\",\"devicePlatform\",\"modifiedAt\","
        "\"isTombstone\" FROM \"FocusSession\" WHERE \"isTombstone\" = 0 AND \"endDate\" >= ? AND "
        "\"startDate\" < ? ORDER BY \"startDate\"");
    const auto text = [&read](int column) -> std::optional<QString> {
        if (read.isColumnNull(column)) return std::nullopt;
        return QString::fromUtf8(read.getColumn(column).getText());
    };
    for (auto _ : state) {
        std::vector<FocusSessionRecord> records;
        read.bind(1, lower.secondsSinceReferenceDate());
        read.bind(2, upper.secondsSinceReferenceDate());
        while (read.executeStep()) {
            FocusSessionRecord& r = records.emplace_back();
            r.recordName = *text(0);
            r.startDate = Date(read.getColumn(1).getDouble());
            r.endDate = Date(read.getColumn(2).getDouble());
            r.focusSeconds = read.getColumn(3).getInt64();
            r.breakSeconds = read.getColumn(4).getInt64();
            r.breakCount = read.getColumn(5).getInt64();
            r.pauseCount = read.getColumn(6).getInt64();
            r.endedEarly = read.getColumn(7).getInt() != 0;
            r.manualInterruptions = read.getColumn(8).getInt64();
            r.tasksCompleted = read.getColumn(9).getInt64();
            r.taskGoogleID = text(10);
            r.taskListGoogleID = text(11);
            r.blockEventID = text(12);
            r.calendarID = text(13);
            r.deviceID = *text(14);
            r.devicePlatform = *text(15);
            r.modifiedAt = Date(read.getColumn(16).getDouble());
            r.isTombstone = read.getColumn(17).getInt() != 0;
        }
        read.reset();
        if (records.size() != size_t(state.range(0))) state.SkipWithError("not every session was read");
        benchmark::DoNotOptimize(records);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_FocusExport(benchmark::State& state) {
    timeExport(state, true);
}
void BM_FocusExportWithoutStartDateIndex(benchmark::State& state) {
    timeExport(state, false);
}
void BM_RawFocusRead(benchmark::State& state) {
    timeRawRead(state, true);
}
void BM_RawFocusReadWithoutStartDateIndex(benchmark::State& state) {
    timeRawRead(state, false);
}
// The export's work runs on the exporter's queue: wall time is what counts.
BENCHMARK(BM_FocusExport)->Arg(20000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RawFocusRead)->Arg(20000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FocusExportWithoutStartDateIndex)->Arg(20000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RawFocusReadWithoutStartDateIndex)->Arg(20000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace orvu
