#pragma once

#include <functional>
#include <optional>

#include "orvu_Calendar/Focus/Pomodoro/PomodoroNextEvent.h"

namespace orvu {

// The focus-block commands the timer panel sends, implemented by the
// focus-block coordinator. Every call comes on the GUI thread; a command that
// does not apply to the current state (no block runs, no prompt of that kind)
// does nothing.
class FocusBlockActions {
public:
    virtual ~FocusBlockActions() = default;

    // Ends the running block early; offers to free the rest of it when ten
    // minutes or more would be freed.
    virtual void endSession() = 0;
    // Completes the running block's task, then ends the block early.
    virtual void markBlockTaskDone() = 0;
    // Answers the "Focus block started" prompt: switch to the block, or keep
    // the running session (the block is then never offered again).
    virtual void confirmSwitchToBlock() = 0;
    virtual void declineSwitchToBlock() = 0;
    // Answers the "Free the rest of the block?" prompt: shorten the block's
    // event, or keep it.
    virtual void confirmFreeRest() = 0;
    virtual void declineFreeRest() = 0;
    // Looks for the first busy event that extending the running block by
    // `minutes` would run into, and hands it (nullopt for none, or when no
    // block runs) to `done` on the GUI thread, possibly before returning. The
    // lookup reads the store; a caller that asked again meanwhile drops the
    // older answer.
    virtual void extensionConflict(int minutes,
                                   std::function<void(std::optional<PomodoroNextEvent>)> done) = 0;
};

}  // namespace orvu
