/*
 * Checks how CalendarStore numbers changes and hands them to observers. publish() raises the
 * revision at once on whichever thread calls it, but observers run later, when the owning thread's
 * event loop turns. Tests therefore publish first, then call deliverOnMain() and compare what a
 * Recorder collected. The registry tests add that a container object maps to one shared store,
 * which is how a worker thread and the owning thread reach the same revision count.
 */
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/OrvuMigrationPlan.h"
#include "OrvuCore/Store/OrvuSchemaVersions.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/CalendarStore.h"
#include "OrvuSync/CalendarStoreRegistry.h"
#include "tests/OrvuPersistence/WorkerThread.h"

namespace orvu {
namespace {

using Reason = StoreChange::Reason;
using Interval = GregorianCalendar::DateInterval;

const QString kMe = "me@example.com";

class CalendarStoreTest : public ::testing::Test {
protected:
    // A different name gives a separate file and so an independent container within the same test.
    std::shared_ptr<ModelContainer> openContainer(const QString& name = "default.store") {
        return ModelContainer::open(StoreConfiguration::file(m_dir.filePath(name)), OrvuSchemaV8::schema(),
                                    OrvuMigrationPlan::plan());
    }

    static std::shared_ptr<Calendar> calendar(const QString& googleID) {
        return std::make_shared<Calendar>(Calendar::compoundID(googleID, kMe), googleID, "Cal " + googleID,
                                          "#123456", true, false, "owner", 0, kMe);
    }

    // Lets the owning (main) thread's event loop deliver what was posted.
    static void deliverOnMain() { QCoreApplication::processEvents(); }

    // Observes `store` and records every change with the thread it arrived on.
    struct Recorder {
        std::vector<StoreChange> changes;
        std::vector<QThread*> threads;
        // Declared last on purpose: the vectors exist before the callback can be registered, and
        // the token is destroyed, and so cancelled, before they are.
        ObservationToken token;
        // The callback captures this, so a Recorder must stay at its address. Tests that need to
        // control its lifetime use unique_ptr or emplace it in an optional instead of moving it.
        explicit Recorder(CalendarStore& store)
            : token(store.observeChanges([this](const StoreChange& change) {
                  changes.push_back(change);
                  threads.push_back(QThread::currentThread());
              })) {}
        std::vector<qint64> revisions() const {
            std::vector<qint64> result;
            for (const auto& change : changes) result.push_back(change.revision);
            return result;
        }
    };

