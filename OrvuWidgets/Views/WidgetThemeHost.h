#pragma once

#include <memory>

#include "OrvuCore/EventHelpers/ColorScheme.h"
#include "OrvuCore/WidgetContract/WidgetAppearanceSnapshot.h"
#include "OrvuUI/Grid/GridPlatform.h"
#include "OrvuUI/Grid/GridStyle.h"
#include "OrvuUI/Theme/AppTheme.h"
#include "OrvuWidgets/Views/WidgetRenderingMode.h"

namespace orvu {

// Turns an exported appearance and the desktop's scheme into the theme a
// widget draws in, and that theme into the grid style its builders and
// painter share. The widget follows the desktop's scheme, never the app's
// appearance mode; the app's theme applies only where the widget may show
// it (full colour, its own background, the user allowing it).
struct WidgetThemeHost {
    // Whether the app's theme may colour a widget drawn in `mode`, with or
    // without its own background, for `appearance`.
    static bool mayApplyAppTheme(WidgetRenderingMode mode, bool showsContainerBackground,
                                 const WidgetAppearanceSnapshot& appearance);
    // The theme: the exported theme when it may be applied, is known and is
    // offered for `scheme`, else `system`; always the exported text scale
    // (`standard` when unknown) with the system font family.
    static AppTheme theme(const WidgetAppearanceSnapshot& appearance, ColorScheme scheme,
                          bool appliesAppTheme);
    // theme() for what mayApplyAppTheme() says.
    static AppTheme resolvedTheme(const WidgetAppearanceSnapshot& appearance, ColorScheme scheme,
                                  WidgetRenderingMode mode, bool showsContainerBackground);
    // The style builders and painter share for `theme`, at `displayScale`
    // device pixels per point, with `platform`'s fonts, symbols and measurer.
    static std::shared_ptr<const GridStyle> style(const AppTheme& theme, GridPlatform platform,
                                                  double displayScale = 1);
};

}  // namespace orvu
