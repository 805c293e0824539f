/*
 * Checks how FlowLayout breaks items into lines, through its two entry points: sizeThatFits for
 * the measured size and placements for the frames. The items come from two helpers, one for items
 * that keep their size and one for items that grow taller when squeezed. Expected frames are
 * worked out by hand from the two numbers a layout is built with, first the spacing between items,
 * then the spacing between lines. The last test pins the cases in which measuring and placing give
 * different heights.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "OrvuUI/Layout/FlowLayout.h"

namespace orvu {
namespace {

// The empty second member gives the layout nothing to measure again with, so the item keeps this
// size at any offered width.
FlowLayout::Item fixed(double width, double height) {
    return {QSizeF(width, height), {}};
}

// A text-like item: at a narrower width it wraps, keeping its area, but never
// gets narrower than `narrowest`.
FlowLayout::Item wrapping(double width, double height, double narrowest) {
    // Captures by value because the lambda outlives this call. wrapping(250, 10, 40) offered 100
    // gives w = 100 and ceil(250 / 100) = 3 lines, so 100 by 30.
    return {QSizeF(width, height), [=](double offered) {
                const double w = std::max(offered, narrowest);
                return QSizeF(w, height * std::ceil(width / w));
            }};
}

std::vector<QRectF> placed(const FlowLayout& flow, const QRectF& bounds,
                           const std::vector<FlowLayout::Item>& items) {
    return flow.placements(bounds, items);
}

TEST(FlowLayout, NoItemsMeasureZeroAndPlaceNothing) {
    const FlowLayout flow{8, 4};
    EXPECT_EQ(flow.sizeThatFits(100.0, {}), QSizeF(0, 0));
    EXPECT_EQ(flow.sizeThatFits(std::nullopt, {}), QSizeF(0, 0));
    EXPECT_TRUE(flow.placements(QRectF(0, 0, 100, 100), {}).empty());
}

TEST(FlowLayout, UnlimitedWidthPutsEverythingOnOneLine) {
    const FlowLayout flow{8, 4};
    const std::vector<FlowLayout::Item> items = {fixed(50, 20), fixed(70, 30), fixed(400, 10)};
    EXPECT_EQ(flow.sizeThatFits(std::nullopt, items), QSizeF(50 + 8 + 70 + 8 + 400, 30));
}

TEST(FlowLayout, WrapsWithoutLeadingSpacingAndTopAlignsEachLine) {
    const FlowLayout flow{10, 5};
    const std::vector<FlowLayout::Item> items = {fixed(40, 20), fixed(40, 30), fixed(40, 10), fixed(90, 20),
                                                 fixed(5, 5)};
    const QRectF bounds(100, 200, 100, 1000);
    // Each line starts 5 below the tallest item of the line before: 200 + 30 + 5 = 235, 235 + 10 +
    // 5 = 250, 250 + 20 + 5 = 275.
    const std::vector<QRectF> expected = {
        {100, 200, 40, 20}, {150, 200, 40, 30},  // 40 + 10 + 40 = 90 fits
        {100, 235, 40, 10},                      // 90 + 10 + 40 > 100: a new line
        {100, 250, 90, 20},                      // 40 + 10 + 90 > 100
        {100, 275, 5, 5},                        // 90 + 10 + 5 > 100
    };
    EXPECT_EQ(placed(flow, bounds, items), expected);
    // The width is that of the widest line, 90, not the offered 100; the height is 30 + 5 + 10 + 5
    // + 20 + 5 + 5 = 80.
    EXPECT_EQ(flow.sizeThatFits(100.0, items), QSizeF(90, 80));
}

TEST(FlowLayout, OversizedItemsAreMeasuredAgainAtTheLineWidthAndMayStickOut) {
    const FlowLayout flow{10, 5};
    const std::vector<FlowLayout::Item> items = {
        fixed(30, 10), wrapping(250, 10, 40),  // offered 100: 100 wide, three lines of text
        fixed(30, 10), fixed(150, 12),         // cannot shrink: a line of its own, past the right edge
        fixed(30, 10),
    };
    const std::vector<QRectF> expected = {
        {0, 0, 30, 10}, {0, 15, 100, 30}, {0, 50, 30, 10}, {0, 65, 150, 12}, {0, 82, 30, 10},
    };
    EXPECT_EQ(placed(flow, QRectF(0, 0, 100, 500), items), expected);
    // The measured width may exceed the offered one: the 150-wide item counts in full.
    EXPECT_EQ(flow.sizeThatFits(100.0, items), QSizeF(150, 92));

    // The first item never breaks a line, however wide.
    EXPECT_EQ(placed(flow, QRectF(0, 0, 100, 500), {fixed(300, 10), fixed(20, 10)}),
              (std::vector<QRectF>{{0, 0, 300, 10}, {0, 15, 20, 10}}));
}

TEST(FlowLayout, MeasureAndPlacementAgreeWhenLinesHaveHeightAndDivergeAfterZeroHeightLines) {
    const FlowLayout flow{10, 6};
    struct Case {
        const char* name;
        std::vector<FlowLayout::Item> items;
        double measuredHeight;
        double placedBottom;
    };
    // Two items would need 60 + 10 + 60 = 130 of the offered 100, so every item here gets its own
    // line.
    const Case cases[] = {
        {"positive lines", {fixed(60, 10), fixed(60, 20), fixed(60, 5)}, 10 + 6 + 20 + 6 + 5, 47},
        // Placing puts every line break's run spacing in; measuring skips it
        // until some height has gathered, so the placed lines sit lower.
        {"zero-height first line", {fixed(60, 0), fixed(60, 20)}, 20, 26},
        {"two zero-height lines", {fixed(60, 0), fixed(60, 0), fixed(60, 8)}, 8, 20},
        {"zero-height line after a tall one",
         {fixed(60, 10), fixed(60, 0), fixed(60, 8)},
         10 + 6 + 0 + 6 + 8,
         30},
    };
    for (const Case& c : cases) {
        const QSizeF measured = flow.sizeThatFits(100.0, c.items);
        const auto frames = flow.placements(QRectF(0, 0, 100, 1000), c.items);
        double bottom = 0;
        for (const QRectF& frame : frames) bottom = std::max(bottom, frame.bottom());
        EXPECT_DOUBLE_EQ(measured.height(), c.measuredHeight) << c.name;
        EXPECT_DOUBLE_EQ(bottom, c.placedBottom) << c.name;
    }
}

}  // namespace
}  // namespace orvu
