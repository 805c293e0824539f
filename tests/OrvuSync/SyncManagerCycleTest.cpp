/*
 * Runs whole SyncManager cycles against a fake Google server, a manual clock and a delegate that
 * records its calls. A request for a cycle returns a coroutine task; drive() carries it through,
 * and settle() lets work that was put off finish. Failures are injected at a server route, where a
 * cycle can still complete in part, or through the manager's fetch hook, which makes the whole
 * fetch throw. The tests then read the order of delegate calls, the recorded dates and errors, and
 * the rate-limit pause.
 */
#include <atomic>
#include <random>
#include <stdexcept>

#include "OrvuCore/Event/Event.h"
#include "OrvuSync/SyncActor.h"
#include "SyncManagerTestFixture.h"

namespace orvu::test {
namespace {

using namespace std::chrono_literals;

// The calls of a cycle whose fetch comes back, even if some calendars failed in it. A cycle whose
// fetch throws or is stopped makes no "complete" call, and one without a repository has just
// "start" and "finish".
const std::vector<std::string> kFullCycle{"start",       "snapshot", "reschedule",
                                          "invitations", "complete", "finish"};

class SyncManagerCycleTest : public SyncManagerTest {
protected:
    // The start is a day after the clock's current time, so the event lies in the future however
    // far a test has moved the clock.
    void putEvent(const std::string& calendarID, const std::string& id) {
        const Date start = clock->now().addingSeconds(86400.0);
        calendars.putEvent(calendarID,
                           {{"id", id},
                            {"summary", "Standup"},
                            {"status", "confirmed"},
                            {"start", {{"dateTime", FakeGoogle::rfc3339(start)}}},
                            {"end", {{"dateTime", FakeGoogle::rfc3339(start.addingSeconds(3600))}}}});
    }
    // Every cycle that started has finished exactly once.
    void expectBalanced() { EXPECT_EQ(delegate->count("start"), delegate->count("finish")); }
    // Copies the calls recorded after an earlier size of the list, so that one cycle can be judged
    // within a longer history. The position must not exceed the list's present size.
    std::vector<std::string> callsSince(std::size_t from) const {
        return {delegate->calls.begin() + std::ptrdiff_t(from), delegate->calls.end()};
    }
    // The first fetch takes the error and leaves null behind, so the fetches after it go through.
    // The error sits in shared storage so that the lambda can empty it without being mutable and
    // copies of the hook agree that it is spent.
    void failNextFetchWith(std::exception_ptr error) {
        auto pending = std::make_shared<std::exception_ptr>(std::move(error));
        manager->calendarFetchFaultForTesting = [pending] { return std::exchange(*pending, nullptr); };
    }
    // Unlike the single fault above, this one stays in force until the hook is set to null.
    void failFetchesWith(std::exception_ptr error) {
        manager->calendarFetchFaultForTesting = [error] { return error; };
    }
};

TEST_F(SyncManagerCycleTest, ACycleTellsTheDelegateInOrderAndRecordsItsSuccess) {
    addCalendar("primary", true);
    putEvent("primary", "standup");
    int errorWrites = 0;
    QObject::connect(manager.get(), &SyncManager::lastSyncErrorChanged, [&] { ++errorWrites; });
    const int mutationsBefore = mutations;

    drive(manager->forceSync());

    EXPECT_EQ(delegate->calls, kFullCycle);
    ASSERT_EQ(delegate->previousSnapshots.size(), 1u);
    // The snapshot taken before the fetch has to reach the completion call unchanged, since it
    // describes the state before the cycle.
    EXPECT_EQ(delegate->previousSnapshots.front(), delegate->snapshot);
    ASSERT_EQ(delegate->completedSummaries.size(), 1u);
    EXPECT_EQ(delegate->completedSummaries.front(), repository->lastSyncSummary());
    EXPECT_EQ(repository->lastSyncSummary().fetchedEventCount, 1);
    EXPECT_EQ(mainContext->fetchCount<Event>(), 1);
    EXPECT_GT(mutations, mutationsBefore) << "the views were told";
    EXPECT_EQ(manager->lastSyncDate(), clock->now());
    EXPECT_EQ(manager->lastSuccessfulSyncDate(), clock->now());
    EXPECT_FALSE(manager->lastSyncError().has_value());
    EXPECT_EQ(errorWrites, 1) << "cleared at the start, every write notifies";
    EXPECT_FALSE(manager->isSyncing());
}

TEST_F(SyncManagerCycleTest, OfflineCycleRecordsTheOfflineErrorAndStartsNothing) {
    online = false;
    int syncingWrites = 0;
    QObject::connect(manager.get(), &SyncManager::isSyncingChanged, [&] { ++syncingWrites; });
    drive(manager->forceSync());
    ASSERT_TRUE(manager->lastSyncError().has_value());
    EXPECT_EQ(manager->lastSyncError()->kind(), AppError::Case::network);
    // The code tells this failure apart from other network errors: errorKind() gives "offline" for
    // it, but "timeout" for -1001 and "network" for -1005 in the test of transient failures.
    EXPECT_EQ(manager->lastSyncError()->networkFailure().code, -1009);
    EXPECT_EQ(SyncManager::errorKind(std::make_exception_ptr(*manager->lastSyncError())), "offline");
    // No signal at all means that the network check comes before the syncing flag is raised. That
    // is also why the delegate hears no "start" that would need a matching "finish".
    EXPECT_EQ(syncingWrites, 0);
    EXPECT_TRUE(delegate->calls.empty());
    EXPECT_TRUE(google.server().requests().empty());
    EXPECT_FALSE(manager->lastSyncDate().has_value());
}

TEST_F(SyncManagerCycleTest, WithoutARepositoryACycleOnlyStartsAndFinishes) {
    // Builds the manager again, this time without a repository. The cycle still pairs its start
    // with a finish, but leaves neither a date nor an error.
    makeManager(false);
    drive(manager->forceSync());
    EXPECT_EQ(delegate->calls, (std::vector<std::string>{"start", "finish"}));
    EXPECT_FALSE(manager->lastSyncError().has_value());
    EXPECT_FALSE(manager->lastSyncDate().has_value());
    EXPECT_FALSE(manager->isSyncing());
    EXPECT_FALSE(manager->hasAccounts());
}

TEST_F(SyncManagerCycleTest, PartialFailureKeepsTheLastSuccessfulDateAndStillProcessesInvitations) {
    for (const char* id : {"primary", "team", "rota"}) addCalendar(id, std::string(id) == "primary");
    // The first cycle stores the calendars, the loop after it turns on events for the two that are
    // not primary, and the second cycle runs with all three shown. That gives a clean success to
    // compare the partial failure with.
    drive(manager->forceSync());
    for (const char* id : {"team", "rota"}) drive(repository->syncActor().setShowEvents(id, "a@x", true));
    drive(manager->forceSync());
    const Date lastSuccess = *manager->lastSuccessfulSyncDate();

    // Atomic because the guard reads it on the fake server's thread while the test writes it on
    // its own.
    std::atomic<bool> failing{true};
    google.server().route("GET", FakeGoogleCalendar::kEventsPath).guard([&](const RecordedRequest& request) {
        const std::string calendar = request.pathCaptures.empty() ? "" : request.pathCaptures.front();
        if (failing && (calendar == "team" || calendar == "rota"))
            return std::optional<Reply>(FakeGoogle::googleError(500, "backendError", "Backend Error"));
        return std::optional<Reply>();
    });
    // Without this step the date of the failing cycle would equal that of the last success, and
    // the comparisons below could not tell them apart.
    pass(60s);
    const std::size_t before = delegate->calls.size();
    drive(manager->requestSync());

    ASSERT_TRUE(manager->lastSyncError().has_value());
    EXPECT_EQ(manager->lastSyncError()->kind(), AppError::Case::sync);
    // The number is the count of failed calendars, two of three here. The second sentence appears
    // because the primary calendar did update; the rate-limit test below shows the wording when
    // none did.
    EXPECT_EQ(manager->lastSyncError()->message(),
              "Some calendars could not be refreshed (2). Other calendars were updated.");
    EXPECT_EQ(manager->lastSyncDate(), clock->now());
    EXPECT_GT(*manager->lastSyncDate(), lastSuccess);
    EXPECT_EQ(manager->lastSuccessfulSyncDate(), lastSuccess);
    EXPECT_EQ(callsSince(before), kFullCycle);
    // Server errors with status 500 make the cycle partial but do not count toward the rate-limit
    // pause.
    EXPECT_EQ(manager->consecutiveRateLimitFails(), 0);
    EXPECT_FALSE(manager->rateLimitedUntil().has_value());
    expectBalanced();
}

TEST_F(SyncManagerCycleTest, TwoPartlyRateLimitedCyclesInARowPauseAndAManualCycleEndsThePause) {
    addCalendar("primary", true);
    std::atomic<bool> limited{true};
    // An empty optional from the guard lets the fake server answer as usual, so clearing the flag
    // restores the route without replacing the guard.
    google.server().route("GET", FakeGoogleCalendar::kCalendarListPath).guard([&](const RecordedRequest&) {
        if (!limited) return std::optional<Reply>();
        return std::optional<Reply>(FakeGoogle::googleError(429, "rateLimitExceeded", "Rate Limit Exceeded"));
    });

    drive(manager->requestSync());
    // Here the limit is reported in the summary of a cycle that completed, not thrown, and it
    // still has to feed the counter of failures in a row.
    EXPECT_EQ(repository->lastSyncSummary().rateLimitedCalendarCount, 1);
    EXPECT_EQ(manager->consecutiveRateLimitFails(), 1) << "one partial cycle only counts";
    EXPECT_FALSE(manager->rateLimitedUntil().has_value());
    EXPECT_EQ(manager->lastSyncError()->message(), "Calendars could not be refreshed (1).")
        << "the only account's list failed: no other calendar was updated";

    pass(300s);
    drive(manager->requestSync());
    EXPECT_EQ(manager->consecutiveRateLimitFails(), 2);
    // The second limited cycle in a row sets a pause of 60 seconds from now. The scheduled request
    // 30 seconds later falls inside it and leaves the delegate's calls as they were.
    EXPECT_EQ(manager->rateLimitedUntil(), clock->now().addingSeconds(60));

    pass(30s);
    const auto calls = delegate->calls;
    drive(manager->requestSync());
    EXPECT_EQ(delegate->calls, calls) << "a scheduled cycle inside the pause does nothing";

    limited = false;
    drive(manager->forceSync());
    // Two limited cycles and the manual one make three; the scheduled request during the pause
    // adds none. The manual cycle runs with 30 seconds of the pause still left and resets both the
    // pause and the counter.
    EXPECT_EQ(delegate->count("start"), 3);
    EXPECT_FALSE(manager->rateLimitedUntil().has_value());
    EXPECT_EQ(manager->consecutiveRateLimitFails(), 0);
    EXPECT_FALSE(manager->lastSyncError().has_value());
    expectBalanced();
}

TEST_F(SyncManagerCycleTest, TwoThrownRateLimitsPauseScheduledCyclesAndAManualOneRunsAndClearsIt) {
    // The error comes out of the fetch itself, so these cycles break off after "snapshot" and
    // never reach "complete". The counter and the pause must behave as they do for a limit
    // reported in the summary.
    failFetchesWith(std::make_exception_ptr(AppError::api(429, "Too Many Requests")));
    drive(manager->requestSync());
    EXPECT_EQ(manager->consecutiveRateLimitFails(), 1);
    EXPECT_FALSE(manager->rateLimitedUntil().has_value());
    pass(300s);
    drive(manager->requestSync());
    EXPECT_EQ(manager->rateLimitedUntil(), clock->now().addingSeconds(60));
    EXPECT_EQ(manager->lastSyncError()->statusCode(), 429);
    EXPECT_FALSE(manager->lastSyncDate().has_value()) << "a failed fetch records no sync date";
    EXPECT_EQ(delegate->count("snapshot"), 2);
    EXPECT_EQ(delegate->count("complete"), 0);

    // One second short of the 60, so the pause still holds, and the skipped request must not wipe
    // the recorded error.
    pass(59s);
    const auto calls = delegate->calls;
    drive(manager->requestSync());
    EXPECT_EQ(delegate->calls, calls);
    EXPECT_EQ(manager->lastSyncError()->statusCode(), 429);

    // The hook fails every fetch while it is set, so it has to go before the manual cycle can
    // succeed.
    manager->calendarFetchFaultForTesting = nullptr;
    drive(manager->forceSync());
    EXPECT_EQ(delegate->count("complete"), 1);
    EXPECT_FALSE(manager->rateLimitedUntil().has_value());
    EXPECT_EQ(manager->consecutiveRateLimitFails(), 0);
    EXPECT_EQ(manager->lastSuccessfulSyncDate(), clock->now());
    expectBalanced();
}

TEST_F(SyncManagerCycleTest, ATransientFetchFailureDropsAPushRerunAndOtherFailuresKeepIt) {
    // The number of cycles includes the rerun: 1 means the push that arrived in mid-cycle was
    // dropped, 2 means it ran afterwards.
    struct Case {
        const char* name;
        std::exception_ptr error;
        int cycles;
        const char* recordedKind;
    };
    const Case cases[] = {
        {"timeout", std::make_exception_ptr(AppError::network({-1001, "timed out"})), 1, "timeout"},
        {"connection lost", std::make_exception_ptr(AppError::network({-1005, "lost"})), 1, "network"},
        {"server error", std::make_exception_ptr(AppError::api(500, "Backend Error")), 2, "server"},
        {"store error", std::make_exception_ptr(std::runtime_error("disk I/O error")), 2, "unknown"},
    };
    for (const Case& c : cases) {
        // A new delegate and manager for each case start the call counts at zero. The delegate is
        // replaced first, so that the manager is built with the new one.
        delegate = std::make_shared<RecordingSyncDelegate>(clock);
        makeManager();
        failNextFetchWith(c.error);
        std::vector<QCoro::Task<void>> pushes;
        // The push arrives while the first cycle is busy, so it can only leave a rerun behind. The
        // check on the count keeps the rerun's own snapshot from asking for yet another cycle, and
        // the vector keeps the tasks beyond the callback.
        delegate->onSnapshot = [&] {
            if (delegate->count("snapshot") == 1)
                pushes.push_back(manager->runSyncCycle(SyncCycleTrigger::push));
        };
        drive(manager->requestSync());
        EXPECT_EQ(SyncManager::errorKind(std::make_exception_ptr(*manager->lastSyncError())), c.recordedKind)
            << c.name;
        settle();
        EXPECT_EQ(delegate->count("start"), c.cycles) << c.name;
        EXPECT_FALSE(manager->pendingPushSyncRerun()) << c.name;
        expectBalanced();
        if (std::string(c.name) == "store error") {
            EXPECT_EQ(manager->consecutiveRateLimitFails(), 0);
            EXPECT_EQ(manager->lastSyncError()->kind(), AppError::Case::unknown);
        }
    }
}

// A named function rather than a coroutine lambda: parameters live in the coroutine's frame, while
// captures last only as long as the lambda object. It writes into the delegate's call list so that
// the date sync can be ordered against the cycles.
QCoro::Task<void> recordDateSync(RecordingSyncDelegate* delegate, Date date, std::vector<Date>* dates) {
    delegate->calls.push_back("date");
    dates->push_back(date);
    co_return;
}

TEST_F(SyncManagerCycleTest, WorkAskedForDuringACycleRunsAfterItPushRerunFirstThenTheLaterDate) {
    std::vector<Date> dates;
    manager->dateSyncRunner = [&](Date date) { return recordDateSync(delegate.get(), date, &dates); };
    const Date earlier = clock->now().addingSeconds(10 * 86400.0);
    const Date later = clock->now().addingSeconds(20 * 86400.0);
    std::vector<QCoro::Task<void>> pushes;
    // Two dates and two push requests arrive during the first cycle and collapse to one of each:
    // six calls, six more for the rerun, then a single "date" for day 20.
    delegate->onSnapshot = [&] {
        if (delegate->count("snapshot") != 1) return;
        manager->setPendingDateSyncRequest(earlier);
        manager->setPendingDateSyncRequest(later);
        pushes.push_back(manager->runSyncCycle(SyncCycleTrigger::push));
        pushes.push_back(manager->runSyncCycle(SyncCycleTrigger::pushRerun));
    };
    drive(manager->requestSync());
    settle();

    std::vector<std::string> expected = kFullCycle;
    expected.insert(expected.end(), kFullCycle.begin(), kFullCycle.end());
    expected.push_back("date");
    EXPECT_EQ(delegate->calls, expected);
    EXPECT_EQ(dates, (std::vector<Date>{later}));
    EXPECT_FALSE(manager->hasDeferredWork());
    EXPECT_FALSE(manager->hasDeferredReplayTask());
}

TEST_F(SyncManagerCycleTest, StoppingTheLoopWhileItFetchesEndsTheCycleWithoutAnError) {
    addCalendar("primary", true);
    std::atomic<int> held{0};
    // Holding the reply keeps the cycle in the middle of its fetch, so the stop below meets a
    // request in flight.
    google.server().route("GET", FakeGoogleCalendar::kCalendarListPath).guard([&](const RecordedRequest&) {
        ++held;
        return std::optional<Reply>(Reply::hang());
    });
    manager->startSyncLoop(false);
    SyncDriver driver(clock, transport, repository->syncActor());
    // Requests still waiting are those the guard has held minus those the client has closed. Once
    // the stop closes the only one, the count returns from 1 to 0.
    driver.heldRequests = [&] { return held.load() - google.server().clientClosedCount(); };
    // The loop must have reached the server before it is stopped; stopping earlier would test a
    // cycle that had not begun to fetch.
    driver.settle([&] { return held.load() == 1; });
    ASSERT_TRUE(manager->isSyncing());

    manager->stopSyncLoop();
    driver.settle([&] { return !manager->isSyncing(); });
    EXPECT_FALSE(manager->lastSyncError().has_value());
    EXPECT_EQ(delegate->calls, (std::vector<std::string>{"start", "snapshot", "finish"}));
    EXPECT_FALSE(manager->lastSyncDate().has_value());
}

// The random script casts the integers 0 to 7 to these eight values, so adding or removing one
// means changing that upper bound too.
enum class Ask { push, scheduled, manual, wake, goOffline, goOnline, rateLimit, clearRateLimit };
struct Step {
    std::chrono::milliseconds wait;
    Ask ask;
};

// Plays the steps on the manager, each after its wait on the clock; the
// requests run on as the script goes on, in `requests`.
QCoro::Task<void> playSteps(SyncManager* manager, std::shared_ptr<ManualClock> clock, std::vector<Step> steps,
                            bool* online, std::atomic<bool>* limited,
                            std::vector<QCoro::Task<void>>* requests) {
    for (const Step& step : steps) {
        auto wait = clock->sleep(step.wait);
        co_await std::move(wait);
        switch (step.ask) {
            case Ask::push:
                // The task is stored and not awaited. Awaiting it would run the requests one after
                // another, and cycles would get no chance to overlap.
                requests->push_back(manager->requestPushSync());
                break;
            case Ask::scheduled:
                requests->push_back(manager->requestSync());
                break;
            case Ask::manual:
                requests->push_back(manager->forceSync());
                break;
            case Ask::wake:
                manager->systemDidWake();
                break;
            case Ask::goOffline:
                *online = false;
                break;
            case Ask::goOnline:
                *online = true;
                break;
            case Ask::rateLimit:
                *limited = true;
                break;
            case Ask::clearRateLimit:
                *limited = false;
                break;
        }
    }
}

TEST_F(SyncManagerCycleTest, UnderAnyMixOfRequestsCyclesNeverOverlapNorStartOfflineAndEveryStartFinishes) {
    addCalendar("primary", true);
    std::atomic<bool> limited{false};
    google.server().route("GET", FakeGoogleCalendar::kCalendarListPath).guard([&](const RecordedRequest&) {
        if (!limited) return std::optional<Reply>();
        return std::optional<Reply>(FakeGoogle::googleError(429, "rateLimitExceeded", "Rate Limit Exceeded"));
    });
    // The depth rises at a start and falls at a finish, so two cycles at once would push the
    // deepest value to 2. The deepest value and the offline count carry over from seed to seed, so
    // after a failure the later seeds report it as well.
    int depth = 0;
    int deepest = 0;
    int startedOffline = 0;
    // The base class records the call before the hook runs, so the call list stays complete. Both
    // hooks must be set before a cycle starts, because calling an empty std::function throws.
    struct Watch : RecordingSyncDelegate {
        using RecordingSyncDelegate::RecordingSyncDelegate;
        std::function<void()> onStart, onFinish;
        void syncDidStart() override {
            RecordingSyncDelegate::syncDidStart();
            onStart();
        }
        void syncDidFinish() override {
            RecordingSyncDelegate::syncDidFinish();
            onFinish();
        }
    };
    // Fixed seeds make a failing script repeatable with the same standard library; the
    // distributions may give other numbers in another one.
    for (const unsigned seed : {1u, 2u, 3u, 4u, 5u}) {
        auto watch = std::make_shared<Watch>(clock);
        watch->onStart = [&] {
            deepest = std::max(deepest, ++depth);
            if (!online) ++startedOffline;
        };
        watch->onFinish = [&] { --depth; };
        delegate = watch;
        makeManager();
        manager->startSyncLoop(false);
        std::mt19937 random(seed);
        std::vector<Step> steps;
        for (int i = 0; i < 60; ++i) {
            // Sixty waits of 45 seconds on average cover about 45 minutes, which pass on the
            // manual clock and not in real time.
            const auto wait =
                std::chrono::milliseconds(std::uniform_int_distribution<int>(0, 90'000)(random));
            steps.push_back({wait, static_cast<Ask>(std::uniform_int_distribution<int>(0, 7)(random))});
        }
        std::vector<QCoro::Task<void>> requests;
        auto play = playSteps(manager.get(), clock, steps, &online, &limited, &requests);
        drive(std::move(play));
        // A script can end offline or rate-limited. Both are undone, and ten minutes pass, so that
        // pauses and delayed pushes can run out before the counts are read.
        online = true;
        limited = false;
        pass(std::chrono::minutes(10));
        settle();
        // The loop is stopped before the checks so that it cannot begin a cycle between them.
        manager->stopSyncLoop();
        settle();
        EXPECT_EQ(depth, 0) << "seed " << seed;
        EXPECT_EQ(deepest, 1) << "seed " << seed;
        EXPECT_EQ(startedOffline, 0) << "seed " << seed;
        EXPECT_EQ(watch->count("start"), watch->count("finish")) << "seed " << seed;
        EXPECT_GE(watch->count("start"), 10) << "seed " << seed << ": the script ran cycles";
        for (const auto& request : requests) EXPECT_TRUE(request.isReady()) << "seed " << seed;
        EXPECT_FALSE(manager->isSyncing());
        EXPECT_FALSE(manager->hasPushSyncDebounceTask());
        // The tasks are still in scope when the manager goes, which relies on their having
        // finished, as the loop above expects.
        manager.reset();
    }
}

}  // namespace
}  // namespace orvu::test
