#pragma once

namespace orvu {

// How an element's alpha applies: to each part on its own (overlaps show
// through), or once to the parts composited together.
enum class GridAlphaMode { perPart, group };

}  // namespace orvu
