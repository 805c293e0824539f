#pragma once

namespace orvu {

// How a tile's palette is toned: as is, as a travel block, or as a routine.
enum class GridTileVariant { plain, travel, routine };

}  // namespace orvu
