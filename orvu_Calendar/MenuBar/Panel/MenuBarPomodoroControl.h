#pragma once

#include <QtCore/QString>

#include "orvu_Calendar/Focus/Pomodoro/PomodoroMode.h"

namespace orvu {

class PomodoroService;

// The focus timer as the tray panel's focus row reads it at one moment.
struct MenuBarPomodoroState {
    bool isRunning = false;
    bool isBreak = false;
    PomodoroMode mode = PomodoroMode::standard;
    int timeRemainingSeconds = 1500;
    int phaseDurationSeconds = 1500;

    bool operator==(const MenuBarPomodoroState&) const = default;

    // Not running with the whole phase ahead.
    bool isIdle() const { return !isRunning && timeRemainingSeconds == phaseDurationSeconds; }
    // Running, or paused part-way through a phase.
    bool isActive() const { return !isIdle(); }
    // "%02d:%02d" of the whole minutes and seconds left.
    QString formattedTime() const;
    // The elapsed share of the phase, 0…1; 0 for a phase under one second.
    double progress() const;
    // What the focus row was built for: idle, running, break and mode;
    // equal signatures need no new row.
    QString signature() const;

    // "5/1", "15/3", "25/5", "45/15".
    static QString modeText(PomodoroMode mode);
    static int phaseSeconds(PomodoroMode mode, bool isBreak);
};

// The focus timer behind the panel's focus row: what it shows and what its
// buttons do. Main thread only.
class MenuBarPomodoroControl {
public:
    virtual ~MenuBarPomodoroControl() = default;
    virtual MenuBarPomodoroState state() const = 0;
    virtual void start() = 0;
    virtual void pause() = 0;
    virtual void skip() = 0;
    virtual void stop() = 0;
    // Only while idle.
    virtual void setMode(PomodoroMode mode) = 0;
};

// The panel's focus row over the application's timer: the state is the
// service's mirror of its clock, and the buttons are its commands. The
// service outlives the control.
class PomodoroServiceControl : public MenuBarPomodoroControl {
public:
    explicit PomodoroServiceControl(PomodoroService& service) : m_service(service) {}

    MenuBarPomodoroState state() const override;
    void start() override;
    void pause() override;
    void skip() override;
    void stop() override;
    void setMode(PomodoroMode mode) override;

private:
    PomodoroService& m_service;
};

}  // namespace orvu
