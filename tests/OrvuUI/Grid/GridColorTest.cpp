/*
 * Checks how GridColor scales opacity and when two colours count as equal, which also decides
 * whether two scenes do.
 */
#include <gtest/gtest.h>

#include "OrvuUI/Grid/GridColor.h"
#include "OrvuUI/Grid/GridScene.h"

namespace orvu {
namespace {

TEST(GridColor, OpacityMultipliesTheColoursOwnAlpha) {
    struct Case {
        double alpha, factor, expected;
    };
    // The product is kept between 0 and 1: 0.5 * 3.0 would be 1.5 and gives 1, and 0.5 * -1.0
    // gives 0.
    const Case cases[] = {{1.0, 0.5, 0.5}, {0.4, 0.5, 0.2}, {0.5, 3.0, 1.0}, {0.5, -1.0, 0.0}};
    for (const auto& c : cases) {
        QColor base = QColor::fromRgbF(0.2f, 0.4f, 0.6f);
        base.setAlphaF(static_cast<float>(c.alpha));
        const GridColor result = GridColor(base).opacity(c.factor);
        // QColor stores alpha with limited precision, so the result is compared with a tolerance.
        EXPECT_NEAR(result.qt.alphaF(), c.expected, 1e-3) << c.alpha << " x " << c.factor;
        EXPECT_EQ(result.qt.red(), base.red());
    }
}

TEST(GridColor, EqualComponentsInAnotherSpecAreUnequalAndSoAreTheirScenes) {
    const GridColor rgb(QColor::fromRgbF(1, 0, 0));
    const GridColor hsv(QColor::fromHsvF(0, 1, 1));
    EXPECT_EQ(rgb.qt.rgba(), hsv.qt.rgba());
    // QColor compares its spec too, so red given as RGB and red given as HSV differ although
    // rgba() is the same.
    EXPECT_FALSE(rgb == hsv);

    const auto sceneOf = [](const GridColor& color) {
        GridElement element{"e",
                            GridElementKind::tint,
                            QRectF(0, 0, 10, 10),
                            1,
                            GridAlphaMode::perPart,
                            false,
                            std::nullopt,
                            {GridShape{GridShape::Rect{}, QRectF(0, 0, 10, 10), color}}};
        return GridScene{QSizeF(10, 10), {element}};
    };
    EXPECT_FALSE(sceneOf(rgb) == sceneOf(hsv));
    EXPECT_TRUE(sceneOf(rgb) == sceneOf(rgb));
}

TEST(GridColor, OpacityOfAnInvalidColourKeepsIt) {
    const GridColor invalid{QColor()};
    // Scaling must hand an invalid colour back as it is, not turn it into a valid one with an
    // alpha.
    EXPECT_TRUE(invalid.opacity(0.5) == invalid);
}

}  // namespace
}  // namespace orvu
