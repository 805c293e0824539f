// Run one sequence with ORVU_SYNC_SEED=<seed>, and see its steps with
// ORVU_SYNC_TRACE=1.
// A run tries a fixed sample of each shard's seeds; ./scripts/soak
// (ORVU_SOAK=1) runs all 1,000.
//
// Random sequences of remote changes, local edits, faults, resets, calendar
// deletions and crashes; once the faults stop and the passes settle, the store
// must hold what Google holds over every range it says it covers, local work
// must be untouched and every Google event must have one row.

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <deque>
#include <map>
#include <mutex>
#include <random>
#include <set>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Preferences/ColorPaletteCache.h"
#include "OrvuCore/Store/OrvuMigrationPlan.h"
#include "OrvuCore/Store/OrvuSchemaVersions.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuGoogleAPI/GoogleCalendarAccountRateLimiter.h"
#include "OrvuGoogleAPI/TokenProvider.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/AccountProvider.h"
#include "OrvuSync/CalendarRepository.h"
#include "OrvuSync/CalendarStore.h"
#include "OrvuSync/SyncActor.h"
#include "RepositoryTest.h"
#include "SequenceSupport.h"
#include "Support/FakeGoogle/FakeGoogle.h"
#include "Support/FakeGoogle/FakeGoogleCalendar.h"
#include "Support/FakeGoogle/FakeGoogleRecurrence.h"
#include "Support/SyncDriver.h"

namespace orvu::test {
namespace {

using Json = nlohmann::ordered_json;
constexpr double kDay = 86400.0;
constexpr int kSeedsPerShard = 50;
constexpr int kSampledSeedsPerShard = 5;  // ORVU_SOAK=1 runs them all
constexpr int kShards = 20;

// Faults the fake plays, one per request of the routes it guards, in order.
struct FaultScript {
    std::mutex mutex;
    std::deque<Reply> replies;
    int hangsPlayed = 0;

    std::optional<Reply> next() {
        std::lock_guard lock(mutex);
        if (replies.empty()) return std::nullopt;
        Reply reply = std::move(replies.front());
        replies.pop_front();
        return reply;
    }
};

std::shared_ptr<ListedAccounts> oneAccount() {
    auto accounts = std::make_shared<ListedAccounts>();
    accounts->list = {QStringLiteral("a@x")};
    return accounts;
}

struct LocalRow {
    QString calendarID;
    QString title;
    Date start;
};

class World {
public:
    explicit World(unsigned seed) : random(seed) {
        UserDefaults::setStandardForTesting(defaults);
        google.useClock(clock);
        calendars.addCalendar("primary", {{"summary", "Me"}, {"primary", true}, {"accessRole", "owner"}});
        calendars.addCalendar("team", {{"summary", "Team"}, {"accessRole", "owner"}, {"selected", true}});
        for (const char* route : {FakeGoogleCalendar::kEventsPath, FakeGoogleCalendar::kCalendarListPath}) {
            google.server().route("GET", route).guard([this](const RecordedRequest&) -> std::optional<Reply> {
                auto reply = faults.next();
                if (reply && reply->action == Reply::Action::Hang) {
                    std::lock_guard lock(faults.mutex);
                    ++faults.hangsPlayed;
                }
                return reply;
            });
        }
        ColorPaletteCache::save({{}, {}, clock->now().addingSeconds(365 * kDay)}, *defaults);
        open();
    }
    ~World() {
        close();
        UserDefaults::setStandardForTesting(nullptr);
    }

    void open() {
        container = ModelContainer::open(StoreConfiguration::file(dir.filePath("random.store")),
                                         OrvuSchemaV8::schema(), OrvuMigrationPlan::plan());
        mainContext = std::make_shared<ModelContext>(container);
        store = std::make_shared<CalendarStore>(container, clock, defaults);
        repository = std::make_unique<CalendarRepository>(
            mainContext, store, std::make_shared<FixedTokenProvider>(), oneAccount(), nullptr, nullptr,
            fakeGoogleEnvironment(google, clock, defaults, center, transport, limiter));
    }
    void close() {
        repository.reset();
        store.reset();  // the actor finishes its jobs and drops its context
        mainContext.reset();
        container.reset();
    }
    // The process dies and starts again: only the file and the defaults stay.
    void crash() {
        close();
        open();
    }

    template <typename T>
    T drive(QCoro::Task<T> task) {
        SyncDriver driver(clock, transport, repository->syncActor());
        driver.heldRequests = [this] {
            std::lock_guard lock(faults.mutex);
            return faults.hangsPlayed - google.server().clientClosedCount();
        };
        return driver.run(std::move(task));
    }

    int pick(int bound) { return static_cast<int>(random() % static_cast<unsigned>(bound)); }
    bool chance(int percent) { return pick(100) < percent; }

    Reply randomFault() { return googleFault(pick(kGoogleFaultKinds)); }

