#include "OrvuFoundation/Async/CancellationToken.h"

#include <gtest/gtest.h>

#include <thread>

namespace orvu {
namespace {

TEST(CancellationToken, DefaultTokenCanNeverBeCancelled) {
    CancellationToken token;
    int calls = 0;
    token.onCancel([&] { ++calls; });
    token.cancel();
    EXPECT_FALSE(token.isCancelled());
    EXPECT_NO_THROW(token.throwIfCancelled());
    EXPECT_EQ(calls, 0);
}

TEST(CancellationToken, CopiesShareTheFlagAndHandlersRunOnceOnTheCancellingThread) {
    auto token = CancellationToken::create();
    const CancellationToken copy = token;
    std::vector<std::thread::id> ran;
    token.onCancel([&] { ran.push_back(std::this_thread::get_id()); });
    const auto removed = token.onCancel([&] { ran.push_back({}); });
    token.removeHandler(removed);

    std::thread::id cancellingThread;
    std::thread canceller([&] {
        cancellingThread = std::this_thread::get_id();
        copy.cancel();
        copy.cancel();
    });
    canceller.join();

    EXPECT_TRUE(token.isCancelled());
    EXPECT_THROW(token.throwIfCancelled(), CancelledError);
    ASSERT_EQ(ran.size(), 1u);
    EXPECT_EQ(ran[0], cancellingThread);
}

TEST(CancellationToken, HandlerAddedAfterCancelRunsAtOnce) {
    auto token = CancellationToken::create();
    token.cancel();
    bool ran = false;
    token.onCancel([&] { ran = true; });
    EXPECT_TRUE(ran);
}

TEST(CancellationToken, HandlerMayUseTheTokenWithoutDeadlock) {
    auto token = CancellationToken::create();
    bool sawCancelled = false;
    token.onCancel([&] {
        sawCancelled = token.isCancelled();
        token.onCancel([] {});
    });
    token.cancel();
    EXPECT_TRUE(sawCancelled);
}

}  // namespace
}  // namespace orvu
