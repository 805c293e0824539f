#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPicture>
#include <functional>
#include <limits>

#include "FakeTextMeasurer.h"
#include "OrvuUI/Grid/GridPainter.h"
#include "OrvuUI/Grid/GridStyle.h"
#include "Support/PoolThreads.h"

namespace orvu {
namespace {

using test::FakeTextMeasurer;

const GridColor kRed{QColor(255, 0, 0)};
const GridColor kBlue{QColor(0, 0, 255)};
const GridColor kBlack{QColor(0, 0, 0)};

std::shared_ptr<const GridStyle> styleAt(double scale) {
    return std::make_shared<const GridStyle>(
        GridStyleInputs(AppTheme::fallback(), TimeDisplayMode::twentyFourHour, scale, GridIdiom::desktop, 1,
                        GridSystemColors{GridColor(QColor(Qt::gray)), GridColor(QColor(Qt::gray))}),
        FakeTextMeasurer::platform());
}

GridElement elementWith(QRectF frame, QList<GridPart> parts, double alpha = 1,
                        GridAlphaMode mode = GridAlphaMode::perPart) {
    return GridElement{
        "e", GridElementKind::timedTile, frame, alpha, mode, false, std::nullopt, std::move(parts)};
}

GridShape filled(QRectF rect, GridColor color, GridShape::Form form = GridShape::Rect{}) {
    return GridShape{form, rect, color};
}

// Paints a 60 x 60 point scene on a transparent image at `scale` pixels per point.
class Canvas {
public:
    explicit Canvas(double scale = 1, QSizeF size = QSizeF(60, 60))
        : style(styleAt(scale)),
          painter(style),
          image(QSize(static_cast<int>(size.width() * scale), static_cast<int>(size.height() * scale)),
                QImage::Format_ARGB32_Premultiplied),
          m_scale(scale) {
        image.fill(Qt::transparent);
        image.setDevicePixelRatio(scale);
    }

    void draw(const GridScene& scene, std::optional<QRectF> dirty = std::nullopt) {
        QPainter qp(&image);
        painter.draw(scene, qp, dirty);
    }
    void draw(const GridElement& element) { draw(GridScene{QSizeF(60, 60), {element}}); }

    // The pixel under the point (x, y), in points.
    QColor at(double x, double y) const {
        return QColor::fromRgba(image.pixel(static_cast<int>(x * m_scale), static_cast<int>(y * m_scale)));
    }
    int alphaAt(double x, double y) const { return at(x, y).alpha(); }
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
    return std::abs(qRed(p) - qRed(q)) > tolerance || std::abs(qGreen(p) - qGreen(q)) > tolerance ||
           std::abs(qBlue(p) - qBlue(q)) > tolerance || std::abs(qAlpha(p) - qAlpha(q)) > tolerance;
}

std::string pixelDifference(const QImage& a, const QImage& b, int tolerance = 0) {
    if (a.size() != b.size()) return "sizes differ";
    int count = 0;
    QPoint first;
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
    Canvas everything;
    everything.draw(GridScene{QSizeF(60, 60),
                              {elementWith(QRectF(10, 10, 10, 10), {filled(QRectF(0, 0, 10, 10), kRed)})}});
    EXPECT_EQ(everything.at(15, 15), QColor(255, 0, 0));
}

TEST(GridPainter, AlphaNearOneDrawsOpaqueAndGroupAlphaHidesOverlaps) {
    Canvas nearlyOpaque;
    nearlyOpaque.draw(elementWith(QRectF(0, 0, 20, 20), {filled(QRectF(0, 0, 20, 20), kRed)}, 0.9995));
    EXPECT_EQ(nearlyOpaque.at(10, 10), QColor(255, 0, 0));

    const QList<GridPart> overlapping = {filled(QRectF(0, 0, 20, 20), kBlack),
                                         filled(QRectF(10, 0, 20, 20), kBlack)};
    Canvas group(2);
    group.draw(elementWith(QRectF(5, 5, 30, 20), overlapping, 0.5, GridAlphaMode::group));
    EXPECT_NEAR(group.alphaAt(10, 15), 128, 2);
    EXPECT_NEAR(group.alphaAt(20, 15), 128, 2);  // the overlap
    EXPECT_NEAR(group.alphaAt(30, 15), 128, 2);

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
            const GridShape shape{GridShape::RoundedRect{3}, QRectF(0, 0, 21.5, 13.25), kRed};
            Canvas group(scale), perPart(scale);
            group.draw(elementWith(QRectF(at, QSizeF(21.5, 13.25)), {shape}, 0.5, GridAlphaMode::group));
            perPart.draw(elementWith(QRectF(at, QSizeF(21.5, 13.25)), {shape}, 0.5, GridAlphaMode::perPart));
            EXPECT_EQ(pixelDifference(group.image, perPart.image, 1), "") << scale << " " << at.x();
        }
    }
}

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

    for (const double width : {0.0, -1.0}) {
        Canvas none;
        none.draw(elementWith(QRectF(0, 0, 60, 60), {stroked(width, true)}));
        EXPECT_TRUE(none.blank()) << width;
    }
}

TEST(GridPainter, UnevenRadiiAreLimitedToHalfTheSmallerSide) {
    const QRectF rect(0, 0, 20, 10);
    EXPECT_EQ(GridPainter::outline(GridShape::Uneven{{50, 50, 50, 50}}, rect, 0),
              GridPainter::outline(GridShape::Uneven{{5, 5, 5, 5}}, rect, 0));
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
        const GridText text{"  ", FakeTextMeasurer::font(), kRed, QRectF(0, 0, 60, 15), 1, c.align, true};
        canvas.draw(elementWith(QRectF(0, 10, 60, 15), {text}));
        // Baseline 22; bar top = round(22 - (0.5 + 3.5)) = 18, one point thick.
        EXPECT_EQ(canvas.alphaAt(c.left + 0.25, 18.25), 255) << static_cast<int>(c.align);
        EXPECT_EQ(canvas.alphaAt(c.right - 0.25, 18.75), 255);
        EXPECT_EQ(canvas.alphaAt(c.left + 1, 17.75), 0);
        EXPECT_EQ(canvas.alphaAt(c.left + 1, 19.25), 0);
        if (c.left > 0) {
            EXPECT_EQ(canvas.alphaAt(c.left - 0.25, 18.5), 0);
        }
        if (c.right < 60) {
            EXPECT_EQ(canvas.alphaAt(c.right + 0.25, 18.5), 0);
        }
    }
}

TEST(GridPainter, StripesStartEveryNinePointsFromMinusTheHeight) {
    EXPECT_EQ(GridPainter::stripeOffsets(QRectF(0, 0, 40, 10)), (QList<double>{-10, -1, 8, 17, 26, 35}));
    Canvas canvas(2);
    canvas.draw(elementWith(QRectF(10, 10, 40, 10), {GridStripes{QRectF(0, 0, 40, 10), 0, kBlue}}));
    // Along the bottom edge (y 20) stripes cross at x = 10 + offset: 18, 27, ...
    EXPECT_GT(canvas.alphaAt(18.25, 19.75), 200);
    EXPECT_GT(canvas.alphaAt(27.25, 19.75), 200);
    EXPECT_EQ(canvas.alphaAt(13.5, 19.75), 0);
    EXPECT_EQ(canvas.alphaAt(22.5, 19.75), 0);
    EXPECT_EQ(canvas.alphaAt(30, 9.5), 0);  // clipped to the rectangle
}

