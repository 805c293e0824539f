#include "OrvuUI/Grid/GridPainter.h"

#include <QtCore/QVarLengthArray>
#include <QtGui/QGlyphRun>
#include <QtGui/QPaintDevice>
#include <QtGui/QPaintEngine>
#include <QtGui/QPainter>
#include <QtGui/QRawFont>
#include <QtGui/QRegion>
#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <mutex>
#include <numeric>
#include <shared_mutex>
#include <thread>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "OrvuFoundation/Async/BriefSharedMutex.h"
#include "OrvuFoundation/Async/PoolJobs.h"
#include "OrvuUI/Grid/GridPartImages.h"
#include "OrvuUI/Grid/GridStyle.h"
#include "OrvuUI/Grid/GridTextCache.h"
#include "OrvuUI/Symbols/SymbolRenderer.h"

namespace orvu {

// The corners of banded boxes a painter has rasterised, each as an image of
// its colour times its coverage: composited at a whole device pixel, such an
// image blends exactly as Qt blends the corner's spans. A wide box's corners
// are kept narrowed to the columns its corners reach and a sample of the
// middle between them, so boxes of any width share them. Found by what
// decides a corner's pixels: its device scale, width in device pixels, the
// fraction of a pixel its edge lies in, its rows, radii, the inner box of an
// outline and the colour; each geometry is also kept in white, so that a
// cap of a new colour is tinted from its coverage instead of rasterised.
// Emptied whole beyond kMaxBytes. Any thread.
class GridCapImages {
public:
    static constexpr std::size_t kMaxBytes = 8 * 1024 * 1024;
    struct Key {
        bool upper = true;
        double scaleX = 1, scaleY = 1;
        double width = 0;     // user units
        double fraction = 0;  // of the pixel row holding the outer edge
        int rows = 0;
        double radius0 = 0, radius1 = 0;  // the cap's left and right corners
        bool hasInner = false;
        double innerLeft = 0, innerEdge = 0, innerWidth = 0;  // from the outer box's left and edge
        double innerRadius0 = 0, innerRadius1 = 0;
        QRgb color = 0;
        bool coverage = false;  // the cap in white, whose alpha is its coverage

        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const {
            std::size_t h = std::hash<bool>()(k.upper);
            const auto mix = [&](double v) { h = h * 1000003u ^ std::hash<double>()(v); };
            for (const double v : {k.scaleX, k.scaleY, k.width, k.fraction, k.radius0, k.radius1, k.innerLeft,
                                   k.innerEdge, k.innerWidth, k.innerRadius0, k.innerRadius1})
                mix(v);
            h = h * 1000003u ^ std::hash<int>()(k.rows);
            h = h * 1000003u ^ std::hash<bool>()(k.hasInner);
            h = h * 1000003u ^ std::hash<bool>()(k.coverage);
            return h * 1000003u ^ std::hash<QRgb>()(k.color);
        }
    };

    QImage find(const Key& key) {
        const std::shared_lock lock(m_mutex);
        const auto found = m_images.find(key);
        return found == m_images.end() ? QImage() : found->second;
    }
    void store(const Key& key, const QImage& image) {
        const std::size_t bytes = static_cast<std::size_t>(std::max<qsizetype>(0, image.sizeInBytes()));
        if (bytes > kMaxBytes) return;
        const std::lock_guard lock(m_mutex);
        if (m_bytes + bytes > kMaxBytes) {
            m_images.clear();
            m_bytes = 0;
        }
        if (m_images.emplace(key, image).second) m_bytes += bytes;
    }

    // `color` as Qt's raster blends premultiply a solid colour: what a fill
    // of it leaves on a transparent pixel.
    QRgb solid(const QColor& color) {
        const QRgb rgba = color.rgba();
        {
            const std::shared_lock lock(m_mutex);
            if (const auto found = m_solids.find(rgba); found != m_solids.end()) return found->second;
        }
        QImage pixel(1, 1, QImage::Format_ARGB32_Premultiplied);
        pixel.fill(Qt::transparent);
        {
            QPainter p(&pixel);
            p.fillRect(QRect(0, 0, 1, 1), color);
        }
        const QRgb solid = reinterpret_cast<const QRgb*>(pixel.constScanLine(0))[0];
        const std::lock_guard lock(m_mutex);
        m_solids.emplace(rgba, solid);
        return solid;
    }

private:
    BriefSharedMutex m_mutex;  // shared to look up, whole to store
    std::unordered_map<Key, QImage, KeyHash> m_images;
    std::unordered_map<QRgb, QRgb> m_solids;
    std::size_t m_bytes = 0;
};

namespace {

// The control distance of a cubic Bézier curve approximating a quarter
// circle of radius 1.
constexpr double kQuarterArc = 0.5522847498;

// A rectangle with one radius per corner, each at most half its smaller
// side.
struct RoundedBox {
    QRectF rect;
    double topLeft = 0;
    double bottomLeft = 0;
    double bottomRight = 0;
    double topRight = 0;
};

// The corners of a rounded box as circular arcs (one cubic curve per
// quarter circle), each drawn in the direction its outline runs: clockwise
// from the top edge. Pieces of an outline (see fillBanded) use the same
// curves, so they flatten to the same lines.
void topRightArc(QPainterPath& path, const RoundedBox& b) {
    if (!(b.topRight > 0)) return;
    const double x1 = b.rect.right(), y0 = b.rect.top(), r = b.topRight, k = r * kQuarterArc;
    path.cubicTo(x1 - r + k, y0, x1, y0 + r - k, x1, y0 + r);
}
void bottomRightArc(QPainterPath& path, const RoundedBox& b) {
    if (!(b.bottomRight > 0)) return;
    const double x1 = b.rect.right(), y1 = b.rect.bottom(), r = b.bottomRight, k = r * kQuarterArc;
    path.cubicTo(x1, y1 - r + k, x1 - r + k, y1, x1 - r, y1);
}
void bottomLeftArc(QPainterPath& path, const RoundedBox& b) {
    if (!(b.bottomLeft > 0)) return;
    const double x0 = b.rect.left(), y1 = b.rect.bottom(), r = b.bottomLeft, k = r * kQuarterArc;
    path.cubicTo(x0 + r - k, y1, x0, y1 - r + k, x0, y1 - r);
}
void topLeftArc(QPainterPath& path, const RoundedBox& b) {
    if (!(b.topLeft > 0)) return;
    const double x0 = b.rect.left(), y0 = b.rect.top(), r = b.topLeft, k = r * kQuarterArc;
    path.cubicTo(x0, y0 + r - k, x0 + r - k, y0, x0 + r, y0);
}

// A rounded box's outline.
QPainterPath roundedPath(const RoundedBox& b) {
    QPainterPath path;
    path.reserve(13);
    const double x0 = b.rect.left(), y0 = b.rect.top(), x1 = b.rect.right(), y1 = b.rect.bottom();
    path.moveTo(x0 + b.topLeft, y0);
    path.lineTo(x1 - b.topRight, y0);
    topRightArc(path, b);
    path.lineTo(x1, y1 - b.bottomRight);
    bottomRightArc(path, b);
    path.lineTo(x0 + b.bottomLeft, y1);
    bottomLeftArc(path, b);
    path.lineTo(x0, y0 + b.topLeft);
    topLeftArc(path, b);
    path.closeSubpath();
    return path;
}

// The part of a rounded box's outline above `y` (its top corners), closed
// along `y`.
void addTopCap(QPainterPath& path, const RoundedBox& b, double y) {
    const double x0 = b.rect.left(), y0 = b.rect.top(), x1 = b.rect.right();
    path.moveTo(x0 + b.topLeft, y0);
    path.lineTo(x1 - b.topRight, y0);
    topRightArc(path, b);
    path.lineTo(x1, y);
    path.lineTo(x0, y);
    path.lineTo(x0, y0 + b.topLeft);
    topLeftArc(path, b);
    path.closeSubpath();
}

// The part of a rounded box's outline below `y` (its bottom corners),
// closed along `y`.
void addBottomCap(QPainterPath& path, const RoundedBox& b, double y) {
    const double x0 = b.rect.left(), x1 = b.rect.right(), y1 = b.rect.bottom();
    path.moveTo(x1, y);
    path.lineTo(x1, y1 - b.bottomRight);
    bottomRightArc(path, b);
    path.lineTo(x0 + b.bottomLeft, y1);
    bottomLeftArc(path, b);
    path.lineTo(x0, y);
    path.closeSubpath();
}

double finiteOr(double value, double fallback) {
    return std::isfinite(value) ? value : fallback;
}

// The map from a painter's user space to its device's pixels (the device's
// pixel ratio included).
QTransform deviceTransformOf(const QPainter& painter) {
    return painter.deviceTransform();
}

// How wide a line one point wide is in device pixels (the square root of
// the device map's area scale).
double deviceWidthOf(const QPainter& painter) {
    const QTransform t = deviceTransformOf(painter);
    return finiteOr(std::sqrt(std::abs(t.m11() * t.m22() - t.m12() * t.m21())), 1.0);
}

// The scale from user space to device pixels of a painter, at least 1.
double deviceScaleOf(const QPainter& painter) {
    return std::max(1.0, deviceWidthOf(painter));
}

// Whether an image of `area` at `scale` can be made: finite, not empty and
// at most kMaxImageSide pixels a side.
constexpr double kMaxImageSide = 16384;

// A device pixel coordinate rounded by `round`, within a range any image
// fits in (0 when not finite).
template <typename Round>
int pixelAt(double value, Round round) {
    if (!std::isfinite(value)) return 0;
    return static_cast<int>(round(std::clamp(value, -4 * kMaxImageSide, 4 * kMaxImageSide)));
}

// The whole device pixels `rect` touches.
QRect pixelsCovering(const QRectF& rect) {
    const QRectF r = rect.normalized();
    const auto floor = [](double v) { return std::floor(v); };
    const auto ceil = [](double v) { return std::ceil(v); };
    return QRect(QPoint(pixelAt(r.left(), floor), pixelAt(r.top(), floor)),
                 QPoint(pixelAt(r.right(), ceil) - 1, pixelAt(r.bottom(), ceil) - 1));
}

// The whole device pixels wholly within `rect` (empty when none is).
QRect pixelsWithin(const QRectF& rect) {
    const QRectF r = rect.normalized();
    const auto floor = [](double v) { return std::floor(v); };
    const auto ceil = [](double v) { return std::ceil(v); };
    return QRect(QPoint(pixelAt(r.left(), ceil), pixelAt(r.top(), ceil)),
                 QPoint(pixelAt(r.right(), floor) - 1, pixelAt(r.bottom(), floor) - 1));
}

// The device pixels whose centres `rect` holds: its edges rounded to the
// nearest pixel boundary, so that rectangles sharing an edge share no pixel.
QRect pixelsNearest(const QRectF& rect) {
    const QRectF r = rect.normalized();
    const auto round = [](double v) { return std::round(v); };
    return QRect(QPoint(pixelAt(r.left(), round), pixelAt(r.top(), round)),
                 QPoint(pixelAt(r.right(), round) - 1, pixelAt(r.bottom(), round) - 1));
}

// Glyph runs carry the font engine of the thread that shaped them, whose
// glyph cache is not thread-safe. A run set in the text's own font is drawn
// with the drawing thread's engine of that font; a run in another
// (fallback) face is drawn under one lock.
std::mutex& glyphMutex() {
    static std::mutex mutex;
    return mutex;
}

// The drawing thread's raw font of a grid font (by its key, which names its
// face and size), made once per thread.
QRawFont threadRawFont(const GridFont& font) {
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
            painter.drawGlyphRun(origin, run);
        } else if (own.isValid() && shaped.familyName() == own.familyName() &&
                   shaped.styleName() == own.styleName() && shaped.pixelSize() == own.pixelSize() &&
                   shaped.weight() == own.weight() && shaped.style() == own.style()) {
            QGlyphRun mine = run;
            mine.setRawFont(own);
            painter.drawGlyphRun(origin, mine);
        } else {
            const std::lock_guard lock(glyphMutex());
            painter.drawGlyphRun(origin, run);
        }
    }
}
bool fitsAnImage(const QRectF& area, double scale) {
    const double width = area.width() * scale, height = area.height() * scale;
    return std::isfinite(area.x()) && std::isfinite(area.y()) && std::isfinite(width) &&
           std::isfinite(height) && width > 0 && height > 0 && width <= kMaxImageSide &&
           height <= kMaxImageSide;
}

// One horizontal then vertical pass of a running box average over a plane
// of 8-bit values `width` wide and `height` high (values beyond its edges
// count as 0).
void boxBlur(std::vector<quint8>& plane, int width, int height, int radius) {
    if (radius < 1 || width < 1 || height < 1) return;
    const int window = 2 * radius + 1;
    // sum / window for every sum a window of 8-bit values can reach, kept
    // per thread for the last window used.
    thread_local std::vector<quint8> average;
    thread_local int averageWindow = 0;
    if (averageWindow != window) {
        average.assign(static_cast<std::size_t>(255 * window + 1), 0);
        for (std::size_t sum = 0; sum < average.size(); ++sum)
            average[sum] = static_cast<quint8>(sum / static_cast<std::size_t>(window));
        averageWindow = window;
    }
    std::vector<quint8> line(static_cast<std::size_t>(std::max(width, height)));
    // One pass along `count` lines of `length` values, `step` apart along a
    // line and `across` apart between lines.
    const auto pass = [&](int count, int length, std::size_t across, std::size_t step) {
        for (int i = 0; i < count; ++i) {
            quint8* const start = plane.data() + static_cast<std::size_t>(i) * across;
            for (int j = 0; j < length; ++j)
                line[static_cast<std::size_t>(j)] = start[static_cast<std::size_t>(j) * step];
            int sum = 0;
            for (int j = 0; j <= std::min(radius, length - 1); ++j) sum += line[static_cast<std::size_t>(j)];
            for (int j = 0; j < length; ++j) {
                start[static_cast<std::size_t>(j) * step] = average[static_cast<std::size_t>(sum)];
                if (j - radius >= 0) sum -= line[static_cast<std::size_t>(j - radius)];
                if (j + radius + 1 < length) sum += line[static_cast<std::size_t>(j + radius + 1)];
            }
        }
    };
    pass(height, width, static_cast<std::size_t>(width), 1);
    pass(width, height, 1, static_cast<std::size_t>(width));
}

// The world transform under which a point is a device pixel of `painter`,
// whose device transform is `toDevice`: with R the part of the device
// transform beyond the world transform (a display scale, a child widget's
// place in its window), R^-1. `invertible` is false when it has none.
QTransform devicePixelsTransform(const QPainter& painter, const QTransform& toDevice, bool& invertible) {
    return toDevice.inverted(&invertible) * painter.worldTransform();
}

// Layers larger than this are made afresh rather than kept by a thread,
// and a kept scratch image grows beyond it only to the size one layer needs.
constexpr int kMaxScratchLayerPixels = 1024 * 1024;

