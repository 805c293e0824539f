#pragma once

#include <QtWidgets/QWidget>

#include "orvu_Calendar/Shared/RightSidebarEnvironment.h"
#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroTimerView.h"

namespace orvu {

// The right sidebar's focus-timer widget: the timer panel (PomodoroTimerView)
// filling its slot from the top left, in the theme the sidebar hands down.
// Main thread only.
class PomodoroWidgetView : public QWidget, public RightSidebarHostedView {
    Q_OBJECT
public:
    explicit PomodoroWidgetView(PomodoroTimerView::Environment environment, QWidget* parent = nullptr);

    void setEnvironment(const RightSidebarEnvironment& environment) override;
    // The timer's medium class in every state at the theme's text size: its
    // slot never shrinks it to the one-line row.
    double rowsMinimumHeight() const override;
    const AppTheme& theme() const { return m_theme; }
    PomodoroTimerView* timerView() const { return m_timer; }

private:
    AppTheme m_theme = AppTheme::fallback();
    PomodoroTimerView* m_timer;
};

}  // namespace orvu
