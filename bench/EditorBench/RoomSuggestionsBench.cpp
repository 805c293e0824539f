// The guest field's room suggestions over a real store against a plain scan:
//   build/release/bench/EditorBench --benchmark_filter=Room --benchmark_repetitions=10
//       --benchmark_report_aggregates_only=true
// BM_RoomSuggestions/500 (one keystroke: the account's stored rooms read,
// ranked, the first 8 kept) should stay within twice BM_RoomSuggestionsBaseline/500
// (text::containsFolded over the same 500 room names held in memory);
// BM_RoomRanking/500 is the same keystroke over candidates read once.
#include <benchmark/benchmark.h>

#include <QtCore/QTemporaryDir>

#include "OrvuCore/GoogleWire/GoogleCalendarResource.h"
#include "OrvuCore/Store/DirectoryRoom.h"
#include "OrvuCore/Store/OrvuMigrationPlan.h"
#include "OrvuCore/Store/OrvuSchemaVersions.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Text/TextTransforms.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "orvu_Calendar/Contacts/Directory/DirectoryRoomCache.h"

namespace orvu {
namespace {

const QString kAccount = QStringLiteral("ada@example.com");
const QString kQuery = QStringLiteral("boa");

// A store file with `count` rooms of one account, every fifth a board room.
struct RoomStore {
    explicit RoomStore(int count) {
        container = ModelContainer::open(StoreConfiguration::file(dir.filePath("rooms.store")),
                                         OrvuSchemaV8::schema(), OrvuMigrationPlan::plan());
        context = std::make_shared<ModelContext>(container);
        QList<GoogleCalendarResource> resources;
        for (int i = 0; i < count; ++i) {
            GoogleCalendarResource r;
            r.resourceEmail = QStringLiteral("room-%1@resource.calendar.google.com").arg(i);
            r.resourceName =
                (i % 5 == 0 ? QStringLiteral("Board room %1") : QStringLiteral("Huddle %1")).arg(i);
            r.buildingId = QStringLiteral("building-%1").arg(i % 7);
            r.floorName = QString::number(i % 12);
            r.capacity = 4 + i % 10;
            resources.append(r);
        }
        cache.store(resources, kAccount, *context);
    }

    QTemporaryDir dir;
    std::shared_ptr<ModelContainer> container;
    std::shared_ptr<ModelContext> context;
    DirectoryRoomCache cache{UserDefaults::inMemory(), std::make_shared<ManualClock>(),
                             [](const QString&) { return nullptr; }};
};

void BM_RoomSuggestionsBaseline(benchmark::State& state) {
    RoomStore store(static_cast<int>(state.range(0)));
    QStringList names;
    for (const auto& room : store.cache.storedRooms(kAccount, *store.context)) names << room->name();
    for (auto _ : state) {
        int found = 0;
        for (const QString& name : names) found += text::containsFolded(name, kQuery) ? 1 : 0;
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_RoomSuggestionsBaseline)->Arg(500)->Unit(benchmark::kMicrosecond);

void BM_RoomSuggestions(benchmark::State& state) {
    RoomStore store(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(store.cache.searchRooms(kQuery, kAccount, *store.context, 8));
}
BENCHMARK(BM_RoomSuggestions)->Arg(500)->Unit(benchmark::kMicrosecond);

// A keystroke of an open editor that kept the account's candidates.
void BM_RoomRanking(benchmark::State& state) {
    RoomStore store(static_cast<int>(state.range(0)));
    const auto candidates = store.cache.candidateRooms(kAccount, *store.context);
    for (auto _ : state) benchmark::DoNotOptimize(DirectoryRoomCache::rankRooms(kQuery, candidates, 8));
}
BENCHMARK(BM_RoomRanking)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace orvu
