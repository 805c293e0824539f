#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroPhaseBar.h"

#include <QtWidgets/QVBoxLayout>

#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroBarView.h"

namespace orvu {

PomodoroPhaseBar::PomodoroPhaseBar(std::shared_ptr<Clock> clock, double height, bool showsLabels,
                                   const AppTypography& typography, QWidget* parent, PomodoroClockFont* fonts)
    : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_bar = new PomodoroBarView(std::move(clock), this, fonts);
    m_bar->setKind(PomodoroBarView::Kind::phase(height, showsLabels));
    m_bar->setTypography(typography);
    layout->addWidget(m_bar);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    hide();
}

void PomodoroPhaseBar::setModel(const PomodoroWidgetModel& model) {
    const bool shown = model.barSegments().has_value();
    // Hidden first, so a bar leaving the running states stops ticking before
    // it renders; shown last, so one entering them starts with its model.
    if (!shown) setVisible(false);
    m_bar->setModel(model);
    if (shown) setVisible(true);
}

void PomodoroPhaseBar::setTypography(const AppTypography& typography) {
    m_bar->setTypography(typography);
}

QSize PomodoroPhaseBar::sizeHint() const {
    return m_bar->sizeHint();
}

}  // namespace orvu
