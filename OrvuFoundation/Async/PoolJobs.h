#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace orvu {

// Shares a batch of independent jobs out between the calling thread and
// workers of Qt's global thread pool, and returns when every job is done.
// The caller always works: it is running already, while a pool worker that
// sleeps may be woken a few milliseconds later (a virtual machine's idle
// processor is woken late), so when the workers start late the caller does
// their jobs instead of waiting for them. Beside the caller it starts one
// worker fewer than the pool runs at once, and no more than there are jobs
// beyond the first. Jobs are claimed one at a time in index order; a worker
// that starts after the last one was claimed touches nothing of the call.
// Any thread; `job` is called from several threads at once and must not
// throw.
//
//   PoolJobs::run(columns.size(), [&](std::size_t i) { paint(columns[i]); });
class PoolJobs {
public:
    static void run(std::size_t count, const std::function<void(std::size_t)>& job);
    // As run() for costs.size() jobs, claimed in order of falling cost (an
    // estimate of each job's work; ties in index order), so that the jobs
    // claimed last are the short ones and no thread is left with a long job
    // while the others wait.
    static void runLargestFirst(const std::vector<double>& costs,
                                const std::function<void(std::size_t)>& job);
    // How many pool workers run() starts beside the caller for `count` jobs.
    static std::size_t helpersFor(std::size_t count);
};

}  // namespace orvu
