// The sync loop and the queue of changes: what sends every queued change at
// once (the network's return, a Refresh asked for while a cycle runs), and
// changes left on their way by a send that no longer awaits its answer.
#include <memory>
#include <optional>

#include "OrvuCore/Preferences/NetworkMonitor.h"
#include "OrvuCore/Store/PendingSyncMutation.h"
#include "OrvuFoundation/Net/NetworkReachability.h"
#include "OrvuSync/NewEventValues.h"
#include "Support/HeldAnswers.h"
#include "SyncManagerTestFixture.h"

namespace orvu::test {
namespace {

using namespace std::chrono_literals;

class SyncManagerQueueReleaseTest : public SyncManagerTest {
protected:
    // Queues `count` new events of "work" titled "<prefix> <n>"; their sends
    // failed a moment ago, so each waits a minute for its next attempt.
    void queueInBackOff(const QString& prefix, size_t count) {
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
        executeOutside(QStringLiteral(R"(UPDATE "PendingSyncMutation" SET "retryCount" = 1)"));
        mainContext->processPendingChanges();
    }
    int queued() { return mainContext->fetchCount<PendingSyncMutation>(); }
    int onTheirWay() {
        return mainContext->fetchCount<PendingSyncMutation>(Predicate::field("state") ==
                                                            QStringLiteral("inFlight"));
    }
    // How many times Google was sent the insert of each title.
    std::map<std::string, int> insertsByTitle() {
        std::map<std::string, int> inserted;
        for (const auto& request : google.server().requests("POST", "/calendar/v3/calendars/work/events"))
            ++inserted[nlohmann::json::parse(request.body).value("summary", "")];
        return inserted;
    }
};

// More changes than one cycle sends wait out their back-off while the
// network is gone. When it comes back every one of them goes, share after
// share, without waiting for its next attempt or for the loop's interval.
TEST_F(SyncManagerQueueReleaseTest, TheNetworkComingBackSendsEveryQueuedChangeShareAfterShareInTheirBackOff) {
    addCalendar("work", true);
    NetworkReachability reachability(NetworkReachability::Source::Manual);
    NetworkMonitor monitor(&reachability);
    manager.reset();
    SyncManager::Environment environment;
    environment.clock = clock;
    environment.defaults = m_defaults;
    environment.network = &monitor;
    manager = std::make_unique<SyncManager>(environment);
    manager->setSyncDelegate(delegate);
    manager->attach(sharedRepository);
    manager->startSyncLoop(false);
    settle();  // the launch's cycle; then the loop waits its interval
    reachability.setOnline(false);
    clock->advance(1s);

    constexpr size_t kQueued = SyncManager::kReplaySendsPerCycle + 20;
    queueInBackOff(QStringLiteral("Offline"), kQueued);
    drive(manager->requestSync());
    ASSERT_FALSE(monitor.isConnected());
    ASSERT_EQ(queued(), int(kQueued)) << "nothing goes while the network is gone";
    google.server().clearRequests();

    const Date back = clock->now();
    reachability.setOnline(true);
    SyncDriver(clock, transport, repository->syncActor())
        .settle([&] { return queued() == 0 && !manager->isBusy() && manager->nextScheduledCycle(); },
                "the queue to be sent and the loop to sleep");

    EXPECT_LT(clock->now().secondsSince(back), 60.0) << "a change waited for its next attempt";
    const auto inserted = insertsByTitle();
    for (size_t i = 0; i < kQueued; ++i) {
        const auto sent = inserted.find("Offline " + std::to_string(i));
        EXPECT_EQ(sent == inserted.end() ? 0 : sent->second, 1) << "Offline " << i;
    }
    manager->stopSyncLoop();
}

// A Refresh asked for while a cycle runs (the manager is busy, so it starts
// none of its own) still sends the changes in their back-off, with the next
// cycle at the latest.
TEST_F(SyncManagerQueueReleaseTest, ARefreshAskedForWhileACycleRunsSendsTheChangesInTheirBackOffWithTheNext) {
    addCalendar("work", true);
    drive(manager->requestSync());  // the launch's cycle
    clock->advance(1s);
    struct Case {
        const char* route;
        std::function<QCoro::Task<void>()> refresh;
    };
    const Case cases[] = {
        {"forceSync", [&] { return manager->forceSync(); }},
        {"requestRefresh", [&] { return manager->requestRefresh(); }},
    };
    int number = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.route);
        queueInBackOff(QStringLiteral("Waiting %1").arg(++number), 2);
        drive(manager->requestSync());
        ASSERT_EQ(queued(), 2) << "an ordinary cycle leaves them waiting";
        {
            // The running cycle's read of the calendar waits for its answer.
            HeldAnswers reads(google.server(), "GET", FakeGoogleCalendar::kEventsPath);
            SyncDriver driver(clock, transport, repository->syncActor());
            driver.heldRequests = [&] { return reads.held(*transport); };
            bool ended = false;
            auto running = [](QCoro::Task<void> cycle, bool* done) -> QCoro::Task<void> {
                co_await std::move(cycle);
                *done = true;
            }(manager->requestSync(), &ended);
            driver.settle([&] { return reads.served() >= 1; }, "the cycle to read the calendar");
            ASSERT_TRUE(manager->isBusy());

            driver.run(c.refresh());  // turned away: a cycle runs
            reads.open();
            driver.settle([&] { return ended && !manager->isBusy(); }, "the running cycle to end");
        }
        settle();
        drive(manager->requestSync());  // the next cycle, an ordinary one
        settle();
        EXPECT_EQ(queued(), 0) << "the refresh asked for during the cycle sent them with the next";
    }
}

// A change left "inFlight" while the app runs, with no send of this process
// awaiting its answer (another process that sent it ended), is released by
// each cycle: an offline one puts it back in the queue, and the next cycle
// online sends it once.
TEST_F(SyncManagerQueueReleaseTest, AChangeLeftOnItsWayWithNoSendAwaitingItIsReleasedAtEachCycle) {
    addCalendar("work", true);
    drive(manager->requestSync());  // the launch's cycle, which releases what the last run left
    clock->advance(1s);
    queueInBackOff(QStringLiteral("Left"), 2);
    executeOutside(QStringLiteral(R"(UPDATE "PendingSyncMutation" SET "state" = 'inFlight')"));
    mainContext->processPendingChanges();
    ASSERT_EQ(onTheirWay(), 2);
    google.server().clearRequests();

    online = false;
    drive(manager->requestSync());
    mainContext->processPendingChanges();
    EXPECT_EQ(onTheirWay(), 0) << "the offline cycle left them on their way";
    EXPECT_EQ(queued(), 2) << "they wait in the queue";

    online = true;
    clock->advance(2min);  // past their back-off
    drive(manager->requestSync());
    settle();
    EXPECT_EQ(queued(), 0);
    EXPECT_EQ(insertsByTitle(), (std::map<std::string, int>{{"Left 0", 1}, {"Left 1", 1}})) << "each once";
}

}  // namespace
}  // namespace orvu::test