// Images a thread keeps to draw layers in, so that a layer costs neither an
// allocation nor a new paint engine: `kept` grows to at least `size` pixels
// (to the widest and tallest sizes asked for while that stays within
// kMaxScratchLayerPixels) and its top-left `size` pixels are made
// transparent. False when it cannot be made.
bool clearedScratch(QImage& kept, QSize size) {
    if (kept.width() < size.width() || kept.height() < size.height()) {
        QSize grown(std::max(size.width(), kept.width()), std::max(size.height(), kept.height()));
        if (static_cast<double>(grown.width()) * grown.height() > kMaxScratchLayerPixels) grown = size;
        kept = QImage(grown, QImage::Format_ARGB32_Premultiplied);
        if (kept.isNull()) return false;
    }
    uchar* const bits = kept.bits();  // detaches once, not per line
    const qsizetype stride = kept.bytesPerLine();
    const std::size_t rowBytes = static_cast<std::size_t>(size.width()) * 4;
    for (int y = 0; y < size.height(); ++y) std::memset(bits + y * stride, 0, rowBytes);
    return true;
}

// The top-left `size` pixels of a kept scratch image, without a copy; valid
// until the scratch is next used.
QImage scratchView(const QImage& kept, QSize size) {
    return QImage(kept.constBits(), size.width(), size.height(), kept.bytesPerLine(), kept.format());
}

// Whether a device's size bounds what can be drawn on it: an image's or a
// pixmap's pixels.
bool pixelsBound(const QPaintDevice& device) {
    return device.devType() == QInternal::Image || device.devType() == QInternal::Pixmap;
}

// `pixels` (device pixels of `painter`, whose device transform is
// `toDevice`) cut to what its device and clip let show. An image or a
// pixmap bounds them by its pixels. Other devices do not: a widget's size
// is in its own units, and the device transform of a child painted through
// its window's backing store includes where the child sits (its painter's
// clip bounds it instead); a picture's size is only what it has recorded
// so far.
QRect shownPixels(const QPainter& painter, const QTransform& toDevice, QRect pixels) {
    if (const QPaintDevice* device = painter.device(); device && pixelsBound(*device))
        pixels &= QRect(0, 0, device->width(), device->height());
    if (painter.hasClipping()) pixels &= pixelsCovering(toDevice.mapRect(painter.clipBoundingRect()));
    return pixels;
}

// Whether `painter` rasterises into pixels (a raster engine), where shapes
// may be drawn through images over a thread's scratch pixels; an engine
// that records or writes vectors (a picture, a printer, PDF, SVG) keeps its
// shapes as shapes.
bool drawsAtOnce(const QPainter& painter) {
    const QPaintEngine* engine = painter.paintEngine();
    return engine && engine->type() == QPaintEngine::Raster;
}

// An image of `size` pixels holding `path`, mapped by `toImage`, filled
// with `color` and blurred by three box passes of `radius` pixels. A filled
// outline is its colour times its coverage, so the coverage alone is
// blurred and the colour applied after.
QImage blurredImage(const QPainterPath& path, const QColor& color, const QTransform& toImage, QSize size,
                    int radius) {
    // The coverage is drawn in the thread's scratch, or for a large shadow
    // in an image of its own.
    thread_local QImage kept;
    QImage own;
    QImage& coverage =
        static_cast<double>(size.width()) * size.height() <= kMaxScratchLayerPixels ? kept : own;
    if (size.isEmpty() || !clearedScratch(coverage, size)) return {};
    {
        QPainter p(&coverage);
        p.setClipRect(QRect(QPoint(0, 0), size));
        p.setRenderHint(QPainter::Antialiasing);
        p.setTransform(toImage);
        p.fillPath(path, QColor(Qt::white));  // opaque: blended at once, on this thread
    }
    const int w = size.width(), h = size.height();
    std::vector<quint8> plane(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(coverage.constScanLine(y));
        quint8* const out = plane.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(w);
        for (int x = 0; x < w; ++x) out[x] = static_cast<quint8>(qAlpha(row[x]));
    }
    GridPainter::blurPlane(plane, w, h, radius);

    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) return image;
    const QRgb premultiplied = qPremultiply(color.rgba());
    const auto times = [](int channel, int value) { return (channel * value + 127) / 255; };
    std::array<QRgb, 256> tint{};
    for (int value = 0; value < 256; ++value)
        tint[static_cast<std::size_t>(value)] =
            qRgba(times(qRed(premultiplied), value), times(qGreen(premultiplied), value),
                  times(qBlue(premultiplied), value), times(qAlpha(premultiplied), value));
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        const quint8* in = plane.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(w);
        for (int x = 0; x < w; ++x) row[x] = tint[in[x]];
    }
    return image;
}

// Translucent fills and strokes of more than a few device rows are drawn
// through a coverage image: the shape is rasterised in its colour made
// opaque into a scratch image lined up with the device's pixels (a fill
// Qt blends at once on the calling thread), which is then composited with
// the colour's alpha. Blending the translucent shape directly would have
// Qt share out each batch of spans among the global pool's workers (unless
// the painting thread is one of them), which costs the painting thread
// more than the blending. The pixels match a direct fill within a level of
// rounding; every thread draws the same way, so parallel columns show what
// one thread shows.
constexpr int kCoverageMinRows = 24;       // a filled outline: about three spans a row
constexpr int kCoverageMinPerimeter = 16;  // dashes: spans all around
constexpr int kCoverageMinLength = 48;     // a thin line: about two spans a pixel along it
constexpr int kCoverageMaxPixels = 512 * 512;

// Where a shape's spans lie: a few in each row (a filled outline), all
// around it (dashes and stripes, drawn whole), or along it (a straight
// line, cut to what shows like a fill).
enum class Spans { fewPerRow, allAround, alongLine };

// Draws `draw(p, opaque)` of a translucent `color` through a coverage
// image when Qt would share out its spans; false (nothing drawn) when the
// caller should draw directly. `area` bounds what `draw` paints, in the
// painter's user space; `spans` says where its spans lie.
template <typename Draw>
bool drawCovered(QPainter& painter, const QRectF& area, const QColor& color, Spans spans, Draw draw) {
    const double opacity = painter.opacity();
    if ((color.alpha() == 255 && opacity >= 1) || color.alpha() == 0 || !(opacity > 0)) return false;
    if (painter.compositionMode() != QPainter::CompositionMode_SourceOver || !drawsAtOnce(painter))
        return false;
    const QTransform toDevice = deviceTransformOf(painter);
    if (toDevice.type() > QTransform::TxScale) return false;
    const QRectF device = toDevice.mapRect(area);
    if (!std::isfinite(device.x()) || !std::isfinite(device.y()) || !std::isfinite(device.width()) ||
        !std::isfinite(device.height()))
        return false;
    // A line's bounds are measured once cut to what shows (an hour line
    // spans a whole column); other shapes' whole.
    if (spans != Spans::alongLine && device.width() * device.height() > kCoverageMaxPixels) return false;
    switch (spans) {
        case Spans::fewPerRow:
            if (device.height() < kCoverageMinRows) return false;
            break;
        case Spans::allAround:
            if (device.width() + device.height() < kCoverageMinPerimeter) return false;
            break;
        case Spans::alongLine:
            if (std::max(device.width(), device.height()) < kCoverageMinLength) return false;
            break;
    }
    QRect pixels = pixelsCovering(device);
    // A fill or a line is cut to what the device and the clip show. Dashes
    // and stripes are drawn whole: Qt's dash stroker shifts a pattern it has
    // to skip through outside the device, which a cut image would show.
    if (spans != Spans::allAround) pixels = shownPixels(painter, toDevice, pixels);
    if (pixels.isEmpty()) return true;
    if (static_cast<double>(pixels.width()) * pixels.height() > kCoverageMaxPixels) return false;
    bool invertible = false;
    const QTransform toPixels = devicePixelsTransform(painter, toDevice, invertible);
    if (!invertible) return false;

    thread_local QImage scratch;
    if (!clearedScratch(scratch, pixels.size())) return false;
    QColor opaque = color;
    opaque.setAlpha(255);
    {
        QPainter p(&scratch);
        p.setClipRect(QRect(QPoint(0, 0), pixels.size()));
        p.setRenderHint(QPainter::Antialiasing, painter.testRenderHint(QPainter::Antialiasing));
        p.setTransform(toDevice * QTransform::fromTranslate(-pixels.left(), -pixels.top()));
        draw(p, opaque);
    }
    const QImage coverage = scratchView(scratch, pixels.size());
    painter.save();
    painter.setTransform(toPixels);
    painter.setOpacity(opacity * color.alphaF());
    painter.drawImage(QPointF(pixels.topLeft()), coverage);
    painter.restore();
    return true;
}

// A shape form's outline in `rect` inset by `inset` on every side as a
// rounded box (corner radii shrink by the inset, not below 0; uneven radii
// are first limited to half the rectangle's smaller side); none for a
// circle or when the inset leaves nothing.
std::optional<RoundedBox> roundedBox(const GridShape::Form& form, const QRectF& rect, double inset) {
    if (std::holds_alternative<GridShape::Circle>(form)) return std::nullopt;
    const QRectF r = rect.normalized();
    const double a = finiteOr(inset, 0);
    const QRectF inner = r.adjusted(a, a, -a, -a);
    if (!(inner.width() > 0) || !(inner.height() > 0)) return std::nullopt;
    const double half = std::min(r.width(), r.height()) / 2;
    // A corner keeps its curvature's centre: its radius shrinks by the inset
    // (not below 0); a square corner stays square when grown outwards.
    const auto corner = [&](double radius) {
        const double limited = std::max(0.0, std::min(finiteOr(radius, 0), half));
        return limited > 0 ? std::max(0.0, limited - a) : 0.0;
    };
    if (const auto* rounded = std::get_if<GridShape::RoundedRect>(&form)) {
        const double k = corner(rounded->radius);
        return RoundedBox{inner, k, k, k, k};
    }
    if (const auto* uneven = std::get_if<GridShape::Uneven>(&form))
        return RoundedBox{inner, corner(uneven->radii[0]), corner(uneven->radii[1]), corner(uneven->radii[2]),
                          corner(uneven->radii[3])};
    if (std::holds_alternative<GridShape::Capsule>(form)) {
        const double k = std::min(inner.width(), inner.height()) / 2;
        return RoundedBox{inner, k, k, k, k};
    }
    return RoundedBox{inner, 0, 0, 0, 0};
}

// A rounded box's outline as the polyline Qt's dash stroker walks: its path
// with its corners' curves flattened under the device map (to the same
// chords), in user space. `points` close the outline (the last is the
// first); `at` holds the arc length at each point.
struct OutlinePolyline {
    QPolygonF points;
    QVarLengthArray<double, 48> at;
    QVarLengthArray<QPointF, 48> outward;  // each segment's outward normal (clockwise, y down)
    double turn() const { return at.back(); }
};

// The chords Qt flattens a corner's quarter circle of `radius` to under a
// device map scaling by `scaleX` and `scaleY`, as offsets from the corner's
// start in user space (their shape does not depend on where the corner
// lies); `corner` counts clockwise from the top right. Kept per thread.
const QPolygonF& cornerChords(int corner, double radius, double scaleX, double scaleY) {
    using Key = std::tuple<int, double, double, double>;
    thread_local std::map<Key, QPolygonF> kept;
    const Key key{corner, radius, scaleX, scaleY};
    if (const auto found = kept.find(key); found != kept.end()) return found->second;
    if (kept.size() >= 256) kept.clear();
    const double r = radius, k = r * kQuarterArc;
    QPainterPath curve;
    curve.moveTo(0, 0);
    switch (corner) {
        case 0:
            curve.cubicTo(k, 0, r, r - k, r, r);
            break;
        case 1:
            curve.cubicTo(0, k, k - r, r, -r, r);
            break;
        case 2:
            curve.cubicTo(-k, 0, -r, k - r, -r, -r);
            break;
        default:
            curve.cubicTo(0, -k, r - k, -r, r, -r);
            break;
    }
    QPolygonF chords;
    const QList<QPolygonF> flattened = curve.toSubpathPolygons(QTransform::fromScale(scaleX, scaleY));
    if (!flattened.isEmpty())
        for (const QPointF& point : flattened.front())
            chords.append(QPointF(point.x() / scaleX, point.y() / scaleY));
    return kept.emplace(key, chords).first->second;
}

std::optional<OutlinePolyline> outlinePolyline(const RoundedBox& box, const QTransform& toDevice) {
    if (toDevice.type() > QTransform::TxScale || !(toDevice.m11() > 0) || !(toDevice.m22() > 0))
        return std::nullopt;
    const double x0 = box.rect.left(), y0 = box.rect.top(), x1 = box.rect.right(), y1 = box.rect.bottom();
    OutlinePolyline line;
    const auto add = [&](QPointF point) {
        // Repeated points (where a side has no length) make no segment.
        if (line.points.isEmpty() || point != line.points.back()) line.points.append(point);
    };
    const auto corner = [&](int index, QPointF start, double radius) {
        if (!(radius > 0)) return;
        for (const QPointF& offset : cornerChords(index, radius, toDevice.m11(), toDevice.m22()))
            add(start + offset);
    };
    add(QPointF(x0 + box.topLeft, y0));
    add(QPointF(x1 - box.topRight, y0));
    corner(0, QPointF(x1 - box.topRight, y0), box.topRight);
    add(QPointF(x1, y0 + box.topRight));
    add(QPointF(x1, y1 - box.bottomRight));
    corner(1, QPointF(x1, y1 - box.bottomRight), box.bottomRight);
    add(QPointF(x1 - box.bottomRight, y1));
    add(QPointF(x0 + box.bottomLeft, y1));
    corner(2, QPointF(x0 + box.bottomLeft, y1), box.bottomLeft);
    add(QPointF(x0, y1 - box.bottomLeft));
    add(QPointF(x0, y0 + box.topLeft));
    corner(3, QPointF(x0, y0 + box.topLeft), box.topLeft);
    // Closed where it started, exactly.
    if (line.points.size() > 1 && QLineF(line.points.back(), line.points.front()).length() < 1e-9)
        line.points.back() = line.points.front();
    else
        line.points.append(line.points.front());
    if (line.points.size() < 3) return std::nullopt;
    line.at.append(0);
    for (qsizetype i = 1; i < line.points.size(); ++i) {
        const QPointF d = line.points[i] - line.points[i - 1];
        const double length = std::hypot(d.x(), d.y());
        line.at.append(line.at.back() + length);
        line.outward.append(length > 0 ? QPointF(d.y(), -d.x()) / length : QPointF());
    }
    if (!(line.turn() > 0) || !std::isfinite(line.turn())) return std::nullopt;
    return line;
}

// The point of segment i at arc length `length`, `offset` off it along its
// outward normal.
QPointF pointOn(const OutlinePolyline& line, qsizetype i, double length, double offset) {
    const QPointF a = line.points[i], b = line.points[i + 1];
    const double span = line.at[i + 1] - line.at[i];
    const double t = span > 0 ? (length - line.at[i]) / span : 0;
    return a + (b - a) * t + line.outward[i] * offset;
}

