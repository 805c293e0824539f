/*
 * Paints small hand-built elements on off-screen images with GridPainter and checks the resulting
 * pixels. A test either samples single points or compares two whole images with pixelDifference,
 * often against a second painter or against plain Qt drawing. A painter keeps tinted symbols and
 * element images between draws, so many tests draw an element several times with one painter to
 * reach the kept images. Passing 0 as the painter's third argument turns element images off and
 * gives the part-by-part reference. Coordinates are in points, and the style's scale and the
 * image's device pixel ratio must agree.
 */
#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPicture>
#include <cmath>
#include <functional>
#include <limits>

#include "FakeTextMeasurer.h"
#include "OrvuUI/Grid/GridPainter.h"
#include "OrvuUI/Grid/GridStyle.h"

namespace orvu {
namespace {

using test::FakeTextMeasurer;

const GridColor kRed{QColor(255, 0, 0)};
const GridColor kBlue{QColor(0, 0, 255)};
const GridColor kBlack{QColor(0, 0, 0)};

// The fake measurer gives text fixed metrics, such as 12 points of width for two characters, so
// the tests can state exact positions without depending on real fonts.
std::shared_ptr<const GridStyle> styleAt(double scale) {
    return std::make_shared<const GridStyle>(
        GridStyleInputs(AppTheme::fallback(), TimeDisplayMode::twentyFourHour, scale, GridIdiom::desktop, 1,
                        GridSystemColors{GridColor(QColor(Qt::gray)), GridColor(QColor(Qt::gray))}),
        FakeTextMeasurer::platform());
}

// Part rectangles are relative to the frame's top-left corner. Every element gets the id "e", so a
// test that needs distinct ids must set them itself.
GridElement elementWith(QRectF frame, QList<GridPart> parts, double alpha = 1,
                        GridAlphaMode mode = GridAlphaMode::perPart) {
    return GridElement{
        "e", GridElementKind::timedTile, frame, alpha, mode, false, std::nullopt, std::move(parts)};
}

// Stroke and shadow stay unset, so the result is a plain fill unless the caller adds them.
GridShape filled(QRectF rect, GridColor color, GridShape::Form form = GridShape::Rect{}) {
    return GridShape{form, rect, color};
}

// Paints a 60 x 60 point scene on a transparent image at `scale` pixels per point.
class Canvas {
public:
    // Members are initialised in the order they are declared: the style exists before the painter
    // that takes it, and the image uses the parameter because m_scale is set last.
    explicit Canvas(double scale = 1, QSizeF size = QSizeF(60, 60))
        : style(styleAt(scale)),
          painter(style),
          image(QSize(static_cast<int>(size.width() * scale), static_cast<int>(size.height() * scale)),
                QImage::Format_ARGB32_Premultiplied),
          m_scale(scale) {
        image.fill(Qt::transparent);
        image.setDevicePixelRatio(scale);
    }

    // The QPainter ends when this returns, so the pixels can be read at once. The image is not
    // cleared and the GridPainter is kept, so a second call paints over the first and reuses what
    // the painter has cached.
    void draw(const GridScene& scene, std::optional<QRectF> dirty = std::nullopt) {
        QPainter qp(&image);
        painter.draw(scene, qp, dirty);
    }
    void draw(const GridElement& element) { draw(GridScene{QSizeF(60, 60), {element}}); }

    // The pixel under the point (x, y), in points.
    QColor at(double x, double y) const {
        // The product is truncated to a pixel index: at scale 2 the point 9.75 reads pixel 19,
        // which covers 9.5 to 10. The point has to lie inside the image.
        return QColor::fromRgba(image.pixel(static_cast<int>(x * m_scale), static_cast<int>(y * m_scale)));
    }
    int alphaAt(double x, double y) const { return at(x, y).alpha(); }
    // Only alpha is looked at, so a single pixel with the slightest coverage makes the canvas
    // count as not blank.
    bool blank() const {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) != 0) return false;
        return true;
    }

    std::shared_ptr<const GridStyle> style;
    GridPainter painter;
    QImage image;

private:
    double m_scale;
};

// Where two images of one size first differ by more than `tolerance` in a
// channel, with how many pixels do; empty when none does.
// Whether two pixels differ by more than `tolerance` in a channel.
bool channelsDiffer(QRgb p, QRgb q, int tolerance) {
    // A difference equal to the tolerance still passes. QImage::pixel returns colours with the
    // alpha divided out, so in faint pixels a tiny rounding step shows up as a larger colour step.
    return std::abs(qRed(p) - qRed(q)) > tolerance || std::abs(qGreen(p) - qGreen(q)) > tolerance ||
           std::abs(qBlue(p) - qBlue(q)) > tolerance || std::abs(qAlpha(p) - qAlpha(q)) > tolerance;
}

// An empty string means the images match, so tests compare the result with "" and a failure prints
// the count, the first position and both colours in hexadecimal. Sizes are compared first because
// the loops read the second image with the first one's bounds.
std::string pixelDifference(const QImage& a, const QImage& b, int tolerance = 0) {
    if (a.size() != b.size()) return "sizes differ";
    int count = 0;
    QPoint first;
    // The count rises only for a differing pixel, because && skips the increment otherwise. Its
    // old value is 0 just once, so the first position in row order is the one recorded.
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (channelsDiffer(a.pixel(x, y), b.pixel(x, y), tolerance) && count++ == 0) first = QPoint(x, y);
    if (count == 0) return {};
    return QString("%1 pixels, first at (%2, %3): %4 against %5")
        .arg(count)
        .arg(first.x())
        .arg(first.y())
        .arg(a.pixel(first), 8, 16)
        .arg(b.pixel(first), 8, 16)
        .toStdString();
}

// The frame spans 10 to 20, so with the margin its reach is 6 to 24. The cases bracket both
// limits: left edges at 23 and 25, bottom edges at 7 and 5. The sampled point (15, 15) lies
// outside all four dirty rectangles, which shows that a dirty rectangle selects whole elements and
// does not clip them.
TEST(GridPainter, ADirtyRectangleWithinFourPointsOfTheFrameDrawsTheElement) {
    struct Case {
        QRectF dirty;
        bool drawn;
    };
    const Case cases[] = {
        {QRectF(23, 10, 5, 5), true},   // 3 pt to the right
        {QRectF(25, 10, 5, 5), false},  // 5 pt to the right
        {QRectF(10, 2, 5, 5), true},    // 3 pt above
        {QRectF(10, 0, 5, 5), false},   // 5 pt above
    };
    for (const auto& c : cases) {
        Canvas canvas;
        canvas.draw(GridScene{QSizeF(60, 60),
                              {elementWith(QRectF(10, 10, 10, 10), {filled(QRectF(0, 0, 10, 10), kRed)})}},
                    c.dirty);
        EXPECT_EQ(canvas.alphaAt(15, 15) == 255, c.drawn) << c.dirty.x() << "," << c.dirty.y();
    }
    // Without a dirty rectangle nothing is skipped.
    Canvas everything;
    everything.draw(GridScene{QSizeF(60, 60),
                              {elementWith(QRectF(10, 10, 10, 10), {filled(QRectF(0, 0, 10, 10), kRed)})}});
    EXPECT_EQ(everything.at(15, 15), QColor(255, 0, 0));
}

TEST(GridPainter, AlphaNearOneDrawsOpaqueAndGroupAlphaHidesOverlaps) {
    Canvas nearlyOpaque;
    nearlyOpaque.draw(elementWith(QRectF(0, 0, 20, 20), {filled(QRectF(0, 0, 20, 20), kRed)}, 0.9995));
    EXPECT_EQ(nearlyOpaque.at(10, 10), QColor(255, 0, 0));

    // In the frame at x = 5 the parts cover 5 to 25 and 15 to 35. The samples at 10, 20 and 30
    // therefore hit the first part, the overlap and the second part.
    const QList<GridPart> overlapping = {filled(QRectF(0, 0, 20, 20), kBlack),
                                         filled(QRectF(10, 0, 20, 20), kBlack)};
    Canvas group(2);
    group.draw(elementWith(QRectF(5, 5, 30, 20), overlapping, 0.5, GridAlphaMode::group));
    EXPECT_NEAR(group.alphaAt(10, 15), 128, 2);
    EXPECT_NEAR(group.alphaAt(20, 15), 128, 2);  // the overlap
    EXPECT_NEAR(group.alphaAt(30, 15), 128, 2);

    // Faded one by one, the two parts add up where they overlap: 1 - 0.5 * 0.5 = 0.75 of 255 is
    // about 191. As a group the parts are joined first and faded once, which keeps the overlap at
    // 128.
    Canvas perPart;
    perPart.draw(elementWith(QRectF(5, 5, 30, 20), overlapping, 0.5, GridAlphaMode::perPart));
    EXPECT_NEAR(perPart.alphaAt(10, 15), 128, 2);
    EXPECT_NEAR(perPart.alphaAt(20, 15), 191, 3);
}