// Stripes drawn on an image come from the painter's own road; recorded into
// a picture they stay Qt's flat-capped lines under a rounded clip, which
// the picture replays onto an image. The two agree to a level or two.
TEST(GridPainter, StripesOnAnImageShowWhatQtStrokesThem) {
    const GridColor translucent{QColor(0, 90, 200, 110)};
    for (const double scale : {1.0, 1.5, 2.0})
        for (const GridColor& color : {kBlue, translucent})
            for (const QRectF frame : {QRectF(3, 4, 50, 40), QRectF(2.25, 3.5, 41.75, 47.3)}) {
                const GridElement element =
                    elementWith(frame, {GridStripes{QRectF(QPointF(0, 0), frame.size()), 4, color}});
                Canvas drawn(scale);
                drawn.draw(element);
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
                EXPECT_EQ(pixelDifference(drawn.image, stroked.image, 2), "")
                    << "scale " << scale << ", alpha " << color.qt.alpha();
                EXPECT_FALSE(drawn.blank());

                // Drawn under a clip (a dirty rectangle), the pixels it lets
                // through are the same.
                const QRectF clip(10, 12, 24, 20);  // whole pixels at every scale here
                Canvas clipped(scale);
                {
                    QPainter qp(&clipped.image);
                    qp.setClipRect(clip);
                    clipped.painter.draw(element, qp);
                }
                const QRect shown = QTransform::fromScale(scale, scale).mapRect(clip).toAlignedRect();
                QImage expected = drawn.image.copy();
                for (int y = 0; y < expected.height(); ++y)
                    for (int x = 0; x < expected.width(); ++x)
                        if (!shown.contains(x, y)) expected.setPixel(x, y, 0);
                EXPECT_EQ(pixelDifference(clipped.image, expected), "") << "clipped, scale " << scale;
            }
}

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
        shape.fill = GridColor(QColor(0, 0, 0, 0));  // only the shadow shows
        Canvas canvas(scale);
        canvas.draw(elementWith(QRectF(20, 20, 20, 20), {shape}));
        EXPECT_EQ(canvas.alphaAt(30, 30), 255) << scale;
        // Halfway across each edge, the same on all four sides.
        const int left = canvas.alphaAt(20, 30), right = canvas.alphaAt(40 - 1 / scale, 30);
        const int top = canvas.alphaAt(30, 20), bottom = canvas.alphaAt(30, 40 - 1 / scale);
        EXPECT_NEAR(left, 128, 40) << scale;
        EXPECT_NEAR(right, left, 2);
        EXPECT_NEAR(top, left, 2);
        EXPECT_NEAR(bottom, left, 2);
        EXPECT_EQ(canvas.alphaAt(30, 15), 0) << scale;  // beyond the blur
        double ink = 0;
        for (int y = 0; y < canvas.image.height(); ++y)
            for (int x = 0; x < canvas.image.width(); ++x) ink += qAlpha(canvas.image.pixel(x, y));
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
                Canvas canvas(scale, QSizeF(100, 100));
                canvas.image.fill(Qt::transparent);
                {
                    QPainter qp(&canvas.image);
                    qp.setViewport(QRect(20, 30, 100, 100));
                    qp.setWindow(QRect(0, 0, 100, 100));
                    for (int drawn = 0; drawn < frame; ++drawn)
                        canvas.painter.draw(GridScene{QSizeF(100, 100), {c.element}}, qp);
                }
                const std::string where =
                    std::string(c.name) + " @" + std::to_string(scale) + " frame " + std::to_string(frame);
                EXPECT_GT(canvas.at(40, 50).red(), 100) << where;  // the element, moved by (20, 30)
                EXPECT_EQ(canvas.alphaAt(60, 80), 0) << where;     // not moved twice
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
    QImage image(QSize(static_cast<int>(60 * scale), static_cast<int>(60 * scale)),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    image.setDevicePixelRatio(scale);
    QPainter qp(&image);
    painter.draw(GridScene{QSizeF(60, 60), {element}}, qp);
    return image;
}

TEST(GridPainter, AKeptShadowImageIsNeverDrawnForAChangedShadow) {
    GridShape base{GridShape::RoundedRect{4}, QRectF(0, 0, 20, 14), GridColor(QColor(0, 0, 0, 0))};
    base.shadow = GridShadow{kBlack, 2, QSizeF(0, 3)};
    const QRectF frame(20, 20, 20, 14);
    struct Case {
        const char* change;
        GridShape shape;
        QRectF frame;
        double scale;
    };
    const auto with = [&](auto change) {
        GridShape shape = base;
        change(shape);
        return shape;
    };
    const QList<Case> cases = {
        {"colour", with([](GridShape& s) { s.shadow->color = GridColor(QColor(0, 0, 255, 128)); }), frame, 1},
        {"size", with([](GridShape& s) { s.rect = QRectF(0, 0, 20, 15); }), frame, 1},
        {"radius", with([](GridShape& s) { s.form = GridShape::RoundedRect{2}; }), frame, 1},
        {"form", with([](GridShape& s) {
             s.form = GridShape::Uneven{{4, 4, 0, 0}};
         }),
         frame, 1},
        {"blur", with([](GridShape& s) { s.shadow->radius = 3; }), frame, 1},
        {"offset", with([](GridShape& s) { s.shadow->offset = QSizeF(1, 3); }), frame, 1},
        {"sub-pixel offset", base, frame.translated(0.25, 0.5), 1},
        {"whole-pixel offset", base, frame.translated(3, 5), 1},
        {"scale", base, frame, 2},
    };
    for (const Case& c : cases) {
        Canvas warm;  // keeps the base shadow's image first
        const QImage before = paintedBy(warm.painter, elementWith(frame, {base}), 1);
        const QImage kept = paintedBy(warm.painter, elementWith(c.frame, {c.shape}), c.scale);
        GridPainter fresh(warm.style);
        const QImage made = paintedBy(fresh, elementWith(c.frame, {c.shape}), c.scale);
        EXPECT_EQ(pixelDifference(kept, made), "") << c.change;
        if (c.scale == 1) {
            EXPECT_NE(pixelDifference(before, made), "") << c.change << " changes nothing";
        }
        // Drawn again from the kept image: the same pixels.
        EXPECT_EQ(pixelDifference(paintedBy(warm.painter, elementWith(c.frame, {c.shape}), c.scale), made),
                  "")
            << c.change;
    }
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
    const GridElement base = elementWith(QRectF(18, 20, 24, 16), {card, label}, 0.6, GridAlphaMode::group);
    struct Case {
        const char* change;
        GridElement element;
        double scale;
        bool shows = true;  // whether the change shows at all
    };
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
        paintedBy(warm.painter, base, 1);
        const QImage before = paintedBy(warm.painter, base, 1);
        const QImage kept = paintedBy(warm.painter, c.element, c.scale);
        GridPainter fresh(warm.style);
        const QImage made = paintedBy(fresh, c.element, c.scale);
        EXPECT_EQ(pixelDifference(kept, made), "") << c.change;
        if (c.scale == 1 && c.shows) {
            EXPECT_NE(pixelDifference(before, made), "") << c.change << " changes nothing";
        }
        // Drawn again and again: its image made, then composited.
        // Composited from an image, an element shows what drawing it part by
        // part shows (as a painter that keeps no element images does).
        const QImage again = paintedBy(warm.painter, c.element, c.scale);
        GridPainter direct(warm.style, GridPainter::kDefaultMaxTintedImages,
                           GridPainter::kDefaultMaxShadowBytes, 0);
        paintedBy(direct, c.element, c.scale);
        EXPECT_EQ(pixelDifference(paintedBy(direct, c.element, c.scale), again, 2), "") << c.change;
        EXPECT_EQ(pixelDifference(paintedBy(warm.painter, c.element, c.scale), again), "") << c.change;
    }
}

TEST(GridPainter, AnElementDrawnAgainShowsWhatItsPartsDrawWhereverTheyLieInItsFrame) {
    GridText label;
    label.rect = QRectF(36, 38, 12, 15);
    label.string = QStringLiteral("ab");
    label.font = FakeTextMeasurer::font();
    label.color = kBlack;
    label.lines = 1;
    GridShape ring{GridShape::RoundedRect{4}, QRectF(30, 30, 20, 24), kRed};
    ring.stroke = GridStroke{kBlue, 1, {}, 0, true};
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
            GridPainter direct(warm.style, GridPainter::kDefaultMaxTintedImages,
                               GridPainter::kDefaultMaxShadowBytes, 0);
            EXPECT_EQ(pixelDifference(paintedBy(direct, c.element, scale), again, c.tolerance), "")
                << c.name << " at scale " << scale;
        }
}