// Appends the outline's points from arc length `from` to `to` (to at most
// a turn further), `offset` off it along its outward normal; where two
// segments meet within the span, their offset lines meet at a mitre.
void appendAlong(const OutlinePolyline& line, double from, double to, double offset, QPolygonF& points) {
    const qsizetype segments = line.points.size() - 1;
    const double turn = line.turn();
    const auto pointAt = [&](qsizetype i, double length) { return pointOn(line, i, length, offset); };
    // The segment `from` lies on, then on around the outline.
    const qsizetype first = std::clamp<qsizetype>(
        std::upper_bound(line.at.begin(), line.at.end(), from) - line.at.begin() - 1, 0, segments - 1);
    points.append(pointAt(first, from));
    for (qsizetype k = first; k < first + segments; ++k) {
        const qsizetype i = k % segments;
        const double end = line.at[i + 1] + (k < segments ? 0 : turn);
        if (end >= to) {
            points.append(pointAt(i, to - (k < segments ? 0 : turn)));
            return;
        }
        // The mitre with the next segment.
        const QPointF n0 = line.outward[i], n1 = line.outward[(i + 1) % segments];
        const double c = 1 + n0.x() * n1.x() + n0.y() * n1.y();
        points.append(line.points[i + 1] + (c > 1e-6 ? (n0 + n1) * (offset / c) : n0 * offset));
    }
}

// The most dashes an outline is filled in, one by one; Qt strokes one with
// more.
constexpr double kMaxDashes = 2048;

// A stroke's dash lengths as they run: an odd count twice, lengths below 0
// or not finite as 0.
using DashPattern = QVarLengthArray<double, 8>;
DashPattern dashPattern(const QList<double>& dashes) {
    DashPattern pattern;
    for (const double length : dashes) pattern.append(std::max(0.0, finiteOr(length, 0)));
    if (pattern.size() % 2 == 1) {
        const DashPattern once = pattern;
        pattern.append(once.data(), once.size());
    }
    return pattern;
}

// The centre line of a dashed outline of `shape` that fillDashes draws at
// a device scale of `scale`; none where Qt strokes it: a circle, a pen at
// most a device pixel wide (Qt draws those in device pixels, its own way)
// and a pattern that would make more than kMaxDashes dashes.
std::optional<RoundedBox> ownDashedOutline(const GridShape& shape, double scale) {
    if (!shape.stroke || shape.stroke->dash.isEmpty()) return std::nullopt;
    const GridStroke& stroke = *shape.stroke;
    if (!(stroke.width * scale > 1) || !std::isfinite(stroke.width)) return std::nullopt;
    const std::optional<RoundedBox> box =
        roundedBox(shape.form, shape.rect, stroke.inside ? stroke.width / 2 : 0);
    if (!box) return std::nullopt;
    const DashPattern pattern = dashPattern(stroke.dash);
    const double period = std::accumulate(pattern.begin(), pattern.end(), 0.0);
    // The outline is no longer than its box's perimeter.
    const double turn = 2 * (box->rect.width() + box->rect.height());
    if (period > 0 && turn / period * static_cast<double>(pattern.size()) / 2 > kMaxDashes)
        return std::nullopt;
    return box;
}

// Fills the dashes of a stroke `width` wide centred on `box`'s outline, as
// Qt's dashed pen with flat ends and mitred joins strokes the outline's
// path: the `dashes` lengths (on, off, ...; an odd count runs twice), from
// `phase` into them, start where the top edge starts and run clockwise
// along the outline Qt flattens. A dash on one straight side is a
// rectangle, which Qt fills without its path rasteriser; those through a
// corner are filled as one path per corner. A pattern without length draws
// nothing, as Qt's does; false (nothing drawn) when the outline cannot be
// flattened under the painter's device map.
bool fillDashes(QPainter& painter, const RoundedBox& box, double width, const QList<double>& dashes,
                double phase, const QColor& color) {
    const DashPattern pattern = dashPattern(dashes);
    const double period = std::accumulate(pattern.begin(), pattern.end(), 0.0);
    if (!(period > 0) || !std::isfinite(period)) return true;
    const std::optional<OutlinePolyline> line = outlinePolyline(box, deviceTransformOf(painter));
    if (!line) return false;
    const double turn = line->turn();

    // The dashes as arc-length intervals; dashes that meet are one.
    QVarLengthArray<std::pair<double, double>, 64> on;
    double skip = std::fmod(finiteOr(phase, 0), period);
    if (skip < 0) skip += period;
    qsizetype index = 0;
    while (skip >= pattern[index]) {
        skip -= pattern[index];
        index = (index + 1) % pattern.size();
    }
    for (double at = 0, length = pattern[index] - skip; at < turn;
         at += length, index = (index + 1) % pattern.size(), length = pattern[index]) {
        const double end = std::min(turn, at + length);
        if (index % 2 != 0 || !(end > at)) continue;
        if (!on.isEmpty() && on.back().second == at)
            on.back().second = end;
        else
            on.append({at, end});
    }
    if (on.isEmpty()) return true;
    // The first and the last dash meet at the outline's start when both
    // reach it: Qt ends each there (so a square corner there is not
    // mitred), in one fill, which leaves no seam between them.
    const bool meet = on.size() > 1 && on.front().first == 0 && on.back().second == turn;

    const double half = width / 2;
    const qsizetype segments = line->points.size() - 1;
    // The dashes through corners, by the corner nearest their start.
    std::array<QPainterPath, 4> corners;
    const QPointF middle = box.rect.center();
    for (qsizetype i = 0; i < on.size(); ++i) {
        const auto [from, to] = on[i];
        const bool atStart = meet && (i == 0 || i == on.size() - 1);
        // Within one segment (a side, or a chord of a corner) along an axis:
        // a rectangle.
        const auto segment = std::upper_bound(line->at.begin(), line->at.end(), from) - line->at.begin() - 1;
        if (!atStart && segment >= 0 && segment < segments && to <= line->at[segment + 1]) {
            const QPointF a = line->points[segment], b = line->points[segment + 1];
            if (a.x() == b.x() || a.y() == b.y()) {
                painter.fillRect(
                    QRectF(pointOn(*line, segment, from, half), pointOn(*line, segment, to, -half))
                        .normalized(),
                    color);
                continue;
            }
        }
        const QPointF start =
            atStart ? line->points.front() : line->points[std::clamp<qsizetype>(segment, 0, segments - 1)];
        QPainterPath& path = corners[(start.x() < middle.x() ? 0 : 1) + (start.y() < middle.y() ? 0 : 2)];
        QPolygonF outer, inner;
        if (to - from >= turn) {
            // The whole outline: a ring.
            appendAlong(*line, 0, turn, half, outer);
            appendAlong(*line, 0, turn, -half, inner);
            std::reverse(inner.begin(), inner.end());
            path.addPolygon(outer);
            path.closeSubpath();
            path.addPolygon(inner);
            path.closeSubpath();
            continue;
        }
        appendAlong(*line, from, to, half, outer);
        appendAlong(*line, from, to, -half, inner);
        std::reverse(inner.begin(), inner.end());
        outer += inner;
        path.addPolygon(outer);
        path.closeSubpath();
    }
    // Every dash runs clockwise: the winding rule fills their union.
    for (QPainterPath& path : corners) {
        if (path.isEmpty()) continue;
        path.setFillRule(Qt::WindingFill);
        painter.fillPath(path, color);
    }
    return true;
}

// Two values of 0 to 255 (a channel or a coverage) multiplied, rounded
// as Qt's raster blends round a span's coverage.
uint coverageTimes(uint a, uint b) {
    const uint t = a * b;
    return (t + (t >> 8) + 0x80) >> 8;
}

// A premultiplied `color` times `coverage` per channel, rounded as Qt's
// raster blends round a span's coverage.
QRgb timesCoverage(QRgb color, uint coverage) {
    const auto times = [&](int channel) {
        return static_cast<int>(coverageTimes(static_cast<uint>(channel), coverage));
    };
    return qRgba(times(qRed(color)), times(qGreen(color)), times(qBlue(color)), times(qAlpha(color)));
}

