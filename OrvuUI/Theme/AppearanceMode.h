#pragma once

#include <QtCore/QString>
#include <array>
#include <optional>

#include "OrvuCore/EventHelpers/ColorScheme.h"
#include "OrvuFoundation/Json/Json.h"

namespace orvu {

// Light, dark, or following the desktop; the raw values ("Auto", "Light",
// "Dark", also the display names) are stored under "appearanceMode".
enum class AppearanceMode { automatic, light, dark };

struct AppearanceModes {
    static constexpr const char* storageKey = "appearanceMode";
    static constexpr std::array<AppearanceMode, 3> allCases = {AppearanceMode::automatic,
                                                               AppearanceMode::light, AppearanceMode::dark};

    static QString rawValue(AppearanceMode mode);
    // The choice as the interface names it, in its language.
    static QString displayName(AppearanceMode mode);
    // Exact match of "Auto", "Light" or "Dark".
    static std::optional<AppearanceMode> fromRawValue(const QString& raw);
    // The bare raw value string; anything else throws json::DecodeError.
    static AppearanceMode decode(const json::Value& value, const QString& path = {});
    static json::Value encode(AppearanceMode mode);

    // The scheme the mode forces; nullopt for `automatic`.
    static std::optional<ColorScheme> colorScheme(AppearanceMode mode);
    // The scheme to resolve a theme with: the forced one, or the desktop's.
    static ColorScheme effectiveScheme(AppearanceMode mode, ColorScheme desktopScheme);
};

}  // namespace orvu
