#pragma once

#include "OrvuFoundation/Defaults/UserDefaults.h"

namespace orvu {

// Keys of the travel-block feature and its one rule of state: after the
// feature is switched off, existing travel blocks are removed once; the flag
// recording that is cleared whenever a new block is created.
class TravelTimePreferences {
public:
    static constexpr const char* enabledDefaultsKey = "travelTimeEnabled";
    static constexpr const char* showsBlocksDefaultsKey = "calendar.showsTravelTimeBlocks";
    static constexpr const char* disabledCleanupDoneDefaultsKey = "travelTimeDisabledCleanupDone";

    // True when the key is absent.
    static bool isEnabled(const UserDefaults& defaults);
    static bool needsDisabledCleanup(bool isEnabled, const UserDefaults& defaults);
    // Writes only when the value differs from the stored one (absent reads false).
    static void setDisabledCleanupDone(bool done, UserDefaults& defaults);
};

}  // namespace orvu
