#pragma once

#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroSizeLayout.h"

namespace orvu {

// The timer panel at small height: one row of the state text (the focus
// length, the time (22) with "until 11:00", or "Focus done" over the
// overtime), the phase icon, the control (an icon button; the titled
// primary button in a check-in) and the more menu, with a thin progress line
// under it while a phase runs or is paused. While running the control
// pauses, also on a break.
// Main thread only.
class PomodoroSmallLayout : public PomodoroSizeLayout {
    Q_OBJECT
public:
    using PomodoroSizeLayout::PomodoroSizeLayout;

protected:
    void build(const PomodoroWidgetModel& model, Builder& builder) override;
};

}  // namespace orvu
