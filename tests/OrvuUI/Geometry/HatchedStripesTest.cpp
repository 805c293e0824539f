/*
 * Checks a diagonal stripe pattern, first as the line segments computed for a canvas size and then
 * as pixels painted on an image. The geometry cases cover empty, non-finite and huge canvases,
 * where the number of lines must stay finite.
 */
#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <limits>

#include "OrvuUI/Geometry/HatchedStripes.h"

namespace orvu {
namespace {

TEST(HatchedStripes, SegmentsStartOneHeightLeftAndRiseToTheTopEdge) {
    const auto lines = HatchedStripes::segments(QSizeF(100, 40));
    std::vector<double> starts;
    for (const QLineF& line : lines) {
        starts.push_back(line.x1());
        EXPECT_DOUBLE_EQ(line.y1(), 40);
        EXPECT_DOUBLE_EQ(line.x2(), line.x1() + 40);
        EXPECT_DOUBLE_EQ(line.y2(), 0);
    }
    // Starts step by 9 from minus the height while they are below the width: -40 + 15 * 9 = 95,
    // and the next, 104, is past 100.
    const std::vector<double> expected = {-40, -31, -22, -13, -4, 5, 14, 23, 32, 41, 50, 59, 68, 77, 86, 95};
    EXPECT_EQ(starts, expected);
}

TEST(HatchedStripes, ZeroWidthKeepsTheStripesLeftOfTheCanvas) {
    struct Case {
        QSizeF size;
        std::vector<double> starts;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // A start must be less than the width, so 0 x 40 stops at -4 and 0 x 0 has no line. A NaN or
    // infinite side gives none either.
    const Case cases[] = {
        {QSizeF(0, 40), {-40, -31, -22, -13, -4}},
        {QSizeF(10, 0), {0, 9}},
        {QSizeF(0, 0), {}},
        {QSizeF(nan, 40), {}},
        {QSizeF(inf, 40), {}},
        {QSizeF(100, inf), {}},
        {QSizeF(100, nan), {}},
    };
    for (const Case& c : cases) {
        std::vector<double> starts;
        for (const QLineF& line : HatchedStripes::segments(c.size)) starts.push_back(line.x1());
        EXPECT_EQ(starts, c.starts) << c.size.width() << " x " << c.size.height();
    }
}

TEST(HatchedStripes, HugeCanvasEndsAtTheSegmentLimit) {
    // One step of 9 is lost against 1e18, so a running sum would never pass it.
    const auto lines = HatchedStripes::segments(QSizeF(1e18, 1e18));
    // Without the limit, steps of 9 from -1e18 to 1e18 would need about 2e17 lines.
    EXPECT_EQ(lines.size(), static_cast<std::size_t>(HatchedStripes::kMaximumSegments));
}

TEST(HatchedStripes, PaintsTranslucentStripesAndLeavesGapsBetween) {
    QImage image(100, 40, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The inner scope destroys the painter, which ends painting before the pixels are read.
        QPainter painter(&image);
        HatchedStripes{QColor(200, 0, 0)}.paint(painter, QSizeF(100, 40));
    }
    // (24, 20) lies on the stripe from (5, 40) to (45, 0); (20, 20) between it
    // and the one before.
    const QColor on = image.pixelColor(24, 20);
    // Colours stored premultiplied lose a little precision at partial alpha, hence the tolerance.
    EXPECT_NEAR(on.red(), 200, 2);
    EXPECT_NEAR(on.alphaF(), HatchedStripes::kOpacity, 0.01);
    EXPECT_EQ(image.pixelColor(20, 20).alpha(), 0);
}

}  // namespace
}  // namespace orvu
