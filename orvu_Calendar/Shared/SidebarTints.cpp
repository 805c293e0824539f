/*
 * Turns the theme's primary text colour, or for caution the colour scheme alone, into ready-made
 * sidebar colours, each computed afresh per call with nothing stored.
 */
#include "orvu_Calendar/Shared/SidebarTints.h"

namespace orvu {

namespace {

QColor primaryAt(const AppTheme& theme, double opacity) {
    QColor color = theme.palette.textPrimary;
    // Replaces the colour's own alpha instead of multiplying it: a text colour at 0.5 still gives
    // 0.06 for faintFill.
    color.setAlphaF(static_cast<float>(opacity));
    return color;
}

}  // namespace

QColor SidebarTints::faintFill(const AppTheme& theme) {
    return primaryAt(theme, 0.06);
}

QColor SidebarTints::softFill(const AppTheme& theme) {
    return primaryAt(theme, 0.08);
}

QColor SidebarTints::chipFill(const AppTheme& theme) {
    return primaryAt(theme, 0.08);
}

QColor SidebarTints::strongFill(const AppTheme& theme) {
    return primaryAt(theme, 0.12);
}

QColor SidebarTints::caution(ColorScheme scheme) {
    if (scheme == ColorScheme::dark) return QColor::fromRgbF(1.0f, 0.84f, 0.04f);
    return QColor::fromRgbF(0.68f, 0.30f, 0.0f);
}

QColor SidebarTints::tertiaryText(const AppTheme& theme) {
    return primaryAt(theme, 0.35);
}

}  // namespace orvu
