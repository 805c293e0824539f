#pragma once

#include <QtGui/QColor>

#include "OrvuCore/EventHelpers/ColorScheme.h"
#include "OrvuUI/Theme/AppTheme.h"

namespace orvu {

// The shared colours of compact sidebar lists. The fills are the theme's
// primary text colour at a low opacity, so they follow light and dark
// themes alike. Pure; any thread.
struct SidebarTints {
    static QColor faintFill(const AppTheme& theme);   // 6 %: cards, fields, a hovered search row
    static QColor softFill(const AppTheme& theme);    // 8 %: hovered rows, the selected search row
    static QColor chipFill(const AppTheme& theme);    // 8 %: a neutral chip
    static QColor strongFill(const AppTheme& theme);  // 12 %: tracks, dashed outlines, small bars
    // Caution chips, overlap and warning lines: a bright amber (1.0, 0.84,
    // 0.04) in dark appearances, a dark orange (0.68, 0.30, 0.0) otherwise.
    static QColor caution(ColorScheme scheme);
    // Section titles and faint symbols: the primary text colour at 35 %.
    static QColor tertiaryText(const AppTheme& theme);
};

}  // namespace orvu
