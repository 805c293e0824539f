#pragma once

#include "orvu_Calendar/Sidebars/Kit/SidebarActionButton.h"

namespace orvu {

// The timer's end button: "End", or "End Block" while the clock carries a
// focus block, with the stop symbol, as a sidebar action button tinted in
// the primary text colour. The host connects `clicked` to its end command.
// Main thread only.
class PomodoroEndButton : public SidebarActionButton {
    Q_OBJECT
public:
    PomodoroEndButton(bool hasBlock, const AppTheme& theme, QWidget* parent = nullptr);

    void setHasBlock(bool hasBlock);

    static QString title(bool hasBlock);
};

}  // namespace orvu
