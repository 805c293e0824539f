/*
 * Resolves the appearance inputs into fonts, colours and metrics once, in the constructor, then
 * answers colour, palette and symbol queries from memo maps. A query looks up under the shared
 * lock, releases it to compute, and takes the exclusive lock to store. palette() calls color()
 * while computing and both use the same mutex, so that step must run with no lock held.
 */
#include "OrvuUI/Grid/GridStyle.h"

#include <cmath>

#include "OrvuCore/EventHelpers/EventTileColors.h"
#include "OrvuUI/Grid/GridTextCache.h"
#include "OrvuUI/Grid/TextMeasurer.h"
#include "OrvuUI/Grid/WeekendTint.h"
#include "OrvuUI/Typography/AppTextScale.h"

namespace orvu {

// `inputs` is moved from first, so the later initialisers read m_inputs instead; this relies on
// m_inputs being declared before m_metrics and m_scale. A scale of 0.5, NaN or infinity becomes 1.
GridStyle::GridStyle(GridStyleInputs inputs, GridPlatform platform)
    : m_inputs(std::move(inputs)),
      m_platform(std::move(platform)),
      m_metrics(m_inputs.idiom == GridIdiom::phone ? GridMetrics::phone() : GridMetrics::desktop()),
      m_scale(std::isfinite(m_inputs.displayScale) && m_inputs.displayScale >= 1 ? m_inputs.displayScale
                                                                                 : 1.0) {
    const AppTheme& theme = m_inputs.theme;
    const AppThemePalette& palette = theme.palette;
    const bool dark = theme.scheme == ColorScheme::dark;
    // color() already works here, because the memo maps and their mutex are constructed before the
    // constructor body runs.
    m_colors.canvas = color(palette.canvas);
    m_colors.border = color(palette.border);
    m_colors.textPrimary = color(palette.textPrimary);
    m_colors.textSecondary = color(palette.textSecondary);
    m_colors.accent = color(palette.accent);
    m_colors.selection = color(palette.selection);
    // Reads m_colors.accent, so the accent must be assigned before this line; the secondaryLabel
    // fallback depends on textSecondary in the same way.
    m_colors.today = theme.usesSystemColors() ? color(systemRed(theme.scheme)) : m_colors.accent;
    m_colors.red = color(systemRed(theme.scheme));
    m_colors.white = color(QColor(Qt::white));
    m_colors.black = color(QColor(Qt::black));
    m_colors.separator = m_inputs.system.separator;
    m_colors.tertiaryLabel = m_inputs.system.tertiaryLabel;
    m_colors.secondaryLabel = m_inputs.system.secondaryLabel.value_or(m_colors.textSecondary);
    m_colors.label = dark ? m_colors.white : m_colors.black;
    m_colors.weekendTint = m_inputs.system.separator.opacity(WeekendTint::kOpacity);

    const TextMeasurer& measurer = *m_platform.measurer;
    for (const GridFontRole role : GridFontRoles::allCases()) {
        const GridFontRoles::Spec spec = GridFontRoles::spec(role, m_inputs.idiom);
        const QFont made =
            measurer.prepared(m_platform.font(theme.typography, spec.size, spec.weight, spec.design));
        // Metrics are taken from the prepared font, the same one that is stored, so line heights
        // match what is measured and drawn.
        const GridFontMetrics fontMetrics = measurer.metrics(made);
        m_fonts[static_cast<std::size_t>(role)] = m_inputs.idiom == GridIdiom::phone
                                                      ? GridFont(made, fontMetrics, m_scale)
                                                      : GridFont(made, fontMetrics);
    }
    m_textCache = std::make_unique<GridTextCache>(m_platform.measurer);
}

// Defined here, where GridTextCache is a complete type, as the unique_ptr needs that to delete it.
GridStyle::~GridStyle() = default;

QColor GridStyle::systemRed(ColorScheme scheme) {
    return scheme == ColorScheme::dark ? QColor(255, 69, 58) : QColor(255, 59, 48);
}

QColor GridStyle::systemGray() {
    return QColor(142, 142, 147);
}

// The spec is part of the key so that an invalid colour does not share an entry with a valid one
// that has the same channels.
GridStyle::ColorKey GridStyle::colorKey(const QColor& color) {
    return {static_cast<int>(color.spec()), color.rgba64()};
}

GridColor GridStyle::color(const QColor& color) const {
    const ColorKey key = colorKey(color);
    {
        const std::shared_lock lock(m_memoMutex);
        if (auto found = m_colorMemo.find(key); found != m_colorMemo.end()) return found->second;
    }
    const QColor srgb = color.isValid() ? color.toRgb() : QColor(Qt::transparent);
    const std::lock_guard lock(m_memoMutex);
    // If another thread stored this key in the meantime, emplace keeps that entry and returns it.
    return m_colorMemo.emplace(key, GridColor(srgb)).first->second;
}

GridTilePalette GridStyle::palette(const QColor& brand, TileState state, GridTileVariant variant) const {
    // The theme's scheme also shapes the result but is left out of the key, because it is fixed
    // for the life of the style.
    const PaletteKey key{colorKey(brand), static_cast<int>(state), static_cast<int>(variant)};
    {
        const std::shared_lock lock(m_memoMutex);
        if (auto found = m_palettes.find(key); found != m_palettes.end()) return found->second;
    }
    const EventTilePalette p = TimedEventTileRules::adjustedPalette(
        EventTileColors::resolve(brand, m_inputs.theme.scheme, state), variant, state);
    GridTilePalette result;
    result.bg = color(p.bg);
    result.fg = color(p.fg);
    result.fgSecondary = color(p.fgSecondary);
    result.stroke = color(p.stroke);
    result.accent = color(p.accent);
    result.dimOpacity = p.dimOpacity;
    result.strikethrough = p.strikethrough;
    result.strokeIsDashed = p.strokeIsDashed;
    const std::lock_guard lock(m_memoMutex);
    m_palettes[key] = result;
    return result;
}

std::optional<GridSymbolBitmap> GridStyle::symbol(const QString& name, double pointSize,
                                                  GridFontWeight weight) const {
    // A point size that is not finite has no symbol; it gets a key of its
    // own, since NaN would not order against the other keys.
    const SymbolKey key{name, std::isfinite(pointSize) ? pointSize + 0.0 : -1.0, static_cast<int>(weight)};
    {
        const std::shared_lock lock(m_memoMutex);
        if (auto found = m_symbols.find(key); found != m_symbols.end()) return found->second;
    }
    std::optional<GridSymbolBitmap> made;
    // Without a symbol provider `made` stays empty, and that result is memoised too. The display
    // scale is not in the key, as it never changes within one style.
    if (m_platform.symbol) made = m_platform.symbol(name, pointSize, weight, m_scale);
    const std::lock_guard lock(m_memoMutex);
    m_symbols[key] = made;
    return made;
}

// With a multiplier of 1.2, a base size of 9 gives 10.8 and so 11.
double GridStyle::symbolSize(double baseSize) const {
    return std::round(baseSize * AppTextScales::multiplier(m_inputs.theme.typography.textScale));
}

// At scale 2, 10.3 becomes 20.6, rounds to 21 and returns 10.5.
double GridStyle::snap(double value) const {
    return std::round(value * m_scale) / m_scale;
}

// Snaps the edges and derives the size from them, so rectangles that share an edge still meet. At
// scale 1, a left of 0.4 and a width of 1.2 give edges 0 and 2, hence a width of 2, where rounding
// the width itself would give 1.
QRectF GridStyle::snap(const QRectF& rect) const {
    const QRectF r = rect.normalized();
    const double left = snap(r.left());
    const double top = snap(r.top());
    return QRectF(left, top, snap(r.right()) - left, snap(r.bottom()) - top);
}

}  // namespace orvu
