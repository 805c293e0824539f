/*
 * Checks how a scene answers lookups over its element list, by id and by kind, and how drawing
 * parts compare. Scenes are put together by hand from elements that differ only in id, kind and x,
 * so a frame's x tells which element came back.
 */
#include <gtest/gtest.h>

#include "OrvuUI/Grid/GridScene.h"

namespace orvu {
namespace {

GridElement element(const QString& id, GridElementKind kind, double x) {
    return GridElement{id, kind, QRectF(x, 0, 10, 10), 1, GridAlphaMode::perPart, false, std::nullopt, {}};
}

TEST(GridScene, ElementByIdFindsTheTopmostOfRepeatedIds) {
    // List order decides which is topmost: of the two "a" elements, at x 0 and x 20, the later one
    // at 20 must be returned.
    const GridScene scene{QSizeF(100, 10),
                          {element("a", GridElementKind::tint, 0), element("b", GridElementKind::nowLine, 10),
                           element("a", GridElementKind::hourGrid, 20)}};
    ASSERT_TRUE(scene.element("a"));
    EXPECT_EQ(scene.element("a")->frame.x(), 20);
    EXPECT_EQ(scene.element("b")->kind, GridElementKind::nowLine);
    EXPECT_FALSE(scene.element("c"));
    EXPECT_FALSE(GridScene{}.element("a"));
}

TEST(GridScene, ElementsOfAKindKeepSceneOrder) {
    const GridScene scene{QSizeF(100, 10),
                          {element("x", GridElementKind::tint, 0), element("y", GridElementKind::nowLine, 10),
                           element("z", GridElementKind::tint, 20)}};
    const QList<GridElement> tints = scene.elementsOf(GridElementKind::tint);
    ASSERT_EQ(tints.size(), 2);
    EXPECT_EQ(tints[0].id, "x");
    EXPECT_EQ(tints[1].id, "z");
    EXPECT_TRUE(scene.elementsOf(GridElementKind::dayChip).isEmpty());
}

TEST(GridScene, PartsCompareByCaseAndPayload) {
    const GridColor red(QColor(Qt::red));
    // The two shapes differ only in radius, 4 against 5, so equality has to reach the nested
    // payload.
    const GridPart stroke =
        GridShape{GridShape::RoundedRect{4}, QRectF(0, 0, 10, 10), std::nullopt, GridStroke{red, 1}};
    const GridPart otherRadius =
        GridShape{GridShape::RoundedRect{5}, QRectF(0, 0, 10, 10), std::nullopt, GridStroke{red, 1}};
    const GridPart lines = GridLines{{QPointF(0, 0), QPointF(1, 1)}, red, 1};
    EXPECT_TRUE(stroke == stroke);
    EXPECT_FALSE(stroke == otherRadius);
    EXPECT_FALSE(stroke == lines);
    // Only colour and width are given, which pins the defaults: drawn inside, no dash.
    const GridStroke plain{red, 2};
    EXPECT_TRUE(plain.inside);
    EXPECT_TRUE(plain.dash.isEmpty());
}

}  // namespace
}  // namespace orvu
