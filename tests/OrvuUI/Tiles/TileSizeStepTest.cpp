/*
 * Checks how height, width and text scale choose a tile's layout step and its number of title
 * lines. Width is tested first and gives the narrow step; otherwise the height, relative to the
 * text scale, picks one of the others. The step alone then tells whether glyph, badge and meta row
 * are shown.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "OrvuUI/Tiles/TileSizeStep.h"

namespace orvu {
namespace {

using Kind = TileSizeStep::Kind;

TEST(TileSizeStep, StepsDownWithHeightAndWidthAtEachTextScale) {
    struct Case {
        double height, width, scale;
        Kind kind;
        int lines;
    };
    // Narrow means a width below 56 at either scale; 56 itself is wide enough. The text heights 14
    // and 15 grow with the scale while the 6 points of padding do not. The quotient is rounded
    // down, so 2.67 gives 2 lines, and it is capped at 3.
    const Case cases[] = {
        {200, 55.9, 1, Kind::narrow, 1},  {10, 55.9, 2, Kind::narrow, 1},
        {200, 56, 1, Kind::tall, 3},      {15, 120, 1, Kind::tiny, 1},
        {30, 120, 1, Kind::oneLine, 1},   {49.9, 120, 1, Kind::titleAndMeta, 1},
        {50, 120, 1, Kind::tall, 2},   // (50 - 6 - 14) / 15 = 2
        {60, 120, 1, Kind::tall, 2},   // 2.67
        {70, 120, 1, Kind::tall, 3},   // 3.33
        {100, 120, 1, Kind::tall, 3},  // 5.33, clamped
        {15, 120, 2, Kind::tiny, 1},      {30, 120, 2, Kind::tiny, 1},
        {49.9, 120, 2, Kind::oneLine, 1}, {50, 120, 2, Kind::oneLine, 1},
        {60, 120, 2, Kind::oneLine, 1},   {70, 120, 2, Kind::titleAndMeta, 1},
        {100, 120, 2, Kind::tall, 2},  // (100 - 6 - 28) / 30 = 2.2
    };
    for (const auto& c : cases) {
        const auto step = TileSizeStep::resolve(c.height, c.width, c.scale, false);
        EXPECT_EQ(step.kind, c.kind) << c.height << " x " << c.width << " @" << c.scale;
        EXPECT_EQ(step.titleLines, c.lines) << c.height << " x " << c.width << " @" << c.scale;
    }
}

TEST(TileSizeStep, RoutineTilesKeepToOneLineUnlessNarrow) {
    // At this size an ordinary tile would be tall with three lines. Being routine limits it to one
    // line, but the narrow check still comes first.
    EXPECT_EQ(TileSizeStep::resolve(200, 120, 1, true), (TileSizeStep{Kind::oneLine, 1}));
    EXPECT_EQ(TileSizeStep::resolve(200, 40, 1, true), (TileSizeStep{Kind::narrow, 1}));
}

TEST(TileSizeStep, WhatEachStepShows) {
    struct Case {
        Kind kind;
        bool glyph, badge, meta;
    };
    const Case cases[] = {
        {Kind::narrow, false, false, false}, {Kind::tiny, true, false, false},
        {Kind::oneLine, true, false, false}, {Kind::titleAndMeta, true, true, true},
        {Kind::tall, true, true, true},
    };
    for (const auto& c : cases) {
        // The line count is arbitrary here, as the expected flags depend on the kind.
        const TileSizeStep step{c.kind, 1};
        EXPECT_EQ(step.showsGlyph(), c.glyph) << static_cast<int>(c.kind);
        EXPECT_EQ(step.showsBadge(), c.badge) << static_cast<int>(c.kind);
        EXPECT_EQ(step.showsMeta(), c.meta) << static_cast<int>(c.kind);
    }
}

TEST(TileSizeStep, SizesThatAreNotFiniteGiveTheSmallestTileInsteadOfUndefinedConversions) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double height, width, scale;
        Kind kind;
    };
    // Comparisons with NaN are false, so a NaN width does not count as below 56, while minus
    // infinity does. An infinite height gives the smallest tile, not the largest. In the last row
    // the division by a tiny scale overflows to infinity, so the line count has to be limited
    // before it becomes an int.
    const Case cases[] = {
        {nan, 120, 1, Kind::tiny},    {inf, 120, 1, Kind::tiny},        {100, 120, nan, Kind::tiny},
        {100, 120, inf, Kind::tiny},  {100, 120, 0, Kind::tiny},        {100, 120, -1, Kind::tiny},
        {100, nan, 1, Kind::tall},  // a width that is not a number is not narrow
        {100, -inf, 1, Kind::narrow}, {1e300, 120, 1e-300, Kind::tall},
    };
    for (const auto& c : cases) {
        const auto step = TileSizeStep::resolve(c.height, c.width, c.scale, false);
        EXPECT_EQ(step.kind, c.kind) << c.height << " x " << c.width << " @" << c.scale;
        EXPECT_GE(step.titleLines, 1);
        EXPECT_LE(step.titleLines, 3);
    }
}

}  // namespace
}  // namespace orvu
