/*
 * Holds one time-style tick label in a layout without margins and presents the label's size hints
 * and baseline as its own. Models and typography pass straight through, and the label ticks by
 * itself.
 */
#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroTimeText.h"

#include <QtWidgets/QVBoxLayout>
#include <cmath>

#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroTickLabelView.h"

namespace orvu {

PomodoroTimeText::PomodoroTimeText(std::shared_ptr<Clock> clock, double size, const AppTypography& typography,
                                   QWidget* parent, PomodoroClockFont* fonts)
    : QWidget(parent), m_size(size) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // A null `fonts` makes the label use the shared font cache.
    m_line = new PomodoroTickLabelView(std::move(clock), this, fonts);
    m_line->setStyle(PomodoroTickLabelView::Style::time(size));
    m_line->setTypography(typography);
    layout->addWidget(m_line);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void PomodoroTimeText::setModel(const PomodoroWidgetModel& model) {
    m_line->setModel(model);
    // The size hints come from the label, so a surrounding layout must be told to ask this widget
    // again.
    updateGeometry();
}

void PomodoroTimeText::setTypography(const AppTypography& typography) {
    m_line->setTypography(typography);
    updateGeometry();
}

// The ascent of the full-size line, rounded up to whole pixels: 17.2 gives 18. Shrinking in a
// narrow view does not change it.
int PomodoroTimeText::baseline() const {
    return static_cast<int>(std::ceil(m_line->line().ascent()));
}

QSize PomodoroTimeText::sizeHint() const {
    return m_line->sizeHint();
}

QSize PomodoroTimeText::minimumSizeHint() const {
    return m_line->minimumSizeHint();
}

}  // namespace orvu
