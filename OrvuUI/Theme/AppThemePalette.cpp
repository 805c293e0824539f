/*
 * Computes theme colours: parses hex text, chooses a readable label colour for an accent and
 * assembles the system palette. The label choice runs from onAccentColor through
 * prefersDarkOnAccent and relativeLuminance to linearised, all on sRGB doubles from 0 to 1.
 * Parsing reports no failure; text without a readable digit ends as black.
 */
#include "OrvuUI/Theme/AppThemePalette.h"

#include <cmath>
#include <limits>

#include "OrvuUI/Theme/ColorValues.h"

namespace orvu {
namespace {

using theme::rgb;
using theme::withOpacity;

QColor rgb8(int red, int green, int blue, double opacity = 1.0) {
    return rgb(red / 255.0, green / 255.0, blue / 255.0, opacity);
}

int hexDigitValue(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9') return u - u'0';
    if (u >= u'a' && u <= u'f') return u - u'a' + 10;
    if (u >= u'A' && u <= u'F') return u - u'A' + 10;
    return -1;
}

double linearised(double component) {
    return component <= 0.03928 ? component / 12.92 : std::pow((component + 0.055) / 1.055, 2.4);
}

}  // namespace

AppThemePalette::Components AppThemePalette::hexComponents(QStringView hex) {
    while (!hex.isEmpty() && hex.front() == u'#') hex = hex.mid(1);
    while (!hex.isEmpty() && hex.back() == u'#') hex.chop(1);
    // Digits are not counted: "#8839ef" gives 136, 57 and 239 over 255, but "#fff" is 0x000fff, so
    // red 0, green 15, blue 255. With eight digits the top two are ignored.
    quint64 value = 0;
    for (QChar c : hex) {
        const int digit = hexDigitValue(c);
        if (digit < 0) break;
        // A number too long for 64 bits reads as the largest one.
        if (value > (std::numeric_limits<quint64>::max() >> 4)) {
            // All low bits are then set, so such text comes out as white.
            value = std::numeric_limits<quint64>::max();
            break;
        }
        value = (value << 4) | static_cast<quint64>(digit);
    }
    return {((value >> 16) & 0xFF) / 255.0, ((value >> 8) & 0xFF) / 255.0, (value & 0xFF) / 255.0};
}

QColor AppThemePalette::colorFromHex(QStringView hex) {
    const Components c = hexComponents(hex);
    return rgb(c.red, c.green, c.blue);
}

double AppThemePalette::relativeLuminance(double red, double green, double blue) {
    return 0.2126 * linearised(red) + 0.7152 * linearised(green) + 0.0722 * linearised(blue);
}

bool AppThemePalette::prefersDarkOnAccent(double red, double green, double blue) {
    // Compares two contrast ratios, dark ink on the fill against white on the fill. darkInk has a
    // luminance of about 0.007, which with 0.05 added is the 0.057 here, so changing that ink
    // means changing this divisor. Dark wins above a luminance of roughly 0.195.
    const double x = relativeLuminance(red, green, blue) + 0.05;
    return x / 0.057 > 1.05 / x;
}

QColor AppThemePalette::darkInk() {
    return rgb(0.08, 0.08, 0.09);
}

QColor AppThemePalette::onAccentColor(double red, double green, double blue) {
    return prefersDarkOnAccent(red, green, blue) ? darkInk() : QColor(Qt::white).toRgb();
}

QColor AppThemePalette::defaultSystemAccent() {
    return rgb8(0, 122, 255);
}

AppThemePalette AppThemePalette::system(ColorScheme scheme, const QColor& desktopAccent) {
    // toRgb matters for equality: QColor compares the colour spec too, so an HSV accent would
    // differ from the same colour in RGB and setTheme would signal a change.
    const QColor accent = desktopAccent.isValid() ? desktopAccent.toRgb() : defaultSystemAccent();
    const QColor white = QColor(Qt::white).toRgb();
    if (scheme == ColorScheme::dark) {
        return {
            .canvas = rgb8(0x1f, 0x1f, 0x21),
            .surface = rgb8(0x2a, 0x2a, 0x2d),
            .surfaceElevated = rgb8(0x2a, 0x2a, 0x2d),
            .border = rgb(1, 1, 1, 0.1),
            .textPrimary = rgb(1, 1, 1, 0.85),
            .textSecondary = rgb(1, 1, 1, 0.55),
            .accent = accent,
            .accentSoft = withOpacity(accent, 0.14),
            .onAccent = white,
            .selection = withOpacity(accent, 0.18),
            .warning = rgb8(255, 159, 10),
            .danger = rgb8(255, 69, 58),
            .success = rgb8(48, 209, 88),
            .secondaryAccent = rgb8(10, 132, 255),
        };
    }
    return {
        .canvas = rgb8(0xec, 0xec, 0xec),
        .surface = white,
        .surfaceElevated = white,
        .border = rgb(0, 0, 0, 0.1),
        .textPrimary = rgb(0, 0, 0, 0.85),
        .textSecondary = rgb(0, 0, 0, 0.5),
        .accent = accent,
        .accentSoft = withOpacity(accent, 0.14),
        .onAccent = white,
        .selection = withOpacity(accent, 0.18),
        .warning = rgb8(255, 149, 0),
        .danger = rgb8(255, 59, 48),
        .success = rgb8(52, 199, 89),
        .secondaryAccent = rgb8(0, 122, 255),
    };
}

}  // namespace orvu
