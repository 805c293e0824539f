/*
 * Builds a font's layout metrics by rounding the measured ones, either to whole points or to
 * device pixels.
 */
#include "OrvuUI/Grid/GridFont.h"

#include <cmath>

namespace orvu {

// Each part is rounded separately: 11.4 and 2.4 give 11 + 2 = 13, not 14.
GridFont::GridFont(const QFont& font, const GridFontMetrics& metrics)
    : qt(font),
      key(font.key()),
      ascent(std::round(metrics.ascent)),
      lineHeight(std::round(metrics.ascent) + std::round(metrics.descent)),
      size(sizeOf(font)),
      xHeight(metrics.xHeight),
      underlineThickness(metrics.underlineThickness) {}

GridFont::GridFont(const QFont& font, const GridFontMetrics& metrics, double pixelScale)
    : qt(font),
      key(font.key()),
      size(sizeOf(font)),
      xHeight(metrics.xHeight),
      underlineThickness(metrics.underlineThickness) {
    const double s = std::isfinite(pixelScale) && pixelScale >= 1 ? pixelScale : 1.0;
    ascent = std::round(metrics.ascent * s) / s;
    // The small subtraction keeps floating-point noise above a whole pixel from adding another
    // one.
    lineHeight = std::ceil((metrics.ascent + metrics.descent + metrics.leading) * s - 0.001) / s;
}

double GridFont::sizeOf(const QFont& font) {
    return font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF();
}

}  // namespace orvu
