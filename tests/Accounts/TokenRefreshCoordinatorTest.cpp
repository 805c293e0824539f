/*
 * Runs the two coordinators on a manual clock, so that timing rules can be checked to the second
 * without real waiting. A test starts one or more tasks, moves the clock past the one second a
 * scripted operation takes, and then collects the results with test::run. The script is shared
 * between the fixture and its running coroutines; its list of flags shows how many refreshes ran
 * and which were forced. Token numbers come from that list, so a result such as token-2 also tells
 * which call produced it. The clock has to be advanced before a pending task is collected, because
 * nothing else moves it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "OrvuFoundation/Async/ManualClock.h"
#include "Support/Coro.h"
#include "orvu_Calendar/Accounts/SessionRecoveryCoordinator.h"
#include "orvu_Calendar/Accounts/TokenRefreshCoordinator.h"

namespace orvu {
namespace {

using namespace std::chrono_literals;

// A refresh that takes one second of the manual clock and records how it
// was called. Each call answers "token-<n>" valid for an hour, or fails when
// the script says so.
struct ScriptedRefresh {
    std::shared_ptr<ManualClock> clock;
    // One entry for each call, in call order; its length is also the source of the token numbers.
    std::vector<bool> forcedFlags;
    int failuresLeft = 0;
    double lifetime = 3600;
};

// The script is taken by value so that the coroutine frame keeps it alive while the refresh is
// suspended; a reference could dangle by then.
QCoro::Task<AccessTokenGrant> gatedRefresh(std::shared_ptr<ScriptedRefresh> script, bool forced) {
    script->forcedFlags.push_back(forced);
    // Fixed before the suspension, so overlapping calls keep their own numbers. A failing call
    // uses one up as well: after one failure the next token is token-2.
    const int number = static_cast<int>(script->forcedFlags.size());
    auto waiting = script->clock->sleep(1s);
    co_await std::move(waiting);
    if (script->failuresLeft > 0) {
        --script->failuresLeft;
        throw std::runtime_error("refresh failed");
    }
    // The lifetime counts from the end of the refresh, since the clock is read after the sleep.
    co_return AccessTokenGrant{QStringLiteral("token-%1").arg(number),
                               script->clock->now().addingSeconds(script->lifetime)};
}

TokenRefreshCoordinator::RefreshOperation operation(const std::shared_ptr<ScriptedRefresh>& script) {
    return [script](bool forced) { return gatedRefresh(script, forced); };
}

struct CoordinatorTest : ::testing::Test {
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    std::shared_ptr<ScriptedRefresh> script =
        std::make_shared<ScriptedRefresh>(ScriptedRefresh{clock, {}, 0, 3600});
    TokenRefreshCoordinator coordinator{clock};

    // Starts the request, lets the scripted second pass and collects the token. The clock moves
    // even if the token comes from the cache.
    QString fetchNow(const QString& account) {
        auto task = coordinator.accessToken(account, operation(script));
        clock->advance(1s);
        return test::run(std::move(task));
    }
};

TEST_F(CoordinatorTest, ConcurrentCallersShareOneRefresh) {
    std::vector<QCoro::Task<QString>> callers;
    for (int i = 0; i < 10; ++i)
        callers.push_back(coordinator.accessToken("ada@example.com", operation(script)));
    // One second is enough for all ten callers only if they wait for the same refresh.
    clock->advance(1s);
    for (auto& caller : callers) EXPECT_EQ(test::run(std::move(caller)), "token-1");
    EXPECT_EQ(script->forcedFlags, (std::vector<bool>{false}));
}

TEST_F(CoordinatorTest, CachedTokenServedUntilOnlyTheLeewayRemains) {
    // The grant arrives at second 1 with 122 s to live, so it expires at second 123.
    script->lifetime = 121 + 1;  // the refresh itself takes one second of the clock
    EXPECT_EQ(fetchNow("ada@example.com"), "token-1");
    clock->advance(1s);  // 121 s left: still served from the cache
    // The clock stands still here, so a scripted refresh could not finish; the answer has to come
    // from the cache.
    EXPECT_EQ(test::run(coordinator.accessToken("ada@example.com", operation(script))), "token-1");
    clock->advance(1s);  // exactly 120 s left: refreshed
    EXPECT_EQ(fetchNow("ada@example.com"), "token-2");
    EXPECT_EQ(script->forcedFlags.size(), 2u);
}

TEST_F(CoordinatorTest, InvalidationForcesOnlyTheNextRefreshAndRepeatsAreHarmless) {
    EXPECT_EQ(fetchNow("ada@example.com"), "token-1");
    coordinator.invalidate("ada@example.com");
    // Read after the first invalidation: a second one, with no new token in between, must leave
    // the number alone.
    const quint64 generation = coordinator.generation("ada@example.com");
    coordinator.invalidate("ada@example.com");
    EXPECT_EQ(coordinator.generation("ada@example.com"), generation);
    EXPECT_FALSE(coordinator.hasCachedToken("ada@example.com"));

    EXPECT_EQ(fetchNow("ada@example.com"), "token-2");
    EXPECT_FALSE(coordinator.isForcedRefreshPending("ada@example.com"));
    // Uses up the whole lifetime of token-2. The refresh that follows is unforced, which shows
    // that the earlier invalidation was spent on one refresh.
    clock->advance(3600s);
    EXPECT_EQ(fetchNow("ada@example.com"), "token-3");
    EXPECT_EQ(script->forcedFlags, (std::vector<bool>{false, true, false}));
}

TEST_F(CoordinatorTest, RefreshOvertakenByAnInvalidationIsNeverReturned) {
    auto early = coordinator.accessToken("ada@example.com", operation(script));
    // Halfway through the first refresh, so the invalidation hits it in flight.
    clock->advance(500ms);
    coordinator.invalidate("ada@example.com");  // token-1 is now stale
    auto late = coordinator.accessToken("ada@example.com", operation(script));
    clock->advance(2s);
    // This caller asked before the invalidation and still gets the newer token.
    EXPECT_EQ(test::run(std::move(early)), "token-2");
    EXPECT_EQ(test::run(std::move(late)), "token-2");
    EXPECT_EQ(script->forcedFlags, (std::vector<bool>{false, true}));
    EXPECT_EQ(test::run(coordinator.accessToken("ada@example.com", operation(script))), "token-2");
}

TEST_F(CoordinatorTest, FailedRefreshReachesEveryCallerAndTheNextRequestRetriesForcedAgain) {
    // No token exists yet, but the mark is set all the same and makes the very first refresh a
    // forced one.
    coordinator.invalidate("ada@example.com");
    script->failuresLeft = 1;
    auto first = coordinator.accessToken("ada@example.com", operation(script));
    auto second = coordinator.accessToken("ada@example.com", operation(script));
    clock->advance(1s);
    EXPECT_THROW(test::run(std::move(first)), std::runtime_error);
    EXPECT_THROW(test::run(std::move(second)), std::runtime_error);
    // The failure does not use up the forced mark, hence the second true in the flags below.
    EXPECT_TRUE(coordinator.isForcedRefreshPending("ada@example.com"));
    EXPECT_EQ(fetchNow("ada@example.com"), "token-2");
    EXPECT_EQ(script->forcedFlags, (std::vector<bool>{true, true}));
}

QCoro::Task<AccessTokenGrant> immediateRefresh(QString token, Date expiresAt) {
    co_return AccessTokenGrant{token, expiresAt};
}

TEST_F(CoordinatorTest, AccountsNeverWaitForEachOther) {
    auto ada = coordinator.accessToken("ada@example.com", operation(script));
    const Date expiresAt = clock->now().addingSeconds(3600);
    // Completes without touching the clock, so it can finish while the other account's refresh is
    // still asleep.
    const TokenRefreshCoordinator::RefreshOperation immediate = [expiresAt](bool) {
        return immediateRefresh(QStringLiteral("grace-token"), expiresAt);
    };
    EXPECT_EQ(test::run(coordinator.accessToken("grace@example.com", immediate)), "grace-token");
    clock->advance(1s);
    EXPECT_EQ(test::run(std::move(ada)), "token-1");
}

QCoro::Task<QString> recoveryOperation(std::shared_ptr<ManualClock> clock, std::shared_ptr<int> runs,
                                       bool fails) {
    // Counted at the start, so a run that later fails is counted too.
    ++*runs;
    auto waiting = clock->sleep(1s);
    co_await std::move(waiting);
    if (fails) throw std::runtime_error("grant refused");
    co_return QStringLiteral("recovered-%1").arg(*runs);
}

TEST(SessionRecoveryCoordinator, ReplaysASuccessForTenSecondsAndAFailureForTwoMinutesStrictly) {
    auto clock = std::make_shared<ManualClock>();
    auto runs = std::make_shared<int>(0);
    SessionRecoveryCoordinator recovery(clock);
    const auto succeed = [clock, runs] { return recoveryOperation(clock, runs, false); };
    const auto fail = [clock, runs] { return recoveryOperation(clock, runs, true); };

    auto first = recovery.recover("ada@example.com", succeed);
    auto joiner = recovery.recover("ada@example.com", fail);  // joins: its own operation never runs
    clock->advance(1s);
    EXPECT_EQ(test::run(std::move(first)), "recovered-1");
    EXPECT_EQ(test::run(std::move(joiner)), "recovered-1");
    // The success came at second 1; at second 10 it is 9 s old and is replayed, although the
    // operation passed in would fail.
    clock->advance(9s);
    EXPECT_EQ(test::run(recovery.recover("ada@example.com", fail)), "recovered-1");
    clock->advance(1s);  // exactly 10 s: the success is dropped
    auto failing = recovery.recover("ada@example.com", fail);
    clock->advance(1s);
    EXPECT_THROW(test::run(std::move(failing)), std::runtime_error);
    EXPECT_EQ(*runs, 2);

    // The failure is now 119 s old and is replayed; the succeeding operation is not started, so
    // the count stays at 2.
    clock->advance(119s);
    EXPECT_THROW(test::run(recovery.recover("ada@example.com", succeed)), std::runtime_error);
    EXPECT_EQ(*runs, 2);
    clock->advance(1s);  // exactly 120 s
    auto again = recovery.recover("ada@example.com", succeed);
    clock->advance(1s);
    EXPECT_EQ(test::run(std::move(again)), "recovered-3");
}

}  // namespace
}  // namespace orvu