TEST(GridPainter, KeptElementImagesStayWithinTheirBudgetAndAFrameNeverPushesOutItsOwn) {
    QImage tenByTen(QSize(10, 10), QImage::Format_ARGB32_Premultiplied);  // 400 bytes
    tenByTen.fill(Qt::red);
    GridElementImageCache cache(1200);
    const auto look = [](const char* id) {
        GridElement element = elementWith(QRectF(0, 0, 10, 10), {filled(QRectF(0, 0, 10, 10), kRed)});
        element.id = id;
        return GridElementImageCache::Look{element, 1, 1, 0.25, 0};
    };
    for (const char* id : {"a", "b", "c", "d"}) cache.store(look(id), {tenByTen, QPoint(0, 0)}, 1);
    EXPECT_EQ(cache.bytes(), 1200u);
    for (const char* id : {"a", "b", "c"}) EXPECT_TRUE(cache.find(look(id), 1)) << id;
    EXPECT_FALSE(cache.find(look("d"), 1));  // the frame's own images stay; the new one is not kept
    EXPECT_FALSE(cache.hasRoom(400, 1));
    EXPECT_TRUE(cache.hasRoom(400, 2));

    EXPECT_TRUE(cache.find(look("a"), 2));
    cache.store(look("e"), {tenByTen, QPoint(0, 0)}, 2);  // b is the least recently used
    EXPECT_EQ(cache.bytes(), 1200u);
    EXPECT_FALSE(cache.find(look("b"), 2));
    for (const char* id : {"a", "c", "e"}) EXPECT_TRUE(cache.find(look(id), 2)) << id;

    GridElementImageCache::Look moved = look("a");
    moved.fractionX = 0.5;  // another sub-pixel place is another look
    EXPECT_FALSE(cache.find(moved, 2));
    cache.store(look("huge"), {QImage(QSize(40, 40), QImage::Format_ARGB32_Premultiplied), QPoint(0, 0)}, 3);
    EXPECT_FALSE(cache.find(look("huge"), 3));  // larger than the whole budget
    EXPECT_EQ(cache.bytes(), 1200u);
}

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
    GridPainter painter(style, 2, GridPainter::kDefaultMaxShadowBytes, 0);
    QImage image(QSize(40, 40), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    const auto drawIn = [&](const QColor& color) {
        image.fill(Qt::transparent);
        QPainter qp(&image);
        painter.draw(elementWith(QRectF(0, 0, 20, 20), {GridSymbol{"circle.fill", 12, GridFontWeight::regular,
                                                                   GridColor(color), QPointF(2, 2)}}),
                     qp);
        qp.end();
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
    for (const auto& [color, tints] : steps) {
        EXPECT_EQ(drawIn(color), color) << color.name().toStdString();
        EXPECT_EQ(painter.tintCount(), tints) << color.name().toStdString();
    }
}

TEST(GridPainter, RepaintingUnchangedTextLaysOutNothing) {
    Canvas canvas(1, QSizeF(200, 200));
    QList<GridElement> elements;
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
    const int baselinePixel = static_cast<int>((10 + font.ascent) * 2);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = QColor::fromRgba(image.pixel(x, y));
            if (c.alpha() == 0) continue;
            (y < baselinePixel ? inkAbove : inkBelow) += 1;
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
    GridShape shadowed{GridShape::RoundedRect{4}, QRectF(0, 0, inf, 10), kRed};
    shadowed.shadow = GridShadow{kBlack, nan, QSizeF(0, nan)};
    Canvas canvas;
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

// A dense three-column band with every kind of part, some elements
// straddling column edges or the gutter, some composited as a group; every
// part stays within the dirty outset of its element's frame.
GridScene busyColumns(const GridStyle& style) {
    const GridFont& title = style.font(GridFontRole::tileTitle);
    GridScene scene{QSizeF(340, 200), {}};
    scene.elements.append(
        elementWith(QRectF(0, 0, 40, 200), {GridLines{{QPointF(0, 50), QPointF(40, 50)}, kBlack, 1}}));
    for (int i = 0; i < 36; ++i) {
        const double x = 40 + (i % 9) * 33.3 + (i % 4 == 0 ? 20 : 0);
        const QRectF frame(x, (i * 17) % 170, 31.7 + (i % 3) * 17, 22.5 + (i % 5) * 6);
        GridShape body{GridShape::RoundedRect{4}, QRectF(QPointF(0, 0), frame.size()),
                       GridColor(QColor::fromHsv((i * 37) % 360, 120, 230, 220))};
        body.stroke = GridStroke{kBlue, 1, i % 5 == 0 ? QList<double>{3, 2} : QList<double>{}, 0, i % 2 == 0};
        if (i % 7 == 0) body.shadow = GridShadow{GridColor(QColor(0, 0, 0, 90)), 1.5, QSizeF(0, 1)};
        QList<GridPart> parts{
            body,
            GridShape{GridShape::Uneven{{4, 4, 0, 0}}, QRectF(0, 0, 3, frame.height()), kRed},
            GridText{QString("Planning %1 with the group").arg(i), title, kBlack,
                     QRectF(6, 2, frame.width() - 8, frame.height()), frame.height() >= 34 ? 2 : 1,
                     GridText::Align::leading, i % 6 == 0},
        };
        if (i % 4 == 1)
            parts.append(GridSymbol{"circle.fill", 10, GridFontWeight::regular, kRed, QPointF(2, 2)});
        if (i % 9 == 2) parts.append(GridStripes{QRectF(QPointF(0, 0), frame.size()), 4, kBlack});
        GridElement element = elementWith(frame, parts, i % 3 == 0 ? 0.55 : 1,
                                          i % 2 ? GridAlphaMode::group : GridAlphaMode::perPart);
        element.id = QString("e%1").arg(i);
        scene.elements.append(element);
    }
    return scene;
}

TEST(GridPainter, ParallelColumnsPaintWhatOneThreadPaints) {
    struct Case {
        double scale;
        std::optional<QRectF> dirty;
    };
    const Case cases[] = {
        {1, std::nullopt},
        {2, std::nullopt},
        {2, QRectF(60, 30, 150, 100)},
        {1, QRectF(0, 20, 120, 60)},
    };
    const QList<QRectF> columns = {QRectF(40, 0, 100, 200), QRectF(140, 0, 100, 200),
                                   QRectF(240, 0, 100, 200)};
    const QPointF origin(0, 10);
    for (const Case& c : cases) {
        const auto style = std::make_shared<const GridStyle>(
            GridStyleInputs(AppTheme::fallback(), TimeDisplayMode::twentyFourHour, c.scale,
                            GridIdiom::desktop, 1,
                            GridSystemColors{GridColor(QColor(Qt::gray)), GridColor(QColor(Qt::gray))}),
            GridPlatform::standard());
        const GridScene scene = busyColumns(*style);
        const auto blank = [&] {
            QImage image(QSize(340 * c.scale, 180 * c.scale), QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::white);
            image.setDevicePixelRatio(c.scale);
            return image;
        };
        // A frame painted by one thread; only the dirty pixels are painted.
        const auto serialFrame = [&](GridPainter& painter) {
            QImage serial = blank();
            {
                QPainter qp(&serial);
                qp.translate(-origin);
                painter.draw(scene, qp, c.dirty.value_or(QRectF(origin, QSizeF(340, 180))));
            }
            QImage expected = blank();
            const QRect dirtyPixels =
                c.dirty ? QRect((c.dirty->x() - origin.x()) * c.scale, (c.dirty->y() - origin.y()) * c.scale,
                                c.dirty->width() * c.scale, c.dirty->height() * c.scale)
                        : serial.rect();
            for (int y = dirtyPixels.top(); y <= dirtyPixels.bottom(); ++y)
                for (int x = dirtyPixels.left(); x <= dirtyPixels.right(); ++x)
                    expected.setPixel(x, y, serial.pixel(x, y));
            return expected;
        };
        GridPainter serialPainter(style);
        const QImage expected = serialFrame(serialPainter);
        QImage parallel = blank();
        GridPainter painter(style);
        painter.drawParallel(scene, parallel, origin, c.dirty, columns);
        EXPECT_NE(parallel, blank()) << c.scale;
        EXPECT_EQ(pixelDifference(parallel, expected), "") << c.scale << (c.dirty ? " dirty" : "");
        // Later frames of the same painters (elements composited from kept
        // images) agree too, and show the first frame's pixels (to two colour
        // levels where parts blend at an alpha).
        for (int frame = 2; frame <= 3; ++frame) {
            const QImage later = serialFrame(serialPainter);
            QImage laterParallel = blank();
            painter.drawParallel(scene, laterParallel, origin, c.dirty, columns);
            EXPECT_EQ(pixelDifference(laterParallel, later), "") << c.scale << " frame " << frame;
            EXPECT_EQ(pixelDifference(later, expected, 2), "") << c.scale << " frame " << frame;
        }
    }
}

using test::PoolThreads;

// Two tall columns of tiles, several crossing into the next column, with
// shadows (which reach beyond their frames), faded as a group, with solid
// or dashed outlines (opaque and translucent), stripes, symbols or wrapped
// text; under them a translucent tint, hour lines and a rule across the
// column edge, as a week grid has them; a line across both columns and the
// gutter, and a tile partly outside the painted area.
GridScene tallColumns(const GridStyle& style) {
    const GridFont& title = style.font(GridFontRole::tileTitle);
    GridScene scene{QSizeF(300, 400), {}};
    scene.elements.append(elementWith(
        QRectF(0, 0, 40, 400),
        {GridText{"09", title, kBlack, QRectF(4, 97, 30, 14), 1, GridText::Align::trailing, false}}));
    const QColor translucent(20, 90, 200, 140);
    scene.elements.append(elementWith(QRectF(90, 0, 110.3, 400),
                                      {filled(QRectF(0, 0, 110.3, 400), GridColor(QColor(0, 0, 0, 12)))}));
    for (const auto& [x, color] :
         {std::pair{39.7, QColor(0, 0, 0, 40)}, std::pair{139.6, QColor(0, 0, 0, 255)}}) {
        GridLines hours{{}, GridColor(color), 0.5};
        for (int hour = 0; hour < 10; ++hour) {
            hours.segments.append(QPointF(0, 12.25 + hour * 40.3));
            hours.segments.append(QPointF(101.2, 12.25 + hour * 40.3));
        }
        scene.elements.append(elementWith(QRectF(x, 0, 101.2, 400), {hours}));
    }
    scene.elements.append(elementWith(QRectF(139.6, 0, 0.75, 400),
                                      {filled(QRectF(0, 0, 0.75, 400), GridColor(QColor(90, 90, 90)))}));
    for (int i = 0; i < 14; ++i) {
        const double x = 40 + (i % 2) * 100 + (i % 3) * 11.5;
        const QRectF frame(x, -20 + i * 29.3, 52.25 + (i % 4) * 9, 70.5 + (i % 5) * 47);
        GridShape body{GridShape::RoundedRect{4.0 + i % 3}, QRectF(QPointF(0, 0), frame.size()),
                       GridColor(QColor::fromHsv((i * 53) % 360, 140, 225, i % 2 ? 255 : 200))};
        const GridColor stroke = i % 4 < 2 ? kBlue : GridColor(translucent);
        body.stroke = GridStroke{stroke, i % 3 == 0 ? 1.5 : 1,
                                 i % 3 != 1 ? QList<double>{3, 2} : QList<double>{}, 0.5 * i, i % 2 == 0};
        if (i % 3 == 2)
            body.shadow = GridShadow{GridColor(QColor(0, 0, 0, 110)), 2.0 + i % 2, QSizeF(0.5, 1.5)};
        QList<GridPart> parts{
            body,
            GridShape{GridShape::Uneven{{4, 4, 0, 0}}, QRectF(0, 0, 3, frame.height()), kRed},
            GridText{QString("Quarterly planning %1 with the whole group").arg(i), title, kBlack,
                     QRectF(6, 2, frame.width() - 8, frame.height() - 4), 4, GridText::Align::leading,
                     i % 5 == 0},
        };
        if (i % 4 == 1) parts.append(GridStripes{QRectF(QPointF(0, 0), frame.size()), 4, kBlack});
        if (i % 4 == 2)
            parts.append(GridSymbol{"circle.fill", 10, GridFontWeight::regular, kRed,
                                    QPointF(frame.width() - 13, 3.5)});
        scene.elements.append(elementWith(frame, parts, i % 3 == 1 ? 1 : 0.55,
                                          i % 2 ? GridAlphaMode::group : GridAlphaMode::perPart));
    }
    scene.elements.append(
        elementWith(QRectF(0, 211.25, 300, 1.5), {filled(QRectF(0, 0, 300, 1.5), GridColor(translucent))}));
    return scene;
}

TEST(GridPainter, ParallelColumnsFilledByTheirWorkersShowWhatOneThreadPaintsOverTheFill) {
    const QList<QRectF> columns = {QRectF(40, 0, 100, 400), QRectF(140, 0, 100, 400)};
    const QPointF origin(0, 15);
    const QSizeF shown(300, 360);
    for (const int threads : {2, 8}) {
        const PoolThreads pool(threads);
        for (const double scale : {1.0, 2.0, 1.5}) {
            for (const std::optional<QRectF> dirty :
                 {std::optional<QRectF>(), std::optional(QRectF(70, 60, 130, 250))}) {
                SCOPED_TRACE(testing::Message()
                             << threads << " threads, scale " << scale << (dirty ? ", dirty" : ""));
                const auto style = std::make_shared<const GridStyle>(
                    GridStyleInputs(
                        AppTheme::fallback(), TimeDisplayMode::twentyFourHour, scale, GridIdiom::desktop, 1,
                        GridSystemColors{GridColor(QColor(Qt::gray)), GridColor(QColor(Qt::gray))}),
                    GridPlatform::standard());
                const GridScene scene = tallColumns(*style);
                const auto filledWith = [&](const QColor& color) {
                    QImage image(QSize(static_cast<int>(shown.width() * scale),
                                       static_cast<int>(shown.height() * scale)),
                                 QImage::Format_ARGB32_Premultiplied);
                    image.fill(color);
                    image.setDevicePixelRatio(scale);
                    return image;
                };
                const QRectF area = dirty.value_or(QRectF(origin, shown));
                const QRect areaPixels(QPoint(std::floor((area.left() - origin.x()) * scale),
                                              std::floor((area.top() - origin.y()) * scale)),
                                       QPoint(std::ceil((area.right() - origin.x()) * scale) - 1,
                                              std::ceil((area.bottom() - origin.y()) * scale) - 1));
                // One thread paints the whole scene over white, unclipped;
                // only the area's pixels are expected, the rest stays magenta.
                QImage serial = filledWith(Qt::white);
                {
                    GridPainter one(style);
                    QPainter qp(&serial);
                    qp.translate(-origin);
                    one.draw(scene, qp, area);
                }
                QImage expected = filledWith(Qt::magenta);
                for (int y = 0; y < expected.height(); ++y)
                    for (int x = 0; x < expected.width(); ++x)
                        if (areaPixels.contains(x, y)) expected.setPixel(x, y, serial.pixel(x, y));

                // The caller fills the area, or the workers do.
                QImage callerFilled = filledWith(Qt::magenta);
                for (int y = areaPixels.top(); y <= areaPixels.bottom(); ++y)
                    for (int x = areaPixels.left(); x <= areaPixels.right(); ++x)
                        callerFilled.setPixel(x, y, QColor(Qt::white).rgba());
                QImage workerFilled = filledWith(Qt::magenta);
                GridPainter painter(style);
                painter.drawParallel(scene, callerFilled, origin, dirty, columns);
                EXPECT_EQ(pixelDifference(callerFilled, expected), "");
                GridPainter other(style);
                other.drawParallel(scene, workerFilled, origin, dirty, columns, QColor(Qt::white));
                EXPECT_EQ(pixelDifference(workerFilled, expected), "");
            }
        }
    }
}

}  // namespace
}  // namespace orvu