// What Qt blends onto a transparent pixel for spans of `solid` (a colour
// as Qt's raster blends premultiply it) with the coverage that `coverage`
// (drawn in white) holds in its alpha; null when it cannot be made.
QImage tintedCoverage(const QImage& coverage, QRgb solid) {
    if (coverage.isNull()) return {};
    QImage tinted(coverage.size(), QImage::Format_ARGB32_Premultiplied);
    if (tinted.isNull()) return tinted;
    std::array<QRgb, 256> tint{};
    for (uint c = 0; c < 256; ++c) tint[c] = timesCoverage(solid, c);
    const int w = coverage.width(), h = coverage.height();
    for (int y = 0; y < h; ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(coverage.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(tinted.scanLine(y));
        for (int x = 0; x < w; ++x) out[x] = tint[qAlpha(in[x])];
    }
    return tinted;
}

// Fewer whole device rows than this between a box's corners are not worth
// filling apart.
constexpr int kMinBandRows = 4;
// Taller corners are rasterised where they are drawn, not kept.
constexpr int kMaxCapRows = 64;
// The most rows of a translucent band filled at once (one span each), and
// of one whose sides are not on pixel boundaries (three spans each).
constexpr int kTranslucentBandRows = 32;
constexpr int kTranslucentEdgedBandRows = 31;

// Fills `outer` less `inner` (when there is one; it lies within `outer`)
// in `color` as filling their outlines with the odd-even rule does, on a
// raster engine with antialiasing, under a scale-and-translate device map
// that puts the boxes' left and right edges on whole device pixels (or, for
// a translucent box alone whose top and bottom are, anywhere); false
// (nothing drawn) otherwise. The device rows between the corners are then
// plain bands of whole pixels, filled as rectangles; only the rows of the
// corners go through Qt's path rasteriser, whose cost grows with every row
// an edge crosses. The outline is cut along pixel boundaries and its
// corners keep their curves, so every pixel gets the coverage the whole
// outline gives it.
bool fillBanded(QPainter& painter, const RoundedBox& outer, const std::optional<RoundedBox>& inner,
                const QColor& color, GridCapImages& caps) {
    if (!drawsAtOnce(painter) || !painter.testRenderHint(QPainter::Antialiasing)) return false;
    const QTransform toDevice = deviceTransformOf(painter);
    if (toDevice.type() > QTransform::TxScale || !(toDevice.m11() > 0) || !(toDevice.m22() > 0)) return false;
    // Device coordinates as Qt maps them.
    const auto deviceX = [&](double x) { return toDevice.map(QPointF(x, 0)).x(); };
    const auto deviceY = [&](double y) { return toDevice.map(QPointF(0, y)).y(); };
    const auto placed = [](double v) { return std::isfinite(v) && std::abs(v) < kMaxImageSide; };
    const auto whole = [&](double v) { return placed(v) && v == std::floor(v); };
    const auto sides = [&](const RoundedBox& b) {
        return std::pair(deviceX(b.rect.left()), deviceX(b.rect.right()));
    };
    const auto [left, right] = sides(outer);
    // A translucent box without corners whose sides are not on pixel
    // boundaries (a column's tint) is banded too, with its sides' partly
    // covered pixels in each band; otherwise the sides must be whole.
    const bool opaque = color.alpha() == 255 && painter.opacity() >= 1;
    const bool wholeSides = whole(left) && whole(right);
    if (!wholeSides && (opaque || inner || !placed(left) || !placed(right) || !(right > left))) return false;
    double first = std::ceil(std::max({deviceY(outer.rect.top()), deviceY(outer.rect.top() + outer.topLeft),
                                       deviceY(outer.rect.top() + outer.topRight)}));
    double last =
        std::floor(std::min({deviceY(outer.rect.bottom()), deviceY(outer.rect.bottom() - outer.bottomLeft),
                             deviceY(outer.rect.bottom() - outer.bottomRight)}));
    double innerLeft = 0, innerRight = 0;
    if (inner) {
        std::tie(innerLeft, innerRight) = sides(*inner);
        if (!whole(innerLeft) || !whole(innerRight) || innerLeft < left || innerRight > right ||
            !(innerLeft < innerRight))
            return false;
        first = std::max(first, std::ceil(std::max({deviceY(inner->rect.top()),
                                                    deviceY(inner->rect.top() + inner->topLeft),
                                                    deviceY(inner->rect.top() + inner->topRight)})));
        last = std::min(last, std::floor(std::min({deviceY(inner->rect.bottom()),
                                                   deviceY(inner->rect.bottom() - inner->bottomLeft),
                                                   deviceY(inner->rect.bottom() - inner->bottomRight)})));
    }
    // A box whose every edge is on a pixel boundary is one band, however
    // few its rows.
    const bool capless = first <= deviceY(outer.rect.top()) && last >= deviceY(outer.rect.bottom());
    if (!whole(first) || !whole(last) || !(last > first) || (!capless && last - first < kMinBandRows) ||
        (!wholeSides && !capless))
        return false;
    // The user-space rows that Qt maps onto the band's first and last pixel
    // boundaries exactly.
    const auto userY = [&](double deviceRow) -> std::optional<double> {
        double y = (deviceRow - toDevice.dy()) / toDevice.m22();
        for (int i = 0; i < 4; ++i) {
            const double mapped = deviceY(y);
            if (mapped == deviceRow) return y;
            y = std::nextafter(y, mapped < deviceRow ? std::numeric_limits<double>::infinity()
                                                     : -std::numeric_limits<double>::infinity());
        }
        return std::nullopt;
    };
    const std::optional<double> top = userY(first), bottom = userY(last);
    if (!top || !bottom) return false;

    bool invertible = false;
    const QTransform toPixels = devicePixelsTransform(painter, toDevice, invertible);
    if (!invertible) return false;  // cannot happen: a scale with positive factors

    // Each cap on its own: the rasteriser walks every edge of a path once
    // per band of rows its bounds span. A cap without rows (a square edge
    // on a pixel boundary) is left out. A cap is kept as an image in its
    // colour, composited (at the painter's opacity) for every equal one:
    // also a translucent cap then blends on this thread, where Qt would
    // share out the many short spans of its antialiased edges.
    const bool keeps = painter.compositionMode() == QPainter::CompositionMode_SourceOver;
    // A wide cap's middle columns, past the reach of every corner, have one
    // coverage per row (its edges there are level). The cap is then kept
    // narrowed to its corners and a sample of that middle; the middle is
    // filled row by row: a fully covered row as the band is, any other in
    // the kept colour of its coverage.
    struct Cap {
        QImage image;
        QPoint at;
        int leftColumns = 0, rightColumns = 0;  // the corners' columns when narrowed
        int middle = 0;                         // the middle columns left out
    };
    std::array<Cap, 2> kept;
    const int width = static_cast<int>(right - left);
    for (const bool upper : {true, false}) {
        const double edge = upper ? deviceY(outer.rect.top()) : deviceY(outer.rect.bottom());
        if (upper ? first <= edge : last >= edge) continue;
        const int rowOrigin = static_cast<int>(upper ? std::floor(edge) : last);
        const int rows = static_cast<int>(upper ? first - std::floor(edge) : std::ceil(edge) - last);
        const auto capPath = [&](const RoundedBox& o, const std::optional<RoundedBox>& i) {
            QPainterPath cap;
            cap.reserve(i ? 18 : 9);
            const auto add = upper ? addTopCap : addBottomCap;
            add(cap, o, upper ? *top : *bottom);
            if (i) add(cap, *i, upper ? *top : *bottom);
            cap.setFillRule(Qt::OddEvenFill);
            return cap;
        };
        if (!keeps || rows < 1 || rows > kMaxCapRows) {
            painter.fillPath(capPath(outer, inner), color);
            continue;
        }
        const double radius0 = upper ? outer.topLeft : outer.bottomLeft;
        const double radius1 = upper ? outer.topRight : outer.bottomRight;
        // Device columns from each side that a corner, the inner box's
        // included, reaches into.
        const auto reach = [&](double user) {
            return static_cast<int>(std::ceil(user * toDevice.m11())) + 1;
        };
        const int leftColumns =
            reach(std::max(radius0, inner ? inner->rect.left() - outer.rect.left() +
                                                (upper ? inner->topLeft : inner->bottomLeft)
                                          : 0.0));
        const int rightColumns =
            reach(std::max(radius1, inner ? outer.rect.right() - inner->rect.right() +
                                                (upper ? inner->topRight : inner->bottomRight)
                                          : 0.0));
        constexpr int kSampledMiddle = 2;
        const int middle = width - leftColumns - rightColumns - kSampledMiddle;
        const bool narrowed = middle > kSampledMiddle;
        RoundedBox narrowOuter = outer;
        std::optional<RoundedBox> narrowInner = inner;
        if (narrowed) {
            narrowOuter.rect.setWidth((width - middle) / toDevice.m11());
            if (narrowInner)
                narrowInner->rect.setRight(narrowOuter.rect.right() -
                                           (outer.rect.right() - inner->rect.right()));
        }
        GridCapImages::Key key;
        key.upper = upper;
        key.scaleX = toDevice.m11();
        key.scaleY = toDevice.m22();
        key.width = narrowOuter.rect.width();
        key.fraction = upper ? edge - rowOrigin : edge - last;
        key.rows = rows;
        key.radius0 = radius0;
        key.radius1 = radius1;
        if (inner) {
            key.hasInner = true;
            key.innerLeft = inner->rect.left() - outer.rect.left();
            key.innerEdge =
                upper ? inner->rect.top() - outer.rect.top() : outer.rect.bottom() - inner->rect.bottom();
            key.innerWidth = narrowInner->rect.width();
            key.innerRadius0 = upper ? inner->topLeft : inner->bottomLeft;
            key.innerRadius1 = upper ? inner->topRight : inner->bottomRight;
        }
        key.color = qPremultiply(color.rgba());
        QImage image = caps.find(key);
        if (image.isNull()) {
            // A cap of another colour but the same geometry has the same
            // coverage, kept in white: its alpha.
            GridCapImages::Key shapeOnly = key;
            shapeOnly.color = 0;
            shapeOnly.coverage = true;
            QImage coverage = caps.find(shapeOnly);
            if (coverage.isNull()) {
                coverage = QImage(width - (narrowed ? middle : 0), rows, QImage::Format_ARGB32_Premultiplied);
                if (!coverage.isNull()) {
                    coverage.fill(Qt::transparent);
                    {
                        QPainter p(&coverage);
                        p.setRenderHint(QPainter::Antialiasing);
                        p.setTransform(toDevice * QTransform::fromTranslate(-left, -rowOrigin));
                        p.fillPath(capPath(narrowOuter, narrowInner), QColor(Qt::white));
                    }
                    caps.store(shapeOnly, coverage);
                }
            }
            image = tintedCoverage(coverage, caps.solid(color));
            if (image.isNull()) {
                painter.fillPath(capPath(outer, inner), color);
                continue;
            }
            caps.store(key, image);
        }
        kept[upper ? 0 : 1] = narrowed ? Cap{image, QPoint(static_cast<int>(left), rowOrigin), leftColumns,
                                             rightColumns, middle}
                                       : Cap{image, QPoint(static_cast<int>(left), rowOrigin)};
    }

    // Whole pixels: filled without the rasteriser when not antialiased.
    const QTransform world = painter.worldTransform();
    painter.setWorldTransform(toPixels);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QRgb solid = caps.solid(color);
    for (const Cap& cap : kept) {
        if (cap.image.isNull()) continue;
        if (cap.middle == 0) {
            painter.drawImage(cap.at, cap.image);
            continue;
        }
        const int narrow = cap.image.width(), rows = cap.image.height();
        painter.drawImage(cap.at, cap.image, QRect(0, 0, cap.leftColumns, rows));
        painter.drawImage(cap.at + QPoint(cap.leftColumns + cap.middle, 0), cap.image,
                          QRect(cap.leftColumns, 0, narrow - cap.leftColumns, rows));
        const int from = cap.at.x() + cap.leftColumns;
        for (int y = 0; y < rows; ++y) {
            const QRgb shown = reinterpret_cast<const QRgb*>(cap.image.constScanLine(y))[cap.leftColumns];
            if (shown == 0) continue;
            // At full opacity a fill blends as the kept colour does.
            if (shown == solid && painter.opacity() >= 1) {
                painter.fillRect(QRect(from, cap.at.y() + y, cap.middle, 1), color);
                continue;
            }
            thread_local QImage row;
            if (row.width() < cap.middle)
                row = QImage(std::max(cap.middle, 256), 1, QImage::Format_ARGB32_Premultiplied);
            if (row.isNull()) continue;
            auto* pixels = reinterpret_cast<QRgb*>(row.bits());
            std::fill(pixels, pixels + cap.middle, shown);
            painter.drawImage(QPoint(from, cap.at.y() + y), row, QRect(0, 0, cap.middle, 1));
        }
    }
    painter.setRenderHint(QPainter::Antialiasing, !wholeSides);
    // A translucent band is filled a few rows at a time: Qt shares a blend
    // of many spans out among the global pool's workers, which costs the
    // painting thread more than blending them itself.
    const int firstRow = static_cast<int>(first), rows = static_cast<int>(last - first);
    const int chunk = opaque ? rows : wholeSides ? kTranslucentBandRows : kTranslucentEdgedBandRows;
    const auto band = [&](double x0, double x1) {
        if (!(x1 > x0)) return;
        for (int done = 0; done < rows; done += chunk) {
            const int height = std::min(chunk, rows - done);
            if (wholeSides)
                painter.fillRect(
                    QRect(static_cast<int>(x0), firstRow + done, static_cast<int>(x1 - x0), height), color);
            else
                painter.fillRect(QRectF(x0, firstRow + done, x1 - x0, height), color);
        }
    };
    if (inner) {
        band(left, innerLeft);
        band(innerRight, right);
    } else {
        band(left, right);
    }
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setWorldTransform(world);
    return true;
}

// Whether what a painter's clip lets through is whole device pixels: no
// clip, or one rectangle (Qt clips to the pixels a rectangle rounds to
// under a scale and a translation).
bool clipsWholePixels(const QPainter& painter) {
    if (!painter.hasClipping()) return true;
    const QPainterPath clip = painter.clipPath();
    if (clip.elementCount() != 5 || !clip.elementAt(0).isMoveTo()) return false;
    const QRectF bounds = clip.boundingRect();
    for (int i = 0; i < 5; ++i) {
        const QPainterPath::Element e = clip.elementAt(i);
        if (i > 0 && !e.isLineTo()) return false;
        if ((e.x != bounds.left() && e.x != bounds.right()) ||
            (e.y != bounds.top() && e.y != bounds.bottom()))
            return false;
    }
    return true;
}

// Draws what `draw(p)` draws in an opaque `color` from the painter's kept
// image of it, made on its first drawing: for a part whose every device
// pixel gets at most one span from Qt, where an image of the colour times the
// part's coverage, composited at a whole device pixel, blends exactly as the
// spans do. `key` says what decides the part's pixels but its place; `area`
// (user space) bounds what it draws. False (nothing drawn) off a raster
// engine, without antialiasing, at an opacity below 1, under another
// composition mode, a device map other than an even scale and a
// translation, a clip that is not one rectangle, or when the area comes
// near the device's edge (where Qt leaves out what lies beyond it).
template <typename Draw>
bool drawFromKeptImage(QPainter& painter, GridPartImages::Key key, const QRectF& area, const QColor& color,
                       GridPartImages& kept, Draw draw) {
    if (color.alpha() != 255 || !drawsAtOnce(painter) || !painter.testRenderHint(QPainter::Antialiasing) ||
        painter.opacity() != 1 || painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return false;
    const QTransform toDevice = deviceTransformOf(painter);
    if (toDevice.type() > QTransform::TxScale || !(toDevice.m11() > 0) || toDevice.m11() != toDevice.m22())
        return false;
    const QPaintDevice* device = painter.device();
    if (!device || !pixelsBound(*device)) return false;
    if (!clipsWholePixels(painter)) return false;
    const QRectF onDevice = toDevice.mapRect(area);
    constexpr double kSlack = 1e-6;
    if (!(onDevice.left() >= -kSlack) || !(onDevice.top() >= -kSlack) ||
        !(onDevice.right() <= device->width() + kSlack) || !(onDevice.bottom() <= device->height() + kSlack))
        return false;
    const QRect pixels = pixelsCovering(onDevice.adjusted(-1, -1, 1, 1));
    const double originX = std::floor(toDevice.dx()), originY = std::floor(toDevice.dy());
    key.scale = toDevice.m11();
    key.fractionX = toDevice.dx() - originX;
    key.fractionY = toDevice.dy() - originY;
    const QRgb rgb = color.rgba();
    std::optional<GridPartImages::Image> image = kept.find(key);
    if (!image) {
        QImage drawn(pixels.size(), QImage::Format_ARGB32_Premultiplied);
        if (drawn.isNull()) return false;
        drawn.fill(Qt::transparent);
        {
            QPainter p(&drawn);
            p.setRenderHint(QPainter::Antialiasing);
            p.setTransform(toDevice * QTransform::fromTranslate(-pixels.left(), -pixels.top()));
            draw(p);
        }
        image = GridPartImages::Image{
            drawn, pixels.topLeft() - QPoint(static_cast<int>(originX), static_cast<int>(originY)), rgb};
        kept.store(key, *image);
    } else if (image->color != rgb) {
        // The kept image's alpha is the part's coverage.
        QImage tinted = tintedCoverage(image->image, rgb);
        if (tinted.isNull()) return false;
        image->image = tinted;
        image->color = rgb;
        kept.store(key, *image);
    }
    bool invertible = false;
    const QTransform toPixels = devicePixelsTransform(painter, toDevice, invertible);
    if (!invertible) return false;
    const QTransform world = painter.worldTransform();
    painter.setWorldTransform(toPixels);
    painter.drawImage(QPointF(originX + image->topLeft.x(), originY + image->topLeft.y()), image->image);
    painter.setWorldTransform(world);
    return true;
}

// Fills `path` in `color`, from a kept image found by `key` when it can
// (a filled outline gets one span a pixel).
void fillKept(QPainter& painter, const QPainterPath& path, const QColor& color,
              const GridPartImages::Key& key, GridPartImages& kept) {
    if (!drawFromKeptImage(painter, key, path.controlPointRect(), color, kept,
                           [&](QPainter& p) { p.fillPath(path, color); }))
        painter.fillPath(path, color);
}

// Fills `outer` less `inner` as fillPath does their outlines (the odd-even
// rule), banded where it can be, otherwise from a kept image found by `key`
// when it can; false (nothing drawn) when it cannot.
bool fillBoxes(QPainter& painter, const RoundedBox& outer, const std::optional<RoundedBox>& inner,
               const QColor& color, GridCapImages& caps, const GridPartImages::Key& key,
               GridPartImages& kept) {
    const auto fill = [&](QPainter& p, const QColor& c) {
        if (!fillBanded(p, outer, inner, c, caps)) {
            QPainterPath path = roundedPath(outer);
            if (inner) path.addPath(roundedPath(*inner));
            path.setFillRule(Qt::OddEvenFill);
            fillKept(p, path, c, key, kept);
        }
    };
    // Banded, a translucent box is blended on this thread: its corners from
    // their images, its band a few rows at a time; otherwise through a
    // coverage image.
    if (fillBanded(painter, outer, inner, color, caps)) return true;
    return drawCovered(painter, outer.rect, color, Spans::fewPerRow, fill);
}

void fillPath(QPainter& painter, const QPainterPath& path, const QColor& color,
              const GridPartImages::Key& key, GridPartImages& kept) {
    const auto fill = [&](QPainter& p, const QColor& c) { fillKept(p, path, c, key, kept); };
    if (!drawCovered(painter, path.controlPointRect(), color, Spans::fewPerRow, fill))
        fillKept(painter, path, color, key, kept);
}

QRectF partBounds(const GridPart& part, const GridStyle& style) {
    if (const auto* shape = std::get_if<GridShape>(&part)) {
        double margin = shape->stroke ? shape->stroke->width : 0;
        if (shape->shadow)
            margin = std::max(margin, 2 * shape->shadow->radius + std::abs(shape->shadow->offset.width()) +
                                          std::abs(shape->shadow->offset.height()));
        return shape->rect.adjusted(-margin, -margin, margin, margin);
    }
    if (const auto* text = std::get_if<GridText>(&part))
        return QRectF(text->rect.x(), text->rect.y(), text->rect.width(),
                      std::max(text->rect.height(), text->font.lineHeight * std::max(text->lines, 0)));
    if (const auto* symbol = std::get_if<GridSymbol>(&part)) {
        const auto bitmap = style.symbol(symbol->name, symbol->pointSize, symbol->weight);
        return bitmap ? QRectF(symbol->origin, bitmap->size) : QRectF();
    }
    if (const auto* stripes = std::get_if<GridStripes>(&part)) return stripes->rect;
    if (const auto* lines = std::get_if<GridLines>(&part)) {
        QRectF box;
        for (const QPointF& point : lines->segments) box |= QRectF(point, QSizeF(0.01, 0.01));
        return box.adjusted(-lines->width, -lines->width, lines->width, lines->width);
    }
    return {};
}

// What an element at the origin may draw, for an image of it: its parts'
// bounds, a text's widened to the frame's width and by half a line above
// and below (glyphs may reach beyond the text's box), all enlarged by the
// dirty outset. Not the whole frame, which may be much larger than what it
// draws (a day number in its whole cell).
QRectF layerBounds(const GridElement& element, QSizeF frameSize, const GridStyle& style) {
    QRectF bounds;
    for (const GridPart& part : element.parts) {
        bounds |= partBounds(part, style);
        if (const auto* text = std::get_if<GridText>(&part)) {
            const double line = std::max(0.0, finiteOr(text->font.lineHeight, 0));
            const double height = std::max(text->rect.height(), line * std::max(text->lines, 0));
            bounds |= QRectF(0, text->rect.y() - line / 2, frameSize.width(), height + line);
        }
    }
    constexpr double o = GridElement::kDirtyOutset;
    return bounds.adjusted(-o, -o, o, o);
}

// Whether composing an element from a kept image saves work: it has text,
// a symbol, stripes, lines, a shadow or a dashed outline, or is a faded
// group. Fills and solid outlines alone are drawn at about the cost of
// compositing their image, and cost nothing to keep.
bool worthKeeping(const GridElement& element) {
    const double alpha = std::clamp(finiteOr(element.alpha, 1.0), 0.0, 1.0);
    if (alpha < GridElement::kOpaqueAlpha && element.alphaMode == GridAlphaMode::group) return true;
    return std::any_of(element.parts.begin(), element.parts.end(), [](const GridPart& part) {
        const auto* shape = std::get_if<GridShape>(&part);
        return !shape || shape->shadow || (shape->stroke && !shape->stroke->dash.isEmpty());
    });
}

// Where a line `width` wide starts in `text`'s rectangle, by its alignment.
double lineLeft(const GridText& text, double width) {
    const QRectF& r = text.rect;
    if (text.align == GridText::Align::trailing) return r.right() - width;
    if (text.align == GridText::Align::center) return r.left() + (r.width() - width) / 2;
    return r.left();
}

// Sets the pixels under `rect` to `color`, whatever they held (a fill in
// source mode), and leaves the painter blending as before.
void setPixels(QPainter& painter, const QRectF& rect, const QColor& color) {
    const QPainter::CompositionMode mode = painter.compositionMode();
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(rect, color);
    painter.setCompositionMode(mode);
}

// Whether `point` lies inside `shape`'s opaque fill by at least `margin`:
// a rectangle or rounded rectangle filled in an opaque colour (both convex,
// so a box whose corners pass lies inside whole).
bool onOpaqueFill(const GridShape& shape, QPointF point, double margin) {
    if (!shape.fill || shape.fill->qt.alpha() < 255) return false;
    double radius = 0;
    if (const auto* rounded = std::get_if<GridShape::RoundedRect>(&shape.form)) {
        radius = rounded->radius;
    } else if (const auto* uneven = std::get_if<GridShape::Uneven>(&shape.form)) {
        radius = *std::max_element(uneven->radii.begin(), uneven->radii.end());
    } else if (!std::holds_alternative<GridShape::Rect>(shape.form)) {
        return false;
    }
    const QRectF r = shape.rect.normalized();
    radius = std::clamp(finiteOr(radius, 0.0), 0.0, std::min(r.width(), r.height()) / 2);
    if (!(point.x() >= r.left() + margin && point.x() <= r.right() - margin &&
          point.y() >= r.top() + margin && point.y() <= r.bottom() - margin))
        return false;
    // Within a corner's square the point must lie inside its arc.
    const double cx = std::clamp(point.x(), r.left() + radius, r.right() - radius);
    const double cy = std::clamp(point.y(), r.top() + radius, r.bottom() - radius);
    return std::hypot(point.x() - cx, point.y() - cy) <= radius - margin;
}

}  // namespace

GridPainter::GridPainter(std::shared_ptr<const GridStyle> style, std::size_t maxTintedImages,
                         std::size_t maxShadowBytes, std::size_t maxElementBytes)
    : m_style(std::move(style)),
      m_maxTinted(std::max<std::size_t>(1, maxTintedImages)),
      m_shadows(maxShadowBytes),
      m_elements(maxElementBytes),
      m_caps(std::make_unique<GridCapImages>()),
      m_parts(std::make_unique<GridPartImages>()) {}

GridPainter::~GridPainter() = default;

// Whether the element's parts drawn onto the canvas, at a device scale of
// `scale`, give the pixels of its image composited there. Qt blends glyphs
// onto the translucent pixels of an image otherwise than onto a canvas, and
// the dashes it strokes too (fillDashes fills the same dashes anywhere): an
// element qualifies when it is opaque (or a faded group, drawn through a
// layer either way), has no outline dashed by Qt and every line of its text
// lies on an opaque fill it draws under it. An element faded part by part
// qualifies when its one part is a shape without Qt's dashes or lines (a
// past day's hour lines): blended onto the canvas, it gives what blending
// it into an image and that image onto the canvas gives, to the rounding of
// a colour level or two (more parts would compound it).
bool GridPainter::drawsAsItsImage(const GridElement& element, double scale) {
    const auto qtDashes = [&](const GridShape& shape) {
        return shape.stroke && !shape.stroke->dash.isEmpty() && !ownDashedOutline(shape, scale);
    };
    const double alpha = std::clamp(finiteOr(element.alpha, 1.0), 0.0, 1.0);
    if (alpha < GridElement::kOpaqueAlpha && element.alphaMode == GridAlphaMode::group) return true;
    if (alpha < GridElement::kOpaqueAlpha) {
        if (element.parts.size() != 1) return false;
        const GridPart& part = element.parts.front();
        if (const auto* shape = std::get_if<GridShape>(&part)) return !qtDashes(*shape);
        return std::holds_alternative<GridLines>(part);
    }
    const double margin = 1 / std::max(1.0, m_style->scale());
    for (qsizetype i = 0; i < element.parts.size(); ++i) {
        if (const auto* shape = std::get_if<GridShape>(&element.parts[i])) {
            if (qtDashes(*shape)) return false;
            continue;
        }
        const auto* text = std::get_if<GridText>(&element.parts[i]);
        if (!text) continue;
        const GridTextCache::Lines lines = m_style->textCache().layout(*text);
        if (!lines || lines->isEmpty()) continue;
        double widest = 0;
        for (const GridTextLine& line : *lines) widest = std::max(widest, line.width);
        const QRectF drawn(lineLeft(*text, widest), text->rect.top(), widest,
                           static_cast<double>(lines->size()) * text->font.lineHeight);
        const bool onFill =
            std::any_of(element.parts.begin(), element.parts.begin() + i, [&](const GridPart& part) {
                const auto* shape = std::get_if<GridShape>(&part);
                return shape && onOpaqueFill(*shape, drawn.topLeft(), margin) &&
                       onOpaqueFill(*shape, drawn.topRight(), margin) &&
                       onOpaqueFill(*shape, drawn.bottomLeft(), margin) &&
                       onOpaqueFill(*shape, drawn.bottomRight(), margin);
            });
        if (!onFill) return false;
    }
    return true;
}

// A blurred copy of the shape's filled `path` in the shadow's colour, drawn
// at the shadow's offset through an image lined up with the device's
// pixels. The blur (twice the radius) is approximated by three box passes.
// Under a scale-and-translate device map the image depends only on what
// the cache key holds, and is kept.
void GridPainter::drawShadow(const GridShape& shape, const QPainterPath& path, QPainter& painter) {
    const GridShadow& shadow = *shape.shadow;
    const double blur = std::max(0.0, finiteOr(2 * shadow.radius, 0));
    const double scale = deviceScaleOf(painter);
    const QPointF offset(finiteOr(shadow.offset.width(), 0), finiteOr(shadow.offset.height(), 0));
    const QRectF area =
        path.boundingRect().adjusted(-blur - 1, -blur - 1, blur + 1, blur + 1).translated(offset);
    if (!fitsAnImage(area, scale)) return;
    const QTransform toDevice = deviceTransformOf(painter);
    const QRect pixels = pixelsCovering(toDevice.mapRect(area));
    if (pixels.isEmpty() || pixels.width() > kMaxImageSide || pixels.height() > kMaxImageSide) return;
    const int radius = static_cast<int>(std::lround(blur * scale / 3));

    QImage image;
    const QRectF r = shape.rect.normalized();
    const QPointF origin = toDevice.map(r.topLeft() + offset) - QPointF(pixels.topLeft());
    GridShadowCache::Key key;
    key.form = static_cast<int>(shape.form.index());
    if (const auto* rounded = std::get_if<GridShape::RoundedRect>(&shape.form))
        key.radii = {rounded->radius, rounded->radius, rounded->radius, rounded->radius};
    if (const auto* uneven = std::get_if<GridShape::Uneven>(&shape.form)) key.radii = uneven->radii;
    key.width = r.width();
    key.height = r.height();
    key.color = shadow.color.qt;
    key.blur = blur;
    key.scaleX = toDevice.m11();
    key.scaleY = toDevice.m22();
    key.originX = origin.x();
    key.originY = origin.y();
    key.imageWidth = pixels.width();
    key.imageHeight = pixels.height();
    const bool keyed =
        toDevice.type() <= QTransform::TxScale &&
        std::all_of(key.radii.begin(), key.radii.end(), [](double v) { return std::isfinite(v); }) &&
        std::isfinite(key.width) && std::isfinite(key.height) && std::isfinite(key.scaleX) &&
        std::isfinite(key.scaleY) && std::isfinite(key.originX) && std::isfinite(key.originY);
    if (keyed) {
        image = m_shadows.find(key);
        if (image.isNull()) {
            image = blurredImage(outline(shape.form, QRectF(0, 0, r.width(), r.height()), 0), shadow.color.qt,
                                 QTransform(key.scaleX, 0, 0, key.scaleY, key.originX, key.originY),
                                 pixels.size(), radius);
            m_shadows.store(key, image);
        }
    } else {
        image = blurredImage(path, shadow.color.qt,
                             QTransform::fromTranslate(offset.x(), offset.y()) * toDevice *
                                 QTransform::fromTranslate(-pixels.left(), -pixels.top()),
                             pixels.size(), radius);
    }
    if (image.isNull()) return;
    bool invertible = false;
    const QTransform toPixels = devicePixelsTransform(painter, toDevice, invertible);
    if (!invertible) return;
    // The opaque fill drawn next covers the pixels wholly within it, between
    // its corners: those of the image are left out.
    QRect hidden;
    const std::optional<RoundedBox> body =
        std::holds_alternative<GridShape::Circle>(shape.form) ? std::nullopt : roundedBox(shape.form, r, 0);
    if (body && shape.fill && shape.fill->qt.alpha() == 255 && painter.opacity() >= 1 &&
        painter.compositionMode() == QPainter::CompositionMode_SourceOver) {
        const QRectF between = toDevice.mapRect(body->rect.adjusted(
            std::max(body->topLeft, body->bottomLeft), 0, -std::max(body->topRight, body->bottomRight), 0));
        hidden = pixelsWithin(between) & pixels;
    }
    painter.save();
    painter.setTransform(toPixels);
    if (hidden.isEmpty()) {
        painter.drawImage(QPointF(pixels.topLeft()), image);
    } else {
        // Above, below, left and right of the hidden pixels.
        const QRect shown[] = {
            QRect(pixels.left(), pixels.top(), pixels.width(), hidden.top() - pixels.top()),
            QRect(pixels.left(), hidden.bottom() + 1, pixels.width(), pixels.bottom() - hidden.bottom()),
            QRect(pixels.left(), hidden.top(), hidden.left() - pixels.left(), hidden.height()),
            QRect(hidden.right() + 1, hidden.top(), pixels.right() - hidden.right(), hidden.height())};
        for (const QRect& piece : shown)
            if (!piece.isEmpty())
                painter.drawImage(QPointF(piece.topLeft()), image,
                                  QRectF(piece.translated(-pixels.topLeft())));
    }
    painter.restore();
}

namespace {

// A scene rectangle on an image that shows the scene from `origin` at
// `scale` device pixels per point.
QRectF onImage(const QRectF& r, QPointF origin, double scale) {
    return QRectF((r.x() - origin.x()) * scale, (r.y() - origin.y()) * scale, r.width() * scale,
                  r.height() * scale);
}

// Where an element's parts may reach: its frame and the dirty outset.
QRectF reachOf(const GridElement& element) {
    constexpr double o = GridElement::kDirtyOutset;
    return element.frame.normalized().adjusted(-o, -o, o, o);
}

// Calls `ink` with scene rectangles that together hold what an element
// draws at `scale`, as closely as its parts allow: a shape's rectangle, with
// its outline (drawn inside unless it says otherwise) or the blurred image
// of its shadow; each line segment and half the width across it (a line
// thinner than a device pixel is drawn a pixel wide; its ends are flat); a
// text's box widened as for its image and by a point either side for
// glyphs that overhang; a symbol's bitmap; stripes' rectangle.
template <typename Ink>
void forEachInk(const GridElement& element, const GridStyle& style, double scale, Ink ink) {
    const QRectF frame = element.frame.normalized();
    const QPointF at = frame.topLeft();
    for (const GridPart& part : element.parts) {
        if (const auto* shape = std::get_if<GridShape>(&part)) {
            const QRectF r = shape->rect.normalized();
            const double outside = shape->stroke && !shape->stroke->inside ? shape->stroke->width : 0;
            ink(r.adjusted(-outside, -outside, outside, outside).translated(at));
            if (shape->shadow) {
                const double blur = 2 * std::max(0.0, finiteOr(shape->shadow->radius, 0)) + 1;
                ink(r.adjusted(-blur, -blur, blur, blur)
                        .translated(at + QPointF(finiteOr(shape->shadow->offset.width(), 0),
                                                 finiteOr(shape->shadow->offset.height(), 0))));
            }
        } else if (const auto* lines = std::get_if<GridLines>(&part)) {
            if (!(lines->width > 0)) continue;
            const double across = std::max(lines->width, 1 / scale) / 2;
            for (qsizetype i = 0; i + 1 < lines->segments.size(); i += 2) {
                const QRectF segment = QRectF(lines->segments[i], lines->segments[i + 1]).normalized();
                ink(segment.adjusted(-across, -across, across, across).translated(at));
            }
        } else if (const auto* text = std::get_if<GridText>(&part)) {
            const double line = std::max(0.0, finiteOr(text->font.lineHeight, 0));
            const double height = std::max(text->rect.height(), line * std::max(text->lines, 0));
            const double right = std::max(frame.width(), text->rect.right()) + 1;
            ink(QRectF(QPointF(std::min(0.0, text->rect.left()) - 1, text->rect.y() - line / 2),
                       QPointF(right, text->rect.y() + height + line / 2))
                    .translated(at));
        } else {
            ink(partBounds(part, style).translated(at));
        }
    }
}

// Whether clipping an element to a rectangle of whole device pixels leaves
// the pixels within it as drawing it whole does: its parts are fills
// without an outline or a shadow, not faded as a group. (Qt strokes a line
// that a clip cuts near its end a colour level otherwise.)
bool clipsExactly(const GridElement& element) {
    const double alpha = std::clamp(finiteOr(element.alpha, 1.0), 0.0, 1.0);
    if (alpha < GridElement::kOpaqueAlpha && element.alphaMode == GridAlphaMode::group) return false;
    return std::all_of(element.parts.begin(), element.parts.end(), [](const GridPart& part) {
        const auto* shape = std::get_if<GridShape>(&part);
        return shape && !shape->stroke && !shape->shadow;
    });
}

}  // namespace

void GridPainter::draw(const GridScene& scene, QPainter& painter, std::optional<QRectF> dirty) {
    m_frame.fetch_add(1);
    for (const GridElement& element : scene.elements) {
        if (dirty && !reachOf(element).intersects(*dirty)) continue;
        draw(element, painter);
    }
}

void GridPainter::draw(const GridElement& element, QPainter& painter) {
    if (m_elements.maxBytes() > 0 && worthKeeping(element) && drawKept(element, painter)) return;
    painter.save();
    painter.translate(element.frame.normalized().topLeft());
    painter.setRenderHint(QPainter::Antialiasing);
    const double alpha = std::clamp(finiteOr(element.alpha, 1.0), 0.0, 1.0);
    if (alpha < GridElement::kOpaqueAlpha) {
        if (element.alphaMode == GridAlphaMode::group) {
            painter.setOpacity(painter.opacity() * alpha);
            drawGroup(element, painter);
        } else {
            painter.setOpacity(painter.opacity() * alpha);
            drawParts(element.parts, painter);
        }
    } else {
        drawParts(element.parts, painter);
    }
    painter.restore();
}

// Composites the element's kept image, rasterising it first when its look
// was seen in an earlier frame; false (nothing drawn) when it is first seen
// in this frame, when the device map is not a scale and a
// translation, the element's place is not finite or its image would be
// larger than an eighth of the budget.
bool GridPainter::drawKept(const GridElement& element, QPainter& painter) {
    const std::optional<Placed> placed = keptImage(element, painter, false);
    return placed && drawPlaced(element, *placed, painter, std::nullopt);
}

std::optional<GridPainter::Placed> GridPainter::keptImage(const GridElement& element, QPainter& painter,
                                                          bool shared) {
    const QTransform toDevice = deviceTransformOf(painter);
    if (toDevice.type() > QTransform::TxScale) return std::nullopt;
    const QRectF frame = element.frame.normalized();
    const QPointF at = toDevice.map(frame.topLeft());
    const auto within = [](double v) { return std::isfinite(v) && std::abs(v) < 4 * kMaxImageSide; };
    if (!within(at.x()) || !within(at.y()) || !std::isfinite(frame.width()) || !std::isfinite(frame.height()))
        return std::nullopt;
    const QPointF base(std::floor(at.x()), std::floor(at.y()));
    GridElementImageCache::Look look{element, toDevice.m11(), toDevice.m22(), at.x() - base.x(),
                                     at.y() - base.y()};
    look.element.frame = QRectF(QPointF(0, 0), frame.size());
    const std::uint64_t frameNow = m_frame.load();
    const double deviceWidth = deviceWidthOf(painter);
    std::optional<GridElementImageCache::Image> kept = m_elements.find(look, frameNow);
    // Until its image is kept, an element is drawn part by part when that
    // gives its image's pixels, and otherwise through a passing image of its
    // parts: Qt blends some parts (glyphs over translucent pixels, dash
    // patterns) otherwise into an image than onto the canvas, and an element
    // must look the same in every frame.
    if (!kept) {
        // First seen: an image is kept when it is seen in a later frame, so
        // a frame that changes everything keeps nothing.
        m_elements.store(look, GridElementImageCache::Image{{}, {}, frameNow}, frameNow);
        kept =
            drawsAsItsImage(element, deviceWidth) ? std::nullopt : rasterised(look, frameNow, false, shared);
    } else if (kept->image.isNull()) {
        const bool keep = kept->seenIn != frameNow;
        kept = keep ? rasterised(look, frameNow, true) : std::nullopt;
        if (kept)
            m_elements.store(look, *kept, frameNow);
        else if (!drawsAsItsImage(element, deviceWidth))
            kept = rasterised(look, frameNow, false, shared);
    }
    if (!kept) return std::nullopt;
    return Placed{kept->image, base + QPointF(kept->topLeft)};
}

bool GridPainter::drawPlaced(const GridElement& element, const Placed& placed, QPainter& painter,
                             std::optional<QRect> within) {
    bool invertible = false;
    const QTransform toPixels = devicePixelsTransform(painter, deviceTransformOf(painter), invertible);
    if (!invertible) return false;
    const double alpha = std::clamp(finiteOr(element.alpha, 1.0), 0.0, 1.0);
    painter.save();
    painter.setTransform(toPixels);
    if (alpha < GridElement::kOpaqueAlpha && element.alphaMode == GridAlphaMode::group)
        painter.setOpacity(painter.opacity() * alpha);
    if (within) {
        // Whole device pixels of the image blend alike whatever part of it
        // is drawn, so only those under `within` are.
        const QRect image(placed.at.toPoint(), placed.image.size());
        const QRect shown = image & *within;
        if (!shown.isEmpty())
            painter.drawImage(QPointF(shown.topLeft()), placed.image,
                              QRectF(shown.translated(-image.topLeft())));
    } else {
        painter.drawImage(placed.at, placed.image);
    }
    painter.restore();
    return true;
}

// The look's element drawn, from its frame's sub-pixel place, into an image
// lined up with the device's pixels that holds all its parts; a group-alpha
// element's parts at full opacity (its alpha applies when composited).
// None when the image would not be kept in `frame` (`keep`), or, for a
// passing image, when it is too large. A passing image is read from the
// thread's scratch in place (so drawn before the thread rasterises again)
// unless it is `copied` out, for other threads to draw.
std::optional<GridElementImageCache::Image> GridPainter::rasterised(const GridElementImageCache::Look& look,
                                                                    std::uint64_t frame, bool keep,
                                                                    bool copied) {
    const GridElement& element = look.element;
    const QRectF bounds = layerBounds(element, element.frame.size(), *m_style);
    if (!std::isfinite(bounds.x()) || !std::isfinite(bounds.y()) || !std::isfinite(bounds.width()) ||
        !std::isfinite(bounds.height()))
        return std::nullopt;
    const QTransform toLayer(look.scaleX, 0, 0, look.scaleY, look.fractionX, look.fractionY);
    const QRect pixels = pixelsCovering(toLayer.mapRect(bounds));
    if (pixels.isEmpty() || pixels.width() > kMaxImageSide || pixels.height() > kMaxImageSide)
        return std::nullopt;
    const double bytes = static_cast<double>(pixels.width()) * pixels.height() * 4;
    if (bytes > static_cast<double>(m_elements.maxBytes()) / 8 ||
        (keep && !m_elements.hasRoom(static_cast<std::size_t>(bytes), frame)))
        return std::nullopt;
    // Drawn in the thread's layer scratch, then copied out at its size.
    thread_local QImage scratch;
    const bool kept =
        pixels.width() * pixels.height() <= kMaxScratchLayerPixels && clearedScratch(scratch, pixels.size());
    QImage layer;
    if (!kept) {
        layer = QImage(pixels.size(), QImage::Format_ARGB32_Premultiplied);
        if (layer.isNull()) return std::nullopt;
        layer.fill(Qt::transparent);
    }
    {
        QPainter inner(kept ? &scratch : &layer);
        if (kept) inner.setClipRect(QRect(QPoint(0, 0), pixels.size()));
        inner.setRenderHint(QPainter::Antialiasing);
        inner.setTransform(toLayer * QTransform::fromTranslate(-pixels.left(), -pixels.top()));
        const double alpha = std::clamp(finiteOr(element.alpha, 1.0), 0.0, 1.0);
        if (alpha < GridElement::kOpaqueAlpha && element.alphaMode != GridAlphaMode::group)
            inner.setOpacity(alpha);
        drawParts(element.parts, inner);
    }
    // A passing image reads the scratch's pixels in place: it is drawn
    // before this thread draws into the scratch again.
    if (kept)
        layer = keep || copied ? scratch.copy(QRect(QPoint(0, 0), pixels.size()))
                               : QImage(scratch.constBits(), pixels.width(), pixels.height(),
                                        scratch.bytesPerLine(), scratch.format());
    if (layer.isNull()) return std::nullopt;
    return GridElementImageCache::Image{layer, pixels.topLeft()};
}

void GridPainter::drawGroup(const GridElement& element, QPainter& painter) {
    // The parts are composited at full opacity into an image lined up with
    // the device's pixels, which is then drawn once with the element's
    // alpha. The image covers only what the device and the clip let show.
    const QRectF bounds = layerBounds(element, element.frame.normalized().size(), *m_style);
    if (!std::isfinite(bounds.x()) || !std::isfinite(bounds.y()) || !std::isfinite(bounds.width()) ||
        !std::isfinite(bounds.height()))
        return;
    const QTransform toDevice = deviceTransformOf(painter);
    const QRect pixels = shownPixels(painter, toDevice, pixelsCovering(toDevice.mapRect(bounds)));
    if (pixels.isEmpty() || pixels.width() > kMaxImageSide || pixels.height() > kMaxImageSide) return;
    bool invertible = false;
    const QTransform toPixels = devicePixelsTransform(painter, toDevice, invertible);
    if (!invertible) return;
    // Drawn in the thread's layer scratch where it fits, else in an image
    // of its own.
    thread_local QImage scratch;
    const bool kept = drawsAtOnce(painter) && pixels.width() * pixels.height() <= kMaxScratchLayerPixels &&
                      clearedScratch(scratch, pixels.size());
    QImage layer;
    if (!kept) {
        layer = QImage(pixels.size(), QImage::Format_ARGB32_Premultiplied);
        if (layer.isNull()) return;
        layer.fill(Qt::transparent);
    }
    {
        QPainter inner(kept ? &scratch : &layer);
        if (kept) inner.setClipRect(QRect(QPoint(0, 0), pixels.size()));
        inner.setRenderHint(QPainter::Antialiasing);
        inner.setTransform(toDevice * QTransform::fromTranslate(-pixels.left(), -pixels.top()));
        drawParts(element.parts, inner);
    }
    painter.save();
    painter.setTransform(toPixels);
    painter.drawImage(QPointF(pixels.topLeft()), kept ? scratchView(scratch, pixels.size()) : layer);
    painter.restore();
}

void GridPainter::drawParts(const QList<GridPart>& parts, QPainter& painter) {
    // Each part sets the pen, font or brush it uses; only a clip (stripes)
    // is undone after its part.
    for (const GridPart& part : parts) drawPart(part, painter);
}

void GridPainter::drawParallel(const GridScene& scene, QImage& image, QPointF origin,
                               std::optional<QRectF> dirty, const QList<QRectF>& columns,
                               std::optional<QColor> background) {
    if (image.isNull()) return;
    m_frame.fetch_add(1);
    const double ratio = image.devicePixelRatio();
    const double scale = std::isfinite(ratio) && ratio > 0 ? ratio : 1.0;
    const QPointF from(finiteOr(origin.x(), 0), finiteOr(origin.y(), 0));
    const auto toPixels = [from, scale](const QRectF& r) { return onImage(r, from, scale); };
    QRect area = image.rect();
    if (dirty) area &= pixelsCovering(toPixels(*dirty));
    if (area.isEmpty()) return;
    if (image.depth() % 8 != 0) {
        // Pixels smaller than a byte are not shared out: one painter.
        QPainter qp(&image);
        qp.setClipRect(QRectF(QPointF(area.topLeft()) / scale, QSizeF(area.size()) / scale));
        if (background)
            setPixels(qp, QRectF(QPointF(area.topLeft()) / scale, QSizeF(area.size()) / scale), *background);
        qp.translate(-from);
        draw(scene, qp, dirty);
        return;
    }

    // A job draws the elements meant for the area whose ink reaches its
    // pixels, straight into the image, clipped to them. An element whose ink
    // reaches beyond the job's pixels (into another job's, or out of the
    // area) is drawn so that the clip changes nothing: one that the painter
    // composites from an image (kept, or passing in its first frame) and
    // that reaches several jobs has that image made once, by the first job
    // to come to it, and each job composites the image's pixels under it;
    // one of plain fills (a tint, a rule) is drawn clipped, which Qt gives
    // exactly as unclipped; any other (an hour grid, the now line, a tile
    // across a column's edge drawn part by part) is drawn unclipped through
    // a scratch image, of which the job takes the pixels under its ink.
    struct Shared {
        std::atomic<int> state{0};  // 0 none, 1 being made, 2 made
        std::optional<Placed> placed;
    };
    struct Run {
        std::vector<QRect> jobs;
        GridPainter* painter = nullptr;
        const GridScene* scene = nullptr;
        uchar* bits = nullptr;
        QSize size;
        qsizetype bytesPerLine = 0;
        int depth = 0;
        QImage::Format format = QImage::Format_Invalid;
        double scale = 1;
        QPointF origin;
        std::optional<QColor> background;
        // By element: the device pixels its ink reaches (none when it is
        // not meant for the area), whether a job draws it unclipped, and its
        // index in `shared` (or -1).
        std::vector<QRect> reach;
        std::vector<char> unclipped;
        std::vector<int> sharedOf;
        std::unique_ptr<Shared[]> shared;

        bool drawShared(Shared& one, const GridElement& element, QPainter& qp, const QRect& job) {
            int state = one.state.load(std::memory_order_acquire);
            if (state == 0 && one.state.compare_exchange_strong(state, 1, std::memory_order_acq_rel)) {
                one.placed = painter->keptImage(element, qp, true);
                one.state.store(2, std::memory_order_release);
                state = 2;
            }
            // Another worker is drawing it: for as long as one element takes.
            while (state != 2) {
                std::this_thread::yield();
                state = one.state.load(std::memory_order_acquire);
            }
            return one.placed && painter->drawPlaced(element, *one.placed, qp, job);
        }
        void paint(const QRect& job) {
            // The job paints straight into the target, clipped to its pixels.
            QImage target(bits, size.width(), size.height(), bytesPerLine, format);
            QPainter qp(&target);
            qp.setClipRect(job);
            if (background) setPixels(qp, job, *background);
            qp.setTransform(QTransform::fromTranslate(-origin.x(), -origin.y()) *
                            QTransform::fromScale(scale, scale));
            for (qsizetype k = 0; k < scene->elements.size(); ++k) {
                const auto i = static_cast<std::size_t>(k);
                if (!reach[i].intersects(job)) continue;
                const GridElement& element = scene->elements[k];
                const int one = sharedOf[i];
                if (one >= 0 && drawShared(shared[static_cast<std::size_t>(one)], element, qp, job)) continue;
                if (unclipped[i])
                    drawUnclipped(i, job);
                else
                    painter->draw(element, qp);
            }
        }
        // Draws an element that reaches beyond the job and that a clip
        // would change unclipped, into a scratch image of the target's size
        // (so it rounds and dashes as on the target) that holds the target's
        // pixels under its ink within the job, and copies those back. Each
        // thread keeps its scratch from one call to the next (at most the
        // target's memory, taken where it has drawn).
        void drawUnclipped(std::size_t i, const QRect& job) {
            const GridElement& element = scene->elements[static_cast<qsizetype>(i)];
            QVarLengthArray<QRect, 32> inked;
            forEachInk(element, painter->style(), scale, [&](const QRectF& r) {
                if (const QRect shown = pixelsCovering(onImage(r, origin, scale)) & job; !shown.isEmpty())
                    inked.append(shown);
            });
            if (inked.isEmpty()) return;
            thread_local QImage scratch;
            if (scratch.size() != size || scratch.format() != format) scratch = QImage(size, format);
            if (scratch.isNull()) return;
            const auto copy = [&](const QRect& r, uchar* to, qsizetype toLine, const uchar* from,
                                  qsizetype fromLine) {
                const qsizetype left = static_cast<qsizetype>(r.x()) * (depth / 8);
                const auto bytes = static_cast<std::size_t>(r.width()) * static_cast<std::size_t>(depth / 8);
                for (int y = r.top(); y <= r.bottom(); ++y)
                    std::memcpy(to + y * toLine + left, from + y * fromLine + left, bytes);
            };
            for (const QRect& r : inked) copy(r, scratch.bits(), scratch.bytesPerLine(), bits, bytesPerLine);
            {
                QPainter qp(&scratch);
                qp.setTransform(QTransform::fromTranslate(-origin.x(), -origin.y()) *
                                QTransform::fromScale(scale, scale));
                painter->draw(element, qp);
            }
            for (const QRect& r : inked)
                copy(r, bits, bytesPerLine, scratch.constBits(), scratch.bytesPerLine());
        }
    };

    std::vector<QRect> jobs;
    QRegion rest(area);
    for (const QRectF& column : columns) {
        const QRegion taken = rest.intersected(pixelsNearest(toPixels(column)));
        for (const QRect& r : taken) jobs.push_back(r);
        rest -= taken;
    }
    for (const QRect& r : rest) jobs.push_back(r);
    if (jobs.empty()) return;

    Run run;
    run.jobs = std::move(jobs);
    run.painter = this;
    run.scene = &scene;
    run.bits = image.bits();  // detaches here, before any worker starts
    run.bytesPerLine = image.bytesPerLine();
    run.size = image.size();
    run.depth = image.depth();
    run.format = image.format();
    run.scale = scale;
    run.origin = from;
    run.background = background;
    // The scene rectangle whose elements are drawn.
    const QRectF meant =
        dirty ? dirty->normalized() : QRectF(from, QSizeF(image.width() / scale, image.height() / scale));
    const auto count = static_cast<std::size_t>(scene.elements.size());
    run.reach.assign(count, QRect());
    run.unclipped.assign(count, 0);
    run.sharedOf.assign(count, -1);
    int sharedCount = 0;
    // A job's work, estimated by the pixels of the elements it draws (and a
    // share for each element).
    constexpr double kPixelsPerElement = 2000;
    std::vector<double> costs(run.jobs.size(), 0.0);
    for (std::size_t k = 0; k < count; ++k) {
        const GridElement& element = scene.elements[static_cast<qsizetype>(k)];
        if (!reachOf(element).intersects(meant)) continue;
        // What the device shows of its ink; a job's clip changes nothing of
        // an element inside the job.
        QRectF ink;
        forEachInk(element, *m_style, scale, [&](const QRectF& r) { ink |= r; });
        const QRect reach = run.reach[k] = pixelsCovering(toPixels(ink)) & image.rect();
        int reached = 0;
        bool inside = false;
        for (std::size_t j = 0; j < run.jobs.size(); ++j) {
            const QRect& job = run.jobs[j];
            if (!reach.intersects(job)) continue;
            ++reached;
            inside = job.contains(reach);
            const QRect drawn = reach & job;
            costs[j] += static_cast<double>(drawn.width()) * drawn.height() + kPixelsPerElement;
        }
        if (reached == 0 || (reached == 1 && inside)) continue;
        if (reached > 1 && m_elements.maxBytes() > 0 && worthKeeping(element))
            run.sharedOf[k] = sharedCount++;
        run.unclipped[k] = !clipsExactly(element);
    }
    run.shared = std::make_unique<Shared[]>(static_cast<std::size_t>(sharedCount));

    PoolJobs::runLargestFirst(costs, [&run](std::size_t i) { run.paint(run.jobs[i]); });
}

namespace {

// The share of a pixel's unit square whose points lie less than `t` along
// the diagonal (x + y) from its top-left corner: x + y there is the sum of
// two uniform values, spread as a triangle over [0, 2].
double diagonalShare(double t) {
    if (t <= 0) return 0;
    if (t <= 1) return t * t / 2;
    if (t < 2) return 1 - (2 - t) * (2 - t) / 2;
    return 1;
}

// The area of the part of the unit square (p, q in [0, 1]) where p + q lies
// in [low, high] and p - q in [lowAcross, highAcross].
double squareShare(double low, double high, double lowAcross, double highAcross) {
    std::array<QPointF, 12> polygon{QPointF(0, 0), QPointF(1, 0), QPointF(1, 1), QPointF(0, 1)};
    std::array<QPointF, 12> clipped{};
    std::size_t count = 4;
    // Keeps the part where a p + b q <= limit.
    const auto keep = [&](double a, double b, double limit) {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const QPointF from = polygon[i], to = polygon[(i + 1) % count];
            const double f = a * from.x() + b * from.y() - limit, g = a * to.x() + b * to.y() - limit;
            if (f <= 0) clipped[kept++] = from;
            if ((f < 0 && g > 0) || (f > 0 && g < 0)) clipped[kept++] = from + (to - from) * (f / (f - g));
        }
        polygon = clipped;
        count = kept;
    };
    keep(1, 1, high);
    keep(-1, -1, -low);
    keep(1, -1, highAcross);
    keep(-1, 1, -lowAcross);
    double twice = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const QPointF a = polygon[i], b = polygon[(i + 1) % count];
        twice += a.x() * b.y() - b.x() * a.y();
    }
    return std::abs(twice) / 2;
}

