/*
 * Tests the glow from its plain functions up to the live widget. Stops and stroke geometry are
 * checked as numbers, single layers by reading pixels of a rendered image, and the widget by its
 * layers, blends, timer and place over a button. In the widget tests a CountingGlow supplies the
 * gradients, so its call count and the current colour tell how often the view has regenerated.
 * Blends and timers are inspected or set directly instead of being waited for.
 */
#include <gtest/gtest.h>

#include <QtCore/QRandomGenerator>
#include <QtCore/QTimer>
#include <QtCore/QVariantAnimation>
#include <QtGui/QPainterPathStroker>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QPushButton>
#include <cmath>
#include <limits>

#include "IntelligenceGlow/IntelligenceGlow.h"

namespace orvu {
namespace {

// Parameters whose generator counts its calls and hands out red, then blue.
struct CountingGlow {
    IntelligenceGlowParameters parameters(QList<double> widths, QList<double> blurs, QList<double> durations,
                                          double interval = 2) {
        IntelligenceGlowParameters p;
        p.lineWidths = std::move(widths);
        p.blurs = std::move(blurs);
        p.animationDurationsSeconds = std::move(durations);
        p.updateIntervalSeconds = interval;
        // The lambda captures this, so the CountingGlow must stay in place and outlive each call
        // of the generator. The count goes up before it is tested: the first call gives red, the
        // second blue, the third red again.
        p.gradientGenerator = [this] {
            ++calls;
            const QColor color = calls % 2 ? QColor(Qt::red) : QColor(Qt::blue);
            return GlowStops{{color, 0}, {color, 1}};
        };
        return p;
    }
    int calls = 0;
};

TEST(IntelligenceGlow, TheDefaultStyleGivesSixSortedStopsWithinZeroToOne) {
    const QList<QColor> colors = intelligenceColors();
    ASSERT_EQ(colors.size(), 6);
    EXPECT_EQ(colors[0], QColor(0xBC, 0x82, 0xF3));
    EXPECT_EQ(colors[5], QColor(0xC6, 0x86, 0xFF));
    // The fixed seed makes the 50 rounds repeatable.
    QRandomGenerator random(7);
    for (int round = 0; round < 50; ++round) {
        const GlowStops stops = intelligenceStyle(colors, random);
        ASSERT_EQ(stops.size(), 6);
        for (qsizetype i = 0; i < stops.size(); ++i) {
            EXPECT_GE(stops[i].location, 0);
            EXPECT_LE(stops[i].location, 1);
            if (i > 0) {
                EXPECT_LE(stops[i - 1].location, stops[i].location);
            }
        }
    }
    EXPECT_TRUE(intelligenceStyle({}, random).isEmpty());
}

TEST(IntelligenceGlow, LayersFollowTheShortestListAndTheIntervalHasAFloor) {
    IntelligenceGlowParameters p;
    p.lineWidths = {1, 2, 3};
    p.blurs = {1, 2};
    p.animationDurationsSeconds = {1, 1, 1, 1};
    // The lists hold 3, 2 and 4 entries, so the shortest gives two layers; emptying one list
    // leaves none.
    EXPECT_EQ(glowLayerCount(p), 2);
    p.blurs.clear();
    EXPECT_EQ(glowLayerCount(p), 0);

    struct Case {
        double given, used;
    };
    // Values below 0.1 are raised to it, and infinity and NaN become 0.1 as well. A plain maximum
    // would let infinity through, so the floor alone does not cover these rows.
    const Case cases[] = {
        {2, 2},
        {0.1, 0.1},
        {0.05, 0.1},
        {0, 0.1},
        {-3, 0.1},
        {std::numeric_limits<double>::infinity(), 0.1},
        {std::numeric_limits<double>::quiet_NaN(), 0.1},
    };
    for (const Case& c : cases) EXPECT_EQ(effectiveUpdateIntervalSeconds(c.given), c.used) << c.given;
}

TEST(IntelligenceGlow, TheStrokeLiesWhollyInsideTheShapesFrame) {
    const QRectF frame(10, 20, 300, 200);
    for (const GlowShape& shape :
         {GlowShape::roundedRectangle(24), GlowShape::capsule(), GlowShape::ellipse()}) {
        for (double width : {2.0, 9.0, 30.0}) {
            // The stroker spreads the width evenly to both sides of the centre line, so that line
            // must lie half a width inside the frame. For width 30 its left edge is at 10 + 15 =
            // 25, and the stroke reaches back to 10.
            QPainterPathStroker stroker;
            stroker.setWidth(width);
            const QRectF outline =
                stroker.createStroke(glowStrokeCentreLine(shape, frame, width)).boundingRect();
            EXPECT_NEAR(outline.left(), frame.left(), 0.5) << width;
            EXPECT_NEAR(outline.top(), frame.top(), 0.5) << width;
            EXPECT_NEAR(outline.right(), frame.right(), 0.5) << width;
            EXPECT_NEAR(outline.bottom(), frame.bottom(), 0.5) << width;
        }
    }
    // A width past the frame's size leaves nothing to stroke.
    EXPECT_TRUE(glowStrokeCentreLine(GlowShape::ellipse(), QRectF(0, 0, 10, 10), 30).isEmpty());
}

TEST(IntelligenceGlow, TheGradientTurnsClockwiseFromThreeOclock) {
    // Red over the first half of the turn, blue over the second.
    const GlowStops stops{{Qt::red, 0}, {Qt::red, 0.5}, {Qt::blue, 0.5001}, {Qt::blue, 1}};
    // Without blur there is no margin, so the image is as large as the shape. At x = 100 the
    // stroke of width 8 covers rows 0 to 7 and 192 to 199, which is why rows 4 and 195 are
    // sampled. They lie at 0.75 and 0.25 of the turn, well away from the red and blue edge at 0.5.
    const QImage layer = renderGlowLayer(GlowShape::ellipse(), QSizeF(200, 200), 1, 8, 0, stops);
    ASSERT_EQ(layer.size(), QSize(200, 200));
    const QColor bottom = layer.pixelColor(100, 195);  // a quarter turn clockwise: y grows downwards
    const QColor top = layer.pixelColor(100, 4);
    EXPECT_GT(bottom.red(), 200);
    EXPECT_LT(bottom.blue(), 50);
    EXPECT_GT(top.blue(), 200);
    EXPECT_LT(top.red(), 50);
    EXPECT_EQ(layer.pixelColor(100, 100).alpha(), 0);  // nothing in the middle
}

TEST(IntelligenceGlow, ABlurSpreadsTheStrokeToBothSidesWithinItsMargin) {
    const GlowStops white{{Qt::white, 0}, {Qt::white, 1}};
    const QImage sharp = renderGlowLayer(GlowShape::roundedRectangle(0), QSizeF(100, 60), 1, 4, 0, white);
    const QImage soft = renderGlowLayer(GlowShape::roundedRectangle(0), QSizeF(100, 60), 1, 4, 5, white);
    // The margin is three times the blur and is added on each side: 100 + 2 * 15 = 130 and 60 + 2
    // * 15 = 90. Points of the frame therefore move by 15 in the soft image, and x = 65 is the
    // frame's middle.
    EXPECT_EQ(glowMargin(5), 15);
    EXPECT_EQ(soft.size(), QSize(130, 90));
    // Sharp: opaque on the stroke, nothing just inside it.
    EXPECT_EQ(sharp.pixelColor(50, 1).alpha(), 255);
    EXPECT_EQ(sharp.pixelColor(50, 10).alpha(), 0);
    // Soft: some glow inside and outside the frame, none at the image's edge.
    EXPECT_GT(soft.pixelColor(65, 15 + 10).alpha(), 0);
    EXPECT_GT(soft.pixelColor(65, 15 - 4).alpha(), 0);
    EXPECT_EQ(soft.pixelColor(65, 0).alpha(), 0);
    // Row 16 is row 1 of the frame, opaque in the sharp image; the blur has carried part of that
    // alpha away.
    EXPECT_LT(soft.pixelColor(65, 16).alpha(), 255);
}

TEST(IntelligenceStrokeView, DrawsOneLayerPerEntryOfTheShortestListAndStillRegeneratesWithNone) {
    CountingGlow counter;
    IntelligenceStrokeView glow(GlowShape::roundedRectangle(12),
                                counter.parameters({2, 6, 10}, {0, 4}, {0.5, 0.5, 0.5, 0.5}));
    glow.resize(200, 120);
    glow.show();
    EXPECT_EQ(counter.calls, 1);  // at once when shown
    EXPECT_EQ(glow.layerCount(), 2);
    EXPECT_EQ(glow.layerImages().size(), 2);

    CountingGlow empty;
    IntelligenceStrokeView none(GlowShape::capsule(), empty.parameters({}, {1}, {1}));
    none.resize(200, 120);
    none.show();
    EXPECT_EQ(none.layerImages().size(), 0);
    EXPECT_EQ(empty.calls, 1);
    none.regenerate();  // what the timer does
    EXPECT_EQ(empty.calls, 2);
    // Blue is the second call's colour, so the view took over the new stops although it has no
    // layer to draw.
    EXPECT_EQ(none.stops().first().color, QColor(Qt::blue));
}

TEST(IntelligenceStrokeView, NewStopsBlendOverEachLayersDurationOrAtOnceUnderReduceMotion) {
    CountingGlow counter;
    IntelligenceStrokeView glow(GlowShape::roundedRectangle(12),
                                counter.parameters({2, 6}, {0, 4}, {0.5, 0.8}));
    glow.resize(200, 120);
    glow.show();
    glow.regenerate();
    // The lines below dereference this animation, so a null one must end the test here.
    ASSERT_NE(glow.blendAnimation(1), nullptr);
    EXPECT_EQ(glow.blendAnimation(0)->duration(), 500);
    EXPECT_EQ(glow.blendAnimation(1)->duration(), 800);
    // Moves the blend to 400 of its 800 ms without waiting. Meanwhile stops() already returns the
    // new colour, not a mixture.
    glow.blendAnimation(1)->setCurrentTime(400);
    EXPECT_DOUBLE_EQ(glow.blendProgress(1), 0.5);  // ease in and out: half way at half time
    EXPECT_EQ(glow.stops().first().color, QColor(Qt::blue));

    glow.setReduceMotion(true);
    glow.regenerate();
    // This is the third generation, hence red. With no animation to run, both layers count as
    // fully blended at once.
    EXPECT_EQ(glow.stops().first().color, QColor(Qt::red));
    EXPECT_EQ(glow.blendAnimation(0), nullptr);
    EXPECT_EQ(glow.blendProgress(0), 1);
    EXPECT_EQ(glow.blendProgress(1), 1);
}

TEST(IntelligenceStrokeView, AChangedIntervalRegeneratesAtOnceAndAZeroOneRunsAtATenthOfASecond) {
    CountingGlow counter;
    IntelligenceStrokeView glow(GlowShape::capsule(), counter.parameters({2}, {2}, {1}, 2));
    glow.resize(100, 40);
    glow.show();
    EXPECT_EQ(glow.regenerationTimer()->interval(), 2000);
    EXPECT_EQ(counter.calls, 1);
    // The requested 0 is raised to the floor of 0.1 s, hence 100 ms below. The test runs no event
    // loop in between, so the second call comes from setParameters() and not from a timer tick.
    glow.setParameters(counter.parameters({2}, {2}, {1}, 0));
    EXPECT_EQ(counter.calls, 2);
    EXPECT_EQ(glow.regenerationTimer()->interval(), 100);
    EXPECT_TRUE(glow.regenerationTimer()->isActive());
    // The same interval again does not regenerate.
    glow.setParameters(counter.parameters({3}, {2}, {1}, 0));
    EXPECT_EQ(counter.calls, 2);
    glow.hide();
    EXPECT_FALSE(glow.regenerationTimer()->isActive());
}

TEST(IntelligenceStrokeView, AButtonUnderAnOverlayGlowReceivesTheClick) {
    QWidget window;
    window.resize(300, 200);
    auto* button = new QPushButton("Press", &window);
    button->setGeometry(50, 50, 200, 100);
    CountingGlow counter;
    IntelligenceStrokeView* glow =
        intelligenceOverlay(button, GlowShape::roundedRectangle(8), counter.parameters({4}, {3}, {0.3}));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(glow->isVisible());
    // The blur of 3 gives a margin of 9, so the glow starts at (41, 41) and measures 218 by 118.
    // In its own coordinates the button's frame starts at (9, 9).
    EXPECT_EQ(glow->geometry(), button->geometry().adjusted(-9, -9, 9, 9));
    EXPECT_EQ(glow->shapeFrame(), QRectF(9, 9, 200, 100));
    QSignalSpy clicks(button, &QPushButton::clicked);
    // The click goes to the window, not straight to the button, so Qt itself must find the widget
    // at (150, 100), the button's centre. A glow that accepted mouse input would take the click.
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, QPoint(150, 100));
    EXPECT_EQ(clicks.count(), 1);

    // The glow follows its target.
    button->move(60, 60);
    // The move alone must be enough: no event loop runs before this check, which expects the glow
    // at (51, 51).
    EXPECT_EQ(glow->geometry(), button->geometry().adjusted(-9, -9, 9, 9));
}

}  // namespace
}  // namespace orvu
