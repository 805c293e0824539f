/*
 * Checks the colour arithmetic behind the themes: reading hex text, choosing readable ink for an
 * accent, and building the system palette around the desktop's accent. Components are fractions
 * from 0 to 1, and the tests compare them with the usual 0 to 255 values.
 */
#include <gtest/gtest.h>

#include "OrvuUI/Theme/AppThemePalette.h"

namespace orvu {
namespace {

TEST(AppThemePalette, HexStripsHashesFromBothEndsAndStopsAtTheFirstNonHexDigit) {
    struct Case {
        const char* text;
        int red, green, blue;
    };
    // Bad text never fails; it gives whatever was read so far. "#12g456" stops at the g with 0x12,
    // which lands in the lowest channel, blue. Only the low 24 bits count, so the leading ff of
    // "#ff8839ef" is dropped, and twenty f digits still give white.
    const Case cases[] = {
        {"#8839ef", 136, 57, 239},
        {"8839ef", 136, 57, 239},
        {"###8839ef##", 136, 57, 239},
        {"#8839EF", 136, 57, 239},
        {"#12g456", 0, 0, 0x12},
        {"#zz", 0, 0, 0},
        {"", 0, 0, 0},
        {"#", 0, 0, 0},
        {"#ff8839ef", 136, 57, 239},
        {"#ffffffffffffffffffff", 255, 255, 255},
    };
    for (const Case& c : cases) {
        const AppThemePalette::Components components =
            AppThemePalette::hexComponents(QString::fromLatin1(c.text));
        EXPECT_DOUBLE_EQ(components.red, c.red / 255.0) << c.text;
        EXPECT_DOUBLE_EQ(components.green, c.green / 255.0) << c.text;
        EXPECT_DOUBLE_EQ(components.blue, c.blue / 255.0) << c.text;
        const QColor color = AppThemePalette::colorFromHex(QString::fromLatin1(c.text));
        EXPECT_EQ(color, QColor(c.red, c.green, c.blue)) << c.text;
        EXPECT_EQ(color.alphaF(), 1.0f);
    }
}

TEST(AppThemePalette, OnAccentPicksDarkInkOnlyWhenItContrastsBetterThanWhite) {
    struct Case {
        const char* accent;
        double luminance;
        bool darkInk;
    };
    // With the WCAG contrast ratio, #8839ef gives white about 1.05 / 0.194 = 5.4 and the dark ink
    // about 3.4, so white wins. For #b57614 it is about 3.8 against 4.9, so the dark ink wins.
    const Case cases[] = {
        {"#8839ef", 0.144, false},
        {"#b57614", 0.228, true},
        {"#000000", 0.0, false},
        {"#ffffff", 1.0, true},
    };
    for (const Case& c : cases) {
        const auto a = AppThemePalette::hexComponents(QString::fromLatin1(c.accent));
        EXPECT_NEAR(AppThemePalette::relativeLuminance(a.red, a.green, a.blue), c.luminance, 0.001)
            << c.accent;
        EXPECT_EQ(AppThemePalette::prefersDarkOnAccent(a.red, a.green, a.blue), c.darkInk) << c.accent;
        EXPECT_EQ(AppThemePalette::onAccentColor(a.red, a.green, a.blue),
                  c.darkInk ? AppThemePalette::darkInk() : QColor(Qt::white).toRgb())
            << c.accent;
    }
    EXPECT_EQ(AppThemePalette::darkInk(), QColor::fromRgbF(0.08f, 0.08f, 0.09f));
}

TEST(AppThemePalette, SystemPaletteTakesTheDesktopAccentForItsAccentFills) {
    const QColor desktop(0x35, 0x84, 0xe4);
    for (ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        const AppThemePalette palette = AppThemePalette::system(scheme, desktop);
        EXPECT_EQ(palette.accent, desktop);
        // QColor::rgb leaves the alpha out, so the hue and the opacity are checked separately.
        // QColor keeps alpha in 16 bits, which is why the fractions are compared with a tolerance.
        EXPECT_EQ(palette.accentSoft.rgb(), desktop.rgb());
        EXPECT_NEAR(palette.accentSoft.alphaF(), 0.14, 1e-4);
        EXPECT_NEAR(palette.selection.alphaF(), 0.18, 1e-4);
        // White in both schemes, although this blue has a luminance of about 0.229, slightly more
        // than the #b57614 that takes dark ink above. The system palette does not follow the
        // contrast choice here.
        EXPECT_EQ(palette.onAccent, QColor(Qt::white).toRgb());
        // A desktop that reports no highlight gets the fixed blue.
        EXPECT_EQ(AppThemePalette::system(scheme, QColor()).accent, AppThemePalette::defaultSystemAccent());
    }
    // Shows that the two schemes really differ, since the loop above expects the same values from
    // both.
    EXPECT_NE(AppThemePalette::system(ColorScheme::light).canvas,
              AppThemePalette::system(ColorScheme::dark).canvas);
}

}  // namespace
}  // namespace orvu
