#pragma once

#include "OrvuUI/Grid/GridColor.h"

namespace orvu {

// The colours of one event tile in a grid, with the event palette's dimming
// opacity passed through and the two drawing flags.
struct GridTilePalette {
    GridColor bg;
    GridColor fg;
    GridColor fgSecondary;
    GridColor stroke;
    GridColor accent;
    double dimOpacity = 1;
    bool strikethrough = false;
    bool strokeIsDashed = false;

    bool operator==(const GridTilePalette&) const = default;
};

}  // namespace orvu
