#pragma once

#include "OrvuCore/EventHelpers/ColorScheme.h"
#include "OrvuUI/Theme/AppThemeID.h"
#include "OrvuUI/Theme/AppThemePalette.h"
#include "OrvuUI/Typography/AppTypography.h"

namespace orvu {

// The resolved theme: what every view and painter draws with. A plain value:
// any thread. Callers resolve again whenever an input changes (stored theme,
// appearance, font family, text scale, desktop scheme or accent); the fixed
// palettes are built once per process and copied.
//
//   const AppTheme theme = AppTheme::resolve(AppThemeID::catppuccin, ColorScheme::dark,
//                                            AppFontFamily::system, AppTextScale::standard);
//   painter.fillRect(rect, theme.palette.canvas);
struct AppTheme {
    AppThemeID id = AppThemeID::system;
    ColorScheme scheme = ColorScheme::light;
    AppThemePalette palette;
    AppTypography typography;

    bool operator==(const AppTheme&) const = default;

    bool usesSystemColors() const { return id == AppThemeID::system; }

    // The palette of a theme for a scheme. `system` gives the system palette
    // with `desktopAccent`; themes with one palette give it for both schemes
    // (only `resolve` swaps a theme that is not offered).
    static AppThemePalette paletteFor(AppThemeID id, ColorScheme scheme,
                                      const QColor& desktopAccent = AppThemePalette::defaultSystemAccent());

    // A theme not offered for the scheme becomes `system`; a font family
    // whose font is not available becomes `system`, keeping the text scale.
    static AppTheme resolve(AppThemeID id, ColorScheme scheme, AppFontFamily fontFamily,
                            AppTextScale textScale,
                            const QColor& desktopAccent = AppThemePalette::defaultSystemAccent());

    // `system`, light, the system palette with the default accent and the
    // standard typography; built once.
    static const AppTheme& fallback();
};

}  // namespace orvu
