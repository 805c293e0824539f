/*
 * Paints glass surfaces into a small transparent image and reads single pixels back, so fill, wash
 * and outline are checked both as colours and as rendered results. Both tests draw through paint()
 * with the fallback palette.
 */
#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtGui/QPainter>

#include "OrvuUI/Theme/AppTheme.h"
#include "orvu_Calendar/Shared/GlassSurface.h"

namespace orvu {
namespace {

// The circle spans 6 to 34 on both axes, so (20, 20) is its centre and a margin of 6 pixels is
// left to catch anything drawn outside. The fill is needed because a new QImage holds
// uninitialised pixels.
QImage paint(const GlassSurface& surface, const AppThemePalette& palette) {
    QImage image(40, 40, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paintGlassSurface(painter, GlassSurface::circle(QRectF(6, 6, 28, 28)), surface, palette);
    return image;
}

TEST(GlassSurface, RegularIsMaterialAndOutlineWhileTintedAddsAnEighteenPercentWash) {
    const AppThemePalette palette = AppTheme::fallback().palette;
    const QColor red(255, 0, 0);

    EXPECT_FALSE(GlassSurface::regular().washColor().has_value());
    const auto wash = GlassSurface::tinted(red).washColor();
    ASSERT_TRUE(wash.has_value());
    EXPECT_NEAR(wash->alphaF(), 0.18, 0.005);
    EXPECT_EQ(wash->red(), 255);
    EXPECT_NEAR(GlassSurface::regular().outlineColor(palette).alphaF(), 0.08 * palette.textPrimary.alphaF(),
                0.005);
    EXPECT_EQ(GlassSurface::regular().outlineColor(palette).rgb(), palette.textPrimary.rgb());

    const QImage regular = paint(GlassSurface::regular(), palette);
    const QImage tinted = paint(GlassSurface::tinted(red), palette);
    const QColor regularCentre = regular.pixelColor(20, 20);
    const QColor material = GlassSurface::regular().materialColor(palette);
    EXPECT_NEAR(regularCentre.alphaF(), material.alphaF(), 0.01);
    EXPECT_NEAR(regularCentre.red(), material.red(), 2);
    const QColor tintedCentre = tinted.pixelColor(20, 20);
    // Red minus green isolates the wash. Red alone could hardly rise if the material were already
    // light.
    EXPECT_GT(tintedCentre.red() - tintedCentre.green(), regularCentre.red() - regularCentre.green() + 10);
}

TEST(GlassSurface, OutlineIsStrokedOnTheShapeSoHalfOfItLiesOutside) {
    const QImage image = paint(GlassSurface::regular(), AppTheme::fallback().palette);
    EXPECT_GT(qAlpha(image.pixel(20, 5)), 0);  // the half-point band just above the 28-point circle
    EXPECT_EQ(qAlpha(image.pixel(20, 3)), 0);  // nothing further out
    // About 17.7 from the centre, so beyond the radius of 14 and its stroke.
    EXPECT_EQ(qAlpha(image.pixel(7, 7)), 0);   // outside the circle, inside its square
}

}  // namespace
}  // namespace orvu
