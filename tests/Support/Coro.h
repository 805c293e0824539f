#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QDeadlineTimer>
#include <QtCore/QEventLoop>
#include <QtCore/QTimer>

#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "Support/SettleEvents.h"
#include "Support/WaitLimits.h"

// Runs a coroutine to completion from a plain test body:
//
//   const HttpResponse response = orvu::test::run(transport->send(request));
//   EXPECT_THROW(orvu::test::run(clock->sleep(1s, token)), orvu::CancelledError);
//
// It spins a nested Qt event loop on the calling thread until the task ends,
// returns its value or rethrows its exception. A task that never ends (a test
// bug, such as a sleep nobody advances past) fails with std::runtime_error
// after a generous real-time guard (scaled, see WaitLimits.h) instead of
// hanging the test program.

namespace orvu::test {

// The safety net of run() and spinUntil(), before the suite's scale.
inline constexpr std::chrono::milliseconds kRunGuard{30000};

namespace detail {

template <typename T>
struct RunState {
    std::conditional_t<std::is_void_v<T>, bool, std::optional<T>> value{};
    std::exception_ptr error;
    bool done = false;
    QEventLoop* loop = nullptr;
};

template <typename T>
QCoro::Task<void> drive(QCoro::Task<T> task, std::shared_ptr<RunState<T>> state) {
    try {
        if constexpr (std::is_void_v<T>) {
            co_await std::move(task);
        } else {
            state->value.emplace(co_await std::move(task));
        }
    } catch (...) {
        state->error = std::current_exception();
    }
    state->done = true;
    if (state->loop) state->loop->quit();
}

}  // namespace detail

template <typename T>
T run(QCoro::Task<T> task, std::chrono::milliseconds guard = kRunGuard) {
    auto state = std::make_shared<detail::RunState<T>>();
    auto driver = detail::drive<T>(std::move(task), state);
    if (!state->done) {
        QEventLoop loop;
        state->loop = &loop;
        QTimer timer;
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
        timer.start(scaled(guard));
        loop.exec();
        state->loop = nullptr;
    }
    if (!state->done)
        throw std::runtime_error("orvu::test::run: the coroutine did not finish: " + gaveUp(guard));
    if (state->error) std::rethrow_exception(state->error);
    if constexpr (!std::is_void_v<T>) return std::move(*state->value);
}

// Runs the event loop until `condition` holds, for waits on work that
// another thread or the network finishes (a request reaching a fake server).
// Answers false when the real-time guard (scaled) passes first, with a
// message for the ASSERT_TRUE around it that names the limit and the scale.
inline WaitResult spinUntil(const std::function<bool()>& condition,
                            std::chrono::milliseconds guard = kRunGuard) {
    if (condition()) return {true, guard};
    QDeadlineTimer deadline(scaled(guard));
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (condition() || deadline.hasExpired()) loop.quit();
    });
    poll.start(2);
    loop.exec();
    return {condition(), guard};
}

}  // namespace orvu::test
