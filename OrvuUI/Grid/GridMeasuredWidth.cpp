/*
 * Measures text by laying it out as a single line through the style's text cache and reading that
 * line's width, so measuring and caching share one path.
 */
#include "OrvuUI/Grid/GridMeasuredWidth.h"

#include <cmath>

#include "OrvuUI/Grid/GridStyle.h"
#include "OrvuUI/Grid/GridTextCache.h"

namespace orvu {

namespace {

// Wider than any grid text, so the one line is never cut.
constexpr double kUnboundedWidth = 1e6;

}  // namespace

double GridMeasuredWidth::width(const GridStyle& style, const QString& text, const GridFont& font) {
    if (text.isEmpty()) return 0;
    const GridText single{text,
                          font,
                          style.colors().black,
                          QRectF(0, 0, kUnboundedWidth, font.lineHeight),
                          1,
                          GridText::Align::leading,
                          false};
    const GridTextCache::Lines lines = style.textCache().layout(single);
    // A layout without lines counts as no width; first() needs a non-empty list.
    return lines->isEmpty() ? 0.0 : lines->first().width;
}

// Doubling before the ceiling gives half-point steps: 12.3 becomes 24.6, then 25, then 12.5.
double GridMeasuredWidth::layoutWidth(const GridStyle& style, const QString& text, const GridFont& font) {
    return std::ceil(width(style, text, font) * 2) / 2;
}

}  // namespace orvu
