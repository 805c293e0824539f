#pragma once

#include <QtWidgets/QWidget>
#include <memory>
#include <optional>

#include "OrvuFoundation/Async/Clock.h"
#include "orvu_Calendar/Focus/Pomodoro/PomodoroWidgetModel.h"
#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroTickSchedule.h"

namespace orvu {

// The base of the timer panel's small clock views (the time and title line,
// the bars): it keeps the last model it was given and, while that model's
// phase counts down and the view is shown, redraws itself on a tick grid
// anchored at the deadline (PomodoroTickSchedule), so the panel around it is
// not rebuilt every second. Each tick hands renderModel() the stored model at the
// clock's current time; a tick never changes the schedule.
//
// One timer of the injected clock at a time, armed for the next grid point
// only, so a late tick or a wall-clock change cannot make it drift. A new
// model with the same interval and deadline keeps the timer; a hidden view,
// a model that is not running or has no deadline stops it. Destroying the
// view cancels the timer: nothing fires for a view that is gone.
//
// GUI thread only (the clock's thread).
class PomodoroTickingView : public QWidget {
    Q_OBJECT
public:
    explicit PomodoroTickingView(std::shared_ptr<Clock> clock, QWidget* parent = nullptr);
    ~PomodoroTickingView() override;

    // Stores the model, renders it at the clock's current time, then starts,
    // keeps or stops the tick timer.
    void setModel(const PomodoroWidgetModel& model);
    const std::optional<PomodoroWidgetModel>& model() const { return m_model; }

    const std::optional<PomodoroTickSchedule>& schedule() const { return m_schedule; }
    bool isTicking() const { return m_timer != 0; }
    // The clock's id of the armed tick timer (0 when idle); a kept schedule keeps it.
    Clock::TimerId tickTimer() const { return m_timer; }

protected:
    // Draws from `model` (the stored one at the current time); nothing here.
    virtual void renderModel(const PomodoroWidgetModel& model);
    // Starts, keeps or stops the tick timer for the stored model and visibility.
    void reschedule();
    const std::shared_ptr<Clock>& clock() const { return m_clock; }

    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void stopTicking();
    void arm();
    void tick();

    std::shared_ptr<Clock> m_clock;
    std::optional<PomodoroWidgetModel> m_model;
    std::optional<PomodoroTickSchedule> m_schedule;
    Clock::TimerId m_timer = 0;
};

}  // namespace orvu
