#pragma once

// The template half of SerialQueue; include SerialQueue.h instead.

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "OrvuFoundation/Async/SerialQueue.h"

namespace orvu {
namespace detail {

template <typename T>
struct SerialQueueOutcome {
    std::optional<T> value;
    std::exception_ptr error;
};

template <>
struct SerialQueueOutcome<void> {
    std::exception_ptr error;
};

// Suspends the caller, runs the job on the worker, resumes the caller on its
// own thread with the job's value or exception. The outcome is shared because
// the worker finishes writing it before the resumption is posted.
template <typename T>
class SerialQueueAwaiter {
public:
    template <typename Fn>
    SerialQueueAwaiter(SerialQueue* queue, Fn fn, std::shared_ptr<SerialQueue::Wait> wait = nullptr)
        : m_queue(queue), m_outcome(std::make_shared<SerialQueueOutcome<T>>()), m_wait(std::move(wait)) {
        auto job = std::make_shared<Fn>(std::move(fn));
        m_work = [job, outcome = m_outcome] {
            try {
                if constexpr (std::is_void_v<T>) {
                    (*job)();
                } else {
                    outcome->value.emplace((*job)());
                }
            } catch (...) {
                outcome->error = std::current_exception();
            }
        };
    }

    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<> caller) {
        if (m_wait) return m_queue->dispatchCancellable(std::move(m_work), caller, m_wait);
        m_queue->dispatch(std::move(m_work), caller);
        return true;
    }
    T await_resume() {
        if (m_wait && SerialQueue::wasCancelled(*m_wait)) throw CancelledError();
        if (m_outcome->error) std::rethrow_exception(m_outcome->error);
        if constexpr (!std::is_void_v<T>) return std::move(*m_outcome->value);
    }

private:
    SerialQueue* m_queue;
    std::shared_ptr<SerialQueueOutcome<T>> m_outcome;
    std::shared_ptr<SerialQueue::Wait> m_wait;  // absent: a wait that cannot be cancelled
    std::function<void()> m_work;
};

}  // namespace detail

template <typename Fn>
auto SerialQueue::run(Fn fn) -> QCoro::Task<std::invoke_result_t<Fn>> {
    using Result = std::invoke_result_t<Fn>;
    static_assert(!std::is_reference_v<Result>, "SerialQueue::run: return values, not references");
    // A named awaiter: g++ 12 destroys some temporaries of a co_await twice.
    detail::SerialQueueAwaiter<Result> awaiter(this, std::move(fn));
    if constexpr (std::is_void_v<Result>) {
        co_await awaiter;
    } else {
        co_return co_await awaiter;
    }
}

template <typename Fn>
auto SerialQueue::run(Fn fn, CancellationToken cancellation) -> QCoro::Task<std::invoke_result_t<Fn>> {
    using Result = std::invoke_result_t<Fn>;
    static_assert(!std::is_reference_v<Result>, "SerialQueue::run: return values, not references");
    detail::SerialQueueAwaiter<Result> awaiter(this, std::move(fn), makeWait(std::move(cancellation)));
    if constexpr (std::is_void_v<Result>) {
        co_await awaiter;
    } else {
        co_return co_await awaiter;
    }
}

}  // namespace orvu
