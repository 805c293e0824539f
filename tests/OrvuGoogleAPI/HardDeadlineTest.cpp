/*
 * Runs an operation under withHardDeadline on a manually driven clock, so hours of waiting take no
 * real time. The fixture's call() wraps timedAttempt, which sleeps on that clock and writes into a
 * shared Attempt how often it ran and whether it was cancelled. The tests then compare that
 * record, the outcome and the clock's time, and check that no sleep or timer stays behind.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuGoogleAPI/GoogleApiTestTasks.h"
#include "OrvuGoogleAPI/HardDeadline.h"

namespace orvu {
namespace {

using namespace std::chrono_literals;
using test::isTimedOut;

struct Attempt {
    std::shared_ptr<ManualClock> clock;
    Clock::Duration duration{0};
    bool fails = false;
    int calls = 0;
    bool cancelled = false;
};

QCoro::Task<int> timedAttempt(std::shared_ptr<Attempt> attempt, CancellationToken token) {
    ++attempt->calls;
    try {
        co_await attempt->clock->sleep(attempt->duration, token);
    } catch (const CancelledError&) {
        // The flag proves that cancellation reached the operation itself; the rethrow lets the
        // coroutine still end as cancelled.
        attempt->cancelled = true;
        throw;
    }
    if (attempt->fails) throw std::runtime_error("own failure");
    co_return 5;
}

class HardDeadlineTest : public ::testing::Test {
protected:
    QCoro::Task<int> call(double seconds, CancellationToken cancellation = {}) {
        // The lambda captures this local copy of the pointer and not the fixture, so the coroutine
        // holds its own share of the record.
        std::shared_ptr<Attempt> a = attempt;
        return withHardDeadline<int>(
            clock, seconds, [a](CancellationToken token) { return timedAttempt(a, token); }, cancellation);
    }
    double elapsed() const { return std::chrono::duration<double>(clock->monotonicNow() - start).count(); }

    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    // Members initialise in declaration order, so clock has to stay above attempt and start, which
    // both use it.
    std::shared_ptr<Attempt> attempt = std::make_shared<Attempt>(Attempt{clock});
    Clock::Duration start = clock->monotonicNow();
};

TEST_F(HardDeadlineTest, NoTimeAtAllFailsWithoutRunningTheOperation) {
    // NaN compares false with every number, so a plain "seconds <= 0" test would let it through.
    for (const double seconds : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN()}) {
        test::Pending<int> pending(call(seconds));
        ASSERT_TRUE(pending.done());
        EXPECT_TRUE(isTimedOut(pending.error())) << seconds;
    }
    EXPECT_EQ(attempt->calls, 0);
}

TEST_F(HardDeadlineTest, ASlowOperationIsCutOffAndCancelledAtTheLimit) {
    attempt->duration = 3s;
    test::Pending<int> pending(call(1.0));
    pending.runClock(*clock);

    ASSERT_TRUE(pending.done());
    EXPECT_TRUE(isTimedOut(pending.error()));
    // The operation needs 3 s and the limit is 1 s, so the clock must stop at 1 s.
    EXPECT_DOUBLE_EQ(elapsed(), 1.0);
    EXPECT_TRUE(attempt->cancelled);
    EXPECT_EQ(clock->pendingSleepCount(), 0u);
}

TEST_F(HardDeadlineTest, TheOperationsOwnOutcomeWinsWhenItComesFirst) {
    attempt->duration = 100ms;
    attempt->fails = true;
    test::Pending<int> failing(call(5.0));
    failing.runClock(*clock);
    ASSERT_TRUE(failing.done());
    EXPECT_THROW(std::rethrow_exception(failing.error()), std::runtime_error);
    EXPECT_NEAR(elapsed(), 0.1, 1e-9);
    EXPECT_EQ(clock->pendingTimerCount(), 0u) << "the timer ends with the call";

    attempt->fails = false;
    test::Pending<int> succeeding(call(5.0));
    succeeding.runClock(*clock);
    ASSERT_TRUE(succeeding.done());
    ASSERT_FALSE(succeeding.error());
    EXPECT_EQ(*succeeding.value(), 5);
}

TEST_F(HardDeadlineTest, CancellingTheCallerEndsTheWaitAndTheOperation) {
    attempt->duration = 1h;
    const CancellationToken token = CancellationToken::create();
    // The clock is never run here, so neither the 20 s limit nor the one-hour sleep can end the
    // call; the token alone does.
    test::Pending<int> pending(call(20.0, token));
    ASSERT_FALSE(pending.done());
    token.cancel();

    ASSERT_TRUE(pending.done());
    EXPECT_THROW(std::rethrow_exception(pending.error()), CancelledError);
    EXPECT_TRUE(attempt->cancelled);
    EXPECT_EQ(clock->pendingSleepCount(), 0u);
    EXPECT_EQ(clock->pendingTimerCount(), 0u);
}

}  // namespace
}  // namespace orvu
