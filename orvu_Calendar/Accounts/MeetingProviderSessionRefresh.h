#pragma once

#include <QtCore/QHash>
#include <QtCore/QString>
#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace orvu {

// Keeps at most one token refresh in flight per (provider, account). Zoom's
// refresh tokens are single-use and Microsoft replaces its own on every
// refresh, so two parallel refreshes of one session would spend a token
// twice or store a spent one; later callers instead await the running
// refresh and get its access token or its error.
//
//   if (auto running = refreshes.join(key)) {
//       MeetingProviderSessionRefresh::Waiter waiter = *running;
//       const QString token = co_await waiter;
//       co_return token;
//   }
//   MeetingProviderSessionRefresh::Flight flight = refreshes.begin(key);
//   ... refresh and save, then flight.succeed(token) or flight.fail(error) ...
//
// Main thread only: begin, join and the completion run on one thread, so no
// lock is held across a suspension. A Flight that is destroyed without
// succeed() or fail() (its coroutine was dropped) fails its waiters with
// CancelledError.
class MeetingProviderSessionRefresh {
public:
    enum class Provider { zoom, microsoft };

    struct Key {
        Provider provider;
        QString account;
        bool operator==(const Key&) const = default;
    };

    struct State {
        bool done = false;
        QString token;
        std::exception_ptr error;
        std::vector<std::coroutine_handle<>> waiters;
    };

    // Awaitable: resumes with the flight's token or rethrows its error.
    class Waiter {
    public:
        explicit Waiter(std::shared_ptr<State> state) : m_state(std::move(state)) {}
        bool await_ready() const noexcept { return m_state->done; }
        void await_suspend(std::coroutine_handle<> handle) { m_state->waiters.push_back(handle); }
        QString await_resume() const;

    private:
        std::shared_ptr<State> m_state;
    };

    class Flight {
    public:
        Flight(MeetingProviderSessionRefresh* owner, Key key, std::shared_ptr<State> state);
        Flight(Flight&& other) noexcept;
        Flight(const Flight&) = delete;
        Flight& operator=(const Flight&) = delete;
        Flight& operator=(Flight&&) = delete;
        ~Flight();

        void succeed(QString token);
        void fail(std::exception_ptr error);

    private:
        void finish();

        std::weak_ptr<QHash<QString, std::shared_ptr<State>>> m_flights;
        QString m_slot;
        std::shared_ptr<State> m_state;
    };

    MeetingProviderSessionRefresh();

    // The running refresh of the key, if any.
    std::optional<Waiter> join(const Key& key) const;
    // Registers a new refresh of the key; there must be none running.
    Flight begin(const Key& key);

private:
    static QString slot(const Key& key);

    std::shared_ptr<QHash<QString, std::shared_ptr<State>>> m_flights;
};

}  // namespace orvu
