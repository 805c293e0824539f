/*
 * Checks how a chosen theme, a scheme and the text settings become one AppTheme, and how the
 * choices are stored. AppTheme::resolve first settles which theme the scheme allows and then takes
 * its palette, while paletteFor hands out a palette without that check. The last tests cover the
 * lists of themes per scheme and the text forms of themes and appearance modes, where unknown
 * values must be handled on reading.
 */
#include <gtest/gtest.h>

#include <QtCore/QStringList>
#include <vector>

#include "OrvuUI/Theme/AppTheme.h"
#include "OrvuUI/Theme/AppearanceMode.h"

namespace orvu {
namespace {

// Text that cannot be read turns into black instead of an error, so a typo in an expected colour
// shows up as a mismatch.
QColor hex(const char* text) {
    return AppThemePalette::colorFromHex(QString::fromLatin1(text));
}

TEST(AppTheme, ResolveOffersOnlyThemesOfTheSchemeAndKeepsTheScheme) {
    struct Case {
        AppThemeID asked;
        ColorScheme scheme;
        AppThemeID expected;
    };
    // When theme and scheme do not fit, the theme gives way: tokyoNight asked for in light becomes
    // system, still in light. Themes offered in the scheme come back unchanged.
    const Case cases[] = {
        {AppThemeID::tokyoNight, ColorScheme::light, AppThemeID::system},
        {AppThemeID::dracula, ColorScheme::light, AppThemeID::system},
        {AppThemeID::catppuccin, ColorScheme::light, AppThemeID::catppuccin},
        {AppThemeID::tokyoNight, ColorScheme::dark, AppThemeID::tokyoNight},
        {AppThemeID::system, ColorScheme::dark, AppThemeID::system},
    };
    for (const Case& c : cases) {
        const AppTheme theme =
            AppTheme::resolve(c.asked, c.scheme, AppFontFamily::system, AppTextScale::large);
        const QString label = AppThemeIDs::rawValue(c.asked);
        EXPECT_EQ(theme.id, c.expected) << label.toStdString();
        EXPECT_EQ(theme.scheme, c.scheme) << label.toStdString();
        EXPECT_EQ(theme.palette, AppTheme::paletteFor(c.expected, c.scheme)) << label.toStdString();
        // The text settings pass through untouched, even when the theme was replaced. The extra
        // parentheses keep the macro from splitting the braces at their comma.
        EXPECT_EQ(theme.typography, (AppTypography{AppFontFamily::system, AppTextScale::large}));
        EXPECT_EQ(theme.usesSystemColors(), c.expected == AppThemeID::system);
    }
}

TEST(AppTheme, ResolvedTokyoNightInLightIsTheSystemLightPalette) {
    const AppTheme theme = AppTheme::resolve(AppThemeID::tokyoNight, ColorScheme::light,
                                             AppFontFamily::system, AppTextScale::standard);
    // Compared with the system palette directly, so this would still catch a mistake in
    // paletteFor, which the test above uses for its expected value.
    EXPECT_EQ(theme.palette, AppThemePalette::system(ColorScheme::light));
}

TEST(AppTheme, PaletteFollowsTheSchemeOnlyForThemesWithTwoPalettes) {
    struct Case {
        AppThemeID id;
        ColorScheme scheme;
        const char* canvas;
    };
    const Case cases[] = {
        {AppThemeID::catppuccin, ColorScheme::light, "#eff1f5"},
        {AppThemeID::catppuccin, ColorScheme::dark, "#1e1e2e"},
        // One palette, handed out for the light scheme too when asked directly.
        {AppThemeID::nord, ColorScheme::light, "#2e3440"},
        {AppThemeID::nord, ColorScheme::dark, "#2e3440"},
        {AppThemeID::rosePine, ColorScheme::light, "#faf4ed"},
        {AppThemeID::flexoki, ColorScheme::dark, "#100f0f"},
    };
    // Asks paletteFor directly, which does not look at what the scheme offers. Callers that need a
    // light palette for a light window have to go through resolve, or nord hands them its dark
    // canvas.
    for (const Case& c : cases)
        EXPECT_EQ(AppTheme::paletteFor(c.id, c.scheme).canvas, hex(c.canvas)) << c.canvas;
}

TEST(AppTheme, FixedPalettesDeriveTheirSoftFillsAndInkFromTheAccent) {
    const AppThemePalette palette = AppTheme::paletteFor(AppThemeID::dracula, ColorScheme::dark);
    EXPECT_EQ(palette.accent, hex("#bd93f9"));
    // The soft fill has the accent's colour and differs only in opacity. The fixed palettes use
    // 0.18 and 0.26, stronger than the 0.14 and 0.18 of the system palette.
    EXPECT_EQ(palette.accentSoft.rgb(), palette.accent.rgb());
    EXPECT_NEAR(palette.accentSoft.alphaF(), 0.18, 1e-4);
    EXPECT_NEAR(palette.selection.alphaF(), 0.26, 1e-4);
    // This accent has a luminance of about 0.385, bright enough for dark ink to contrast better
    // than white.
    EXPECT_EQ(palette.onAccent, AppThemePalette::darkInk());
    EXPECT_EQ(palette.warning, QColor::fromRgbF(0.95f, 0.62f, 0.2f));
}

TEST(AppTheme, OnAccentIsWhiteOnlyForTheDarkAccentsOfTheFixedPalettes) {
    struct Case {
        AppThemeID id;
        ColorScheme scheme;
        bool white;
    };
    // Of the hex-built palettes, only catppuccin's light accent takes white ink.
    std::vector<Case> cases = {{AppThemeID::catppuccin, ColorScheme::light, true}};
    // Built from the full list, so a new theme is expected to take dark ink until an exception is
    // written here. Themes offered only in dark are checked for light too, since paletteFor
    // answers for both. With 13 themes and two skipped this makes 1 + 10 + 11 = 22 cases.
    for (AppThemeID id : AppThemeIDs::allCases) {
        if (id == AppThemeID::system || id == AppThemeID::orvuBrand) continue;
        // Catppuccin's light case already stands in the list with white ink; adding it here would
        // demand both inks at once.
        if (id != AppThemeID::catppuccin) cases.push_back({id, ColorScheme::light, false});
        cases.push_back({id, ColorScheme::dark, false});
    }
    const QColor white = QColor(Qt::white).toRgb();
    for (const Case& c : cases) {
        const QColor ink = AppTheme::paletteFor(c.id, c.scheme).onAccent;
        EXPECT_EQ(ink, c.white ? white : AppThemePalette::darkInk())
            << AppThemeIDs::rawValue(c.id).toStdString()
            << (c.scheme == ColorScheme::dark ? " dark" : " light");
    }
}

TEST(AppTheme, FallbackIsTheSystemLightThemeWithStandardTypography) {
    const AppTheme& fallback = AppTheme::fallback();
    EXPECT_EQ(fallback.id, AppThemeID::system);
    EXPECT_EQ(fallback.scheme, ColorScheme::light);
    EXPECT_EQ(fallback.palette, AppThemePalette::system(ColorScheme::light));
    EXPECT_EQ(fallback.typography, (AppTypography{AppFontFamily::system, AppTextScale::standard}));
    // A second call must give an equal theme, so the fallback can be asked for repeatedly.
    EXPECT_EQ(AppTheme::fallback(), fallback);
}

TEST(AppThemeID, ListsOfferSevenThemesInLightAndAllThirteenInDark) {
    // The begin and the end come from two separate calls, so available has to refer to the same
    // stored list each time. A fresh container per call would not form a valid range.
    const std::vector<AppThemeID> light(AppThemeIDs::available(ColorScheme::light).begin(),
                                        AppThemeIDs::available(ColorScheme::light).end());
    const std::vector<AppThemeID> expectedLight = {
        AppThemeID::system,     AppThemeID::orvuBrand, AppThemeID::catppuccin, AppThemeID::gruvbox,
        AppThemeID::everforest, AppThemeID::flexoki,   AppThemeID::rosePine};
    // Comparing vectors checks the order as well as the members, so moving a theme within the list
    // fails here.
    EXPECT_EQ(light, expectedLight);
    const std::vector<AppThemeID> dark(AppThemeIDs::available(ColorScheme::dark).begin(),
                                       AppThemeIDs::available(ColorScheme::dark).end());
    // In dark nothing is filtered out: the list equals allCases, in the same order.
    EXPECT_EQ(dark, std::vector<AppThemeID>(AppThemeIDs::allCases.begin(), AppThemeIDs::allCases.end()));
    EXPECT_EQ(dark.size(), 13u);
    EXPECT_FALSE(AppThemeIDs::isAvailable(AppThemeID::lumon, ColorScheme::light));
    EXPECT_TRUE(AppThemeIDs::isAvailable(AppThemeID::lumon, ColorScheme::dark));
}

TEST(AppThemeID, RawValuesMatchExactlyAndUnknownStoredValuesFailToDecode) {
    struct Case {
        const char* raw;
        std::optional<AppThemeID> expected;
    };
    const Case cases[] = {
        {"rosePine", AppThemeID::rosePine},
        {"system", AppThemeID::system},
        {"RosePine", std::nullopt},
        {"rosePine ", std::nullopt},
        {" nord", std::nullopt},
        {"Catppuccin", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        // The same text is read in three ways that differ on failure: fromRawValue gives nullopt,
        // fromStoredValue falls back to system, and decode throws. After fromStoredValue, a caller
        // cannot tell an unknown value from a stored "system".
        EXPECT_EQ(AppThemeIDs::fromRawValue(QString::fromLatin1(c.raw)), c.expected) << c.raw;
        EXPECT_EQ(AppThemeIDs::fromStoredValue(QString::fromLatin1(c.raw)),
                  c.expected.value_or(AppThemeID::system));
        if (!c.expected) {
            EXPECT_THROW(AppThemeIDs::decode(json::Value(c.raw)), json::DecodeError) << c.raw;
        }
    }
    // A value of the wrong JSON type is refused in the same way as an unknown name.
    EXPECT_THROW(AppThemeIDs::decode(json::Value(3)), json::DecodeError);
    // Every theme must survive being written and read back, including any added later.
    for (AppThemeID id : AppThemeIDs::allCases) EXPECT_EQ(AppThemeIDs::decode(AppThemeIDs::encode(id)), id);
    EXPECT_EQ(AppThemeIDs::displayName(AppThemeID::osakaJade), QStringLiteral("Osaka Jade"));
}

TEST(AppearanceMode, RawValuesAreTheDisplayNamesAndMapToSchemes) {
    struct Case {
        const char* raw;
        AppearanceMode mode;
        std::optional<ColorScheme> scheme;
    };
    // The stored text and the label are one and the same here, so rewording a label would also
    // break the reading of values saved earlier. The automatic mode has no scheme of its own,
    // hence nullopt.
    const Case cases[] = {
        {"Auto", AppearanceMode::automatic, std::nullopt},
        {"Light", AppearanceMode::light, ColorScheme::light},
        {"Dark", AppearanceMode::dark, ColorScheme::dark},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AppearanceModes::fromRawValue(QString::fromLatin1(c.raw)), c.mode);
        EXPECT_EQ(AppearanceModes::displayName(c.mode), QString::fromLatin1(c.raw));
        EXPECT_EQ(AppearanceModes::colorScheme(c.mode), c.scheme);
        EXPECT_EQ(AppearanceModes::decode(AppearanceModes::encode(c.mode)), c.mode);
    }
    // Matching is exact here too: "auto" and "dark" in lower case are not accepted.
    EXPECT_EQ(AppearanceModes::fromRawValue(QStringLiteral("auto")), std::nullopt);
    EXPECT_THROW(AppearanceModes::decode(json::Value("dark")), json::DecodeError);
    // The second argument is the scheme to follow in automatic mode. Dark is passed both times:
    // automatic takes it over, while light ignores it.
    EXPECT_EQ(AppearanceModes::effectiveScheme(AppearanceMode::automatic, ColorScheme::dark),
              ColorScheme::dark);
    EXPECT_EQ(AppearanceModes::effectiveScheme(AppearanceMode::light, ColorScheme::dark), ColorScheme::light);
}

}  // namespace
}  // namespace orvu
