#pragma once

#include "OrvuUI/Grid/GridFont.h"
#include "OrvuUI/Grid/GridFontWeight.h"

namespace orvu {

class GridStyle;

// The widgets' fonts: the system family of the style's typography at a
// design size (the text scale applied by the style's font provider), set up
// and measured by the style's measurer, so what a builder measures is what
// the painter draws. `monospaced` gives the typography's monospaced design
// (times and counters that should not shift as their digits change).
struct WidgetFonts {
    static GridFont font(const GridStyle& style, double size, GridFontWeight weight, bool monospaced = false);
};

}  // namespace orvu
