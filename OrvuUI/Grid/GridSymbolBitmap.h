#pragma once

#include "OrvuUI/Symbols/SymbolBitmap.h"

namespace orvu {

// A rasterised symbol at the display scale, its size in points and its
// alignment rectangle, as a grid platform's symbol provider returns it.
using GridSymbolBitmap = SymbolBitmap;

}  // namespace orvu
