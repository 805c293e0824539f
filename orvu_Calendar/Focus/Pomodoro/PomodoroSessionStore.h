#pragma once

#include <memory>
#include <optional>

#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "orvu_Calendar/Focus/Pomodoro/PomodoroClock.h"

namespace orvu {

// Keeps the pomodoro clock across restarts: the bytes of its JSON document
// (a data value) under the user default "orvu.pomodoro.session", absent while
// the clock is the default clock. GUI thread, like the service that owns it.
class PomodoroSessionStore {
public:
    static constexpr const char* kKey = "orvu.pomodoro.session";

    explicit PomodoroSessionStore(std::shared_ptr<UserDefaults> defaults);

    // The stored clock; none when the key is absent, not a data value, or its
    // bytes do not decode (they are left as they are and logged).
    std::optional<PomodoroClock> load() const;
    // Stores the clock, or removes the key for the default clock. A clock that
    // cannot be encoded leaves the stored value and returns false.
    bool save(const PomodoroClock& clock);

private:
    std::shared_ptr<UserDefaults> m_defaults;
};

}  // namespace orvu
