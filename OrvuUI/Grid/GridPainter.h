#pragma once

#include <QtCore/QRectF>
#include <QtGui/QColor>
#include <QtGui/QImage>
#include <QtGui/QPainterPath>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <vector>

#include "OrvuFoundation/Async/BriefSharedMutex.h"
#include "OrvuUI/Grid/GridElementImageCache.h"
#include "OrvuUI/Grid/GridScene.h"
#include "OrvuUI/Grid/GridShadowCache.h"
#include "OrvuUI/Grid/TintKey.h"

class QPainter;

namespace orvu {

class GridCapImages;
class GridPartImages;
class GridStyle;

// Draws grid scenes, or single elements, with a QPainter whose user space is
// the scene's (y down). Bound to one style: text lines come from the style's
// shared text cache (what builders measured is what is drawn), symbol
// bitmaps from the style; the rasterised corners of rounded boxes filled in
// bands of whole pixels are kept here by geometry and colour (up to 8 MB,
// then dropped whole; a corner of a new colour is tinted from a kept
// coverage), and so are filled outlines that are not banded, by geometry,
// sub-pixel place and scale (up to 16 MB; likewise tinted), each composited
// only where that draws exactly Qt's pixels (an opaque colour at full
// opacity, no clip but a rectangle, away from the device's edges); tinted
// symbol images are kept here, least recently used first out beyond
// `maxTintedImages`, and so are blurred shadow images beyond
// `maxShadowBytes` of pixels and whole rasterised elements beyond
// `maxElementBytes` (0 keeps none): under a scale-and-translate device map
// an element equal to one drawn in an earlier frame, at the same scale and
// sub-pixel place, is composited from its image when that saves work (it
// has text, a symbol, stripes, lines, a shadow or a dashed outline, or is a
// faded group; fills and solid outlines are drawn) (made on its first drawing
// after the frame it was first seen in; a frame is one call of
// draw(scene, ...) or drawParallel, so an element looks the same across all
// of a frame). In the frame it is first seen in, such an element is drawn
// part by part where that gives its image's pixels (it is opaque, has no
// outline that Qt dashes and its text lies on an opaque fill of its own, or
// it is faded part by part and its one part is such a shape or lines), and
// otherwise through a passing image of its parts, as Qt blends glyphs over
// translucent pixels and its dashes into an image otherwise than onto a
// canvas: from frame to frame an element differs by at most two colour
// levels where its parts blend at an alpha. The dashes of a box's outline
// whose pen is wider than a device pixel are filled here, one by one along
// the outline as Qt flattens it (a dash on a side as a rectangle), the same
// wherever they lie; Qt strokes thinner pens' dashes and a circle's.
//
// Each element is drawn between a save and a restore, so nothing set for
// one leaks into the next (each part sets the pen, font or brush it uses);
// drawing never fails (an unknown symbol, an image that cannot be made, a
// text without lines or a shape with neither fill nor stroke draws nothing
// for that part). Any thread may draw into its own QPainter: the tint
// cache's lock is held to look up and to store only, and a thread draws
// shaped glyph runs with its own engine of the text's font (a run in a
// fallback face, under one lock), since a font engine's glyph cache is not
// thread-safe.
//
// Group-alpha layers and shadows are rasterised in images lined up with
// the device's pixels, so an element draws the same pixels whatever part of
// it is visible. On a raster engine, translucent fills and dashed outlines
// of many device rows are drawn the same way: rasterised in their colour
// made opaque, then composited with its alpha, so that Qt blends them on
// the drawing thread instead of sharing their spans out among the global
// pool's workers (within a level of a direct fill). Stripes under a square
// scale are drawn from an image of their exact coverage, within two levels
// of Qt's stroked lines; on other devices and maps Qt strokes them. Layers
// are drawn in scratch images each thread keeps (up to 4 MB each; larger
// layers get an image of their own).
//
//   GridPainter painter(style);
//   painter.draw(scene, qpainter, event->rect());
//   painter.drawParallel(scene, backingImage, QPointF(0, 0), dirty, dayColumnRects);
class GridPainter {
public:
    static constexpr std::size_t kDefaultMaxTintedImages = 1000;
    static constexpr std::size_t kDefaultMaxShadowBytes = 32 * 1024 * 1024;
    static constexpr std::size_t kDefaultMaxElementBytes = 96 * 1024 * 1024;
    // Stripes: 3-point lines at 45 degrees, 9 points apart horizontally.
    static constexpr double kStripeWidth = 3;
    static constexpr double kStripeSpacing = 9;

    explicit GridPainter(std::shared_ptr<const GridStyle> style,
                         std::size_t maxTintedImages = kDefaultMaxTintedImages,
                         std::size_t maxShadowBytes = kDefaultMaxShadowBytes,
                         std::size_t maxElementBytes = kDefaultMaxElementBytes);
    ~GridPainter();

    const GridStyle& style() const { return *m_style; }
    // How many symbol images were tinted so far, so callers can check that
    // the tint cache spared the work.
    std::uint64_t tintCount() const { return m_tintCount.load(std::memory_order_relaxed); }

