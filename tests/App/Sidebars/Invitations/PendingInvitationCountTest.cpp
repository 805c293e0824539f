// The toolbar's invitation count on the manual clock over a real store:
// its throttle, its pause while the application is inactive, the request
// guard and its reads off the main thread.
#include <gtest/gtest.h>

#include <future>
#include <optional>

#include "InvitationStoreFixture.h"
#include "orvu_Calendar/Sidebars/Invitations/PendingInvitationCount.h"

namespace orvu::test {
namespace {

using namespace std::chrono_literals;
using Seeds = InvitationStoreSeeds;

class PendingInvitationCountTest : public InvitationStoreFixture {
protected:
    std::unique_ptr<PendingInvitationCount> makeCount(PendingInvitationCount::Counter counter = {}) {
        PendingInvitationCount::Dependencies deps;
        deps.container = m_container;
        deps.clock = clock;
        deps.center = &center;
        deps.defaults = m_defaults;
        deps.responded = responded;
        deps.accounts = [] { return QStringList{QString::fromLatin1(kMe)}; };
        deps.syncActor = actorSource();
        deps.activity = &activity;
        deps.reader = reader;
        deps.counter = std::move(counter);
        deps.readerJobHook = readerHook();
        return std::make_unique<PendingInvitationCount>(std::move(deps));
    }

