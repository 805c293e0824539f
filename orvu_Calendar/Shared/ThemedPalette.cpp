#include "orvu_Calendar/Shared/ThemedPalette.h"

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
    return palette;
}

}  // namespace orvu
