/*
 * Checks the bitmaps that SymbolRenderer makes from symbol names by looking at their pixels. Small
 * helpers read alpha values, and the tests use them to judge size, shape, tint, tight bounds and
 * mirroring without stored reference images. Bitmaps carry sizes in points while the helpers count
 * pixels, so the tests convert between the two with the scale.
 */
#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <cmath>
#include <limits>

#include "OrvuUI/Symbols/SymbolRenderer.h"
#include "OrvuUI/Symbols/SymbolTable.h"

namespace orvu {
namespace {

// Coordinates are raw pixels, not points, because QImage::pixel ignores the device pixel ratio. A
// 20 point symbol at scale 2 runs from 0 to 39.
int alphaAt(const QImage& image, int x, int y) {
    return qAlpha(image.pixel(x, y));
}

// Counts every pixel with any alpha, so the faint ones along smoothed edges are included.
int opaquePixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) count += alphaAt(image, x, y) > 0 ? 1 : 0;
    return count;
}

// Stops at the first pixel with any alpha. The row must lie inside the image, which the caller has
// to check first.
bool rowHasInk(const QImage& image, int y) {
    for (int x = 0; x < image.width(); ++x)
        if (alphaAt(image, x, y) > 0) return true;
    return false;
}

bool columnHasInk(const QImage& image, int x) {
    for (int y = 0; y < image.height(); ++y)
        if (alphaAt(image, x, y) > 0) return true;
    return false;
}

TEST(SymbolRenderer, EveryMappedNameRendersAtScalesOneAndTwo) {
    for (const QString& name : SymbolTable::names()) {
        for (const double scale : {1.0, 2.0}) {
            const auto bitmap = SymbolRenderer::render(name, 13.5, scale);
            ASSERT_TRUE(bitmap.has_value()) << name.toStdString() << " @" << scale;
            // The side is rounded up to whole pixels: 13.5 points give 14 pixels at scale 1 and 27
            // at scale 2. The reported size follows the pixels, so it is 14 points in the first
            // case and 13.5 in the second.
            const int side = static_cast<int>(std::ceil(13.5 * scale));
            EXPECT_EQ(bitmap->image.size(), QSize(side, side)) << name.toStdString();
            EXPECT_EQ(bitmap->image.devicePixelRatio(), scale);
            EXPECT_EQ(bitmap->size, QSizeF(side / scale, side / scale));
            // Asking for more inked pixels than one side is long rules out a blank or nearly blank
            // picture.
            EXPECT_GT(opaquePixels(bitmap->image), side) << name.toStdString() << " @" << scale;
            EXPECT_FALSE(bitmap->alignmentRect.isEmpty()) << name.toStdString();
        }
    }
}

TEST(SymbolRenderer, FillAndPlainFormsDrawDifferently) {
    // 20 points at scale 2 make a 40 pixel square, so pixel (20, 20) lies at its centre.
    const auto ring = SymbolRenderer::render(u"circle", 20, 2);
    const auto disc = SymbolRenderer::render(u"circle.fill", 20, 2);
    ASSERT_TRUE(ring && disc);
    // The centre of a ring is empty; that of a disc is solid.
    EXPECT_EQ(alphaAt(ring->image, 20, 20), 0);
    EXPECT_EQ(alphaAt(disc->image, 20, 20), 255);
    EXPECT_GT(opaquePixels(disc->image), 2 * opaquePixels(ring->image));
}

TEST(SymbolRenderer, UnknownNamesAndUnusableSizesGiveNoSymbol) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        QString name;
        double pointSize;
        double scale;
    };
    // Each row spoils one argument. 1e7 and 1e300 are finite and positive, so a check for NaN,
    // infinity and sign would let them through; they need an upper limit on the pixel side as
    // well.
    const Case cases[] = {
        {"no.such.symbol", 12, 1}, {"", 12, 1},           {"MOON.FILL", 12, 1},  {"moon.fill", nan, 1},
        {"moon.fill", inf, 1},     {"moon.fill", 0, 1},   {"moon.fill", -4, 1},  {"moon.fill", 12, 0},
        {"moon.fill", 12, nan},    {"moon.fill", 12, -2}, {"moon.fill", 1e7, 1}, {"moon.fill", 12, 1e300},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(SymbolRenderer::render(c.name, c.pointSize, c.scale).has_value())
            << c.name.toStdString() << " " << c.pointSize << " " << c.scale;
}

