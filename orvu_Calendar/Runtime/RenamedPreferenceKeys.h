#pragma once

#include <span>

namespace orvu {

class UserDefaults;

// A preference that earlier versions stored under another key.
struct RenamedPreferenceKey {
    const char* earlier;
    const char* current;
};

// The renamed preferences: the developer switch that lets debug builds fill
// the desktop search's index, and the dated application icon's style and
// date switch.
std::span<const RenamedPreferenceKey> renamedPreferenceKeys();

// Moves each value still stored under an earlier key to its current key and
// removes the earlier one; a value already under the current key wins. Runs
// at launch before anything reads a preference, so only the current keys are
// ever read; once moved, nothing is left to move.
void moveRenamedPreferences(UserDefaults& defaults);

}  // namespace orvu
