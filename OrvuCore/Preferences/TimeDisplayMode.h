#pragma once

#include "OrvuFoundation/Defaults/UserDefaults.h"

#include <QtCore/QString>

#include <array>
#include <optional>

namespace orvu {

// The clock preference under "timeFormat": "system", "12h" or "24h".
enum class TimeDisplayMode { system, twelveHour, twentyFourHour };

struct TimeDisplayModes {
    enum class ResolvedMode { twelveHour, twentyFourHour };

    static constexpr const char* storageKey = "timeFormat";
    static constexpr std::array<TimeDisplayMode, 3> allCases = {
        TimeDisplayMode::system, TimeDisplayMode::twelveHour, TimeDisplayMode::twentyFourHour};

    static QString rawValue(TimeDisplayMode mode);
    static std::optional<TimeDisplayMode> fromRawValue(const QString& raw);
    // Anything but "12h" and "24h" (absent included) reads as system.
    static TimeDisplayMode current(const UserDefaults& defaults);
    // `system` follows the current locale, evaluated on every call.
    static ResolvedMode resolved(TimeDisplayMode mode);
    static TimeDisplayMode explicitMode(TimeDisplayMode mode);
    // Whether the current locale's preferred hour pattern carries a day period.
    static bool localeUsesTwelveHourClock();
};

}  // namespace orvu
