/*
 * Derives the primary button's colours from a theme, taking the fill from the same rule as
 * ThemeEnvironment::tintOf.
 */
#include "OrvuUI/Theme/AccentButtonStyle.h"

#include "OrvuUI/Theme/ThemeEnvironment.h"

namespace orvu {

AccentButtonStyle AccentButtonStyle::forTheme(const AppTheme& theme) {
    if (theme.usesSystemColors()) return {};
    return {ThemeEnvironment::tintOf(theme), theme.palette.onAccent};
}

}  // namespace orvu
