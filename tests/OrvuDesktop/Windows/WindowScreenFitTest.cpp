// Where a window goes inside its screen's free area with its frame: moved
// by as little as it takes, narrowed and lowered only as far as it must be,
// never below its minimum unless the area itself is smaller, and centred
// on the window it opens over. The windows themselves are covered by the
// window tests (WindowScreenFitWindow).
#include <gtest/gtest.h>

#include "OrvuDesktop/Windows/WindowScreenFit.h"

namespace orvu {
namespace {

// A 28-point title bar and 2-point edges, on a 683 x 384 area under a 24-point panel.
const QMargins kFrame(2, 28, 2, 2);
const QRect kFree(0, 24, 683, 360);

TEST(WindowScreenFit, AWindowKeptInsideMovesAndShrinksOnlyAsFarAsItMust) {
    struct Case {
        const char* name;
        QRect client;
        QSize minimum;
        QRect expected;
    };
    const Case cases[] = {
        {"inside already", QRect(100, 100, 300, 200), QSize(), QRect(100, 100, 300, 200)},
        {"its title bar above the area", QRect(100, 30, 300, 200), QSize(), QRect(100, 52, 300, 200)},
        {"past the right edge", QRect(500, 100, 300, 200), QSize(), QRect(381, 100, 300, 200)},
        {"taller than the area", QRect(10, 0, 300, 384), QSize(), QRect(10, 52, 300, 330)},
        {"a minimum the area holds", QRect(10, 0, 300, 384), QSize(200, 300), QRect(10, 52, 300, 330)},
        {"a minimum the area cannot hold gives way", QRect(0, 0, 700, 600), QSize(680, 588),
         QRect(2, 52, 679, 330)},
        {"smaller than its minimum", QRect(100, 100, 50, 50), QSize(120, 80), QRect(100, 100, 120, 80)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WindowScreenFit::keptInside(c.client, c.minimum, kFrame, kFree), c.expected) << c.name;
}

TEST(WindowScreenFit, AnOpeningWindowsFrameIsCentredOnItsAnchorInsideTheArea) {
    struct Case {
        const char* name;
        QSize size;
        std::optional<QRect> anchor;
        QRect expected;
    };
    const Case cases[] = {
        // A 304 x 230 frame centred on the area's centre (341, 203).
        {"no anchor", QSize(300, 200), std::nullopt, QRect(192, 117, 300, 200)},
        {"over a window", QSize(300, 200), QRect(300, 100, 200, 100), QRect(250, 63, 300, 200)},
        {"over a window at the edge", QSize(300, 200), QRect(600, 300, 80, 80), QRect(381, 182, 300, 200)},
        {"larger than the area", QSize(900, 700), std::nullopt, QRect(2, 52, 679, 330)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WindowScreenFit::centredInside(c.size, QSize(), kFrame, kFree, c.anchor), c.expected)
            << c.name;
}

}  // namespace
}  // namespace orvu
