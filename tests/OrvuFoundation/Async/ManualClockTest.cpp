#include "OrvuFoundation/Async/ManualClock.h"
#include "Support/Coro.h"

#include <gtest/gtest.h>

#include <thread>

using namespace std::chrono_literals;

namespace orvu {
namespace {

struct Fired {
    QString name;
    Clock::Duration at;
};

QCoro::Task<void> sleepThenLog(std::shared_ptr<ManualClock> clock, Clock::Duration duration, QString name,
                               std::vector<Fired>* log) {
    co_await clock->sleep(duration);
    log->push_back({name, clock->monotonicNow()});
}

QCoro::Task<void> sleepTwiceThenLog(std::shared_ptr<ManualClock> clock, std::vector<Fired>* log) {
    co_await clock->sleep(1s);
    log->push_back({"first", clock->monotonicNow()});
    co_await clock->sleep(1s);
    log->push_back({"second", clock->monotonicNow()});
}

QCoro::Task<QString> sleepOutcome(ManualClock* clock, Clock::Duration duration, CancellationToken token) {
    try {
        co_await clock->sleep(duration, token);
        co_return QStringLiteral("slept");
    } catch (const CancelledError&) {
        co_return QStringLiteral("cancelled");
    }
}

TEST(ManualClock, AdvanceFiresSleepsAndTimersInDeadlineOrderReadingEachDeadline) {
    auto clock = std::make_shared<ManualClock>();
    std::vector<Fired> log;
    auto late = sleepThenLog(clock, 3s, "sleep 3s", &log);
    auto early = sleepThenLog(clock, 1s, "sleep 1s", &log);
    auto tieFirst = sleepThenLog(clock, 2s, "sleep 2s a", &log);
    clock->startTimer(1500ms, false, [&] { log.push_back({"timer 1.5s", clock->monotonicNow()}); });
    auto tieSecond = sleepThenLog(clock, 2s, "sleep 2s b", &log);
    auto beyond = sleepThenLog(clock, 10s, "sleep 10s", &log);

    clock->advance(5s);

    const std::vector<std::pair<QString, Clock::Duration>> expected = {
        {"sleep 1s", 1s}, {"timer 1.5s", 1500ms}, {"sleep 2s a", 2s}, {"sleep 2s b", 2s}, {"sleep 3s", 3s}};
    ASSERT_EQ(log.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(log[i].name, expected[i].first) << i;
        EXPECT_EQ(log[i].at, expected[i].second) << log[i].name.toStdString();
    }
    EXPECT_EQ(clock->monotonicNow(), 5s);
    EXPECT_EQ(clock->pendingSleepCount(), 1u);
    EXPECT_EQ(clock->timeUntilNextDeadline(), Clock::Duration(5s));
    clock->advanceToNextDeadline();  // the last sleeper holds the clock: let it finish
    EXPECT_EQ(log.back().name, "sleep 10s");
}

TEST(ManualClock, SleepStartedByAResumedCoroutineFiresWhenDueInsideTheSameAdvance) {
    auto clock = std::make_shared<ManualClock>();
    std::vector<Fired> log;
    auto task = sleepTwiceThenLog(clock, &log);

    clock->advance(1500ms);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].at, Clock::Duration(1s));

    clock->advance(500ms);  // the second sleep began at 1s, so it is due exactly at 2s
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[1].at, Clock::Duration(2s));

    std::vector<Fired> oneWindow;
    auto again = sleepTwiceThenLog(clock, &oneWindow);
    clock->advance(10s);
    ASSERT_EQ(oneWindow.size(), 2u);
    EXPECT_EQ(oneWindow[1].at, Clock::Duration(4s));
}

TEST(ManualClock, WallAndMonotonicTimeMoveTogetherAndSetNowMovesOnlyWallTime) {
    ManualClock clock;
    EXPECT_EQ(clock.now(), ManualClock::kDefaultStart);
    clock.advance(90s);
    EXPECT_EQ(clock.now(), ManualClock::kDefaultStart.addingSeconds(90));
    EXPECT_EQ(clock.monotonicNow(), Clock::Duration(90s));

    const Date newYear = Date::fromUnixSeconds(1767225600);  // 2026-01-01T00:00:00Z
    clock.setNow(newYear);
    EXPECT_EQ(clock.now(), newYear);
    EXPECT_EQ(clock.monotonicNow(), Clock::Duration(90s));
    clock.advance(250ms);
    EXPECT_EQ(clock.now(), newYear.addingSeconds(0.25));

    clock.advance(-5s);  // time never goes back
    EXPECT_EQ(clock.monotonicNow(), Clock::Duration(90250ms));
}

