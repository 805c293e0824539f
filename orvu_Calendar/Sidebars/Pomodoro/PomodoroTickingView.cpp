/*
 * Drives redraws with a one-shot timer that is armed again on each tick. New models and show
 * events go through reschedule(), which compares the wanted schedule with the current one and
 * touches the timer only if they differ. The schedule and the timer id are cleared together in
 * stopTicking().
 */
#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroTickingView.h"

namespace orvu {

PomodoroTickingView::PomodoroTickingView(std::shared_ptr<Clock> clock, QWidget* parent)
    : QWidget(parent), m_clock(std::move(clock)) {}

PomodoroTickingView::~PomodoroTickingView() {
    stopTicking();
}

void PomodoroTickingView::setModel(const PomodoroWidgetModel& model) {
    m_model = model;
    renderModel(m_model->at(m_clock->now()));
    reschedule();
}

void PomodoroTickingView::renderModel(const PomodoroWidgetModel&) {}

void PomodoroTickingView::reschedule() {
    if (!isVisible() || !m_model) {
        stopTicking();
        return;
    }
    const PomodoroDisplayState state = m_model->displayState();
    const auto wanted = PomodoroTickSchedule::of(state.asRunning() != nullptr, m_model->clock.deadline,
                                                 m_model->reduceMotion, m_model->showsExactTime);
    if (!wanted) {
        stopTicking();
        return;
    }
    if (m_schedule == wanted && m_timer) return;
    stopTicking();
    m_schedule = wanted;
    arm();
}

void PomodoroTickingView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    reschedule();
}

void PomodoroTickingView::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    stopTicking();
}

void PomodoroTickingView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    update();
}

void PomodoroTickingView::stopTicking() {
    if (m_timer) m_clock->cancelTimer(m_timer);
    m_timer = 0;
    m_schedule.reset();
}

void PomodoroTickingView::arm() {
    m_timer = m_clock->startTimer(m_schedule->waitFrom(m_clock->now()), false, [this] {
        // The one-shot timer has fired, so its id is spent and must not be cancelled later.
        m_timer = 0;
        tick();
    });
}

void PomodoroTickingView::tick() {
    if (!m_schedule || !m_model) return;
    arm();  // first, so render() may change the model or stop the ticking
    renderModel(m_model->at(m_clock->now()));
}

}  // namespace orvu
