/*
 * Turns the timer service's readings into plain values for the focus row and passes the row's
 * button presses back. PomodoroServiceControl::state() copies the service's fields into a struct,
 * which then derives its text, progress and signature from the copy without asking the service
 * again.
 */
#include "orvu_Calendar/MenuBar/Panel/MenuBarPomodoroControl.h"

#include <algorithm>
#include <cmath>

#include "orvu_Calendar/Focus/Pomodoro/PomodoroService.h"
#include "orvu_Calendar/Focus/Pomodoro/PomodoroTexts.h"

namespace orvu {

QString MenuBarPomodoroState::formattedTime() const {
    return PomodoroTexts::minutesSeconds(timeRemainingSeconds);
}

double MenuBarPomodoroState::progress() const {
    // Guards the division below. With a phase of 1500 s and 375 s left the share is 1125 / 1500 =
    // 0.75; more time left than the phase holds would go negative and is clamped to 0.
    if (phaseDurationSeconds < 1) return 0;
    return std::clamp(double(phaseDurationSeconds - timeRemainingSeconds) / phaseDurationSeconds, 0.0, 1.0);
}

QString MenuBarPomodoroState::signature() const {
    const auto flag = [](bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); };
    // The seconds are left out, so a running countdown keeps its signature.
    return flag(isIdle()) + flag(isRunning) + flag(isBreak) + modeText(mode);
}

QString MenuBarPomodoroState::modeText(PomodoroMode mode) {
    return PomodoroModes::rawValue(mode);
}

int MenuBarPomodoroState::phaseSeconds(PomodoroMode mode, bool isBreak) {
    return PomodoroModes::phaseSeconds(mode, isBreak);
}

MenuBarPomodoroState PomodoroServiceControl::state() const {
    MenuBarPomodoroState state;
    state.isRunning = m_service.isRunning();
    state.isBreak = m_service.isBreak();
    state.mode = m_service.mode();
    state.timeRemainingSeconds = m_service.timeRemaining();
    state.phaseDurationSeconds = m_service.phaseDuration();
    return state;
}

void PomodoroServiceControl::start() {
    m_service.start();
}

void PomodoroServiceControl::pause() {
    m_service.pause();
}

void PomodoroServiceControl::skip() {
    m_service.skip();
}

void PomodoroServiceControl::stop() {
    m_service.stop();
}

void PomodoroServiceControl::setMode(PomodoroMode mode) {
    m_service.setMode(mode);
}

}  // namespace orvu
