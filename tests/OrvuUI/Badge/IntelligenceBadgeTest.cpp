/*
 * Checks the badge's turning, its layout and its painted gradient. The rotation is computed from
 * the time passed in, so the tests pick exact moments instead of waiting for frames. Motion needs
 * both a working badge and a setting that allows it; otherwise angle and opacity fall back to
 * their resting values. The last test samples pixels to confirm that the painted gradient follows
 * the same angles.
 */
#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <cmath>
#include <limits>

#include "OrvuUI/Badge/IntelligenceBadge.h"

namespace orvu {
namespace {

TEST(IntelligenceBadge, TurnIsAFunctionOfTheClockWithAPeriodOfTwoPointFourSeconds) {
    struct Case {
        double seconds;
        double degrees;
    };
    // The angle is the remainder of the time by 2.4, as a share of 360: 2401.8 leaves 1.8, which
    // is 270 degrees, and -0.6 wraps to 1.8 as well. Times that are not finite give 0.
    const Case cases[] = {
        {0, 0},
        {0.6, 90},
        {1.2, 180},
        {2.4, 0},
        {2.4 * 1000 + 1.8, 270},
        {-0.6, 270},  // before the reference date still turns forward
        {std::numeric_limits<double>::quiet_NaN(), 0},
        {std::numeric_limits<double>::infinity(), 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(IntelligenceBadge::turnDegrees(Date(c.seconds)), c.degrees, 1e-6) << c.seconds;
}

TEST(IntelligenceBadge, StandsStillUnlessWorkingWithMotionAllowed) {
    const StoredReduceMotionSetting motionAllowed(false);
    const StoredReduceMotionSetting motionReduced(true);
    struct Case {
        bool working;
        // Held by reference, so the settings above must outlive the table.
        const ReduceMotionSetting& reduceMotion;
        bool animating;
        double rotation;
        double opacity;
    };
    // Half of the 2.4 second period, hence 180 degrees for the one case that moves.
    const Date now(1.2);
    const Case cases[] = {
        {true, motionAllowed, true, 180, 0.8},
        {false, motionAllowed, false, 0, 1.0},
        {true, motionReduced, false, 0, 1.0},  // looks exactly like a badge that is not working
        {false, motionReduced, false, 0, 1.0},
    };
    for (const Case& c : cases) {
        const IntelligenceBadge badge(c.working, 20);
        EXPECT_EQ(badge.isAnimating(c.reduceMotion), c.animating);
        EXPECT_EQ(badge.needsFrames(c.reduceMotion), c.animating);
        EXPECT_DOUBLE_EQ(badge.rotationDegrees(now, c.reduceMotion), c.rotation);
        EXPECT_DOUBLE_EQ(badge.markOpacity(c.reduceMotion), c.opacity);
    }
    EXPECT_TRUE(IntelligenceBadge(true, 20).isAnimating(ReduceMotionSetting::off()));  // the default is off
}

TEST(IntelligenceBadge, CircleIsCentredInASquareOfOnePointOneFiveTimesTheSize) {
    const IntelligenceBadge badge(false, 20);
    // The side is 20 * 1.15 = 23 and the circle nine tenths of the size, 18. Its centre lies at 10
    // + 23 / 2 = 21.5 on both axes.
    EXPECT_DOUBLE_EQ(badge.layoutSide(), 23);
    const QRectF mark = badge.markRect(QPointF(10, 10));
    EXPECT_DOUBLE_EQ(mark.width(), 18);
    EXPECT_DOUBLE_EQ(mark.height(), 18);
    EXPECT_DOUBLE_EQ(mark.center().x(), 21.5);
    EXPECT_DOUBLE_EQ(mark.center().y(), 21.5);
}

// The colour painted at a point of the circle, a little inside its edge, at
// the given clockwise angle from three o'clock.
QColor paintedAt(const IntelligenceBadge& badge, Date now, const ReduceMotionSetting& reduceMotion,
                 double clockwiseDegrees) {
    QImage image(100, 100, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        badge.paint(painter, QPointF(0, 0), now, reduceMotion);
    }
    const QRectF mark = badge.markRect();
    // Since y grows downwards in the image, a growing angle moves clockwise here without a change
    // of sign.
    const double radians = clockwiseDegrees * M_PI / 180.0;
    // At 0.4 of the width the sample lies at four fifths of the radius, away from the blended
    // edge.
    const double radius = mark.width() * 0.4;
    return image.pixelColor(static_cast<int>(mark.center().x() + radius * std::cos(radians)),
                            static_cast<int>(mark.center().y() + radius * std::sin(radians)));
}

TEST(IntelligenceBadge, GradientRunsClockwiseFromThreeOClockAndTurnsClockwise) {
    const IntelligenceBadge still(false, 80);
    const auto& colors = IntelligenceBadge::colors();
    // Still: orange at three o'clock, blue three fifths of the way round (at 216 degrees).
    const QColor atStart = paintedAt(still, Date(0), ReduceMotionSetting::off(), 3);
    // Sampled at 3 degrees and not at 0, where the start and the end of the gradient meet.
    EXPECT_NEAR(atStart.red(), colors[0].red(), 12);
    EXPECT_NEAR(atStart.blue(), colors[0].blue(), 12);
    const QColor atBlue = paintedAt(still, Date(0), ReduceMotionSetting::off(), 216);
    EXPECT_NEAR(atBlue.blue(), colors[3].blue(), 12);
    EXPECT_NEAR(atBlue.red(), colors[3].red(), 12);

    // Working, a quarter turn later: blue has moved on to 306 degrees.
    const IntelligenceBadge working(true, 80);
    const QColor turned = paintedAt(working, Date(0.6), ReduceMotionSetting::off(), 306);
    // The pixel is read back with its opacity divided out, so the colour can be compared directly
    // and the alpha on its own, within rounding.
    EXPECT_NEAR(turned.blueF(), colors[3].blueF(), 0.05);
    EXPECT_NEAR(turned.alphaF(), IntelligenceBadge::kWorkingOpacity, 0.02);
}

}  // namespace
}  // namespace orvu
