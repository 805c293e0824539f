/*
 * Builds fonts from fixed metrics, so the expected numbers do not depend on an installed typeface,
 * and checks how ascent and line height round to whole points or, given a scale, to its pixels.
 */
#include <gtest/gtest.h>

#include "OrvuUI/Grid/GridFont.h"

namespace orvu {
namespace {

QFont pixelFont(int pixels) {
    QFont font(QStringLiteral("Inter"));
    font.setPixelSize(pixels);
    return font;
}

TEST(GridFont, WholePointMetricsRoundAscentAndDescentAndIgnoreLeading) {
    struct Case {
        GridFontMetrics metrics;
        double ascent, lineHeight;
    };
    // Ascent and descent round separately before they are added: 12.5 and 3.49 give 13 + 3 = 16,
    // and the leading of 9 adds nothing.
    const Case cases[] = {
        {{11.6, 2.5, 3.0, 6.1, 0.7}, 12, 15},  // descent 2.5 rounds away from zero
        {{11.4, 2.4, 0.0, 6.1, 0.7}, 11, 13},
        {{12.5, 3.49, 9.0, 6.1, 0.7}, 13, 16},
    };
    for (const auto& c : cases) {
        const GridFont font(pixelFont(12), c.metrics);
        EXPECT_EQ(font.ascent, c.ascent) << c.metrics.ascent;
        EXPECT_EQ(font.lineHeight, c.lineHeight) << c.metrics.ascent;
        EXPECT_EQ(font.size, 12);
        EXPECT_DOUBLE_EQ(font.xHeight, 6.1);
    }
}

TEST(GridFont, PixelMetricsAlignToTheScaleWhichCountsAsAtLeastOne) {
    const GridFontMetrics metrics{11.6, 2.5, 3.0, 6.1, 0.7};
    struct Case {
        double scale, ascent, lineHeight;
    };
    // Here leading counts: 11.6 + 2.5 + 3.0 = 17.1, so at scale 3 the height is ceil(51.3 - 0.001)
    // / 3 = 52 / 3. Scales 0.5 and 0 give the results of scale 1.
    const Case cases[] = {
        {2, 11.5, 17.5},  // 23.2 -> 23; ceil(34.2 - 0.001) = 35
        {3, 35.0 / 3, 52.0 / 3}, {1, 12, 18}, {0.5, 12, 18}, {0, 12, 18},
    };
    for (const auto& c : cases) {
        const GridFont font(pixelFont(12), metrics, c.scale);
        EXPECT_DOUBLE_EQ(font.ascent, c.ascent) << c.scale;
        EXPECT_DOUBLE_EQ(font.lineHeight, c.lineHeight) << c.scale;
    }
}

TEST(GridFont, EqualityComparesTheFontAloneNotTheMetrics) {
    const GridFont a(pixelFont(12), {11.6, 2.5, 0, 6, 1});
    const GridFont b(pixelFont(12), {20, 9, 0, 6, 1});
    const GridFont c(pixelFont(13), {11.6, 2.5, 0, 6, 1});
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a == c);
}

}  // namespace
}  // namespace orvu
