#pragma once

#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroSizeLayout.h"

namespace orvu {

// The timer panel as one 30-point row: the self-ticking title line, the
// phase icon and a 20-point icon button (pause while running, else the
// primary action), with a 2-point progress line along the bottom edge while
// a phase runs or is paused. It sets no font of its own.
// Main thread only.
class PomodoroCollapsedLayout : public PomodoroSizeLayout {
    Q_OBJECT
public:
    using PomodoroSizeLayout::PomodoroSizeLayout;

protected:
    void build(const PomodoroWidgetModel& model, Builder& builder) override;
};

}  // namespace orvu