    std::string calendarOf() { return chance(70) ? "primary" : "team"; }
    Date randomStart() {
        return clock->now().addingSeconds(pick(120) * kDay - 45 * kDay + (8 + pick(10)) * 3600.0 - 30 * 60.0);
    }
    Json timed(Date start) { return {{"dateTime", FakeGoogle::rfc3339(start)}}; }

    void remoteCreate() {
        const std::string id = "r" + std::to_string(++counter);
        const Date start = randomStart();
        const std::string calendarID = calendarOf();
        calendars.putEvent(calendarID, {{"id", id},
                                        {"summary", "T" + std::to_string(counter)},
                                        {"start", timed(start)},
                                        {"end", timed(start.addingSeconds(3600))}});
        remote[calendarID].push_back(id);
    }
    void remoteSeries() {
        const std::string id = "s" + std::to_string(++counter);
        const Date start = randomStart();
        const std::string calendarID = calendarOf();
        calendars.putEvent(
            calendarID,
            {{"id", id},
             {"summary", "S" + std::to_string(counter)},
             {"start", {{"dateTime", FakeGoogle::rfc3339(start)}, {"timeZone", "UTC"}}},
             {"end", {{"dateTime", FakeGoogle::rfc3339(start.addingSeconds(1800))}, {"timeZone", "UTC"}}},
             {"recurrence", {"RRULE:FREQ=DAILY;COUNT=6"}}});
        series[calendarID].push_back(id);
    }
    void remoteEditOrDelete() {
        const std::string calendarID = calendarOf();
        auto& ids = remote[calendarID];
        if (ids.empty()) return remoteCreate();
        const std::string id = ids[static_cast<size_t>(pick(static_cast<int>(ids.size())))];
        Json event = *calendars.event(calendarID, id);
        if (event.value("status", "") == "cancelled") return;
        if (chance(30)) {
            event["status"] = "cancelled";
        } else {
            event["summary"] = "E" + std::to_string(++counter);
            if (chance(50)) {
                const Date start = randomStart();
                event["start"] = timed(start);
                event["end"] = timed(start.addingSeconds(3600));
            }
        }
        calendars.putEvent(calendarID, event);
    }
    void instanceChange() {
        const std::string calendarID = calendarOf();
        auto& masters = series[calendarID];
        if (masters.empty()) return remoteSeries();
        const Json master = *calendars.event(
            calendarID, masters[static_cast<size_t>(pick(static_cast<int>(masters.size())))]);
        const auto instances = FakeGoogleRecurrence::expand(master, "UTC", std::nullopt, std::nullopt, 10);
        if (instances.empty()) return;
        const auto& instance = instances[static_cast<size_t>(pick(static_cast<int>(instances.size())))];
        Json exception = occurrenceException(master, instance, ++counter);
        if (chance(50)) exception["status"] = "cancelled";
        calendars.putEvent(calendarID, exception);
    }
    void localEdit() {
        const auto rows =
            mainContext->fetch<Event>({Predicate::field("syncState") == QStringLiteral("synced")});
        std::vector<std::shared_ptr<Event>> plain;
        for (const auto& row : rows)
            if (!row->recurringEventID() && !row->id().startsWith("orvu-temp-")) plain.push_back(row);
        if (plain.empty()) return;
        const auto row = plain[static_cast<size_t>(pick(static_cast<int>(plain.size())))];
        row->setTitle(QStringLiteral("L%1").arg(++counter));
        row->setSyncState(SyncState::pending);
        row->setLastModified(clock->now());
        mainContext->save();
        locals[row->id()] = {row->calendarID(), row->title(), row->startDate()};
    }
    void localTemporary() {
        Event::Init init;
        init.id = QStringLiteral("orvu-temp-%1").arg(++counter);
        init.calendarID = "primary";
        init.title = QStringLiteral("Temp%1").arg(counter);
        init.startDate = randomStart();
        init.endDate = init.startDate.addingSeconds(3600);
        init.syncState = SyncState::pending;
        init.lastModified = clock->now();
        mainContext->insert(std::make_shared<Event>(init));
        mainContext->save();
        locals[init.id] = {init.calendarID, init.title, init.startDate};
    }
    void pass(int faultCount) {
        {
            std::lock_guard lock(faults.mutex);
            for (int i = 0; i < faultCount; ++i) faults.replies.push_back(randomFault());
        }
        try {
            drive(repository->syncAll());
        } catch (const std::exception&) {
            // A store error ends a pass; the next one starts over.
        }
        repository->notifyDataChanged(RefreshSource::sync);
    }
    void deleteTeam() {
        drive(repository->syncActor().deleteCalendar("team", "a@x"));
        for (auto it = locals.begin(); it != locals.end();)
            it = it->second.calendarID == u"team" ? locals.erase(it) : std::next(it);
    }
    // Dies inside a merge (before one of its commits), or between jobs.
    void crashSomewhere() {
        if (chance(50)) {
            auto left = std::make_shared<std::atomic<int>>(1 + pick(3));
            repository->syncActor().setMergeHookForTesting([left] {
                if (--*left == 0) throw std::runtime_error("the process dies");
            });
            pass(0);
        }
        crash();
    }

