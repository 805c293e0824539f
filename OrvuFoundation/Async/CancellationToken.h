#pragma once

#include <QtCore/QString>

#include <exception>
#include <functional>
#include <memory>

namespace orvu {

// Thrown by every cancelled wait or request. It is not an AppError: callers
// that map failures to user messages let it pass through.
class CancelledError : public std::exception {
public:
    const char* what() const noexcept override { return "The operation was cancelled."; }
};

// A shared flag that one side sets and any number of waits observe. A
// default-constructed token can never be cancelled. Thread-safe.
class CancellationToken {
public:
    CancellationToken() = default;
    static CancellationToken create();  // a token whose cancel() works

    void cancel() const;
    bool isCancelled() const;
    void throwIfCancelled() const;  // throws CancelledError

    // Runs `handler` once when cancelled (at once if already cancelled), on the
    // thread that calls cancel(). Returns an id for removeHandler.
    quint64 onCancel(std::function<void()> handler) const;
    void removeHandler(quint64 id) const;

private:
    struct State;
    std::shared_ptr<State> m_state;
};

}  // namespace orvu
