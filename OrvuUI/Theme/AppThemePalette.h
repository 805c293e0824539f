#pragma once

#include <QtCore/QStringView>
#include <QtGui/QColor>

#include "OrvuCore/EventHelpers/ColorScheme.h"

namespace orvu {

// The fourteen named colours every view, tile and grid takes its colours
// from. A plain value: any thread.
struct AppThemePalette {
    QColor canvas;           // window and page background
    QColor surface;          // panels, cards and controls on the canvas
    QColor surfaceElevated;  // raised surfaces
    QColor border;           // thin rules and separators
    QColor textPrimary;
    QColor textSecondary;
    QColor accent;
    QColor accentSoft;  // translucent accent fill
    QColor onAccent;    // text and glyphs on accent fills
    QColor selection;   // translucent selection fill
    QColor warning;
    QColor danger;  // destructive and error states
    QColor success;
    QColor secondaryAccent;  // a second hue

    bool operator==(const AppThemePalette&) const = default;

    // sRGB components, each 0 to 1.
    struct Components {
        double red = 0;
        double green = 0;
        double blue = 0;
    };

    // "#" characters are stripped from both ends, the rest is read as a
    // hexadecimal number up to the first character that is not a hex digit
    // (nothing readable gives 0); bits 16-23 are red, 8-15 green, 0-7 blue,
    // each divided by 255.
    static Components hexComponents(QStringView hex);
    // The colour of `hexComponents`, opacity 1.
    static QColor colorFromHex(QStringView hex);

    // WCAG relative luminance of sRGB components.
    static double relativeLuminance(double red, double green, double blue);
    // Whether dark ink reads better than white on a fill of these components.
    static bool prefersDarkOnAccent(double red, double green, double blue);
    // The dark ink (0.08, 0.08, 0.09) or white; a tie gives white.
    static QColor onAccentColor(double red, double green, double blue);
    static QColor darkInk();

    // The `system` palette: a fixed light or dark set whose accent is the
    // desktop's highlight colour, `defaultSystemAccent()` when the desktop
    // reports none (or an invalid colour).
    static AppThemePalette system(ColorScheme scheme, const QColor& desktopAccent = defaultSystemAccent());
    static QColor defaultSystemAccent();
};

}  // namespace orvu
