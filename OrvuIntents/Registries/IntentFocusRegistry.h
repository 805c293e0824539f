#pragma once

#include <functional>
#include <mutex>
#include <optional>

namespace orvu {

// The process's one slot for starting a manual focus session. The application
// fills it once at launch with a starter over its pomodoro timer; elsewhere it
// stays empty and the start-focus intent answers that orvu must be opened.
//
// The starter runs on the main thread, takes nothing and answers the new
// session's length in whole minutes, or nothing when no session was started
// because one is already under way.
//
// Thread-safe: reads copy the stored function and writes replace it, each
// under the registry's own lock; the previous function is destroyed after the
// lock. The registry never calls the starter.
class IntentFocusRegistry {
public:
    using StartManualFocus = std::function<std::optional<int>()>;

    static IntentFocusRegistry& shared();

    IntentFocusRegistry(const IntentFocusRegistry&) = delete;
    IntentFocusRegistry& operator=(const IntentFocusRegistry&) = delete;

    // An empty function when none is registered.
    StartManualFocus startManualFocus() const;
    // Stores `starter` (an empty function empties the slot).
    void setStartManualFocus(StartManualFocus starter);

private:
    IntentFocusRegistry() = default;

    mutable std::mutex m_lock;
    StartManualFocus m_storage;
};

}  // namespace orvu