// Sets each of `size` pixels from `bits` (`stride` bytes a row), whose alpha
// is a rectangle's coverage, to `tint` of that times `diagonal[x + y]`, the
// stripes' coverage along the pixel's diagonal.
void tintHatching(uchar* bits, qsizetype stride, QSize size, const uint* diagonal,
                  const std::array<QRgb, 256>& tint) {
    for (int y = 0; y < size.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(bits + y * stride);
        const uint* along = diagonal + y;
        for (int x = 0; x < size.width(); ++x)
            row[x] = tint[coverageTimes(static_cast<uint>(qAlpha(row[x])), along[x])];
    }
}

// Draws `stripes` through an image of their pixels on a raster engine with
// antialiasing in source-over mode, under a square scale and a translation
// (the map every grid is painted under); false (nothing drawn) otherwise,
// for Qt to stroke them. A stripe is the band a flat-capped pen
// GridPainter::kStripeWidth wide covers along its line, from the
// rectangle's bottom edge to its top one: in u = x + y and v = x - y
// (device pixels) a rectangle, u across the pen and v along the line. Away
// from its ends the share of a pixel that a band covers depends only on
// the pixel's diagonal u, so it is worked out exactly once per diagonal;
// the few pixels a cap crosses are worked out exactly one by one. The
// stripes are then cut by the coverage of their rounded rectangle, filled
// by Qt. (Stroking every line under a path clip cost Qt a hundred
// instructions a pixel.)
// (Kept out of line: inlined into drawPart, GCC compiles its loops into
// slower code.)
[[gnu::noinline]] bool drawHatching(QPainter& painter, const GridStripes& stripes, double radius) {
    if (!drawsAtOnce(painter) || !painter.testRenderHint(QPainter::Antialiasing) ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return false;
    const QTransform toDevice = deviceTransformOf(painter);
    const double scale = toDevice.m11();
    if (toDevice.type() > QTransform::TxScale || !(scale > 0) || scale != toDevice.m22()) return false;
    const QRectF r = stripes.rect.normalized();
    if (!fitsAnImage(r, scale)) return false;
    const QColor color = stripes.color.qt;
    if (color.alpha() == 0 || !(painter.opacity() > 0)) return true;
    // Only the pixels the device and the clip show are made: the bands hang
    // on the rectangle, not on the pixels drawn.
    const QRect pixels = shownPixels(painter, toDevice, pixelsCovering(toDevice.mapRect(r)));
    if (pixels.isEmpty()) return true;
    if (static_cast<double>(pixels.width()) * pixels.height() > kMaxScratchLayerPixels) return false;
    bool invertible = false;
    const QTransform toPixels = devicePixelsTransform(painter, toDevice, invertible);
    if (!invertible) return false;

    thread_local QImage scratch;
    if (!clearedScratch(scratch, pixels.size())) return false;
    {
        QPainter p(&scratch);
        p.setClipRect(QRect(QPoint(0, 0), pixels.size()));
        p.setRenderHint(QPainter::Antialiasing);
        p.setTransform(toDevice * QTransform::fromTranslate(-pixels.left(), -pixels.top()));
        p.fillPath(GridPainter::outline(GridShape::RoundedRect{radius}, r, 0), QColor(Qt::white));
    }
    // Each stripe's band in the image's pixels: pixel (i, j) spans u in
    // [i + j, i + j + 2] and v in [i - j - 1, i - j + 1]. Across the line
    // the pen's half-width is sqrt(2) times as long in u.
    struct Band {
        double low, high;    // u
        double bottom, top;  // v at the bottom and top ends
        QPointF ends[2];     // the line's bottom and top ends
    };
    const double half = GridPainter::kStripeWidth / 2 * scale * std::sqrt(2.0);
    const QPointF origin(toDevice.dx() - pixels.left(), toDevice.dy() - pixels.top());
    std::vector<Band> bands;
    for (const double offset : GridPainter::stripeOffsets(r)) {
        // The line from (left + offset, bottom) to (left + offset + height, top).
        const QPointF from = QPointF(r.left() + offset, r.bottom()) * scale + origin;
        const QPointF to = QPointF(r.left() + offset + r.height(), r.top()) * scale + origin;
        const double centre = from.x() + from.y();
        bands.push_back(Band{centre - half, centre + half, from.x() - from.y(), to.x() - to.y(), {from, to}});
    }
    const int w = pixels.width(), h = pixels.height();
    const int diagonals = w + h - 1;
    std::vector<double> share(static_cast<std::size_t>(diagonals), 0.0);
    for (const Band& band : bands) {
        const double first = std::max(0.0, std::floor(band.low) - 2);
        const double last = std::min(static_cast<double>(diagonals - 1), std::ceil(band.high));
        for (double s = first; s <= last; ++s)
            share[static_cast<std::size_t>(s)] += diagonalShare(band.high - s) - diagonalShare(band.low - s);
    }
    const auto level = [](double value) {
        return static_cast<uint>(std::lround(std::clamp(value, 0.0, 1.0) * 255));
    };
    std::vector<uint> coverage(static_cast<std::size_t>(diagonals));
    for (std::size_t s = 0; s < coverage.size(); ++s) coverage[s] = level(share[s]);

    uchar* const bits = scratch.bits();
    const qsizetype stride = scratch.bytesPerLine();
    const auto pixelAt = [&](int x, int y) -> QRgb& { return reinterpret_cast<QRgb*>(bits + y * stride)[x]; };
    // Near a line's end its cap cuts the band: within the pen's half-width
    // along the edge it ends on, and half that across it. Those pixels get
    // the stripes' exact share, set after the rest, with the rectangle's
    // coverage there.
    struct Capped {
        int x, y;
        uint inside, stripes;
    };
    std::vector<Capped> capped;
    for (std::size_t k = 0; k < bands.size(); ++k)
        for (const QPointF end : bands[k].ends) {
            const int top = std::max(0, static_cast<int>(std::floor(end.y() - half / 2)) - 1);
            const int bottom = std::min(h - 1, static_cast<int>(std::ceil(end.y() + half / 2)) + 1);
            const int left = std::max(0, static_cast<int>(std::floor(end.x() - half)) - 1);
            const int right = std::min(w - 1, static_cast<int>(std::ceil(end.x() + half)) + 1);
            for (int y = top; y <= bottom; ++y)
                for (int x = left; x <= right; ++x) {
                    const uint inside = qAlpha(pixelAt(x, y));
                    if (inside == 0) continue;
                    const double s = x + y, across = x - y;
                    bool cut = false;
                    double exact = 0;
                    for (std::size_t n = k >= 2 ? k - 2 : 0; n < std::min(bands.size(), k + 3); ++n) {
                        const Band& band = bands[n];
                        if (!(s + 2 > band.low && s < band.high)) continue;
                        if (across - 1 >= band.bottom && across + 1 <= band.top) {
                            exact += diagonalShare(band.high - s) - diagonalShare(band.low - s);
                            continue;
                        }
                        cut = true;
                        if (across + 1 > band.bottom && across - 1 < band.top)
                            exact += squareShare(band.low - s, band.high - s, band.bottom - across,
                                                 band.top - across);
                    }
                    if (cut) capped.push_back(Capped{x, y, inside, level(exact)});
                }
        }

    QColor opaque = color;
    opaque.setAlpha(255);
    std::array<QRgb, 256> tint{};
    for (uint c = 0; c < 256; ++c) tint[c] = timesCoverage(opaque.rgba(), c);
    tintHatching(bits, stride, QSize(w, h), coverage.data(), tint);
    for (const Capped& one : capped) pixelAt(one.x, one.y) = tint[coverageTimes(one.inside, one.stripes)];

    painter.save();
    painter.setTransform(toPixels);
    painter.setOpacity(painter.opacity() * color.alphaF());
    painter.drawImage(QPointF(pixels.topLeft()), scratchView(scratch, pixels.size()));
    painter.restore();
    return true;
}

}  // namespace

