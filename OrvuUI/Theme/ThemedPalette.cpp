#include "OrvuUI/Theme/ThemedPalette.h"

namespace orvu {

QPalette themedPalette(QPalette palette, const AppTheme& theme, const QColor& background) {
    const AppThemePalette& colors = theme.palette;
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, colors.textPrimary);
    palette.setColor(QPalette::Text, colors.textPrimary);
    palette.setColor(QPalette::ButtonText, colors.textPrimary);
    palette.setColor(QPalette::PlaceholderText, colors.textSecondary);
    palette.setColor(QPalette::Base, colors.surface);
    palette.setColor(QPalette::Button, colors.surface);
    palette.setColor(QPalette::Highlight, colors.accent);
    palette.setColor(QPalette::HighlightedText, colors.onAccent);
    palette.setColor(QPalette::Link, colors.accent);
    palette.setColor(QPalette::ToolTipBase, colors.surfaceElevated);
    palette.setColor(QPalette::ToolTipText, colors.textPrimary);
    // Disabled controls draw their text and glyphs faded, as the desktop's
    // own palettes do.
    QColor faded = colors.textPrimary;
    faded.setAlphaF(0.38f);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, faded);
    // Styles that etch disabled text draw it once more in Light, a pixel
    // down and right: on the theme's own surface that copy does not show.
    palette.setColor(QPalette::Disabled, QPalette::Light, colors.surface);
    QColor fadedSecondary = colors.textSecondary;
    fadedSecondary.setAlphaF(0.5f);
    palette.setColor(QPalette::Disabled, QPalette::PlaceholderText, fadedSecondary);
    return palette;
}

}  // namespace orvu
