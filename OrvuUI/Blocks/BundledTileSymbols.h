#pragma once

#include "OrvuUI/Blocks/TileSymbolPainter.h"

namespace orvu {

// The tile painters' symbols drawn from the bundled icon set: the named
// symbol at the square's height, centred in it, tinted and rendered at the
// painter's device pixel ratio. A name without a bundled icon draws nothing.
TileSymbolPainter bundledTileSymbols();

}  // namespace orvu
