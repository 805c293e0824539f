/*
 * Keeps the timer's presets in one table, presetOf(), from which the text form and the phase
 * lengths are both derived. The lengths are stored in minutes and turned into seconds for the
 * clock.
 */
#include "orvu_Calendar/Focus/Pomodoro/PomodoroMode.h"

namespace orvu {

namespace {

struct Preset {
    // This text is what a stored clock holds as "mode"; changing it makes clocks saved earlier
    // fail to decode.
    const char* rawValue;
    int focusMinutes;
    int breakMinutes;
};

Preset presetOf(PomodoroMode mode) {
    switch (mode) {
        case PomodoroMode::quick:
            return {"5/1", 5, 1};
        case PomodoroMode::shortMode:
            return {"15/3", 15, 3};
        case PomodoroMode::standard:
            return {"25/5", 25, 5};
        case PomodoroMode::extended:
            return {"45/15", 45, 15};
    }
    // Reached for a value that is no enumerator, which then behaves as standard.
    return {"25/5", 25, 5};
}

}  // namespace

QString PomodoroModes::rawValue(PomodoroMode mode) {
    return QString::fromLatin1(presetOf(mode).rawValue);
}

std::optional<PomodoroMode> PomodoroModes::fromRawValue(QStringView text) {
    // Matches the exact text, so "25/05" is unknown.
    for (const PomodoroMode mode : all)
        if (text == QLatin1String(presetOf(mode).rawValue)) return mode;
    return std::nullopt;
}

int PomodoroModes::focusMinutes(PomodoroMode mode) {
    return presetOf(mode).focusMinutes;
}

int PomodoroModes::breakMinutes(PomodoroMode mode) {
    return presetOf(mode).breakMinutes;
}

int PomodoroModes::focusSeconds(PomodoroMode mode) {
    return focusMinutes(mode) * 60;
}

int PomodoroModes::breakSeconds(PomodoroMode mode) {
    return breakMinutes(mode) * 60;
}

int PomodoroModes::phaseSeconds(PomodoroMode mode, bool isBreak) {
    return isBreak ? breakSeconds(mode) : focusSeconds(mode);
}

}  // namespace orvu