TEST(SymbolRenderer, AnUnknownNameDrawsNothing) {
    QImage canvas(40, 40, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    EXPECT_FALSE(SymbolRenderer::draw(painter, u"no.such.symbol", 20, QPointF(5, 5), Qt::black));
    EXPECT_FALSE(SymbolRenderer::draw(painter, u"moon.fill", std::nan(""), QPointF(5, 5), Qt::black));
    // This overload takes a finished bitmap, here a default-constructed one. Only the canvas is
    // checked afterwards, and it must stay untouched.
    SymbolRenderer::draw(painter, SymbolBitmap{}, QPointF(5, 5), Qt::black);
    // Painting has to be finished before the canvas is read.
    painter.end();
    EXPECT_EQ(opaquePixels(canvas), 0);
}

TEST(SymbolRenderer, TintColoursTheSilhouetteOnly) {
    const auto bitmap = SymbolRenderer::render(u"house.fill", 16, 2);
    ASSERT_TRUE(bitmap);
    const QColor colours[] = {QColor(230, 60, 20), QColor(20, 120, 240, 128), QColor(255, 255, 255)};
    for (const QColor& colour : colours) {
        const QImage tinted = SymbolRenderer::tinted(*bitmap, colour);
        ASSERT_EQ(tinted.size(), bitmap->image.size());
        EXPECT_EQ(tinted.devicePixelRatio(), 2.0);
        for (int y = 0; y < tinted.height(); ++y) {
            for (int x = 0; x < tinted.width(); ++x) {
                const int before = alphaAt(bitmap->image, x, y);
                const QRgb after = tinted.pixel(x, y);
                // The two alphas multiply: a solid pixel (255) under a colour with alpha 128 ends
                // at 128, and one of 100 ends at 50. One step of difference is allowed for
                // rounding.
                EXPECT_NEAR(qAlpha(after), before * colour.alpha() / 255, 1) << x << "," << y;
                // The colour is compared only where both alphas are full, since rounding at lower
                // alpha can shift the channels.
                if (before == 255 && colour.alpha() == 255) {
                    EXPECT_EQ(QColor::fromRgba(after), colour) << x << "," << y;
                }
            }
        }
    }
    // Drawn on white: the pixels outside the silhouette keep the canvas colour.
    QImage canvas(32, 32, QImage::Format_ARGB32_Premultiplied);
    // 32 pixels at ratio 2 are 16 points, the size the bitmap was rendered for. Drawn at (0, 0),
    // each bitmap pixel therefore lands on the canvas pixel with the same coordinates, which the
    // loop below depends on.
    canvas.setDevicePixelRatio(2);
    canvas.fill(Qt::white);
    {
        QPainter painter(&canvas);
        SymbolRenderer::draw(painter, *bitmap, QPointF(0, 0), QColor(230, 60, 20));
    }
    int red = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const int alpha = alphaAt(bitmap->image, x, y);
            const QColor pixel = canvas.pixelColor(x, y);
            if (alpha == 0) {
                EXPECT_EQ(pixel, QColor(Qt::white)) << x << "," << y;
            }
            if (alpha == 255) {
                EXPECT_EQ(pixel, QColor(230, 60, 20)) << x << "," << y;
                // Counted so that the test cannot pass without having compared any solid pixels.
                ++red;
            }
        }
    }
    EXPECT_GT(red, 100);
}

// The alignment rectangle is the tight bounds of the drawn silhouette: its
// outermost rows and columns hold ink, everything outside it is clear.
TEST(SymbolRenderer, AlignmentRectangleIsTheTightBoundsOfTheSilhouette) {
    const char* const names[] = {"chevron.left",      "moon.fill",        "checkmark", "video.fill",
                                 "person.fill.xmark", "sidebar.trailing", "circle"};
    for (const char* name : names) {
        for (const double scale : {1.0, 2.0, 3.0}) {
            const auto bitmap = SymbolRenderer::render(QString::fromLatin1(name), 18, scale);
            ASSERT_TRUE(bitmap) << name;
            const QImage& image = bitmap->image;
            const QRectF points = bitmap->alignmentRect;
            EXPECT_TRUE(QRectF(QPointF(), bitmap->size).contains(points)) << name;
            // The rectangle is in points, so it is multiplied back into pixels. Rounding takes out
            // the error of the division: at scale 3, pixel 7 is stored as 2.333 points and must
            // come back as 7.
            const QRect pixels(qRound(points.x() * scale), qRound(points.y() * scale),
                               qRound(points.width() * scale), qRound(points.height() * scale));
            // Checked first because the helpers below read these rows and columns, which must
            // exist in the image. QRect's bottom and right are the last row and column inside the
            // rectangle, not the ones after it.
            ASSERT_TRUE(image.rect().contains(pixels)) << name << " @" << scale;
            EXPECT_TRUE(rowHasInk(image, pixels.top())) << name;
            EXPECT_TRUE(rowHasInk(image, pixels.bottom())) << name;
            EXPECT_TRUE(columnHasInk(image, pixels.left())) << name;
            EXPECT_TRUE(columnHasInk(image, pixels.right())) << name;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    if (!pixels.contains(x, y)) {
                        // An assertion, so the first stray pixel ends the test instead of filling
                        // the log with one message per pixel.
                        ASSERT_EQ(alphaAt(image, x, y), 0) << name << " " << x << "," << y;
                    }
                }
            }
        }
    }
    // A narrow mark is narrower than its square.
    const auto chevron = SymbolRenderer::render(u"chevron.left", 18, 2);
    // The square is 18 points wide, so the mark has to stay under 10.8 points.
    EXPECT_LT(chevron->alignmentRect.width(), 0.6 * chevron->size.width());
}

// The trailing sidebar is the leading one flipped: its divider stands in the
// right half.
TEST(SymbolRenderer, TrailingFormsAreMirrored) {
    const auto bitmap = SymbolRenderer::render(u"sidebar.trailing", 32, 1);
    ASSERT_TRUE(bitmap);
    const QImage& image = bitmap->image;
    // Sums alpha instead of counting pixels, so faint edge pixels weigh less than solid ones. The
    // image is 32 pixels wide: columns 0 to 15 go to the left sum and 16 to 31 to the right.
    int left = 0, right = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            (x < image.width() / 2 ? left : right) += alphaAt(image, x, y);
    EXPECT_GT(right, left);
}

}  // namespace
}  // namespace orvu
