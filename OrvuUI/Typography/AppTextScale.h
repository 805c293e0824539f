#pragma once

#include <QtCore/QString>
#include <array>
#include <optional>

#include "OrvuFoundation/Json/Json.h"

namespace orvu {

// The text sizes a user can choose; the raw values are stored under
// "appTextScale" and must not change. The default is `standard` (0.9).
enum class AppTextScale { compact, standard, comfortable, large, extraLarge, huge };

struct AppTextScales {
    static constexpr const char* storageKey = "appTextScale";
    static constexpr std::array<AppTextScale, 6> allCases = {
        AppTextScale::compact, AppTextScale::standard,   AppTextScale::comfortable,
        AppTextScale::large,   AppTextScale::extraLarge, AppTextScale::huge,
    };

    static QString rawValue(AppTextScale scale);
    // Translated; `standard` reads "Default".
    static QString displayName(AppTextScale scale);
    static double multiplier(AppTextScale scale);
    // Exact, case-sensitive match of a raw value ("Default" is no raw value).
    static std::optional<AppTextScale> fromRawValue(const QString& raw);
    // A stored value read back by exact match; anything else is `standard`.
    static AppTextScale fromStoredValue(const QString& raw);
    // The bare raw value string; anything else throws json::DecodeError.
    static AppTextScale decode(const json::Value& value, const QString& path = {});
    static json::Value encode(AppTextScale scale);
};

}  // namespace orvu
