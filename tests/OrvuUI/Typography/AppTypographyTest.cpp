/*
 * Checks how a requested font size becomes a QFont pixel size, and how stored texts become text
 * scales and font families. An AppTypography value pairs a family with a scale; its methods scale
 * the size, bring it to a whole pixel count and pick a face. The scale and family helpers convert
 * between enum values, raw texts and JSON, and each has its own answer to a text it does not know.
 * The expected sizes are whole numbers, so doubles can be compared exactly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "OrvuUI/Typography/AppTypography.h"

namespace orvu {
namespace {

// The same input of 15 goes down two scaling paths. At the standard scale `scaled` gives 14 but
// `scaledBaseSize` gives 15 back, so a base size is read as the size wanted at that scale.
// Swapping the two shifts text by one or two pixels in these rows.
TEST(AppTypography, ScalingRoundsHalvesAwayFromZeroAndBaseSizesKeepTheDefaultScale) {
    struct Case {
        AppTextScale scale;
        double scaled;
        double scaledBase;
    };
    const Case cases[] = {
        {AppTextScale::compact, 12, 14},     {AppTextScale::standard, 14, 15},
        {AppTextScale::comfortable, 15, 17}, {AppTextScale::large, 17, 18},
        {AppTextScale::extraLarge, 18, 20},  {AppTextScale::huge, 20, 22},
    };
    for (const Case& c : cases) {
        const AppTypography typography{AppFontFamily::system, c.scale};
        EXPECT_EQ(typography.scaled(15), c.scaled) << AppTextScales::rawValue(c.scale).toStdString();
        EXPECT_EQ(typography.scaledBaseSize(15), c.scaledBase)
            << AppTextScales::rawValue(c.scale).toStdString();
        // `font` must agree with `scaled`, and `fontForBaseSize` with `scaledBaseSize`. The casts
        // lose nothing because the table holds whole numbers.
        EXPECT_EQ(typography.font(15, QFont::Normal).pixelSize(), static_cast<int>(c.scaled));
        EXPECT_EQ(typography.fontForBaseSize(15, QFont::Normal).pixelSize(), static_cast<int>(c.scaledBase));
    }
}

// Positive infinity gives 1 and not the cap of 4096, so being finite has to be decided before the
// upper bound applies. The cap in turn has to come before the conversion to int, since 1e12 does
// not fit in one.
TEST(AppTypography, SizesThatAreNotFiniteOrBelowOnePixelGiveTheSmallestFont) {
    struct Case {
        double size;
        int pixels;
    };
    const Case cases[] = {
        {std::numeric_limits<double>::quiet_NaN(), 1},
        {std::numeric_limits<double>::infinity(), 1},
        {-std::numeric_limits<double>::infinity(), 1},
        {-12, 1},
        {0.4, 1},
        {14, 14},
        {1e12, 4096},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AppTypography::pixelSizeOf(c.size), c.pixels) << c.size;
        // The comfortable scale leaves 14 at 14, so one expected column serves the unscaled call
        // and both scaled ones.
        const AppTypography comfortable{AppFontFamily::system, AppTextScale::comfortable};
        EXPECT_EQ(comfortable.paintFont(c.size, QFont::Normal).pixelSize(), c.pixels) << c.size;
        EXPECT_EQ(comfortable.font(c.size, QFont::Normal).pixelSize(), c.pixels) << c.size;
    }
}

TEST(AppTypography, ScalesThatRoundToOneSizeShareOneCachedPaintFont) {
    // 15 at the default scale and 14 at the comfortable one both come out at 14.
    const QFont fromStandard =
        AppTypography{AppFontFamily::system, AppTextScale::standard}.paintFont(15, QFont::Bold);
    const QFont fromComfortable =
        AppTypography{AppFontFamily::system, AppTextScale::comfortable}.paintFont(14, QFont::Bold);
    // The two fonts are asked for with different sizes and scales, so they can be equal only if
    // the resulting pixel size decides and the scale leaves no trace in the font.
    EXPECT_EQ(fromStandard, fromComfortable);
    EXPECT_EQ(fromStandard.pixelSize(), 14);
    EXPECT_EQ(fromStandard.weight(), QFont::Bold);
}

TEST(AppTypography, SystemFamilyIsTheBundledFaceAndDesignsPickTheirOwnFaces) {
    const AppTypography typography = AppTypography::standard();
    EXPECT_EQ(typography.font(13, QFont::Normal).family(), QStringLiteral("Inter"));
    EXPECT_EQ(typography.font(13, QFont::Normal, FontDesign::rounded).family(), QStringLiteral("Inter"));
    // The family's own design wins over the one asked for.
    const AppTypography monospaced{AppFontFamily::monospaced, AppTextScale::standard};
    // Compared with the face the system family gives for the monospaced design, so the test holds
    // whichever face that is.
    EXPECT_EQ(monospaced.font(13, QFont::Normal, FontDesign::serif).family(),
              typography.font(13, QFont::Normal, FontDesign::monospaced).family());
    EXPECT_EQ(monospaced.paintFont(13, QFont::Normal).styleHint(), QFont::Monospace);
}

TEST(AppTextScale, RawValuesMatchExactlyAndStoredValuesFallBackToTheDefault) {
    EXPECT_EQ(AppTextScales::fromRawValue(QStringLiteral("extraLarge")), AppTextScale::extraLarge);
    // "Default" is the display name of the standard scale, not its raw text, so parsing it gives
    // nothing.
    EXPECT_EQ(AppTextScales::fromRawValue(QStringLiteral("Default")), std::nullopt);
    EXPECT_EQ(AppTextScales::displayName(AppTextScale::standard), QStringLiteral("Default"));
    // An unknown text has three outcomes: `fromRawValue` returns nullopt, `fromStoredValue` falls
    // back to standard, and `decode` throws.
    EXPECT_EQ(AppTextScales::fromStoredValue(QStringLiteral("Huge")), AppTextScale::standard);
    EXPECT_THROW(AppTextScales::decode(json::Value("Default")), json::DecodeError);
    for (AppTextScale scale : AppTextScales::allCases)
        EXPECT_EQ(AppTextScales::decode(AppTextScales::encode(scale)), scale);
}

TEST(AppFontFamily, RawValuesMatchExactlyAndOnlyTheThreeDesignsHaveOne) {
    EXPECT_EQ(AppFontFamilies::fromRawValue(QStringLiteral("bitstreamVeraSansMono")),
              AppFontFamily::bitstreamVeraSansMono);
    EXPECT_EQ(AppFontFamilies::fromRawValue(QStringLiteral("JetBrainsMono")), std::nullopt);
    EXPECT_THROW(AppFontFamilies::decode(json::Value("Helvetica")), json::DecodeError);
    for (AppFontFamily family : AppFontFamilies::allCases) {
        EXPECT_EQ(AppFontFamilies::decode(AppFontFamilies::encode(family)), family);
        const FontDesign design = AppFontFamilies::design(family);
        // Spelled out here instead of derived from the helper, so a family that gains or loses a
        // design fails until this list is changed too.
        const bool hasDesign = family == AppFontFamily::rounded || family == AppFontFamily::serif ||
                               family == AppFontFamily::monospaced;
        EXPECT_EQ(design != FontDesign::standard, hasDesign)
            << AppFontFamilies::rawValue(family).toStdString();
    }
    for (AppFontFamily family :
         {AppFontFamily::system, AppFontFamily::rounded, AppFontFamily::serif, AppFontFamily::monospaced}) {
        EXPECT_TRUE(AppFontFamilies::isAvailable(family));
        // These four families count as available although no font name is resolved for them, so
        // nullopt here must not be read as a missing font.
        EXPECT_EQ(AppFontFamilies::resolvedFontName(family), std::nullopt);
    }
}

}  // namespace
}  // namespace orvu
