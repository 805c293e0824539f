#pragma once

#include <QCoro/QCoroTask>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>

#include "OrvuSync/CalendarRepository.h"

namespace orvu {

// The answer of a request that hands nothing back: that it ended.
struct Done {};

// Awaits the request `call` starts: its answer (Done for a request with no
// answer), or none with `failure` set to what it threw.
template <typename T, typename Call>
QCoro::Task<std::optional<T>> awaitCall(Call call, std::exception_ptr* failure) {
    std::optional<T> answer;
    try {
        auto request = call();
        if constexpr (std::is_same_v<T, Done>) {
            co_await std::move(request);
            answer.emplace();
        } else {
            answer = co_await std::move(request);
        }
    } catch (...) {
        *failure = std::current_exception();
    }
    co_return answer;
}

// One awaited Google call of a write, between the write's two crash points
// (CalendarRepository::crashPoint): `call` starts the request after
// `before`; `after` is passed once it answered or threw, unless the
// repository (`alive`) went away meanwhile.
template <typename T, typename Call>
QCoro::Task<std::optional<T>> callBetweenCrashPoints(CalendarRepository* repository, Lifetime::Watch alive,
                                                     const char* before, const char* after, Call call,
                                                     std::exception_ptr* failure) {
    repository->crashPoint(before);
    auto request = awaitCall<T>(call, failure);
    std::optional<T> answer = co_await std::move(request);
    if (alive) repository->crashPoint(after);
    co_return answer;
}

}  // namespace orvu
