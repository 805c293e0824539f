// Speed of the sync engine: a first pass from the fake Google on loopback
// into an empty store, a repeated full-window merge (unchanged and with a
// tenth changed), an incremental page into a small and a large store, and
// the fan-out of one account's calendar fetches.
//
// BM_InitialSync also reports the longest time any context held the store's
// write lock during the pass ("longest_write_transaction_ms"), and the longest
// save of the main thread made every 5 ms meanwhile, as a user's edits would
// be ("longest_main_thread_save_ms").

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>
#include <QtCore/QTimer>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Preferences/ColorPaletteCache.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/OrvuMigrationPlan.h"
#include "OrvuCore/Store/OrvuSchemaVersions.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Net/HttpTransport.h"
#include "OrvuGoogleAPI/GoogleCalendarAccountRateLimiter.h"
#include "OrvuGoogleAPI/TokenProvider.h"
#include "bench/Support/FixedTokens.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/AccountProvider.h"
#include "OrvuSync/CalendarRepository.h"
#include "OrvuSync/CalendarStore.h"
#include "OrvuSync/ConferenceLinkPattern.h"
#include "OrvuSync/EventMergeEngine.h"
#include "OrvuSync/SyncActor.h"
#include "Support/Coro.h"
#include "Support/EventWriteCounter.h"
#include "Support/FakeGoogle/FakeGoogle.h"
#include "Support/FakeGoogle/FakeGoogleCalendar.h"

namespace orvu {
namespace {

using Json = nlohmann::ordered_json;
using Clock_ = std::chrono::steady_clock;
constexpr double kDay = 86400.0;

using bench::FixedTokens;

class OneAccount : public AccountProvider {
public:
    QStringList accounts() const override { return {QStringLiteral("a@x")}; }
};

Json eventJson(const std::string& id, Date start, const std::string& title, int version = 1) {
    return {{"id", id},
            {"etag", "\"" + std::to_string(version) + "\""},
            {"status", "confirmed"},
            {"summary", title},
            {"updated", test::FakeGoogle::rfc3339(start.addingSeconds(-kDay))},
            {"location", "Room 4"},
            {"organizer", {{"email", "ann@example.com"}, {"displayName", "Ann"}}},
            {"attendees",
             {{{"email", "ann@example.com"}, {"responseStatus", "accepted"}},
              {{"email", "bob@example.com"}, {"responseStatus", "needsAction"}}}},
            {"start", {{"dateTime", test::FakeGoogle::rfc3339(start)}}},
            {"end", {{"dateTime", test::FakeGoogle::rfc3339(start.addingSeconds(1800))}}}};
}

// Events spread over the default window around `now`.
// Every `changedEvery`-th one (none when 0) carries a new title and etag.
QList<GoogleEvent> windowEvents(Date now, int count, int changedEvery = 0, int changedVersion = 2) {
    Json items = Json::array();
    for (int i = 0; i < count; ++i) {
        const bool changed = changedEvery > 0 && i % changedEvery == 0;
        const Date start = now.addingSeconds((-29.0 + (88.0 * i) / count) * kDay + 600);
        items.push_back(eventJson("e" + std::to_string(i), start,
                                  changed ? "Changed " + std::to_string(changedVersion) : "Meeting",
                                  changed ? changedVersion : 1));
    }
    const Json page = {{"items", items}};
    return *GoogleEventsResponse::decodeText(QByteArray::fromStdString(page.dump())).items;
}

// A store in a temp dir with one context on this thread.
struct Store {
    QTemporaryDir dir;
    std::shared_ptr<ModelContainer> container;
    std::unique_ptr<ModelContext> context;
    Store() {
        container = ModelContainer::open(StoreConfiguration::file(dir.filePath("bench.store")),
                                         OrvuSchemaV8::schema(), OrvuMigrationPlan::plan());
        context = std::make_unique<ModelContext>(container);
    }
    QString path() const { return dir.filePath("bench.store"); }
};

// A repository over a fresh store, talking to the fake on loopback with the
// system clock.
struct Repository {
    Store store;
    std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
    std::shared_ptr<Clock> clock = makeSystemClock();
    NotificationCenter center;
    std::shared_ptr<ModelContext> mainContext;
    std::shared_ptr<CalendarStore> calendarStore;
    std::unique_ptr<CalendarRepository> repository;

