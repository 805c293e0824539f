/*
 * Checks a shimmer that dims content except under a moving band. A time gives a phase, the phase
 * and a horizontal fraction give an opacity, and painting applies that opacity to an image. Two
 * tests check this arithmetic against tables, and the last reads pixels painted through the
 * shimmered helper.
 */
#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <limits>

#include "OrvuUI/Badge/IntelligenceShimmer.h"

namespace orvu {
namespace {

TEST(IntelligenceShimmer, PhaseRestartsEveryOneAndAHalfSeconds) {
    struct Case {
        double seconds;
        double phase;
    };
    // The phase is the remainder of the time over 1.5 s, divided by 1.5, so 0.375 s into a cycle
    // gives 0.25. Negative times wrap upward (-0.375 gives 0.75), and NaN gives 0.
    const Case cases[] = {
        {0, 0},         {0.75, 0.5},
        {1.5, 0},       {1.5 * 1e6 + 0.375, 0.25},
        {-0.375, 0.75}, {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(IntelligenceShimmer::phase(Date(c.seconds)), c.phase, 1e-6) << c.seconds;
}

TEST(IntelligenceShimmer, BandCentreSweepsFromHalfAWidthLeftToHalfAWidthRight) {
    struct Case {
        double phase, fraction, opacity;
    };
    // In these cases the band's centre lies at 2 * phase - 0.5, and opacity falls linearly from
    // 1.0 there to 0.4 half a width away. At phase 0.75 the centre is 1, so fraction 0.75 is 0.25
    // away and gives 0.7.
    const Case cases[] = {
        {0, 0, 0.4},       {0, 1, 0.4},  // the cycle starts uniformly dim
        {0.5, 0.5, 1.0},   {0.5, 0, 0.4},     {0.5, 1, 0.4},  {0.5, 0.25, 0.7},  {0.75, 1, 1.0},
        {0.75, 0.75, 0.7}, {0.75, 0.25, 0.4}, {0.25, 0, 1.0}, {0.25, -0.5, 0.4},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(IntelligenceShimmer::maskOpacity(c.phase, c.fraction), c.opacity, 1e-9)
            << c.phase << " at " << c.fraction;
    }
}

QImage shimmered(const QImage& content, Date now, bool isActive, const ReduceMotionSetting& reduceMotion) {
    QImage canvas(content.size(), QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    IntelligenceShimmer::paint(painter, QRectF(QPointF(0, 0), content.size()), content, now, isActive,
                               reduceMotion);
    return canvas;
}

TEST(IntelligenceShimmer, InactiveOrReducedMotionDrawsTheContentUnchanged) {
    QImage content(80, 20, QImage::Format_ARGB32_Premultiplied);
    content.fill(QColor(30, 90, 200));
    const StoredReduceMotionSetting reduced(true);
    const Date midCycle(0.75);
    EXPECT_EQ(shimmered(content, midCycle, false, ReduceMotionSetting::off()), content);
    EXPECT_EQ(shimmered(content, midCycle, true, reduced), content);

    const QImage running = shimmered(content, midCycle, true, ReduceMotionSetting::off());
    EXPECT_GE(running.pixelColor(40, 10).alpha(), 250);          // the band's centre
    EXPECT_NEAR(running.pixelColor(0, 10).alphaF(), 0.4, 0.02);  // half a width away
    EXPECT_NEAR(running.pixelColor(79, 10).alphaF(), 0.4, 0.02);
    // Premultiplied storage rounds the channel when it is read back, hence the tolerance of 3.
    EXPECT_NEAR(running.pixelColor(0, 10).blue(), 200, 3);  // dimmed, not recoloured
}

}  // namespace
}  // namespace orvu
