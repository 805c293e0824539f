#include <gtest/gtest.h>

#include <QtCore/QSemaphore>
#include <QtCore/QThreadPool>
#include <atomic>
#include <thread>
#include <vector>

#include "OrvuFoundation/Async/PoolJobs.h"
#include "Support/PoolThreads.h"

namespace orvu {
namespace {

using test::PoolThreads;

TEST(PoolJobs, StartsOneWorkerFewerThanThePoolRunsAndNoneBeyondTheJobs) {
    struct Case {
        int poolThreads;
        std::size_t jobs, helpers;
    };
    const Case cases[] = {{4, 10, 3}, {4, 2, 1}, {4, 1, 0}, {4, 0, 0}, {1, 10, 0}, {15, 8, 7}};
    for (const Case& c : cases) {
        const PoolThreads pool(c.poolThreads);
        EXPECT_EQ(PoolJobs::helpersFor(c.jobs), c.helpers)
            << c.poolThreads << " threads, " << c.jobs << " jobs";
    }
}

TEST(PoolJobs, RunsEveryJobOnce) {
    const PoolThreads pool(8);
    constexpr std::size_t kJobs = 400;
    std::vector<std::atomic<int>> runs(kJobs);
    PoolJobs::run(kJobs, [&](std::size_t i) { runs[i].fetch_add(1); });
    for (std::size_t i = 0; i < kJobs; ++i) EXPECT_EQ(runs[i].load(), 1) << i;
    PoolJobs::run(0, [&](std::size_t) { ADD_FAILURE() << "no job to run"; });
}

// Keeps the global pool's two threads busy while it lives, so that no
// worker of a batch can start.
class BusyPool {
public:
    BusyPool() : m_pool(2) {
        for (int i = 0; i < 2; ++i)
            QThreadPool::globalInstance()->start([this] {
                m_blocked.release();
                m_release.acquire();
            });
        m_blocked.acquire(2);
    }
    ~BusyPool() {
        m_release.release(2);
        QThreadPool::globalInstance()->waitForDone();
    }

private:
    const PoolThreads m_pool;
    QSemaphore m_release;
    QSemaphore m_blocked;
};

// Workers that cannot start (the pool is busy) leave every job to the
// caller, which returns as soon as they are done; the workers, once free,
// find nothing left.
TEST(PoolJobs, TheCallerDoesEveryJobWhileThePoolIsBusy) {
    const BusyPool busy;
    std::vector<std::thread::id> ranOn(6);
    PoolJobs::run(ranOn.size(), [&](std::size_t i) { ranOn[i] = std::this_thread::get_id(); });
    for (const std::thread::id& id : ranOn) EXPECT_EQ(id, std::this_thread::get_id());
}

// With the pool busy the caller claims every job, so the order it ran them
// in is the order they are claimed in.
TEST(PoolJobs, LargestFirstClaimsTheCostliestJobsFirst) {
    const BusyPool busy;
    std::vector<std::size_t> ran;
    PoolJobs::runLargestFirst({2, 9, 0.5, 9, 4}, [&](std::size_t i) { ran.push_back(i); });
    EXPECT_EQ(ran, (std::vector<std::size_t>{1, 3, 4, 0, 2}));
}

}  // namespace
}  // namespace orvu
