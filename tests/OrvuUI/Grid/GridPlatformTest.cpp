// The standard grid platform's font and symbol providers.
#include <gtest/gtest.h>

#include <QtGui/QFontInfo>

#include "OrvuUI/Grid/GridPlatform.h"
#include "OrvuUI/Typography/AppFontRegistry.h"

namespace orvu {
namespace {

// Tests two providers: fonts chosen from typography, scale and family, and symbols drawn as
// bitmaps. Fonts must be registered first, since the tests compare the families Qt resolves; a
// failed assertion in SetUp keeps the test body from running.
class GridPlatformTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(AppFontRegistry::shared().registerBundledFonts().isEmpty()); }

    // A named family found as the bundled font, so the rule tests on any machine.
    static std::optional<QString> bundled(AppFontFamily) { return AppFontRegistry::kSystemFamilyName; }
    // Stands for a family that is not installed, which sends standardFont to its fallback.
    static std::optional<QString> missing(AppFontFamily) { return std::nullopt; }
};

// At 0.82 the size is 10.66, which becomes 11, and at 1.2 it is 15.6, which becomes 16. The
// rounded design is passed on purpose, to show that a named family ignores it.
TEST_F(GridPlatformTest, NamedFamilyTakesTheSizeTimesItsTextScaleRoundedToWholePoints) {
    struct Case {
        AppTextScale scale;
        int pixelSize;
    };
    // 13 x 0.82, 0.9, 1.0, 1.1, 1.2 and 1.3, halves away from zero.
    const Case cases[] = {{AppTextScale::compact, 11},     {AppTextScale::standard, 12},
                          {AppTextScale::comfortable, 13}, {AppTextScale::large, 14},
                          {AppTextScale::extraLarge, 16},  {AppTextScale::huge, 17}};
    for (const Case& c : cases) {
        const AppTypography typography{AppFontFamily::helveticaNeue, c.scale};
        const QFont font = GridPlatform::standardFont(typography, 13, GridFontWeight::semibold,
                                                      GridFontDesign::rounded, &GridPlatformTest::bundled);
        EXPECT_EQ(font.pixelSize(), c.pixelSize) << AppTextScales::rawValue(c.scale).toStdString();
        EXPECT_EQ(font.weight(), QFont::DemiBold);
        // QFontInfo reports the font Qt really resolved, not the family that was asked for.
        EXPECT_EQ(QFontInfo(font).family(), AppFontRegistry::kSystemFamilyName) << "the design is not used";
    }
}

// The system family gets a finder that would succeed, the other two one that fails; in both
// situations the result must match the typography's own font in size, family and weight.
TEST_F(GridPlatformTest, MissingNamedFamilyAndTheTypographyFamiliesTakeTheTypographysFont) {
    for (const AppTextScale scale : AppTextScales::allCases) {
        for (const AppFontFamily family :
             {AppFontFamily::helveticaNeue, AppFontFamily::victorMono, AppFontFamily::system}) {
            const AppTypography typography{family, scale};
            const QFont font = GridPlatform::standardFont(
                typography, 13, GridFontWeight::bold, GridFontDesign::system,
                family == AppFontFamily::system ? &GridPlatformTest::bundled : &GridPlatformTest::missing);
            const QFont expected = typography.fontForBaseSize(13, QFont::Bold);
            EXPECT_EQ(font.pixelSize(), expected.pixelSize())
                << AppFontFamilies::rawValue(family).toStdString();
            EXPECT_EQ(QFontInfo(font).family(), QFontInfo(expected).family())
                << AppFontFamilies::rawValue(family).toStdString();
            EXPECT_EQ(font.weight(), QFont::Bold);
        }
    }
    // The standard provider keeps the base size of the system family at the standard scale.
    EXPECT_EQ(GridPlatform::standard()
                  .font(AppTypography::standard(), 13, GridFontWeight::regular, GridFontDesign::system)
                  .pixelSize(),
              13);
}

// Points times scale are brought to whole pixels: 11 at 1.5 is 16.5 and becomes 17. The size in
// points is then worked back from the pixels, 17 / 1.5, so it can be slightly larger than the size
// asked for.
TEST_F(GridPlatformTest, SymbolBitmapHasTheDisplayScalesPixelsAndKeepsItsSizeInPoints) {
    const GridPlatform platform = GridPlatform::standard();
    struct Case {
        double pointSize, scale;
        int pixels;
    };
    const Case cases[] = {{12, 1, 12}, {12, 2, 24}, {11, 1.5, 17}, {10.25, 2, 21}};
    for (const Case& c : cases) {
        const auto bitmap =
            platform.symbol(QStringLiteral("plus"), c.pointSize, GridFontWeight::semibold, c.scale);
        // Fatal, because the bitmap is dereferenced in the checks that follow.
        ASSERT_TRUE(bitmap) << c.pointSize << " at " << c.scale;
        EXPECT_EQ(bitmap->image.width(), c.pixels) << c.pointSize << " at " << c.scale;
        EXPECT_EQ(bitmap->image.height(), c.pixels) << c.pointSize << " at " << c.scale;
        EXPECT_DOUBLE_EQ(bitmap->size.width(), c.pixels / c.scale) << c.pointSize << " at " << c.scale;
    }
    // An unknown symbol name gives no bitmap, a result callers have to handle.
    EXPECT_FALSE(platform.symbol(QStringLiteral("no.such.symbol"), 12, GridFontWeight::regular, 2));
}

}  // namespace
}  // namespace orvu
