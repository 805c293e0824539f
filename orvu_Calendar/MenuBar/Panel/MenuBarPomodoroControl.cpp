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
    switch (mode) {
        case PomodoroMode::quick:
            return QStringLiteral("5/1");
        case PomodoroMode::brief:
            return QStringLiteral("15/3");
        case PomodoroMode::standard:
            return QStringLiteral("25/5");
        case PomodoroMode::extended:
            return QStringLiteral("45/15");
    }
    return QStringLiteral("25/5");
}

int MenuBarPomodoroState::phaseSeconds(PomodoroMode mode, bool isBreak) {
    switch (mode) {
        case PomodoroMode::quick:
            return isBreak ? 60 : 300;
        case PomodoroMode::brief:
            return isBreak ? 180 : 900;
        case PomodoroMode::standard:
            return isBreak ? 300 : 1500;
        case PomodoroMode::extended:
            return isBreak ? 900 : 2700;
    }
    return 1500;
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
