#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace orvu::detail {

// One running task whose result any number of coroutines await.
// Confined to one thread: the flight is finished, and its waiters resume, on
// the thread that awaits it. A waiter that is destroyed while suspended must
// not be left in the list; the coordinators keep their waiters alive.
//
//   auto flight = std::make_shared<Flight<int>>();
//   ... flight->succeed(42) ...
//   const int value = co_await Flight<int>::Awaiter{flight};
template <typename T>
class Flight {
public:
    void succeed(T value) {
        m_value.emplace(std::move(value));
        finish();
    }
    void fail(std::exception_ptr error) {
        m_error = std::move(error);
        finish();
    }
    bool isDone() const { return m_done; }

    struct Awaiter {
        std::shared_ptr<Flight> flight;
        bool await_ready() const noexcept { return flight->m_done; }
        void await_suspend(std::coroutine_handle<> waiter) { flight->m_waiters.push_back(waiter); }
        T await_resume() const {
            if (flight->m_error) std::rethrow_exception(flight->m_error);
            return *flight->m_value;
        }
    };

private:
    void finish() {
        m_done = true;
        // A resumed waiter may start another flight; it never touches this list.
        auto waiters = std::move(m_waiters);
        m_waiters.clear();
        for (auto waiter : waiters) waiter.resume();
    }

    std::optional<T> m_value;
    std::exception_ptr m_error;
    bool m_done = false;
    std::vector<std::coroutine_handle<>> m_waiters;
};

}  // namespace orvu::detail
