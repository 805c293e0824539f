/*
 * Compares the preset table with its expected lengths and raw values, and checks that converting a
 * mode to its raw value and back gives the same mode.
 */
#include <gtest/gtest.h>

#include "orvu_Calendar/Focus/Pomodoro/PomodoroMode.h"

namespace orvu {
namespace {

TEST(PomodoroMode, EachPresetHasItsLengthsAndIsNamedOnlyByItsExactRawValue) {
    const struct {
        PomodoroMode mode;
        const char* rawValue;
        int focusSeconds;
        int breakSeconds;
    } presets[] = {
        {PomodoroMode::quick, "5/1", 300, 60},
        {PomodoroMode::shortMode, "15/3", 900, 180},
        {PomodoroMode::standard, "25/5", 1500, 300},
        {PomodoroMode::extended, "45/15", 2700, 900},
    };
    // The sizes must match before the loop, which reads both lists by index and so also fixes the
    // order of the presets.
    ASSERT_EQ(PomodoroModes::all.size(), std::size(presets));
    for (std::size_t i = 0; i < std::size(presets); ++i) {
        const auto& preset = presets[i];
        EXPECT_EQ(PomodoroModes::all[i], preset.mode);
        EXPECT_EQ(PomodoroModes::rawValue(preset.mode), QString::fromLatin1(preset.rawValue));
        EXPECT_EQ(PomodoroModes::fromRawValue(QString::fromLatin1(preset.rawValue)), preset.mode);
        EXPECT_EQ(PomodoroModes::focusSeconds(preset.mode), preset.focusSeconds);
        EXPECT_EQ(PomodoroModes::breakSeconds(preset.mode), preset.breakSeconds);
        EXPECT_EQ(PomodoroModes::focusMinutes(preset.mode) * 60, preset.focusSeconds);
        EXPECT_EQ(PomodoroModes::phaseSeconds(preset.mode, true), preset.breakSeconds);
        EXPECT_EQ(PomodoroModes::phaseSeconds(preset.mode, false), preset.focusSeconds);
    }
    // Matching is exact: surrounding spaces, a leading zero or the enumerator's name is not
    // accepted. The escaped slash is refused too, so JSON text has to be unescaped before it gets
    // here.
    for (const char* other : {"", "25/5 ", " 25/5", "25", "30/5", "25\\/5", "standard", "25/05"})
        EXPECT_FALSE(PomodoroModes::fromRawValue(QString::fromLatin1(other)).has_value()) << other;
}

}  // namespace
}  // namespace orvu