namespace orvu {
namespace {

// A 60 x 60 point image at `scale`, transparent, painted by `paint` with a
// painter clipped to `clip` (in points) when there is one.
template <typename Paint>
QImage paintedWith(double scale, std::optional<QRectF> clip, Paint paint) {
    QImage image(QSize(static_cast<int>(60 * scale), static_cast<int>(60 * scale)),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    image.setDevicePixelRatio(scale);
    QPainter qp(&image);
    if (clip) qp.setClipRect(*clip);
    paint(qp);
    return image;
}

// A shape's outline: a fill, or a stroke of `width` inside or outside.
struct Outline {
    double width = 0;  // 0: a fill
    bool inside = true;
};

// A shape of `form` at the origin, filled or outlined in `ink` as `outline` says.
GridShape shapeWith(const GridShape::Form& form, QSizeF size, const GridColor& ink, Outline outline) {
    GridShape shape{form, QRectF(QPointF(0, 0), size), std::nullopt};
    if (outline.width > 0)
        shape.stroke = GridStroke{ink, outline.width, {}, 0, outline.inside};
    else
        shape.fill = ink;
    return shape;
}

// " at scale s, (x, y)", and " clipped" when clipped: where a drawing was made.
std::string placedAt(double scale, QPointF place, bool clipped) {
    return " at scale " + std::to_string(scale) + ", (" + std::to_string(place.x()) + ", " +
           std::to_string(place.y()) + ")" + (clipped ? " clipped" : "");
}

// `shape` drawn by `painter` as an element of `size` at `place`, on `paper`
// at `scale` under `clip`.
QImage drawnOnPaper(GridPainter& painter, const GridShape& shape, QSizeF size, QPointF place, double scale,
                    std::optional<QRectF> clip, const QColor& paper) {
    return paintedWith(scale, clip, [&](QPainter& p) {
        p.fillRect(QRectF(0, 0, 60, 60), paper);
        painter.draw(elementWith(QRectF(place, size), {shape}), p);
    });
}

// What `qt` paints itself at `place` (antialiased, in the element's space),
// on `paper` at `scale` under `clip`.
template <typename QtPaint>
QImage qtOnPaper(QtPaint qt, QPointF place, double scale, std::optional<QRectF> clip, const QColor& paper) {
    return paintedWith(scale, clip, [&](QPainter& p) {
        p.fillRect(QRectF(0, 0, 60, 60), paper);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(place);
        qt(p);
    });
}

// How `shape` drawn by `painter` differs from what `qt` paints itself
// there: empty when every pixel agrees.
template <typename QtPaint>
std::string differenceFromQt(GridPainter& painter, const GridShape& shape, QSizeF size, QPointF place,
                             double scale, std::optional<QRectF> clip, const QColor& paper, QtPaint qt) {
    return pixelDifference(drawnOnPaper(painter, shape, size, place, scale, clip, paper),
                           qtOnPaper(qt, place, scale, clip, paper));
}

TEST(GridPainter, TranslucentShapesOfManyRowsShowWhatQtDrawsDirectly) {
    const QColor translucent(0, 0, 255, 120);
    const QRectF tile(0, 0, 30, 44);
    const auto outline = [&](double inset) {
        return GridPainter::outline(GridShape::RoundedRect{4}, tile, inset);
    };
    struct Case {
        const char* name;
        GridPart shape;
        double alpha;
        std::function<void(QPainter&)> direct;  // the same in plain QPainter calls
        int tolerance = 1;
    };
    GridShape ring{GridShape::RoundedRect{4}, tile, std::nullopt};
    ring.stroke = GridStroke{GridColor(translucent), 2, {}, 0, true};
    GridShape dashed{GridShape::RoundedRect{4}, tile, std::nullopt};
    dashed.stroke = GridStroke{GridColor(translucent), 1, {3, 2}, 0, true};
    QList<Case> cases = {
        {"translucent fill", filled(tile, GridColor(translucent), GridShape::RoundedRect{4}), 1,
         [&](QPainter& p) { p.fillPath(outline(0), translucent); }},
        {"opaque fill of a faded element", filled(tile, kRed, GridShape::RoundedRect{4}), 0.55,
         [&](QPainter& p) {
             p.setOpacity(0.55);
             p.fillPath(outline(0), kRed.qt);
         }},
        {"inside outline", ring, 1,
         [&](QPainter& p) {
             QPainterPath path = outline(0);
             path.addPath(outline(2));
             path.setFillRule(Qt::OddEvenFill);
             p.fillPath(path, translucent);
         }},
        {"dashed outline", dashed, 1,
         [&](QPainter& p) {
             QPen pen(translucent, 1);
             pen.setJoinStyle(Qt::MiterJoin);
             pen.setCapStyle(Qt::FlatCap);
             pen.setDashPattern({3, 2});
             p.strokePath(outline(0.5), pen);
         },
         // Where a one-pixel pen's dash pieces overlap at a corner, the
         // overlap shows the colour once, not twice; a wider pen's dashes on
         // a side are filled as rectangles, whose edges Qt's rasterisers
         // round apart by up to a few dozen levels.
         24},
    };
    // Hour lines, thin and thick, across and down the tile.
    const QList<QLineF> lines{QLineF(0, 10, 30, 10), QLineF(0, 30.3, 30, 30.3), QLineF(15.2, 0, 15.2, 44)};
    QList<QPointF> ends;
    for (const QLineF& line : lines) ends << line.p1() << line.p2();
    for (const double width : {0.5, 1.5}) {
        cases.append({width < 1 ? "thin translucent lines" : "thick translucent lines",
                      GridLines{ends, GridColor(translucent), width}, 1,
                      [lines, width, translucent](QPainter& p) {
                          QPen pen(translucent, width);
                          pen.setCapStyle(Qt::FlatCap);
                          p.setPen(pen);
                          p.drawLines(lines);
                      },
                      // Where two lines cross, each composite rounds once.
                      2});
    }
    const QPointF at(10.3, 5.6);
    for (const double scale : {1.0, 2.0})
        for (const std::optional<QRectF> clip :
             {std::optional<QRectF>(), std::optional<QRectF>(QRectF(0, 20, 60, 17.5))})
            for (const Case& c : cases) {
                GridPainter painter(styleAt(scale), GridPainter::kDefaultMaxTintedImages,
                                    GridPainter::kDefaultMaxShadowBytes, 0);
                const QImage drawn = paintedWith(scale, clip, [&](QPainter& p) {
                    painter.draw(elementWith(QRectF(at, tile.size()), {c.shape}, c.alpha), p);
                });
                const QImage direct = paintedWith(scale, clip, [&](QPainter& p) {
                    p.setRenderHint(QPainter::Antialiasing);
                    p.translate(at);
                    c.direct(p);
                });
                EXPECT_EQ(pixelDifference(drawn, direct, c.tolerance), "")
                    << c.name << " at scale " << scale << (clip ? " clipped" : "");
                EXPECT_NE(pixelDifference(drawn, paintedWith(scale, clip, [](QPainter&) {})), "") << c.name;
            }
}

TEST(GridPainter, FilledAndOutlinedBoxesShowExactlyWhatQtFillsForTheirWholeOutlines) {
    // Boxes whose sides fall on whole device pixels are filled in bands
    // between their corners, and so are translucent boxes without corners
    // (a rectangle whose top and bottom do); others whole. Either way every pixel matches
    // filling the whole outline, also under a clip and a faded element.
    const QColor paper(250, 240, 200);
    const GridColor ink(QColor(20, 90, 160));
    const QList<GridShape::Form> forms = {GridShape::RoundedRect{4}, GridShape::Uneven{{4, 4, 0, 0}},
                                          GridShape::Uneven{{0, 6, 2, 0}}, GridShape::Rect{},
                                          GridShape::Capsule{}};
    const Outline outlines[] = {{0, true}, {1, true}, {2, true}, {1, false}};
    for (const double scale : {1.0, 2.0, 1.5})
        for (const QSizeF size : {QSizeF(23, 41), QSizeF(30, 1)})  // tall, and a line one point high
            for (const QPointF at :
                 {QPointF(10, 10), QPointF(10, 7.25), QPointF(10.5, 7.3), QPointF(10.3, 5)})
                for (const std::optional<QRectF> clip :
                     {std::optional<QRectF>(), std::optional<QRectF>(QRectF(0, 20, 60, 17.5))})
                    for (qsizetype f = 0; f < forms.size(); ++f)
                        for (const Outline& o : outlines)
                            for (const double alpha : {1.0, 0.55}) {
                                const GridShape shape = shapeWith(forms[f], size, ink, o);
                                GridPainter painter(styleAt(scale), GridPainter::kDefaultMaxTintedImages,
                                                    GridPainter::kDefaultMaxShadowBytes, 0);
                                const QImage drawn = paintedWith(scale, clip, [&](QPainter& p) {
                                    p.fillRect(QRectF(0, 0, 60, 60), paper);
                                    painter.draw(elementWith(QRectF(at, size), {shape}, alpha), p);
                                });
                                const QImage direct = paintedWith(scale, clip, [&](QPainter& p) {
                                    p.fillRect(QRectF(0, 0, 60, 60), paper);
                                    p.setRenderHint(QPainter::Antialiasing);
                                    p.translate(at);
                                    p.setOpacity(alpha);
                                    // An inside outline without room inside draws nothing.
                                    if (o.width > 0 && o.inside && !(size.height() > o.width)) return;
                                    const double outer = o.width > 0 && !o.inside ? -o.width / 2 : 0;
                                    QPainterPath path = GridPainter::outline(forms[f], shape.rect, outer);
                                    if (o.width > 0)
                                        path.addPath(
                                            GridPainter::outline(forms[f], shape.rect, outer + o.width));
                                    path.setFillRule(Qt::OddEvenFill);
                                    p.fillPath(path, ink.qt);
                                });
                                // A faded shape is composited from an image of it in
                                // its opaque colour: within a level.
                                EXPECT_EQ(pixelDifference(drawn, direct, alpha < 1 ? 1 : 0), "")
                                    << size.height() << " high, form " << f << ", outline " << o.width
                                    << (o.inside ? " inside" : " outside") << " at scale " << scale << ", ("
                                    << at.x() << ", " << at.y() << ")" << (clip ? " clipped" : "")
                                    << ", alpha " << alpha;
                            }
}

// An opaque fill covers its shadow: the shadow's pixels wholly under the
// fill are left out, and every pixel shows what the shadow drawn whole and
// Qt's fill of the outline over it show.
TEST(GridPainter, AShadowUnderAnOpaqueFillShowsWhatTheWholeShadowUnderTheFillShows) {
    const QColor paper(250, 240, 200);
    const GridColor ink(QColor(20, 90, 160));
    const GridShadow shadow{GridColor(QColor(0, 0, 0, 90)), 1.5, QSizeF(0, 1)};
    const QList<GridShape::Form> forms = {GridShape::RoundedRect{4}, GridShape::Rect{}, GridShape::Capsule{},
                                          GridShape::Uneven{{0, 6, 2, 0}}};
    for (const double scale : {1.0, 1.5, 2.0})
        for (const QPointF at : {QPointF(10, 10), QPointF(10.3, 7.6)})
            for (qsizetype f = 0; f < forms.size(); ++f) {
                GridShape shape{forms[f], QRectF(0, 0, 31, 23), ink};
                shape.shadow = shadow;
                GridPainter painter(styleAt(scale), GridPainter::kDefaultMaxTintedImages,
                                    GridPainter::kDefaultMaxShadowBytes, 0);
                const QImage drawn = paintedWith(scale, std::nullopt, [&](QPainter& p) {
                    p.fillRect(QRectF(0, 0, 60, 60), paper);
                    painter.draw(elementWith(QRectF(at, shape.rect.size()), {shape}), p);
                });
                // A clear fill leaves the shadow whole.
                GridShape shadowOnly = shape;
                shadowOnly.fill = GridColor(QColor(0, 0, 0, 0));
                const QImage expected = paintedWith(scale, std::nullopt, [&](QPainter& p) {
                    p.fillRect(QRectF(0, 0, 60, 60), paper);
                    painter.draw(elementWith(QRectF(at, shape.rect.size()), {shadowOnly}), p);
                    p.setRenderHint(QPainter::Antialiasing);
                    p.translate(at);
                    p.fillPath(GridPainter::outline(forms[f], shape.rect, 0), ink.qt);
                });
                EXPECT_EQ(pixelDifference(drawn, expected), "")
                    << "form " << f << " at scale " << scale << ", (" << at.x() << ", " << at.y() << ")";
            }
}

// How many pixels of `a` and `b` differ by more than `tolerance` in a
// channel, `b` read `shift` pixels further on.
int pixelsBeyond(const QImage& a, const QImage& b, int tolerance, QPoint shift = QPoint()) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QPoint there = QPoint(x, y) + shift;
            if (b.rect().contains(there) && channelsDiffer(a.pixel(x, y), b.pixel(there), tolerance)) ++count;
        }
    return count;
}

TEST(GridPainter, DashedOutlinesShowQtsDashesAndTheSamePixelsWhereverTheyLie) {
    // A dashed outline of a box whose pen is wider than a device pixel is
    // filled dash by dash along the outline Qt flattens: it shows Qt's
    // dashed stroke but for the rounding of the rasterisers (a dash on a
    // side is filled as a rectangle) and the chords of a corner, and the
    // same pixels, to a level or two, wherever it lies. Qt strokes the
    // others (thinner pens and circles), exactly as it strokes the outline
    // itself.
    const QColor paper(250, 240, 200);
    const GridColor ink(QColor(20, 90, 160));
    const QList<GridShape::Form> forms = {GridShape::RoundedRect{4},
                                          GridShape::Uneven{{4, 4, 0, 0}},
                                          GridShape::Uneven{{0, 6, 2, 0}},
                                          GridShape::Rect{},
                                          GridShape::Capsule{},
                                          GridShape::Circle{}};
    struct Dashes {
        QList<double> lengths;
        double phase = 0;
    };
    const Dashes dashes[] = {{{3, 2}, 0}, {{3, 2}, 2.5}, {{4}, 1}, {{2, 1, 0.5, 1}, 0}};
    const QPointF moved(8, 4);  // whole device pixels at every scale
    for (const double scale : {1.0, 2.0, 1.5})
        for (const double width : {1.0, 2.0, 1.5})
            for (const QPointF at :
                 {QPointF(10, 10), QPointF(10, 7.25), QPointF(10.5, 7.3), QPointF(13.3, 5)})
                for (const std::optional<QRectF> clip :
                     {std::optional<QRectF>(), std::optional<QRectF>(QRectF(0, 20, 60, 17.5))})
                    for (qsizetype f = 0; f < forms.size(); ++f)
                        for (const Dashes& d : dashes)
                            for (const bool inside : {true, false}) {
                                const QSizeF size(23, 31);
                                GridShape shape{forms[f], QRectF(QPointF(0, 0), size), std::nullopt};
                                shape.stroke = GridStroke{ink, width, d.lengths, d.phase, inside};
                                GridPainter painter(styleAt(scale), GridPainter::kDefaultMaxTintedImages,
                                                    GridPainter::kDefaultMaxShadowBytes, 0);
                                const auto stroke = [&](QPainter& p) {
                                    QPen pen(ink.qt, width);
                                    pen.setJoinStyle(Qt::MiterJoin);
                                    pen.setCapStyle(Qt::FlatCap);
                                    QList<qreal> pattern;
                                    for (const double length : d.lengths) pattern.append(length / width);
                                    if (pattern.size() % 2 == 1) pattern += pattern;
                                    pen.setDashPattern(pattern);
                                    pen.setDashOffset(d.phase / width);
                                    p.strokePath(
                                        GridPainter::outline(forms[f], shape.rect, inside ? width / 2 : 0),
                                        pen);
                                };
                                const auto where = [&](QPointF place) {
                                    return "form " + std::to_string(f) + ", width " + std::to_string(width) +
                                           (inside ? " inside" : " outside") + ", dashes " +
                                           std::to_string(d.lengths.size()) + " phase " +
                                           std::to_string(d.phase) + placedAt(scale, place, clip.has_value());
                                };
                                const auto drawnAt = [&](QPointF place) {
                                    return drawnOnPaper(painter, shape, size, place, scale, clip, paper);
                                };
                                const auto qtAt = [&](QPointF place) {
                                    return qtOnPaper(stroke, place, scale, clip, paper);
                                };
                                const QPointF later = at + moved;
                                const bool filled =
                                    width * scale > 1 && !std::holds_alternative<GridShape::Circle>(forms[f]);
                                if (!filled) {
                                    EXPECT_EQ(pixelDifference(drawnAt(at), qtAt(at)), "") << where(at);
                                    EXPECT_EQ(pixelDifference(drawnAt(later), qtAt(later)), "")
                                        << where(later);
                                    continue;
                                }
                                const QImage first = drawnAt(at);
                                // The rasterisers round edges apart by up to
                                // a few dozen levels; a few pixels of a dash's
                                // ends or a corner differ more, where the
                                // chords or a coordinate's rounding shift them.
                                EXPECT_LE(pixelsBeyond(first, qtAt(at), 48), 12) << where(at);
                                if (!clip) {
                                    EXPECT_EQ(
                                        pixelsBeyond(first, drawnAt(later), 2, (moved * scale).toPoint()), 0)
                                        << where(later);
                                }
                            }
}

TEST(GridPainter, FilledAndOutlinedShapesDrawnAgainElsewhereShowExactlyWhatQtFills) {
    // A painter keeps the filled outlines it cannot band and composites an
    // equal one at the same sub-pixel place from its image; the first and
    // the later drawing show exactly what Qt fills for the whole outline.
    const QColor paper(250, 240, 200);
    const GridColor ink(QColor(20, 90, 160));
    const QList<GridShape::Form> forms = {GridShape::RoundedRect{4}, GridShape::Uneven{{0, 6, 2, 0}},
                                          GridShape::Rect{}, GridShape::Capsule{}, GridShape::Circle{}};
    const Outline outlines[] = {{0, true}, {1, true}, {2, false}};
    const QPointF moved(8, 4);  // whole device pixels at every scale
    for (const double scale : {1.0, 2.0, 1.5})
        for (const QSizeF size : {QSizeF(23.3, 41), QSizeF(30, 7.6)})
            for (const QPointF at : {QPointF(10, 7.25), QPointF(10.5, 7.3), QPointF(10.3, 5)})
                for (const std::optional<QRectF> clip :
                     {std::optional<QRectF>(), std::optional<QRectF>(QRectF(0, 20, 60, 17.5))})
                    for (qsizetype f = 0; f < forms.size(); ++f)
                        for (const Outline& o : outlines) {
                            const GridShape shape = shapeWith(forms[f], size, ink, o);
                            GridPainter painter(styleAt(scale), GridPainter::kDefaultMaxTintedImages,
                                                GridPainter::kDefaultMaxShadowBytes, 0);
                            const auto fill = [&](QPainter& p) {
                                const double outer = o.width > 0 && !o.inside ? -o.width / 2 : 0;
                                QPainterPath path = GridPainter::outline(forms[f], shape.rect, outer);
                                if (o.width > 0)
                                    path.addPath(GridPainter::outline(forms[f], shape.rect, outer + o.width));
                                path.setFillRule(Qt::OddEvenFill);
                                p.fillPath(path, ink.qt);
                            };
                            const auto differs = [&](QPointF place) {
                                return differenceFromQt(painter, shape, size, place, scale, clip, paper,
                                                        fill);
                            };
                            const auto where = [&](QPointF place) {
                                return "form " + std::to_string(f) + ", outline " + std::to_string(o.width) +
                                       (o.inside ? " inside" : " outside") + ", " +
                                       std::to_string(size.height()) + " high" +
                                       placedAt(scale, place, clip.has_value());
                            };
                            const QPointF later = at + moved;
                            EXPECT_EQ(differs(at), "") << where(at);
                            EXPECT_EQ(differs(later), "") << where(later);
                        }
}

TEST(GridPainter, BoxesOfOneShapeInNewColoursShowExactlyWhatQtFillsForThem) {
    // A painter keeps the coverage of a banded box's corners and tints it
    // for each new colour; every colour, opaque or not, shows exactly what
    // Qt fills for the box's outline. The box's sides (and those of the
    // inner box of its outline) lie on whole device pixels at every scale,
    // so it is banded.
    const QColor paper(250, 240, 200);
    const QList<QColor> inks = {QColor(20, 90, 160),        QColor(200, 30, 60, 90), QColor(0, 128, 0, 1),
                                QColor(255, 255, 255, 254), QColor(13, 7, 250, 128), QColor(20, 90, 160)};
    const QSizeF size(22, 41);
    for (const double scale : {1.0, 2.0, 1.5})
        for (const QPointF at : {QPointF(10, 7.25), QPointF(10, 5.3)})
            for (const bool outlined : {false, true}) {
                GridPainter painter(styleAt(scale), GridPainter::kDefaultMaxTintedImages,
                                    GridPainter::kDefaultMaxShadowBytes, 0);
                for (const QColor& ink : inks) {
                    GridShape shape{GridShape::RoundedRect{4}, QRectF(QPointF(0, 0), size), std::nullopt};
                    if (outlined)
                        shape.stroke = GridStroke{GridColor(ink), 2, {}, 0, true};
                    else
                        shape.fill = GridColor(ink);
                    const QImage drawn = paintedWith(scale, std::nullopt, [&](QPainter& p) {
                        p.fillRect(QRectF(0, 0, 60, 60), paper);
                        painter.draw(elementWith(QRectF(at, size), {shape}), p);
                    });
                    const QImage direct = paintedWith(scale, std::nullopt, [&](QPainter& p) {
                        p.fillRect(QRectF(0, 0, 60, 60), paper);
                        p.setRenderHint(QPainter::Antialiasing);
                        p.translate(at);
                        QPainterPath path = GridPainter::outline(shape.form, shape.rect, 0);
                        if (outlined) path.addPath(GridPainter::outline(shape.form, shape.rect, 2));
                        path.setFillRule(Qt::OddEvenFill);
                        p.fillPath(path, ink);
                    });
                    EXPECT_EQ(pixelDifference(drawn, direct), "")
                        << ink.name(QColor::HexArgb).toStdString() << (outlined ? " outline" : " fill")
                        << " at scale " << scale << ", (" << at.x() << ", " << at.y() << ")";
                }
            }
}

TEST(GridPainter, AKeptCornerIsNeverDrawnForABoxThatDiffersInWhatItsCornersShow) {
    // A painter keeps the corners of banded boxes; one that drew the base box
    // first draws each changed box exactly as a new painter does.
    GridShape base{GridShape::RoundedRect{4}, QRectF(0, 0, 20, 30), kRed};
    base.stroke = GridStroke{kBlue, 1, {}, 0, true};
    const QPointF at(10, 10.25);
    struct Case {
        const char* change;
        GridShape shape;
        QPointF at;
        double scale = 2;
        double alpha = 1;
    };
    const auto with = [&](auto change) {
        GridShape shape = base;
        change(shape);
        return shape;
    };
    const QList<Case> cases = {
        {"nothing", base, at},
        {"fill colour", with([](GridShape& s) { s.fill = GridColor(QColor(0, 128, 0)); }), at},
        {"translucent fill", with([](GridShape& s) { s.fill = GridColor(QColor(0, 128, 0, 90)); }), at},
        {"outline colour", with([](GridShape& s) { s.stroke->color = kBlack; }), at},
        {"width", with([](GridShape& s) { s.rect.setWidth(21); }), at},
        {"height only", with([](GridShape& s) { s.rect.setHeight(40); }), at},
        {"radius", with([](GridShape& s) { s.form = GridShape::RoundedRect{5}; }), at},
        {"left corners only", with([](GridShape& s) {
             s.form = GridShape::Uneven{{4, 4, 0, 0}};
         }),
         at},
        {"right corners only", with([](GridShape& s) {
             s.form = GridShape::Uneven{{0, 0, 4, 4}};
         }),
         at},
        {"outline width", with([](GridShape& s) { s.stroke->width = 2; }), at},
        {"outline outside", with([](GridShape& s) { s.stroke->inside = false; }), at},
        {"sub-pixel place", base, QPointF(10, 10.125)},
        {"whole-pixel place", base, QPointF(13, 17.25)},
        {"scale", base, at, 1.5},
        {"a faded element", base, at, 2, 0.55},
    };
    for (const Case& c : cases) {
        Canvas warm(c.scale), fresh(c.scale);
        warm.draw(elementWith(QRectF(at, base.rect.size()), {base}));
        warm.image.fill(Qt::transparent);
        warm.draw(elementWith(QRectF(c.at, c.shape.rect.size()), {c.shape}, c.alpha));
        fresh.draw(elementWith(QRectF(c.at, c.shape.rect.size()), {c.shape}, c.alpha));
        EXPECT_EQ(pixelDifference(warm.image, fresh.image), "") << c.change;
    }
}

TEST(GridPainter, AShadowsBlurOfATallPlaneEqualsThreeFullBoxPassesWhateverItsRunsOfEqualRows) {
    // Three passes of a running box average, along the rows then down the
    // columns, each over the whole plane: what the blur must give.
    const auto reference = [](std::vector<quint8> plane, int w, int h, int r) {
        const int window = 2 * r + 1;
        for (int pass = 0; pass < 3; ++pass)
            for (const bool rows : {true, false}) {
                const std::vector<quint8> in = plane;
                const int count = rows ? h : w, length = rows ? w : h;
                for (int i = 0; i < count; ++i)
                    for (int j = 0; j < length; ++j) {
                        int sum = 0;
                        for (int k = std::max(0, j - r); k <= std::min(length - 1, j + r); ++k)
                            sum += in[static_cast<std::size_t>(rows ? i * w + k : k * w + i)];
                        plane[static_cast<std::size_t>(rows ? i * w + j : j * w + i)] =
                            static_cast<quint8>(sum / window);
                    }
            }
        return plane;
    };
    // A plane `height` rows high whose rows from `first` to `last` are one
    // edge profile, with different rows around them.
    const int w = 12;
    const auto tall = [&](int height, int first, int last) {
        std::vector<quint8> plane(static_cast<std::size_t>(w * height), 0);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < w; ++x) {
                quint8 v = 0;
                if (y >= first && y <= last)
                    v = x < 2 || x >= w - 2 ? 0 : (x == 2 || x == w - 3 ? 140 : 255);
                else
                    v = static_cast<quint8>((x * 37 + y * 91) % 256);
                plane[static_cast<std::size_t>(y * w + x)] = v;
            }
        return plane;
    };
    // A box's coverage: a `width` x `height` plane, 255 inside a margin of
    // 3, edges of 140 around it and varied values outside: long runs of
    // equal rows and of equal columns.
    const auto box = [](int width, int height) {
        std::vector<quint8> plane(static_cast<std::size_t>(width * height), 0);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const bool inside = x >= 3 && x < width - 3 && y >= 3 && y < height - 3;
                const bool edge = x >= 2 && x < width - 2 && y >= 2 && y < height - 2;
                plane[static_cast<std::size_t>(y * width + x)] =
                    inside ? 255
                    : edge ? 140
                           : static_cast<quint8>((x * 7 + y * 13) % 50);
            }
        return plane;
    };
    struct Case {
        const char* name;
        std::vector<quint8> plane;
        int height;
        int width = 12;
    };
    const Case cases[] = {
        {"a long run inside", tall(120, 10, 105), 120},
        {"a run from the top edge", tall(80, 0, 70), 80},
        {"a run to the bottom edge", tall(80, 9, 79), 80},
        {"every row equal", tall(60, 0, 59), 60},
        {"a run of 14", tall(40, 10, 23), 40},
        {"a run of 15", tall(40, 10, 24), 40},
        {"no run", tall(40, 50, 49), 40},
        {"a wide box", box(90, 20), 20, 90},
        {"a tall and wide box", box(70, 110), 110, 70},
        {"a box just too narrow to shorten", box(20, 60), 60, 20},
    };
    for (const Case& c : cases)
        for (const int radius : {0, 1, 2, 4}) {
            std::vector<quint8> blurred = c.plane;
            GridPainter::blurPlane(blurred, c.width, c.height, radius);
            EXPECT_EQ(blurred, reference(c.plane, c.width, c.height, radius))
                << c.name << ", radius " << radius;
        }
}

