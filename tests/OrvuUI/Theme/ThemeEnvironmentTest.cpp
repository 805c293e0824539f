/*
 * Checks that the theme holder starts from a fallback, announces a changed theme by a signal that
 * carries it, and derives its tint from the theme's accent, with no tint for the system theme. The
 * button checks read fill and label colours from themes resolved in the same way. One helper
 * builds those themes with font family and text scale held fixed, so that only theme and scheme
 * vary.
 */
#include <gtest/gtest.h>

#include <QtTest/QSignalSpy>

#include "OrvuUI/Theme/AccentButtonStyle.h"
#include "OrvuUI/Theme/ThemeEnvironment.h"

namespace orvu {
namespace {

AppTheme themeOf(AppThemeID id, ColorScheme scheme) {
    return AppTheme::resolve(id, scheme, AppFontFamily::system, AppTextScale::standard);
}

TEST(ThemeEnvironment, StartsWithTheFallbackThemeAndNoTint) {
    const ThemeEnvironment environment;
    EXPECT_EQ(environment.theme(), AppTheme::fallback());
    EXPECT_EQ(environment.tint(), std::nullopt);
}

TEST(ThemeEnvironment, SignalsEachChangedThemeOnceAndTintsWithItsAccent) {
    ThemeEnvironment environment;
    QSignalSpy spy(&environment, &ThemeEnvironment::themeChanged);
    const AppTheme catppuccinDark = themeOf(AppThemeID::catppuccin, ColorScheme::dark);

    environment.setTheme(catppuccinDark);
    environment.setTheme(catppuccinDark);
    // The second call passes an equal theme, so the count has to stay at one. A failed assertion
    // ends the test here, before spy.at(0) could index an empty list.
    ASSERT_EQ(spy.size(), 1);
    EXPECT_EQ(spy.at(0).at(0).value<AppTheme>(), catppuccinDark);
    EXPECT_EQ(environment.tint(), QColor(0xcb, 0xa6, 0xf7));

    // Returning to the system theme is itself a change, hence the second signal, and it must also
    // clear the tint left by the theme before.
    environment.setTheme(themeOf(AppThemeID::system, ColorScheme::dark));
    EXPECT_EQ(spy.size(), 2);
    EXPECT_EQ(environment.tint(), std::nullopt);
}

TEST(AccentButtonStyle, ThemedButtonsFillWithTheAccentAndLabelWithItsInk) {
    const AccentButtonStyle dracula =
        AccentButtonStyle::forTheme(themeOf(AppThemeID::dracula, ColorScheme::dark));
    EXPECT_EQ(dracula.fill, QColor(0xbd, 0x93, 0xf9));
    EXPECT_EQ(dracula.label, AppThemePalette::darkInk());

    const AccentButtonStyle catppuccinLight =
        AccentButtonStyle::forTheme(themeOf(AppThemeID::catppuccin, ColorScheme::light));
    EXPECT_EQ(catppuccinLight.label, QColor(Qt::white).toRgb());

    // The system theme leaves the desktop's own default button alone.
    EXPECT_EQ(AccentButtonStyle::forTheme(themeOf(AppThemeID::system, ColorScheme::dark)),
              AccentButtonStyle{});
}

}  // namespace
}  // namespace orvu
