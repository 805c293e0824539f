#pragma once

#include <QtCore/QRectF>
#include <QtCore/QSize>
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

#include "OrvuUI/Grid/GridScene.h"
#include "OrvuUI/Grid/GridTileImages.h"
#include "OrvuUI/Grid/TintKey.h"

class QPainter;

namespace orvu {

class GridStyle;

// Draws grid scenes, or single elements, with plain QPainter calls into a
// painter whose user space is the scene's (y down): shapes as paths (Qt's
// pens for dashes), stripes as clipped lines, a faded group through one
// layer image, shadows as a blurred image. Bound to one style: text lines
// come from the style's text cache (what builders measured is what is
// drawn), symbol bitmaps from the style.
//
// Cached: tinted symbol images (least recently used out beyond
// `maxTintedImages`) and whole tile images (GridTileImages, least recently
// used out beyond `maxTileBytes`; 0 keeps none; a view sets it to
// tileBytesFor() its own area, so what it keeps follows what it draws). On a raster device under a
// scale and a translation every element up to four megapixels but lines
// alone (an hour grid's rules, filled as thin rectangles) is drawn into its
// image once, on its first drawing or by prepare(), and then
// composited; a changed element is another look, its old image ages out.
// In an image, text over a translucent fill shows a little lighter than
// drawn straight onto an opaque canvas, and the dashes of an outline a
// device pixel wide or less may shift by a pixel along it (Qt's thin-line
// dasher), the same in every frame. Nothing outlives the painter (a new
// style means a new painter). See OrvuUI/README.md for why.
//
// Threads: any thread may draw into its own QPainter and prepare(); the
// caches are locked only to look up and to store.
//
//   GridPainter painter(style);
//   painter.draw(scene, qpainter, event->rect());
class GridPainter {
public:
    static constexpr std::size_t kDefaultMaxTintedImages = 1000;
    static constexpr std::size_t kDefaultMaxTileBytes = 160 * 1024 * 1024;
    // Stripes: 3-point lines at 45 degrees, 9 points apart horizontally.
    static constexpr double kStripeWidth = 3;
    static constexpr double kStripeSpacing = 9;
    // The most stripe segments one stripes part has.
    static constexpr qsizetype kMaxStripeSegments = 4096;
    // A view's tile budget: the images of the screens it shows at once (the
    // shown one and a prepared neighbour on either side), never below the
    // least that keeps a small view's tiles.
    static constexpr int kTileScreens = 3;
    static constexpr std::size_t kMinTileBytes = 1u << 20;

    explicit GridPainter(std::shared_ptr<const GridStyle> style,
                         std::size_t maxTintedImages = kDefaultMaxTintedImages,
                         std::size_t maxTileBytes = kDefaultMaxTileBytes);
    ~GridPainter();

    const GridStyle& style() const { return *m_style; }
    // How many symbol images were tinted so far.
    std::uint64_t tintCount() const { return m_tintCount.load(std::memory_order_relaxed); }
    const GridTileImages& tileImages() const { return m_tiles; }
    // Changes the tile images' byte budget; the least recently used go at
    // once when they no longer fit.
    void setMaxTileBytes(std::size_t bytes) { m_tiles.setMaxBytes(bytes); }
    // The tile budget of a view of `shown` points at `devicePixelRatio`:
    // kTileScreens screens of 32-bit pixels, at least kMinTileBytes.
    static std::size_t tileBytesFor(QSize shown, double devicePixelRatio);

    // Draws the elements whose frame, enlarged by GridElement::kDirtyOutset,
    // meets `dirty`; every element when there is no dirty rectangle.
    void draw(const GridScene& scene, QPainter& painter, std::optional<QRectF> dirty = std::nullopt);
    // Draws one element without any dirty test.
    void draw(const GridElement& element, QPainter& painter);
    // Makes the tile images a later draw of `scene` on a device of `scale`
    // pixels per point (placed at whole device pixels) composites, of the
    // elements that meet `within` (as a dirty rectangle does) when given.
    void prepare(const GridScene& scene, double scale, std::optional<QRectF> within = std::nullopt);
    // The same on a free thread of the global pool, returning when it is
    // done (nothing when no thread is free). A thread of that pool rasterises
    // on its own, where one outside it hands large shapes' spans to the
    // pool's workers and waits for each batch: a cold frame's tiles are
    // made there, then composited by the caller.
    void prepareOnPool(const GridScene& scene, double scale, QRectF within);

    // The outline of a shape form in `rect` inset by `inset` on every side
    // (corner radii shrink by the inset, not below 0); uneven radii are first
    // limited to half the rectangle's smaller side. Empty when the inset
    // leaves nothing.
    static QPainterPath outline(const GridShape::Form& form, const QRectF& rect, double inset);
    // The x offsets, from the rectangle's left edge, at which stripe
    // segments start along its bottom edge: -h, -h + 9, ... while below w;
    // only those whose 3-point line reaches into `within` when given, and at
    // most kMaxStripeSegments of them.
    static QList<double> stripeOffsets(const QRectF& rect, std::optional<QRectF> within = std::nullopt);

private:
    std::optional<GridTileImages::Image> tileImage(const GridElement& element, double scaleX, double scaleY,
                                                   QPointF device);
    std::optional<GridTileImages::Image> rendered(const GridElement& element, double scaleX, double scaleY,
                                                  QPointF fraction, bool faded);
    void drawDirect(const GridElement& element, QPainter& painter);
    void drawParts(const QList<GridPart>& parts, QPainter& painter);
    void drawShape(const GridShape& shape, QPainter& painter);
    void drawText(const GridText& text, QPainter& painter);
    void drawSymbol(const GridSymbol& symbol, QPainter& painter);
    void drawStripes(const GridStripes& stripes, QPainter& painter);
    void drawLines(const GridLines& lines, QPainter& painter);
    void drawShadow(const GridShape& shape, QPainter& painter);

    QImage tinted(const GridSymbol& symbol);

    const std::shared_ptr<const GridStyle> m_style;
    const std::size_t m_maxTinted;
    GridTileImages m_tiles;

    struct TintEntry {
        TintKey key;
        QImage image;
    };
    std::mutex m_mutex;
    std::list<TintEntry> m_tintOrder;  // most recently used first
    std::unordered_map<TintKey, std::list<TintEntry>::iterator, TintKeyHash> m_tintIndex;
    std::atomic<std::uint64_t> m_tintCount{0};
};

}  // namespace orvu
