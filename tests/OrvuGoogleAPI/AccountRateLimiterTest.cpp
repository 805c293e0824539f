#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuGoogleAPI/GoogleApiTestTasks.h"
#include "OrvuGoogleAPI/GoogleCalendarAccountRateLimiter.h"
#include "OrvuGoogleAPI/GoogleDirectoryRateLimiter.h"
#include "OrvuGoogleAPI/GoogleTasksRateLimiter.h"

namespace orvu {
namespace {

using namespace std::chrono_literals;

double seconds(const Clock& clock) {
    return std::chrono::duration<double>(clock.monotonicNow()).count();
}

TEST(AccountRateLimiter, ABurstOfTenPassesAtOnceAndTheEleventhWaitsOneRefill) {
    auto clock = std::make_shared<ManualClock>();
    GoogleCalendarAccountRateLimiter limiter(clock);
    const double start = seconds(*clock);
    std::vector<std::unique_ptr<test::Pending<void>>> calls;
    for (int i = 0; i < 11; ++i)
        calls.push_back(std::make_unique<test::Pending<void>>(limiter.acquire("me@example.com")));

    for (int i = 0; i < 10; ++i) EXPECT_TRUE(calls[i]->done()) << i;
    ASSERT_FALSE(calls[10]->done());
    calls[10]->runClock(*clock);
    ASSERT_TRUE(calls[10]->done());
    EXPECT_GE(seconds(*clock) - start, 0.125 - 1e-9);
    EXPECT_LE(seconds(*clock) - start, 0.126);
}

TEST(AccountRateLimiter, AccountsDifferingOnlyInCaseOrOuterBlanksShareABucket) {
    auto clock = std::make_shared<ManualClock>();
    GoogleCalendarAccountRateLimiter limiter(clock);
    for (int i = 0; i < 5; ++i) test::Pending<void> call(limiter.acquire("A@x "));
    for (int i = 0; i < 5; ++i) test::Pending<void> call(limiter.acquire("\na@x"));

    test::Pending<void> shared(limiter.acquire("a@x"));
    EXPECT_FALSE(shared.done()) << "the ten tokens of a@x are used up";
    test::Pending<void> other(limiter.acquire("b@x"));
    EXPECT_TRUE(other.done()) << "another account has its own bucket";
    EXPECT_EQ(limiter.bucket("A@X"), limiter.bucket("a@x"));
    shared.runClock(*clock);
    EXPECT_TRUE(shared.done());
}

TEST(AccountRateLimiter, LimitersRefillAtTheirOwnRateUpToCapacity) {
    auto clock = std::make_shared<ManualClock>();
    GoogleCalendarAccountRateLimiter calendar(clock);
    GoogleTasksRateLimiter tasks(clock);
    GoogleDirectoryRateLimiter directory(clock);
    struct Case {
        AccountRateLimiter* limiter;
        double wait;
    };
    const Case cases[] = {{&calendar, 0.125}, {&tasks, 0.125}, {&directory, 0.2}};
    for (const auto& c : cases) {
        for (int i = 0; i < 10; ++i) test::Pending<void> burst(c.limiter->acquire("u@x"));
        for (int i = 0; i < 2; ++i) {
            const double before = seconds(*clock);
            test::Pending<void> next(c.limiter->acquire("u@x"));
            ASSERT_FALSE(next.done());
            next.runClock(*clock);
            ASSERT_TRUE(next.done());
            EXPECT_NEAR(seconds(*clock) - before, c.wait, 1e-6);
        }
        clock->advance(10s);
        EXPECT_DOUBLE_EQ(c.limiter->bucket("u@x")->tokens(), 10.0) << "the refill stops at capacity";
    }
}

TEST(AccountRateLimiter, ACancelledWaiterTakesNoTokenAndDelaysNobody) {
    auto clock = std::make_shared<ManualClock>();
    GoogleCalendarAccountRateLimiter limiter(clock);
    for (int i = 0; i < 10; ++i) test::Pending<void> burst(limiter.acquire("u@x"));
    const CancellationToken token = CancellationToken::create();
    test::Pending<void> cancelled(limiter.acquire("u@x", token));
    token.cancel();
    ASSERT_TRUE(cancelled.done());
    EXPECT_THROW(std::rethrow_exception(cancelled.error()), CancelledError);

    const double before = seconds(*clock);
    test::Pending<void> next(limiter.acquire("u@x"));
    next.runClock(*clock);
    ASSERT_TRUE(next.done());
    EXPECT_NEAR(seconds(*clock) - before, 0.125, 1e-6);
}

TEST(AccountRateLimiter, APermitTakenWithoutWaitingComesFromTheSameBucket) {
    auto clock = std::make_shared<ManualClock>();
    GoogleCalendarAccountRateLimiter limiter(clock);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(limiter.tryAcquire("U@x ")) << i;
    for (int i = 0; i < 5; ++i) test::Pending<void> burst(limiter.acquire("u@x"));
    EXPECT_FALSE(limiter.tryAcquire("u@x")) << "the ten tokens are used up";
    EXPECT_TRUE(limiter.tryAcquire("b@x")) << "another account has its own bucket";

    // A refusal takes nothing: the next waiter waits one refill, not two.
    const double before = seconds(*clock);
    test::Pending<void> next(limiter.acquire("u@x"));
    ASSERT_FALSE(next.done());
    next.runClock(*clock);
    ASSERT_TRUE(next.done());
    EXPECT_NEAR(seconds(*clock) - before, 0.125, 1e-6);
    EXPECT_FALSE(limiter.tryAcquire("u@x"));
    clock->advance(125ms);
    EXPECT_TRUE(limiter.tryAcquire("u@x"));
}

}  // namespace
}  // namespace orvu
