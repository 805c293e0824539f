/*
 * Pins down how WeekGridStyle turns a theme, colour scheme, clock mode and display scale into a
 * GridStyle, and that it keeps just the latest one. Equal arguments must return the same shared
 * instance, while a change in one argument must return another and let go of the old. The overload
 * that takes clock text must settle on a usable mode, and the system colours must suit the scheme
 * they are asked for.
 */
#include <gtest/gtest.h>

#include "OrvuUI/Grid/GridStyle.h"
#include "orvu_Calendar/Grids/WeekGridStyle.h"

namespace orvu {
namespace {

AppTheme themeFor(ColorScheme scheme, AppThemeID id = AppThemeID::system) {
    return AppTheme::resolve(id, scheme, AppFontFamily::system, AppTextScale::standard);
}

TEST(WeekGridStyle, AnUnchangedAppearanceGivesTheSameInstance) {
    const AppTheme light = themeFor(ColorScheme::light);
    const auto first = WeekGridStyle::style(light, ColorScheme::light, TimeDisplayMode::twentyFourHour, 2);
    // Comparing shared_ptr values compares addresses, so this demands the very same object and not
    // merely an equal style.
    EXPECT_EQ(WeekGridStyle::style(light, ColorScheme::light, TimeDisplayMode::twentyFourHour, 2), first);
    EXPECT_EQ(first->inputs().idiom, GridIdiom::desktop);
    EXPECT_EQ(first->inputs().sizeScale, 1.0);
    EXPECT_EQ(first->inputs().displayScale, 2.0);
    EXPECT_EQ(first->inputs().theme, light);
    EXPECT_EQ(first->inputs().system, WeekGridStyle::systemColors(ColorScheme::light));
}

TEST(WeekGridStyle, EachChangedPartOfTheAppearanceBuildsANewStyleAndReplacesTheKeptOne) {
    const AppTheme light = themeFor(ColorScheme::light);
    const AppTheme dark = themeFor(ColorScheme::dark);
    struct Case {
        const char* what;
        AppTheme theme;
        ColorScheme scheme;
        TimeDisplayMode mode;
        double scale;
    };
    // Each row differs from the row before it in one field, and the first differs from the
    // starting style (scale 2 becomes 1), so the order of the rows matters.
    const Case cases[] = {
        {"scale", light, ColorScheme::light, TimeDisplayMode::twentyFourHour, 1},
        {"clock", light, ColorScheme::light, TimeDisplayMode::twelveHour, 1},
        {"scheme", light, ColorScheme::dark, TimeDisplayMode::twelveHour, 1},
        {"theme", dark, ColorScheme::dark, TimeDisplayMode::twelveHour, 1},
    };
    auto previous = WeekGridStyle::style(light, ColorScheme::light, TimeDisplayMode::twentyFourHour, 2);
    for (const auto& c : cases) {
        std::weak_ptr<const GridStyle> dropped = previous;
        auto next = WeekGridStyle::style(c.theme, c.scheme, c.mode, c.scale);
        EXPECT_NE(next, previous) << c.what;
        EXPECT_EQ(next->inputs().system, WeekGridStyle::systemColors(c.scheme)) << c.what;
        // The test's own strong reference has to go first; otherwise the weak pointer could not
        // expire whatever the cache did.
        previous.reset();
        EXPECT_TRUE(dropped.expired()) << c.what << ": the cache keeps only the latest style";
        previous = next;
    }
}

TEST(WeekGridStyle, ClockPreferenceTextThatNamesNoModeFollowsTheLocale) {
    const AppTheme light = themeFor(ColorScheme::light);
    // Asked of the library rather than written out as 12 or 24 hours, so the expectation holds
    // under either kind of locale. The "24H" row below shows that the text is matched
    // case-sensitively.
    const TimeDisplayMode locale = TimeDisplayModes::explicitMode(TimeDisplayMode::system);
    struct Case {
        QString text;
        TimeDisplayMode expected;
    };
    const Case cases[] = {
        {QStringLiteral("clock"), locale},
        {QString(), locale},
        {QStringLiteral("system"), locale},
        {QStringLiteral("24H"), locale},
        {QStringLiteral("24h"), TimeDisplayMode::twentyFourHour},
        {QStringLiteral("12h"), TimeDisplayMode::twelveHour},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WeekGridStyle::style(light, ColorScheme::light, c.text, 1)->timeMode(), c.expected)
            << c.text.toStdString();
}

TEST(WeekGridStyle, SystemColoursFollowTheScheme) {
    const auto light = WeekGridStyle::systemColors(ColorScheme::light);
    const auto dark = WeekGridStyle::systemColors(ColorScheme::dark);
    // QColor lightness runs from 0 to 255, so 128 separates a dark line for the light scheme from
    // a light line for the dark one.
    EXPECT_LT(light.separator.qt.lightness(), 128);
    EXPECT_GT(dark.separator.qt.lightness(), 128);
    EXPECT_LT(light.separator.qt.alpha(), light.tertiaryLabel.qt.alpha());
    EXPECT_FALSE(light.secondaryLabel.has_value());
    EXPECT_FALSE(dark.secondaryLabel.has_value());
}

}  // namespace
}  // namespace orvu
