#pragma once

#include <optional>

#include "orvu_Calendar/Focus/Pomodoro/PomodoroClock.h"
#include "orvu_Calendar/Focus/Pomodoro/PomodoroNextEvent.h"

namespace orvu {

// One phase alert as the timer asks for it. `clock` is the clock as it stands
// before its phase ends, so the alert describes the phase that ends: its kind,
// its mode and, with a focus block, the block's title and the phase that
// follows. `nextEvent` is the first timed event that starts within
// PomodoroAlerts::kNextEventWindowMinutes of the moment the alert was asked
// for; it is looked up only for the end of a focus phase that is not a
// block's last.
struct PomodoroPhaseAlert {
    PomodoroClock clock;
    std::optional<PomodoroNextEvent> nextEvent;

    bool operator==(const PomodoroPhaseAlert&) const = default;
};

// The notification side of the pomodoro timer, as PomodoroService drives it.
// There is one phase alert at a time under kPhaseAlertIdentifier: scheduling
// a new one replaces a pending one. The service decides when an alert is
// scheduled, replaced, withdrawn or posted at once (and keeps the generation
// that tells a late refusal from a current one); the implementation decides
// the content, the category and the trigger.
//
// Main thread only. The service holds a pointer and outlives no
// implementation: the owner keeps the alerts alive as long as the service.
class PomodoroAlerts {
public:
    static constexpr const char* kPhaseAlertIdentifier = "orvu-pomodoro-phase";
    // How far ahead the next-event line of a focus end looks.
    static constexpr int kNextEventWindowMinutes = 15;

    virtual ~PomodoroAlerts() = default;

    // Schedules the alert to fire `secondsFromNow` seconds from now (always
    // positive), replacing a pending one. Throws NotificationRequestError
    // when the centre refuses the request; the service then posts the alert
    // itself when the phase ends.
    virtual void schedulePhaseAlert(const PomodoroPhaseAlert& alert, double secondsFromNow) = 0;
    // Delivers the alert at once. A refusal is logged and dropped.
    virtual void postPhaseAlert(const PomodoroPhaseAlert& alert) = 0;
    // Withdraws a pending phase alert; delivered ones stay.
    virtual void removePendingPhaseAlert() = 0;
    // Adds the pomodoro's and the focus blocks' categories to the registered
    // ones, keeping those of the rest of the application.
    virtual void registerCategories() = 0;
};

}  // namespace orvu
