#pragma once

#include <QtCore/QRectF>
#include <QtGui/QColor>
#include <array>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <tuple>

#include "OrvuCore/EventHelpers/TileState.h"
#include "OrvuFoundation/Async/BriefSharedMutex.h"
#include "OrvuUI/Grid/GridColors.h"
#include "OrvuUI/Grid/GridFont.h"
#include "OrvuUI/Grid/GridFontRole.h"
#include "OrvuUI/Grid/GridMetrics.h"
#include "OrvuUI/Grid/GridPlatform.h"
#include "OrvuUI/Grid/GridStyleInputs.h"
#include "OrvuUI/Grid/GridTilePalette.h"
#include "OrvuUI/Grid/GridTileVariant.h"

namespace orvu {

class GridTextCache;
class TextMeasurer;

// Everything the grid builders and the painter know about appearance: the
// fonts of every text role, the resolved colours, the idiom's metrics, tile
// palettes, symbol bitmaps, pixel snapping, the text measurer and the text
// cache that measuring and painting share.
//
// One instance is shared by reference (hosts hold it in a shared_ptr); a
// host whose inputs change builds a new style, and with it a new painter.
// Everything but the memo is fixed at construction and read without
// locking. The memo (palettes, colours, symbols) only grows; its one lock is
// held to look up (shared, so lookups of many threads do not wait on each
// other) and to store, never while deriving a palette or rasterising a
// symbol, so any thread may ask at once (two threads asking for one missing
// entry may both compute it; the results are equal).
//
//   auto style = std::make_shared<GridStyle>(inputs, GridPlatform::standard());
//   const GridFont& title = style->font(GridFontRole::tileTitle);
class GridStyle {
public:
    GridStyle(GridStyleInputs inputs, GridPlatform platform);
    ~GridStyle();
    GridStyle(const GridStyle&) = delete;
    GridStyle& operator=(const GridStyle&) = delete;

    const GridStyleInputs& inputs() const { return m_inputs; }
    const GridPlatform& platform() const { return m_platform; }
    const GridMetrics& metrics() const { return m_metrics; }
    const GridColors& colors() const { return m_colors; }
    TimeDisplayMode timeMode() const { return m_inputs.timeMode; }
    const AppTypography& typography() const { return m_inputs.theme.typography; }
    // The display scale, at least 1 (a scale that is not finite counts as 1).
    double scale() const { return m_scale; }

    const TextMeasurer& measurer() const { return *m_platform.measurer; }
    // The cache of laid-out text lines that measuring builders and the
    // painter share.
    GridTextCache& textCache() const { return *m_textCache; }

    const GridFont& font(GridFontRole role) const { return m_fonts[static_cast<std::size_t>(role)]; }

    // A theme or calendar colour as a grid colour, memoised.
    GridColor color(const QColor& color) const;
    // The tile palette of a brand colour, state and variant, memoised.
    GridTilePalette palette(const QColor& brand, TileState state, GridTileVariant variant) const;
    // The symbol bitmap of a name, memoised, none included: an unknown name
    // asks the platform once.
    std::optional<GridSymbolBitmap> symbol(const QString& name, double pointSize,
                                           GridFontWeight weight) const;

    // The base size times the text scale's factor, rounded (halves away
    // from zero).
    double symbolSize(double baseSize) const;

    // Aligned to device pixels: (v x scale) rounded, halves away from zero,
    // divided by the scale. A rectangle snaps its four edges (after
    // normalising a negative width or height).
    double snap(double value) const;
    QRectF snap(const QRectF& rect) const;

    static QColor systemRed(ColorScheme scheme);
    static QColor systemGray();

private:
    using ColorKey = std::tuple<int, quint64>;
    using PaletteKey = std::tuple<ColorKey, int, int>;
    using SymbolKey = std::tuple<QString, double, int>;

    static ColorKey colorKey(const QColor& color);

    const GridStyleInputs m_inputs;
    const GridPlatform m_platform;
    const GridMetrics m_metrics;
    const double m_scale;
    GridColors m_colors;
    std::array<GridFont, GridFontRoles::kCount> m_fonts;
    std::unique_ptr<GridTextCache> m_textCache;

    mutable BriefSharedMutex m_memoMutex;  // shared to look up, whole to store
    mutable std::map<PaletteKey, GridTilePalette> m_palettes;
    mutable std::map<ColorKey, GridColor> m_colorMemo;
    mutable std::map<SymbolKey, std::optional<GridSymbolBitmap>> m_symbols;
};

}  // namespace orvu
