/*
 * Drives withRetry on a manual clock with an operation whose failures are scripted, and checks
 * when each attempt starts and how the call ends. The fixture's retry() starts scriptedAttempt,
 * which notes its start time in the shared Script before failing or returning 7, while the
 * observer collects what is announced before each wait. Back-off is jittered, so waits are
 * compared with a range of 20 percent around the nominal delay. The last test nests
 * withHardDeadline inside the retry loop to show the per-attempt and the total limit working
 * together.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuGoogleAPI/GoogleApiTestTasks.h"
#include "OrvuGoogleAPI/GoogleRequestTimeoutPolicy.h"
#include "OrvuGoogleAPI/HardDeadline.h"
#include "OrvuGoogleAPI/RetryLoop.h"

namespace orvu {
namespace {

using namespace std::chrono_literals;
using test::isTimedOut;

// The clock's origin is arbitrary, so tests that need a duration subtract a start value taken
// earlier.
double seconds(const Clock& clock) {
    return std::chrono::duration<double>(clock.monotonicNow()).count();
}

// An operation that fails with the scripted errors in turn (after an
// optional time of its own), then returns 7.
struct Script {
    std::shared_ptr<ManualClock> clock;
    std::vector<std::exception_ptr> failures;
    Clock::Duration duration{0};
    // One entry per attempt, so its size is also the number of attempts made.
    std::vector<double> startedAt;
    int cancelledAttempts = 0;
};

QCoro::Task<int> scriptedAttempt(std::shared_ptr<Script> script, CancellationToken token) {
    // Recorded before the sleep, so an attempt that is cancelled halfway still counts.
    script->startedAt.push_back(seconds(*script->clock));
    const std::size_t index = script->startedAt.size() - 1;
    try {
        co_await script->clock->sleep(script->duration, token);
    } catch (const CancelledError&) {
        ++script->cancelledAttempts;
        throw;
    }
    // Attempts past the end of the list succeed: with two scripted failures, the third attempt has
    // index 2 and returns 7.
    if (index < script->failures.size()) std::rethrow_exception(script->failures[index]);
    co_return 7;
}

// Copies of an exception_ptr refer to one exception object, which lets tests compare the error
// that comes out with the one put in.
std::exception_ptr api(qint64 status, const char* message = "failed") {
    return std::make_exception_ptr(AppError::api(status, message));
}

class RetryLoopTest : public ::testing::Test {
protected:
    QCoro::Task<int> retry(std::optional<double> totalDeadline, CancellationToken cancellation = {}) {
        std::shared_ptr<Script> s = script;
        return withRetry<int>(
            clock, RetryPolicy::defaultPolicies(), totalDeadline,
            [this](const RetryAttemptInfo& info) { infos.push_back(info); },
            [s] { return scriptedAttempt(s, {}); }, cancellation);
    }

    // Measured from start to start, so a gap is the attempt's duration plus the wait; with the
    // default duration of zero it is just the wait.
    std::vector<double> gaps() const {
        std::vector<double> result;
        for (std::size_t i = 1; i < script->startedAt.size(); ++i)
            result.push_back(script->startedAt[i] - script->startedAt[i - 1]);
        return result;
    }

    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    // The initialiser is positional and must follow the order of Script's fields.
    std::shared_ptr<Script> script = std::make_shared<Script>(Script{clock, {}, {}, {}, 0});
    std::vector<RetryAttemptInfo> infos;
};

// The AppError status of a failure; -1 for another error, -2 for none.
int statusOf(const std::exception_ptr& error) {
    if (!error) return -2;
    try {
        std::rethrow_exception(error);
    } catch (const AppError& e) {
        return static_cast<int>(e.statusCode());
    } catch (...) {
        return -1;
    }
}

TEST_F(RetryLoopTest, ServerErrorsAreRetriedWithJitteredBackOffUntilSuccess) {
    script->failures = {api(503), api(503)};
    test::Pending<int> call(retry(std::nullopt));
    call.runClock(*clock);

    ASSERT_TRUE(call.done());
    ASSERT_FALSE(call.error());
    EXPECT_EQ(*call.value(), 7);
    const auto spacing = gaps();
    ASSERT_EQ(spacing.size(), 2u);
    ASSERT_EQ(infos.size(), 2u);
    // With 20 percent jitter the first wait lies between 0.4 and 0.6 s and the second between 0.8
    // and 1.2 s; 1e-9 absorbs rounding.
    const double nominal[] = {0.5, 1.0};
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_GE(spacing[i], nominal[i] * 0.8 - 1e-9);
        EXPECT_LE(spacing[i], nominal[i] * 1.2 + 1e-9);
        EXPECT_NEAR(spacing[i], infos[i].delay, 1e-6) << "the wait is the announced delay";
        EXPECT_EQ(infos[i].policyName, "server_error");
        EXPECT_EQ(infos[i].attempt, int(i) + 1);
        EXPECT_EQ(infos[i].maxRetries, 3);
    }
    // Attempts take no time here, so when the second wait is announced just the first one has
    // passed.
    EXPECT_NEAR(infos[1].elapsed, spacing[0], 1e-6);
}

TEST_F(RetryLoopTest, RateLimitOnEveryAttemptGivesSixAttemptsThenTheLast429) {
    // Ten failures are more than the policy will use up, so the call can't end by succeeding. Six
    // attempts are the first one plus five retries.
    script->failures.assign(10, api(429));
    test::Pending<int> call(retry(std::nullopt));
    call.runClock(*clock);

    ASSERT_TRUE(call.done());
    EXPECT_EQ(statusOf(call.error()), 429);
    EXPECT_EQ(script->startedAt.size(), 6u);
    const auto spacing = gaps();
    const double nominal[] = {1, 2, 4, 8, 16};
    for (std::size_t i = 0; i < spacing.size(); ++i) {
        EXPECT_GE(spacing[i], nominal[i] * 0.8 - 1e-9);
        EXPECT_LE(spacing[i], nominal[i] * 1.2 + 1e-9);
    }
}

TEST_F(RetryLoopTest, OneRetryCounterIsSharedByAllPolicies) {
    script->failures = {api(500), api(429), api(500), api(503)};
    test::Pending<int> call(retry(std::nullopt));
    call.runClock(*clock);

    ASSERT_TRUE(call.done());
    EXPECT_EQ(statusOf(call.error()), 503) << "counter 3 is not below server_error's 3 retries";
    EXPECT_EQ(script->startedAt.size(), 4u);
    ASSERT_EQ(infos.size(), 3u);
    const QString names[] = {"server_error", "rate_limit", "server_error"};
    // The delay comes from the shared counter and the base of the policy that matches: 0.5 s at
    // counter 0, 1 s doubled once at counter 1, and 0.5 s doubled twice at counter 2. With a
    // counter per policy the last two would be 1 s each.
    const double nominal[] = {0.5, 2, 2};  // counters 0, 1 and 2
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(infos[i].policyName, names[i]);
        EXPECT_GE(infos[i].delay, nominal[i] * 0.8 - 1e-9);
        EXPECT_LE(infos[i].delay, nominal[i] * 1.2 + 1e-9);
    }
}

TEST_F(RetryLoopTest, FailuresNoPolicyMatchesAreThrownAtOnceUnchanged) {
    const std::exception_ptr failures[] = {
        api(403, "insufficientPermissions"),
        api(600),
        api(499),
        api(404),
        std::make_exception_ptr(AppError::network(AppError::NetworkFailure{-1003, "cannot find host"})),
        std::make_exception_ptr(AppError::authentication("no")),
    };
    for (const auto& failure : failures) {
        // The attempt's index is derived from this list, so without clearing it the next scripted
        // failure would be skipped and the attempt would succeed.
        script->startedAt.clear();
        script->failures = {failure};
        infos.clear();
        test::Pending<int> call(retry(std::nullopt));
        call.runClock(*clock);
        ASSERT_TRUE(call.done());
        EXPECT_EQ(call.error(), failure) << "the very same error object";
        EXPECT_EQ(script->startedAt.size(), 1u);
        EXPECT_TRUE(infos.empty());
    }
}

TEST_F(RetryLoopTest, RateLimitedForbiddenAndLostConnectionsAreRetried) {
    struct Case {
        std::exception_ptr failure;
        std::size_t attempts;
    };
    // Six attempts mean the rate-limit policy's five retries; four mean the three retries of the
    // server and network policies.
    const Case cases[] = {
        {api(403, "userRateLimitExceeded"), 6},
        {std::make_exception_ptr(AppError::network(AppError::NetworkFailure{-1009, "offline"})), 4},
        {api(501), 4},
        {api(599), 4},
    };
    for (const auto& c : cases) {
        script->startedAt.clear();
        script->failures.assign(10, c.failure);
        test::Pending<int> call(retry(std::nullopt));
        call.runClock(*clock);
        ASSERT_TRUE(call.done());
        EXPECT_EQ(call.error(), c.failure);
        EXPECT_EQ(script->startedAt.size(), c.attempts);
    }
}

TEST_F(RetryLoopTest, AWaitThatWouldReachTheDeadlineFailsAtOnceWithoutObserver) {
    script->failures = {api(429)};
    // The attempt ends at 9.5 s and the shortest first wait is 0.8 s, so the next start would be
    // at 10.3 s, past the limit of 10. The call gives up at 9.5 s without sleeping and without
    // announcing a retry.
    script->duration = std::chrono::milliseconds(9500);
    const double start = seconds(*clock);
    test::Pending<int> call(retry(10.0));
    call.runClock(*clock);

    ASSERT_TRUE(call.done());
    EXPECT_TRUE(isTimedOut(call.error()));
    EXPECT_DOUBLE_EQ(seconds(*clock) - start, 9.5);
    EXPECT_TRUE(infos.empty());
    EXPECT_EQ(script->startedAt.size(), 1u);
}

TEST_F(RetryLoopTest, ZeroDeadlineFailsBeforeTheFirstAttempt) {
    test::Pending<int> call(retry(0.0));
    ASSERT_TRUE(call.done());
    EXPECT_TRUE(isTimedOut(call.error()));
    EXPECT_TRUE(script->startedAt.empty());
}

TEST_F(RetryLoopTest, CancellingDuringAWaitEndsWithCancelledAndNoFurtherAttempt) {
    script->failures.assign(10, api(503));
    const CancellationToken token = CancellationToken::create();
    test::Pending<int> call(retry(std::nullopt, token));
    // The clock isn't run, so the call stays parked in its first back-off wait.
    ASSERT_FALSE(call.done());
    token.cancel();

    ASSERT_TRUE(call.done());
    EXPECT_THROW(std::rethrow_exception(call.error()), CancelledError);
    EXPECT_EQ(script->startedAt.size(), 1u);
    EXPECT_EQ(clock->pendingSleepCount(), 0u);
}

TEST_F(RetryLoopTest, ForegroundPresetAroundAHangingExchangeEndsAfterTheThirdAttempt) {
    const auto policy = GoogleRequestTimeoutPolicy::foreground;
    script->duration = std::chrono::hours(1);  // never answers in time
    std::shared_ptr<Script> s = script;
    std::shared_ptr<ManualClock> c = clock;
    const double start = seconds(*clock);
    test::Pending<int> call(
        withRetry<int>(clock, RetryPolicy::defaultPolicies(), policy.totalDeadline, {}, [c, s, policy] {
            // Here the attempt does get the deadline's token, so the timeout ends its one-hour
            // sleep.
            return withHardDeadline<int>(c, policy.requestTimeout,
                                         [s](CancellationToken token) { return scriptedAttempt(s, token); });
        }));
    call.runClock(*clock);

    ASSERT_TRUE(call.done());
    EXPECT_TRUE(isTimedOut(call.error()));
    ASSERT_EQ(script->startedAt.size(), 3u);
    EXPECT_EQ(script->cancelledAttempts, 3) << "every timed-out attempt is cancelled";
    // Each attempt times out after 20 s. With nominal waits of 1 and 2 s, attempts start at 0, 21
    // and 43 s and the last ends at 63 s. Jitter adds up to 0.2 s and then another 0.4 s, hence
    // 0.6. The total limit is checked before a wait and doesn't interrupt a running attempt; at 63
    // s it rules out a fourth.
    EXPECT_NEAR(script->startedAt[1] - start, 21, 0.2 + 1e-6);
    EXPECT_NEAR(script->startedAt[2] - start, 43, 0.6 + 1e-6);
    EXPECT_NEAR(seconds(*clock) - start, 63, 0.6 + 1e-6) << "the attempt under way is not cut at 45 s";
    EXPECT_EQ(clock->pendingSleepCount(), 0u);
}

}  // namespace
}  // namespace orvu
