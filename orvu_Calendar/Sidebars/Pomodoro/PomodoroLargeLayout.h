#pragma once

#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroSizeLayout.h"

namespace orvu {

// The timer panel at its largest: the header with its menu, and by state
// the length picker with the start button and the ready-context line; the
// big time (34), the status line, the labelled phase bar and the action row
// with the extend and end buttons; or, in a check-in, a card with the
// question, the hint to keep going, the action row and "Done for Now".
// Main thread only.
class PomodoroLargeLayout : public PomodoroSizeLayout {
    Q_OBJECT
public:
    using PomodoroSizeLayout::PomodoroSizeLayout;

protected:
    void build(const PomodoroWidgetModel& model, Builder& builder) override;
};

}  // namespace orvu