TEST(GridPainter, AGroupOfOnePartDrawsWhatThePartDrawsAtAnyOffset) {
    // The group's image lines up with the device's pixels: no shift of up to
    // half a pixel at fractional positions or scales.
    for (const double scale : {1.0, 2.0, 1.5}) {
        for (const QPointF at : {QPointF(10, 10), QPointF(10.5, 7.25), QPointF(3.3, 12.7)}) {
            // The sizes are fractional too, so the right and bottom edges are antialiased and even
            // a small shift of the layer would change their coverage by more than the one level
            // allowed.
            const GridShape shape{GridShape::RoundedRect{3}, QRectF(0, 0, 21.5, 13.25), kRed};
            Canvas group(scale), perPart(scale);
            group.draw(elementWith(QRectF(at, QSizeF(21.5, 13.25)), {shape}, 0.5, GridAlphaMode::group));
            perPart.draw(elementWith(QRectF(at, QSizeF(21.5, 13.25)), {shape}, 0.5, GridAlphaMode::perPart));
            EXPECT_EQ(pixelDifference(group.image, perPart.image, 1), "") << scale << " " << at.x();
        }
    }
}

// The rectangle's left edge is at x = 10 and the stroke is 2 wide. Inside it covers 10 to 12,
// centred it covers 9 to 11. At scale 2 a pixel is half a point, so samples a quarter point to
// either side of each limit fall into neighbouring pixels.
TEST(GridPainter, AnInsideStrokeStaysInsideAndAZeroWidthDrawsNothing) {
    const auto stroked = [](double width, bool inside) {
        GridShape shape{GridShape::Rect{}, QRectF(10, 10, 20, 20)};
        shape.stroke = GridStroke{kBlue, width, {}, 0, inside};
        return shape;
    };
    Canvas inside(2);
    inside.draw(elementWith(QRectF(0, 0, 60, 60), {stroked(2, true)}));
    EXPECT_EQ(inside.alphaAt(9.75, 20), 0);
    EXPECT_EQ(inside.alphaAt(10.25, 20), 255);
    EXPECT_EQ(inside.alphaAt(11.75, 20), 255);
    EXPECT_EQ(inside.alphaAt(12.25, 20), 0);

    Canvas centred(2);
    centred.draw(elementWith(QRectF(0, 0, 60, 60), {stroked(2, false)}));
    EXPECT_EQ(centred.alphaAt(9.25, 20), 255);
    EXPECT_EQ(centred.alphaAt(10.75, 20), 255);
    EXPECT_EQ(centred.alphaAt(11.25, 20), 0);

    // Qt draws a pen of width 0 as a thin cosmetic line, so a zero width has to be caught before
    // it reaches a pen.
    for (const double width : {0.0, -1.0}) {
        Canvas none;
        none.draw(elementWith(QRectF(0, 0, 60, 60), {stroked(width, true)}));
        EXPECT_TRUE(none.blank()) << width;
    }
}

TEST(GridPainter, UnevenRadiiAreLimitedToHalfTheSmallerSide) {
    const QRectF rect(0, 0, 20, 10);
    // Half the smaller side of a 20 by 10 rectangle is 5, so radii of 50 must give the same path
    // as radii of 5.
    EXPECT_EQ(GridPainter::outline(GridShape::Uneven{{50, 50, 50, 50}}, rect, 0),
              GridPainter::outline(GridShape::Uneven{{5, 5, 5, 5}}, rect, 0));
    // The first and third radii belong to the top-left and bottom-right corners, and the other two
    // stay square. Scale 4 makes pixels a quarter point wide. The point (10.5, 10.5) is about 6.4
    // from the arc's centre at (15, 15), so it lies outside the radius of 5.
    Canvas canvas(4);
    canvas.draw(elementWith(QRectF(10, 10, 20, 10), {filled(rect, kRed, GridShape::Uneven{{50, 0, 50, 0}})}));
    EXPECT_EQ(canvas.alphaAt(10.5, 10.5), 0);      // top-left rounded with radius 5
    EXPECT_EQ(canvas.alphaAt(15, 10.25), 255);     // where that arc meets the top edge
    EXPECT_EQ(canvas.alphaAt(10.25, 19.75), 255);  // bottom-left square
    EXPECT_EQ(canvas.alphaAt(29.5, 19.5), 0);      // bottom-right rounded
    EXPECT_EQ(canvas.alphaAt(29.75, 10.25), 255);  // top-right square
}

TEST(GridPainter, LinesArePlacedByAlignmentAndStruckOnePointThickAtScaleTwo) {
    // Spaces carry no ink, so only the strikethrough bar marks each line.
    struct Case {
        GridText::Align align;
        double left, right;
    };
    const Case cases[] = {
        {GridText::Align::leading, 0, 12},
        {GridText::Align::trailing, 48, 60},
        {GridText::Align::center, 24, 36},
    };
    for (const auto& c : cases) {
        Canvas canvas(2);
        // Two characters are 12 points wide in the fake font, which gives the bar 0 to 12 when
        // leading, 60 - 12 = 48 to 60 when trailing, and 24 to 36 when centred.
        const GridText text{"  ", FakeTextMeasurer::font(), kRed, QRectF(0, 0, 60, 15), 1, c.align, true};
        canvas.draw(elementWith(QRectF(0, 10, 60, 15), {text}));
        // Baseline 22; bar top = round(22 - (0.5 + 3.5)) = 18, one point thick.
        EXPECT_EQ(canvas.alphaAt(c.left + 0.25, 18.25), 255) << static_cast<int>(c.align);
        EXPECT_EQ(canvas.alphaAt(c.right - 0.25, 18.75), 255);
        EXPECT_EQ(canvas.alphaAt(c.left + 1, 17.75), 0);
        EXPECT_EQ(canvas.alphaAt(c.left + 1, 19.25), 0);
        // For a bar that starts at 0 there is nothing to the left to check: -0.25 would truncate
        // to pixel 0, which the bar covers.
        if (c.left > 0) {
            EXPECT_EQ(canvas.alphaAt(c.left - 0.25, 18.5), 0);
        }
        // For a bar that ends at 60, the next sample would lie beyond the image.
        if (c.right < 60) {
            EXPECT_EQ(canvas.alphaAt(c.right + 0.25, 18.5), 0);
        }
    }
}

TEST(GridPainter, StripesStartEveryNinePointsFromMinusTheHeight) {
    // Offsets run from minus the height in steps of 9 while they are below the width: 35 is the
    // last, since 44 is past 40. Starting at minus the height is needed because stripes lean to
    // the right on their way up, so those that begin left of the rectangle still cross it.
    EXPECT_EQ(GridPainter::stripeOffsets(QRectF(0, 0, 40, 10)), (QList<double>{-10, -1, 8, 17, 26, 35}));
    Canvas canvas(2);
    canvas.draw(elementWith(QRectF(10, 10, 40, 10), {GridStripes{QRectF(0, 0, 40, 10), 0, kBlue}}));
    // Along the bottom edge (y 20) stripes cross at x = 10 + offset: 18, 27, ...
    EXPECT_GT(canvas.alphaAt(18.25, 19.75), 200);
    EXPECT_GT(canvas.alphaAt(27.25, 19.75), 200);
    // The stripes with offsets -1, 8 and 17 meet the bottom edge at 9, 18 and 27, so 13.5 and 22.5
    // lie midway between neighbours.
    EXPECT_EQ(canvas.alphaAt(13.5, 19.75), 0);
    EXPECT_EQ(canvas.alphaAt(22.5, 19.75), 0);
    EXPECT_EQ(canvas.alphaAt(30, 9.5), 0);  // clipped to the rectangle
}