void GridPainter::drawPart(const GridPart& part, QPainter& painter) {
    if (const auto* shape = std::get_if<GridShape>(&part)) {
        drawShape(*shape, painter);
    } else if (const auto* text = std::get_if<GridText>(&part)) {
        drawText(*text, painter);
    } else if (const auto* symbol = std::get_if<GridSymbol>(&part)) {
        drawSymbol(*symbol, painter);
    } else if (const auto* stripes = std::get_if<GridStripes>(&part)) {
        if (drawHatching(painter, *stripes, std::max(0.0, finiteOr(stripes->cornerRadius, 0)))) return;
        const auto draw = [&](QPainter& p, const QColor& c) {
            GridStripes opaque = *stripes;
            opaque.color = GridColor(c);
            drawStripes(opaque, p);
        };
        if (!drawCovered(painter, stripes->rect.normalized(), stripes->color.qt, Spans::allAround, draw)) {
            painter.save();
            drawStripes(*stripes, painter);
            painter.restore();
        }
    } else if (const auto* lines = std::get_if<GridLines>(&part)) {
        if (lines->segments.size() < 2 || !(lines->width > 0)) return;
        QPen pen(lines->color.qt, lines->width);
        pen.setCapStyle(Qt::FlatCap);
        // Each long translucent segment goes through a coverage image: Qt's
        // thin-line stroker gives spans pixel by pixel, which it would share
        // out among the pool's workers. A thin pen is drawn at least a
        // device pixel wide, so the bounds allow for two pixels around it.
        const QTransform toDevice = deviceTransformOf(painter);
        const double scale =
            std::min(std::hypot(toDevice.m11(), toDevice.m12()), std::hypot(toDevice.m21(), toDevice.m22()));
        const double margin = lines->width + (scale > 0 ? 2 / scale : 2);
        QList<QLineF> direct;
        for (qsizetype i = 0; i + 1 < lines->segments.size(); i += 2) {
            const QLineF segment(lines->segments[i], lines->segments[i + 1]);
            const auto stroke = [&](QPainter& p, const QColor& c) {
                QPen opaque = pen;
                opaque.setColor(c);
                p.setPen(opaque);
                p.drawLine(segment);
            };
            const QRectF area =
                QRectF(segment.p1(), segment.p2()).normalized().adjusted(-margin, -margin, margin, margin);
            if (!drawCovered(painter, area, lines->color.qt, Spans::alongLine, stroke))
                direct.append(segment);
        }
        if (!direct.isEmpty()) {
            painter.setPen(pen);
            painter.drawLines(direct);
        }
    }
}

