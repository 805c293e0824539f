#include "orvu_Calendar/MenuBar/Panel/MenuBarPomodoroControl.h"

#include <algorithm>
#include <cmath>

#include "OrvuFoundation/Async/Clock.h"

namespace orvu {

QString MenuBarPomodoroState::formattedTime() const {
    const int left = std::max(0, timeRemainingSeconds);
    return QStringLiteral("%1:%2")
        .arg(left / 60, 2, 10, QLatin1Char('0'))
        .arg(left % 60, 2, 10, QLatin1Char('0'));
}

double MenuBarPomodoroState::progress() const {
    if (phaseDurationSeconds < 1) return 0;
    return std::clamp(double(phaseDurationSeconds - timeRemainingSeconds) / phaseDurationSeconds, 0.0, 1.0);
}

QString MenuBarPomodoroState::signature() const {
    const auto flag = [](bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); };
    return flag(isIdle()) + flag(isRunning) + flag(isBreak) + modeText(mode);
}

QString MenuBarPomodoroState::modeText(PomodoroMode mode) {
    return PomodoroModes::rawValue(mode);
}

int MenuBarPomodoroState::phaseSeconds(PomodoroMode mode, bool isBreak) {
    return PomodoroModes::phaseSeconds(mode, isBreak);
}

AgendaPomodoroControl::AgendaPomodoroControl(const AgendaPomodoroSource& source, std::shared_ptr<Clock> clock)
    : m_source(source), m_clock(std::move(clock)) {}

MenuBarPomodoroState AgendaPomodoroControl::state() const {
    const AgendaPomodoroClock reading = m_source.clock();
    MenuBarPomodoroState state;
    state.mode = reading.mode;
    state.isBreak = reading.isBreak;
    state.phaseDurationSeconds = MenuBarPomodoroState::phaseSeconds(reading.mode, reading.isBreak);
    state.timeRemainingSeconds = state.phaseDurationSeconds;
    if (reading.deadline) {
        state.isRunning = true;
        const double left =
            reading.deadline->secondsSinceReferenceDate() - m_clock->now().secondsSinceReferenceDate();
        state.timeRemainingSeconds = std::clamp(int(std::ceil(left)), 0, state.phaseDurationSeconds);
    }
    return state;
}

}  // namespace orvu