// Stripes drawn on an image are the segments that show; recorded into a
// picture they are all of the rule's segments under a rounded clip, which
// the picture replays onto an image. The two agree to a few levels (where
// the shown segments end).
TEST(GridPainter, StripesOnAnImageShowWhatQtStrokesThem) {
    // With a translucent colour, a pixel painted twice or with the wrong coverage shows, which an
    // opaque one could hide.
    const GridColor translucent{QColor(0, 90, 200, 110)};
    for (const double scale : {1.0, 1.5, 2.0})
        for (const GridColor& color : {kBlue, translucent})
            for (const QRectF frame : {QRectF(3, 4, 50, 40), QRectF(2.25, 3.5, 41.75, 47.3)}) {
                const GridElement element =
                    elementWith(frame, {GridStripes{QRectF(QPointF(0, 0), frame.size()), 4, color}});
                Canvas drawn(scale);
                drawn.draw(element);
                // A QPicture stores drawing commands instead of pixels. Recording must have ended
                // before the picture is replayed, hence the inner scope.
                QPicture picture;
                {
                    QPainter qp(&picture);
                    drawn.painter.draw(element, qp);
                }
                Canvas stroked(scale);
                {
                    QPainter qp(&stroked.image);
                    qp.drawPicture(0, 0, picture);
                }
                EXPECT_EQ(pixelDifference(drawn.image, stroked.image, 8), "")
                    << "scale " << scale << ", alpha " << color.qt.alpha();
                EXPECT_FALSE(drawn.blank());

                // Drawn under a clip (a dirty rectangle), the pixels it lets
                // through are the same.
                const QRectF clip(10, 12, 24, 20);  // whole pixels at every scale here
                // The clip is set on the caller's QPainter, not passed as a dirty rectangle, so
                // this checks that the painter respects a clip it did not set itself.
                Canvas clipped(scale);
                {
                    QPainter qp(&clipped.image);
                    qp.setClipRect(clip);
                    clipped.painter.draw(element, qp);
                }
                // The clip is converted to device pixels: at scale 1.5 the rectangle (10, 12, 24,
                // 20) becomes (15, 18, 36, 30), with no partly covered pixels at its border.
                const QRect shown = QTransform::fromScale(scale, scale).mapRect(clip).toAlignedRect();
                // The expected image is the unclipped drawing with everything outside the clip
                // erased. No tolerance is given, so clipping must not change a single pixel
                // inside.
                QImage expected = drawn.image.copy();
                for (int y = 0; y < expected.height(); ++y)
                    for (int x = 0; x < expected.width(); ++x)
                        if (!shown.contains(x, y)) expected.setPixel(x, y, 0);
                EXPECT_EQ(pixelDifference(clipped.image, expected), "") << "clipped, scale " << scale;
            }
}

// The fill covers y 20 to 40 and the centred stroke reaches 41. The shadow of the fill ends at 46,
// so y = 43 shows shadow alone, and y = 46.5 would be dark only if the stroke cast a shadow as
// well.
TEST(GridPainter, AShadowFallsUnderTheFillButNotAroundTheStroke) {
    GridShape shape{GridShape::Rect{}, QRectF(0, 0, 20, 20), kRed};
    shape.stroke = GridStroke{kBlue, 2, {}, 0, false};
    shape.shadow = GridShadow{kBlack, 0, QSizeF(0, 6)};
    Canvas canvas(2);
    canvas.draw(elementWith(QRectF(20, 20, 20, 20), {shape}));
    EXPECT_EQ(canvas.at(30, 30), QColor(255, 0, 0));
    EXPECT_EQ(canvas.at(30, 40.5).blue(), 255);     // the stroke straddles the edge
    EXPECT_EQ(canvas.at(30, 43), QColor(0, 0, 0));  // the fill's shadow, 6 pt down
    EXPECT_EQ(canvas.alphaAt(30, 46.5), 0);         // a stroke shadow would reach 47

    // With the fill removed nothing casts the shadow, although the stroke and the shadow settings
    // are still there.
    GridShape unfilled = shape;
    unfilled.fill.reset();
    Canvas none(2);
    none.draw(elementWith(QRectF(20, 20, 20, 20), {unfilled}));
    EXPECT_EQ(none.alphaAt(30, 43), 0);
}

TEST(GridPainter, AShadowIsBlurredEvenlyAcrossItsEdgesAndKeepsItsInk) {
    for (const double scale : {1.0, 2.0}) {
        GridShape shape{GridShape::Rect{}, QRectF(0, 0, 20, 20), kRed};
        shape.shadow = GridShadow{kBlack, 2, QSizeF(0, 0)};
        // A fill that is set but fully transparent still casts a full-strength shadow, unlike a
        // fill that is absent. The shadow follows the shape's outline, not the alpha of its
        // colour.
        shape.fill = GridColor(QColor(0, 0, 0, 0));  // only the shadow shows
        Canvas canvas(scale);
        canvas.draw(elementWith(QRectF(20, 20, 20, 20), {shape}));
        EXPECT_EQ(canvas.alphaAt(30, 30), 255) << scale;
        // Halfway across each edge, the same on all four sides.
        const int left = canvas.alphaAt(20, 30), right = canvas.alphaAt(40 - 1 / scale, 30);
        // The right and bottom samples are 40 - 1 / scale, the last pixel inside the edge. It
        // mirrors the first pixel at 20, so a blur shifted by one pixel would make opposite sides
        // differ.
        const int top = canvas.alphaAt(30, 20), bottom = canvas.alphaAt(30, 40 - 1 / scale);
        EXPECT_NEAR(left, 128, 40) << scale;
        EXPECT_NEAR(right, left, 2);
        EXPECT_NEAR(top, left, 2);
        EXPECT_NEAR(bottom, left, 2);
        EXPECT_EQ(canvas.alphaAt(30, 15), 0) << scale;  // beyond the blur
        double ink = 0;
        for (int y = 0; y < canvas.image.height(); ++y)
            for (int x = 0; x < canvas.image.width(); ++x) ink += qAlpha(canvas.image.pixel(x, y));
        // Blurring spreads alpha without adding or losing any. The sum is divided by the pixels
        // per square point, so at both scales it should be 20 * 20 * 255 = 102000, within 5
        // percent.
        EXPECT_NEAR(ink / (scale * scale), 20 * 20 * 255, 20 * 20 * 255 * 0.05) << scale;
    }
}

TEST(GridPainter, LayersLandWhereTheElementIsUnderAViewportOffset) {
    // A painter whose device transform holds more than its world transform
    // (as a child widget's painter holds the child's place in its window):
    // faded elements and shadows, which go through a pixel layer, land on
    // the same pixels as plain ones.
    GridShape shadowed{GridShape::Rect{}, QRectF(0, 0, 20, 20), kRed};
    shadowed.shadow = GridShadow{kBlack, 0, QSizeF(0, 6)};
    struct Case {
        const char* name;
        GridElement element;
    };
    const Case cases[] = {
        {"faded group", elementWith(QRectF(10, 10, 20, 20), {filled(QRectF(0, 0, 20, 20), kRed)}, 0.5,
                                    GridAlphaMode::group)},
        {"shadow", elementWith(QRectF(10, 10, 20, 20), {shadowed})},
    };
    for (const Case& c : cases) {
        for (const double scale : {1.0, 2.0}) {
            // The first frame draws part by part; later ones composite the
            // element's kept image, which must land on the same pixels.
            for (int frame = 1; frame <= 3; ++frame) {
                // A new canvas and painter for each frame count start without kept images, so
                // frame 1, 2 or 3 really is that painter's first, second or third drawing.
                Canvas canvas(scale, QSizeF(100, 100));
                canvas.image.fill(Qt::transparent);
                {
                    QPainter qp(&canvas.image);
                    // The viewport and window move everything by (20, 30) outside the world
                    // transform. Code that places a layer by the world transform alone would miss
                    // this shift, and code that applies the device transform twice would double
                    // it.
                    qp.setViewport(QRect(20, 30, 100, 100));
                    qp.setWindow(QRect(0, 0, 100, 100));
                    for (int drawn = 0; drawn < frame; ++drawn)
                        canvas.painter.draw(GridScene{QSizeF(100, 100), {c.element}}, qp);
                }
                const std::string where =
                    std::string(c.name) + " @" + std::to_string(scale) + " frame " + std::to_string(frame);
                // The frame spans 10 to 30 both ways, so after the move it covers x 30 to 50 and y
                // 40 to 60, with (40, 50) at its centre. Moved twice it would cover x 50 to 70 and
                // y 70 to 90, where (60, 80) must stay empty.
                EXPECT_GT(canvas.at(40, 50).red(), 100) << where;  // the element, moved by (20, 30)
                EXPECT_EQ(canvas.alphaAt(60, 80), 0) << where;     // not moved twice
                // Only the shadow case has alpha 1. Its shadow reaches from the element's bottom
                // at 60 down to 66, so y = 63 shows it alone.
                if (c.element.alpha == 1) {
                    EXPECT_EQ(canvas.at(40, 63), QColor(0, 0, 0)) << where;  // its shadow, 6 pt down
                    EXPECT_EQ(canvas.alphaAt(60, 93), 0) << where;
                }
            }
        }
    }
}