    // Removes the store files when the fixture ends, after the containers local to a test body
    // have been released.
    QTemporaryDir m_dir;
};

TEST_F(CalendarStoreTest, RevisionStartsAtZeroAndEachPublishAddsOneAlsoWithoutObservers) {
    CalendarStore store(openContainer());
    EXPECT_EQ(store.revision(), 0);
    for (qint64 expected = 1; expected <= 3; ++expected) {
        store.publish(Reason::localMutation);
        EXPECT_EQ(store.revision(), expected);
    }
    // Running the event loop delivers notices but must not change the count.
    deliverOnMain();
    EXPECT_EQ(store.revision(), 3);
}

TEST_F(CalendarStoreTest, RegistryGivesOneStorePerContainerObjectEachWithItsOwnRevisionCount) {
    const auto first = openContainer("first.store");
    const auto second = openContainer("second.store");
    const auto store = CalendarStoreRegistry::storeFor(first);
    // Asking again with the same container returns the same store, not an equal new one.
    EXPECT_EQ(CalendarStoreRegistry::storeFor(first), store);
    EXPECT_EQ(store->modelContainer(), first);

    const auto other = CalendarStoreRegistry::storeFor(second);
    EXPECT_NE(other, store);
    store->publish(Reason::localMutation);
    store->publish(Reason::localMutation);
    EXPECT_EQ(store->revision(), 2);
    // Two publishes on one store leave the other at zero, so the counter is not shared between
    // containers.
    EXPECT_EQ(other->revision(), 0);
    other->publish(Reason::localMutation);
    EXPECT_EQ(other->revision(), 1);
    EXPECT_THROW(CalendarStoreRegistry::storeFor(nullptr), std::invalid_argument);
}

TEST_F(CalendarStoreTest,
       AChangeCarriesItsRevisionReasonKeysAndIntervalAndReachesObserversOnlyThroughTheEventLoop) {
    CalendarStore store(openContainer());
    Recorder recorder(store);
    // The second value is a length in seconds: 7 * 86,400 = 604,800.
    const Interval week{Date::fromUnixSeconds(1'772'355'600), 7 * 86'400.0};
    store.publish(Reason::localMutation);
    store.publish(Reason::sync, {"primary__me"}, week);
    store.publish(Reason::historySync);
    EXPECT_TRUE(recorder.changes.empty());  // never delivered inside publish()

    deliverOnMain();
    // Keys and interval default to empty and absent when publish() gets only a reason, as in the
    // first and third rows.
    const std::vector<StoreChange> expected{
        {1, Reason::localMutation, {}, std::nullopt},
        {2, Reason::sync, {"primary__me"}, week},
        {3, Reason::historySync, {}, std::nullopt},
    };
    EXPECT_EQ(recorder.changes, expected);
}

TEST_F(CalendarStoreTest, ChangesAreEqualOnlyWhenAllFourFieldsMatch) {
    const Interval hour{Date::fromUnixSeconds(1'772'355'600), 3600};
    const StoreChange base{4, Reason::localMutation, {"a"}, hour};
    struct Case {
        const char* name;
        StoreChange other;
        bool equal;
    };
    // Each unequal row alters one field of base, so a comparison that forgot a field would fail on
    // the row naming it. The last row keeps the start and doubles the length from 3600 to 7200,
    // which moves only the end.
    const Case cases[] = {
        {"same", {4, Reason::localMutation, {"a"}, hour}, true},
        {"revision", {5, Reason::localMutation, {"a"}, hour}, false},
        {"reason", {4, Reason::sync, {"a"}, hour}, false},
        {"keys", {4, Reason::localMutation, {"a", "b"}, hour}, false},
        {"interval absent", {4, Reason::localMutation, {"a"}, std::nullopt}, false},
        {"interval end", {4, Reason::localMutation, {"a"}, Interval{hour.start, 7200}}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(base == c.other, c.equal) << c.name;
    EXPECT_EQ((StoreChange{4, Reason::sync, {}, std::nullopt}),
              (StoreChange{4, Reason::sync, {}, std::nullopt}));
}

TEST_F(CalendarStoreTest, AnObserverThatComesLateGetsNoBacklogOnlyLaterChanges) {
    CalendarStore store(openContainer());
    Recorder early(store);
    store.publish(Reason::localMutation);
    store.publish(Reason::localMutation);
    Recorder late(store);  // registered after publishing, before delivery
    store.publish(Reason::localMutation);
    deliverOnMain();

    EXPECT_EQ(early.revisions(), (std::vector<qint64>{1, 2, 3}));
    // Who receives a change is settled when it is published. Late was registered before any
    // delivery, yet changes 1 and 2 pass it by.
    EXPECT_EQ(late.revisions(), (std::vector<qint64>{3}));

    // Nothing is kept for nobody: with no observer a publish leaves no backlog.
    CalendarStore quiet(openContainer("quiet.store"));
    for (int i = 0; i < 1000; ++i) quiet.publish(Reason::localMutation);
    Recorder latecomer(quiet);
    deliverOnMain();
    EXPECT_TRUE(latecomer.changes.empty());
    quiet.publish(Reason::localMutation);
    deliverOnMain();
    // The 1000 unobserved publishes still counted, so the first change seen here is number 1001.
    EXPECT_EQ(latecomer.revisions(), (std::vector<qint64>{1001}));
}

TEST_F(CalendarStoreTest, AnObserverUnregisteredBeforeDeliveryGetsNothingAlsoWhenAnotherObserverCancelsIt) {
    CalendarStore store(openContainer());
    auto cancelled = std::make_unique<Recorder>(store);
    Recorder second(store);
    // An optional lets the callback below refer to this recorder although it is registered only
    // afterwards. That order matters: first must be called before third for its cancel to come in
    // time.
    std::optional<Recorder> third;
    int firstCalls = 0;
    auto first = store.observeChanges([&](const StoreChange&) {
        ++firstCalls;
        third->token.cancel();  // during a delivery: the later observer is skipped
    });
    third.emplace(store);

    // All four observers are registered at this point, so the change is meant for each of them
    // until a token is cancelled.
    store.publish(Reason::localMutation);
    cancelled.reset();  // after publishing, before delivery
    deliverOnMain();

    // The cancellations on either side do not disturb an observer that is still registered.
    EXPECT_EQ(second.revisions(), (std::vector<qint64>{1}));
    EXPECT_EQ(firstCalls, 1);
    EXPECT_TRUE(third->changes.empty());
}

TEST_F(CalendarStoreTest, ATokenMayOutliveItsStoreAndAPendingDeliveryOfADestroyedStoreIsDropped) {
    auto store = std::make_unique<CalendarStore>(openContainer());
    auto recorder = std::make_unique<Recorder>(*store);
    store->publish(Reason::localMutation);
    // The delivery is already posted when the store goes. Running the loop afterwards must neither
    // call the recorder nor touch the destroyed store.
    store.reset();
    deliverOnMain();
    EXPECT_TRUE(recorder->changes.empty());
    recorder.reset();  // cancels against a store that is gone
}

TEST_F(CalendarStoreTest, ObservingFromAnotherThreadThanTheOwningOneIsRefused) {
    CalendarStore store(openContainer());
    test::WorkerThread worker;
    // worker.run passes the exception on to the calling thread, where it can be checked. Only
    // observing is tied to the owning thread; publishing from others is allowed, as the tests
    // below show.
    EXPECT_THROW(worker.run([&] { auto token = store.observeChanges([](const StoreChange&) {}); }),
                 std::logic_error);
}

TEST_F(CalendarStoreTest,
       ChangesPublishedByAnotherContextsThreadReachObserversOnTheOwningThreadInRevisionOrder) {
    const auto container = openContainer();
    // Created on this thread, which makes it the owning one even though the worker later asks the
    // registry for the same store.
    const auto store = CalendarStoreRegistry::storeFor(container);
    ModelContext mainContext(container);
    std::vector<qint64> insertedSeenOnMain;
    auto storeToken = mainContext.observe<Calendar>([&](const EntityChange& change) {
        insertedSeenOnMain.insert(insertedSeenOnMain.end(), change.inserted.begin(), change.inserted.end());
    });
    Recorder recorder(*store);

    test::WorkerThread worker;
    // Declared outside the lambda so that the context outlives the first run, but it is created,
    // used and destroyed on the worker thread.
    std::unique_ptr<ModelContext> workerContext;
    worker.run([&] {
        workerContext = std::make_unique<ModelContext>(container);
        workerContext->insert(calendar("team"));
        workerContext->save();
        // Going through the registry must find the store made above; with a second store this
        // change would never reach the recorder.
        CalendarStoreRegistry::storeFor(container)->publish(Reason::localMutation, {"team__me"});
    });
    store->publish(Reason::localMutation);  // the owning thread's own save
    worker.run([&] {
        // These 50 follow the worker's first publish and the owning thread's one, so the last
        // revision is 1 + 1 + 50 = 52.
        for (int i = 0; i < 50; ++i) store->publish(Reason::sync);
    });

    // Changes from another thread wait for the event loop just as local ones do.
    EXPECT_TRUE(recorder.changes.empty());
    deliverOnMain();

    std::vector<qint64> expectedRevisions;
    for (qint64 r = 1; r <= 52; ++r) expectedRevisions.push_back(r);
    EXPECT_EQ(recorder.revisions(), expectedRevisions);
    EXPECT_EQ(recorder.changes.front(), (StoreChange{1, Reason::localMutation, {"team__me"}, std::nullopt}));
    for (QThread* thread : recorder.threads) EXPECT_EQ(thread, QThread::currentThread());
    EXPECT_EQ(insertedSeenOnMain.size(), 1u);  // the worker's commit reached the owning thread's context too
    EXPECT_EQ(store->revision(), 52);

    // The context is released on the thread that created it, before the worker goes away.
    worker.run([&] { workerContext.reset(); });
}

TEST_F(CalendarStoreTest, PublishersOnTwoThreadsAtOnceDeliverEveryRevisionOnceAndInOrder) {
    CalendarStore store(openContainer());
    Recorder recorder(store);
    // Both threads publish at the same time. Taking a number and queuing the change have to act as
    // one step, or a higher revision could be delivered before a lower one.
    std::thread other([&] {
        for (int i = 0; i < 500; ++i) store.publish(Reason::sync);
    });
    for (int i = 0; i < 500; ++i) store.publish(Reason::localMutation);
    // Joining first ensures that all changes are posted before the loop runs.
    other.join();
    deliverOnMain();

    std::vector<qint64> expectedRevisions;
    // 500 from each thread make 1000 revisions. How the two reasons interleave is left to chance,
    // so only the numbers are compared.
    for (qint64 r = 1; r <= 1000; ++r) expectedRevisions.push_back(r);
    EXPECT_EQ(recorder.revisions(), expectedRevisions);
}

}  // namespace
}  // namespace orvu
