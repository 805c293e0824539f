#pragma once

#include <QtCore/QString>
#include <array>
#include <optional>
#include <span>

#include "OrvuCore/EventHelpers/ColorScheme.h"
#include "OrvuFoundation/Json/Json.h"

namespace orvu {

// The themes a user can choose; the raw values are stored under "appThemeID"
// and exported to the widgets, so they must not change.
enum class AppThemeID {
    system,
    orvuBrand,
    catppuccin,
    tokyoNight,
    dracula,
    gruvbox,
    lumon,
    everforest,
    osakaJade,
    nord,
    ristretto,
    flexoki,
    rosePine,
};

struct AppThemeIDs {
    static constexpr const char* storageKey = "appThemeID";
    static constexpr std::array<AppThemeID, 13> allCases = {
        AppThemeID::system,    AppThemeID::orvuBrand, AppThemeID::catppuccin, AppThemeID::tokyoNight,
        AppThemeID::dracula,   AppThemeID::gruvbox,   AppThemeID::lumon,      AppThemeID::everforest,
        AppThemeID::osakaJade, AppThemeID::nord,      AppThemeID::ristretto,  AppThemeID::flexoki,
        AppThemeID::rosePine,
    };
    // The themes offered in the light scheme, in picker order.
    static constexpr std::array<AppThemeID, 7> lightList = {
        AppThemeID::system,     AppThemeID::orvuBrand, AppThemeID::catppuccin, AppThemeID::gruvbox,
        AppThemeID::everforest, AppThemeID::flexoki,   AppThemeID::rosePine,
    };

    static QString rawValue(AppThemeID id);
    static QString displayName(AppThemeID id);
    // Exact, case-sensitive match of a raw value, no trimming; anything else is nullopt.
    static std::optional<AppThemeID> fromRawValue(const QString& raw);
    // A stored or exported value read back by exact match; anything else is `system`.
    static AppThemeID fromStoredValue(const QString& raw);
    // The bare raw value string; anything else throws json::DecodeError.
    static AppThemeID decode(const json::Value& value, const QString& path = {});
    static json::Value encode(AppThemeID id);

    // The themes offered for a scheme: the light list, or every theme for dark.
    static std::span<const AppThemeID> available(ColorScheme scheme);
    static bool isAvailable(AppThemeID id, ColorScheme scheme);
};

}  // namespace orvu