// What `painter` draws of one element on a transparent 60 x 60 point image
// at `scale` pixels per point.
QImage paintedBy(GridPainter& painter, const GridElement& element, double scale) {
    // Each call paints on a new transparent image, while the painter comes from the caller and
    // keeps its caches. Two calls with one painter can thus differ only through what it has kept.
    QImage image(QSize(static_cast<int>(60 * scale), static_cast<int>(60 * scale)),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    image.setDevicePixelRatio(scale);
    QPainter qp(&image);
    painter.draw(GridScene{QSizeF(60, 60), {element}}, qp);
    return image;
}

TEST(GridPainter, AKeptElementImageIsNeverDrawnForAChangedElement) {
    GridShape card{GridShape::RoundedRect{4}, QRectF(0, 0, 24, 16), kRed};
    card.stroke = GridStroke{kBlue, 1, {3, 2}, 0, true};
    card.shadow = GridShadow{kBlack, 1, QSizeF(0, 2)};
    GridText label;
    label.rect = QRectF(2, 2, 20, 15);
    label.string = QStringLiteral("ab");
    label.font = FakeTextMeasurer::font();
    label.color = kBlack;
    label.lines = 1;
    // The base combines a dashed stroke, a blurred shadow, text and group alpha, so each change
    // below touches something that a kept image has baked in.
    const GridElement base = elementWith(QRectF(18, 20, 24, 16), {card, label}, 0.6, GridAlphaMode::group);
    struct Case {
        const char* change;
        GridElement element;
        double scale;
        // False for the frame's width alone: the parts are placed by their own rectangles, so
        // widening the frame from 24 to 30 moves no pixel.
        bool shows = true;  // whether the change shows at all
    };
    // The change is applied to a copy, so every case differs from the base in one respect only.
    const auto with = [&](auto change) {
        GridElement element = base;
        change(element);
        return element;
    };
    const QList<Case> cases = {
        {"fill colour",
         with([](GridElement& e) { std::get<GridShape>(e.parts[0]).fill = GridColor(QColor(0, 128, 0)); }),
         1},
        {"text", with([](GridElement& e) { std::get<GridText>(e.parts[1]).string = QStringLiteral("ac"); }),
         1},
        {"dash phase", with([](GridElement& e) { std::get<GridShape>(e.parts[0]).stroke->dashPhase = 2; }),
         1},
        {"a part less", with([](GridElement& e) { e.parts.removeLast(); }), 1},
        {"alpha", with([](GridElement& e) { e.alpha = 0.3; }), 1},
        {"alpha mode", with([](GridElement& e) { e.alphaMode = GridAlphaMode::perPart; }), 1},
        {"frame size", with([](GridElement& e) { e.frame.setWidth(30); }), 1, false},
        {"sub-pixel offset", with([](GridElement& e) { e.frame.translate(0.25, 0.5); }), 1},
        {"whole-pixel offset", with([](GridElement& e) { e.frame.translate(-7, 9); }), 1},
        {"scale", base, 2},
    };
    for (const Case& c : cases) {
        Canvas warm;  // keeps the base element's image first (made when drawn again)
        // The base is drawn twice so that its image is already kept when the changed element
        // arrives. If the look-up ignored the changed property, the old image would be drawn in
        // its place.
        paintedBy(warm.painter, base, 1);
        const QImage before = paintedBy(warm.painter, base, 1);
        const QImage kept = paintedBy(warm.painter, c.element, c.scale);
        GridPainter fresh(warm.style);
        const QImage made = paintedBy(fresh, c.element, c.scale);
        EXPECT_EQ(pixelDifference(kept, made), "") << c.change;
        // This guards the test itself: a change that altered no pixel could not reveal a stale
        // image. At scale 2 the images have different sizes, so that comparison would say nothing.
        if (c.scale == 1 && c.shows) {
            EXPECT_NE(pixelDifference(before, made), "") << c.change << " changes nothing";
        }
        // Drawn again and again: its image made, then composited.
        // Composited from an image, an element shows what drawing it part by
        // part shows (as a painter that keeps no element images does).
        const QImage again = paintedBy(warm.painter, c.element, c.scale);
        // With an element budget of 0 nothing is kept, so even the second drawing goes part by
        // part. The composited image may differ from it by two levels of rounding.
        GridPainter direct(warm.style, GridPainter::kDefaultMaxTintedImages, 0);
        paintedBy(direct, c.element, c.scale);
        EXPECT_EQ(pixelDifference(paintedBy(direct, c.element, c.scale), again, 2), "") << c.change;
        EXPECT_EQ(pixelDifference(paintedBy(warm.painter, c.element, c.scale), again), "") << c.change;
    }
}

// The parts lie near the bottom right of a 55 by 57 frame. An image that covers only the inked
// area needs its offset from the frame added back when it is composited, and a mistake there would
// be invisible for parts at the origin.
TEST(GridPainter, AnElementDrawnAgainShowsWhatItsPartsDrawWhereverTheyLieInItsFrame) {
    GridText label;
    label.rect = QRectF(36, 38, 12, 15);
    label.string = QStringLiteral("ab");
    label.font = FakeTextMeasurer::font();
    label.color = kBlack;
    label.lines = 1;
    GridShape ring{GridShape::RoundedRect{4}, QRectF(30, 30, 20, 24), kRed};
    ring.stroke = GridStroke{kBlue, 1, {}, 0, true};
    // This fill covers the bottom-right corner of the ring, ending at the same x = 50 and y = 54,
    // so it paints over part of the ring's outline and the order of the parts matters.
    const GridShape corner{GridShape::RoundedRect{3}, QRectF(41, 44, 9, 10), kBlue};
    struct Case {
        const char* name;
        GridElement element;
        int tolerance;  // an image composited rounds once more
    };
    const Case cases[] = {
        {"text far from the frame's origin", elementWith(QRectF(2.5, 1, 55, 57), {ring, label}), 2},
        {"fills and a solid outline only", elementWith(QRectF(2.5, 1, 55, 57), {ring, corner}), 0},
        {"a faded group far from the frame's origin",
         elementWith(QRectF(2.5, 1, 55, 57), {ring, corner}, 0.5, GridAlphaMode::group), 2},
    };
    for (const double scale : {1.0, 2.0})
        for (const Case& c : cases) {
            Canvas warm(scale);
            paintedBy(warm.painter, c.element, scale);  // seen
            paintedBy(warm.painter, c.element, scale);  // its image made, where kept
            const QImage again = paintedBy(warm.painter, c.element, scale);
            // The reference painter shares the style but keeps no element images, so the two
            // results differ only by the way the pixels reach the image.
            GridPainter direct(warm.style, GridPainter::kDefaultMaxTintedImages, 0);
            EXPECT_EQ(pixelDifference(paintedBy(direct, c.element, scale), again, c.tolerance), "")
                << c.name << " at scale " << scale;
        }
}

// The unknown symbol comes first in the list, so an early return from the element would lose the
// red square and the circle. The circle is 12 wide at (40, 40), which puts its centre at (46, 46).
TEST(GridPainter, AnUnknownSymbolDrawsNothingAndLaterPartsStillDraw) {
    Canvas canvas(2);
    canvas.draw(
        elementWith(QRectF(0, 0, 60, 60),
                    {GridSymbol{"no.such.symbol", 12, GridFontWeight::regular, kBlue, QPointF(0, 0)},
                     filled(QRectF(20, 20, 10, 10), kRed),
                     GridSymbol{"circle.fill", 12, GridFontWeight::regular, kBlue, QPointF(40, 40)}}));
    EXPECT_EQ(canvas.alphaAt(6, 6), 0);
    EXPECT_EQ(canvas.at(25, 25), QColor(255, 0, 0));
    EXPECT_EQ(canvas.at(46, 46), QColor(0, 0, 255));
}

TEST(GridPainter, TheTintCacheDropsTheLeastRecentlyUsedImageBeyondItsBound) {
    // Two tinted images at most, and no kept element images, so each drawing
    // of a symbol asks the tint cache.
    const auto style = styleAt(2);
    GridPainter painter(style, 2, 0);
    QImage image(QSize(40, 40), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    const auto drawIn = [&](const QColor& color) {
        image.fill(Qt::transparent);
        QPainter qp(&image);
        painter.draw(elementWith(QRectF(0, 0, 20, 20), {GridSymbol{"circle.fill", 12, GridFontWeight::regular,
                                                                   GridColor(color), QPointF(2, 2)}}),
                     qp);
        qp.end();
        // Pixel 16 is point 8 at scale 2, the centre of a 12-point symbol placed at 2. There the
        // ink is solid, so the sampled colour is exactly the tint.
        return QColor::fromRgba(image.pixel(16, 16));
    };
    const QColor red(255, 0, 0), green(0, 128, 0), blue(0, 0, 255);
    // Each step: the colour drawn and the tints made so far.
    const std::pair<QColor, std::uint64_t> steps[] = {
        {red, 1},   {green, 2}, {red, 2},  // kept; now the most recently used
        {blue, 3},                         // green, the least recently used, goes
        {red, 3},                          // still kept
        {green, 4},                        // tinted again; blue goes
        {red, 4},   {blue, 5},
    };
    // The count is the total of tints ever made, not of those kept, so it reaches 5 while two are
    // held. A repeated colour that leaves it unchanged was found in the cache, and one that raises
    // it had been dropped before.
    for (const auto& [color, tints] : steps) {
        EXPECT_EQ(drawIn(color), color) << color.name().toStdString();
        EXPECT_EQ(painter.tintCount(), tints) << color.name().toStdString();
    }
}

TEST(GridPainter, RepaintingUnchangedTextLaysOutNothing) {
    Canvas canvas(1, QSizeF(200, 200));
    QList<GridElement> elements;
    // The 2000 titles all differ, while the times repeat after 24. The repaint stays free of
    // layout only if the layouts of all these titles are still kept after the first frame.
    for (int i = 0; i < 2000; ++i) {
        const GridText title{QString("Event %1 planning").arg(i),
                             FakeTextMeasurer::font(),
                             kBlack,
                             QRectF(0, 0, 60, 30),
                             2,
                             GridText::Align::leading,
                             false};
        const GridText meta{QString("%1:00 - %1:30").arg(i % 24),
                            FakeTextMeasurer::font(),
                            kBlack,
                            QRectF(0, 30, 60, 15),
                            1,
                            GridText::Align::leading,
                            false};
        elements.append(elementWith(QRectF((i % 3) * 60, (i % 4) * 45, 60, 45), {title, meta}));
    }
    const GridScene week{QSizeF(200, 200), elements};
    canvas.draw(week);
    // The count is read after the first frame, which has to shape the text. The check that it is
    // above 0 proves that the counter works, since otherwise two zeros would pass as well.
    const auto shaped = canvas.style->measurer().shapingCount();
    EXPECT_GT(shaped, 0u);
    canvas.draw(week);
    EXPECT_EQ(canvas.style->measurer().shapingCount(), shaped);
}

}  // namespace
}  // namespace orvu