TEST(GridPainter, AnElementDrawnAfterALargerOneShowsNothingOfIt) {
    GridShape dashed{GridShape::RoundedRect{4}, QRectF(0, 0, 20, 30), std::nullopt};
    dashed.stroke = GridStroke{GridColor(QColor(0, 128, 0, 100)), 1, {3, 2}, 0, true};
    const GridShape half = filled(QRectF(0, 0, 20, 30), GridColor(QColor(255, 0, 0, 90)));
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
    const QList<GridElement> large = {
        elementWith(QRectF(0, 0, 58, 58), {big}),
        elementWith(QRectF(0.5, 0.5, 58, 58), {big, filled(QRectF(0, 0, 50, 50), kRed)}, 0.5,
                    GridAlphaMode::group),
    };
    // Without kept element images every frame draws part by part; with
    // them, the second frame composites the image made from it.
    for (const std::size_t elementBytes : {std::size_t(0), GridPainter::kDefaultMaxElementBytes})
        for (const double scale : {1.0, 2.0})
            for (const GridElement& element : small) {
                const auto twice = [&](GridPainter& painter, const GridElement& e) {
                    const auto draw = [&] {
                        return paintedWith(scale, std::nullopt, [&](QPainter& p) { painter.draw(e, p); });
                    };
                    draw();
                    return draw();
                };
                const auto fresh = [&] {
                    return GridPainter(styleAt(scale), GridPainter::kDefaultMaxTintedImages,
                                       GridPainter::kDefaultMaxShadowBytes, elementBytes);
                };
                GridPainter first = fresh();
                const QImage before = twice(first, element);
                GridPainter later = fresh();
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
    const GridShape after = filled(QRectF(0, 40, 20, 10), kRed);
    const QPointF at(4, 3);
    for (const double scale : {1.0, 2.0}) {
        GridPainter painter(styleAt(scale), GridPainter::kDefaultMaxTintedImages,
                            GridPainter::kDefaultMaxShadowBytes, 0);
        const QImage drawn = paintedWith(scale, std::nullopt, [&](QPainter& p) {
            painter.draw(elementWith(QRectF(at, QSizeF(52, 52)), {label, after}, 0.55), p);
        });
        const QImage direct = paintedWith(scale, std::nullopt, [&](QPainter& p) {
            p.setRenderHint(QPainter::Antialiasing);
            p.translate(at);
            p.setOpacity(0.55);
            p.setPen(label.color.qt);
            p.setFont(label.font.qt);
            p.drawText(QPointF(2, 2 + label.font.ascent), label.string);
            const double thickness = std::ceil(label.font.underlineThickness * scale) / scale;
            const double top = std::round(2 + label.font.ascent - (thickness / 2 + label.font.xHeight / 2));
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
    GridPainter painter(styleAt(1), GridPainter::kDefaultMaxTintedImages, GridPainter::kDefaultMaxShadowBytes,
                        0);
    QPicture picture;
    {
        QPainter p(&picture);
        for (const GridElement& element : elements) painter.draw(element, p);
    }
    const QImage drawn = paintedWith(1, std::nullopt, [&](QPainter& p) {
        for (const GridElement& element : elements) painter.draw(element, p);
    });
    paintedWith(1, std::nullopt, [&](QPainter& p) {
        painter.draw(elementWith(QRectF(0, 0, 58, 58), {filled(QRectF(0, 0, 58, 58), kBlack)}, 0.5,
                                 GridAlphaMode::group),
                     p);
    });
    const QImage replayed = paintedWith(1, std::nullopt, [&](QPainter& p) { p.drawPicture(0, 0, picture); });
    EXPECT_EQ(pixelDifference(replayed, drawn, 1), "");
}

}  // namespace
}  // namespace orvu

namespace orvu {
namespace {

// An element that can be kept looks the same in every frame, to two colour
// levels where parts blend at an alpha: composited from its kept image in
// later frames, and in its first drawn part by part only where that gives
// the image's pixels. Qt blends glyphs over translucent pixels and the
// dashes it strokes (thin pens) into an image otherwise than onto the
// canvas; those elements are drawn through a passing image from the first
// frame. Wider pens' dashes are filled alike anywhere.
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
                const QRectF frame(40 + (i % 9) * 33.3 + (i % 4 == 0 ? 20 : 0), (i * 17) % 170,
                                   31.7 + (i % 3) * 17, 22.5 + (i % 5) * 6);
                GridShape body{GridShape::RoundedRect{4}, QRectF(QPointF(0, 0), frame.size()),
                               GridColor(QColor::fromHsv((i * 37) % 360, 120, 230, c.fillAlpha))};
                body.stroke =
                    GridStroke{kBlue, 1, c.dashed ? QList<double>{3, 2} : QList<double>{}, 0, i % 2 == 0};
                if (c.shadow) body.shadow = GridShadow{GridColor(QColor(0, 0, 0, 90)), 1.5, QSizeF(0, 1)};
                QList<GridPart> parts{body};
                if (c.alone == 2) {
                    GridLines lines{{}, GridColor(QColor(40, 40, 40, 200)), 0.5 + (i % 3) * 0.5};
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
            const auto frame = [&] {
                QImage image(QSize(340 * scale, 200 * scale), QImage::Format_ARGB32_Premultiplied);
                image.fill(Qt::white);
                image.setDevicePixelRatio(scale);
                QPainter qp(&image);
                painter.draw(scene, qp);
                qp.end();
                return image;
            };
            const QImage first = frame();
            for (int later = 2; later <= 3; ++later)
                EXPECT_EQ(pixelDifference(frame(), first, 2), "")
                    << c.name << " at " << scale << ", frame " << later;
        }
    }
}

}  // namespace
}  // namespace orvu
