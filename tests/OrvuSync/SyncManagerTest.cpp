#include <atomic>
#include <map>
#include <optional>

#include "OrvuCore/Store/PendingSyncMutation.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Net/HttpTransport.h"
#include "OrvuSync/NewEventValues.h"
#include "SyncManagerTestFixture.h"

namespace orvu::test {
namespace {

using namespace std::chrono_literals;

TEST(SyncManagerInterval, FollowsThePreferenceAndIsAtLeastHalfAnHourWhilePushIsActive) {
    struct Case {
        std::optional<qint64> minutes;
        double withoutPush, withPush;
    };
    const Case cases[] = {
        {std::nullopt, 300, 1800}, {0, 300, 1800}, {-3, 60, 1800}, {10, 600, 1800}, {45, 2700, 2700},
    };
    for (const Case& c : cases) {
        auto defaults = UserDefaults::inMemory();
        if (c.minutes) defaults->set(QString::fromLatin1(SyncManager::kSyncIntervalMinutesKey), *c.minutes);
        const std::string label = c.minutes ? std::to_string(*c.minutes) : "unset";
        EXPECT_EQ(SyncManager::syncInterval(false, *defaults), c.withoutPush) << label;
        EXPECT_EQ(SyncManager::syncInterval(true, *defaults), c.withPush) << label;
    }
}

TEST(SyncManagerErrors, KindsTellTransientFailuresFromOthers) {
    struct Case {
        std::exception_ptr error;
        const char* kind;
        bool cancellation;
    };
    const auto wrap = [](auto error) { return std::make_exception_ptr(error); };
    const Case cases[] = {
        {wrap(AppError::network({-1009, {}})), "offline", false},
        {wrap(AppError::network({-1001, {}})), "timeout", false},
        {wrap(AppError::network({-999, {}})), "cancelled", true},
        {wrap(AppError::network({-1004, {}})), "network", false},
        {wrap(HttpTransportError(HttpTransportError::Kind::TimedOut, "h")), "timeout", false},
        {wrap(HttpTransportError(HttpTransportError::Kind::NotConnected, "h")), "offline", false},
        {wrap(HttpTransportError(HttpTransportError::Kind::Cancelled, "h")), "cancelled", true},
        {wrap(HttpTransportError(HttpTransportError::Kind::ConnectionLost, "h")), "network", false},
        {wrap(AppError::api(401, "x")), "auth", false},
        {wrap(AppError::api(403, "userRateLimitExceeded")), "rate_limited", false},
        {wrap(AppError::api(403, "Forbidden")), "permission", false},
        {wrap(AppError::api(404, "x")), "not_found", false},
        {wrap(AppError::api(410, "x")), "not_found", false},
        {wrap(AppError::api(429, "x")), "rate_limited", false},
        {wrap(AppError::api(500, "x")), "server", false},
        {wrap(AppError::api(599, "x")), "server", false},
        {wrap(AppError::api(400, "x")), "api", false},
        {wrap(AppError::authentication("The Keychain refused")), "keychain", false},
        {wrap(AppError::authentication("Expired")), "auth", false},
        {wrap(AppError::sync("x")), "sync", false},
        {wrap(AppError::parsing("x")), "decode", false},
        {wrap(AppError::unknown(wrap(AppError::network({-1001, {}})), "wrapped")), "timeout", false},
        {wrap(CancelledError()), "unknown", true},
        {wrap(std::runtime_error("disk")), "unknown", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SyncManager::errorKind(c.error), QString::fromLatin1(c.kind)) << c.kind;
        EXPECT_EQ(SyncManager::isCancellation(c.error), c.cancellation) << c.kind;
    }
    EXPECT_TRUE(SyncManager::isTransientKind("timeout"));
    EXPECT_TRUE(SyncManager::isTransientKind("network"));
    EXPECT_TRUE(SyncManager::isTransientKind("offline"));
    EXPECT_FALSE(SyncManager::isTransientKind("server"));
}

TEST_F(SyncManagerTest, AttachHandsTheRepositoryTheDelegateSetBeforeIt) {
    EXPECT_EQ(repository->syncDelegate, delegate.get());
    EXPECT_TRUE(manager->hasAccounts());
    auto other = std::make_shared<RecordingSyncDelegate>(clock);
    manager->setSyncDelegate(other);
    EXPECT_EQ(repository->syncDelegate, delegate.get()) << "passed on by attach only";
    manager->attach(sharedRepository);
    EXPECT_EQ(repository->syncDelegate, other.get());
    // The manager keeps the delegate weakly: once it is gone, cycles skip it.
    other.reset();
    EXPECT_EQ(manager->syncDelegate(), nullptr);
    repository->syncDelegate = nullptr;
    drive(manager->forceSync());
    EXPECT_TRUE(manager->lastSuccessfulSyncDate().has_value());
    EXPECT_TRUE(delegate->calls.empty());
}

TEST_F(SyncManagerTest, RateLimitsCountInARowAndTheSecondPausesForAMinute) {
    const AppError tooMany = AppError::api(429, "Too Many Requests");
    const AppError userRate = AppError::api(403, "userRateLimitExceeded");
    const AppError forbidden = AppError::api(403, "Forbidden");
    const AppError auth = AppError::api(401, "Invalid Credentials");
    struct Case {
        const char* name;
        std::vector<AppError> errors;
        int count;
        bool paused;
    };
    const Case cases[] = {
        {"one 429", {tooMany}, 1, false},
        {"two 429s", {tooMany, tooMany}, 2, true},
        {"two rate-limit 403s", {userRate, userRate}, 2, true},
        {"auth between 429s", {tooMany, auth, tooMany}, 1, false},
        {"plain 403 resets", {tooMany, forbidden}, 0, false},
    };
    for (const Case& c : cases) {
        makeManager();
        for (const AppError& error : c.errors) manager->applyRateLimitRule(error);
        EXPECT_EQ(manager->consecutiveRateLimitFails(), c.count) << c.name;
        EXPECT_EQ(manager->rateLimitedUntil().has_value(), c.paused) << c.name;
        if (c.paused) {
            EXPECT_EQ(*manager->rateLimitedUntil(), clock->now().addingSeconds(60)) << c.name;
        }
    }
    // A reset of a count that is 0 already is no write.
    int writes = 0;
    QObject::connect(manager.get(), &SyncManager::consecutiveRateLimitFailsChanged, [&] { ++writes; });
    manager->applyRateLimitRule(auth);
    manager->applyRateLimitRule(auth);
    EXPECT_EQ(writes, 0);
}

TEST_F(SyncManagerTest, TheLoopRereadsItsIntervalBeforeEverySleep) {
    manager->startSyncLoop(false);
    pass(1s);
    EXPECT_EQ(delegate->startedAt, (std::vector<double>{0}));
    // Changed while the loop sleeps: the running sleep keeps its 300 s.
    m_defaults->set(QString::fromLatin1(SyncManager::kSyncIntervalMinutesKey), 10);
    pass(299s);
    EXPECT_EQ(delegate->startedAt, (std::vector<double>{0, 300}));
    manager->setPushActive(true);  // the sleep to 900 s has begun; the one after it takes 30 minutes
    pass(599s);
    EXPECT_EQ(delegate->startedAt, (std::vector<double>{0, 300}));
    pass(1s);
    EXPECT_EQ(delegate->startedAt, (std::vector<double>{0, 300, 900}));
    pass(1800s);
    EXPECT_EQ(delegate->startedAt, (std::vector<double>{0, 300, 900, 2700}));
    EXPECT_EQ(delegate->count("finish"), 4);
}

TEST_F(SyncManagerTest, RestartCancelsTheSleepingLoopAndStartsAnotherWithAScheduledCycle) {
    manager->startSyncLoop(false);
    manager->startSyncLoop(false);  // a loop runs: nothing more
    pass(100s);
    EXPECT_EQ(delegate->startedAt, (std::vector<double>{0}));
    EXPECT_EQ(clock->pendingSleepCount(), 1u);

    // A pause that only a manual cycle passes shows the new first cycle's kind.
    manager->applyRateLimitRule(AppError::api(429, "x"));
    manager->applyRateLimitRule(AppError::api(429, "x"));
    manager->restartSyncLoop();
    pass(1s);
    EXPECT_EQ(delegate->startedAt, (std::vector<double>{0})) << "scheduled first cycle inside the pause";
    EXPECT_EQ(clock->pendingSleepCount(), 1u) << "the old sleep ended";
    pass(400s);  // the old loop would have run at 300 s; the new one runs at 400 s
    EXPECT_EQ(delegate->startedAt, (std::vector<double>{0, 400}));
    EXPECT_FALSE(manager->rateLimitedUntil().has_value());

    manager->stopSyncLoop();
    EXPECT_FALSE(manager->isLooping());
    pass(1000s);
    EXPECT_EQ(delegate->startedAt.size(), 2u);
    EXPECT_EQ(clock->pendingSleepCount(), 0u);
}

TEST_F(SyncManagerTest, AForcedFirstCycleRunsThroughAPauseAndLaterCyclesObeyTheNextOne) {
    manager->applyRateLimitRule(AppError::api(429, "x"));
    manager->applyRateLimitRule(AppError::api(429, "x"));
    manager->startSyncLoop(true);
    pass(1s);
    EXPECT_EQ(delegate->startedAt, (std::vector<double>{0}));
    EXPECT_FALSE(manager->rateLimitedUntil().has_value());
    EXPECT_EQ(manager->consecutiveRateLimitFails(), 0);
    // A pause that covers the next timer cycle keeps it from running; the
    // one after the pause runs and lifts it.
    pass(289s);
    manager->applyRateLimitRule(AppError::api(429, "x"));
    manager->applyRateLimitRule(AppError::api(429, "x"));
    pass(10s);
    EXPECT_EQ(delegate->startedAt, (std::vector<double>{0}));
    EXPECT_TRUE(manager->rateLimitedUntil().has_value());
    pass(300s);
    EXPECT_EQ(delegate->startedAt, (std::vector<double>{0, 600}));
    EXPECT_FALSE(manager->rateLimitedUntil().has_value());
}

// Two pushes, the second after one second, then both callers' returns.
QCoro::Task<void> twoPushes(SyncManager* manager, std::shared_ptr<ManualClock> clock,
                            RecordingSyncDelegate* delegate, std::vector<int>* finishesSeenOnReturn) {
    auto first = manager->requestPushSync();
    auto quiet = clock->sleep(1s);
    co_await std::move(quiet);
    auto second = manager->requestPushSync();
    co_await std::move(first);
    finishesSeenOnReturn->push_back(delegate->count("finish"));
    co_await std::move(second);
    finishesSeenOnReturn->push_back(delegate->count("finish"));
}

TEST_F(SyncManagerTest, PushesOneSecondApartRunOnePushCycleTwoSecondsAfterTheFirst) {
    std::vector<int> finishesSeenOnReturn;
    drive(twoPushes(manager.get(), clock, delegate.get(), &finishesSeenOnReturn));
    EXPECT_EQ(delegate->startedAt, (std::vector<double>{2}));
    EXPECT_EQ(finishesSeenOnReturn, (std::vector<int>{1, 1}));
    EXPECT_EQ(manager->pushSyncTaskGeneration(), 1u);
    EXPECT_FALSE(manager->hasPushSyncDebounceTask());
    EXPECT_FALSE(manager->pushSyncHasStarted());
}

TEST_F(SyncManagerTest, PushesDuringThePushCycleFoldIntoOneRerun) {
    std::vector<QCoro::Task<void>> late;
    delegate->onSnapshot = [&] {
        if (delegate->count("snapshot") != 1) return;
        EXPECT_TRUE(manager->pushSyncHasStarted());
        late.push_back(manager->requestPushSync());
        late.push_back(manager->requestPushSync());
    };
    drive(manager->requestPushSync());
    settle();
    EXPECT_EQ(delegate->count("start"), 2) << "the push cycle and one rerun";
    EXPECT_EQ(delegate->count("finish"), 2);
    EXPECT_FALSE(manager->pendingPushSyncRerun());
    EXPECT_EQ(manager->pushSyncTaskGeneration(), 1u);
    for (auto& task : late) EXPECT_TRUE(task.isReady());
}

TEST_F(SyncManagerTest, AStaleGenerationsCleanUpLeavesTheNewerPushTaskAlone) {
    auto dropped = manager->requestPushSync();  // generation 1; its task has not begun
    manager->cancelPendingPushSync();
    auto kept = manager->requestPushSync();  // generation 2
    EXPECT_EQ(manager->pushSyncTaskGeneration(), 2u);
    pass(1s);  // the dropped task has ended and cleaned up after itself
    EXPECT_TRUE(dropped.isReady());
    EXPECT_TRUE(manager->hasPushSyncDebounceTask()) << "the newer task is still there";
    EXPECT_TRUE(delegate->startedAt.empty());
    drive(std::move(kept));
    EXPECT_EQ(delegate->startedAt, (std::vector<double>{2}));
    EXPECT_FALSE(manager->hasPushSyncDebounceTask());
}

TEST_F(SyncManagerTest, AWakeAfterALongSuspendRunsTheDueCycleAtOnce) {
    manager->startSyncLoop(false);
    pass(10s);
    ASSERT_EQ(delegate->startedAt.size(), 1u);
    // A wake before the cycle is due changes nothing.
    manager->systemDidWake();
    pass(1s);
    EXPECT_EQ(delegate->startedAt.size(), 1u);
    EXPECT_EQ(*manager->nextScheduledCycle(), clock->now().addingSeconds(289));

    // Two hours asleep: wall time moved, monotonic time did not.
    clock->setNow(clock->now().addingSeconds(2 * 3600));
    manager->systemDidWake();
    settle();
    EXPECT_EQ(delegate->startedAt, (std::vector<double>{0, 11}));
    // And the loop goes on from there with a full interval.
    pass(299s);
    EXPECT_EQ(delegate->startedAt.size(), 2u);
    pass(1s);
    EXPECT_EQ(delegate->startedAt, (std::vector<double>{0, 11, 311}));
}

// A queue longer than a cycle's share, left by an earlier run (an import's
// creates, none sent yet), goes out share after share as soon as it may:
// each share's cycle starts as the one before it ends (or once Google's rate
// limit lets it), the account's fetch comes between two shares, and the loop
// waits its interval only once nothing is left.
TEST_F(SyncManagerTest, AQueueLongerThanAShareGoesOutShareAfterShareWithoutWaitingForTheInterval) {
    addCalendar("work", true);
    drive(repository->syncAll());
    constexpr size_t kShare = SyncManager::kReplaySendsPerCycle;
    constexpr size_t kQueued = 2 * kShare + 50;
    // Google rate-limits the reads of the calendar's events while it holds.
    std::atomic<bool> limited{false};
    google.server().route("GET", FakeGoogleCalendar::kEventsPath).guard([&](const RecordedRequest&) {
        if (!limited) return std::optional<Reply>();
        return std::optional<Reply>(FakeGoogle::googleError(429, "rateLimitExceeded", "Rate Limit Exceeded"));
    });
    struct Case {
        const char* name;
        std::function<void()> start;
        double secondsBeforeTheLastShare = 0;  // from the second share's cycle to the third's
    };
    const Case cases[] = {
        {"a launch", [&] { manager->startSyncLoop(true); }},
        {"the network back",
         [&] {
             online = false;
             manager->startSyncLoop(true);
             SyncDriver(clock, transport, repository->syncActor())
                 .settle([&] { return manager->nextScheduledCycle().has_value(); },
                         "the offline loop to sleep");
             ASSERT_TRUE(delegate->startedAt.empty()) << "nothing ran offline";
             online = true;
             manager->networkDidChange(true);
         }},
        // The first two shares' fetches are rate-limited: the second in a
        // row pauses the manager for a minute, which the last share waits
        // out, not the interval.
        {"Google's rate limit in two fetches",
         [&] {
             delegate->onSnapshot = [&, snapshots = 0]() mutable { limited = ++snapshots <= 2; };
             manager->startSyncLoop(true);
         },
         double(SyncManager::kRateLimitPause.count())},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<NewEventValues> queued;
        for (size_t i = 0; i < kQueued; ++i) {
            NewEventValues values;
            values.init.id = Event::makeTemporaryGoogleID();
            values.init.calendarID = QStringLiteral("work");
            values.init.title = QString::fromLatin1("%1 %2").arg(QLatin1String(c.name)).arg(i);
            values.init.startDate = clock->now().addingSeconds(1800.0 * double(i + 1));
            values.init.endDate = values.init.startDate.addingSeconds(1800);
            queued.push_back(std::move(values));
        }
        drive(repository->createEvents(std::move(queued)));
        reopen();
        delegate->startedAt.clear();
        delegate->finishedAt.clear();
        google.server().clearRequests();

        c.start();
        SyncDriver(clock, transport, repository->syncActor())
            .settle(
                [&] {
                    return mainContext->fetchCount<PendingSyncMutation>() == 0 && !manager->isBusy() &&
                           manager->nextScheduledCycle().has_value();
                },
                "the queue to be sent and the loop to sleep");

        // The inserts in runs, a run ending where the calendar's events are read.
        std::vector<size_t> runs{0};
        std::vector<std::string> titles;
        for (const auto& request : google.server().requests()) {
            if (request.method == "POST" && request.path == "/calendar/v3/calendars/work/events") {
                ++runs.back();
                titles.push_back(nlohmann::json::parse(request.body).value("summary", ""));
            } else if (request.method == "GET" && request.path == "/calendar/v3/calendars/work/events" &&
                       runs.back() > 0) {
                runs.push_back(0);
            }
        }
        if (runs.back() == 0) runs.pop_back();
        EXPECT_EQ(runs, (std::vector<size_t>{kShare, kShare, kQueued - 2 * kShare}));
        std::vector<std::string> expected;
        for (size_t i = 0; i < kQueued; ++i)
            expected.push_back(std::string(c.name) + " " + std::to_string(i));
        EXPECT_EQ(titles, expected) << "each event once, in the queue's order";
        // Back to back: no clock time between one share's cycle and the next
        // but a rate-limit pause.
        ASSERT_EQ(delegate->startedAt.size(), 3u);
        ASSERT_EQ(delegate->finishedAt.size(), 3u);
        EXPECT_EQ(delegate->startedAt[1], delegate->finishedAt[0]);
        EXPECT_EQ(delegate->startedAt[2], delegate->finishedAt[1] + c.secondsBeforeTheLastShare);
        EXPECT_EQ(manager->nextScheduledCycle(), clock->now().addingSeconds(300)) << "then the interval";
        manager->stopSyncLoop();
        delegate->onSnapshot = nullptr;
    }
}

// The queue as a run left it when it was killed while Google could not be
// reached: three changes Google goes on refusing ahead of the rest, every
// change in its back-off, all of them left on their way. After the restart
// the shares go out back to back: the stuck changes are tried and do not
// hold the others back, every other change goes once, and nothing is left
// on its way; then the loop waits its interval.
TEST_F(SyncManagerTest, AfterARestartChangesBehindStuckOnesGoShareAfterShareWithoutWaitingForTheInterval) {
    addCalendar("work", true);
    drive(repository->syncAll());
    constexpr size_t kShare = SyncManager::kReplaySendsPerCycle;
    constexpr size_t kImported = kShare + 30;
    const auto queue = [&](const QString& prefix, size_t count) {
        std::vector<NewEventValues> events;
        for (size_t i = 0; i < count; ++i) {
            NewEventValues values;
            values.init.id = Event::makeTemporaryGoogleID();
            values.init.calendarID = QStringLiteral("work");
            values.init.title = QStringLiteral("%1 %2").arg(prefix).arg(i);
            values.init.startDate = clock->now().addingSeconds(1800.0 * double(i + 1));
            values.init.endDate = values.init.startDate.addingSeconds(1800);
            events.push_back(std::move(values));
        }
        drive(repository->createEvents(std::move(events)));
    };
    queue(QStringLiteral("Stuck"), 3);
    clock->advance(1s);
    queue(QStringLiteral("Imported"), kImported);
    executeOutside(
        QStringLiteral(R"(UPDATE "PendingSyncMutation" SET "retryCount" = 1, "state" = 'inFlight')"));
    google.server().route("POST", FakeGoogleCalendar::kEventsPath).guard([](const RecordedRequest& request) {
        if (!nlohmann::json::parse(request.body).value("summary", "").starts_with("Stuck"))
            return std::optional<Reply>();
        return std::optional<Reply>(FakeGoogle::googleError(400, "invalid", "Invalid Value"));
    });

    reopen();
    delegate->startedAt.clear();
    delegate->finishedAt.clear();
    google.server().clearRequests();
    const Date launched = clock->now();
    manager->startSyncLoop(true);
    const auto imported = [&] {
        return mainContext->fetchCount<PendingSyncMutation>(
            Predicate::field("state") == QStringLiteral("queued") ||
            Predicate::field("state") == QStringLiteral("inFlight"));
    };
    SyncDriver(clock, transport, repository->syncActor())
        .settle([&] { return imported() <= 3 && !manager->isBusy() && manager->nextScheduledCycle(); },
                "the queue to be sent and the loop to sleep");

    std::map<std::string, int> inserted;
    for (const auto& request : google.server().requests("POST", "/calendar/v3/calendars/work/events"))
        ++inserted[nlohmann::json::parse(request.body).value("summary", "")];
    for (size_t i = 0; i < kImported; ++i)
        EXPECT_EQ(inserted["Imported " + std::to_string(i)], 1) << "Imported " << i;
    EXPECT_LT(clock->now().secondsSince(launched), 300.0) << "no share waited for the interval";
    ASSERT_GE(delegate->startedAt.size(), 2u);
    EXPECT_EQ(delegate->startedAt[1], delegate->finishedAt[0]) << "the second share at once";
    EXPECT_EQ(
        mainContext->fetchCount<PendingSyncMutation>(Predicate::field("state") == QStringLiteral("inFlight")),
        0)
        << "no change is left on its way";
    EXPECT_EQ(mainContext->fetchCount<PendingSyncMutation>(), 3) << "the stuck ones stay queued";
    manager->stopSyncLoop();
}

// Changes in their back-off go at once when the user asks for a refresh, by
// the menu, the toolbar or the sidebar: the Refresh does not wait for the
// queue's next attempt.
TEST_F(SyncManagerTest, ARefreshTheUserAsksForSendsTheChangesInTheirBackOffNow) {
    addCalendar("work", true);
    drive(manager->requestSync());  // the launch's cycle, which sends everything queued before it
    clock->advance(1s);
    struct Case {
        const char* route;
        std::function<QCoro::Task<void>()> refresh;
    };
    const Case cases[] = {
        {"forceSync", [&] { return manager->forceSync(); }},
        {"syncNow", [&] { return manager->syncNow(); }},
    };
    int number = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.route);
        std::vector<NewEventValues> events;
        for (int i = 0; i < 2; ++i) {
            NewEventValues values;
            values.init.id = Event::makeTemporaryGoogleID();
            values.init.calendarID = QStringLiteral("work");
            values.init.title = QStringLiteral("Waiting %1").arg(++number);
            values.init.startDate = clock->now().addingSeconds(3600.0 * number);
            values.init.endDate = values.init.startDate.addingSeconds(1800);
            events.push_back(std::move(values));
        }
        drive(repository->createEvents(std::move(events)));
        // Their sends failed a moment ago: the next attempt is a minute away.
        executeOutside(QStringLiteral(R"(UPDATE "PendingSyncMutation" SET "retryCount" = 1)"));
        mainContext->processPendingChanges();
        drive(manager->requestSync());
        ASSERT_EQ(mainContext->fetchCount<PendingSyncMutation>(), 2)
            << "an ordinary cycle leaves them waiting";

        drive(c.refresh());
        EXPECT_EQ(mainContext->fetchCount<PendingSyncMutation>(), 0) << "the refresh sent them";
    }
}

TEST_F(SyncManagerTest, DroppingTheManagerMidCycleAndMidSleepEndsItsTasksQuietly) {
    manager->startSyncLoop(false);
    pass(1s);
    manager.reset();  // while the loop sleeps
    EXPECT_EQ(clock->pendingSleepCount(), 0u);

    makeManager();
    delegate->onSnapshot = [&] { manager.reset(); };  // inside the next cycle
    manager->startSyncLoop(false);
    SyncDriver driver(clock, transport, repository->syncActor());
    driver.settle([&] { return manager == nullptr; });
    pass(1000s);
    EXPECT_EQ(delegate->count("start"), 2);
    EXPECT_EQ(clock->pendingSleepCount(), 0u);
}

}  // namespace
}  // namespace orvu::test
