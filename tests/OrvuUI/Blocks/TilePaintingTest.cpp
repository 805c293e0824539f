/*
 * Checks the shared helpers that prepare tile geometry and titles for painting: number clamping,
 * rounded outlines and line wrapping. Each test calls the helpers directly with edge values and
 * needs no image. The wrapping test measures text with the same font it passes in, so its width
 * limits follow that font.
 */
#include <gtest/gtest.h>

#include <QtGui/QFont>
#include <QtGui/QFontMetricsF>
#include <limits>

#include "OrvuUI/Blocks/TilePainting.h"
#include "OrvuUI/Typography/AppTypography.h"

namespace orvu {
namespace {

TEST(TilePainting, CountsAndExtentsAreCheckedAndClampedBeforeTheyBecomeIntegers) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Count {
        double value;
        qsizetype expected;
    };
    // Values are cut to a whole number and kept between 1 and 7: 2.7 gives 2, and 0.4 gives 1. NaN
    // takes the lower limit. The checks must precede the conversion, since converting NaN or an
    // out-of-range double to an integer is undefined in C++.
    const Count counts[] = {{2.7, 2}, {1, 1},    {0.4, 1},   {-5, 1}, {nan, 1},
                            {inf, 7}, {-inf, 1}, {1e300, 7}, {7.5, 7}};
    for (const auto& c : counts) EXPECT_EQ(tile_painting::wholeCount(c.value, 1, 7), c.expected) << c.value;

    struct Extent {
        double length, expected;
    };
    const Extent extents[] = {{58, 58},
                              {0, 0},
                              {-3, 0},
                              {nan, 0},
                              {inf, tile_painting::kMaximumExtent},
                              {1e300, tile_painting::kMaximumExtent}};
    for (const auto& e : extents) EXPECT_EQ(tile_painting::clampedExtent(e.length), e.expected) << e.length;
}

TEST(TilePainting, CornerRadiiAreLimitedToHalfTheShorterSideAndZeroIsSquare) {
    const QRectF pill(0, 0, 100, 10);
    const auto round = tile_painting::roundedShape(pill, TileCornerRadii::uniform(9));
    EXPECT_EQ(round.boundingRect(), pill);
    // With the radius cut to 5 the corner arc is centred on (5, 5). This point is about 6.4 away,
    // so it falls outside.
    EXPECT_FALSE(round.contains(QPointF(0.5, 0.5)));
    EXPECT_TRUE(round.contains(QPointF(5, 5)));  // a radius of 5, not 9: the middle of the end is filled

    const auto squareLeft = tile_painting::roundedShape(pill, {0, 9, 9, 0});
    EXPECT_TRUE(squareLeft.contains(QPointF(0.5, 0.5)));
    EXPECT_TRUE(squareLeft.contains(QPointF(0.5, 9.5)));
    EXPECT_FALSE(squareLeft.contains(QPointF(99.5, 0.5)));

    EXPECT_TRUE(tile_painting::roundedShape(QRectF(0, 0, 0, 10), 6).isEmpty());
}

TEST(TilePainting, TitlesWrapIntoTheirLineLimitAndTheLastLineEndsInAnEllipsis) {
    const QFont font = AppTypography::standard().paintFont(12, QFont::Medium);
    // Measuring a phrase ties the narrow case to the font. The title has 47 characters against
    // this phrase's 13, so three such lines cannot hold it and the last must be cut.
    const double wordWidth = QFontMetricsF(font).horizontalAdvance(QStringLiteral("platform team"));
    const QString title = QStringLiteral("Design review with the\nplatform team and guests");
    struct Case {
        const char* name;
        double width;
        int maxLines;
        bool ellipsis;
    };
    const Case cases[] = {
        {"one line", 200, 1, true},
        {"wide enough for all", 2000, 3, false},
        {"three narrow lines", wordWidth + 2, 3, true},
        {"no width", 0, 2, false},
        {"a limit below one counts as one", 2000, 0, false},
    };
    for (const auto& c : cases) {
        const QStringList lines = tile_painting::wrappedLines(title, font, c.width, c.maxLines);
        EXPECT_GE(lines.size(), 1) << c.name;
        EXPECT_LE(lines.size(), std::max(1, c.maxLines)) << c.name;
        EXPECT_EQ(lines.last().endsWith(QChar(0x2026)), c.ellipsis)
            << c.name << " " << lines.join('|').toStdString();
        for (const QString& line : lines) {
            EXPECT_FALSE(line.contains(QLatin1Char('\n'))) << c.name;
            // At zero width no text can fit, so only the line count, the missing ellipsis and the
            // absent line break are checked.
            if (c.width > 0) {
                EXPECT_LE(QFontMetricsF(font).horizontalAdvance(line), c.width + 0.5) << c.name;
            }
        }
    }
    // An empty title still yields one empty line, so callers can read the last line without
    // checking for an empty list.
    EXPECT_EQ(tile_painting::wrappedLines(QString(), font, 100, 2), QStringList{QString()});
}

}  // namespace
}  // namespace orvu