    // Draws the elements whose frame, enlarged by GridElement::kDirtyOutset,
    // meets `dirty`; every element when there is no dirty rectangle.
    void draw(const GridScene& scene, QPainter& painter, std::optional<QRectF> dirty = std::nullopt);
    // Draws one element without any dirty test.
    void draw(const GridElement& element, QPainter& painter);

    // Paints the pixels of `image` under `dirty` (the image's whole area when
    // there is none), rounded out to whole device pixels, as
    // draw(scene, p, dirty) paints them; the others are left as they are.
    // The image shows the scene from `origin` (at its top-left) at the
    // image's device pixel ratio. The area is cut along `columns` (scene
    // rectangles, typically the day columns; pixels two columns share go to
    // the earlier) into disjoint pixel rectangles, the rest of the area
    // forming further rectangles; the calling thread and workers of the
    // global thread pool paint them at once (PoolJobs), those with the most
    // pixels to draw first, each straight into the image within its
    // rectangle, and the call returns when all are painted. A rectangle
    // draws the elements whose ink reaches it. An element whose ink reaches
    // several rectangles and that is composited from an image (a kept one,
    // or a passing one in its first frame) has that image made once for all
    // of them; one of plain fills is drawn clipped; any other is drawn whole
    // through a scratch image of the image's size, of which each rectangle
    // takes its pixels.
    // With a `background`, each worker first sets the pixels it paints to it
    // (as a fill in source mode does), so the area needs no fill before;
    // without, the caller fills the background first. A null image paints
    // nothing.
    void drawParallel(const GridScene& scene, QImage& image, QPointF origin, std::optional<QRectF> dirty,
                      const QList<QRectF>& columns, std::optional<QColor> background = std::nullopt);

    // The outline of a shape form in `rect` inset by `inset` on every side
    // (corner radii shrink by the inset, not below 0); uneven radii are first
    // limited to half the rectangle's smaller side. Empty when the inset
    // leaves nothing.
    static QPainterPath outline(const GridShape::Form& form, const QRectF& rect, double inset);
    // The x offsets, from the rectangle's left edge, at which stripe
    // segments start along its bottom edge: -h, -h + 9, ... while below w.
    static QList<double> stripeOffsets(const QRectF& rect);
    // A shadow's blur of its coverage: three passes of a running box
    // average `radius` values each way, along the rows then down the
    // columns, over a plane of 8-bit values `width` wide and `height` high
    // (values beyond its edges count as 0, each average rounds down).
    static void blurPlane(std::vector<quint8>& plane, int width, int height, int radius);

private:
    // An element's image lined up with the device's pixels, and the device
    // pixel its top-left lies on.
    struct Placed {
        QImage image;
        QPointF at;
    };

    bool drawsAsItsImage(const GridElement& element, double scale);
    bool drawKept(const GridElement& element, QPainter& painter);
    // The image drawKept composites for `element` under `painter`'s device
    // map, none where the element is drawn part by part instead; a `shared`
    // one may be drawn by any thread (a passing image is copied out).
    std::optional<Placed> keptImage(const GridElement& element, QPainter& painter, bool shared);
    // Composites `placed` as drawKept does, only its pixels under `within`
    // (device pixels) when given. False when the device map cannot be undone.
    bool drawPlaced(const GridElement& element, const Placed& placed, QPainter& painter,
                    std::optional<QRect> within);
    std::optional<GridElementImageCache::Image> rasterised(const GridElementImageCache::Look& look,
                                                           std::uint64_t frame, bool keep,
                                                           bool copied = false);
    void drawParts(const QList<GridPart>& parts, QPainter& painter);
    void drawPart(const GridPart& part, QPainter& painter);
    void drawShape(const GridShape& shape, QPainter& painter);
    void drawText(const GridText& text, QPainter& painter);
    void drawSymbol(const GridSymbol& symbol, QPainter& painter);
    void drawStripes(const GridStripes& stripes, QPainter& painter);
    void drawGroup(const GridElement& element, QPainter& painter);
    void drawShadow(const GridShape& shape, const QPainterPath& path, QPainter& painter);

    QImage tinted(const GridSymbol& symbol);

    const std::shared_ptr<const GridStyle> m_style;
    const std::size_t m_maxTinted;
    GridShadowCache m_shadows;
    GridElementImageCache m_elements;
    std::atomic<std::uint64_t> m_frame{0};
    const std::unique_ptr<GridCapImages> m_caps;    // the corners of banded boxes
    const std::unique_ptr<GridPartImages> m_parts;  // filled outlines that are not banded

    struct TintEntry {
        TintKey key;
        QImage image;
    };
    BriefSharedMutex m_mutex;
    std::list<TintEntry> m_tintOrder;  // most recently used first
    std::unordered_map<TintKey, std::list<TintEntry>::iterator, TintKeyHash> m_tintIndex;
    std::atomic<std::uint64_t> m_tintCount{0};
};

}  // namespace orvu
