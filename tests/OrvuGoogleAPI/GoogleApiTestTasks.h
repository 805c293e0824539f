#pragma once

#include <QCoro/QCoroTask>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>

#include "OrvuCore/Preferences/AppError.h"
#include "OrvuFoundation/Async/ManualClock.h"

// Holds a coroutine started in a test while a ManualClock drives its waits:
//
//   orvu::test::Pending<int> call(withRetry<int>(clock, ...));
//   call.runClock(*clock);   // fires every due wait until the call ends
//   EXPECT_EQ(call.value(), 42);

namespace orvu::test {

template <typename T>
class Pending {
public:
    explicit Pending(QCoro::Task<T> task) : m_state(std::make_shared<State>()) {
        m_driver.emplace(drive(std::move(task), m_state));
    }

    bool done() const { return m_state->done; }
    std::exception_ptr error() const { return m_state->error; }
    const auto& value() const { return m_state->value; }

    // Moves the clock from deadline to deadline until the call ends or
    // nothing is pending any more.
    void runClock(ManualClock& clock) {
        while (!done() && clock.advanceToNextDeadline()) {
        }
    }

private:
    struct State {
        std::conditional_t<std::is_void_v<T>, bool, std::optional<T>> value{};
        std::exception_ptr error;
        bool done = false;
    };

    static QCoro::Task<void> drive(QCoro::Task<T> task, std::shared_ptr<State> state) {
        try {
            if constexpr (std::is_void_v<T>) {
                co_await std::move(task);
                state->value = true;
            } else {
                state->value.emplace(co_await std::move(task));
            }
        } catch (...) {
            state->error = std::current_exception();
        }
        state->done = true;
    }

    std::shared_ptr<State> m_state;
    std::optional<QCoro::Task<void>> m_driver;
};

// Whether the call failed with the timed-out network error, and with nothing else.
inline bool isTimedOut(const std::exception_ptr& error) {
    if (!error) return false;
    try {
        std::rethrow_exception(error);
    } catch (const AppError& e) {
        return e.kind() == AppError::Case::network && e.networkFailure().code == -1001;
    } catch (...) {
        return false;
    }
}

}  // namespace orvu::test
