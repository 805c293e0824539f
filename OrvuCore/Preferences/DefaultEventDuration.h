#pragma once

#include "OrvuFoundation/Defaults/UserDefaults.h"

#include <array>
#include <optional>

namespace orvu {

// The length given to new events, in minutes, under
// "defaultEventDurationMinutes"; anything else stored reads as an hour.
enum class DefaultEventDuration : int {
    fifteenMinutes = 15,
    twentyFiveMinutes = 25,
    thirtyMinutes = 30,
    fortyFiveMinutes = 45,
    fiftyMinutes = 50,
    sixtyMinutes = 60,
    ninetyMinutes = 90,
};

struct DefaultEventDurations {
    static constexpr const char* storageKey = "defaultEventDurationMinutes";
    static constexpr std::array<DefaultEventDuration, 7> allCases = {
        DefaultEventDuration::fifteenMinutes, DefaultEventDuration::twentyFiveMinutes,
        DefaultEventDuration::thirtyMinutes,  DefaultEventDuration::fortyFiveMinutes,
        DefaultEventDuration::fiftyMinutes,   DefaultEventDuration::sixtyMinutes,
        DefaultEventDuration::ninetyMinutes,
    };

    static std::optional<DefaultEventDuration> fromRawValue(qint64 minutes);
    static constexpr int rawValue(DefaultEventDuration duration) { return static_cast<int>(duration); }
    static constexpr double timeInterval(DefaultEventDuration duration) { return rawValue(duration) * 60.0; }
    static DefaultEventDuration current(const UserDefaults& defaults);
};

}  // namespace orvu
