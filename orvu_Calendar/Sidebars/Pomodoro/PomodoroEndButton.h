#pragma once

#include <functional>

#include "orvu_Calendar/Sidebars/Kit/SidebarActionButton.h"

namespace orvu {

struct PomodoroWidgetModel;

// The timer's end button: "End", or "End Block" while the clock carries a
// focus block, with the stop symbol, as a sidebar action button tinted in
// the primary text colour of the theme it is made with (a new theme means a
// new button). A click runs the `end` action of the last model.
// Main thread only.
class PomodoroEndButton : public SidebarActionButton {
    Q_OBJECT
public:
    PomodoroEndButton(bool hasBlock, const AppTheme& theme, QWidget* parent = nullptr);

    void setModel(const PomodoroWidgetModel& model);
    void setHasBlock(bool hasBlock);

    static QString title(bool hasBlock);

private:
    std::function<void()> m_end;
};

}  // namespace orvu
