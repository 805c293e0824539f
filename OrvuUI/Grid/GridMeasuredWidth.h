#pragma once

#include <QtCore/QString>

#include "OrvuUI/Grid/GridFont.h"

namespace orvu {

class GridStyle;

// Text widths for builders, measured through the style's shared text cache
// so that a text measured again (a clock time, a day number, a title shown
// on several builds) is not shaped again. The values equal
// GridTextLayout::width and GridTextLayout::layoutWidth.
namespace GridMeasuredWidth {

// The typographic width of `text` set in one line; 0 for empty text.
double width(const GridStyle& style, const QString& text, const GridFont& font);
// The width rounded up to the next half point.
double layoutWidth(const GridStyle& style, const QString& text, const GridFont& font);

}  // namespace GridMeasuredWidth

}  // namespace orvu