    // ---- What must hold once the passes settle ----

    void settle() {
        clock->advance(std::chrono::minutes(1));
        {
            std::lock_guard lock(faults.mutex);
            faults.replies.clear();
        }
        for (int i = 0; i < 4; ++i) {
            pass(0);
            if (repository->lastSyncSummary().failedCalendarCount == 0) break;
        }
        ASSERT_EQ(repository->lastSyncSummary().failedCalendarCount, 0);
    }

    void checkInvariants() {
        mainContext->processPendingChanges();
        const auto rows = mainContext->fetch<Event>();
        std::map<QString, std::shared_ptr<Event>> byID;
        std::set<std::pair<QString, QString>> googleIDs;
        for (const auto& row : rows) {
            byID[row->id()] = row;
            EXPECT_TRUE(googleIDs.insert({row->calendarID(), row->googleEventID()}).second)
                << "two rows for " << row->googleEventID().toStdString();
        }
        for (const auto& [id, local] : locals) {
            const auto found = byID.find(id);
            ASSERT_NE(found, byID.end()) << "local row " << id.toStdString() << " is gone";
            EXPECT_EQ(found->second->title(), local.title) << id.toStdString();
            EXPECT_EQ(found->second->startDate(), local.start) << id.toStdString();
        }
        GoogleCalendarService service("a@x", std::make_shared<FixedTokenProvider>(), transport,
                                      GoogleRequestTimeoutPolicy::defaultPolicy,
                                      {clock, limiter, google.origin(), defaults, true});
        expectStoreEqualsGoogleOverCoveredRanges([this](auto task) { return drive(std::move(task)); },
                                                 *repository, "a@x", service, rows,
                                                 [this](const QString& id) { return locals.count(id) > 0; });
    }

    QTemporaryDir dir;
    std::mt19937 random;
    std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
    FakeGoogle google;
    FakeGoogleCalendar calendars{google};
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    std::shared_ptr<CountingTransport> transport =
        std::make_shared<CountingTransport>(makeNetworkTransport(nullptr, clock));
    std::shared_ptr<AccountRateLimiter> limiter = std::make_shared<GoogleCalendarAccountRateLimiter>(clock);
    NotificationCenter center;
    FaultScript faults;
    std::shared_ptr<ModelContainer> container;
    std::shared_ptr<ModelContext> mainContext;
    std::shared_ptr<CalendarStore> store;
    std::unique_ptr<CalendarRepository> repository;

    int counter = 0;
    std::map<std::string, std::vector<std::string>> remote;
    std::map<std::string, std::vector<std::string>> series;
    std::map<QString, LocalRow> locals;
};

void runSequence(unsigned seed) {
    World world(seed);
    for (int i = 0; i < 6 + world.pick(6); ++i) world.remoteCreate();
    if (world.chance(60)) world.remoteSeries();
    world.pass(0);
    const int steps = 6 + world.pick(8);
    const bool trace = qEnvironmentVariableIsSet("ORVU_SYNC_TRACE");
    for (int step = 0; step < steps; ++step) {
        const int action = world.pick(12);
        // Time passes between two things that happen.
        world.clock->advance(std::chrono::seconds(45));
        if (trace)
            qInfo() << "step" << step << "action" << action << "now"
                    << world.clock->now().secondsSinceReferenceDate();
        switch (action) {
            case 0:
                world.remoteCreate();
                break;
            case 1:
                world.remoteEditOrDelete();
                break;
            case 2:
                world.remoteSeries();
                break;
            case 3:
                world.instanceChange();
                break;
            case 4:
                world.localEdit();
                break;
            case 5:
                world.localTemporary();
                break;
            case 6:
                world.drive(world.repository->syncActor().resetCheckpoint(
                    world.chance(50) ? "primary" : "team", "a@x"));
                break;
            case 7:
                world.deleteTeam();
                break;
            case 8:
                world.crashSomewhere();
                break;
            case 9:
                world.clock->advance(std::chrono::hours(world.pick(40)));
                break;
            default:
                world.pass(world.pick(4));
                break;
        }
    }
    world.settle();
    world.checkInvariants();
}

class RandomSyncSequenceTest : public ::testing::TestWithParam<int> {};

TEST_P(RandomSyncSequenceTest, SettledPassesLeaveTheStoreEqualToGoogleOverEveryCoveredRange) {
    runSeedShard(GetParam(), kSeedsPerShard, kSampledSeedsPerShard, "ORVU_SYNC_SEED",
                 [](unsigned seed) { runSequence(seed); });
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomSyncSequenceTest, ::testing::Range(0, kShards));

}  // namespace
}  // namespace orvu::test
