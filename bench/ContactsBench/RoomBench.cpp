// The room cache's two hot paths, each beside a plain baseline of the same run:
//   build/release/bench/ContactsBench --benchmark_filter='Room|RawSqlite' --benchmark_repetitions=10
//       --benchmark_report_aggregates_only=true
// BM_RoomSearch/2000 (one keystroke of the guest field: the account's stored
// rooms ranked, the first 8 kept) should stay within twice
// BM_RoomSearchBaseline/2000 (text::containsFolded over the names of the
// rooms a search ranks, held in memory; a search ranks at most the first 500
// stored rooms, so that is 500 names however many are stored).
// BM_WriteRoomList/2000 (store() of a fresh directory answer into an empty
// store file) should stay within twice BM_RawSqliteInsert/2000 (the same rows
// through one prepared SQLite statement in one transaction, into the same table).
#include <SQLiteCpp/SQLiteCpp.h>
#include <benchmark/benchmark.h>

#include <QtCore/QList>
#include <QtCore/QStringList>
#include <QtCore/QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

#include "OrvuCore/GoogleWire/GoogleCalendarResource.h"
#include "OrvuCore/Store/DirectoryRoom.h"
#include "OrvuCore/Store/OrvuMigrationPlan.h"
#include "OrvuCore/Store/OrvuSchemaVersions.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Text/TextTransforms.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "bench/Support/RawSqliteRow.h"
#include "orvu_Calendar/Contacts/Directory/DirectoryRoomCache.h"

namespace orvu {
namespace {

const QString kAccount = QStringLiteral("ada@example.com");
const QString kQuery = QStringLiteral("boa");

std::shared_ptr<ModelContainer> openStore(const QString& path) {
    return ModelContainer::open(StoreConfiguration::file(path), OrvuSchemaV8::schema(),
                                OrvuMigrationPlan::plan());
}

// A directory answer of `count` rooms, every fifth a board room, spread over
// seven buildings, most with features.
QList<GoogleCalendarResource> directoryAnswer(int count) {
    QList<GoogleCalendarResource> resources;
    resources.reserve(count);
    for (int i = 0; i < count; ++i) {
        GoogleCalendarResource r;
        r.resourceId = QString::number(i);
        r.resourceEmail = QStringLiteral("c_%1@resource.calendar.google.com").arg(i);
        r.resourceName = (i % 5 == 0 ? QStringLiteral("Board room %1") : QStringLiteral("Huddle %1")).arg(i);
        r.buildingId = QStringLiteral("building-%1").arg(i % 7);
        r.floorName = QString::number(i % 12);
        r.capacity = 4 + i % 10;
        r.resourceCategory = QStringLiteral("CONFERENCE_ROOM");
        if (i % 3 != 0) {
            r.featureInstances.emplace();
            for (const char* name : {"Display", "Whiteboard"})
                r.featureInstances->append({GoogleCalendarResourceFeature{QString::fromLatin1(name)}});
        }
        resources.append(r);
    }
    return resources;
}

DirectoryRoomCache makeCache() {
    return DirectoryRoomCache(UserDefaults::inMemory(), std::make_shared<ManualClock>(),
                              [](const QString&) { return nullptr; });
}

// A store file holding the rooms of one account.
struct RoomStore {
    explicit RoomStore(int count) {
        container = openStore(dir.filePath(QStringLiteral("rooms.store")));
        context = std::make_shared<ModelContext>(container);
        cache.store(directoryAnswer(count), kAccount, *context);
    }

    QTemporaryDir dir;
    std::shared_ptr<ModelContainer> container;
    std::shared_ptr<ModelContext> context;
    DirectoryRoomCache cache = makeCache();
};

void BM_RoomSearchBaseline(benchmark::State& state) {
    RoomStore store(int(state.range(0)));
    QStringList names;
    for (const auto& room : store.cache.candidateRooms(kAccount, *store.context)) names << room->name();
    for (auto _ : state) {
        int found = 0;
        for (const QString& name : names) found += text::containsFolded(name, kQuery) ? 1 : 0;
        benchmark::DoNotOptimize(found);
    }
    state.counters["names"] = double(names.size());
}
BENCHMARK(BM_RoomSearchBaseline)->Arg(2000)->Unit(benchmark::kMicrosecond);

void BM_RoomSearch(benchmark::State& state) {
    RoomStore store(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(store.cache.searchRooms(kQuery, kAccount, *store.context, 8));
}
BENCHMARK(BM_RoomSearch)->Arg(2000)->Unit(benchmark::kMicrosecond);

void BM_WriteRoomList(benchmark::State& state) {
    const QList<GoogleCalendarResource> answer = directoryAnswer(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        auto dir = std::make_unique<QTemporaryDir>();
        auto container = openStore(dir->filePath(QStringLiteral("rooms.store")));
        auto context = std::make_shared<ModelContext>(container);
        DirectoryRoomCache cache = makeCache();
        state.ResumeTiming();
        cache.store(answer, kAccount, *context);
        state.PauseTiming();
        context.reset();
        container.reset();
        dir.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_WriteRoomList)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(10);

// The rows store() writes for the answer, as the record type lays them out.
std::vector<std::shared_ptr<DirectoryRoom>> roomRows(const QList<GoogleCalendarResource>& answer) {
    std::vector<std::shared_ptr<DirectoryRoom>> rows;
    for (const GoogleCalendarResource& r : answer)
        rows.push_back(std::make_shared<DirectoryRoom>(
            *r.resourceEmail, kAccount, *r.resourceName, r.buildingId, r.floorName, r.capacity,
            r.featureNames().isEmpty() ? std::nullopt : std::optional(r.featureNames().join(", ")),
            r.resourceCategory, Date::fromUnixSeconds(1'767'225'600)));
    return rows;
}

void BM_RawSqliteInsert(benchmark::State& state) {
    const auto rows = roomRows(directoryAnswer(int(state.range(0))));
    const std::string sql = bench::rawInsertStatement(DirectoryRoom::entitySchema());
    for (auto _ : state) {
        state.PauseTiming();
        auto dir = std::make_unique<QTemporaryDir>();
        const QString path = dir->filePath(QStringLiteral("rooms.store"));
        openStore(path).reset();  // the store's own tables and indexes
        auto db = bench::openLikeTheStore(path.toStdString());
        state.ResumeTiming();
        {
            SQLite::Transaction transaction(*db);
            SQLite::Statement insert(*db, sql);
            for (const auto& row : rows) {
                bench::bindStoredFields(insert, *row, DirectoryRoom::entitySchema());
                insert.exec();
                insert.reset();
            }
            transaction.commit();
        }
        state.PauseTiming();  // closing checkpoints the log, as closing the store does untimed
        db.reset();
        dir.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RawSqliteInsert)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
}  // namespace orvu
