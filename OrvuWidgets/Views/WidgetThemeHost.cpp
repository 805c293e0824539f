/*
 * Resolves a theme in two steps and turns it into a grid style. mayApplyAppTheme() decides whether
 * the exported theme counts, theme() then picks an identifier with fallbacks, and resolvedTheme()
 * joins the two. style() takes the finished theme and is independent of the appearance.
 */
#include "OrvuWidgets/Views/WidgetThemeHost.h"

#include "OrvuUI/Grid/GridStyleInputs.h"
#include "OrvuUI/Grid/GridSystemColors.h"
#include "OrvuUI/Typography/AppTextScale.h"

namespace orvu {

bool WidgetThemeHost::mayApplyAppTheme(WidgetRenderingMode mode, bool showsContainerBackground,
                                       const WidgetAppearanceSnapshot& appearance) {
    return mode == WidgetRenderingMode::fullColor && showsContainerBackground &&
           appearance.applyAppThemeToWidgets;
}

AppTheme WidgetThemeHost::theme(const WidgetAppearanceSnapshot& appearance, ColorScheme scheme,
                                bool appliesAppTheme) {
    AppThemeID id = AppThemeID::system;
    if (appliesAppTheme)
        id = AppThemeIDs::fromRawValue(appearance.appThemeIDRaw).value_or(AppThemeID::system);
    // Checked after the lookup, since a known theme may still not be offered for this scheme; the
    // palette below must be taken for the final id.
    if (!AppThemeIDs::isAvailable(id, scheme)) id = AppThemeID::system;
    AppTheme theme;
    theme.id = id;
    theme.scheme = scheme;
    theme.palette = AppTheme::paletteFor(id, scheme);
    theme.typography.family = AppFontFamily::system;
    // Read whether or not the app's theme applies, so an accented widget keeps the user's text
    // size.
    theme.typography.textScale =
        AppTextScales::fromRawValue(appearance.appTextScaleRaw).value_or(AppTextScale::standard);
    return theme;
}

AppTheme WidgetThemeHost::resolvedTheme(const WidgetAppearanceSnapshot& appearance, ColorScheme scheme,
                                        WidgetRenderingMode mode, bool showsContainerBackground) {
    return theme(appearance, scheme, mayApplyAppTheme(mode, showsContainerBackground, appearance));
}

std::shared_ptr<const GridStyle> WidgetThemeHost::style(const AppTheme& theme, GridPlatform platform,
                                                        double displayScale) {
    const bool dark = theme.scheme == ColorScheme::dark;
    // Alphas are out of 255: 26 is about 10 %, 64 about 25 % and 66 about 26 %.
    GridSystemColors system{GridColor(dark ? QColor(255, 255, 255, 26) : QColor(0, 0, 0, 26)),
                            GridColor(dark ? QColor(255, 255, 255, 64) : QColor(0, 0, 0, 66)), std::nullopt};
    GridStyleInputs inputs(theme, TimeDisplayMode::system, displayScale, GridIdiom::desktop, 1.0,
                           std::move(system));
    return std::make_shared<const GridStyle>(std::move(inputs), std::move(platform));
}

}  // namespace orvu
