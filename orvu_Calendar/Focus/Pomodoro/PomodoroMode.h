#pragma once

#include <QtCore/QString>
#include <QtCore/QStringView>
#include <array>
#include <optional>

namespace orvu {

// The pomodoro timer's four presets of focus and break lengths, in the order
// they are offered.
enum class PomodoroMode { quick, shortMode, standard, extended };

namespace PomodoroModes {

inline constexpr std::array<PomodoroMode, 4> all = {PomodoroMode::quick, PomodoroMode::shortMode,
                                                    PomodoroMode::standard, PomodoroMode::extended};

// "5/1", "15/3", "25/5" or "45/15": what is stored, and what names a mode
// from outside.
QString rawValue(PomodoroMode mode);
// The mode whose raw value the text is exactly; nullopt for any other text.
std::optional<PomodoroMode> fromRawValue(QStringView text);

// 300, 900, 1500, 2700 seconds of focus; 60, 180, 300, 900 of break.
int focusSeconds(PomodoroMode mode);
int breakSeconds(PomodoroMode mode);
int focusMinutes(PomodoroMode mode);
int breakMinutes(PomodoroMode mode);
// The length of a phase of the mode: its break or its focus.
int phaseSeconds(PomodoroMode mode, bool isBreak);

}  // namespace PomodoroModes

}  // namespace orvu
