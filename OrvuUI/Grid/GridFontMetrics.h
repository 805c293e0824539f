#pragma once

namespace orvu {

// The unrounded design metrics of one font, in points, as a text measurer
// reports them.
struct GridFontMetrics {
    double ascent = 0;
    double descent = 0;
    double leading = 0;
    double xHeight = 0;
    double underlineThickness = 0;

    bool operator==(const GridFontMetrics&) const = default;
};

}  // namespace orvu
