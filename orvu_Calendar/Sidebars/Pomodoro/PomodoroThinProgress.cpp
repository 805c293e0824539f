/*
 * Wraps a single thin bar in a layout without margins and passes each model on to it; the bar
 * holds the clock, so nothing here needs to tick.
 */
#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroThinProgress.h"

#include <QtWidgets/QVBoxLayout>

#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroBarView.h"

namespace orvu {

PomodoroThinProgress::PomodoroThinProgress(std::shared_ptr<Clock> clock, QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_bar = new PomodoroBarView(std::move(clock), this);
    m_bar->setKind(PomodoroBarView::Kind::thin());
    layout->addWidget(m_bar);
    // Widget heights are whole pixels, hence the cast.
    setFixedHeight(static_cast<int>(PomodoroBarView::kThinHeight));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void PomodoroThinProgress::setModel(const PomodoroWidgetModel& model) {
    m_bar->setModel(model);
}

}  // namespace orvu
