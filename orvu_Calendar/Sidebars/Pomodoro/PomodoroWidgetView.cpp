/*
 * Wraps the timer panel as a sidebar widget, passing theme changes down to it and reporting the
 * minimum height its slot must keep.
 */
#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroWidgetView.h"

#include <QtWidgets/QVBoxLayout>

#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroTimerLayout.h"

namespace orvu {

// The timer is built from m_theme, so m_theme must stay declared before m_timer in the class.
PomodoroWidgetView::PomodoroWidgetView(PomodoroTimerView::Environment environment, QWidget* parent)
    : QWidget(parent), m_timer(new PomodoroTimerView(std::move(environment), m_theme, this)) {
    setObjectName(QStringLiteral("pomodoroWidget"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_timer);
    setFocusProxy(m_timer);
}

void PomodoroWidgetView::setEnvironment(const RightSidebarEnvironment& environment) {
    if (environment.theme == m_theme) return;
    m_theme = environment.theme;
    m_timer->setTheme(m_theme);
}

double PomodoroWidgetView::rowsMinimumHeight() const {
    // Depends on the text scale, so the value can change after setEnvironment.
    return PomodoroTimerLayout::mediumClassHeight(m_theme.typography.textScale);
}

}  // namespace orvu
