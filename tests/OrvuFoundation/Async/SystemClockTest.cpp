#include "OrvuFoundation/Async/Clock.h"
#include "Support/Coro.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtCore/QDeadlineTimer>
#include <gtest/gtest.h>

#include <cmath>
#include <thread>

using namespace std::chrono_literals;

namespace orvu {
namespace {

QCoro::Task<bool> sleepAndReportCancel(std::shared_ptr<Clock> clock, Clock::Duration duration,
                                       CancellationToken token) {
    try {
        co_await clock->sleep(duration, token);
        co_return false;
    } catch (const CancelledError&) {
        co_return true;
    }
}

QCoro::Task<Clock::Duration> timeASleep(std::shared_ptr<Clock> clock, Clock::Duration duration) {
    const auto start = clock->monotonicNow();
    co_await clock->sleep(duration);
    co_return clock->monotonicNow() - start;
}

TEST(SystemClock, WallTimeMatchesTheSystemAndMonotonicTimeNeverGoesBack) {
    auto clock = makeSystemClock();
    const double systemUnix = QDateTime::currentMSecsSinceEpoch() / 1000.0;
    EXPECT_NEAR(clock->now().unixSeconds(), systemUnix, 5.0);
    const auto first = clock->monotonicNow();
    EXPECT_LE(first, clock->monotonicNow());
}

TEST(SystemClock, SleepResumesNoEarlierThanItsDuration) {
    auto clock = makeSystemClock();
    EXPECT_GE(test::run(timeASleep(clock, 5ms)), Clock::Duration(5ms));
}

TEST(SystemClock, CancelFromAnotherThreadEndsALongSleep) {
    auto clock = makeSystemClock();
    auto token = CancellationToken::create();
    auto task = sleepAndReportCancel(clock, 1h, token);
    std::thread canceller([token] { token.cancel(); });
    canceller.join();
    EXPECT_TRUE(test::run(std::move(task)));

    auto already = CancellationToken::create();
    already.cancel();
    EXPECT_THROW(test::run(clock->sleep(1h, already)), CancelledError);
}

TEST(SystemClock, TimersFireOnTheEventLoopAndStopWhenCancelled) {
    auto clock = makeSystemClock();
    int oneShot = 0;
    int repeats = 0;
    Clock::TimerId repeating = 0;
    clock->startTimer(1ms, false, [&] { ++oneShot; });
    repeating = clock->startTimer(1ms, true, [&] {
        if (++repeats == 3) clock->cancelTimer(repeating);
    });
    const auto cancelled = clock->startTimer(1ms, false, [&] { oneShot += 100; });
    clock->cancelTimer(cancelled);
    QDeadlineTimer guard(test::scaled(std::chrono::seconds(30)));
    while ((oneShot == 0 || repeats < 3) && !guard.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    QCoreApplication::processEvents();  // a wrongly kept timer would fire here
    EXPECT_EQ(oneShot, 1);
    EXPECT_EQ(repeats, 3);
}

// A repeating timer cancelled by another timer while its own callback runs
// an event loop (its timeout still being delivered) fires no more.
TEST(SystemClock, ATimerCancelledWhileItsCallbackRunsAnEventLoopFiresNoMore) {
    auto clock = makeSystemClock();
    int outerRuns = 0;
    bool cancelledInside = false;
    Clock::TimerId outer = 0;
    outer = clock->startTimer(1ms, true, [&] {
        if (++outerRuns > 1) return;
        QEventLoop inner;
        clock->startTimer(1ms, false, [&] {
            clock->cancelTimer(outer);
            cancelledInside = true;
            inner.quit();
        });
        inner.exec();
    });
    QDeadlineTimer guard(test::scaled(std::chrono::seconds(30)));
    while (!cancelledInside && !guard.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    // A wrongly kept 1 ms repeat would fire before this later marker.
    bool marked = false;
    clock->startTimer(5ms, false, [&] { marked = true; });
    while (!marked && !guard.hasExpired()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_TRUE(cancelledInside);
    EXPECT_EQ(outerRuns, 1);
}

}  // namespace
}  // namespace orvu