TEST(ManualClock, CancellingASleepEndsItAtOnceWithCancelledError) {
    auto clock = std::make_shared<ManualClock>();
    struct Case {
        const char* name;
        bool cancelBefore;
    };
    for (const Case c : {Case{"cancelled while waiting", false}, Case{"cancelled before the sleep", true}}) {
        auto token = CancellationToken::create();
        if (c.cancelBefore) token.cancel();
        auto task = sleepOutcome(clock.get(), 1h, token);
        token.cancel();
        EXPECT_EQ(test::run(std::move(task)), "cancelled") << c.name;
        EXPECT_EQ(clock->pendingSleepCount(), 0u) << c.name;
    }
    EXPECT_EQ(clock->monotonicNow(), Clock::Duration(0));
    auto cancelled = CancellationToken::create();
    cancelled.cancel();
    EXPECT_THROW(test::run(clock->sleep(1s, cancelled)), CancelledError);
}

TEST(ManualClock, CancelFromAnotherThreadIsDeliveredOnTheClockThread) {
    auto clock = std::make_shared<ManualClock>();
    auto token = CancellationToken::create();
    auto task = sleepOutcome(clock.get(), 1h, token);
    std::thread canceller([token] { token.cancel(); });
    canceller.join();
    EXPECT_EQ(test::run(std::move(task)), "cancelled");
    EXPECT_EQ(clock->pendingSleepCount(), 0u);
}

TEST(ManualClock, ZeroSleepReturnsWithoutWaiting) {
    auto clock = std::make_shared<ManualClock>();
    auto task = sleepOutcome(clock.get(), 0s, {});
    EXPECT_TRUE(task.isReady());
    EXPECT_EQ(test::run(std::move(task)), "slept");
}

TEST(ManualClock, RepeatingTimerFiresEveryIntervalUntilCancelled) {
    ManualClock clock;
    std::vector<Clock::Duration> ticks;
    Clock::TimerId id = 0;
    id = clock.startTimer(1s, true, [&] {
        ticks.push_back(clock.monotonicNow());
        if (ticks.size() == 4) clock.cancelTimer(id);
    });
    clock.advance(2500ms);
    EXPECT_EQ(ticks, (std::vector<Clock::Duration>{1s, 2s}));
    clock.advance(1h);
    EXPECT_EQ(ticks, (std::vector<Clock::Duration>{1s, 2s, 3s, 4s}));
    EXPECT_EQ(clock.pendingTimerCount(), 0u);
    clock.cancelTimer(id);  // idempotent

    EXPECT_THROW(clock.startTimer(0s, true, [] {}), std::invalid_argument);
}

TEST(ManualClock, CancelledOneShotTimerNeverFiresAndAdvanceToNextDeadlineStopsWhenIdle) {
    ManualClock clock;
    int fired = 0;
    const auto cancelled = clock.startTimer(1s, false, [&] { fired += 100; });
    clock.startTimer(2s, false, [&] { ++fired; });
    clock.cancelTimer(cancelled);
    EXPECT_TRUE(clock.advanceToNextDeadline());
    EXPECT_EQ(clock.monotonicNow(), Clock::Duration(2s));
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(clock.advanceToNextDeadline());
}

TEST(ManualClock, AdvanceFromInsideACallbackIsRefused) {
    ManualClock clock;
    bool refused = false;
    clock.startTimer(1s, false, [&] {
        try {
            clock.advance(1s);
        } catch (const std::logic_error&) {
            refused = true;
        }
    });
    clock.advance(1s);
    EXPECT_TRUE(refused);
}

TEST(ManualClock, DestroyingTheClockEndsPendingSleepsWithCancelledError) {
    auto clock = std::make_shared<ManualClock>();
    auto task = sleepOutcome(clock.get(), 1h, {});
    clock.reset();
    ASSERT_TRUE(task.isReady());
    EXPECT_EQ(test::run(std::move(task)), "cancelled");
}

}  // namespace
}  // namespace orvu
