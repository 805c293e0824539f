/*
 * Draws the elements of a laid-out grid with a QPainter, in scene order, so later elements cover
 * earlier ones. An element takes one of two ways: through an image rendered at device resolution,
 * which is kept as a tile or made for a single faded group, or straight onto the painter when no
 * image applies or none can be made. Both ways end in drawParts, which passes each part to the
 * code for its kind. prepare() renders tiles ahead through the same tileImage() that draw() asks.
 * Besides the tiles, tinted symbols are kept between calls, in a list ordered by last use and
 * guarded by m_mutex.
 */
#include "OrvuUI/Grid/GridPainter.h"

#include <QtCore/QSemaphore>
#include <QtCore/QThreadPool>
#include <QtGui/QGlyphRun>
#include <QtGui/QPaintEngine>
#include <QtGui/QPainter>
#include <QtGui/QRawFont>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "OrvuUI/Grid/GridStyle.h"
#include "OrvuUI/Grid/GridTextCache.h"
#include "OrvuUI/Symbols/SymbolRenderer.h"

namespace orvu {

namespace {

// Stands in for NaN and infinities, which would otherwise spread through every later min, max and
// coordinate.
double finiteOr(double value, double fallback) {
    return std::isfinite(value) ? value : fallback;
}

bool finite(const QRectF& r) {
    return std::isfinite(r.x()) && std::isfinite(r.y()) && std::isfinite(r.width()) && std::isfinite(r.height());
}

// The most pixels a tile or layer image has (a day column at scale 2 fits);
// larger elements are drawn directly.
constexpr double kMaxImagePixels = 4 * 1024.0 * 1024.0;
// Compared with the longer side of a striped rectangle: up to this length drawStripes clips to the
// rounded outline, beyond it to the plain shown rectangle.
constexpr double kMaxImageSide = 16384;

// A rectangle with one radius per corner (top-left, bottom-left,
// bottom-right, top-right), each at most half its smaller side.
struct RoundedBox {
    QRectF rect;
    std::array<double, 4> radii{};
};

// A shape form's box in `rect` inset by `inset` (corner radii shrink by the
// inset, not below 0; uneven radii are first limited to half the
// rectangle's smaller side); none for a circle or when the inset leaves
// nothing.
std::optional<RoundedBox> roundedBox(const GridShape::Form& form, const QRectF& rect, double inset) {
    if (std::holds_alternative<GridShape::Circle>(form)) return std::nullopt;
    const QRectF r = rect.normalized();
    // A positive inset shrinks the box and a negative one grows it; drawShape uses a negative one
    // for the outer edge of a centred stroke.
    const double a = finiteOr(inset, 0);
    const QRectF inner = r.adjusted(a, a, -a, -a);
    // Written as a negated comparison so that a NaN size is turned away as well.
    if (!(inner.width() > 0) || !(inner.height() > 0)) return std::nullopt;
    const double half = std::min(r.width(), r.height()) / 2;
    // Limits the radius against the rectangle before the inset, then takes the inset off: in a 20
    // by 10 box a radius of 8 becomes 5, and with an inset of 1 it becomes 4, so the outlines stay
    // parallel. A square corner stays square even when a negative inset grows the box.
    const auto corner = [&](double radius) {
        const double limited = std::max(0.0, std::min(finiteOr(radius, 0), half));
        return limited > 0 ? std::max(0.0, limited - a) : 0.0;
    };
    if (const auto* rounded = std::get_if<GridShape::RoundedRect>(&form)) {
        const double k = corner(rounded->radius);
        return RoundedBox{inner, {k, k, k, k}};
    }
    if (const auto* uneven = std::get_if<GridShape::Uneven>(&form))
        return RoundedBox{inner,
                          {corner(uneven->radii[0]), corner(uneven->radii[1]), corner(uneven->radii[2]),
                           corner(uneven->radii[3])}};
    // The radius comes from the inset box, so the ends stay half circles: 40 by 10 with an inset
    // of 1 gives 38 by 8 and a radius of 4.
    if (std::holds_alternative<GridShape::Capsule>(form)) {
        const double k = std::min(inner.width(), inner.height()) / 2;
        return RoundedBox{inner, {k, k, k, k}};
    }
    return RoundedBox{inner, {}};
}

// A rounded box's outline, clockwise from the top edge, each corner a
// quarter circle.
QPainterPath roundedPath(const RoundedBox& b) {
    const auto [tl, bl, br, tr] = b.radii;
    const double x0 = b.rect.left(), y0 = b.rect.top(), x1 = b.rect.right(), y1 = b.rect.bottom();
    QPainterPath path;
    // Four equal radii, all zero included, need no separate arcs.
    if (tl == bl && bl == br && br == tr) {
        path.addRoundedRect(b.rect, tl, tl);
        return path;
    }
    // Starts just right of the top-left corner. Qt counts angles counter-clockwise, so each sweep
    // of -90 turns clockwise; at a zero radius the arc is skipped and the two edges meet in the
    // corner.
    path.moveTo(x0 + tl, y0);
    path.lineTo(x1 - tr, y0);
    if (tr > 0) path.arcTo(QRectF(x1 - 2 * tr, y0, 2 * tr, 2 * tr), 90, -90);
    path.lineTo(x1, y1 - br);
    if (br > 0) path.arcTo(QRectF(x1 - 2 * br, y1 - 2 * br, 2 * br, 2 * br), 0, -90);
    path.lineTo(x0 + bl, y1);
    if (bl > 0) path.arcTo(QRectF(x0, y1 - 2 * bl, 2 * bl, 2 * bl), 270, -90);
    path.lineTo(x0, y0 + tl);
    if (tl > 0) path.arcTo(QRectF(x0, y0, 2 * tl, 2 * tl), 180, -90);
    path.closeSubpath();
    return path;
}

// Glyph runs carry the font engine of the thread that shaped them, whose
// glyph cache is not thread-safe: a run in the text's own font is drawn
// with the drawing thread's engine of that font, a run in another
// (fallback) face under one lock.
std::mutex& glyphMutex() {
    // One mutex for the whole process, not one per painter, since runs from a shared fallback
    // engine can reach different painters on different threads.
    static std::mutex mutex;
    return mutex;
}

QRawFont threadRawFont(const GridFont& font) {
    // Each thread keeps its own map, so no lock is needed. Entries stay until the thread ends and
    // are found by `key` alone: two fonts with the same key would share the engine of whichever
    // came first.
    thread_local std::unordered_map<QString, QRawFont> fonts;
    auto found = fonts.find(font.key);
    if (found == fonts.end()) found = fonts.emplace(font.key, QRawFont::fromFont(font.qt)).first;
    return found->second;
}

void drawRuns(QPainter& painter, QPointF origin, const QList<QGlyphRun>& runs, const GridFont& font) {
    const QRawFont own = threadRawFont(font);
    for (const QGlyphRun& run : runs) {
        const QRawFont shaped = run.rawFont();
        if (shaped == own) {
            // Same face, style, weight and size but another engine: the glyph indexes mean the
            // same glyphs in this thread's engine, so only the font of the run needs replacing.
            painter.drawGlyphRun(origin, run);
        } else if (own.isValid() && shaped.familyName() == own.familyName() &&
                   shaped.styleName() == own.styleName() && shaped.pixelSize() == own.pixelSize() &&
                   shaped.weight() == own.weight() && shaped.style() == own.style()) {
            // The change is made on a copy, because the run belongs to a laid-out line from the
            // text cache that others may be reading.
            QGlyphRun mine = run;
            mine.setRawFont(own);
            painter.drawGlyphRun(origin, mine);
        } else {
            // Held for this one run only, so threads drawing in their own engines do not wait for
            // it.
            const std::lock_guard lock(glyphMutex());
            painter.drawGlyphRun(origin, run);
        }
    }
}

// Three passes of a running box average `radius` values each way, along
// the rows then down the columns (values beyond the edges count as 0).
void blur(std::vector<quint8>& plane, int width, int height, int radius) {
    if (radius < 1) return;
    // With a radius of 1 the window is 3 wide, and 0 0 90 0 0 becomes 0 30 30 30 0 after one pass
    // and 10 20 30 20 10 after the second.
    const int window = 2 * radius + 1;
    std::vector<quint8> line(static_cast<std::size_t>(std::max(width, height)));
    const auto pass = [&](int count, int length, qsizetype across, qsizetype step) {
        for (int i = 0; i < count; ++i) {
            quint8* const start = plane.data() + i * across;
            // The averages overwrite the plane in place, so the pass reads from this copy;
            // otherwise it would average values it had already blurred.
            for (int j = 0; j < length; ++j) line[static_cast<std::size_t>(j)] = start[j * step];
            int sum = 0;
            // The window at position 0 holds the values 0 to `radius`. Each step then drops the
            // value leaving on the left and adds the one entering on the right, so the cost does
            // not depend on the radius.
            for (int j = 0; j <= std::min(radius, length - 1); ++j) sum += line[static_cast<std::size_t>(j)];
            for (int j = 0; j < length; ++j) {
                // Divides by the full window even near the edges, which is what makes values
                // beyond them count as 0.
                start[j * step] = static_cast<quint8>(sum / window);
                if (j - radius >= 0) sum -= line[static_cast<std::size_t>(j - radius)];
                if (j + radius + 1 < length) sum += line[static_cast<std::size_t>(j + radius + 1)];
            }
        }
    };
    for (int i = 0; i < 3; ++i) {
        // Rows start `width` values apart and are read one by one; columns start one apart and are
        // read `width` apart.
        pass(height, width, width, 1);
        pass(width, height, 1, width);
    }
}

// What an element at the origin may draw: its parts' bounds, a text's
// widened to the frame's width and by half a line above and below (glyphs
// may reach beyond the text's box), all enlarged by the dirty outset.
QRectF inkBounds(const GridElement& element, const GridStyle& style) {
    QRectF bounds;
    const double frameWidth = element.frame.normalized().width();
    for (const GridPart& part : element.parts) {
        if (const auto* shape = std::get_if<GridShape>(&part)) {
            double margin = shape->stroke ? shape->stroke->width : 0;
            // The shadow's reach is twice its radius plus its offset and 1 point for soft edges:
            // radius 3 with offset (0, 2) gives 9. It has to cover what drawShadow paints, or the
            // image would cut the shadow off.
            if (shape->shadow)
                margin = std::max(margin, 2 * shape->shadow->radius + std::abs(shape->shadow->offset.width()) +
                                              std::abs(shape->shadow->offset.height()) + 1);
            bounds |= shape->rect.normalized().adjusted(-margin, -margin, margin, margin);
        } else if (const auto* text = std::get_if<GridText>(&part)) {
            const double line = std::max(0.0, finiteOr(text->font.lineHeight, 0));
            const double height = std::max(text->rect.height(), line * std::max(text->lines, 0));
            // A line height of 16 and a box from y 10 to 26 give bounds from 2 to 34.
            bounds |= QRectF(std::min(0.0, text->rect.left()), text->rect.y() - line / 2,
                             std::max(frameWidth, text->rect.right()), height + line);
        } else if (const auto* symbol = std::get_if<GridSymbol>(&part)) {
            // A symbol without a bitmap adds nothing, just as drawSymbol draws nothing for it.
            if (const auto bitmap = style.symbol(symbol->name, symbol->pointSize, symbol->weight))
                bounds |= QRectF(symbol->origin, bitmap->size);
        } else if (const auto* stripes = std::get_if<GridStripes>(&part)) {
            bounds |= stripes->rect.normalized();
        } else if (const auto* lines = std::get_if<GridLines>(&part)) {
            QRectF box;
            // Uniting rectangles in Qt skips one whose width and height are both 0, so each point
            // gets a tiny size to be counted.
            for (const QPointF& point : lines->segments) box |= QRectF(point, QSizeF(0.01, 0.01));
            bounds |= box.adjusted(-lines->width, -lines->width, lines->width, lines->width);
        }
    }
    constexpr double o = GridElement::kDirtyOutset;
    return bounds.adjusted(-o, -o, o, o);
}

// Where a line `width` wide starts in `text`'s rectangle, by its alignment.
double lineLeft(const GridText& text, double width) {
    const QRectF& r = text.rect;
    if (text.align == GridText::Align::trailing) return r.right() - width;
    if (text.align == GridText::Align::center) return r.left() + (r.width() - width) / 2;
    return r.left();
}

// Whether an element is lines alone (an hour grid): its straight rules
// cost less to fill than an image of its whole column to composite.
bool linesAlone(const GridElement& element) {
    // Also true for an element without parts, which therefore never gets a tile.
    return std::all_of(element.parts.begin(), element.parts.end(),
                       [](const GridPart& part) { return std::holds_alternative<GridLines>(part); });
}

// The device pixels `rect` touches.
QRect pixelsCovering(const QRectF& rect) {
    const QRectF r = rect.normalized();
    // QRect's second point lies inside the rectangle, hence the 1 taken off: 1.2 to 4.5 covers
    // pixels 1 to 4.
    return QRect(QPoint(static_cast<int>(std::floor(r.left())), static_cast<int>(std::floor(r.top()))),
                 QPoint(static_cast<int>(std::ceil(r.right())) - 1, static_cast<int>(std::ceil(r.bottom())) - 1));
}

// Draws `image`, whose top-left lies at `pixel` in device pixels, under the
// painter's clip and opacity.
void drawAtDevicePixel(QPainter& painter, const QImage& image, QPoint pixel) {
    bool invertible = false;
    // Undoes the whole way to the device and puts the world transform back, so that with the
    // painter's remaining steps applied after it one unit is exactly one device pixel. The image
    // is then copied without resampling. A transform that cannot be inverted draws nothing.
    const QTransform toPixels = painter.deviceTransform().inverted(&invertible) * painter.worldTransform();
    if (!invertible) return;
    painter.save();
    painter.setTransform(toPixels);
    painter.drawImage(QPointF(pixel), image);
    painter.restore();
}

}  // namespace

// At least one tinted image is kept, so trimming the list never drops the image just added. A tile
// budget of 0 turns tiles off.
GridPainter::GridPainter(std::shared_ptr<const GridStyle> style, std::size_t maxTintedImages,
                         std::size_t maxTileBytes)
    : m_style(std::move(style)), m_maxTinted(std::max<std::size_t>(1, maxTintedImages)), m_tiles(maxTileBytes) {}

GridPainter::~GridPainter() = default;

std::size_t GridPainter::tileBytesFor(QSize shown, double devicePixelRatio) {
    const double ratio = devicePixelRatio > 0 && std::isfinite(devicePixelRatio) ? devicePixelRatio : 1;
    // A view of 1000 by 500 at ratio 2 has 2,000,000 pixels, so 8,000,000 bytes for each screen's
    // worth. Negative sizes count as 0 and end at the minimum.
    const double pixels = std::max(0, shown.width()) * ratio * std::max(0, shown.height()) * ratio;
    const double bytes = pixels * 4 * kTileScreens;
    // The upper limit is applied while the value is still a double, since converting one too large
    // for size_t is undefined. The minimum is applied last and wins.
    return std::max(kMinTileBytes, static_cast<std::size_t>(std::min(bytes, double(kDefaultMaxTileBytes))));
}

void GridPainter::draw(const GridScene& scene, QPainter& painter, std::optional<QRectF> dirty) {
    constexpr double o = GridElement::kDirtyOutset;
    for (const GridElement& element : scene.elements) {
        // The frame is widened because ink can reach past it; an element just outside the dirty
        // area may still have pixels inside.
        if (dirty && !element.frame.normalized().adjusted(-o, -o, o, o).intersects(*dirty)) continue;
        draw(element, painter);
    }
}

void GridPainter::draw(const GridElement& element, QPainter& painter) {
    const QRectF frame = element.frame.normalized();
    if (!finite(frame)) return;
    const QTransform toDevice = painter.deviceTransform();
    // An image fits the device's pixels only under shifts and positive scales. Rotated, sheared or
    // mirrored painters get the parts drawn directly.
    const bool scalesOnly = toDevice.type() <= QTransform::TxScale && toDevice.m11() > 0 && toDevice.m22() > 0;
    const QPaintEngine* engine = painter.paintEngine();
    // Tiles serve painters that write pixels; on other engines the parts are drawn as such, and
    // only a faded group becomes an image.
    const bool raster = engine && engine->type() == QPaintEngine::Raster;
    const bool faded = element.alpha < GridElement::kOpaqueAlpha;
    // A group fades as one picture: two opaque parts overlapping at alpha 0.5 cover 50%
    // everywhere, while fading each part would give 75% where they overlap.
    const bool group = faded && element.alphaMode == GridAlphaMode::group;
    const bool cached = raster && m_tiles.maxBytes() > 0 && !linesAlone(element);
    if (scalesOnly && (group || cached)) {
        // A group is drawn through one layer image (a kept one when cached).
        const QPointF device = toDevice.map(frame.topLeft());
        // tileImage takes the full device position and derives its look from it; rendered wants
        // only the fraction within the pixel.
        const auto image = cached
                               ? tileImage(element, toDevice.m11(), toDevice.m22(), device)
                               : rendered(element, toDevice.m11(), toDevice.m22(),
                                          device - QPointF(std::floor(device.x()), std::floor(device.y())), false);
        if (image) {
            const double opacity = painter.opacity();
            // Only a group's alpha is applied here. A tile faded per part already has its alpha
            // drawn in, and applying it again would fade it twice.
            if (group) painter.setOpacity(opacity * std::max(0.0, element.alpha));
            // The image's corner counts from the pixel holding the frame's corner: a frame at
            // device x 10.25 and a topLeft x of -2 put the image at pixel 8.
            drawAtDevicePixel(painter, image->image,
                              QPoint(static_cast<int>(std::floor(device.x())), static_cast<int>(std::floor(device.y()))) +
                                  image->topLeft);
            painter.setOpacity(opacity);
            return;
        }
    }
    drawDirect(element, painter);
}

void GridPainter::prepare(const GridScene& scene, double scale, std::optional<QRectF> within) {
    // A NaN scale fails the comparison and is turned away too.
    if (m_tiles.maxBytes() == 0 || !(scale > 0) || !std::isfinite(scale)) return;
    constexpr double o = GridElement::kDirtyOutset;
    for (const GridElement& element : scene.elements) {
        const QRectF frame = element.frame.normalized();
        if (!finite(frame) || linesAlone(element)) continue;
        if (within && !frame.adjusted(-o, -o, o, o).intersects(*within)) continue;
        // Assumes the grid's origin lies on a whole device pixel; draw() finds this tile only when
        // its painter's scale and position lead to the same look.
        tileImage(element, scale, scale, frame.topLeft() * scale);
    }
}

void GridPainter::prepareOnPool(const GridScene& scene, double scale, QRectF within) {
    if (m_tiles.maxBytes() == 0) return;
    QSemaphore done;
    // The task refers to the caller's scene and this semaphore, so the caller must wait for it to
    // finish. When the pool has no free thread, tryStart returns false and nothing is prepared;
    // draw() then makes the tiles itself.
    if (QThreadPool::globalInstance()->tryStart([&] {
            prepare(scene, scale, within);
            done.release();
        }))
        done.acquire();
}

std::optional<GridTileImages::Image> GridPainter::tileImage(const GridElement& element, double scaleX,
                                                            double scaleY, QPointF device) {
    const GridTileImages::Look look = GridTileImages::Look::of(element, scaleX, scaleY, device);
    if (auto found = m_tiles.find(look)) return found;
    // Rendered from the look's own element and fractions rather than the caller's, so the picture
    // agrees with the key it is stored under. Only per-part alpha is drawn in; a group is kept
    // opaque for draw() to fade.
    auto made = rendered(look.element, scaleX, scaleY, QPointF(look.fractionX, look.fractionY),
                         look.element.alpha < GridElement::kOpaqueAlpha &&
                             look.element.alphaMode == GridAlphaMode::perPart);
    // An element that gave no image is not remembered, so the next call tries again.
    if (made) m_tiles.store(look, *made);
    return made;
}

// The element's parts drawn at full opacity (or, `faded`, at its alpha) into
// an image lined up with the device's pixels, its frame corner at
// `fraction` of the pixel the image's topLeft counts from. None when it
// would be larger than kMaxImagePixels.
std::optional<GridTileImages::Image> GridPainter::rendered(const GridElement& element, double scaleX,
                                                           double scaleY, QPointF fraction, bool faded) {
    const QRectF bounds = inkBounds(element, *m_style);
    if (!finite(bounds) || bounds.isEmpty()) return std::nullopt;
    // The frame's corner is the origin here, so bounds that start left of or above it give
    // negative pixel positions.
    const QRect pixels = pixelsCovering(QRectF(bounds.x() * scaleX + fraction.x(), bounds.y() * scaleY + fraction.y(),
                                               bounds.width() * scaleX, bounds.height() * scaleY));
    // Multiplied as doubles, because two large ints could overflow before the comparison.
    if (pixels.isEmpty() || static_cast<double>(pixels.width()) * pixels.height() > kMaxImagePixels)
        return std::nullopt;
    QImage image(pixels.size(), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) return std::nullopt;
    // A new QImage holds undefined pixels, and the parts do not cover them all.
    image.fill(Qt::transparent);
    {
        // The inner block ends this painter before the image is moved out below.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        // Puts the frame's corner at its fraction inside the image: with a fraction of 0.25 and a
        // left pixel of -3 it lands at x 3.25.
        p.setTransform(QTransform(scaleX, 0, 0, scaleY, fraction.x() - pixels.left(), fraction.y() - pixels.top()));
        if (faded) p.setOpacity(std::max(0.0, element.alpha));
        drawParts(element.parts, p);
    }
    return GridTileImages::Image{std::move(image), pixels.topLeft()};
}

void GridPainter::drawDirect(const GridElement& element, QPainter& painter) {
    painter.save();
    // Part coordinates count from the frame's corner, not from the scene's origin.
    painter.translate(element.frame.normalized().topLeft());
    painter.setRenderHint(QPainter::Antialiasing);
    // Multiplies the opacity the painter already has, so a caller's own fade is kept. Applied this
    // way, the alpha affects each part by itself.
    if (element.alpha < GridElement::kOpaqueAlpha) painter.setOpacity(painter.opacity() * std::max(0.0, element.alpha));
    drawParts(element.parts, painter);
    painter.restore();
}

void GridPainter::drawParts(const QList<GridPart>& parts, QPainter& painter) {
    for (const GridPart& part : parts) {
        // Parts change the pen, the font and, for stripes, the clip; saving around each keeps
        // these from reaching the next part.
        painter.save();
        if (const auto* shape = std::get_if<GridShape>(&part)) {
            drawShape(*shape, painter);
        } else if (const auto* text = std::get_if<GridText>(&part)) {
            drawText(*text, painter);
        } else if (const auto* symbol = std::get_if<GridSymbol>(&part)) {
            drawSymbol(*symbol, painter);
        } else if (const auto* stripes = std::get_if<GridStripes>(&part)) {
            drawStripes(*stripes, painter);
        } else if (const auto* lines = std::get_if<GridLines>(&part)) {
            drawLines(*lines, painter);
        }
        painter.restore();
    }
}

void GridPainter::drawShape(const GridShape& shape, QPainter& painter) {
    if (!finite(shape.rect)) return;
    // A shadow belongs to the fill: it is drawn first, beneath it, and a shape with only a stroke
    // casts none.
    if (shape.fill) {
        if (shape.shadow) drawShadow(shape, painter);
        painter.fillPath(outline(shape.form, shape.rect, 0), shape.fill->qt);
    }
    if (!shape.stroke || !(shape.stroke->width > 0) || !std::isfinite(shape.stroke->width)) return;
    const GridStroke& stroke = *shape.stroke;
    const double centreInset = stroke.inside ? stroke.width / 2 : 0;
    if (stroke.dash.isEmpty()) {
        // A solid outline is the ring between two parallel outlines.
        const double outer = stroke.inside ? 0 : -stroke.width / 2;
        // Nothing is stroked once the middle of the stroke has no outline left. If only the inner
        // outline is gone, as with a 3 point high box and an inside stroke of 2, the ring becomes
        // a filled shape.
        if (outline(shape.form, shape.rect, centreInset).isEmpty()) return;
        QPainterPath ring = outline(shape.form, shape.rect, outer);
        ring.addPath(outline(shape.form, shape.rect, outer + stroke.width));
        // Both outlines run the same way round, so the winding rule would fill the middle as well.
        ring.setFillRule(Qt::OddEvenFill);
        painter.fillPath(ring, stroke.color.qt);
        return;
    }
    const QPainterPath path = outline(shape.form, shape.rect, centreInset);
    if (path.isEmpty()) return;
    // Qt's dash lengths are in pen widths, the scene's in points; an odd
    // count runs twice.
    QList<qreal> pattern;
    double period = 0;
    for (const double length : stroke.dash) {
        // A dash of 4 and 2 points at a width of 2 becomes 2 and 1; a negative or non-finite
        // length counts as 0.
        pattern.append(std::max(0.0, finiteOr(length, 0)) / stroke.width);
        period += pattern.back();
    }
    // Appends a copy, since the list would otherwise be read while it grows. A single 3 becomes 3,
    // 3.
    if (pattern.size() % 2 == 1) pattern.append(QList<qreal>(pattern));
    // Lengths that are all 0 give no pattern to repeat, so nothing is drawn.
    if (!(period > 0)) return;
    QPen pen(stroke.color.qt, stroke.width);
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setCapStyle(Qt::FlatCap);
    pen.setDashPattern(pattern);
    pen.setDashOffset(finiteOr(stroke.dashPhase, 0) / stroke.width);
    painter.strokePath(path, pen);
}

// A blurred copy of the filled outline in the shadow's colour at its offset,
// drawn through an image lined up with the device's pixels. The blur (twice
// the radius) is three box passes.
void GridPainter::drawShadow(const GridShape& shape, QPainter& painter) {
    const GridShadow& shadow = *shape.shadow;
    const double blurWidth = std::max(0.0, finiteOr(2 * shadow.radius, 0));
    const QPointF offset(finiteOr(shadow.offset.width(), 0), finiteOr(shadow.offset.height(), 0));
    const QPainterPath path = outline(shape.form, shape.rect, 0).translated(offset);
    const QTransform toDevice = painter.deviceTransform();
    // The outline's device bounds are widened by the blur and 1 point more, leaving room for the
    // soft edge to fade out.
    const QRect pixels = pixelsCovering(
        toDevice.mapRect(path.boundingRect().adjusted(-blurWidth - 1, -blurWidth - 1, blurWidth + 1, blurWidth + 1)));
    if (path.isEmpty() || pixels.isEmpty() || static_cast<double>(pixels.width()) * pixels.height() > kMaxImagePixels)
        return;
    QImage coverage(pixels.size(), QImage::Format_Alpha8);
    if (coverage.isNull()) return;
    coverage.fill(0);
    {
        QPainter p(&coverage);
        p.setRenderHint(QPainter::Antialiasing);
        p.setTransform(toDevice * QTransform::fromTranslate(-pixels.left(), -pixels.top()));
        // Opaque black makes the 8-bit alpha the plain coverage of the outline; the shadow's
        // colour comes in after the blur.
        p.fillPath(path, Qt::black);
    }
    const int w = pixels.width(), h = pixels.height();
    std::vector<quint8> plane(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    // Copied row by row because QImage pads its rows to 4 bytes while the plane has none.
    for (int y = 0; y < h; ++y) std::copy_n(coverage.constScanLine(y), w, plane.data() + y * w);
    // The square root of the area factor is the scale of one side; with uneven scales it is their
    // geometric mean.
    const double scale = std::sqrt(std::abs(toDevice.determinant()));
    // Three passes each reach a third of the blur: radius 6 at scale 2 gives 24 pixels, so 8 per
    // pass.
    blur(plane, w, h, static_cast<int>(std::lround(blurWidth * finiteOr(scale, 1) / 3)));
    QImage image(pixels.size(), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) return;
    const QRgb premultiplied = qPremultiply(shadow.color.qt.rgba());
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        const quint8* in = plane.data() + y * w;
        for (int x = 0; x < w; ++x) {
            // Scales a channel by the coverage, rounded to the nearest: 200 at 128 gives 100. All
            // four channels take the same factor, so the colour stays premultiplied.
            const auto times = [v = in[x]](int channel) { return (channel * v + 127) / 255; };
            row[x] = qRgba(times(qRed(premultiplied)), times(qGreen(premultiplied)), times(qBlue(premultiplied)),
                           times(qAlpha(premultiplied)));
        }
    }
    drawAtDevicePixel(painter, image, pixels.topLeft());
}

void GridPainter::drawText(const GridText& text, QPainter& painter) {
    const GridTextCache::Lines lines = m_style->textCache().layout(text);
    if (!lines || lines->isEmpty()) return;
    const double s = m_style->scale();
    // Rounds the strike line up to whole pixels of the style's scale: 0.7 points at scale 2 is 1.4
    // pixels, drawn as 2, which is 1 point.
    const double thickness = s >= 1 ? std::ceil(text.font.underlineThickness * s) / s
                                    : std::ceil(text.font.underlineThickness);
    painter.setPen(text.color.qt);
    painter.setFont(text.font.qt);
    for (qsizetype i = 0; i < lines->size(); ++i) {
        const GridTextLine& line = (*lines)[i];
        // With a top of 10, an ascent of 12 and a line height of 16, the second line's baseline is
        // at 38.
        const double baseline = text.rect.top() + text.font.ascent + static_cast<double>(i) * text.font.lineHeight;
        const double x = lineLeft(text, line.width);
        // A line without shaped glyphs is left to Qt to shape. Glyph runs already contain their
        // own baseline offset, so their origin is raised by it.
        if (line.glyphs.isEmpty())
            painter.drawText(QPointF(x, baseline), line.text);
        else
            drawRuns(painter, QPointF(x, baseline - line.runBaseline), line.glyphs, text.font);
        if (text.strikethrough && thickness > 0) {
            // Centres the line half an x-height above the baseline, then rounds to a whole point:
            // baseline 30, thickness 1 and x-height 7 give a top of 26.
            const double top = std::round(baseline - (thickness / 2 + text.font.xHeight / 2));
            painter.fillRect(QRectF(x, top, std::ceil(line.width * 2) / 2, thickness), text.color.qt);
        }
    }
}

void GridPainter::drawSymbol(const GridSymbol& symbol, QPainter& painter) {
    const auto bitmap = m_style->symbol(symbol.name, symbol.pointSize, symbol.weight);
    if (!bitmap) return;
    const QImage image = tinted(symbol);
    // Drawn into the bitmap's size in points, whatever the number of pixels in the tinted image.
    if (!image.isNull()) painter.drawImage(QRectF(symbol.origin, bitmap->size), image);
}

// The stripes' segments that cross what the painter can show, from the
// bottom edge to the top edge of their rectangle as far as they show,
// stroked under a clip of the rounded rectangle.
void GridPainter::drawStripes(const GridStripes& stripes, QPainter& painter) {
    const QRectF r = stripes.rect.normalized();
    if (!finite(r) || r.isEmpty()) return;
    QRectF shown = r;
    bool invertible = false;
    const QTransform fromDevice = painter.worldTransform().inverted(&invertible);
    const QPaintEngine* engine = painter.paintEngine();
    // Only a raster painter's viewport limits what is shown; for other engines the rectangle and
    // any clip decide alone.
    if (invertible && engine && engine->type() == QPaintEngine::Raster)
        shown &= fromDevice.mapRect(QRectF(painter.viewport()));
    if (painter.hasClipping()) shown &= painter.clipBoundingRect();
    // Widened by a stripe's width so that lines running just outside the shown part still draw
    // their edge into it.
    shown = shown.adjusted(-kStripeWidth, -kStripeWidth, kStripeWidth, kStripeWidth) & r;
    if (shown.isEmpty()) return;
    const double radius = std::max(0.0, finiteOr(stripes.cornerRadius, 0));
    // A huge rectangle is clipped to its shown part, its corners lying far off.
    if (std::max(r.width(), r.height()) <= kMaxImageSide)
        painter.setClipPath(outline(GridShape::RoundedRect{radius}, r, 0), Qt::IntersectClip);
    else
        painter.setClipRect(shown, Qt::IntersectClip);
    QPen pen(stripes.color.qt, kStripeWidth);
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    // A segment from (left + d, bottom) to (left + d + h, top) is the line
    // x + y = left + bottom + d, drawn between the shown part's top and bottom.
    QList<QLineF> segments;
    for (const double d : stripeOffsets(r, shown)) {
        // For a rectangle from (0, 0) to (100, 20) and d = 10 the sum is 30, so the whole segment
        // runs from (10, 20) to (30, 0). A smaller shown part shortens it along the same line.
        const double sum = r.left() + r.bottom() + d;
        segments.append(QLineF(sum - shown.bottom(), shown.bottom(), sum - shown.top(), shown.top()));
    }
    painter.drawLines(segments);
}

void GridPainter::drawLines(const GridLines& lines, QPainter& painter) {
    if (lines.segments.size() < 2 || !(lines.width > 0)) return;
    QPen pen(lines.color.qt, lines.width);
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    // A flat-capped level or upright segment is the rectangle it covers,
    // which Qt fills a row at a time; others are stroked.
    QList<QLineF> slanted;
    const double half = lines.width / 2;
    // Points are read in pairs, one segment each; an odd point at the end is ignored.
    for (qsizetype i = 0; i + 1 < lines.segments.size(); i += 2) {
        const QPointF a = lines.segments[i], b = lines.segments[i + 1];
        if (a.y() == b.y())
            painter.fillRect(QRectF(QPointF(std::min(a.x(), b.x()), a.y() - half),
                                    QPointF(std::max(a.x(), b.x()), a.y() + half)),
                             lines.color.qt);
        else if (a.x() == b.x())
            painter.fillRect(QRectF(QPointF(a.x() - half, std::min(a.y(), b.y())),
                                    QPointF(a.x() + half, std::max(a.y(), b.y()))),
                             lines.color.qt);
        else
            slanted.append(QLineF(a, b));
    }
    if (!slanted.isEmpty()) painter.drawLines(slanted);
}

QList<double> GridPainter::stripeOffsets(const QRectF& rect, std::optional<QRectF> within) {
    QList<double> offsets;
    const QRectF r = rect.normalized();
    if (!finite(r)) return offsets;
    double from = -r.height(), to = r.width();
    if (within) {
        // The line x + y = left + bottom + d meets `within` between its
        // top-left and bottom-right corners' sums.
        const QRectF w = within->normalized();
        const double low = w.left() + w.top() - r.left() - r.bottom() - kStripeWidth;
        // Skips ahead by whole spacings only, so the stripes lie in the same places whichever part
        // is repainted, and pieces drawn at different times join up.
        from += kStripeSpacing * std::max(0.0, std::ceil((low - from) / kStripeSpacing));
        to = std::min(to, w.right() + w.bottom() - r.left() - r.bottom() + kStripeWidth);
    }
    // The limit counts the offsets kept, after those before the shown part have been skipped, so
    // it bounds the work even for a huge rectangle.
    for (double d = from; d < to && offsets.size() < kMaxStripeSegments; d += kStripeSpacing) offsets.append(d);
    return offsets;
}

QPainterPath GridPainter::outline(const GridShape::Form& form, const QRectF& rect, double inset) {
    if (std::holds_alternative<GridShape::Circle>(form)) {
        const QRectF r = rect.normalized();
        // The circle is centred and takes the smaller side: a 30 by 20 rectangle with an inset of
        // 2 gives a diameter of 16. An empty path means the inset left nothing.
        const double diameter = std::min(r.width(), r.height()) - 2 * finiteOr(inset, 0);
        if (!(diameter > 0)) return {};
        QPainterPath path;
        path.addEllipse(QRectF(r.center().x() - diameter / 2, r.center().y() - diameter / 2, diameter, diameter));
        return path;
    }
    const std::optional<RoundedBox> box = roundedBox(form, rect, inset);
    if (!box) return {};
    return roundedPath(*box);
}

QImage GridPainter::tinted(const GridSymbol& symbol) {
    TintKey key = TintKey::of(symbol);
    {
        // The lock covers the lookup but not the tinting below, so other threads can use the cache
        // meanwhile. Two threads may then tint the same symbol at once.
        const std::lock_guard lock(m_mutex);
        if (auto found = m_tintIndex.find(key); found != m_tintIndex.end()) {
            // Moves the entry to the front as the latest used; splice keeps list iterators valid,
            // so the index needs no update.
            m_tintOrder.splice(m_tintOrder.begin(), m_tintOrder, found->second);
            return found->second->image;
        }
    }
    const auto bitmap = m_style->symbol(symbol.name, symbol.pointSize, symbol.weight);
    if (!bitmap) return {};
    QImage image = SymbolRenderer::tinted(*bitmap, symbol.color.qt);
    m_tintCount.fetch_add(1, std::memory_order_relaxed);
    // An empty result is counted but not kept, so it takes no place in the cache.
    if (image.isNull()) return image;

    const std::lock_guard lock(m_mutex);
    // Another thread may have stored the same key since the lookup. Its entry is removed first, or
    // the list would hold two entries for one key.
    if (auto found = m_tintIndex.find(key); found != m_tintIndex.end()) {
        m_tintOrder.erase(found->second);
        m_tintIndex.erase(found);
    }
    m_tintOrder.push_front(TintEntry{key, image});
    m_tintIndex.emplace(std::move(key), m_tintOrder.begin());
    // Drops the images unused for longest. The index entry goes first, because its key is read
    // from the list entry that is then destroyed.
    while (m_tintOrder.size() > m_maxTinted) {
        m_tintIndex.erase(m_tintOrder.back().key);
        m_tintOrder.pop_back();
    }
    return image;
}

}  // namespace orvu