    explicit Repository(test::FakeGoogle& google) {
        mainContext = std::make_shared<ModelContext>(store.container);
        calendarStore = std::make_shared<CalendarStore>(store.container, clock, defaults);
        CalendarRepository::Environment environment;
        environment.clock = clock;
        environment.defaults = defaults;
        environment.notificationCenter = &center;
        environment.session = makeNetworkTransport(nullptr, clock);
        environment.calendarService = {clock, std::make_shared<GoogleCalendarAccountRateLimiter>(clock),
                                       google.origin(), defaults, true};
        repository = std::make_unique<CalendarRepository>(
            mainContext, calendarStore, std::make_shared<FixedTokens>(), std::make_shared<OneAccount>(),
            nullptr, nullptr, environment);
        ColorPaletteCache::save({{}, {}, clock->now()}, *defaults);
    }
};

void BM_InitialSync(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    test::FakeGoogle google;
    test::FakeGoogleCalendar calendars(google);
    calendars.setPageSize(2500);
    calendars.addCalendar("primary", {{"summary", "Me"}, {"primary", true}, {"accessRole", "owner"}});
    const Date now = makeSystemClock()->now();
    for (int i = 0; i < count; ++i)
        calendars.putEvent("primary",
                           eventJson("e" + std::to_string(i),
                                     now.addingSeconds((-29.0 + (88.0 * i) / count) * kDay), "Meeting"));
    double longestHold = 0;
    double longestSave = 0;
    qint64 stored = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<Repository>(google);
        world->store.container->resetLongestWriteHold();
        // The user's edits meanwhile: a save on the main thread every 5 ms,
        // timed from its call to its return.
        QTimer edits;
        int round = 0;
        QObject::connect(&edits, &QTimer::timeout, [&] {
            const auto calendars = world->mainContext->fetch<Calendar>();
            if (calendars.empty()) return;
            calendars.front()->setShowInMenuBar(++round % 2 == 0);
            const auto began = Clock_::now();
            world->mainContext->save();
            longestSave = std::max(longestSave,
                                   std::chrono::duration<double, std::milli>(Clock_::now() - began).count());
        });
        edits.start(5);
        state.ResumeTiming();
        test::run(world->repository->syncAll());
        state.PauseTiming();
        edits.stop();
        longestHold = std::max(
            longestHold,
            std::chrono::duration<double, std::milli>(world->store.container->longestWriteHold()).count());
        stored = world->mainContext->fetchCount<Event>();
        world.reset();
        state.ResumeTiming();
    }
    state.counters["stored"] = double(stored);
    state.counters["longest_write_transaction_ms"] = longestHold;
    state.counters["longest_main_thread_save_ms"] = longestSave;
}

// Merges on the engine directly (the actor runs the same code in its job).
struct MergeWorld {
    Store store;
    std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    ConferenceLinkPattern links;
    EventMergeEngine engine{*store.context, defaults, clock, links};
};

void BM_WindowMerge(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const int changedPercent = static_cast<int>(state.range(1));
    MergeWorld world;
    const QList<GoogleEvent> first = windowEvents(world.clock->now(), count);
    const auto start = Clock_::now();
    world.engine.applyFullEventList(first, QStringLiteral("t0"), "primary", "a@x", false);
    const double firstMs = std::chrono::duration<double, std::milli>(Clock_::now() - start).count();
    int version = 1;
    int writes = 0;
    double totalMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QList<GoogleEvent> events =
            changedPercent == 0 ? first
                                : windowEvents(world.clock->now(), count, 100 / changedPercent, ++version);
        const test::EventWriteCounter counter(world.store.path());
        state.ResumeTiming();
        const auto began = Clock_::now();
        world.engine.applyFullEventList(events, QStringLiteral("t1"), "primary", "a@x", false);
        totalMs += std::chrono::duration<double, std::milli>(Clock_::now() - began).count();
        state.PauseTiming();
        writes = counter.writes();
        state.ResumeTiming();
    }
    state.counters["first_merge_ms"] = firstMs;
    state.counters["ratio_to_first"] = totalMs / double(state.iterations()) / firstMs;
    state.counters["event_rows_written"] = writes;
}

void BM_IncrementalPage(benchmark::State& state) {
    const int pageSize = static_cast<int>(state.range(0));
    const int stored = static_cast<int>(state.range(1));
    MergeWorld world;
    world.engine.applyFullEventList(windowEvents(world.clock->now(), stored), QStringLiteral("t0"), "primary",
                                    "a@x", false);
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ++round;
        // A tenth new events, the rest edits of stored ones.
        Json items = Json::array();
        for (int i = 0; i < pageSize; ++i) {
            const bool added = i % 10 == 0;
            const std::string id = added ? "n" + std::to_string(round) + "_" + std::to_string(i)
                                         : "e" + std::to_string((i * 37) % stored);
            items.push_back(eventJson(id, world.clock->now().addingSeconds(i * 600.0),
                                      "Edit " + std::to_string(round), round + 1));
        }
        const Json page = {{"items", items}};
        const QList<GoogleEvent> changes =
            *GoogleEventsResponse::decodeText(QByteArray::fromStdString(page.dump())).items;
        state.ResumeTiming();
        world.engine.applyChangePage(changes, QStringLiteral("t") + QString::number(round), "primary", "a@x");
    }
}

void BM_FanOut(benchmark::State& state) {
    const int calendarCount = static_cast<int>(state.range(0));
    test::FakeGoogle google;
    test::FakeGoogleCalendar calendars(google);
    for (int i = 0; i < calendarCount; ++i)
        calendars.addCalendar("c" + std::to_string(i),
                              {{"summary", "C"}, {"primary", i == 0}, {"accessRole", "owner"}});
    auto world = std::make_unique<Repository>(google);
    test::run(world->repository->syncAll());
    QStringList ids;
    for (int i = 0; i < calendarCount; ++i) {
        ids << QStringLiteral("c%1").arg(i);
        test::run(world->repository->syncActor().setShowEvents(ids.back(), "a@x", true));
    }
    std::atomic<bool> slow{true};
    google.server()
        .route("GET", test::FakeGoogleCalendar::kEventsPath)
        .guard([&](const test::RecordedRequest&) {
            if (slow) std::this_thread::sleep_for(std::chrono::milliseconds(200));
            return std::optional<test::Reply>();
        });
    for (auto _ : state) {
        state.PauseTiming();
        // A fresh limiter per round: the fetches fit its burst of 10.
        world = std::make_unique<Repository>(google);
        CalendarRepositorySyncSummary summary;
        state.ResumeTiming();
        test::run(
            world->repository->fetchCalendarEvents(ids, "a@x", CalendarRepository::kFetchDeadline, &summary));
    }
    state.counters["answer_ms"] = 200;
}

BENCHMARK(BM_InitialSync)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_WindowMerge)->Args({10000, 0})->Args({10000, 10})->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_IncrementalPage)
    ->Args({1000, 5000})
    ->Args({1000, 50000})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK(BM_FanOut)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace
}  // namespace orvu
