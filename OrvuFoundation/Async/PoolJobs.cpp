/*
 * Caller and pool workers draw job indices from one atomic counter, so a free thread takes the
 * next job without a lock. run() waits on a latch that counts finished jobs, not finished workers,
 * and runLargestFirst() puts a sorted index table in front of run().
 */
#include "OrvuFoundation/Async/PoolJobs.h"

#include <QtCore/QThreadPool>
#include <algorithm>
#include <atomic>
#include <latch>
#include <memory>
#include <numeric>

namespace orvu {

std::size_t PoolJobs::helpersFor(std::size_t count) {
    if (count < 2) return 0;
    const int workers = QThreadPool::globalInstance()->maxThreadCount() - 1;
    // With 8 pool threads, 3 jobs get min(2, 7) = 2 helpers. The clamp to 0 precedes the cast
    // because a negative number would become a huge unsigned one.
    return std::min(count - 1, static_cast<std::size_t>(std::max(0, workers)));
}

void PoolJobs::run(std::size_t count, const std::function<void(std::size_t)>& job) {
    if (count == 0) return;
    // Shared with the workers, which may start after the call returned.
    struct Batch {
        explicit Batch(std::size_t n) : count(n), done(static_cast<std::ptrdiff_t>(n)) {}
        const std::size_t count;
        const std::function<void(std::size_t)>* job = nullptr;  // read for claimed jobs only
        std::atomic<std::size_t> next{0};
        std::latch done;

        void work() {
            for (std::size_t i = next.fetch_add(1); i < count; i = next.fetch_add(1)) {
                (*job)(i);
                done.count_down();
            }
        }
    };
    auto batch = std::make_shared<Batch>(count);
    batch->job = &job;
    QThreadPool* pool = QThreadPool::globalInstance();
    for (std::size_t i = 0, helpers = helpersFor(count); i < helpers; ++i)
        pool->start([batch] { batch->work(); });
    batch->work();
    batch->done.wait();
}

void PoolJobs::runLargestFirst(const std::vector<double>& costs,
                               const std::function<void(std::size_t)>& job) {
    std::vector<std::size_t> order(costs.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return costs[a] > costs[b]; });
    // Costs {1, 5, 5} give the order {1, 2, 0}. `order` can be captured by reference because run()
    // blocks until the last job is done.
    run(order.size(), [&](std::size_t i) { job(order[i]); });
}

}  // namespace orvu
