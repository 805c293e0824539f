#pragma once

#include <coroutine>
#include <memory>
#include <utility>
#include <vector>

namespace orvu {

// The end of a piece of work that any number of coroutines may await; those
// that await after it ended go on at once. Main thread only: finish() resumes
// the waiters in the order they came, inside the call.
//
//   auto done = std::make_shared<OneShotCompletion>();
//   ... co_await OneShotCompletion::Awaiter{done};   // elsewhere: done->finish();
struct OneShotCompletion {
    bool finished = false;
    std::vector<std::coroutine_handle<>> waiters;

    void finish() {
        finished = true;
        const auto resumed = std::exchange(waiters, {});
        for (const auto handle : resumed) handle.resume();
    }

    // Keeps the completion alive while a coroutine waits on it.
    struct Awaiter {
        std::shared_ptr<OneShotCompletion> completion;
        bool await_ready() const noexcept { return completion->finished; }
        void await_suspend(std::coroutine_handle<> handle) { completion->waiters.push_back(handle); }
        void await_resume() const noexcept {}
    };
};

}  // namespace orvu
