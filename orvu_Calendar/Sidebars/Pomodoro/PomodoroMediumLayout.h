#pragma once

#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroSizeLayout.h"

namespace orvu {

// The timer panel at medium height: the header without menu, then the
// length picker (ready), the time (26) with "until 11:00" or "Paused" and a
// bar without labels, or the check-in question (14), then the primary
// button beside the more menu with its extend entry. In a check-in the whole
// stack sits in the check-in card.
// Main thread only.
class PomodoroMediumLayout : public PomodoroSizeLayout {
    Q_OBJECT
public:
    using PomodoroSizeLayout::PomodoroSizeLayout;

protected:
    void build(const PomodoroWidgetModel& model, Builder& builder) override;
};

}  // namespace orvu