namespace {

// Three box passes over `plane`, as boxBlur thrice gives them, with the
// longest run of equal columns (the top and bottom of a wide outline)
// shortened as GridPainter::blurPlane shortens rows.
void blurColumnsShortened(std::vector<quint8>& plane, int width, int height, int radius) {
    const std::size_t w = static_cast<std::size_t>(width);
    const auto equalColumns = [&](int a, int b) {
        for (int y = 0; y < height; ++y) {
            const quint8* row = plane.data() + static_cast<std::size_t>(y) * w;
            if (row[a] != row[b]) return false;
        }
        return true;
    };
    int runStart = 0, runLength = 0;
    for (int x = 0; x < width;) {
        int end = x + 1;
        while (end < width && equalColumns(end, x)) ++end;
        if (end - x > runLength) {
            runStart = x;
            runLength = end - x;
        }
        x = end;
    }
    const int keep = 3 * std::max(radius, 0) + 1;
    if (runLength <= 2 * keep) {
        for (int i = 0; i < 3; ++i) boxBlur(plane, width, height, radius);
        return;
    }
    const int removed = runLength - 2 * keep;
    const int cut = runStart + keep;  // the first column left out
    const int narrowWidth = width - removed;
    const std::size_t n = static_cast<std::size_t>(narrowWidth);
    std::vector<quint8> narrowed(n * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        const quint8* in = plane.data() + static_cast<std::size_t>(y) * w;
        quint8* out = narrowed.data() + static_cast<std::size_t>(y) * n;
        std::memcpy(out, in, static_cast<std::size_t>(cut));
        std::memcpy(out + cut, in + cut + removed, static_cast<std::size_t>(narrowWidth - cut));
    }
    for (int i = 0; i < 3; ++i) boxBlur(narrowed, narrowWidth, height, radius);
    for (int y = 0; y < height; ++y) {
        const quint8* in = narrowed.data() + static_cast<std::size_t>(y) * n;
        quint8* out = plane.data() + static_cast<std::size_t>(y) * w;
        std::memcpy(out, in, static_cast<std::size_t>(cut));
        std::memset(out + cut, in[cut], static_cast<std::size_t>(removed));
        std::memcpy(out + cut + removed, in + cut, static_cast<std::size_t>(narrowWidth - cut));
    }
}

}  // namespace

