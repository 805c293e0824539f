#pragma once

#include <QtCore/QString>

#include "OrvuUI/Grid/GridFont.h"
#include "OrvuUI/Grid/GridFontWeight.h"

namespace orvu {

class GridStyle;

// The text styles of the focus widgets as design sizes for WidgetFonts
// (the style's text scale applies on top), and the shrink-to-fit rule of
// their one-line figures.
struct FocusFonts {
    static constexpr double kCaption = 12;
    static constexpr double kCaption2 = 11;
    static constexpr double kSubheadline = 15;
    static constexpr double kHeadline = 17;
    static constexpr double kTitle3 = 20;

    static GridFont caption(const GridStyle& style, GridFontWeight weight = GridFontWeight::regular);
    static GridFont caption2(const GridStyle& style, GridFontWeight weight = GridFontWeight::regular);

    // The font of `size` when `text` fits `width` in it, else the same font
    // shrunk until it fits, but never below `minimumScale` times `size`
    // (what still does not fit is cut by the painter).
    static GridFont fitted(const GridStyle& style, const QString& text, double width, double size,
                           GridFontWeight weight, double minimumScale, bool monospaced = false);
};

}  // namespace orvu
