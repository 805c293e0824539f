#pragma once

#include <functional>

#include "orvu_Calendar/Focus/Pomodoro/PomodoroMode.h"

namespace orvu {

// The commands the timer panel sends, filled by the view that hosts the
// panel. The panel never changes the clock itself: every intent goes through
// one of these. A field left empty makes its control do nothing (the host
// fills every field); call them on the GUI thread.
struct PomodoroActions {
    std::function<void()> start;                // start what the ready state or the check-in offers
    std::function<void()> toggle;               // pause a running phase, resume a paused one
    std::function<void(int minutes)> extend;    // add minutes to the phase or the block
    std::function<void()> skip;                 // skip the rest of the phase ("Back to Focus" in a break)
    std::function<void()> end;                  // end the session ("Done for Now")
    std::function<void(PomodoroMode)> setMode;  // choose the timer's lengths
    std::function<void()> markDone;             // mark the block's task done
    std::function<void()> showInCalendar;       // reveal the block's event
    std::function<void()> distracted;           // record a distraction
    std::function<void()> showReport;           // open the focus report
    std::function<void()> confirmPrompt;        // accept the pending prompt
    std::function<void()> declinePrompt;        // decline the pending prompt
};

}  // namespace orvu
