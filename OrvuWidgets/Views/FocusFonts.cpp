/*
 * Chooses fonts for the focus widgets, shrinking a line by its measured width where needed.
 */
#include "OrvuWidgets/Views/FocusFonts.h"

#include <algorithm>

#include "OrvuUI/Grid/GridMeasuredWidth.h"
#include "OrvuWidgets/Views/WidgetFonts.h"

namespace orvu {

GridFont FocusFonts::caption(const GridStyle& style, GridFontWeight weight) {
    return WidgetFonts::font(style, kCaption, weight);
}

GridFont FocusFonts::caption2(const GridStyle& style, GridFontWeight weight) {
    return WidgetFonts::font(style, kCaption2, weight);
}

GridFont FocusFonts::fitted(const GridStyle& style, const QString& text, double width, double size,
                            GridFontWeight weight, double minimumScale, bool monospaced) {
    GridFont full = WidgetFonts::font(style, size, weight, monospaced);
    const double natural = GridMeasuredWidth::width(style, text, full);
    // A natural width of zero also returns here, before the division. At size 20 and minimum scale
    // 0.7, text 100 wide gets size 16 for a width of 80, but 14 for a width of 40.
    if (natural <= width || !(natural > 0)) return full;
    const double scale = std::clamp(width / natural, minimumScale, 1.0);
    return WidgetFonts::font(style, size * scale, weight, monospaced);
}

}  // namespace orvu
