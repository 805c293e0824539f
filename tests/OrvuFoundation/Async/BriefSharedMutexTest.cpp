#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <shared_mutex>
#include <thread>
#include <vector>

#include "OrvuFoundation/Async/BriefSharedMutex.h"

namespace orvu {
namespace {

TEST(BriefSharedMutex, TryLockSeesWhoHoldsIt) {
    BriefSharedMutex mutex;
    EXPECT_TRUE(mutex.try_lock());
    EXPECT_FALSE(mutex.try_lock());
    EXPECT_FALSE(mutex.try_lock_shared());
    mutex.unlock();

    ASSERT_TRUE(mutex.try_lock_shared());
    EXPECT_TRUE(mutex.try_lock_shared());  // readers share it
    EXPECT_FALSE(mutex.try_lock());
    mutex.unlock_shared();
    EXPECT_FALSE(mutex.try_lock());
    mutex.unlock_shared();

    EXPECT_TRUE(mutex.try_lock());
    mutex.unlock();
}

// Writers bump two counters apart, with work between, so a reader let in
// during a write would see them differ. A write lasts tens of microseconds,
// longer than a waiter spins, so waiters also sleep and must be woken (a
// lost wake-up hangs the test).
TEST(BriefSharedMutex, WritersExcludeEachOtherAndEveryReader) {
    constexpr int kThreads = 8;
    constexpr int kRounds = 2000;
    BriefSharedMutex mutex;
    long first = 0, second = 0;
    std::atomic<int> torn{0};
    std::atomic<int> writes{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < kRounds; ++i) {
                if ((i + t) % 4 == 0) {
                    const std::lock_guard lock(mutex);
                    ++first;
                    std::atomic<int> work{0};
                    for (int k = 0; k < 10000; ++k) work.fetch_add(1, std::memory_order_relaxed);
                    ++second;
                    writes.fetch_add(1, std::memory_order_relaxed);
                } else {
                    const std::shared_lock lock(mutex);
                    if (first != second) torn.fetch_add(1, std::memory_order_relaxed);
                }
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(torn.load(), 0);
    EXPECT_EQ(first, writes.load());
    EXPECT_EQ(second, writes.load());
}

TEST(BriefSharedMutex, AWaitingWriterKeepsNewReadersOutUntilItHasWritten) {
    BriefSharedMutex mutex;
    std::atomic<bool> wrote{false};
    mutex.lock_shared();
    std::thread writer([&] {
        const std::lock_guard lock(mutex);
        wrote.store(true);
    });
    // Readers still come in until the writer has marked itself waiting.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    bool keptOut = false;
    while (!keptOut && std::chrono::steady_clock::now() < deadline) {
        if (mutex.try_lock_shared())
            mutex.unlock_shared();
        else
            keptOut = true;
        std::this_thread::yield();
    }
    EXPECT_TRUE(keptOut);
    EXPECT_FALSE(wrote.load());  // the first reader still holds it
    mutex.unlock_shared();
    writer.join();
    EXPECT_TRUE(wrote.load());
    EXPECT_TRUE(mutex.try_lock_shared());
    mutex.unlock_shared();
}

}  // namespace
}  // namespace orvu
