#include "orvu_Calendar/Shared/ThemedPalette.h"

#include <QtWidgets/QWidget>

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
    // Disabled controls draw their text and glyphs faded, as the desktop's
    // own palettes do.
    QColor faded = colors.textPrimary;
    faded.setAlphaF(0.38f);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, faded);
    QColor fadedSecondary = colors.textSecondary;
    fadedSecondary.setAlphaF(0.5f);
    palette.setColor(QPalette::Disabled, QPalette::PlaceholderText, fadedSecondary);
    return palette;
}

void giveWindowPalette(QWidget* window, const QPalette& palette) {
    if (!window) return;
    QPalette colours = palette;
    for (int group = 0; group < QPalette::NColorGroups; ++group)
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto g = static_cast<QPalette::ColorGroup>(group);
            const auto r = static_cast<QPalette::ColorRole>(role);
            colours.setBrush(g, r, palette.brush(g, r));
        }
    window->setPalette(colours);
    for (QWidget* inner : window->findChildren<QWidget*>()) inner->setPalette(colours);
}

}  // namespace orvu
