#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDeadlineTimer>
#include <QtCore/QThread>
#include <future>
#include <thread>

#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "Support/WaitLimits.h"

namespace orvu {
namespace {

// Runs the current thread's event loop until `done` holds, with a generous
// bound so that a lost delivery fails the test instead of hanging it.
template <typename Predicate>
bool processEventsUntil(Predicate done) {
    QDeadlineTimer deadline(test::scaledMs(10000));
    while (!done() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

TEST(NotificationCenter, DeliversToObserversOfTheNameInRegistrationOrder) {
    NotificationCenter center;
    QStringList calls;
    auto first = center.addObserver(QStringLiteral("orvu.calendarChanged"), [&](const Notification& n) {
        calls << QStringLiteral("first:") + n.name + QLatin1Char(':') +
                     n.userInfo.value(QStringLiteral("id")).toString();
    });
    auto other = center.addObserver(QStringLiteral("orvu.other"),
                                    [&](const Notification&) { calls << QStringLiteral("other"); });
    auto every = center.addObserver(
        QString(), [&](const Notification& n) { calls << QStringLiteral("every:") + n.name; });
    auto second = center.addObserver(QStringLiteral("orvu.calendarChanged"),
                                     [&](const Notification&) { calls << QStringLiteral("second"); });

    center.post(QStringLiteral("orvu.calendarChanged"), {{QStringLiteral("id"), QStringLiteral("c1")}});
    center.post(QStringLiteral("orvu.unobserved"));
    EXPECT_EQ(calls, (QStringList{QStringLiteral("first:orvu.calendarChanged:c1"),
                                  QStringLiteral("every:orvu.calendarChanged"), QStringLiteral("second"),
                                  QStringLiteral("every:orvu.unobserved")}));
}

TEST(NotificationCenter, TokensUnregisterWhenDroppedEvenAfterTheCenterIsGone) {
    auto center = std::make_unique<NotificationCenter>();
    int calls = 0;
    const QString name = QStringLiteral("n");
    {
        auto scoped = center->addObserver(name, [&](const Notification&) { ++calls; });
        center->post(name);
    }
    center->post(name);
    EXPECT_EQ(calls, 1);

    auto moved = center->addObserver(name, [&](const Notification&) { ++calls; });
    NotificationCenter::Token target = std::move(moved);
    moved.reset();  // a moved-from token owns nothing
    center->post(name);
    EXPECT_EQ(calls, 2);
    target = center->addObserver(name, [&](const Notification&) { calls += 10; });  // the old one is released
    center->post(name);
    EXPECT_EQ(calls, 12);
    target.reset();
    center->post(name);
    EXPECT_EQ(calls, 12);

    auto outliving = center->addObserver(name, [&](const Notification&) { ++calls; });
    center.reset();
    outliving.reset();  // no crash, nothing to do
    SUCCEED();
}

TEST(NotificationCenter, ObserversMayChangeTheObserverListDuringDelivery) {
    NotificationCenter center;
    const QString name = QStringLiteral("n");
    QStringList calls;
    NotificationCenter::Token self, later, added;
    auto remover = center.addObserver(name, [&](const Notification&) {
        calls << QStringLiteral("remover");
        later.reset();  // removes an observer not yet called in this post
        self.reset();   // and itself, while running
        added = center.addObserver(name, [&](const Notification&) { calls << QStringLiteral("added"); });
    });
    self = std::move(remover);
    later = center.addObserver(name, [&](const Notification&) { calls << QStringLiteral("later"); });
    auto reposter = center.addObserver(name, [&](const Notification& n) {
        calls << QStringLiteral("reposter");
        if (!n.userInfo.contains(QStringLiteral("again")))
            center.post(name, {{QStringLiteral("again"), true}});
    });

    center.post(name);
    EXPECT_EQ(calls, (QStringList{QStringLiteral("remover"), QStringLiteral("reposter"),
                                  QStringLiteral("reposter"), QStringLiteral("added")}));
}

TEST(NotificationCenter, QueuedObserversRunOnTheirOwnThread) {
    NotificationCenter center;
    QThread worker;
    worker.start();

    std::promise<QThread*> deliveredOn;
    auto token = center.addObserver(
        QStringLiteral("n"),
        [&](const Notification& n) {
            EXPECT_EQ(n.userInfo.value(QStringLiteral("k")).toInt(), 7);
            deliveredOn.set_value(QThread::currentThread());
        },
        &worker);
    center.post(QStringLiteral("n"), {{QStringLiteral("k"), 7}});
    auto future = deliveredOn.get_future();
    ASSERT_EQ(future.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_EQ(future.get(), &worker);

    token.reset();  // releases its context on the worker thread
    worker.quit();
    worker.wait();
}

TEST(NotificationCenter, PostsFromOtherThreadsReachTheMainThreadUnlessTheTokenIsDroppedFirst) {
    NotificationCenter center;
    QThread* const mainThread = QThread::currentThread();
    QThread* seenOn = nullptr;
    int dropped = 0;
    auto kept = center.addObserver(
        QStringLiteral("n"), [&](const Notification&) { seenOn = QThread::currentThread(); }, mainThread);
    auto droppedToken = center.addObserver(
        QStringLiteral("n"), [&](const Notification&) { ++dropped; }, mainThread);

    std::thread poster([&] { center.post(QStringLiteral("n")); });
    poster.join();
    EXPECT_EQ(seenOn, nullptr);  // queued, not yet run
    droppedToken.reset();

    ASSERT_TRUE(processEventsUntil([&] { return seenOn != nullptr; }));
    EXPECT_EQ(seenOn, mainThread);
    QCoreApplication::processEvents();
    EXPECT_EQ(dropped, 0);
}

// A later post outlives its center safely: a center gone before the event
// loop runs is not touched (the queued post of a dropped center used to run
// on freed memory).
TEST(NotificationCenter, APostForLaterReachesALiveCenterAndSkipsOneThatIsGone) {
    int heard = 0;
    {
        auto gone = std::make_unique<NotificationCenter>();
        auto token = gone->addObserver(QStringLiteral("n"), [&](const Notification&) { ++heard; });
        gone->postLater(QStringLiteral("n"));
        token.reset();
        gone.reset();
    }
    NotificationCenter live;
    auto token = live.addObserver(QStringLiteral("n"), [&](const Notification& n) {
        heard += n.userInfo.value(QStringLiteral("count")).toInt();
    });
    live.postLater(QStringLiteral("n"), {{QStringLiteral("count"), 10}});
    EXPECT_EQ(heard, 0);  // not before the event loop runs
    ASSERT_TRUE(processEventsUntil([&] { return heard != 0; }));
    EXPECT_EQ(heard, 10);
}

}  // namespace
}  // namespace orvu
