#pragma once

#include "OrvuUI/Blocks/TimedEventTileRules.h"

namespace orvu {

// How a tile's palette is toned: as is, as a travel block, or as a routine.
// The grid tones its tiles by the same rules as the timed event block.
using GridTileVariant = TimedTileVariant;

}  // namespace orvu
