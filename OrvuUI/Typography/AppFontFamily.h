#pragma once

#include <QtCore/QString>
#include <array>
#include <optional>

#include "OrvuFoundation/Json/Json.h"

namespace orvu {

// The font families a user can choose; the raw values are stored under
// "appFontFamily" and must not change.
enum class AppFontFamily {
    system,
    helvetica,
    helveticaNeue,
    avenirNext,
    googleSans,
    rounded,
    serif,
    monospaced,
    jetBrainsMono,
    firaCode,
    bitstreamVeraSansMono,
    victorMono,
    meslo,
    iosevka,
    cascadiaMono,
};

// The design a font of the system family is drawn in.
enum class FontDesign { standard, rounded, serif, monospaced };

struct AppFontFamilies {
    static constexpr const char* storageKey = "appFontFamily";
    static constexpr std::array<AppFontFamily, 15> allCases = {
        AppFontFamily::system,
        AppFontFamily::helvetica,
        AppFontFamily::helveticaNeue,
        AppFontFamily::avenirNext,
        AppFontFamily::googleSans,
        AppFontFamily::rounded,
        AppFontFamily::serif,
        AppFontFamily::monospaced,
        AppFontFamily::jetBrainsMono,
        AppFontFamily::firaCode,
        AppFontFamily::bitstreamVeraSansMono,
        AppFontFamily::victorMono,
        AppFontFamily::meslo,
        AppFontFamily::iosevka,
        AppFontFamily::cascadiaMono,
    };
    // The two picker lists; the second is not in case order.
    static constexpr std::array<AppFontFamily, 8> standardChoices = {
        AppFontFamily::system,     AppFontFamily::helvetica,  AppFontFamily::helveticaNeue,
        AppFontFamily::avenirNext, AppFontFamily::googleSans, AppFontFamily::rounded,
        AppFontFamily::serif,      AppFontFamily::monospaced,
    };
    static constexpr std::array<AppFontFamily, 7> nerdFontChoices = {
        AppFontFamily::jetBrainsMono,         AppFontFamily::firaCode,   AppFontFamily::iosevka,
        AppFontFamily::cascadiaMono,          AppFontFamily::victorMono, AppFontFamily::meslo,
        AppFontFamily::bitstreamVeraSansMono,
    };

    static QString rawValue(AppFontFamily family);
    static QString displayName(AppFontFamily family);
    // Exact, case-sensitive match of a raw value; anything else is nullopt.
    static std::optional<AppFontFamily> fromRawValue(const QString& raw);
    // The bare raw value string; anything else throws json::DecodeError.
    static AppFontFamily decode(const json::Value& value, const QString& path = {});
    static json::Value encode(AppFontFamily family);

    // `rounded`, `serif` and `monospaced` have their design; all others the standard one.
    static FontDesign design(AppFontFamily family);

    // The family name to build a font from, or nullopt when the family has no
    // font of its own (`system` and the three designs) or its font cannot be
    // found: installed families are looked up through the font configuration
    // (a substituted family counts as missing), resource families in the
    // fonts embedded in the program. Any thread.
    static std::optional<QString> resolvedFontName(AppFontFamily family);
    // True for `system`, `rounded`, `serif` and `monospaced` without a lookup;
    // for the others, whether `resolvedFontName` finds a font.
    static bool isAvailable(AppFontFamily family);
};

}  // namespace orvu
