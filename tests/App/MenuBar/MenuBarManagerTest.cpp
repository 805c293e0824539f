#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtTest/QSignalSpy>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "MenuBarStoreSupport.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "Support/Coro.h"
#include "orvu_Calendar/Demo/DemoMode.h"
#include "orvu_Calendar/MenuBar/MenuBarManager.h"

namespace orvu {
namespace {

using namespace std::chrono_literals;
using test::at;

// A builder the test steers: it hands out `next`, throws while `fails`, and
// holds each build until released while `holds`.
class ScriptedBuilder {
public:
    // Runs on the manager's reading thread while the test steers from its own, so the state is
    // touched under m_mutex. The count of started builds rises before the hold, which lets a test
    // know that a read is under way. The count of finished ones rises before the throw, so a
    // failed build counts as finished too.
    MenuBarScheduleSnapshot build(Date now) {
        std::unique_lock lock(m_mutex);
        ++m_started;
        m_changed.notify_all();
        // Waiting gives up the mutex; otherwise release() and setHolds() could not get in to end
        // the hold.
        m_changed.wait(lock, [&] { return !m_holds || m_released > 0; });
        // One release lets one held build through. A build that was not held leaves the count as
        // it is.
        if (m_holds) --m_released;
        ++m_finished;
        m_changed.notify_all();
        if (m_fails) throw std::runtime_error("store unreadable");
        MenuBarScheduleSnapshot snapshot = m_next;
        // Stamped with the time the manager passed in, so a snapshot given to setNext() needs no
        // load time of its own.
        snapshot.loadedAt = now;
        return snapshot;
    }
    MenuBarManager::SnapshotBuilder function() {
        // The function keeps a bare pointer to this builder, which must therefore outlive the
        // manager that calls it. The container argument is ignored.
        return [this](const std::shared_ptr<ModelContainer>&, Date now) { return build(now); };
    }
    void setNext(MenuBarScheduleSnapshot snapshot) {
        std::lock_guard lock(m_mutex);
        m_next = std::move(snapshot);
    }
    void setFails(bool fails) {
        std::lock_guard lock(m_mutex);
        m_fails = fails;
    }
    void setHolds(bool holds) {
        std::lock_guard lock(m_mutex);
        m_holds = holds;
        // Wakes a build already waiting, so that switching the hold off frees it without a
        // release().
        m_changed.notify_all();
    }
    void release() {
        std::lock_guard lock(m_mutex);
        ++m_released;
        m_changed.notify_all();
    }
    int started() {
        std::lock_guard lock(m_mutex);
        return m_started;
    }
    int finished() {
        std::lock_guard lock(m_mutex);
        return m_finished;
    }
    // Blocks without running the event loop, so nothing the build posts is delivered.
    void waitUntilStarted(int count) {
        // For tests that must catch the manager before it receives a result: spinning the event
        // loop here would deliver it.
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [&] { return m_started >= count; });
    }
    void waitUntilFinished(int count) {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [&] { return m_finished >= count; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    MenuBarScheduleSnapshot m_next;
    bool m_fails = false;
    bool m_holds = false;
    int m_released = 0;
    int m_started = 0;
    int m_finished = 0;
};

// Leaves loadedAt unset, because ScriptedBuilder::build() fills it in.
MenuBarScheduleSnapshot snapshotWith(const QString& title, Date start, Date end) {
    MenuBarScheduleSnapshot snapshot;
    snapshot.event = MenuBarEventSnapshot{title, start, end};
    snapshot.candidateCount = 1;
    return snapshot;
}

// Holds what the managers borrow. They keep pointers to the notification center, the builder and
// this fixture, so a test makes its manager as a local, which is gone before these members are.
class MenuBarManagerTest : public ::testing::Test, public test::MenuBarStore {
protected:
    std::unique_ptr<MenuBarManager> makeManager(std::shared_ptr<Clock> clock, bool demo = false) {
        MenuBarManager::Environment environment;
        environment.clock = std::move(clock);
        environment.defaults = defaults;
        environment.notifications = &center;
        environment.calendar = calendar;
        environment.demoModeActive = demo;
        // Read through the fixture at the time of the call, so a test can change the focus clock
        // under a living manager.
        environment.pomodoro = [this] { return pomodoro; };
        environment.build = builder.function();
        return std::make_unique<MenuBarManager>(std::move(environment));
    }

    // Lets the 75 ms pause pass and waits for the build it starts to end.
    void settleBuild(MenuBarManager& manager, int finishedBefore) {
        clock->advance(MenuBarManager::kSettleDelay);
        // Both conditions are needed: the finished count rises on the reading thread, before the
        // manager has taken the result and ended the refresh.
        ASSERT_TRUE(test::spinUntil(
            [&] { return builder.finished() > finishedBefore && !manager.isRefreshInFlight(); }));
    }

    // 10:00 in Warsaw.
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(at("2027-04-01T08:00:00Z"));
    std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
    NotificationCenter center;
    ScriptedBuilder builder;
    std::optional<MenuBarPomodoroReading> pomodoro;
};

TEST_F(MenuBarManagerTest, ChangesDuringABuildCauseExactlyOneFollowUp) {
    auto manager = makeManager(clock);
    builder.setHolds(true);
    manager->configure(container);
    clock->advance(MenuBarManager::kSettleDelay);
    // The changes must arrive while the read runs, so the test waits for the start before it posts
    // them.
    ASSERT_TRUE(test::spinUntil([&] { return builder.started() == 1; }));
    for (int i = 0; i < 5; ++i) center.post(QString::fromLatin1(MenuBarManager::kCalendarDidMutate));
    EXPECT_EQ(manager->queuedRequestCount(), 5);
    // With the hold off, the follow-up build passes as well and needs no release of its own.
    builder.setHolds(false);
    builder.release();
    ASSERT_TRUE(
        test::spinUntil([&] { return manager->queuedRequestCount() == 0 && builder.finished() == 1; }));
    // The five queued requests have been folded into one refresh, which is now in its settle
    // pause. It has not reached the builder yet, so the clock must move once more.
    EXPECT_TRUE(manager->isRefreshInFlight());  // the one follow-up
    clock->advance(MenuBarManager::kSettleDelay);
    ASSERT_TRUE(test::spinUntil([&] { return !manager->isRefreshInFlight(); }));
    EXPECT_EQ(builder.started(), 2);
    EXPECT_EQ(manager->queuedRequestCount(), 0);
}

// Destroying the manager (as the application does once its event loop has
// ended) must end the refresh in flight at whatever point it waits, and let
// go of the store, the clock and the reader; nothing of it may run later.
TEST_F(MenuBarManagerTest, DestroyingTheManagerEndsTheRefreshInFlightAndReleasesTheStore) {
    enum class Stage { settlePause, readRunning, resultUndelivered };
    struct Case {
        const char* name;
        Stage stage;
    };
    const Case cases[] = {
        {"during the settle pause", Stage::settlePause},
        {"while the store read runs", Stage::readRunning},
        {"after the read, before its result reaches the main thread", Stage::resultUndelivered},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto caseClock = std::make_shared<ManualClock>(clock->now());
        // Watches the clock without owning it, so the test can tell at the end whether something
        // of the manager still does.
        const std::weak_ptr<ManualClock> clockAlive = caseClock;
        // Counted before the manager exists; the same number afterwards means that it kept no
        // share of the store.
        const long storeOwners = container.use_count();
        auto manager = makeManager(caseClock);
        QSignalSpy finished(manager.get(), &MenuBarManager::snapshotRefreshFinished);
        const int startedBefore = builder.started();
        const int finishedBefore = builder.finished();
        // Just the middle stage needs a read that stays open; in the last one the read must run to
        // its end.
        builder.setHolds(c.stage == Stage::readRunning);
        manager->configure(container);
        ASSERT_TRUE(manager->isRefreshInFlight());

        std::atomic<bool> destroying = false;
        std::thread releaser;
        if (c.stage != Stage::settlePause) {
            caseClock->advance(MenuBarManager::kSettleDelay);
            // Blocks instead of spinning, which keeps the manager from receiving anything before
            // it is destroyed.
            builder.waitUntilStarted(startedBefore + 1);
        }
        // This thread is about to be inside reset(), and if the destructor waits for the read,
        // nothing here could let it go. A second thread does that once the flag is set.
        if (c.stage == Stage::readRunning) {
            // The read is let go once destruction has begun, from the reader's side.
            releaser = std::thread([&] {
                while (!destroying.load()) std::this_thread::yield();
                builder.release();
            });
        }
        if (c.stage == Stage::resultUndelivered) builder.waitUntilFinished(finishedBefore + 1);

        // Confirms the stage: had the refresh already reported its end, there would be nothing in
        // flight to destroy.
        EXPECT_EQ(finished.count(), 0);
        destroying = true;
        manager.reset();
        // The thread uses locals of this loop by reference, and destroying a std::thread that is
        // still joinable ends the program.
        if (releaser.joinable()) releaser.join();
        builder.setHolds(false);

        // A sleep left on the clock would mean that part of the refresh is still waiting to be
        // resumed.
        EXPECT_EQ(caseClock->pendingSleepCount(), 0u);
        EXPECT_EQ(container.use_count(), storeOwners);
        // Drops the test's own share, so the weak pointer expires unless another owner is left.
        caseClock.reset();
        EXPECT_TRUE(clockAlive.expired());
        // Whatever was posted for the dead manager finds nothing to run.
        QCoreApplication::processEvents();
        // processEvents() does not carry out deferred deletions, so they are sent by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Destroyed in the settle pause, the manager never reached the builder, so the count
        // stands still; in the other two stages one read ran.
        EXPECT_EQ(builder.finished(), finishedBefore + (c.stage == Stage::settlePause ? 0 : 1));
    }
}

TEST_F(MenuBarManagerTest, FailedBuildKeepsTheLabelAndRetriesThreeHundredSecondsLater) {
    struct Case {
        const char* name;
        bool demo;
    };
    for (const Case& c : {Case{"system clock", false}, Case{"frozen demo clock", true}}) {
        SCOPED_TRACE(c.name);
        auto manual = std::make_shared<ManualClock>(at("2027-04-01T08:00:00Z"));
        // settleBuild() advances the fixture's clock, so it has to be the one this case's manager
        // runs on.
        clock = manual;
        std::shared_ptr<Clock> used =
            c.demo ? DemoMode::makeClock(manual, true) : std::shared_ptr<Clock>(manual);
        const Date now = used->now();
        builder.setFails(false);
        // The odd second covers the settle pause. On a moving clock 7201 s less 0.075 s is
        // 7200.925 s, still 120 whole minutes; an event at exactly 7200 s would read "in 1h 59m".
        builder.setNext(
            snapshotWith(QStringLiteral("Review"), now.addingSeconds(7201), now.addingSeconds(9000)));
        auto manager = makeManager(used, c.demo);
        manager->configure(container);
        // No build of this case has run yet, since the clock has not moved since configure(). The
        // builder's count still holds those of the case before.
        const int before = builder.finished();
        settleBuild(*manager, before);
        const QString label = manager->statusText();
        EXPECT_TRUE(label.endsWith(QStringLiteral("in 2h 0m"))) << label.toStdString();

        builder.setFails(true);
        center.post(QString::fromLatin1(MenuBarManager::kSyncFinished));
        settleBuild(*manager, before + 1);
        // The failed build is the second of this case; the snapshot from the first has to survive
        // it.
        ASSERT_EQ(builder.finished(), before + 2);
        EXPECT_TRUE(manager->scheduleSnapshot().has_value());
        builder.setFails(false);
        // Within 300 s only the label ticks; the first tick after them asks again.
        manual->advance(299s);
        EXPECT_EQ(builder.started(), before + 2);
        EXPECT_FALSE(manager->statusText().isEmpty());
        // Now 299 + 31 = 330 s have passed since the failure, beyond the 300 s wait. The retry has
        // its own settle pause, which settleBuild() lets pass.
        manual->advance(31s);
        settleBuild(*manager, before + 2);
        EXPECT_EQ(builder.finished(), before + 3);
    }
}

TEST_F(MenuBarManagerTest, SnapshotFallsDueAtTheEarliestOfLifetimeEventEndAndMidnight) {
    struct Case {
        const char* loaded;
        std::optional<std::pair<const char*, const char*>> event;
        const char* due;
    };
    // Without an event a snapshot lasts five minutes. A running event that ends at 08:02 brings
    // that forward, one that ends at 10:00 does not. Warsaw is two hours ahead of UTC here, so its
    // midnight is 22:00Z, two minutes after the load at 21:58Z.
    const Case cases[] = {
        {"2027-04-01T08:00:00Z", std::nullopt, "2027-04-01T08:05:00Z"},
        {"2027-04-01T08:00:00Z", std::pair{"2027-04-01T07:30:00Z", "2027-04-01T08:02:00Z"},
         "2027-04-01T08:02:00Z"},
        {"2027-04-01T08:00:00Z", std::pair{"2027-04-01T09:00:00Z", "2027-04-01T10:00:00Z"},
         "2027-04-01T08:05:00Z"},
        // 23:58 in Warsaw: midnight comes first.
        {"2027-04-01T21:58:00Z", std::nullopt, "2027-04-01T22:00:00Z"},
    };
    for (const Case& c : cases) {
        MenuBarScheduleSnapshot snapshot;
        snapshot.loadedAt = at(c.loaded);
        if (c.event)
            snapshot.event =
                MenuBarEventSnapshot{QStringLiteral("x"), at(c.event->first), at(c.event->second)};
        EXPECT_EQ(MenuBarManager::nextRefreshDate(snapshot, calendar), at(c.due)) << c.loaded;
    }
}

TEST_F(MenuBarManagerTest, MidnightMovesTheLabelDayOnceAndRebuilds) {
    clock->setNow(at("2027-04-01T21:59:40Z"));  // 23:59:40 in Warsaw
    builder.setNext(MenuBarScheduleSnapshot{});
    auto manager = makeManager(clock);
    manager->configure(container);
    settleBuild(*manager, 0);
    EXPECT_EQ(manager->statusText(), QStringLiteral("No events for today!"));
    // Attached after the first build, so what it counts comes from the crossing of midnight.
    QSignalSpy dayChanges(manager.get(), &MenuBarManager::labelDateChanged);
    clock->advance(30s);  // 00:00:10
    settleBuild(*manager, 1);
    // A second step on the same new day must cause neither another day change nor another build.
    clock->advance(30s);
    EXPECT_EQ(dayChanges.count(), 1);
    EXPECT_TRUE(calendar.isDateInSameDay(manager->labelDate(), at("2027-04-02T08:00:00Z")));
    EXPECT_EQ(builder.started(), 2);
}

TEST_F(MenuBarManagerTest, LabelFollowsTheFocusClockDemoModeAndRealChangesOnly) {
    const Date now = clock->now();
    // 301 s leaves room for the settle pause: 300.925 s is still 5 whole minutes. The limit of 24
    // leaves 24 - 3 - 5 = 16 characters, so "Weekly planning" (15) and the ellipsis fill it.
    builder.setNext(snapshotWith(QStringLiteral("Weekly planning with the whole design team"),
                                 now.addingSeconds(301), now.addingSeconds(3600)));
    auto demo = makeManager(clock, true);
    demo->configure(container);
    settleBuild(*demo, 0);
    // Demo mode always shows the title, within 24 characters.
    EXPECT_EQ(demo->statusText(), QStringLiteral("Weekly planning\u2026 \u00B7 in 5m"));
    EXPECT_EQ(demo->accessibilityStatusText(),
              QStringLiteral("Weekly planning with the whole design team \u00B7 in 5m"));

    QSignalSpy changes(demo.get(), &MenuBarManager::statusTextChanged);
    demo->updateLabel(now.addingSeconds(10));  // 290 s ahead: in 4m
    demo->updateLabel(now.addingSeconds(20));  // still in 4m
    // Two updates but one signal: the second gives the same text as the first, and an unchanged
    // label is not announced.
    EXPECT_EQ(changes.count(), 1);

    // A paused focus clock wins, also with the countdown off.
    defaults->set(QString::fromLatin1(MenuBarManager::kShowCountdownKey), false);
    pomodoro = MenuBarPomodoroReading{false, false, 12 * 60 + 34, 25 * 60};
    demo->updateLabel(now.addingSeconds(20));
    EXPECT_EQ(demo->statusText(), QStringLiteral("Focus 12:34"));
    pomodoro.reset();
    demo->updateLabel(now.addingSeconds(20));
    // With the focus clock gone and the countdown switched off, nothing is left to show, so the
    // text is empty.
    EXPECT_EQ(demo->statusText(), QString());
}

}  // namespace
}  // namespace orvu
