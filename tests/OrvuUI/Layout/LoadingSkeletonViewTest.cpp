#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <limits>

#include "OrvuUI/Layout/LoadingSkeletonView.h"

namespace orvu {
namespace {

TEST(LoadingSkeletonView, SixRowsOfAShortAndALongBlock) {
    const auto blocks = LoadingSkeletonView::blocks();
    ASSERT_EQ(blocks.size(), 12u);
    const double longWidths[] = {220, 180, 260, 150, 200, 170};
    for (std::size_t row = 0; row < 6; ++row) {
        const auto& shortBlock = blocks[2 * row];
        const auto& longBlock = blocks[2 * row + 1];
        const double rowTop = 60 + 48.0 * static_cast<double>(row);
        EXPECT_EQ(shortBlock, (LoadingSkeletonView::Block{QRectF(20, rowTop + 11, 45, 14), 4, 0.15})) << row;
        EXPECT_EQ(longBlock, (LoadingSkeletonView::Block{QRectF(75, rowTop, longWidths[row], 36), 6, 0.12}))
            << row;
    }
}

TEST(LoadingSkeletonView, PulsesBetweenThirtyAndSixtyPercentFromItsAppearance) {
    LoadingSkeletonView skeleton;
    EXPECT_DOUBLE_EQ(skeleton.opacity(Date(500)), 0.3);  // not shown yet
    EXPECT_FALSE(skeleton.needsFrames());

    skeleton.appear(Date(100));
    skeleton.appear(Date(107));  // appearing again does not restart the pulse
    EXPECT_TRUE(skeleton.needsFrames());
    struct Case {
        double seconds;
        double opacity;
    };
    const Case cases[] = {
        {100, 0.3},
        {100.5, 0.45},
        {101, 0.6},
        {101.5, 0.45},
        {102, 0.3},
        {1100, 0.3},
        {1101, 0.6},
        {99, 0.3},  // a clock that went back shows the resting opacity
        {std::numeric_limits<double>::quiet_NaN(), 0.3},
    };
    for (const Case& c : cases) EXPECT_NEAR(skeleton.opacity(Date(c.seconds)), c.opacity, 1e-6) << c.seconds;
    // Ease in and out: slow at both ends of a swing.
    EXPECT_LT(skeleton.opacity(Date(100.1)) - 0.3, 0.03 * 0.5);
    EXPECT_GT(skeleton.opacity(Date(100.6)), 0.45 + 0.03);
}

TEST(LoadingSkeletonView, PaintsTheBlocksInTheSecondaryColourAtThePulseOpacity) {
    LoadingSkeletonView skeleton;
    QImage image(400, 400, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        skeleton.paint(painter, QRectF(0, 0, 400, 400), QColor(120, 120, 128), Date(0));
    }
    // Inside the first long block: 12 % of the colour at 30 % opacity.
    EXPECT_NEAR(image.pixelColor(150, 78).alphaF(), 0.12 * 0.3, 0.01);
    EXPECT_NEAR(image.pixelColor(40, 78).alphaF(), 0.15 * 0.3, 0.01);
    EXPECT_EQ(image.pixelColor(10, 78).alpha(), 0);    // the left padding
    EXPECT_EQ(image.pixelColor(150, 100).alpha(), 0);  // the gap between rows
}

}  // namespace
}  // namespace orvu
