#pragma once

#include <coroutine>
#include <memory>
#include <utility>
#include <vector>

#include "OrvuFoundation/Async/CancellationToken.h"
#include "OrvuSync/SyncManager.h"

namespace orvu {

// A task the sync manager started (the loop, the push debounce, the
// deferred-work runner): its cancellation and its end, which any number of
// coroutines may await. Main thread only. The task's coroutine runs detached
// and calls finish() once on its way out.
struct SyncManager::TaskHandle {
    CancellationToken cancellation = CancellationToken::create();
    bool finished = false;
    std::vector<std::coroutine_handle<>> waiters;

    void finish() {
        finished = true;
        const auto resumed = std::exchange(waiters, {});
        for (const auto handle : resumed) handle.resume();
    }

    struct End {
        std::shared_ptr<TaskHandle> task;
        bool await_ready() const noexcept { return task->finished; }
        void await_suspend(std::coroutine_handle<> handle) { task->waiters.push_back(handle); }
        void await_resume() const noexcept {}
    };
};

}  // namespace orvu