    // A count that finishes after `delay` on the clock with `value`.
    static QCoro::Task<qint64> after(std::shared_ptr<ManualClock> clock, Clock::Duration delay,
                                     qint64 value) {
        co_await clock->sleep(delay);
        co_return value;
    }
};

TEST_F(PendingInvitationCountTest, CountsTheStoreOffTheMainThreadAfterTheBackfill) {
    const auto work = seeds().calendar("work", kMe);
    auto old = seeds().invitation("old", work, inDays(1), Seeds::awaiting({kMe}));
    old->setNeedsActionAttendeeEmailsJSON(std::nullopt);  // only the backfill makes it countable
    seeds().invitation("weekly_1", work, inDays(2), Seeds::awaiting({kMe}), QStringLiteral("weekly"));
    seeds().invitation("weekly_2", work, inDays(9), Seeds::awaiting({kMe}), QStringLiteral("weekly"));
    context().save();

    auto count = makeCount();
    QList<qint64> published;
    QObject::connect(count.get(), &PendingInvitationCount::countChanged, [&](qint64 n) { published << n; });
    count->start();
    ASSERT_TRUE(spinUntil([&] { return count->count() == 2; }));
    EXPECT_EQ(published, QList<qint64>{2});
    EXPECT_GE(readerJobs.load(), 1);
    EXPECT_FALSE(readerRanOnMain.load());

    responded->markResponded(QStringLiteral("old"));
    clock->advance(PendingInvitationCount::kThrottle);
    ASSERT_TRUE(spinUntil([&] { return count->count() == 1; }));
    EXPECT_FALSE(readerRanOnMain.load());
}

TEST_F(PendingInvitationCountTest, ChangesInsideTheThrottleWindowWaitForItsEndAndCountOnce) {
    for (const int changes : {1, 3}) {
        SCOPED_TRACE(changes);
        auto count = makeCount([](PendingInvitationRule, OwnReplies) -> QCoro::Task<qint64> { co_return 0; });
        count->start();
        ASSERT_EQ(count->countsStarted(), 1);
        clock->advance(200ms);
        for (int i = 0; i < changes; ++i)
            responded->markResponded(QStringLiteral("e%1-%2").arg(changes).arg(i));
        clock->advance(549ms);
        EXPECT_EQ(count->countsStarted(), 1);
        clock->advance(1ms);
        EXPECT_EQ(count->countsStarted(), 2);
        clock->advance(5s);
        EXPECT_EQ(count->countsStarted(), 2);
        // Long after the last count a request counts at once.
        responded->markResponded(QStringLiteral("late-%1").arg(changes));
        EXPECT_EQ(count->countsStarted(), 3);
    }
}

TEST_F(PendingInvitationCountTest, ASyncWhileInactiveCountsNothingUntilActivationCountsOnceAtOnce) {
    auto count = makeCount([](PendingInvitationRule, OwnReplies) -> QCoro::Task<qint64> { co_return 4; });
    count->start();
    clock->advance(5s);
    ASSERT_EQ(count->countsStarted(), 1);

    activity.setActive(false);
    center.post(QString::fromLatin1(PendingInvitationCount::kSyncFinished));
    center.post(QString::fromLatin1(PendingInvitationCount::kSyncFinished));
    clock->advance(5s);
    EXPECT_EQ(count->countsStarted(), 1);
    EXPECT_TRUE(count->hasDeferredRefresh());

    activity.setActive(true);
    EXPECT_EQ(count->countsStarted(), 2);  // without waiting for the clock
    activity.setActive(false);
    activity.setActive(true);
    EXPECT_EQ(count->countsStarted(), 2);  // nothing asked for meanwhile
}

TEST_F(PendingInvitationCountTest, AnOvertakenCountNeverShowsAndAFailedOneKeepsTheLastNumber) {
    int calls = 0;
    // The first count is slow and would say 5; the second, started later, says 7.
    auto count = makeCount([this, &calls](PendingInvitationRule, OwnReplies) {
        ++calls;
        if (calls == 1) return after(clock, 2s, 5);
        if (calls == 2) return after(clock, 1s, 7);
        return [](std::shared_ptr<ManualClock> clock) -> QCoro::Task<qint64> {
            co_await clock->sleep(1s);
            throw std::runtime_error("store unreadable");
        }(clock);
    });
    QList<qint64> published;
    QObject::connect(count.get(), &PendingInvitationCount::countChanged, [&](qint64 n) { published << n; });
    count->start();
    count->recount();
    clock->advance(3s);
    EXPECT_EQ(count->count(), 7);
    EXPECT_EQ(published, QList<qint64>{7});

    count->recount();
    clock->advance(3s);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(count->count(), 7);
    EXPECT_EQ(published, QList<qint64>{7});
}

// As at quit, once the event loop has ended: the count's read can no longer
// have its result delivered, and the count's going must still end it and let
// go of the store, wherever the read is.
TEST_F(PendingInvitationCountTest, ACountDestroyedWhileItsReadIsUndeliveredLetsGoOfTheStore) {
    struct Case {
        const char* name;
        bool filling;  // waits on the sync actor's fill of the index, else on the read
        bool queued;   // behind another job when the count goes
    };
    const Case cases[] = {
        {"fill queued behind another sync job", true, true},
        {"read queued behind another read", false, true},
        {"read, its result not yet delivered", false, false},
    };
    const auto work = seeds().calendar("work", kMe);
    seeds().invitation("lunch", work, inDays(1), Seeds::awaiting({kMe}));
    context().save();
    run(actor->runJob([](ModelContext&) {}));  // the actor's own context holds the store from here on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const long storeOwners = m_container.use_count();
        PendingInvitationCount::Dependencies deps;
        deps.container = m_container;
        deps.clock = clock;
        deps.center = &center;
        deps.defaults = m_defaults;
        deps.responded = responded;
        deps.accounts = [] { return QStringList{QString::fromLatin1(kMe)}; };
        if (c.filling) deps.syncActor = actorSource();
        deps.activity = &activity;
        deps.reader = reader;
        auto owner = std::make_unique<PendingInvitationCount>(std::move(deps));
        std::promise<void> gate;
        const auto opened = gate.get_future().share();
        std::optional<QCoro::Task<void>> syncJob;
        if (c.filling)
            syncJob.emplace(actor->runJob([opened](ModelContext&) { opened.wait(); }));
        else
            reader->post([opened] { opened.wait(); });
        if (!c.queued) gate.set_value();
        owner->start();
        if (!c.queued) reader->drain();
        owner.reset();
        EXPECT_EQ(actor->callsInFlight(), c.filling ? 1 : 0);  // only the other job
        if (c.queued) gate.set_value();
        reader->drain();
        EXPECT_EQ(m_container.use_count(), storeOwners);
        // Whatever was posted for the dead count finds nothing to run.
        EXPECT_TRUE(spinUntil([&] { return actor->callsInFlight() == 0; }));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(m_container.use_count(), storeOwners);
    }
}

}  // namespace
}  // namespace orvu::test