void GridPainter::blurPlane(std::vector<quint8>& plane, int width, int height, int radius) {
    if (width < 1 || height < 1 ||
        plane.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
        return;
    const std::size_t w = static_cast<std::size_t>(width);
    const auto row = [&](std::vector<quint8>& p, int y) {
        return p.data() + static_cast<std::size_t>(y) * w;
    };
    // The longest run of equal rows (the sides of a tall outline).
    int runStart = 0, runLength = 0;
    for (int y = 0; y < height;) {
        int end = y + 1;
        while (end < height && std::memcmp(row(plane, end), row(plane, y), w) == 0) ++end;
        if (end - y > runLength) {
            runStart = y;
            runLength = end - y;
        }
        y = end;
    }
    // A row's blurred values depend on the rows up to three radii away, so
    // rows of the run farther than that from its ends blur to the same row.
    // The run is blurred shortened to `keep` rows at each end, and the rows
    // between are copies of its middle.
    const int keep = 3 * std::max(radius, 0) + 1;
    if (runLength <= 2 * keep) {
        blurColumnsShortened(plane, width, height, radius);
        return;
    }
    const int removed = runLength - 2 * keep;
    const int cut = runStart + keep;  // the first row left out
    const int shortHeight = height - removed;
    std::vector<quint8> shortened(w * static_cast<std::size_t>(shortHeight));
    std::memcpy(shortened.data(), plane.data(), w * static_cast<std::size_t>(cut));
    std::memcpy(row(shortened, cut), row(plane, cut + removed),
                w * static_cast<std::size_t>(shortHeight - cut));
    blurColumnsShortened(shortened, width, shortHeight, radius);
    std::memcpy(plane.data(), shortened.data(), w * static_cast<std::size_t>(cut));
    for (int y = cut; y < cut + removed; ++y) std::memcpy(row(plane, y), row(shortened, cut), w);
    std::memcpy(row(plane, cut + removed), row(shortened, cut),
                w * static_cast<std::size_t>(shortHeight - cut));
}

void GridPainter::drawStripes(const GridStripes& stripes, QPainter& painter) {
    const QRectF r = stripes.rect.normalized();
    const double radius = std::max(0.0, finiteOr(stripes.cornerRadius, 0));
    painter.setClipPath(outline(GridShape::RoundedRect{radius}, r, 0), Qt::IntersectClip);
    QPen pen(stripes.color.qt, kStripeWidth);
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    QList<QLineF> segments;
    for (const double d : stripeOffsets(r))
        segments.append(QLineF(r.left() + d, r.bottom(), r.left() + d + r.height(), r.top()));
    painter.drawLines(segments);
}

QList<double> GridPainter::stripeOffsets(const QRectF& rect) {
    QList<double> offsets;
    const QRectF r = rect.normalized();
    if (!std::isfinite(r.width()) || !std::isfinite(r.height())) return offsets;
    for (double d = -r.height(); d < r.width(); d += kStripeSpacing) offsets.append(d);
    return offsets;
}

QPainterPath GridPainter::outline(const GridShape::Form& form, const QRectF& rect, double inset) {
    if (std::holds_alternative<GridShape::Circle>(form)) {
        const QRectF r = rect.normalized();
        const double diameter = std::min(r.width(), r.height()) - 2 * finiteOr(inset, 0);
        if (!(diameter > 0)) return {};
        QPainterPath path;
        path.addEllipse(
            QRectF(r.center().x() - diameter / 2, r.center().y() - diameter / 2, diameter, diameter));
        return path;
    }
    const std::optional<RoundedBox> box = roundedBox(form, rect, inset);
    if (!box) return {};
    if (std::holds_alternative<GridShape::Rect>(form)) {
        QPainterPath path;
        path.addRect(box->rect);
        return path;
    }
    return roundedPath(*box);
}

void GridPainter::drawShape(const GridShape& shape, QPainter& painter) {
    // What decides the pixels of a filled outline of the shape, `width`
    // wide (0: the fill), made by `road`.
    const auto keyOf = [&](double width, bool inside, GridPartImages::Road road) {
        const QRectF r = shape.rect;
        return GridPartImages::Key{shape.form, r.x(), r.y(), r.width(), r.height(), width, inside, road};
    };
    std::optional<RoundedBox> body;  // the outline at inset 0, when the fill made it
    if (shape.fill) {
        if (shape.shadow) {
            const QPainterPath filled = outline(shape.form, shape.rect, 0);
            if (!filled.isEmpty()) drawShadow(shape, filled, painter);
        }
        body = roundedBox(shape.form, shape.rect, 0);
        // A clear fill blended over the pixels leaves them as they are (an
        // outlined tile's).
        const bool clear =
            shape.fill->qt.alpha() == 0 && painter.compositionMode() == QPainter::CompositionMode_SourceOver;
        if (!clear && (!body || !fillBoxes(painter, *body, std::nullopt, shape.fill->qt, *m_caps,
                                           keyOf(0, true, GridPartImages::Road::boxes), *m_parts))) {
            const QPainterPath filled = outline(shape.form, shape.rect, 0);
            if (!filled.isEmpty())
                fillPath(painter, filled, shape.fill->qt, keyOf(0, true, GridPartImages::Road::outline),
                         *m_parts);
        }
    }
    if (shape.stroke && shape.stroke->width > 0 && std::isfinite(shape.stroke->width)) {
        const GridStroke& stroke = *shape.stroke;
        // The stroke's centre line: nothing is stroked when the inset leaves
        // no room for it.
        const double centreInset = stroke.inside ? stroke.width / 2 : 0;
        const QRectF r = shape.rect.normalized();
        if (!(r.width() - 2 * centreInset > 0) || !(r.height() - 2 * centreInset > 0)) return;
        if (stroke.dash.isEmpty()) {
            // A solid outline is the ring between the outline's two parallel
            // curves, filled at once: the same pixels as stroking with mitred
            // joins, without the cost of building a stroke outline.
            const double half = stroke.width / 2;
            const double outerInset = stroke.inside ? 0 : -half;
            const std::optional<RoundedBox> outer =
                outerInset == 0 && body ? body : roundedBox(shape.form, shape.rect, outerInset);
            if (outer &&
                fillBoxes(painter, *outer, roundedBox(shape.form, shape.rect, outerInset + stroke.width),
                          stroke.color.qt, *m_caps,
                          keyOf(stroke.width, stroke.inside, GridPartImages::Road::boxes), *m_parts))
                return;
            QPainterPath ring = outline(shape.form, shape.rect, outerInset);
            ring.addPath(outline(shape.form, shape.rect, outerInset + stroke.width));
            ring.setFillRule(Qt::OddEvenFill);
            fillPath(painter, ring, stroke.color.qt,
                     keyOf(stroke.width, stroke.inside, GridPartImages::Road::outline), *m_parts);
            return;
        }
        const QPainterPath path = outline(shape.form, shape.rect, centreInset);
        if (path.isEmpty()) return;
        QPen pen(stroke.color.qt, stroke.width);
        pen.setJoinStyle(Qt::MiterJoin);
        pen.setCapStyle(Qt::FlatCap);
        // Qt's dash lengths are in pen widths, the scene's in points.
        QList<qreal> pattern;
        for (const double length : dashPattern(stroke.dash)) pattern.append(length / stroke.width);
        pen.setDashPattern(pattern);
        pen.setDashOffset(finiteOr(stroke.dashPhase, 0) / stroke.width);
        const std::optional<RoundedBox> centre = ownDashedOutline(shape, deviceWidthOf(painter));
        const auto strokeDashes = [&](QPainter& p, const QColor& c) {
            if (centre && fillDashes(p, *centre, stroke.width, stroke.dash, stroke.dashPhase, c)) return;
            QPen opaquePen = pen;
            opaquePen.setColor(c);
            p.strokePath(path, opaquePen);
        };
        const double margin = stroke.width;
        if (!drawCovered(painter, path.controlPointRect().adjusted(-margin, -margin, margin, margin),
                         stroke.color.qt, Spans::allAround, strokeDashes))
            strokeDashes(painter, stroke.color.qt);
    }
}

void GridPainter::drawText(const GridText& text, QPainter& painter) {
    const GridTextCache::Lines lines = m_style->textCache().layout(text);
    if (!lines || lines->isEmpty()) return;
    const QRectF r = text.rect;
    const double s = m_style->scale();
    const double thickness = std::ceil(text.font.underlineThickness * s) / s;
    // A faded text is drawn at full opacity in its colour faded as much:
    // Qt blits glyphs directly only at full opacity, and otherwise blends
    // them pixel by pixel (shared out among the pool's workers when large).
    const double opacity = painter.opacity();
    QColor color = text.color.qt;
    if (opacity < 1) {
        color.setAlphaF(color.alphaF() * std::max(0.0, opacity));
        painter.setOpacity(1);
    }
    painter.setPen(color);
    bool fontSet = false;
    for (qsizetype i = 0; i < lines->size(); ++i) {
        const GridTextLine& line = (*lines)[i];
        const double baseline = r.top() + text.font.ascent + static_cast<double>(i) * text.font.lineHeight;
        const double x = lineLeft(text, line.width);
        if (line.glyphs.isEmpty()) {
            if (!fontSet) painter.setFont(text.font.qt);
            fontSet = true;
            painter.drawText(QPointF(x, baseline), line.text);
        } else {
            drawRuns(painter, QPointF(x, baseline - line.runBaseline), line.glyphs, text.font);
        }
        if (text.strikethrough && thickness > 0) {
            const double top = std::round(baseline - (thickness / 2 + text.font.xHeight / 2));
            painter.fillRect(QRectF(x, top, std::ceil(line.width * 2) / 2, thickness), color);
        }
    }
    if (opacity < 1) painter.setOpacity(opacity);
}

void GridPainter::drawSymbol(const GridSymbol& symbol, QPainter& painter) {
    const auto bitmap = m_style->symbol(symbol.name, symbol.pointSize, symbol.weight);
    if (!bitmap) return;
    const QImage image = tinted(symbol);
    if (image.isNull()) return;
    painter.drawImage(QRectF(symbol.origin, bitmap->size), image);
}

QImage GridPainter::tinted(const GridSymbol& symbol) {
    TintKey key = TintKey::of(symbol);
    {
        const std::lock_guard lock(m_mutex);
        if (auto found = m_tintIndex.find(key); found != m_tintIndex.end()) {
            m_tintOrder.splice(m_tintOrder.begin(), m_tintOrder, found->second);
            return found->second->image;
        }
    }
    const auto bitmap = m_style->symbol(symbol.name, symbol.pointSize, symbol.weight);
    if (!bitmap) return {};
    QImage image = SymbolRenderer::tinted(*bitmap, symbol.color.qt);
    m_tintCount.fetch_add(1, std::memory_order_relaxed);
    if (image.isNull()) return image;

    const std::lock_guard lock(m_mutex);
    if (auto found = m_tintIndex.find(key); found != m_tintIndex.end()) {
        m_tintOrder.erase(found->second);
        m_tintIndex.erase(found);
    }
    m_tintOrder.push_front(TintEntry{key, image});
    m_tintIndex.emplace(std::move(key), m_tintOrder.begin());
    while (m_tintOrder.size() > m_maxTinted) {
        m_tintIndex.erase(m_tintOrder.back().key);
        m_tintOrder.pop_back();
    }
    return image;
}

}  // namespace orvu