namespace orvu {
namespace {

TEST(GridPainter, ShapedInterTextDrawsInItsColourFromTheBaseline) {
    // This style uses the platform's text measurer instead of the fake one, so the glyphs are
    // really shaped and leave ink to count.
    const auto style = std::make_shared<const GridStyle>(
        GridStyleInputs(AppTheme::fallback(), TimeDisplayMode::twentyFourHour, 2, GridIdiom::desktop, 1,
                        GridSystemColors{GridColor(QColor(Qt::gray)), GridColor(QColor(Qt::gray))}),
        GridPlatform::standard());
    GridPainter painter(style);
    QImage image(QSize(240, 80), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    image.setDevicePixelRatio(2);
    const GridFont& font = style->font(GridFontRole::tileTitle);
    const GridText text{"HHHH", font, kBlue, QRectF(10, 10, 100, 20), 1, GridText::Align::leading, false};
    {
        QPainter qp(&image);
        painter.draw(GridElement{"t",
                                 GridElementKind::timedTile,
                                 QRectF(0, 0, 120, 40),
                                 1,
                                 GridAlphaMode::perPart,
                                 false,
                                 std::nullopt,
                                 {text}},
                     qp);
    }
    int inkAbove = 0, inkBelow = 0, blueInk = 0;
    // The text rectangle starts at y = 10 and the baseline is one ascent below it. Multiplying by
    // 2 turns points into pixels. The letter H has no descender, so a baseline placed too low
    // shows up as ink below this row.
    const int baselinePixel = static_cast<int>((10 + font.ascent) * 2);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = QColor::fromRgba(image.pixel(x, y));
            if (c.alpha() == 0) continue;
            (y < baselinePixel ? inkAbove : inkBelow) += 1;
            // Antialiased edge pixels are only partly covered, so full-strength blue is counted
            // separately, and a modest number of such pixels is enough to prove the colour.
            if (c.alpha() == 255 && c.blue() == 255 && c.red() == 0) ++blueInk;
        }
    EXPECT_GT(inkAbove, 100);
    EXPECT_EQ(inkBelow, 0);  // "H" sits on the baseline
    EXPECT_GT(blueInk, 20);
}

}  // namespace
}  // namespace orvu

namespace orvu {
namespace {

TEST(GridPainter, GeometryThatIsNotFiniteDrawsNothingAndLeavesTheRestDrawn) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // The infinite width and the NaN shadow are used both inside a faded group, where a layer size
    // has to be computed, and in a plain element. Converting such values to integer pixel sizes
    // would be undefined in C++.
    GridShape shadowed{GridShape::RoundedRect{4}, QRectF(0, 0, inf, 10), kRed};
    shadowed.shadow = GridShadow{kBlack, nan, QSizeF(0, nan)};
    Canvas canvas;
    // The valid red square comes last, so it appears only if none of the three elements before it
    // stops the frame or leaves the painter in a broken state.
    canvas.draw(GridScene{
        QSizeF(60, 60),
        {elementWith(QRectF(nan, 0, 10, 10), {filled(QRectF(0, 0, 10, 10), kBlue)}, 0.5,
                     GridAlphaMode::group),
         elementWith(QRectF(0, 0, inf, 10), {shadowed}, 0.5, GridAlphaMode::group),
         elementWith(QRectF(0, 0, 10, 10), {shadowed, GridStripes{QRectF(0, 0, nan, 10), 2, kBlue}}),
         elementWith(QRectF(20, 20, 10, 10), {filled(QRectF(0, 0, 10, 10), kRed)})}});
    EXPECT_EQ(canvas.at(25, 25), QColor(255, 0, 0));
}

}  // namespace
}  // namespace orvu

namespace orvu {
namespace {

// A 60 x 60 point image at `scale`, transparent, painted by `paint` with a
// painter clipped to `clip` (in points) when there is one.
template <typename Paint>
QImage paintedWith(double scale, std::optional<QRectF> clip, Paint paint) {
    // The device pixel ratio is set before the QPainter is created, so both the clip and
    // everything that the callback draws are given in points.
    QImage image(QSize(static_cast<int>(60 * scale), static_cast<int>(60 * scale)),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    image.setDevicePixelRatio(scale);
    QPainter qp(&image);
    if (clip) qp.setClipRect(*clip);
    paint(qp);
    return image;
}

TEST(GridPainter, AnElementDrawnAfterALargerOneShowsNothingOfIt) {
    GridShape dashed{GridShape::RoundedRect{4}, QRectF(0, 0, 20, 30), std::nullopt};
    dashed.stroke = GridStroke{GridColor(QColor(0, 128, 0, 100)), 1, {3, 2}, 0, true};
    const GridShape half = filled(QRectF(0, 0, 20, 30), GridColor(QColor(255, 0, 0, 90)));
    // All four elements contain translucent or empty areas, where pixels left in a reused buffer
    // by an earlier element would shine through. An opaque fill would hide them.
    const QList<GridElement> small = {
        elementWith(QRectF(5.5, 3.25, 20, 30), {half}),
        elementWith(QRectF(30, 20, 20, 30), {dashed}),
        elementWith(QRectF(2, 2, 20, 30),
                    {GridStripes{QRectF(0, 0, 20, 30), 3, GridColor(QColor(0, 0, 0, 60))}}),
        elementWith(QRectF(7.25, 4, 20, 30), {half, filled(QRectF(5, 5, 10, 10), kBlue)}, 0.6,
                    GridAlphaMode::group),
    };
    const GridShape big =
        filled(QRectF(0, 0, 58, 58), GridColor(QColor(0, 0, 255, 200)), GridShape::RoundedRect{6});
    // These cover almost the whole image, so a buffer shared between elements would be filled well
    // beyond the area of each small element.
    const QList<GridElement> large = {
        elementWith(QRectF(0, 0, 58, 58), {big}),
        elementWith(QRectF(0.5, 0.5, 58, 58), {big, filled(QRectF(0, 0, 50, 50), kRed)}, 0.5,
                    GridAlphaMode::group),
    };
    // Without kept element images every frame draws part by part; with
    // them, the second frame composites the image made from it.
    for (const std::size_t elementBytes : {std::size_t(0), GridPainter::kDefaultMaxTileBytes})
        for (const double scale : {1.0, 2.0})
            for (const GridElement& element : small) {
                // Only the second drawing is returned. The first one's image is thrown away, but
                // it prepares whatever the painter keeps.
                const auto twice = [&](GridPainter& painter, const GridElement& e) {
                    const auto draw = [&] {
                        return paintedWith(scale, std::nullopt, [&](QPainter& p) { painter.draw(e, p); });
                    };
                    draw();
                    return draw();
                };
                // Every comparison starts with new painters, so nothing from an earlier element or
                // scale can influence it.
                const auto fresh = [&] {
                    return GridPainter(styleAt(scale), GridPainter::kDefaultMaxTintedImages, elementBytes);
                };
                GridPainter first = fresh();
                const QImage before = twice(first, element);
                GridPainter later = fresh();
                // The second painter differs from the first only by having drawn the large
                // elements before. The results must then match exactly, with no tolerance.
                for (const GridElement& covering : large) twice(later, covering);
                EXPECT_EQ(pixelDifference(twice(later, element), before), "")
                    << scale << " " << elementBytes << " " << element.parts.size();
            }
}

TEST(GridPainter, AFadedTextShowsWhatQtDrawsAtThePaintersOpacityAndLaterPartsStayFaded) {
    GridText label;
    label.rect = QRectF(2, 2, 50, 30);
    label.string = QStringLiteral("Ab");
    label.font = FakeTextMeasurer::font(QFont(QStringLiteral("Fake"), 24));
    label.color = GridColor(QColor(20, 40, 200, 230));
    label.lines = 1;
    label.strikethrough = true;
    // This part follows the text in the same element. If drawing faded text left the painter's
    // opacity changed, the rectangle would come out too strong or too faint.
    const GridShape after = filled(QRectF(0, 40, 20, 10), kRed);
    const QPointF at(4, 3);
    for (const double scale : {1.0, 2.0}) {
        GridPainter painter(styleAt(scale), GridPainter::kDefaultMaxTintedImages, 0);
        const QImage drawn = paintedWith(scale, std::nullopt, [&](QPainter& p) {
            painter.draw(elementWith(QRectF(at, QSizeF(52, 52)), {label, after}, 0.55), p);
        });
        const QImage direct = paintedWith(scale, std::nullopt, [&](QPainter& p) {
            p.setRenderHint(QPainter::Antialiasing);
            p.translate(at);
            // The opacity is set once and applies to the glyphs, the bar and the rectangle alike,
            // which is what fading part by part means.
            p.setOpacity(0.55);
            p.setPen(label.color.qt);
            p.setFont(label.font.qt);
            p.drawText(QPointF(2, 2 + label.font.ascent), label.string);
            // The bar's thickness is rounded up to whole device pixels and converted back to
            // points. A thickness of 0.7 at scale 2 would become ceil(1.4) / 2 = 1 point.
            const double thickness = std::ceil(label.font.underlineThickness * scale) / scale;
            const double top = std::round(2 + label.font.ascent - (thickness / 2 + label.font.xHeight / 2));
            // The bar is as wide as the text, 12 points for two characters of the fake font. Its
            // top is set so that the bar's middle lies half an x-height above the baseline, before
            // rounding to a whole point.
            p.fillRect(QRectF(2, top, 12, thickness), label.color.qt);
            p.fillRect(after.rect, kRed.qt);
        });
        // Rounded once more where the stroke crosses a glyph.
        EXPECT_EQ(pixelDifference(drawn, direct, 2), "") << scale;
    }
}

TEST(GridPainter, AGridRecordedInAPictureReplaysWhatItDrawsOnAnImage) {
    // A picture's size is only what it has recorded so far: it never cuts
    // a faded group's layer. Drawing in between reuses the painter's
    // scratch pixels, which the replay must not show.
    const GridShape tall =
        filled(QRectF(0, 0, 30, 44), GridColor(QColor(0, 0, 255, 120)), GridShape::RoundedRect{4});
    const QList<GridElement> elements = {
        elementWith(QRectF(3.5, 2.25, 30, 44), {tall}),
        elementWith(QRectF(20, 10, 30, 44), {tall, filled(QRectF(5, 5, 10, 10), kRed)}, 0.6,
                    GridAlphaMode::group),
    };
    // One painter records the picture and then draws on images, so any pixel buffer it reuses is
    // the same one in all the steps.
    GridPainter painter(styleAt(1), GridPainter::kDefaultMaxTintedImages, 0);
    QPicture picture;
    {
        QPainter p(&picture);
        for (const GridElement& element : elements) painter.draw(element, p);
    }
    const QImage drawn = paintedWith(1, std::nullopt, [&](QPainter& p) {
        for (const GridElement& element : elements) painter.draw(element, p);
    });
    // The result is not needed. Drawing a large black group overwrites the reused buffer, so a
    // picture that merely referred to those pixels instead of holding its own copy would replay
    // black.
    paintedWith(1, std::nullopt, [&](QPainter& p) {
        painter.draw(elementWith(QRectF(0, 0, 58, 58), {filled(QRectF(0, 0, 58, 58), kBlack)}, 0.5,
                                 GridAlphaMode::group),
                     p);
    });
    // The replay has to come last, after the buffer was overwritten, or the test could not notice
    // shared pixels.
    const QImage replayed = paintedWith(1, std::nullopt, [&](QPainter& p) { p.drawPicture(0, 0, picture); });
    EXPECT_EQ(pixelDifference(replayed, drawn, 1), "");
}

}  // namespace
}  // namespace orvu

namespace orvu {
namespace {

// A frame composited from tile images shows what the first frame showed,
// and, but for glyphs over translucent pixels and thin dashes, what a
// painter that keeps no images draws, to a few colour levels.
TEST(GridPainter, KeptElementsLookTheSameInEveryFrame) {
    struct Case {
        const char* name;
        double alpha;
        GridAlphaMode mode;
        int fillAlpha;
        bool text;
        bool shadow;
        bool dashed;
        // The one part of an element faded part by part: 1 its shape, 2
        // crossing lines; 0 the shape with text or a symbol on it.
        int alone = 0;
    };
    const Case cases[] = {
        {"opaque", 1, GridAlphaMode::perPart, 255, true, false, false},
        {"shadowed", 1, GridAlphaMode::perPart, 255, true, true, false},
        {"dashed", 1, GridAlphaMode::perPart, 255, true, false, true},
        {"text over a translucent fill", 1, GridAlphaMode::perPart, 220, true, false, false},
        {"symbol over a translucent fill", 1, GridAlphaMode::perPart, 220, false, false, false},
        {"faded part by part", 0.55, GridAlphaMode::perPart, 255, true, false, true},
        {"faded group", 0.55, GridAlphaMode::group, 220, true, true, false},
        {"a faded shape alone", 0.55, GridAlphaMode::perPart, 220, false, false, false, 1},
        {"faded lines alone", 0.55, GridAlphaMode::perPart, 220, false, false, false, 2},
    };
    for (const double scale : {1.0, 2.0, 1.5}) {
        const auto style = std::make_shared<const GridStyle>(
            GridStyleInputs(AppTheme::fallback(), TimeDisplayMode::twentyFourHour, scale, GridIdiom::desktop,
                            1, GridSystemColors{GridColor(QColor(Qt::gray)), GridColor(QColor(Qt::gray))}),
            GridPlatform::standard());
        const GridFont& title = style->font(GridFontRole::tileTitle);
        for (const Case& c : cases) {
            // Overlapping tiles at sub-pixel places, each with its own id.
            GridScene scene{QSizeF(340, 200), {}};
            for (int i = 0; i < 36; ++i) {
                // Columns are 33.3 points apart while the widths are 31.7, 48.7 or 65.7, so many
                // neighbours overlap. The fractions give the tiles various sub-pixel places: tile
                // 1 starts at x = 40 + 33.3 = 73.3, y = 17.
                const QRectF frame(40 + (i % 9) * 33.3 + (i % 4 == 0 ? 20 : 0), (i * 17) % 170,
                                   31.7 + (i % 3) * 17, 22.5 + (i % 5) * 6);
                GridShape body{GridShape::RoundedRect{4}, QRectF(QPointF(0, 0), frame.size()),
                               GridColor(QColor::fromHsv((i * 37) % 360, 120, 230, c.fillAlpha))};
                body.stroke =
                    GridStroke{kBlue, 1, c.dashed ? QList<double>{3, 2} : QList<double>{}, 0, i % 2 == 0};
                if (c.shadow) body.shadow = GridShadow{GridColor(QColor(0, 0, 0, 90)), 1.5, QSizeF(0, 1)};
                QList<GridPart> parts{body};
                // The lines replace the shape completely, the next branch keeps the shape as the
                // only part, and the others add a text or a symbol on top of it.
                if (c.alone == 2) {
                    GridLines lines{{}, GridColor(QColor(40, 40, 40, 200)), 0.5 + (i % 3) * 0.5};
                    // The segments start and end 2 points outside the frame, so an image cut off
                    // at the frame would lose their ends.
                    for (double y = 0; y < frame.height(); y += 7.3)
                        lines.segments << QPointF(-2, y) << QPointF(frame.width() + 2, y);
                    lines.segments << QPointF(0, 0) << QPointF(frame.width(), frame.height());
                    parts = {lines};
                } else if (c.alone == 1) {
                } else if (c.text)
                    parts.append(GridText{QString("Planning %1 with the group").arg(i), title, kBlack,
                                          QRectF(6, 2, frame.width() - 8, frame.height()), 2,
                                          GridText::Align::leading, i % 6 == 0});
                else
                    parts.append(GridSymbol{"circle.fill", 10, GridFontWeight::regular, kRed, QPointF(2, 2)});
                GridElement element = elementWith(frame, parts, c.alpha, c.mode);
                element.id = QString("e%1").arg(i);
                scene.elements.append(element);
            }
            GridPainter painter(style);
            // The plain painter keeps no element images and serves as the reference, while the
            // other one goes through all the frames of the scene.
            GridPainter plain(style, GridPainter::kDefaultMaxTintedImages, 0);
            const auto frameBy = [&](GridPainter& by, const GridScene& drawn) {
                QImage image(QSize(340 * scale, 200 * scale), QImage::Format_ARGB32_Premultiplied);
                // The background is opaque white, so text and translucent fills are blended as
                // they would be on a filled surface.
                image.fill(Qt::white);
                image.setDevicePixelRatio(scale);
                QPainter qp(&image);
                by.draw(drawn, qp);
                qp.end();
                return image;
            };
            const auto frame = [&] { return frameBy(painter, scene); };
            const QImage first = frame();
            // Without its text (whose glyphs Qt blends onto an image's
            // translucent pixels without its gamma), what a plain painter draws.
            GridScene shapes = scene;
            for (GridElement& element : shapes.elements)
                element.parts.removeIf([](const GridPart& part) { return std::holds_alternative<GridText>(part); });
            // Qt's thin-line dasher places the dashes of a pen of a device
            // pixel or less by where they fall on the device.
            if (!(c.dashed && scale * 1 <= 1)) {
                GridPainter kept(style);
                EXPECT_EQ(pixelDifference(frameBy(plain, shapes), frameBy(kept, shapes), 4), "")
                    << c.name << " at " << scale << ", plain";
            }
            // The painter has drawn the scene once for the first image, so these are its second
            // and third frames. Both are compared with the first, not with each other, so a slow
            // drift would show as well.
            for (int later = 2; later <= 3; ++later)
                EXPECT_EQ(pixelDifference(frame(), first, 2), "")
                    << c.name << " at " << scale << ", frame " << later;
        }
    }
}

TEST(GridPainter, TileImagesStayWithinTheirBudgetAndTheLeastRecentlyUsedGoFirst) {
    QImage tenByTen(QSize(10, 10), QImage::Format_ARGB32_Premultiplied);  // 400 bytes
    tenByTen.fill(Qt::red);
    // A 10 by 10 image of 4 bytes a pixel takes 400 bytes, so the budget of 1200 holds exactly
    // three.
    GridTileImages cache(1200);
    const auto look = [](const char* text) {
        // The text is the only thing that tells these looks apart. Position and fraction are the
        // same for all of them.
        GridText label{text, FakeTextMeasurer::font(), kBlack, QRectF(0, 0, 10, 10)};
        return GridTileImages::Look::of(elementWith(QRectF(5, 5, 10, 10), {label}), 1, 1, QPointF(5.25, 5));
    };
    for (const char* id : {"a", "b", "c"}) cache.store(look(id), {tenByTen, QPoint(0, 0)});
    EXPECT_EQ(cache.totals().bytes, 1200u);
    // A successful find also counts as a use. It moves a ahead of b and c, which is why storing d
    // pushes out b although a was stored first.
    EXPECT_TRUE(cache.find(look("a")));
    cache.store(look("d"), {tenByTen, QPoint(0, 0)});  // b is the least recently used
    EXPECT_EQ(cache.totals().bytes, 1200u);
    EXPECT_FALSE(cache.find(look("b")));
    for (const char* id : {"a", "c", "d"}) EXPECT_TRUE(cache.find(look(id))) << id;

    GridTileImages::Look moved = look("a");
    // The place within a pixel changes the antialiasing, so an image made for a fraction of 0.25
    // cannot stand in for one at 0.5.
    moved.fractionX = 0.5;  // another sub-pixel place is another look
    EXPECT_FALSE(cache.find(moved));
    // Only what draws counts: an id, a label or a whole-pixel move is the same look.
    GridElement same = elementWith(QRectF(105, 7, 10, 10), look("a").element.parts);
    // The element sits 100 pixels further right and 2 lower, but the fraction of 105.25 is still
    // 0.25, so the stored image fits.
    same.id = "other";
    same.accessibilityLabel = "Other";
    EXPECT_TRUE(cache.find(GridTileImages::Look::of(same, 1, 1, QPointF(105.25, 7))));
    // The image needs 40 * 40 * 4 = 6400 bytes against a budget of 1200. It is refused without
    // pushing anything out, so the total stays at 1200.
    cache.store(look("huge"), {QImage(QSize(40, 40), QImage::Format_ARGB32_Premultiplied), QPoint(0, 0)});
    EXPECT_FALSE(cache.find(look("huge")));  // larger than the whole budget
    EXPECT_EQ(cache.totals().bytes, 1200u);

    // A smaller budget lets the least recently used go at once; a larger one
    // keeps what fits again.
    for (const char* id : {"d", "a", "c"}) ASSERT_TRUE(cache.find(look(id))) << id;
    // The look-ups just before ran in the order d, a, c, which leaves d as the least recently
    // used. Going from 1200 to 800 bytes has to drop one image, and that is d.
    cache.setMaxBytes(800);
    EXPECT_EQ(cache.totals().bytes, 800u);
    EXPECT_FALSE(cache.find(look("d")));
    for (const char* id : {"a", "c"}) EXPECT_TRUE(cache.find(look(id))) << id;
    cache.setMaxBytes(1600);
    // This image takes 20 * 20 * 4 = 1600 bytes, exactly the budget. It is accepted, but a and c
    // have to go, so the total is 1600 and not 2400.
    cache.store(look("huge"), {QImage(QSize(20, 20), QImage::Format_ARGB32_Premultiplied), QPoint(0, 0)});
    EXPECT_TRUE(cache.find(look("huge")));
    EXPECT_EQ(cache.totals().bytes, 1600u);
}

TEST(GridPainter, AViewsTileBudgetIsThreeScreensOfItsDevicePixels) {
    // One screen is 1000 * 700 pixels of 4 bytes, 2.8 million bytes. At a ratio of 2 there are
    // four times as many pixels, so three screens become 3 * 4 = 12 of these units.
    constexpr std::size_t screen = 1000 * 700 * 4;
    const struct {
        const char* name;
        QSize shown;
        double ratio;
        std::size_t bytes;
    } cases[] = {
        {"at one pixel a point", QSize(1000, 700), 1, 3 * screen},
        {"at two pixels a point", QSize(1000, 700), 2, 12 * screen},
        {"a small strip keeps the least", QSize(1000, 20), 1, GridPainter::kMinTileBytes},
        {"an empty view keeps the least", QSize(0, 0), 1, GridPainter::kMinTileBytes},
        {"an unknown ratio counts as one", QSize(1000, 700), std::nan(""), 3 * screen},
        {"a huge view keeps no more than a painter's default",
         QSize(20000, 20000), 2, GridPainter::kDefaultMaxTileBytes},
    };
    // The limits apply after the multiplication: the strip needs only 3 * 1000 * 20 * 4 = 240000
    // bytes and is raised to the minimum, while the huge view is cut to the default maximum.
    for (const auto& c : cases) EXPECT_EQ(GridPainter::tileBytesFor(c.shown, c.ratio), c.bytes) << c.name;
}

TEST(GridPainter, AWarmFrameAndAPreparedSceneCompositeTheirTileImages) {
    const auto style = styleAt(2);
    GridScene scene{QSizeF(60, 60), {}};
    // The tiles are 14 points or 28 whole pixels apart, so their sub-pixel places are equal. The
    // differing texts are what gives each tile its own image; with equal texts they could share
    // one.
    for (int i = 0; i < 4; ++i) {
        GridText label{QString("t%1").arg(i), FakeTextMeasurer::font(), kBlack, QRectF(1, 2, 10, 12)};
        scene.elements.append(
            elementWith(QRectF(3 + 14 * i, 10.25, 12, 20), {filled(QRectF(0, 0, 12, 20), kRed), label}));
    }
    scene.elements.append(elementWith(QRectF(0, 40, 60, 10), {filled(QRectF(0, 0, 60, 10), kBlue)}));
    const auto paint = [&](GridPainter& painter) {
        QImage image(QSize(120, 120), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        image.setDevicePixelRatio(2);
        QPainter qp(&image);
        painter.draw(scene, qp);
        return image;
    };
    GridPainter painter(style);
    const QImage first = paint(painter);
    EXPECT_EQ(painter.tileImages().totals().made, 5u);  // one image an element
    // The second frame must look the same and make no new image, so the total stays at 5.
    EXPECT_EQ(pixelDifference(paint(painter), first), "");
    EXPECT_EQ(painter.tileImages().totals().made, 5u);

    GridPainter prepared(style);
    // Preparing makes images without painting anywhere. The area ends at y = 35, below the tiles,
    // which end at 30.25, and well above the bar at 40.
    prepared.prepare(scene, 2, QRectF(0, 0, 60, 35));  // the tiles, not the bar below
    EXPECT_EQ(prepared.tileImages().totals().made, 4u);
    EXPECT_EQ(pixelDifference(paint(prepared), first), "");
    // Painting after the preparation adds only the bar's image, 4 + 1 = 5. The prepared tiles are
    // taken as they are.
    EXPECT_EQ(prepared.tileImages().totals().made, 5u);

    GridPainter plain(style, GridPainter::kDefaultMaxTintedImages, 0);
    EXPECT_EQ(pixelDifference(paint(plain), first, 4), "");
    EXPECT_EQ(plain.tileImages().totals().count, 0u);
}

TEST(GridPainter, ADashedOutlineShowsItsDashesAndGapsAlongTheEdge) {
    for (const double scale : {1.0, 2.0}) {
        GridShape shape{GridShape::Rect{}, QRectF(0, 0, 50, 20)};
        // Dash lengths are in points, whereas QPen counts them in pen widths. With a pen 2 wide,
        // {4, 2} repeats every 6 points; taken as pen widths it would repeat every 12.
        shape.stroke = GridStroke{kBlue, 2, {4, 2}, 0, true};
        Canvas canvas(scale);
        canvas.draw(elementWith(QRectF(5, 5, 50, 20), {shape}));
        // Along the top edge (y 6, the pen's middle): dashes over x 5-9, 11-15, ...
        for (const double x : {7.0, 13.0, 19.0, 43.0}) EXPECT_GT(canvas.alphaAt(x, 6), 200) << x << " " << scale;
        // Each of these points lies 3 points after a sampled dash, half a period on, so it falls
        // into a gap. The limits of 200 and 60 leave room for antialiased dash ends.
        for (const double x : {10.0, 16.0, 22.0}) EXPECT_LT(canvas.alphaAt(x, 6), 60) << x << " " << scale;
        EXPECT_EQ(canvas.alphaAt(30, 15), 0);  // inside stays clear

        GridShape nothing = shape;
        // A pattern of total length 0 must not fall back to a solid line: the whole outline is
        // left out.
        nothing.stroke->dash = {0, 0};  // a pattern without length draws nothing
        Canvas none(scale);
        none.draw(elementWith(QRectF(5, 5, 50, 20), {nothing}));
        EXPECT_TRUE(none.blank());
    }
}

TEST(GridPainter, StripesOnAHugeCanvasStopAtTheSegmentCapAndStillDrawWhereTheyShow) {
    // Offsets from -1e7 to 1e7 in steps of 9 would be about 2.2 million segments. The cap keeps an
    // oversized element from using up time and memory.
    const QRectF huge(0, 0, 1e7, 1e7);
    EXPECT_EQ(GridPainter::stripeOffsets(huge).size(), GridPainter::kMaxStripeSegments);
    // Within a part of it, only the segments that reach it: x + y = -h + 9k
    // crosses the 20-point square at (100, 100) for sums 200 - 3 to 240 + 3.
    const QList<double> near = GridPainter::stripeOffsets(huge, QRectF(100, 100, 20, 20));
    // The second argument limits the offsets to those that can reach the given area. An empty list
    // would pass the loop below without checking anything, so it is ruled out first.
    ASSERT_FALSE(near.isEmpty());
    for (const double d : near) {
        // The bottom edge plus the offset is the value of x + y along a stripe. It runs from 200
        // to 240 over the square, and the 3 points on either side allow for the stripe's width.
        EXPECT_GE(huge.bottom() + d, 197);
        EXPECT_LE(huge.bottom() + d, 243);
    }
    EXPECT_EQ(near.size(), 5);  // 200 ... 240 holds the sums 9k + 1: 208, 217, 226, 235 and 199

    // Drawn on a small image, the element shows its stripes where the rule
    // puts them: lines x + y = 1 (mod 9) from the frame's corner at the origin.
    Canvas canvas(2);
    // Frame and stripes are far larger than the 120 by 120 pixel image, so the stripes have to be
    // chosen by what is visible, yet keep the places that the full pattern gives them.
    canvas.draw(elementWith(QRectF(0, 0, 1e7, 1e7), {GridStripes{huge, 4, kBlue}}));
    EXPECT_GT(canvas.alphaAt(5, 5), 200);   // x + y = 10
    EXPECT_EQ(canvas.alphaAt(7, 7), 0);     // 14, between stripes
    EXPECT_GT(canvas.alphaAt(13.75, 5), 200);  // 19
    EXPECT_GT(canvas.alphaAt(30, 32), 200);   // 62
}

}  // namespace
}  // namespace orvu
